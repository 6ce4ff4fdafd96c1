// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turning a bank's CSV rows into statement rows through a mapping of its
// columns (store/StatementMemory.h): which column holds the date, how the
// amount is read, which columns make up the description.

#include "statement/CsvLayout.h"
#include "statement/StatementRow.h"
#include "store/StatementMemory.h"

// A first mapping from what the columns hold and what the header calls
// them: the first date column; a debit and a credit column when two amount
// columns are never both filled; otherwise the amount column (with the
// sign column beside it when there is one); the text column with the
// longest texts as the description. Signature is the layout's.
TCsvMapping GuessCsvMapping(const TCsvLayout& layout, const TCsvRows& rows);

// Whether the mapping names the columns its mode needs, each within the
// layout's columns, and a description column.
bool MappingComplete(const TCsvMapping& mapping, int columnCount);

// The row read through the mapping, with the reason when it does not read.
TStatementRow MapCsvRow(const TCsvRow& row, const TCsvLayout& layout, const TCsvMapping& mapping);

// Every row from the layout's first data row on.
TStatementRows MapCsvRows(const TCsvRows& rows, const TCsvLayout& layout,
                          const TCsvMapping& mapping);
