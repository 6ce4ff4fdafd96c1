// SPDX-License-Identifier: GPL-3.0-or-later
#include "statement/StatementText.h"

#include "statement/CsvMapping.h"

bool ReadStatementText(const QByteArray& bytes, TStatementFile& file, QString& error) {
    TDecodedText decoded = DecodeText(bytes);
    file.Encoding = decoded.Encoding;
    // QIF is tried before CSV and is accepted as read even with no rows; only the CSV path can
    // fail here.
    if (LooksLikeQif(decoded.Text)) {
        file.Format = sfQif;
        TQifStatement qif = ReadQif(decoded.Text);
        file.Rows = std::move(qif.Rows);
        file.SplitTransactions = qif.SplitTransactions;
        file.QifDates = qif.DateFormat;
        return true;
    }
    file.Format = sfCsv;
    ReadCsvStatement(decoded.Text, file);
    // A table needs at least two columns and at least one row; otherwise the fields set so far
    // remain, and the Guarded wrapper in StatementFile.cpp then empties the file.
    if (file.Layout.ColumnCount >= 2 && !file.CsvRows.empty())
        return true;
    error = QStringLiteral("The file holds no table of transactions.");
    return false;
}

void ReadCsvStatement(const QString& text, TStatementFile& file) {
    // The order matters: the dialect gives the delimiter for the split, the layout is found from
    // those rows, and the mapping is guessed from both.
    const TCsvDialect dialect = DetectCsvDialect(text);
    file.CsvRows = SplitCsv(text, dialect.Delimiter);
    file.Layout = DetectCsvLayout(file.CsvRows, dialect);
    file.Mapping = GuessCsvMapping(file.Layout, file.CsvRows);
}
