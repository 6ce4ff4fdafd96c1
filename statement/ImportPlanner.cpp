// SPDX-License-Identifier: GPL-3.0-or-later
#include "statement/ImportPlanner.h"

#include "store/Store.h"

#include <string>

namespace {

// The category takes no part: an entry the user moved to another category
// since the last import of the same statement is still the same payment.
TEntryKey KeyOf(bool isIncome, const TDate& date, int64_t amount, std::string_view description) {
    return {isIncome, date, amount, 0, TrimName(description)};
}

} // namespace

TImportPlanner::TImportPlanner(const TStore& store) : FStore(store), FMatcher(store) {
    FEntries.Reserve(store.Entries.size());
    for (const TExpense& e : store.Entries)
        FEntries.Add(KeyOf(e.IsIncome, e.Date, e.Amount, e.Description));
}

void TImportPlanner::RulesChanged() {
    FMatcher = TRuleMatcher(FStore);
}

TImportPlan TImportPlanner::Plan(TStatementRows rows) const {
    TImportPlan plan;
    plan.Rows.reserve(rows.size());
    // The file's own rows, for a twin within the file.
    TEntryIndex earlier;
    earlier.Reserve(rows.size());
    // The rows' descriptions as the store keeps them; the index holds views
    // of them, so the texts stay in place (reserved once).
    std::vector<std::string> texts;
    texts.reserve(rows.size());
    for (TStatementRow& row : rows) {
        TImportRow item;
        item.Row = std::move(row);
        if (item.Row.Readable()) {
            item.CategoryId = FMatcher.CategoryFor(item.Row);
            texts.push_back(item.Row.Description.toStdString());
            const TEntryKey key =
                KeyOf(item.Row.IsIncome, item.Row.Date, item.Row.Amount, texts.back());
            item.Duplicate = FEntries.Contains(key) || earlier.Contains(key);
            item.Include = !item.Duplicate;
            earlier.Add(key);
        }
        plan.Rows.push_back(std::move(item));
    }
    return plan;
}
