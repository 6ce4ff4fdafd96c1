// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/Insights.h"

#include "lang/DateText.h"
#include "lang/Language.h"
#include "store/Store.h"
#include "theme/Text.h"
#include "view/CategoryLook.h"
#include "view/EntryFilter.h"
#include "view/PeriodBudget.h"
#include "view/ViewSlice.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace {

constexpr int kMonthsPerYear = 12;
// All time shows months while the months from the first to the last with
// data are at most this many, else years.
constexpr int64_t kMaxMonthBars = 24;
// Years with nothing between two with data are shown as empty bars up to
// this span; a wider one (only made in memory, never read from a file)
// keeps the years with data alone.
constexpr int64_t kMaxYearSpan = 10000;
constexpr char kLineDash[] = " \u2014 ";
constexpr char kUp[] = "\u25B2 ";
constexpr char kDown[] = "\u25BC ";

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// The state's month or year as [First, Last]; false for All time.
bool PeriodRange(const TViewState& state, TDate& first, TDate& last) {
    // For a month, the last day is at least 1, so the day bars that ComputeInsights sizes from
    // last.Day are never empty.
    const TDate& shown = state.PeriodDate;
    switch (state.Period) {
    case pkMonth:
        first = {shown.Year, shown.Month, 1};
        last = {shown.Year, shown.Month, std::max(DaysInMonth(shown.Year, shown.Month), 1)};
        return true;
    case pkYear:
        first = {shown.Year, 1, 1};
        last = {shown.Year, kMonthsPerYear, DaysInMonth(shown.Year, kMonthsPerYear)};
        return true;
    case pkAllTime:
        break;
    }
    return false;
}

// All time is never current; a year is current when its year is today's, a month only when year
// and month both match.
bool IsCurrentPeriod(const TViewState& state, const TDate& today) {
    const TDate& shown = state.PeriodDate;
    if (state.Period == pkMonth)
        return shown.Year == today.Year && shown.Month == today.Month;
    return state.Period == pkYear && shown.Year == today.Year;
}

// The month's name from the short names of the language, split once by the caller.
QString ShortMonthName(const QStringList& names, int month) {
    // Falls back to the number when the translated list is shorter than twelve names or the month
    // is out of range.
    return month >= 1 && month <= names.size() ? names[month - 1] : QString::number(month);
}

// The sums of one bar as the walk collects them.
struct TStepSums {
    TAmountSum Value = 0;
    TAmountSum Expense = 0;
};

// The bars of All time, keyed by month (year * 12 + month - 1) and made into
// months or years at the end.
class TAllTimeSteps {
public:
    // March 2024 gives the key 2024*12 + 2 = 24290. The cached pointer stays valid because
    // unordered_map keeps element addresses across rehashing.
    TStepSums& At(const TDate& date) {
        const int64_t key = int64_t(date.Year) * kMonthsPerYear + (int64_t(date.Month) - 1);
        // Entries of one month tend to follow each other.
        if (FLast && key == FLastKey)
            return *FLast;
        FLastKey = key;
        FLast = &FSteps[key];
        return *FLast;
    }

    void MakeBars(TInsights& insights) const {
        // The map has no order, so its pairs are copied out and sorted by month key before bars
        // are laid out.
        std::vector<std::pair<int64_t, TStepSums>> months(FSteps.begin(), FSteps.end());
        if (months.empty())
            return;
        std::sort(months.begin(), months.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        const int64_t firstMonth = months.front().first;
        const int64_t lastMonth = months.back().first;
        // January 2023 to December 2024 spans 23 months, giving 24 monthly bars. A span of 24
        // switches to years.
        if (lastMonth - firstMonth < kMaxMonthBars) {
            insights.Step = isMonth;
            insights.Bars.resize(size_t(lastMonth - firstMonth + 1));
            for (int64_t m = firstMonth; m <= lastMonth; ++m)
                insights.Bars[size_t(m - firstMonth)].First = MonthStart(m);
            for (const auto& [key, sums] : months)
                Add(insights.Bars[size_t(key - firstMonth)], sums);
            return;
        }
        insights.Step = isYear;
        const int64_t firstYear = FloorDiv(firstMonth);
        const int64_t lastYear = FloorDiv(lastMonth);
        // Every year between the first and last gets a bar, empty ones included.
        if (lastYear - firstYear < kMaxYearSpan) {
            insights.Bars.resize(size_t(lastYear - firstYear + 1));
            for (int64_t y = firstYear; y <= lastYear; ++y)
                insights.Bars[size_t(y - firstYear)].First = {int(y), 1, 1};
            for (const auto& [key, sums] : months)
                Add(insights.Bars[size_t(FloorDiv(key) - firstYear)], sums);
            return;
        }
        // Past that span, only years with data get bars. Since months are sorted, the months of a
        // year are adjacent, and a new bar starts whenever the year changes.
        for (const auto& [key, sums] : months) {
            const int year = int(FloorDiv(key));
            if (insights.Bars.empty() || insights.Bars.back().First.Year != year) {
                insights.Bars.emplace_back();
                insights.Bars.back().First = {year, 1, 1};
            }
            Add(insights.Bars.back(), sums);
        }
    }

private:
    // Rounds toward minus infinity. Month key -1 gives -1/12 = 0, minus 1, so year -1, and
    // MonthStart gives December of that year.
    static int64_t FloorDiv(int64_t month) {
        return month / kMonthsPerYear - (month % kMonthsPerYear < 0 ? 1 : 0);
    }
    static TDate MonthStart(int64_t month) {
        const int64_t year = FloorDiv(month);
        return {int(year), int(month - year * kMonthsPerYear) + 1, 1};
    }
    static void Add(TInsightBar& bar, const TStepSums& sums) {
        bar.Value += sums.Value;
        bar.Expense += sums.Expense;
    }

    std::unordered_map<int64_t, TStepSums> FSteps;
    TStepSums* FLast = nullptr;
    int64_t FLastKey = 0;
};

void NameBars(TInsights& insights) {
    // Splits the comma-separated short names once for all bars rather than once per bar.
    const QStringList monthNames = Text(Tr(sMonthsShort)).split(u',');
    for (TInsightBar& bar : insights.Bars) {
        switch (insights.Step) {
        case isDay:
            bar.Label = QString::number(bar.First.Day);
            bar.Name = Text(DayHeaderText(bar.First));
            break;
        case isMonth:
            bar.Label = ShortMonthName(monthNames, bar.First.Month);
            if (insights.Period == pkAllTime)
                bar.Label += QStringLiteral(" %1").arg(bar.First.Year % 100, 2, 10, QChar(u'0'));
            bar.Name = Text(MonthYearText(bar.First));
            break;
        case isYear:
            bar.Label = QString::number(bar.First.Year);
            bar.Name = bar.Label;
            break;
        }
    }
}

// The slices: every category met in the period, largest first (the store's
// order on a tie, uncategorized last), the ninth and beyond folded into Other.
void MakeSlices(TInsights& insights, const TStore& store, const std::vector<TAmountSum>& sums,
                const std::vector<TAmountSum>& previous, const std::vector<char>& met) {
    std::vector<size_t> order;
    for (size_t i = 0; i < sums.size(); ++i)
        if (met[i])
            order.push_back(i);
    // A stable sort keeps the store's order among equal sums; the uncategorized slot has the last
    // index, so it ends last on a tie.
    std::stable_sort(order.begin(), order.end(),
                     [&sums](size_t a, size_t b) { return sums[a] > sums[b]; });
    const size_t uncategorized = sums.size() - 1;
    // Folding starts only above eight. With nine met categories, eight are named and Other holds
    // the ninth alone.
    const bool fold = order.size() > size_t(kInsightMaxCategories);
    const size_t named = fold ? size_t(kInsightMaxCategories) : order.size();
    for (size_t k = 0; k < named; ++k) {
        const size_t i = order[k];
        TInsightSlice slice;
        slice.Sum = sums[i];
        slice.PreviousSum = previous[i];
        // The uncategorized slot has no category, so CategoryLook gets null for it.
        const TCategory* category = i == uncategorized ? nullptr : &store.Categories[i];
        TCategoryLook look = CategoryLook(category);
        slice.Name = std::move(look.Name);
        slice.Icon = look.Icon;
        slice.Color = look.Color;
        if (!category) {
            slice.Key = kFilterNone;
        } else {
            slice.Key = CategoryKey(category->Id);
            // Budgets stand beside the expense categories that carry one.
            if (!insights.ShowIncome)
                slice.Budget = PeriodBudget(store, category->Id, insights.Period);
        }
        insights.Slices.push_back(std::move(slice));
    }
    if (fold) {
        // Other keeps an empty Key, which is how IsOther recognizes it, and a default Color.
        TInsightSlice other;
        other.Name = Text(Tr(sOtherCategories));
        other.Icon = ikGrid;
        for (size_t k = named; k < order.size(); ++k) {
            other.Sum += sums[order[k]];
            other.PreviousSum += previous[order[k]];
        }
        insights.Slices.push_back(std::move(other));
    }
    // Shares are taken after folding, so Other's share is counted, and the slices' shares add to
    // 100 whenever any slice sum is positive.
    std::vector<TAmountSum> shareSums;
    for (const TInsightSlice& slice : insights.Slices)
        shareSums.push_back(slice.Sum);
    const std::vector<int64_t> shares = SharesOf(shareSums);
    for (size_t k = 0; k < insights.Slices.size(); ++k) {
        TInsightSlice& slice = insights.Slices[k];
        slice.Share = shares[k];
        // Without a period before, Change stays at ckNone.
        if (insights.HasPrevious)
            slice.Change = ChangeBetween(slice.Sum, slice.PreviousSum);
    }
}

void MakeComparison(TInsights& insights, const TViewState& state, const TDate& today,
                    const TDate& previousFirst, const TDate& previousLast,
                    std::string_view currency) {
    QString phrase;
    const bool current = IsCurrentPeriod(state, today);
    if (state.Period == pkAllTime)
        phrase = Text(Tr(sInsightsOverAllTime));
    else if (current)
        phrase = Text(Tr(state.Period == pkMonth ? sInsightsThisMonth : sInsightsThisYear));
    else
        phrase = Text(TrFmt(sInsightsInPeriod, PeriodLabelText(state).toStdString()));
    insights.Comparison = SumMoneyPiece(insights.Total, currency) + u' ' + phrase;
    if (!insights.HasPrevious)
        return;

    // A year is named by its number. A month of the same year is named by its month name alone;
    // otherwise the month and year are both given, so January is compared with December of the
    // year before.
    QString before = state.Period == pkYear ? QString::number(previousFirst.Year)
                     : previousFirst.Year == state.PeriodDate.Year
                         ? Text(MonthName(previousFirst.Month))
                         : Text(MonthYearText(previousFirst));
    TDate fullFirst, fullLast;
    TViewState previousState = state;
    previousState.PeriodDate = previousFirst;
    // Rebuilds the full period before to see whether PreviousRange clipped it. The period is a
    // month or year here, since HasPrevious is false for All time.
    PeriodRange(previousState, fullFirst, fullLast);
    // A clipped period before, such as 1 to 15 February while today is 15 March, is worded as the
    // same days of that month.
    if (previousLast < fullLast)
        before = Text(TrFmt(sInsightsSameDaysOf, before.toStdString()));
    const std::string name = IsolatedPiece(before, trWindow).toStdString();
    const std::string amount = SumMoneyPiece(insights.PreviousTotal, currency).toStdString();
    std::string clause;
    switch (insights.Change.Kind) {
    case ckUp:
        clause = TrFmt(sInsightsMoreThan, insights.Change.Percent, name, amount);
        break;
    case ckDown:
        clause = TrFmt(sInsightsLessThan, insights.Change.Percent, name, amount);
        break;
    case ckSame:
        clause = TrFmt(sInsightsSameAs, name, amount);
        break;
    case ckNew:
    case ckNone:
        // ChangeBetween gives ckNew or ckNone only when the previous figure is at most zero, so a
        // nonzero PreviousTotal here is negative.
        if (insights.PreviousTotal == 0)
            clause = TrFmt(sInsightsNothingIn, name);
        else
            clause = TrFmt(sInsightsAgainst, name, amount);
        break;
    }
    insights.Comparison += QString::fromUtf8(kLineDash) + Text(clause);
}

} // namespace

// A previous figure of zero or less cannot be a percent base: the result is ckNew if current is
// positive, else ckNone. Otherwise the percent is ShareOfTotal of the absolute difference over
// previous, and ckSame when it rounds to 0.
TInsightChange ChangeBetween(TAmountSum current, TAmountSum previous) {
    TInsightChange change;
    if (previous <= 0) {
        if (current > 0)
            change.Kind = ckNew;
        return change;
    }
    const TAmountSum difference = current - previous;
    change.Percent = ShareOfTotal(difference < 0 ? -difference : difference, previous);
    if (change.Percent == 0)
        change.Kind = ckSame;
    else
        change.Kind = difference > 0 ? ckUp : ckDown;
    return change;
}

// ckSame prints a plain 0 percent with no arrow; ckNone gives an empty string.
QString ChangeText(const TInsightChange& change) {
    switch (change.Kind) {
    case ckUp:
    case ckDown:
        return QString::fromUtf8(change.Kind == ckUp ? kUp : kDown) +
               Text(TrFmt(sPercent, change.Percent));
    case ckSame:
        return Text(TrFmt(sPercent, 0));
    case ckNew:
        return Text(Tr(sInsightsNew));
    case ckNone:
        break;
    }
    return QString();
}

// Steps the state back one period and takes its full range. For a current month, the end is cut to
// today's day in that month. For a current year, it is cut to today's month and day a year
// earlier.
bool PreviousRange(const TViewState& state, const TDate& today, TDate& first, TDate& last) {
    if (state.Period == pkAllTime)
        return false;
    TViewState before = state;
    StepPeriod(before, -1);
    PeriodRange(before, first, last);
    if (IsCurrentPeriod(state, today)) {
        // As far into the period before as today is into this one.
        const TDate cut = {last.Year, state.Period == pkMonth ? last.Month : today.Month,
                           today.Day};
        const TDate clipped = {cut.Year, cut.Month,
                               std::min(cut.Day, DaysInMonth(cut.Year, cut.Month))};
        last = std::min(last, clipped);
    }
    return true;
}

std::vector<int64_t> SharesOf(std::span<const TAmountSum> sums) {
    constexpr int64_t kWhole = 100;
    std::vector<int64_t> shares(sums.size(), 0);
    TAmountSum total = 0;
    for (TAmountSum sum : sums)
        total += std::max<TAmountSum>(sum, 0);
    if (total <= 0)
        return shares;
    // How far each share's exact value lies above its floor, in units of
    // 1 / total percent; a share rounded up overshoots by total - rest.
    std::vector<TAmountSum> rests(sums.size(), 0);
    int64_t added = 0;
    for (size_t i = 0; i < sums.size(); ++i) {
        if (sums[i] <= 0)
            continue;
        shares[i] = ShareOfTotal(sums[i], total);
        // The remainder of sum*100 over total is the fractional part, scaled by total. Zero means
        // the share is exact and never moves.
        rests[i] = (sums[i] * kWhole) % total;
        added += shares[i];
    }
    // Each share is within half a percent, so they miss 100 by less than
    // half their count: move the ones whose exact value lay nearest the
    // other side, the smaller sums (later ones on a tie) first.
    std::vector<size_t> order(sums.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // A share can move up only while it sits at its floor, and down only while it sits one above.
    // A share that already moved cannot move again the same way.
    auto movable = [&](size_t i, bool up) {
        if (sums[i] <= 0 || rests[i] == 0)
            return false;
        const TAmountSum floor = (sums[i] * kWhole) / total;
        return up ? shares[i] == int64_t(floor) : shares[i] == int64_t(floor) + 1;
    };
    // With sums 1, 1 and 1, the total is 3 and each share rounds to 33, so added is 99. Each rest
    // is 1 and each cost up is 2. On the tie, the later equal sum wins, so the shares become 33,
    // 33 and 34.
    while (added != kWhole) {
        const bool up = added < kWhole;
        size_t best = sums.size();
        for (size_t i : order) {
            if (!movable(i, up))
                continue;
            // The cost of moving: how far the exact value lies from the new share.
            const TAmountSum cost = up ? total - rests[i] : rests[i];
            if (best == sums.size())
                best = i;
            else {
                const TAmountSum bestCost = up ? total - rests[best] : rests[best];
                // Lower cost wins; on equal cost, the smaller sum wins, and on equal sums the
                // later index, because of <=.
                if (cost < bestCost || (cost == bestCost && sums[i] <= sums[best]))
                    best = i;
            }
        }
        if (best == sums.size())
            break; // cannot happen with a positive total; never loop for ever
        shares[best] += up ? 1 : -1;
        added += up ? 1 : -1;
    }
    return shares;
}

TInsights ComputeInsights(const TStore& store, const TViewState& state, TViewCache& cache) {
    TInsights insights;
    insights.ShowIncome = state.ShowIncome;
    insights.Period = state.Period;
    insights.Filtered = state.CategoryFilter != kFilterAll;
    const TDate today = Today();
    TEntryFilter filter(store, state, &cache);

    TDate first, last, previousFirst, previousLast;
    const bool bounded = PeriodRange(state, first, last);
    insights.HasPrevious = PreviousRange(state, today, previousFirst, previousLast);
    // Months and years outside either period are passed over at once.
    const TDate walkFirst = insights.HasPrevious ? previousFirst : first;

    // By category position, the uncategorized ones last.
    const size_t categories = size_t(store.CategoryCount());
    // Indexed by category position with one extra slot for uncategorized entries. Met tells a
    // category seen with a zero sum from one not seen.
    std::vector<TAmountSum> sums(categories + 1, 0);
    std::vector<TAmountSum> previous(categories + 1, 0);
    std::vector<char> met(categories + 1, 0);

    std::vector<TStepSums> steps;
    if (state.Period == pkMonth) {
        insights.Step = isDay;
        steps.resize(size_t(last.Day));
    } else if (state.Period == pkYear) {
        insights.Step = isMonth;
        steps.resize(size_t(kMonthsPerYear));
    }
    TAllTimeSteps allTime;

    const size_t count = size_t(store.EntryCount());
    for (size_t i = 0; i < count; ++i) {
        const TExpense& entry = store.EntryAt(int(i));
        if (bounded && (entry.Date < walkFirst || last < entry.Date))
            continue;
        const bool inPeriod = !bounded || !(entry.Date < first);
        // Entries of the period before that fall after the clipped end are skipped, so both
        // periods cover matching days.
        if (!inPeriod && previousLast < entry.Date)
            continue; // after the compared part of the period before
        const bool ownKind = entry.IsIncome == state.ShowIncome;
        // The Incomes tab sets the period's spending beside the incomes.
        if (!ownKind && !(state.ShowIncome && inPeriod))
            continue;
        // Only entries of the shown kind must pass the category filter and the search. The Incomes
        // tab's expenses count unfiltered.
        if (ownKind && (!filter.CategoryMatches(entry) || !filter.SearchMatches(i)))
            continue;
        const int position = filter.CategoryPosition(entry.CategoryId);
        // An entry whose category is not found goes to the uncategorized slot.
        const size_t slot = position == TIdIndex::kNone ? categories : size_t(position);
        // Only entries of the shown kind reach this point from the period before, so PreviousTotal
        // compares like with like.
        if (!inPeriod) {
            previous[slot] += entry.Amount;
            insights.PreviousTotal += entry.Amount;
            continue;
        }
        // Entries here fall between first and last, so the day or month index is within steps.
        TStepSums& step = state.Period == pkMonth  ? steps[size_t(entry.Date.Day - 1)]
                          : state.Period == pkYear ? steps[size_t(entry.Date.Month - 1)]
                                                   : allTime.At(entry.Date);
        // Expenses on the Incomes tab feed only the bar's Expense; they stay out of Total, the
        // slices and EntryCount.
        if (!ownKind) {
            step.Expense += entry.Amount;
            continue;
        }
        sums[slot] += entry.Amount;
        met[slot] = 1;
        insights.Total += entry.Amount;
        step.Value += entry.Amount;
        ++insights.EntryCount;
    }

    if (state.Period == pkAllTime) {
        allTime.MakeBars(insights);
    } else {
        // Month and year views give a bar to every day or month, empty ones included.
        insights.Bars.resize(steps.size());
        for (size_t k = 0; k < steps.size(); ++k) {
            TInsightBar& bar = insights.Bars[k];
            bar.First = state.Period == pkMonth ? TDate{first.Year, first.Month, int(k) + 1}
                                                : TDate{first.Year, int(k) + 1, 1};
            bar.Value = steps[k].Value;
            bar.Expense = steps[k].Expense;
        }
    }
    NameBars(insights);
    // Only a month has the average line, and a month's divisor does not
    // depend on which days hold entries.
    if (state.Period == pkMonth) {
        insights.HasAverage = true;
        insights.DailyAverage =
            insights.Total / DailyAverageDays(state, today, insights.EntryCount > 0, {}, {});
    }
    // Change, Total and PreviousTotal must be set before MakeSlices and MakeComparison, which read
    // them.
    if (insights.HasPrevious)
        insights.Change = ChangeBetween(insights.Total, insights.PreviousTotal);
    MakeSlices(insights, store, sums, previous, met);
    MakeComparison(insights, state, today, previousFirst, previousLast, store.Currency);
    return insights;
}
