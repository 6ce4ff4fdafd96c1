// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ViewSlice.h"

#include "lang/Language.h"
#include "store/Store.h"
#include "view/EntryFilter.h"
#include "view/EntryOrder.h"
#include "view/SearchText.h"
#include "view/ViewCache.h"

#include <algorithm>
#include <limits>

namespace {

// Days of a year other than the current one, chosen by IsLeapYear.
constexpr int64_t kDaysInLeapYear = 366;
constexpr int64_t kDaysInYear = 365;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// A non-empty query takes precedence over the tab, so a search with no hits says "no matches" and
// quotes the trimmed text.
void SetEmptyTexts(TViewSlice& slice, const TViewState& state, const TEntryFilter& filter) {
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
// (and their positions) with their running figures.
void CollectVisible(TViewSlice& slice, std::vector<uint32_t>& positions, const TStore& store,
                    const TEntryFilter& filter, const TDate& today) {
    // Where each category's pair is, by its position; every id that names
    // no category (0 or one deleted behind the entries' back) is
    // uncategorized alike and shares one pair.
    std::vector<int> pairOfPosition(size_t(store.CategoryCount()), -1);
    // Index into CategorySums of the one pair shared by every entry whose id names no category; -1
    // until such an entry is met.
    int pairOfUncategorized = -1;
    const size_t count = size_t(store.EntryCount());
    for (size_t i = 0; i < count; ++i) {
        if (!filter.Matches(i))
            continue;
        const TExpense& entry = store.EntryAt(int(i));
        // The first visible entry seeds both ends of the date range; FirstDay and LastDay keep
        // their defaults when nothing is visible.
        if (slice.Visible.empty()) {
            slice.FirstDay = entry.Date;
            slice.LastDay = entry.Date;
        } else {
            slice.FirstDay = std::min(slice.FirstDay, entry.Date);
            slice.LastDay = std::max(slice.LastDay, entry.Date);
        }
        slice.Visible.push_back(&entry);
        // Store positions are kept next to the pointers so SortVisible can pick the visible
        // entries out of the cached order.
        positions.push_back(uint32_t(i));
        slice.Total += entry.Amount;
        if (entry.Date == today) {
            slice.TodayTotal += entry.Amount;
            ++slice.TodayCount;
        }
        const int position = filter.CategoryPosition(entry.CategoryId);
        int& pair =
            position != TIdIndex::kNone ? pairOfPosition[size_t(position)] : pairOfUncategorized;
        // A pair is created at the first entry of its category, so CategorySums follows the order
        // of first appearance in the store.
        if (pair < 0) {
            pair = int(slice.CategorySums.size());
            slice.CategorySums.push_back({entry.CategoryId, 0});
        }
        slice.CategorySums[size_t(pair)].Sum += entry.Amount;
    }
}

// A few visible entries are sorted directly; many are picked out of the
// cache's order of all entries, which is only re-sorted after data changes.
void SortVisible(std::vector<const TExpense*>& visible, const std::vector<uint32_t>& positions,
                 const TStore& store, TViewCache& cache) {
    // With 10000 entries, 1000 visible gives 8000 < 10000, so they are sorted directly; 1250
    // visible gives 10000, not below, so the cached order is used.
    constexpr size_t kFewShare = 8; // below 1/8 of all entries sorting directly wins
    const size_t count = size_t(store.EntryCount());
    const std::vector<uint32_t>* order =
        visible.size() * kFewShare < count ? nullptr : cache.EntryOrder(store);
    // EntryOrder can also return nullptr, when an entry does not fit an order key; the visible
    // entries are then sorted directly too.
    if (!order) {
        SortEntries(visible);
        return;
    }
    // Marks the visible positions so one walk over the full order keeps exactly them, already in
    // display order.
    std::vector<char> shown(count, 0);
    for (uint32_t position : positions)
        shown[position] = 1;
    visible.clear();
    for (uint32_t position : *order) {
        if (shown[position])
            visible.push_back(&store.EntryAt(int(position)));
    }
}

void SetTopCategory(TViewSlice& slice, const TEntryFilter& filter) {
    const TCategorySum* top = nullptr;
    for (const TCategorySum& pair : slice.CategorySums) {
        // The strict comparison keeps the earlier pair on a tie. Starting from -1, a pair summing
        // to 0 can still become top, but a negative one never does.
        if (pair.Sum > slice.TopSum) {
            top = &pair;
            slice.TopSum = pair.Sum;
        }
    }
    if (top) {
        const TCategory* category = filter.CategoryOf(top->CategoryId);
        slice.TopName = Text(category ? category->Name : Tr(sUncategorized));
    }
    // Computed even without a top pair: a TopSum of -1 yields 0.
    slice.Share = ShareOfTotal(slice.TopSum, slice.Total);
}

} // namespace

int64_t DailyAverageDays(const TViewState& state, const TDate& today, bool anyVisible,
                         const TDate& firstDay, const TDate& lastDay) {
    const TDate& shown = state.PeriodDate;
    int64_t days = 1;
    switch (state.Period) {
    case pkMonth:
        if (shown.Year == today.Year && shown.Month == today.Month)
            days = today.Day;
        else
            days = DaysInMonth(shown.Year, shown.Month);
        break;
    case pkYear:
        if (shown.Year == today.Year)
            days = DaysFromCivil(today) - DaysFromCivil({today.Year, 1, 1}) + 1;
        else
            days = IsLeapYear(shown.Year) ? kDaysInLeapYear : kDaysInYear;
        break;
    case pkAllTime:
        if (anyVisible)
            days = DaysFromCivil(lastDay) - DaysFromCivil(firstDay) + 1;
        break;
    }
    return std::max<int64_t>(days, 1);
}

int64_t ShareOfTotal(TAmountSum part, TAmountSum total) {
    if (part <= 0 || total <= 0)
        return 0;
    // A sum of at most 2^31 amounts stays below 2^94: the product fits.
    constexpr int kPercent = 100;
    const TAmountSum scaled = part * kPercent;
    TAmountSum share = scaled / total;
    const TAmountSum twiceRest = (scaled % total) * 2;
    // Rounds half to even: 1 of 8 gives 100 / 8 = 12 rest 4, twice 8 equals the total and 12 is
    // even, so 12. 3 of 8 gives 37 rest 4, 37 is odd, so 38.
    if (twiceRest > total || (twiceRest == total && share % 2 != 0))
        ++share;
    return ClampAmount(share);
}

TViewSlice ComputeViewSlice(const TStore& store, const TViewState& state, TViewCache& cache) {
    TViewSlice slice;
    const TDate today = Today();
    slice.PeriodLabel = PeriodLabelText(state);
    slice.StepButtonsVisible = state.Period != pkAllTime;
    slice.AddCaption = Text(Tr(state.ShowIncome ? sAddIncome : sAddExpense));

    // The navigation is built before the category filter is set, because its selected key may fall
    // back from the state's filter. The entries are then collected under that key.
    TEntryFilter filter(store, state, &cache);
    const TPeriodSums sums = SumPeriod(store, state, filter);
    slice.PeriodIncome = sums.Income;
    slice.PeriodExpense = sums.Expense;
    slice.Nav = BuildCategoryNav(store, state, filter, sums);
    slice.CategoryFilter = slice.Nav.SelectedKey;
    filter.SetCategoryFilter(slice.CategoryFilter);

    std::vector<uint32_t> positions;
    CollectVisible(slice, positions, store, filter, today);
    // CollectVisible walks stored order, so CategorySums keeps first-met order; only Visible is
    // reordered afterwards.
    SortVisible(slice.Visible, positions, store, cache);
    SetEmptyTexts(slice, state, filter);
    SetTopCategory(slice, filter);
    slice.AverageDays =
        DailyAverageDays(state, today, !slice.Visible.empty(), slice.FirstDay, slice.LastDay);
    // Truncating division; AverageDays is at least 1, so it never divides by zero.
    slice.Average = slice.Total / slice.AverageDays;
    return slice;
}
