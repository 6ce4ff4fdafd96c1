// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Quicken's interchange format, which many banks still offer: one field per
// line, its kind in the first letter (D date, T or U amount, P payee, M
// memo, L category), each transaction closed by a line "^". Dates and
// amounts come in the bank's own style, so their order and decimal mark are
// read from all the file's values together, as for a CSV.
//
// Split transactions (S, E and $ lines) are taken whole: the entry gets the
// transaction's total, and the reader counts them so that the user is told.

#include "statement/DateFormat.h"
#include "statement/StatementRow.h"

struct TQifStatement {
    TStatementRows Rows;
    // Transactions that had split lines, imported as their total.
    int SplitTransactions = 0;
    TDateFormat DateFormat;
};

// The transactions of the bank, cash and card sections; account lists,
// category lists and investment sections are passed over. Never raises for
// what the text holds.
TQifStatement ReadQif(const QString& text);

// Whether the text starts the way a QIF file does (a "!Type:" or "!Account"
// line, blank lines allowed before it).
bool LooksLikeQif(const QString& text);
