// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The category a statement row gets: the first of the user's rules whose
// text its description contains (ignoring case) and whose category exists
// and is of the row's kind; else the category the file itself names (a
// QIF's L line) when the store has one of that name and kind; else none.

#include "statement/StatementRow.h"

#include <cstdint>
#include <vector>

class TStore;

class TRuleMatcher {
public:
    // Takes the rules and the categories as they are now.
    explicit TRuleMatcher(const TStore& store);

    // 0 for uncategorized.
    int32_t CategoryFor(const TStatementRow& row) const;

private:
    struct TRule {
        QString Text; // case-folded
        int32_t CategoryId = 0;
        bool IsIncome = false;
    };
    struct TNamed {
        QString Name; // case-folded
        int32_t CategoryId = 0;
        bool IsIncome = false;
    };
    std::vector<TRule> FRules;
    std::vector<TNamed> FCategories;
};
