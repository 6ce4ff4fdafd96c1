// SPDX-License-Identifier: GPL-3.0-or-later
#include "statement/StatementImport.h"

#include "statement/RuleMatcher.h"
#include "store/EntryIndex.h"
#include "store/Store.h"

#include <string>

namespace {

// The category takes no part: an entry the user moved to another category
// since the last import of the same statement is still the same payment.
TEntryKey KeyOf(bool isIncome, const TDate& date, int64_t amount, std::string_view description) {
    return {isIncome, date, amount, 0, TrimName(description)};
}

} // namespace

TImportPlan PlanImport(const TStore& store, TStatementRows rows) {
    TImportPlan plan;
    plan.Rows.reserve(rows.size());
    const TRuleMatcher matcher(store);
    TEntryIndex index;
    index.Reserve(store.Entries.size() + rows.size());
    for (const TExpense& e : store.Entries)
        index.Add(KeyOf(e.IsIncome, e.Date, e.Amount, e.Description));
    // The rows' descriptions as the store keeps them; the index holds views
    // of them, so the texts stay in place (reserved once).
    std::vector<std::string> texts;
    texts.reserve(rows.size());
    for (TStatementRow& row : rows) {
        TImportRow item;
        item.Row = std::move(row);
        if (item.Row.Readable()) {
            item.CategoryId = matcher.CategoryFor(item.Row);
            texts.push_back(item.Row.Description.toStdString());
            const TEntryKey key =
                KeyOf(item.Row.IsIncome, item.Row.Date, item.Row.Amount, texts.back());
            item.Duplicate = index.Contains(key);
            item.Include = !item.Duplicate;
            index.Add(key);
        }
        plan.Rows.push_back(std::move(item));
    }
    return plan;
}

TStatementCounts ImportPlan(TStore& store, const TImportPlan& plan) {
    TStatementCounts counts;
    const size_t entryCount = store.Entries.size();
    const int32_t nextId = store.NextId;
    try {
        store.Entries.Reserve(entryCount + plan.Rows.size());
        for (const TImportRow& item : plan.Rows) {
            if (!item.Row.Readable()) {
                ++counts.Unreadable;
                continue;
            }
            if (!item.Include) {
                ++counts.DuplicatesSkipped;
                continue;
            }
            store.AddEntry(item.Row.Date, item.Row.Amount, item.CategoryId,
                           item.Row.Description.toStdString(), item.Row.IsIncome);
            if (counts.Imported == 0 || counts.Newest < item.Row.Date)
                counts.Newest = item.Row.Date;
            ++counts.Imported;
        }
    } catch (...) {
        store.Entries.Truncate(entryCount);
        store.NextId = nextId;
        throw;
    }
    return counts;
}
