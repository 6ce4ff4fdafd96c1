// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A bank statement file read from disk: its format told from its content
// (OFX, QIF, else CSV), its text decoded and, for a CSV, its layout and a
// first mapping found. Only a plain file of at most kMaxStatementBytes is
// read; a folder, a pipe, a device or a larger file is refused with the
// reason before a byte is read, and no exception leaves the reader.

#include "statement/CsvLayout.h"
#include "statement/QifReader.h"
#include "statement/StatementRow.h"
#include "statement/TextDecoding.h"
#include "store/StatementMemory.h"

#include <QString>

#include <cstddef>

// Far above any bank's statement (a year of a busy account is well under a
// megabyte), and low enough that the decoded text and its rows fit easily.
inline constexpr size_t kMaxStatementBytes = size_t(64) << 20;

enum TStatementFormat : int { sfCsv, sfQif, sfOfx };

struct TStatementFile {
    TStatementFormat Format = sfCsv;
    TTextEncoding Encoding = teUtf8;
    // CSV: the split rows, what they hold and the first mapping.
    TCsvRows CsvRows;
    TCsvLayout Layout;
    TCsvMapping Mapping;
    // QIF and OFX: the rows as read. CSV: empty until the mapping is
    // applied (MapCsvRows).
    TStatementRows Rows;
    // QIF: the transactions whose splits were taken as their total.
    int SplitTransactions = 0;
    // QIF: how its dates were read.
    TDateFormat QifDates;
};

// Reads the statement at the path into file. False with an English reason
// in error ("Cannot open the file /x: it is a folder, not a file") when the
// file cannot be read or holds no statement.
bool ReadStatementFile(const QString& path, TStatementFile& file, QString& error);

// The same for bytes already read (the fuzz target and the tests).
bool ReadStatementBytes(const QByteArray& bytes, TStatementFile& file, QString& error);
