// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the statement readers as a bank file: decoded as
// the import decodes it, then read as a CSV through the import's own steps
// (dialect, rows, layout, first mapping), every row mapped, and as a QIF.
// Checks what their headers promise:
// - whatever the bytes, nothing crashes, hangs or reaches undefined
//   behaviour;
// - the layout's column count, kinds and date formats agree, and the
//   guessed mapping names only columns of the layout;
// - every row that reads has a valid day, a positive amount of at most 12
//   whole digits and no problem; every row that does not has a reason;
// - a mapped row is the same whether mapped alone or with the others.
// OFX goes through libofx, which has its own fuzzing and reads through a
// temporary file, so it is left out here.
//
// Build, run and replay as fuzz_load (fuzz/README.md); the binary is
// build-fuzz/fuzz/fuzz_statement, the dictionary fuzz/statement.dict, the
// kept inputs fuzz/corpus/statement, replayed by fuzz_statement_corpus.

#include "fuzz/FuzzSupport.h"
#include "statement/CsvMapping.h"
#include "statement/QifReader.h"
#include "statement/StatementText.h"
#include "statement/TextDecoding.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr int64_t kLargestAmount = 99999999999999;

void CheckRow(const TStatementRow& row) {
    if (!row.Readable()) {
        FuzzCheck(row.Problem > rdNone && row.Problem <= rdUnknownSign, "a known problem");
        return;
    }
    FuzzCheck(IsValidDate(row.Date), "a readable row has a valid day");
    FuzzCheck(row.Amount > 0 && row.Amount <= kLargestAmount,
              "a readable row has a positive amount of at most 12 digits");
}

void CheckCsv(const QString& text) {
    TStatementFile file;
    ReadCsvStatement(text, file);
    const TCsvRows& rows = file.CsvRows;
    const TCsvLayout& layout = file.Layout;
    FuzzCheck(layout.Kinds.size() == size_t(layout.ColumnCount) &&
                  layout.DateFormats.size() == size_t(layout.ColumnCount) &&
                  layout.Headers.size() == layout.ColumnCount,
              "one kind, date format and header per column");
    const TCsvMapping& mapping = file.Mapping;
    const auto inside = [&layout](int c) { return c >= -1 && c < layout.ColumnCount; };
    FuzzCheck(inside(mapping.DateColumn) && inside(mapping.AmountColumn) &&
                  inside(mapping.SignColumn) && inside(mapping.DebitColumn) &&
                  inside(mapping.CreditColumn),
              "the guessed mapping names columns of the layout");
    const TStatementRows mapped = MapCsvRows(rows, layout, mapping);
    for (size_t i = 0; i < mapped.size(); ++i) {
        CheckRow(mapped[i]);
        const TStatementRow alone =
            MapCsvRow(rows[size_t(layout.FirstDataRow) + i], layout, mapping);
        FuzzCheck(alone.Problem == mapped[i].Problem && alone.Amount == mapped[i].Amount &&
                      alone.Description == mapped[i].Description,
                  "a row maps the same alone");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const TDecodedText decoded = DecodeText(bytes);
    CheckCsv(decoded.Text);
    const TQifStatement qif = ReadQif(decoded.Text);
    for (const TStatementRow& row : qif.Rows)
        CheckRow(row);
    FuzzCheck(qif.SplitTransactions >= 0 && size_t(qif.SplitTransactions) <= qif.Rows.size(),
              "no more split transactions than transactions");
    return 0;
}
