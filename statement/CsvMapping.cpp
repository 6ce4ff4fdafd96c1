// SPDX-License-Identifier: GPL-3.0-or-later
#include "statement/CsvMapping.h"

#include <algorithm>

namespace {

// Words that banks put in the headers of their debit and credit columns, in
// the languages of the program's users and their neighbours.
const char* const kDebitWords[] = {"debit",     "soll",  "withdraw", "paid out", "ausgang",
                                   "belastung", "debet", "dalje",    "charge"};
const char* const kCreditWords[] = {"credit",     "haben", "deposit", "paid in", "eingang",
                                    "gutschrift", "kredi", "hyrje",   "received"};
// An amount column whose header contains one of these words is a running balance, so it is never
// taken as the transaction amount.
const char* const kBalanceWords[] = {"balance", "saldo", "bilanc", "kontostand", "solde"};

// Texts up to this long on average are codes, not descriptions.
constexpr qsizetype kShortCode = 4;

// Matches any substring of the lower-cased header, so "Soll-Betrag" matches soll; a word also
// matches inside a longer word.
bool HeaderHas(const QString& header, const char* const* words, size_t count) {
    const QString h = header.toLower();
    for (size_t i = 0; i < count; ++i) {
        if (h.contains(QLatin1String(words[i])))
            return true;
    }
    return false;
}

template <size_t N> bool HeaderHas(const QString& header, const char* const (&words)[N]) {
    return HeaderHas(header, words, N);
}

// The field is trimmed. A negative column, or one past the row's end, gives an empty string, so a
// short row reads as blank there instead of being indexed out of range.
QString FieldAt(const TCsvRow& row, int column) {
    return column >= 0 && column < row.Fields.size() ? row.Fields[column].trimmed() : QString();
}

// Whether two columns are never both filled in the first rows: the shape of
// a debit column beside a credit column.
bool Exclusive(const TCsvRows& rows, size_t first, int a, int b) {
    // At most one row in twenty of those with either field filled may have both filled. With 100
    // such rows, 5 with both pass (5*20 = 100) and 6 fail. With no filled rows at all, the test
    // fails.
    const size_t end = std::min(rows.size(), first + kSampleRows);
    size_t both = 0;
    size_t either = 0;
    for (size_t i = first; i < end; ++i) {
        const bool hasA = !FieldAt(rows[i], a).isEmpty();
        const bool hasB = !FieldAt(rows[i], b).isEmpty();
        both += hasA && hasB;
        either += hasA || hasB;
    }
    return either > 0 && both * 20 <= either;
}

// One more than the highest column the mode reads: date 0, amount 3 and sign 5 need 6 fields.
// Description columns are left out, because FieldAt gives blanks for them.
int NeededColumns(const TCsvMapping& m) {
    int most = m.DateColumn;
    if (m.Mode == amDebitCredit)
        most = std::max({most, m.DebitColumn, m.CreditColumn});
    else
        most = std::max(most, m.AmountColumn);
    if (m.Mode == amSignColumn)
        most = std::max(most, m.SignColumn);
    return most + 1;
}

} // namespace

TCsvMapping GuessCsvMapping(const TCsvLayout& layout, const TCsvRows& rows) {
    TCsvMapping mapping;
    mapping.Signature = HeaderSignature(layout);
    const size_t first = size_t(std::max(0, layout.FirstDataRow));
    std::vector<int> amounts;
    int sign = -1;
    for (int c = 0; c < layout.ColumnCount; ++c) {
        const TColumnKind kind = layout.Kinds[size_t(c)];
        // Only the first date column and the first sign column are taken. Every amount column not
        // named as a balance is kept, in column order.
        if (kind == ckDate && mapping.DateColumn < 0)
            mapping.DateColumn = c;
        else if (kind == ckAmount && !HeaderHas(layout.Headers[c], kBalanceWords))
            amounts.push_back(c);
        else if (kind == ckSign && sign < 0)
            sign = c;
    }
    // A debit and a credit column: named so, or two amount columns that
    // are never both filled.
    int debit = -1;
    int credit = -1;
    for (const int c : amounts) {
        // Credit first: "Paid in" must not read as "paid".
        if (HeaderHas(layout.Headers[c], kCreditWords)) {
            if (credit < 0)
                credit = c;
        } else if (debit < 0 && HeaderHas(layout.Headers[c], kDebitWords)) {
            debit = c;
        }
    }
    // Not both named: the first two, which must then pass the same test.
    if ((debit < 0 || credit < 0) && amounts.size() >= 2) {
        debit = amounts[0];
        credit = amounts[1];
    }
    if (debit >= 0 && credit >= 0 && Exclusive(rows, first, debit, credit)) {
        mapping.Mode = amDebitCredit;
        mapping.DebitColumn = debit;
        mapping.CreditColumn = credit;
    } else if (!amounts.empty()) {
        mapping.AmountColumn = amounts.front();
        mapping.Mode = sign >= 0 ? amSignColumn : amSigned;
        mapping.SignColumn = sign;
    }
    // The description: the text columns of real texts (a column of short
    // codes such as DEB or EUR tells nothing), else the one of the longest.
    int longest = -1;
    qsizetype longestLength = 0;
    const size_t end = std::min(rows.size(), first + kSampleRows);
    for (int c = 0; c < layout.ColumnCount; ++c) {
        if (layout.Kinds[size_t(c)] != ckText)
            continue;
        qsizetype length = 0;
        qsizetype filled = 0;
        for (size_t i = first; i < end; ++i) {
            const qsizetype size = FieldAt(rows[i], c).size();
            length += size;
            filled += size > 0;
        }
        // A column counts when its filled fields average more than four characters: 100 filled
        // fields of 350 characters in all make a code column, while 401 characters make a
        // description. Several columns may count, in column order. The fallback is the column with
        // the longest total, the first one on ties; a text column that is empty throughout is
        // never taken.
        if (filled > 0 && length > kShortCode * filled)
            mapping.DescriptionColumns.push_back(c);
        if (length > longestLength) {
            longestLength = length;
            longest = c;
        }
    }
    if (mapping.DescriptionColumns.empty() && longest >= 0)
        mapping.DescriptionColumns.push_back(longest);
    return mapping;
}

// Every mode needs a date column and at least one description column, all in range. For debit and
// credit, the two columns must also differ. A mode outside the three reads as incomplete.
bool MappingComplete(const TCsvMapping& m, int columnCount) {
    const auto valid = [columnCount](int c) { return c >= 0 && c < columnCount; };
    if (!valid(m.DateColumn) || m.DescriptionColumns.empty())
        return false;
    for (const int c : m.DescriptionColumns) {
        if (!valid(c))
            return false;
    }
    switch (m.Mode) {
    case amSigned:
        return valid(m.AmountColumn);
    case amSignColumn:
        return valid(m.AmountColumn) && valid(m.SignColumn);
    case amDebitCredit:
        return valid(m.DebitColumn) && valid(m.CreditColumn) && m.DebitColumn != m.CreditColumn;
    }
    return false;
}

// The description is filled before any check, so a row that does not read still shows its text.
// The checks run in a fixed order: field count, date, amount, then zero.
TStatementRow MapCsvRow(const TCsvRow& row, const TCsvLayout& layout, const TCsvMapping& m) {
    TStatementRow out;
    out.Line = row.Line;
    QStringList texts;
    for (const int c : m.DescriptionColumns)
        texts.append(FieldAt(row, c));
    out.Description = JoinDescription(texts);
    if (row.Fields.size() < NeededColumns(m)) {
        out.Problem = rdShortRow;
        return out;
    }
    const std::optional<TDate> date = ParseStatementDate(
        FieldAt(row, m.DateColumn), ColumnDateFormat(layout, m.DateColumn).Order);
    if (!date) {
        out.Problem = rdBadDate;
        return out;
    }
    out.Date = *date;
    int64_t signedAmount = 0;
    if (m.Mode == amDebitCredit) {
        const QString debitText = FieldAt(row, m.DebitColumn);
        const QString creditText = FieldAt(row, m.CreditColumn);
        // A blank field counts as zero, so one filled side is enough. A "0" beside a blank passes
        // here and is then reported as rdZeroAmount.
        const std::optional<int64_t> debit =
            debitText.isEmpty() ? std::optional<int64_t>(0)
                                : ParseStatementAmount(debitText, layout.NumberFormat);
        const std::optional<int64_t> credit =
            creditText.isEmpty() ? std::optional<int64_t>(0)
                                 : ParseStatementAmount(creditText, layout.NumberFormat);
        if (!debit || !credit) {
            out.Problem = rdBadAmount;
            return out;
        }
        if (*debit != 0 && *credit != 0) {
            out.Problem = rdBothAmounts;
            return out;
        }
        if (debitText.isEmpty() && creditText.isEmpty()) {
            out.Problem = rdNoAmount;
            return out;
        }
        // Some banks write debits with a minus, some without: the column says.
        signedAmount = *debit != 0 ? -(*debit < 0 ? -*debit : *debit) : *credit;
    } else {
        const QString amountText = FieldAt(row, m.AmountColumn);
        if (amountText.isEmpty()) {
            out.Problem = rdNoAmount;
            return out;
        }
        const std::optional<int64_t> amount = ParseStatementAmount(amountText, layout.NumberFormat);
        if (!amount) {
            out.Problem = rdBadAmount;
            return out;
        }
        signedAmount = *amount;
        if (m.Mode == amSignColumn) {
            const int mark = SignMark(FieldAt(row, m.SignColumn));
            if (mark == 0) {
                out.Problem = rdUnknownSign;
                return out;
            }
            // The mark sets the sign and the written sign is dropped: -20 beside C reads as +20.
            signedAmount = (*amount < 0 ? -*amount : *amount) * mark;
        }
    }
    if (signedAmount == 0) {
        out.Problem = rdZeroAmount;
        return out;
    }
    out.IsIncome = signedAmount > 0;
    out.Amount = signedAmount < 0 ? -signedAmount : signedAmount;
    return out;
}

TStatementRows MapCsvRows(const TCsvRows& rows, const TCsvLayout& layout,
                          const TCsvMapping& mapping) {
    // Gives one output per row from the first data row on, in order, including rows that fail, so
    // each can be reported. A negative FirstDataRow starts at row 0.
    TStatementRows out;
    const size_t first = size_t(std::max(0, layout.FirstDataRow));
    out.reserve(rows.size() > first ? rows.size() - first : 0);
    for (size_t i = first; i < rows.size(); ++i)
        out.push_back(MapCsvRow(rows[i], layout, mapping));
    return out;
}
