// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fields of a delimited text file, and the delimiter and quoting it
// uses. Banks separate with commas, semicolons (where the comma is the
// decimal mark), tabs or bars, and quote some fields or all; quoted fields
// may hold the delimiter, doubled quotes and line breaks.

#include <QChar>
#include <QString>
#include <QStringList>

#include <vector>

struct TCsvRow {
    int Line = 0; // the line in the file where the row starts, from 1
    QStringList Fields;
};

using TCsvRows = std::vector<TCsvRow>;

struct TCsvDialect {
    QChar Delimiter = u',';
    // Whether fields are quoted (with "); a quote elsewhere is text.
    bool Quoted = false;
};

// The rows of the text split at the delimiter. Lines that hold nothing but
// blanks are left out (their line numbers are not reused). An opening quote
// left unclosed takes the rest of the text, as a spreadsheet would.
TCsvRows SplitCsv(const QString& text, QChar delimiter);

// The delimiter among , ; tab | that gives the first lines the most
// consistent number of fields (a preamble of other lines is allowed), and
// whether fields are quoted.
TCsvDialect DetectCsvDialect(const QString& text);
