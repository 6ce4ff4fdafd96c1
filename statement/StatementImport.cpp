// SPDX-License-Identifier: GPL-3.0-or-later
#include "statement/StatementImport.h"

#include "statement/ImportPlanner.h"
#include "store/Store.h"

TImportPlan PlanImport(const TStore& store, TStatementRows rows) {
    return TImportPlanner(store).Plan(std::move(rows));
}

TStatementCounts ImportPlan(TStore& store, const TImportPlan& plan) {
    TStatementCounts counts;
    // Both values are taken before anything changes, so the catch can restore the store exactly.
    const size_t entryCount = store.Entries.size();
    const int32_t nextId = store.NextId;
    try {
        store.Entries.Reserve(entryCount + plan.Rows.size());
        for (const TImportRow& item : plan.Rows) {
            // Unreadable rows are counted before Include is looked at, so they count as unreadable
            // whatever Include holds.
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
            // The first imported row always sets Newest, whatever its default holds; later rows
            // replace it only with a later day, e.g. 3 May, 1 May, 9 May gives 9 May.
            if (counts.Imported == 0 || counts.Newest < item.Row.Date)
                counts.Newest = item.Row.Date;
            ++counts.Imported;
        }
    } catch (...) {
        // Drops the entries this call added and rethrows, so the caller sees the failure with the
        // store unchanged.
        store.Entries.Truncate(entryCount);
        store.NextId = nextId;
        throw;
    }
    return counts;
}
