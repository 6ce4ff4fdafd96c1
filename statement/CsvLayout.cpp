// SPDX-License-Identifier: GPL-3.0-or-later
#include "statement/CsvLayout.h"

#include <map>

namespace {

bool HasDateField(const TCsvRow& row) {
    for (const QString& f : row.Fields) {
        if (ReadsAsDate(f))
            return true;
    }
    return false;
}

std::vector<QString> ColumnValues(const TCsvRows& rows, size_t first, size_t last, int column) {
    std::vector<QString> values;
    values.reserve(last - first);
    for (size_t i = first; i < last; ++i) {
        const QStringList& f = rows[i].Fields;
        if (column < f.size())
            values.push_back(f[column]);
    }
    return values;
}

// A column of debit and credit marks; a stray other value is a row that
// will not read.
bool MostlySignMarks(const std::vector<QString>& values) {
    size_t filled = 0;
    size_t marks = 0;
    for (const QString& v : values) {
        if (v.trimmed().isEmpty())
            continue;
        ++filled;
        marks += SignMark(v) != 0;
    }
    return marks > 0 && marks * 4 >= filled * 3;
}

bool AllEmpty(const std::vector<QString>& values) {
    for (const QString& v : values) {
        if (!v.trimmed().isEmpty())
            return false;
    }
    return true;
}

} // namespace

int SignMark(const QString& value) {
    static const char* const kDebit[] = {"-", "D",    "DR",    "DB",  "DEBIT",
                                         "S", "SOLL", "DEBET", "OUT", "DEBI"};
    static const char* const kCredit[] = {"+", "C", "CR", "CREDIT", "H", "HABEN", "IN", "KREDI"};
    const QString text = value.trimmed();
    if (text.isEmpty() || text.size() > 6)
        return 0;
    for (const char* mark : kDebit) {
        if (text.compare(QLatin1String(mark), Qt::CaseInsensitive) == 0)
            return -1;
    }
    for (const char* mark : kCredit) {
        if (text.compare(QLatin1String(mark), Qt::CaseInsensitive) == 0)
            return 1;
    }
    return 0;
}

TCsvLayout DetectCsvLayout(const TCsvRows& rows, const TCsvDialect& dialect) {
    TCsvLayout layout;
    layout.Dialect = dialect;
    // The width of the table: the most common field count of the rows that
    // carry a date, so that a wider preamble line cannot set it.
    std::map<qsizetype, size_t> widths;
    const size_t scan = std::min(rows.size(), kSampleRows);
    std::vector<bool> dated(scan);
    for (size_t i = 0; i < scan; ++i) {
        dated[i] = HasDateField(rows[i]);
        if (dated[i])
            ++widths[rows[i].Fields.size()];
    }
    qsizetype width = 0;
    size_t most = 0;
    for (const auto& [count, n] : widths) {
        if (n > most) {
            most = n;
            width = count;
        }
    }
    // The transactions start at the first two dated rows in a row: a
    // preamble line with a date ("Period: 01.03.2025 - 31.03.2025") stands
    // apart, above the header. A statement of one transaction has its one
    // dated row.
    int firstDated = -1;
    for (size_t i = 0; i < scan && firstDated < 0; ++i) {
        if (dated[i] && rows[i].Fields.size() == width && i + 1 < scan && dated[i + 1])
            firstDated = int(i);
    }
    for (size_t i = 0; i < scan && firstDated < 0; ++i) {
        if (dated[i])
            firstDated = int(i);
    }
    if (firstDated < 0) {
        // Nothing reads as a date: a header on the first line, if any line.
        firstDated = rows.size() > 1 ? 1 : 0;
        width = rows.empty() ? 0 : rows.front().Fields.size();
    }
    layout.ColumnCount = int(width);
    // The header is the line right above the first dated one, when it has
    // about as many fields and no date of its own.
    if (firstDated > 0) {
        const TCsvRow& above = rows[size_t(firstDated) - 1];
        if (above.Fields.size() >= 2 && above.Fields.size() >= width - 1 && !HasDateField(above))
            layout.HeaderRow = firstDated - 1;
    }
    layout.FirstDataRow = firstDated;
    for (int c = 0; c < layout.ColumnCount; ++c) {
        const bool named = layout.HeaderRow >= 0 &&
                           c < rows[size_t(layout.HeaderRow)].Fields.size() &&
                           !rows[size_t(layout.HeaderRow)].Fields[c].trimmed().isEmpty();
        layout.Headers.append(named ? rows[size_t(layout.HeaderRow)].Fields[c].trimmed()
                                    : QString::number(c + 1));
    }

    const size_t first = size_t(std::max(0, layout.FirstDataRow));
    const size_t sampleEnd = std::min(rows.size(), first + kSampleRows);
    const QChar fallbackDecimal = dialect.Delimiter == u';' ? u',' : u'.';
    std::vector<QString> numberValues;
    layout.Kinds.assign(size_t(layout.ColumnCount), ckText);
    layout.DateFormats.assign(size_t(layout.ColumnCount), TDateFormat());
    for (int c = 0; c < layout.ColumnCount; ++c) {
        const std::vector<QString> sample = ColumnValues(rows, first, sampleEnd, c);
        if (AllEmpty(sample)) {
            layout.Kinds[size_t(c)] = ckEmpty;
        } else if (DetectDateFormat(sample)) {
            layout.Kinds[size_t(c)] = ckDate;
            // Ambiguity is settled by the whole column, not the sample.
            layout.DateFormats[size_t(c)] =
                *DetectDateFormat(ColumnValues(rows, first, rows.size(), c));
        } else if (MostlySignMarks(sample)) {
            layout.Kinds[size_t(c)] = ckSign;
        } else if (DetectNumberFormat(sample, fallbackDecimal)) {
            layout.Kinds[size_t(c)] = ckAmount;
            numberValues.insert(numberValues.end(), sample.begin(), sample.end());
        }
    }
    if (const std::optional<TNumberFormat> format =
            DetectNumberFormat(numberValues, fallbackDecimal))
        layout.NumberFormat = *format;
    else
        layout.NumberFormat.Decimal = fallbackDecimal;
    return layout;
}

TDateFormat ColumnDateFormat(const TCsvLayout& layout, int column) {
    return column >= 0 && size_t(column) < layout.DateFormats.size()
               ? layout.DateFormats[size_t(column)]
               : TDateFormat();
}

std::string HeaderSignature(const TCsvLayout& layout) {
    QString text = QString(layout.Dialect.Delimiter);
    if (layout.HeaderRow >= 0) {
        for (const QString& h : layout.Headers)
            text += h.trimmed().toLower() + QChar(0x1F);
    } else {
        text += QString::number(layout.ColumnCount) + QChar(0x1F);
        for (const TColumnKind kind : layout.Kinds)
            text += QString::number(int(kind));
    }
    return text.toStdString();
}
