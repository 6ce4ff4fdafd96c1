// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The steps of reading a statement that work on its text, a QIF or a CSV of
// any bank. They need no libofx, so the fuzz target runs these very steps.

#include "statement/StatementFile.h"

#include <QByteArray>
#include <QString>

// Decodes the bytes of a statement that is no OFX and reads them as a QIF,
// else as a CSV, into file. False with an English reason in error when they
// hold no table of transactions. Raises std::bad_alloc when memory runs out.
bool ReadStatementText(const QByteArray& bytes, TStatementFile& file, QString& error);

// A CSV's steps: its dialect, its rows, their layout and a first mapping.
void ReadCsvStatement(const QString& text, TStatementFile& file);
