// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the main view shows for one view state, computed from the store
// alone: the entries of the slice in display order, their figures, the
// sidebar's category list and the texts around them. The window hands the
// parts to its controls; the CSV export takes the same entries.

#include "view/AmountSum.h"
#include "view/CategoryNav.h"
#include "view/ViewState.h"

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

class TExpense;
class TViewCache;
class TStore;

struct TCategorySum {
    // As the entries carry it; for the uncategorized pair the first id met
    // that names no category.
    int32_t CategoryId;
    TAmountSum Sum;
};

struct TViewSlice {
    // The category filter in effect after the sidebar's fall-back; the
    // window stores it back into its state.
    std::string CategoryFilter;
    TCategoryNav Nav;
    QString PeriodLabel;
    bool StepButtonsVisible = false; // Previous and Next
    QString AddCaption;              // "Add expense" or "Add income"

    std::vector<const TExpense*> Visible; // sorted by CompareEntries
    TAmountSum Total = 0;
    TAmountSum TodayTotal = 0;
    int TodayCount = 0;
    TDate FirstDay; // smallest and largest Date of Visible; only when
    TDate LastDay;  // Visible is not empty
    // One pair per category met among the visible entries and one for all
    // that are uncategorized (id 0 or an id naming no category, alike), in
    // the order they are first met walking the store's entries.
    std::vector<TCategorySum> CategorySums;
    TAmountSum PeriodIncome = 0; // ignore tab, category filter and search
    TAmountSum PeriodExpense = 0;

    QString EmptyTitle; // what the entry list shows when Visible is empty
    QString EmptyHint;

    // The category with the largest sum, the earlier pair on a tie; TopSum is
    // -1 without pairs. TopName is "Uncategorized" for the uncategorized pair.
    QString TopName;
    TAmountSum TopSum = -1;
    int64_t Share = 0; // percent of the total, rounded half to even
    int64_t AverageDays = 1;
    TAmountSum Average = 0; // Total div AverageDays, truncated

    TAmountSum Balance() const { return PeriodIncome - PeriodExpense; }
};

// The slice of the state's view over the store, today taken from the clock.
// The cache supplies the search's lower-cased texts (see TViewCache).
TViewSlice ComputeViewSlice(const TStore& store, const TViewState& state, TViewCache& cache);

// The divisor of the daily average, at least 1: the days of the period so
// far for the current month or year, the whole month or year otherwise, and
// the span from the first to the last visible day in All time (1 when nothing
// is visible).
int64_t DailyAverageDays(const TViewState& state, const TDate& today, bool anyVisible,
                         const TDate& firstDay, const TDate& lastDay);
// part * 100 / total rounded to the nearest integer, halves to the even
// one; 0 unless both are positive. Exact, and clamped to 64 bits.
int64_t ShareOfTotal(TAmountSum part, TAmountSum total);
