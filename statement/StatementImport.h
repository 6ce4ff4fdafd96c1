// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// From statement rows to entries: each readable row gets its category (by
// the rules, see TRuleMatcher) and is checked for a twin, either an entry
// already in the store or an earlier row of the same file, by the merge
// import's test without the category: the same kind, day, amount and
// trimmed description. Twins are left out unless the user ticks them.

#include "statement/StatementRow.h"

#include <cstdint>
#include <vector>

class TStore;

struct TImportRow {
    TStatementRow Row;
    int32_t CategoryId = 0;
    // A twin of an entry of the store or of an earlier row.
    bool Duplicate = false;
    // Whether the row is imported: readable rows that are no twin, and
    // twins the user ticked.
    bool Include = false;
};

struct TImportPlan {
    std::vector<TImportRow> Rows;
};

// Categories and twins for every row; the store is only read. A file
// planned again and again goes through one TImportPlanner instead.
TImportPlan PlanImport(const TStore& store, TStatementRows rows);

struct TStatementCounts {
    int Imported = 0;
    int DuplicatesSkipped = 0;
    int Unreadable = 0;
    // The day of the newest imported entry, when one was imported.
    TDate Newest;
};

// Adds the included readable rows to the store as entries, in the file's
// order. Does not save. All or nothing: when it fails (out of memory), the
// store is left as it was.
TStatementCounts ImportPlan(TStore& store, const TImportPlan& plan);
