// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the statement import remembers in the data file: the user's category
// rules, and how the columns of each bank's CSV map onto an entry, so that
// the next statement of the same bank opens ready to import.

#include <cstdint>
#include <string>
#include <vector>

// "Description contains Text -> category": Text is compared ignoring case.
struct TCategoryRule {
    std::string Text;
    int32_t CategoryId = 0;
    bool operator==(const TCategoryRule&) const = default;
};

// How a CSV's amount is read.
enum TAmountMode : int {
    amSigned,      // one column, negative is an expense
    amSignColumn,  // one column of sizes, another saying debit or credit
    amDebitCredit, // a column of debits (expenses) and one of credits (incomes)
};

// Column numbers count from 0; -1 is none.
struct TCsvMapping {
    // The header row's texts, which name the bank's layout (see the
    // statement library's HeaderSignature).
    std::string Signature;
    int32_t DateColumn = -1;
    TAmountMode Mode = amSigned;
    int32_t AmountColumn = -1; // amSigned and amSignColumn
    int32_t SignColumn = -1;   // amSignColumn
    int32_t DebitColumn = -1;  // amDebitCredit
    int32_t CreditColumn = -1; // amDebitCredit
    std::vector<int32_t> DescriptionColumns;
    bool operator==(const TCsvMapping&) const = default;
};
