// SPDX-License-Identifier: GPL-3.0-or-later
#include "statement/NumberFormat.h"

namespace {

// Leading zeros do not count; twelve digits times 100 plus cents stay far inside int64_t.
constexpr int kMaxWholeDigits = 12;

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool IsBlank(QChar c) {
    // U+00A0 and U+202F are the no-break spaces some locales group thousands with.
    return c.isSpace() || c == QChar(0x00A0) || c == QChar(0x202F);
}

bool IsGroupingMark(QChar c) {
    return c == u'.' || c == u',' || c == u'\'' || c == QChar(0x2019) || IsBlank(c);
}

bool IsMinus(QChar c) {
    return c == u'-' || c == QChar(0x2212);
}

// The value without blanks at its ends, its sign marks and its currency;
// false when something else than a number stands there.
struct TBareNumber {
    QString Digits; // digits and the marks between them
    bool Negative = false;
};

std::optional<TBareNumber> Bare(const QString& value) {
    TBareNumber bare;
    QString text = value.trimmed();
    if (text.startsWith(u'(') && text.endsWith(u')')) {
        bare.Negative = true;
        text = text.sliced(1, text.size() - 2).trimmed();
    }
    qsizetype first = 0;
    qsizetype last = text.size();
    int letters = 0;
    int signs = 0;
    const auto skip = [&](QChar c) {
        if (IsBlank(c))
            return true;
        if (c.category() == QChar::Symbol_Currency)
            return true;
        // Letters only as an ISO currency code ("EUR"), so that a text
        // with a number in it ("Ref 123") is no amount.
        if (c >= u'A' && c <= u'Z' && ++letters <= 3)
            return true;
        // Only one sign in all is passed over; a second one stops the scan and leaves a non-digit
        // at the edge.
        if ((IsMinus(c) || c == u'+') && ++signs <= 1) {
            bare.Negative = bare.Negative != IsMinus(c);
            return true;
        }
        return false;
    };
    while (first < last && !IsDigit(text[first]) && skip(text[first]))
        ++first;
    while (last > first && !IsDigit(text[last - 1]) && skip(text[last - 1]))
        --last;
    // Both trimmed ends must be digits, so ".50" or "5." is refused here rather than read as a
    // fraction.
    if (first == last || !IsDigit(text[first]) || !IsDigit(text[last - 1]) ||
        (letters != 0 && letters != 3))
        return std::nullopt;
    bare.Digits = text.sliced(first, last - first);
    for (const QChar c : bare.Digits) {
        if (!IsDigit(c) && !IsGroupingMark(c))
            return std::nullopt;
    }
    return bare;
}

// What one value tells about the decimal mark: '.' or ',' when it settles
// it, null when it does not.
QChar DecimalEvidence(const QString& digits) {
    // Examples: "1.234,56" has both marks and the later comma decides; "1.234.567" repeats the
    // dot, so the comma is decimal; "1,234" leaves three digits and decides nothing; "12,5"
    // decides the comma.
    const qsizetype dot = digits.lastIndexOf(u'.');
    const qsizetype comma = digits.lastIndexOf(u',');
    if (dot >= 0 && comma >= 0)
        return dot > comma ? u'.' : u',';
    if (dot < 0 && comma < 0)
        return QChar();
    const QChar mark = dot >= 0 ? u'.' : u',';
    const QChar other = mark == u'.' ? u',' : u'.';
    if (digits.count(mark) > 1)
        return other;
    const qsizetype after = digits.size() - 1 - digits.lastIndexOf(mark);
    return after == 3 ? QChar() : mark;
}

} // namespace

std::optional<int64_t> ParseStatementAmount(const QString& value, const TNumberFormat& format) {
    const std::optional<TBareNumber> bare = Bare(value);
    if (!bare)
        return std::nullopt;
    int64_t whole = 0;
    int wholeDigits = 0;
    int64_t cents = 0;
    int fraction = -1; // digits after the decimal mark, -1 before it
    QChar grouping;
    // Digits since the last grouping mark, which must be followed by three.
    int group = -1;
    // Closed means no grouping mark yet, or exactly three digits since the last one.
    const auto groupClosed = [&group] { return group < 0 || group == 3; };
    for (const QChar c : bare->Digits) {
        if (IsDigit(c)) {
            if (group >= 0 && fraction < 0)
                ++group;
            const int digit = c.unicode() - u'0';
            if (fraction < 0) {
                if (wholeDigits > 0 || digit != 0)
                    ++wholeDigits;
                if (wholeDigits > kMaxWholeDigits)
                    return std::nullopt;
                whole = whole * 10 + digit;
            } else {
                ++fraction;
                // A third or later decimal may only be zero: "1.230" gives 123, "1.235" is
                // refused.
                if (fraction <= 2)
                    cents = cents * 10 + digit;
                else if (digit != 0)
                    return std::nullopt;
            }
        } else if (c == format.Decimal) {
            // "1,23.45" with '.' as decimal fails here, as the comma group holds only two digits.
            if (fraction >= 0 || !groupClosed())
                return std::nullopt;
            fraction = 0;
        } else {
            // A grouping mark: only one kind, and never after the decimals.
            if (fraction >= 0 || (!grouping.isNull() && c != grouping))
                return std::nullopt;
            // While Thousands is null, any dot or comma other than the decimal mark is taken as
            // grouping; blanks and apostrophes are never checked against Thousands.
            if (c == u'.' || c == u',') {
                if (c != format.Thousands && !format.Thousands.isNull())
                    return std::nullopt;
            }
            // A grouping mark needs a non-zero whole digit before it, so "0,123" with '.' as
            // decimal is refused.
            if (!groupClosed() || wholeDigits == 0)
                return std::nullopt;
            grouping = c;
            group = 0;
        }
    }
    // A whole part ending in a short group is refused: "1,23" with '.' as decimal.
    if (!groupClosed() && fraction < 0)
        return std::nullopt;
    // One decimal means tenths: "5,5" gives cents 50 and the amount 550.
    if (fraction == 1)
        cents *= 10;
    // "1.234,56" with ',' as decimal gives whole 1234, cents 56, and 123456.
    const int64_t amount = whole * 100 + cents;
    return bare->Negative ? -amount : amount;
}

std::optional<TNumberFormat> DetectNumberFormat(const std::vector<QString>& values,
                                                QChar fallbackDecimal) {
    size_t nonEmpty = 0;
    size_t numbers = 0;
    size_t votes[2] = {}; // '.', ','
    // Per side, the first other mark met in a value that decided that side.
    QChar grouping[2];
    for (const QString& value : values) {
        if (value.trimmed().isEmpty())
            continue;
        ++nonEmpty;
        const std::optional<TBareNumber> bare = Bare(value);
        if (!bare)
            continue;
        ++numbers;
        const QChar decimal = DecimalEvidence(bare->Digits);
        if (decimal.isNull())
            continue;
        const int side = decimal == u'.' ? 0 : 1;
        ++votes[side];
        for (const QChar c : bare->Digits) {
            // Blanks between digits count here too, so a value like "1 234,56" can make the blank
            // the grouping mark.
            if (!IsDigit(c) && c != decimal && grouping[side].isNull())
                grouping[side] = c;
        }
    }
    // At least half of the non-empty values must parse: 3 numbers among 7 gives 6 < 7 and nullopt.
    if (numbers == 0 || numbers * 2 < nonEmpty)
        return std::nullopt;
    TNumberFormat format;
    // A tie, including no deciding value at all, takes the fallback.
    if (votes[0] == votes[1])
        format.Decimal = fallbackDecimal;
    else
        format.Decimal = votes[0] > votes[1] ? u'.' : u',';
    // Taken from the chosen side's values only; null when none of them grouped, which leaves
    // parsing open to either dot or comma.
    format.Thousands = grouping[format.Decimal == u'.' ? 0 : 1];
    return format;
}
