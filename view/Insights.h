// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Insights view shows for one view state: where the slice's money
// went by category (with the change against the period before), how it went
// over time, and one line that compares the period with the one before. The
// slice is the list's and the CSV's: tab, period, category filter, search.
// Everything comes from one walk over the store's entries.

#include "theme/Icons.h"
#include "view/AmountSum.h"
#include "view/ViewState.h"

#include <QColor>
#include <QString>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class TStore;
class TViewCache;

// How a figure moved against the same figure of the period before.
enum TChangeKind : int {
    ckNone, // nothing to compare: all time, or neither period had anything
    ckUp,
    ckDown,
    ckSame, // less than half a percent either way
    ckNew,  // the period before had nothing (or less than nothing)
};

struct TInsightChange {
    TChangeKind Kind = ckNone;
    int64_t Percent = 0; // of the earlier figure, for ckUp and ckDown
};

// Current against Previous; the percent rounds like the cards' shares.
TInsightChange ChangeBetween(TAmountSum current, TAmountSum previous);
// "▲ 12%", "▼ 30%", "0%", "new", or "" for ckNone.
QString ChangeText(const TInsightChange& change);

// One slice of the donut and its legend row. New columns of the legend
// (a budget, say) become members here.
struct TInsightSlice {
    std::string Key; // the category filter it selects ("cat:N", "none"); empty for Other
    QString Name;
    TIconKind Icon = ikNone;
    QColor Color; // invalid for Other, which takes a palette colour
    TAmountSum Sum = 0;
    TAmountSum PreviousSum = 0;
    int64_t Share = 0; // percent; see SharesOf
    TInsightChange Change;
    // The category's budget for the period (a month's, or twelve for a
    // year); 0 when it has none, on the Incomes tab and in All time.
    int64_t Budget = 0;

    bool IsOther() const { return Key.empty(); }
};

// The bars' step: a day of the month, a month, a year.
enum TInsightStep : int { isDay, isMonth, isYear };

struct TInsightBar {
    TDate First;            // the step's first day
    TAmountSum Value = 0;   // the slice's entries (on the Incomes tab, the incomes)
    TAmountSum Expense = 0; // Incomes tab only: every expense of the step
    QString Label;          // under the bar: "5", "Mar", "2024"
    QString Name;           // "5 March 2025", "March 2025", "2024"

    TAmountSum Balance() const { return Value - Expense; }
};

struct TInsights {
    bool ShowIncome = false;
    TPeriodKind Period = pkMonth;
    bool Filtered = false;  // one category only (or the uncategorized entries)
    int64_t EntryCount = 0; // entries of the slice, as the list shows them
    TAmountSum Total = 0;
    bool HasPrevious = false; // month and year: the period before is compared
    TAmountSum PreviousTotal = 0;
    TInsightChange Change;

    // Largest first; at most eight categories and then "Other categories".
    std::vector<TInsightSlice> Slices;

    TInsightStep Step = isDay;
    std::vector<TInsightBar> Bars;
    bool HasAverage = false;     // the month's daily average line
    TAmountSum DailyAverage = 0; // as the daily-average card computes it

    // "€1,488.79 this month — 12% less than November (€1,690.00)".
    QString Comparison;

    bool Empty() const { return EntryCount == 0; }
};

// The period compared with the state's, [First, Last]: the month or year
// before. While the shown period is the current one, only as far into it as
// today is into this one (the day clipped to the shorter month: 31 March
// compares with all of February, 29 February with 28 February). False for
// All time.
bool PreviousRange(const TViewState& state, const TDate& today, TDate& first, TDate& last);

// Whole percents of the positive sums' total, one per sum (0 for a sum that
// is not positive) that add up to 100 whenever any sum is positive: each is
// rounded to the nearest, halves to even, as the cards round a share; when
// those do not add up, the fewest shares that were closest to rounding the
// other way move by one, the smaller sums first.
std::vector<int64_t> SharesOf(std::span<const TAmountSum> sums);

// The slices of at most this many categories; more become the eight largest
// and "Other categories".
inline constexpr int kInsightMaxCategories = 8;

// The insights of the state's slice, today taken from the clock. The state's
// category filter is used as it is (the window hands the one the slice fell
// back to).
TInsights ComputeInsights(const TStore& store, const TViewState& state, TViewCache& cache);
