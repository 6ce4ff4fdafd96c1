// SPDX-License-Identifier: GPL-3.0-or-later
#include "statement/RuleMatcher.h"

#include "store/Store.h"

// Names are trimmed and case-folded once here, so CategoryFor compares folded texts only.
TRuleMatcher::TRuleMatcher(const TStore& store) {
    for (const TCategory& c : store.Categories)
        FCategories.push_back(
            {QString::fromStdString(c.Name).trimmed().toCaseFolded(), c.Id, c.IsIncome});
    for (const TCategoryRule& rule : store.CategoryRules) {
        const QString text = QString::fromStdString(rule.Text).trimmed().toCaseFolded();
        // A rule whose category was deleted, or without a text, matches nothing.
        const TCategory* category =
            rule.CategoryId != 0 ? store.FindCategory(rule.CategoryId) : nullptr;
        if (!text.isEmpty() && category)
            FRules.push_back({text, rule.CategoryId, category->IsIncome});
    }
}

int32_t TRuleMatcher::CategoryFor(const TStatementRow& row) const {
    if (!FRules.empty()) {
        const QString description = row.Description.toCaseFolded();
        // Rules are tried in store order and the first one on the row's income or expense side
        // whose text occurs anywhere in the description wins.
        for (const TRule& rule : FRules) {
            if (rule.IsIncome == row.IsIncome && description.contains(rule.Text))
                return rule.CategoryId;
        }
    }
    // The file's own category name counts only when no rule matched, and must equal a folded name
    // on the same side.
    if (!row.CategoryName.isEmpty()) {
        const QString name = row.CategoryName.trimmed().toCaseFolded();
        for (const TNamed& c : FCategories) {
            if (c.IsIncome == row.IsIncome && c.Name == name)
                return c.CategoryId;
        }
    }
    // 0 stands for no category.
    return 0;
}
