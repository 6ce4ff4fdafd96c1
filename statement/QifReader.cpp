// SPDX-License-Identifier: GPL-3.0-or-later
#include "statement/QifReader.h"

#include "statement/NumberFormat.h"

#include <QStringTokenizer>
#include <QStringView>

namespace {

// One transaction as written, before its date and amount are read.
struct TQifRecord {
    int Line = 0;
    QString Date, Amount, Payee, Memo, Category;
    bool HasSplits = false;
};

// Sections that hold the account's transactions; the others (!Account,
// !Type:Cat, !Type:Class, !Type:Memorized, !Type:Invst) are passed over.
bool IsTransactionSection(QStringView header) {
    static const char* const kTypes[] = {"!type:bank", "!type:cash", "!type:ccard", "!type:oth a",
                                         "!type:oth l"};
    const QString h = header.trimmed().toString().toLower();
    for (const char* type : kTypes) {
        if (h == QLatin1String(type))
            return true;
    }
    return false;
}

// QIF writes 1/ 5'24 or 01/05/2024; the apostrophe stands before a year of
// this century.
QString NormalDate(const QString& text) {
    QString date = text.trimmed();
    date.remove(u' ');
    date.replace(u'\'', u'/');
    return date;
}

// Transfers name an account in brackets, which is no category here; a
// subcategory after ":" and a class after "/" are left out.
QString CategoryOf(const QString& text) {
    QString category = text.trimmed();
    if (category.startsWith(u'['))
        return QString();
    for (const QChar stop : {u':', u'/'}) {
        const qsizetype at = category.indexOf(stop);
        if (at >= 0)
            category.truncate(at);
    }
    return category.trimmed();
}

} // namespace

bool LooksLikeQif(const QString& text) {
    // Lazily: only the first line with something on it counts, and every
    // CSV passes through here.
    for (QStringView line : qTokenize(text, u'\n')) {
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        return line.startsWith(u"!Type:", Qt::CaseInsensitive) ||
               line.startsWith(u"!Account", Qt::CaseInsensitive) ||
               line.startsWith(u"!Option", Qt::CaseInsensitive);
    }
    return false;
}

TQifStatement ReadQif(const QString& text) {
    std::vector<TQifRecord> records;
    TQifRecord current;
    bool inTransactions = false;
    bool started = false;
    int lineNumber = 0;
    const auto close = [&] {
        if (inTransactions && started)
            records.push_back(std::move(current));
        current = TQifRecord();
        started = false;
    };
    for (const QStringView rawLine : QStringView(text).split(u'\n')) {
        ++lineNumber;
        const QStringView line = rawLine.endsWith(u'\r') ? rawLine.chopped(1) : rawLine;
        if (line.trimmed().isEmpty())
            continue;
        if (line.startsWith(u'!')) {
            close();
            // "!Option:AutoSwitch" and "!Clear:AutoSwitch" change no section.
            if (line.startsWith(u"!Type:", Qt::CaseInsensitive) ||
                line.startsWith(u"!Account", Qt::CaseInsensitive))
                inTransactions = IsTransactionSection(line);
            continue;
        }
        if (line.startsWith(u'^')) {
            close();
            continue;
        }
        if (!started) {
            current.Line = lineNumber;
            started = true;
        }
        const QString value = line.sliced(1).toString();
        switch (line[0].unicode()) {
        case u'D':
            current.Date = value;
            break;
        case u'T':
            current.Amount = value;
            break;
        case u'U':
            // The same amount, in some programs with more precision; T wins.
            if (current.Amount.isEmpty())
                current.Amount = value;
            break;
        case u'P':
            current.Payee = value.trimmed();
            break;
        case u'M':
            current.Memo = value.trimmed();
            break;
        case u'L':
            current.Category = CategoryOf(value);
            break;
        case u'S':
        case u'E':
        case u'$':
            current.HasSplits = true;
            break;
        default:
            break; // N (number), C (cleared), A (address) and others
        }
    }
    close();

    std::vector<QString> dates;
    std::vector<QString> amounts;
    dates.reserve(records.size());
    amounts.reserve(records.size());
    for (const TQifRecord& r : records) {
        dates.push_back(NormalDate(r.Date));
        amounts.push_back(r.Amount);
    }
    TQifStatement result;
    // Quicken itself writes month first; a file of another order shows it
    // through its values.
    if (const std::optional<TDateFormat> format = DetectDateFormat(dates))
        result.DateFormat = *format;
    else
        result.DateFormat.Order = doMonthDayYear;
    const TNumberFormat numbers = DetectNumberFormat(amounts, u'.').value_or(TNumberFormat());
    result.Rows.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        const TQifRecord& r = records[i];
        TStatementRow row;
        row.Line = r.Line;
        row.Description = JoinDescription({r.Payee, r.Memo});
        row.CategoryName = r.Category;
        result.SplitTransactions += r.HasSplits;
        const std::optional<TDate> date = ParseStatementDate(dates[i], result.DateFormat.Order);
        const bool hasAmount = !r.Amount.trimmed().isEmpty();
        const std::optional<int64_t> parsed =
            hasAmount ? ParseStatementAmount(r.Amount, numbers) : std::nullopt;
        const int64_t amount = parsed.value_or(0);
        if (!date)
            row.Problem = rdBadDate;
        else if (!hasAmount)
            row.Problem = rdNoAmount;
        else if (!parsed)
            row.Problem = rdBadAmount;
        else if (amount == 0)
            row.Problem = rdZeroAmount;
        if (date)
            row.Date = *date;
        row.IsIncome = amount > 0;
        row.Amount = amount < 0 ? -amount : amount;
        result.Rows.push_back(std::move(row));
    }
    return result;
}
