/*
 * Builds the slice the main view draws. ComputeViewSlice sets the captions, sums the period
 * through an entry filter and builds the category navigation, then narrows the filter to the
 * navigation's selected key before collecting the visible entries. The walk in stored order
 * gathers the total, today's figures, the first and last day and per-category sums, and only then
 * are the entries sorted for display. The top category, its share and the daily average are
 * derived from those figures.
 */
#include "app/ViewSlice.h"

#include "app/EntryFilter.h"
#include "app/SearchCache.h"
#include "app/SearchText.h"
#include "lang/Language.h"
#include "store/Store.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace {

constexpr int64_t kDaysInLeapYear = 366;
constexpr int64_t kDaysInYear = 365;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

void SetEmptyTexts(TViewSlice& slice, const TViewState& state, const TEntryFilter& filter) {
    // A search query takes precedence over the tab, so an empty result while searching always
    // shows the no-match texts.
    if (!filter.Query().empty()) {
        slice.EmptyTitle = Text(Tr(sNoMatches));
        slice.EmptyHint =
            Text(TrFmt(sNoMatchesHint, TrimSearchText(state.SearchText).toStdString()));
    } else if (state.ShowIncome) {
        slice.EmptyTitle = Text(Tr(sEmptyIncomeTitle));
        slice.EmptyHint = Text(Tr(sEmptyIncomeHint));
    } else {
        slice.EmptyTitle = Text(Tr(sEmptyTitle));
        slice.EmptyHint = Text(Tr(sEmptyHint));
    }
}

// Walks the store's entries in stored order and collects the visible ones
// with their running figures.
void CollectVisible(TViewSlice& slice, const TStore& store, const TEntryFilter& filter,
                    const TDate& today) {
    // Maps a category id to its index in CategorySums, so the sums keep the order in which each
    // category was first met.
    std::unordered_map<int32_t, size_t> sumOfId;
    const size_t count = size_t(store.EntryCount());
    for (size_t i = 0; i < count; ++i) {
        if (!filter.Matches(i))
            continue;
        const TExpense& entry = store.EntryAt(int(i));
        // The first visible entry sets both bounds, and later ones only widen them.
        if (slice.Visible.empty()) {
            slice.FirstDay = entry.Date;
            slice.LastDay = entry.Date;
        } else {
            slice.FirstDay = std::min(slice.FirstDay, entry.Date);
            slice.LastDay = std::max(slice.LastDay, entry.Date);
        }
        slice.Visible.push_back(&entry);
        slice.Total += entry.Amount;
        if (entry.Date == today) {
            slice.TodayTotal += entry.Amount;
            ++slice.TodayCount;
        }
        const auto [it, added] = sumOfId.try_emplace(entry.CategoryId, slice.CategorySums.size());
        if (added)
            slice.CategorySums.push_back({entry.CategoryId, 0});
        slice.CategorySums[it->second].Sum += entry.Amount;
    }
}

void SetTopCategory(TViewSlice& slice, const TEntryFilter& filter) {
    const TCategorySum* top = nullptr;
    for (const TCategorySum& pair : slice.CategorySums) {
        // The comparison is strict, so of two equal sums the one met first stays on top.
        if (pair.Sum > slice.TopSum) {
            top = &pair;
            slice.TopSum = pair.Sum;
        }
    }
    if (top) {
        const TCategory* category = filter.CategoryOf(top->CategoryId);
        // An id the filter cannot resolve is shown as Uncategorized.
        slice.TopName = Text(category ? category->Name : Tr(sUncategorized));
    }
    slice.Share = ShareOfTotal(slice.TopSum, slice.Total);
}

} // namespace

int64_t DailyAverageDays(const TViewState& state, const TDate& today, bool anyVisible,
                         const TDate& firstDay, const TDate& lastDay) {
    const TDate& shown = state.PeriodDate;
    int64_t days = 1;
    switch (state.Period) {
    case pkMonth:
        // In the current month only the days so far count, today included: on the 20th that is 20.
        if (shown.Year == today.Year && shown.Month == today.Month)
            days = today.Day;
        else
            days = DaysInMonth(shown.Year, shown.Month);
        break;
    case pkYear:
        // From 1 January through today inclusive: on 20 December of a non-leap year, 334 + 20 =
        // 354.
        if (shown.Year == today.Year)
            days = DaysFromCivil(today) - DaysFromCivil({today.Year, 1, 1}) + 1;
        else
            days = IsLeapYear(shown.Year) ? kDaysInLeapYear : kDaysInYear;
        break;
    case pkAllTime:
        // The span from the first to the last visible day inclusive; with nothing visible it stays
        // 1.
        if (anyVisible)
            days = DaysFromCivil(lastDay) - DaysFromCivil(firstDay) + 1;
        break;
    }
    // At least 1, so the division in ComputeViewSlice never divides by zero.
    return std::max<int64_t>(days, 1);
}

int64_t ShareOfTotal(TAmountSum part, TAmountSum total) {
    // This gives a whole percent rounded half to even. For example, part 3 of total 8 gives scaled
    // 300, share 37, twiceRest 8 == total and share odd, so the result is 38, while 1 of 8 (12.5)
    // stays 12.
    if (part <= 0 || total <= 0)
        return 0;
    // A sum of at most 2^31 amounts stays below 2^94: the product fits.
    constexpr int kPercent = 100;
    const TAmountSum scaled = part * kPercent;
    TAmountSum share = scaled / total;
    const TAmountSum twiceRest = (scaled % total) * 2;
    if (twiceRest > total || (twiceRest == total && share % 2 != 0))
        ++share;
    return ClampAmount(share);
}

TViewSlice ComputeViewSlice(const TStore& store, const TViewState& state, TSearchCache& cache) {
    TViewSlice slice;
    const TDate today = Today();
    slice.PeriodLabel = PeriodLabelText(state);
    slice.StepButtonsVisible = state.Period != pkAllTime;
    slice.AddCaption = Text(Tr(state.ShowIncome ? sAddIncome : sAddExpense));

    TEntryFilter filter(store, state, &cache);
    // The sums are taken before SetCategoryFilter below, and the navigation's selected key is then
    // what narrows the filter for CollectVisible.
    const TPeriodSums sums = SumPeriod(store, state, filter);
    slice.PeriodIncome = sums.Income;
    slice.PeriodExpense = sums.Expense;
    slice.Nav = BuildCategoryNav(store, state, sums);
    slice.CategoryFilter = slice.Nav.SelectedKey;
    filter.SetCategoryFilter(slice.CategoryFilter);

    CollectVisible(slice, store, filter, today);
    // Sorting after the walk does not affect FirstDay and LastDay, which the walk already set.
    std::sort(slice.Visible.begin(), slice.Visible.end(),
              [](const TExpense* a, const TExpense* b) { return CompareEntries(*a, *b); });
    SetEmptyTexts(slice, state, filter);
    SetTopCategory(slice, filter);
    slice.AverageDays =
        DailyAverageDays(state, today, !slice.Visible.empty(), slice.FirstDay, slice.LastDay);
    // Integer division truncates: 1000 over 3 days gives 333.
    slice.Average = slice.Total / slice.AverageDays;
    return slice;
}
