// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of the sidebar's category list and the sums they show, and which
// row the category filter selects.

#include "theme/Icons.h"
#include "view/AmountSum.h"

#include <QColor>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

class TEntryFilter;
class TStore;
struct TViewState;

// The period's figures that ignore the category filter and the search.
struct TPeriodSums {
    TAmountSum Income = 0;        // every income of the period
    TAmountSum Expense = 0;       // every expense of the period
    TAmountSum KindTotal = 0;     // the tab's kind only
    TAmountSum Uncategorized = 0; // the tab's kind, no existing category
    bool HasUncategorized = false;
    // By position in the store's category list (the first category of each
    // id): the entries of either kind with that CategoryId.
    std::vector<TAmountSum> ByCategory;
    // The same for the expenses of the current month, whatever the period;
    // empty unless a category has a budget.
    std::vector<TAmountSum> ThisMonthByCategory;
};

// One walk over the store's entries.
TPeriodSums SumPeriod(const TStore& store, const TViewState& state, const TEntryFilter& filter);

// One row of the list, as the navigation list's AddItem and AddHeader take it.
struct TCategoryNavRow {
    bool IsHeader = false;
    QString Caption;
    QString Key; // empty for the header
    TIconKind Icon = ikNone;
    QString Badge;
    bool HasMenu = false;
    QColor Color; // invalid: a plain icon without a coloured tile
    // A category's monthly budget (0: none) and this month's spending, with
    // the row's name as it then reads: "Food, €120.00 of €400.00".
    int64_t Budget = 0;
    int64_t BudgetSpent = 0;
    QString BudgetName;
};

struct TCategoryNav {
    std::vector<TCategoryNavRow> Rows;
    // The key of the row the filter selects: the filter itself when a row has
    // that key, otherwise "all" (a deleted category, the other tab's
    // category, or "none" in a period without uncategorized entries).
    std::string SelectedKey;
};

// "All ...", the header, the tab's categories in the store's order and, when
// there are any, the uncategorized entries.
TCategoryNav BuildCategoryNav(const TStore& store, const TViewState& state,
                              const TEntryFilter& filter, const TPeriodSums& sums);
