// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a bank's CSV holds, read from its values: where the header row is
// (after any preamble of account details), how many columns there are, what
// each column holds, the order of its dates and the decimal mark of its
// amounts.

#include "statement/CsvGrid.h"
#include "statement/DateFormat.h"
#include "statement/NumberFormat.h"

#include <cstddef>
#include <string>
#include <vector>

// The column kinds and a first mapping are read from this many rows after
// the header; the date order from the whole column (see DetectDateFormat).
inline constexpr size_t kSampleRows = 400;

enum TColumnKind : int {
    ckText,
    ckDate,
    ckAmount,
    ckSign, // debit and credit marks (D/C, S/H, +/-, DR/CR)
    ckEmpty,
};

struct TCsvLayout {
    TCsvDialect Dialect;
    // Index into the rows of the header, -1 when the file has none.
    int HeaderRow = -1;
    // Index of the first row that is read as a transaction (or a row that
    // does not read, which is then reported).
    int FirstDataRow = 0;
    int ColumnCount = 0;
    // The header's texts, or "1", "2", ... without a header.
    QStringList Headers;
    std::vector<TColumnKind> Kinds;
    // Per column; meaningful for the ckDate ones.
    std::vector<TDateFormat> DateFormats;
    // One for the file: a bank uses one decimal mark throughout.
    TNumberFormat NumberFormat;
};

TCsvLayout DetectCsvLayout(const TCsvRows& rows, const TCsvDialect& dialect);

// The date format of the column; day first, not ambiguous, for a column
// outside the layout (none chosen yet).
TDateFormat ColumnDateFormat(const TCsvLayout& layout, int column);

// The text that names a bank's layout: the header's texts, trimmed and in
// lower case, with the delimiter; without a header, the column count and
// kinds. UTF-8, as the data file keeps it.
std::string HeaderSignature(const TCsvLayout& layout);

// +1 for a credit mark, -1 for a debit mark, 0 for anything else.
int SignMark(const QString& value);
