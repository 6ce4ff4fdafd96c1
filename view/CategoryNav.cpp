// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/CategoryNav.h"

#include "lang/Language.h"
#include "store/Store.h"
#include "theme/Color.h"
#include "theme/Icons.h"
#include "view/EntryFilter.h"
#include "view/ViewState.h"

TPeriodSums SumPeriod(const TStore& store, const TViewState& state, const TEntryFilter& filter) {
    TPeriodSums sums;
    sums.ByCategory.resize(size_t(store.CategoryCount()));
    for (const TExpense& entry : store.Entries) {
        if (!filter.InPeriod(entry))
            continue;
        (entry.IsIncome ? sums.Income : sums.Expense) += entry.Amount;
        const int position = filter.CategoryPosition(entry.CategoryId);
        if (position != TIdIndex::kNone)
            sums.ByCategory[size_t(position)] += entry.Amount;
        if (entry.IsIncome != state.ShowIncome)
            continue;
        sums.KindTotal += entry.Amount;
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
                       TAmountSum sum, bool hasMenu, const QColor& color) {
        TCategoryNavRow row;
        row.Caption = QString::fromStdString(caption);
        row.Key = QString::fromStdString(key);
        row.Icon = icon;
        row.Badge = SumMoneyText(sum, currency);
        row.HasMenu = hasMenu;
        row.Color = color;
        nav.Rows.push_back(std::move(row));
        if (nav.SelectedKey.empty() && key == state.CategoryFilter)
            nav.SelectedKey = key;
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
        const TAmountSum sum = sums.ByCategory[size_t(filter.CategoryPosition(category.Id))];
        const TIconKind icon = IconByName(category.Icon);
        addItem(category.Name, CategoryKey(category.Id), icon != ikNone ? icon : ikTag, sum, true,
                CategoryColor(QString::fromStdString(category.Name),
                              QString::fromStdString(category.Color)));
    }
    if (sums.HasUncategorized)
        addItem(Tr(sUncategorized), kFilterNone, ikInbox, sums.Uncategorized, false, QColor());

    if (nav.SelectedKey.empty())
        nav.SelectedKey = kFilterAll;
    return nav;
}
