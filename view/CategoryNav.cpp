// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/CategoryNav.h"

#include "lang/AmountText.h"
#include "lang/Calendar.h"
#include "lang/Language.h"
#include "store/Store.h"
#include "theme/Icons.h"
#include "view/CategoryLook.h"
#include "view/EntryFilter.h"
#include "view/ViewState.h"

namespace {

bool HasCategoryBudget(const TStore& store) {
    // True when there is more than one budget, or when the only one is not keyed kTotalBudget.
    return !store.Budgets.empty() &&
           (store.Budgets.size() > 1 || store.Budgets.begin()->first != kTotalBudget);
}

// "Food, €120.00 of €400.00", the list separator of the language between.
QString BudgetName(const std::string& caption, int64_t spent, int64_t budget,
                   std::string_view currency) {
    // The separator follows the UI direction.
    const char* separator = IsRightToLeft() ? "\u060C " : ", ";
    return QString::fromStdString(
        caption + separator +
        TrFmt(sBudgetSpentOf, MoneyText(spent, currency), MoneyText(budget, currency)));
}

} // namespace

TPeriodSums SumPeriod(const TStore& store, const TViewState& state, const TEntryFilter& filter) {
    TPeriodSums sums;
    // Sized to the category count, so every position the filter's index returns is a valid slot.
    sums.ByCategory.resize(size_t(store.CategoryCount()));
    // The sidebar's budget bars always show the current month.
    const TDate today = Today();
    // The monthly vector is allocated only when needed, and its being non-empty is what turns the
    // monthly counting on.
    if (HasCategoryBudget(store))
        sums.ThisMonthByCategory.resize(size_t(store.CategoryCount()));
    const bool byMonth = !sums.ThisMonthByCategory.empty();
    for (const TExpense& entry : store.Entries) {
        const bool thisMonth = byMonth && !entry.IsIncome && entry.Date.Year == today.Year &&
                               entry.Date.Month == today.Month;
        const bool inPeriod = filter.InPeriod(entry);
        // An entry outside the period still counts when it is an expense of the current month.
        if (!thisMonth && !inPeriod)
            continue;
        // Looked up once: this runs on every keystroke of the search.
        const int position = filter.CategoryPosition(entry.CategoryId);
        // The month figure is taken before the period test, so a budget bar shows this month even
        // while another year is viewed.
        if (thisMonth && position != TIdIndex::kNone)
            sums.ThisMonthByCategory[size_t(position)] += entry.Amount;
        if (!inPeriod)
            continue;
        (entry.IsIncome ? sums.Income : sums.Expense) += entry.Amount;
        if (position != TIdIndex::kNone)
            sums.ByCategory[size_t(position)] += entry.Amount;
        if (entry.IsIncome != state.ShowIncome)
            continue;
        sums.KindTotal += entry.Amount;
        // A CategoryId with no category in the store counts as uncategorized.
        if (position == TIdIndex::kNone) {
            sums.Uncategorized += entry.Amount;
            sums.HasUncategorized = true;
        }
    }
    return sums;
}

TCategoryNav BuildCategoryNav(const TStore& store, const TViewState& state,
                              const TEntryFilter& filter, const TPeriodSums& sums) {
    const std::string_view currency = store.Currency;
    TCategoryNav nav;
    auto addItem = [&](const std::string& caption, const std::string& key, TIconKind icon,
                       TAmountSum sum, bool hasMenu, const QColor& color) -> TCategoryNavRow& {
        TCategoryNavRow row;
        row.Caption = QString::fromStdString(caption);
        row.Key = QString::fromStdString(key);
        row.Icon = icon;
        row.Badge = SumMoneyText(sum, currency);
        row.HasMenu = hasMenu;
        row.Color = color;
        nav.Rows.push_back(std::move(row));
        // Only the first row with the filter's key is selected.
        if (nav.SelectedKey.empty() && key == state.CategoryFilter)
            nav.SelectedKey = key;
        return nav.Rows.back();
    };

    addItem(Tr(state.ShowIncome ? sAllIncomes : sAllExpenses), kFilterAll, ikGrid, sums.KindTotal,
            false, QColor());
    TCategoryNavRow header;
    header.IsHeader = true;
    header.Caption = QString::fromStdString(Tr(sCategories));
    nav.Rows.push_back(std::move(header));

    for (const TCategory& category : store.Categories) {
        if (category.IsIncome != state.ShowIncome)
            continue;
        // A category that repeats an id shows the sum of that id.
        const size_t position = size_t(filter.CategoryPosition(category.Id));
        const TAmountSum sum = sums.ByCategory[position];
        const TCategoryLook look = CategoryLook(&category);
        TCategoryNavRow& row =
            addItem(category.Name, CategoryKey(category.Id), look.Icon, sum, true, look.Color);
        // Id 0 names the total budget, never a category's.
        const int64_t budget =
            category.Id != kTotalBudget && !category.IsIncome ? store.BudgetOf(category.Id) : 0;
        // The monthly vector is empty when HasCategoryBudget found no category budget, so the row
        // then shows no budget.
        if (budget > 0 && !sums.ThisMonthByCategory.empty()) {
            row.Budget = budget;
            // Saturated so the spent figure fits the row's int64 field.
            row.BudgetSpent = ClampAmount(sums.ThisMonthByCategory[position]);
            row.BudgetName = BudgetName(category.Name, row.BudgetSpent, budget, currency);
        }
    }
    // Added only when an entry of the tab's kind in the period lacked a category.
    if (sums.HasUncategorized)
        addItem(Tr(sUncategorized), kFilterNone, ikInbox, sums.Uncategorized, false, QColor());

    if (nav.SelectedKey.empty())
        nav.SelectedKey = kFilterAll;
    return nav;
}
