// SPDX-License-Identifier: GPL-3.0-or-later
#include "statement/CsvGrid.h"

#include <map>

namespace {

// How many lines the dialect is read from: enough to get past a preamble.
constexpr int kSampleLines = 60;

// True when every field is empty after trimming, so a line of nothing but delimiters and blanks,
// such as " ; ;", counts as blank too.
bool IsBlankRow(const QStringList& fields) {
    for (const QString& f : fields) {
        if (!f.trimmed().isEmpty())
            return false;
    }
    return true;
}

// Splits the text, stopping after maxRows rows (0: all); tells whether a
// field was quoted.
TCsvRows Split(const QString& text, QChar delimiter, int maxRows, bool* quoted) {
    // Line counts the lines of the text. It rises at each line break inside a quoted field and
    // once at each row's end, so a row after a two-line quoted field still gets its own line.
    // Blank rows are never stored, so they never count toward maxRows.
    TCsvRows rows;
    const qsizetype n = text.size();
    const QChar* s = text.constData();
    qsizetype pos = 0;
    int line = 1;
    while (pos < n && (maxRows == 0 || int(rows.size()) < maxRows)) {
        TCsvRow row;
        row.Line = line;
        bool rowEnded = false;
        while (!rowEnded) {
            QString field;
            qsizetype start = pos;
            // Blanks before an opening quote belong to no field.
            while (start < n && s[start] == u' ' && s[start] != delimiter)
                ++start;
            if (start < n && s[start] == u'"') {
                if (quoted)
                    *quoted = true;
                pos = start + 1;
                while (pos < n) {
                    // A doubled quote inside quotes gives one quote, and any other quote closes
                    // the field: "a""b"x reads as a"bx. Without a closing quote the loop runs to
                    // the end of the text.
                    if (s[pos] == u'"') {
                        if (pos + 1 < n && s[pos + 1] == u'"') {
                            field += u'"';
                            pos += 2;
                            continue;
                        }
                        ++pos;
                        break;
                    }
                    if (s[pos] == u'\n')
                        ++line;
                    field += s[pos++];
                }
                // Text after the closing quote is kept, as spreadsheets do.
                const qsizetype rest = pos;
                while (pos < n && s[pos] != delimiter && s[pos] != u'\n' && s[pos] != u'\r')
                    ++pos;
                field += QStringView(s + rest, pos - rest);
            } else {
                while (pos < n && s[pos] != delimiter && s[pos] != u'\n' && s[pos] != u'\r')
                    ++pos;
                // The slice begins at start, not pos, so leading blanks are dropped from unquoted
                // fields as well; trailing blanks stay.
                field = text.sliced(start, pos - start);
            }
            row.Fields.append(field);
            // A delimiter at the very end of the text still yields one more empty field: "a;"
            // gives a and an empty field, because the inner loop runs once more with pos at the
            // end.
            if (pos < n && s[pos] == delimiter) {
                ++pos;
                continue;
            }
            if (pos < n && s[pos] == u'\r')
                ++pos;
            if (pos < n && s[pos] == u'\n')
                ++pos;
            ++line;
            rowEnded = true;
        }
        if (!IsBlankRow(row.Fields))
            rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

TCsvRows SplitCsv(const QString& text, QChar delimiter) {
    return Split(text, delimiter, 0, nullptr);
}

// Each candidate splits the first 60 non-blank rows. Its score is the number of rows that share
// the most common field count above one, with ties going to the larger count: three preamble lines
// of two fields and 50 rows of seven score 50 at seven. The highest score wins, then the most
// fields, then the earlier candidate. When no candidate yields a row of two fields, the default
// dialect is returned.
TCsvDialect DetectCsvDialect(const QString& text) {
    static const QChar kCandidates[] = {u';', u',', u'\t', u'|'};
    TCsvDialect best;
    size_t bestScore = 0;
    int bestFields = 0;
    for (const QChar delimiter : kCandidates) {
        bool quoted = false;
        const TCsvRows rows = Split(text, delimiter, kSampleLines, &quoted);
        // The most common field count above one, and how many rows have it.
        std::map<qsizetype, size_t> counts;
        for (const TCsvRow& row : rows) {
            if (row.Fields.size() > 1)
                ++counts[row.Fields.size()];
        }
        size_t score = 0;
        qsizetype fields = 0;
        for (const auto& [count, rowsWithIt] : counts) {
            if (rowsWithIt > score || (rowsWithIt == score && count > fields)) {
                score = rowsWithIt;
                fields = count;
            }
        }
        if (score > bestScore || (score == bestScore && fields > bestFields)) {
            bestScore = score;
            bestFields = int(fields);
            best.Delimiter = delimiter;
            best.Quoted = quoted;
        }
    }
    return best;
}
