// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One transaction of a bank statement as the program will import it, or the
// reason it cannot be: whatever the file's format, the readers hand back
// these rows, so that the preview, the categories, the duplicate check and
// the import treat a CSV line, a QIF record and an OFX transaction alike.

#include "lang/Calendar.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// Why a row does not read. A bank file mixes transactions with summary
// lines, balances and blank separators; those come back with a reason
// instead of being dropped silently or stopping the whole file.
enum TRowProblem : int {
    rdNone,
    rdShortRow,    // fewer fields than the mapping needs
    rdBadDate,     // the date field is empty or not a date of the column's format
    rdBadAmount,   // the amount field is not a number (or one beyond 12 digits)
    rdNoAmount,    // no amount at all (both debit and credit empty)
    rdBothAmounts, // both a debit and a credit
    rdZeroAmount,  // an amount of nothing, as balance and note lines carry
    rdUnknownSign, // the indicator column holds neither a debit nor a credit mark
};

struct TStatementRow {
    // Where the row stands: the line in the file (CSV, QIF, counted from 1)
    // or the transaction's position (OFX, counted from 1).
    int Line = 0;
    TDate Date;
    int64_t Amount = 0; // hundredths, never negative; the kind says which way
    bool IsIncome = false;
    QString Description;
    // A category the file itself names (QIF's L line), empty when none.
    QString CategoryName;
    TRowProblem Problem = rdNone;

    bool Readable() const { return Problem == rdNone; }
};

// A description made of several texts (columns of a CSV, payee and memo of
// a QIF or OFX transaction): the trimmed texts joined with " · ", empty ones
// and repeats of the one before left out.
QString JoinDescription(const QStringList& parts);

using TStatementRows = std::vector<TStatementRow>;
