// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TImportPlanner: PlanImport for a file planned again and again against the
// same store, as the import dialog does on each change of its columns. The
// store's entries are indexed once and its rules read once; only the file's
// own rows are indexed anew for each plan.
//
// The store's entries must stay as they are while the planner is used (the
// index holds views of their descriptions). Its rules and categories may
// change; RulesChanged reads them again.

#include "statement/RuleMatcher.h"
#include "statement/StatementImport.h"
#include "store/EntryIndex.h"

class TStore;

class TImportPlanner {
public:
    explicit TImportPlanner(const TStore& store);

    // Categories and twins for every row, as PlanImport gives them.
    TImportPlan Plan(TStatementRows rows) const;
    // The category the rules give the row, as in the last plan.
    int32_t CategoryFor(const TStatementRow& row) const { return FMatcher.CategoryFor(row); }
    // Takes the store's rules and categories as they are now.
    void RulesChanged();

private:
    const TStore& FStore;
    TRuleMatcher FMatcher;
    TEntryIndex FEntries;
};
