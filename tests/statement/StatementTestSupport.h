// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rows as one line of text each, so that a test compares a whole statement
// with the entries expected in one QCOMPARE and a failure shows the row.

#include "statement/StatementRow.h"

#include <QString>
#include <QStringList>

// "2025-03-03 expense 4.80 Bäckerei Müller · Brötchen", or for a row that
// does not read "line 9: problem 2".
inline QString RowText(const TStatementRow& row) {
    if (!row.Readable())
        return QStringLiteral("line %1: problem %2").arg(row.Line).arg(int(row.Problem));
    QString text = QStringLiteral("%1-%2-%3 %4 %5.%6 %7")
                       .arg(row.Date.Year, 4, 10, QChar(u'0'))
                       .arg(row.Date.Month, 2, 10, QChar(u'0'))
                       .arg(row.Date.Day, 2, 10, QChar(u'0'))
                       .arg(row.IsIncome ? QStringLiteral("income") : QStringLiteral("expense"))
                       .arg(row.Amount / 100)
                       .arg(row.Amount % 100, 2, 10, QChar(u'0'))
                       .arg(row.Description);
    if (!row.CategoryName.isEmpty())
        text += QStringLiteral(" [%1]").arg(row.CategoryName);
    return text;
}

inline QStringList RowTexts(const TStatementRows& rows) {
    QStringList texts;
    for (const TStatementRow& row : rows)
        texts.append(RowText(row));
    return texts;
}
