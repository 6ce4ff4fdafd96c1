// SPDX-License-Identifier: GPL-3.0-or-later
#include "statement/DateFormat.h"

namespace {

// The three numbers of a date as written, before the order gives them names.
struct TDateParts {
    int First = 0, Second = 0, Third = 0;
    int FirstDigits = 0, ThirdDigits = 0;
    QChar Separator;
};

bool IsDateSeparator(QChar c) {
    return c == u'.' || c == u'/' || c == u'-';
}

// Digits from pos on (at most four), advancing pos; -1 when there are none.
int ReadNumber(const QString& text, qsizetype& pos, int& digits) {
    int value = 0;
    digits = 0;
    while (pos < text.size() && digits < 5 && text[pos] >= u'0' && text[pos] <= u'9') {
        value = value * 10 + (text[pos].unicode() - u'0');
        ++digits;
        ++pos;
    }
    return digits == 0 || digits > 4 ? -1 : value;
}

std::optional<TDateParts> SplitDate(const QString& value) {
    qsizetype pos = 0;
    while (pos < value.size() && value[pos].isSpace())
        ++pos;
    TDateParts parts;
    // A compact 20250131, as some banks and every OFX file write it.
    qsizetype end = pos;
    while (end < value.size() && value[end] >= u'0' && value[end] <= u'9')
        ++end;
    if (end - pos == 8 && (end == value.size() || !IsDateSeparator(value[end]))) {
        const QStringView digits = QStringView(value).sliced(pos, 8);
        parts.First = digits.sliced(0, 4).toInt();
        parts.Second = digits.sliced(4, 2).toInt();
        parts.Third = digits.sliced(6, 2).toInt();
        parts.FirstDigits = 4;
        parts.ThirdDigits = 2;
        return parts;
    }
    int secondDigits = 0;
    parts.First = ReadNumber(value, pos, parts.FirstDigits);
    if (parts.First < 0 || pos >= value.size() || !IsDateSeparator(value[pos]))
        return std::nullopt;
    parts.Separator = value[pos++];
    parts.Second = ReadNumber(value, pos, secondDigits);
    if (parts.Second < 0 || secondDigits > 2 || pos >= value.size() ||
        value[pos] != parts.Separator)
        return std::nullopt;
    ++pos;
    parts.Third = ReadNumber(value, pos, parts.ThirdDigits);
    if (parts.Third < 0)
        return std::nullopt;
    // A time may follow after a blank or an ISO "T"; digits may not.
    if (pos < value.size() && !value[pos].isSpace() && value[pos] != u'T')
        return std::nullopt;
    return parts;
}

int FullYear(int year, int digits) {
    if (digits > 2)
        return year;
    return year < 70 ? 2000 + year : 1900 + year;
}

std::optional<TDate> FromParts(const TDateParts& p, TDateOrder order) {
    TDate date;
    switch (order) {
    case doYearMonthDay:
        if (p.FirstDigits != 4 || p.ThirdDigits > 2)
            return std::nullopt;
        date = {p.First, p.Second, p.Third};
        break;
    case doDayMonthYear:
    case doMonthDayYear:
        if (p.FirstDigits > 2 || (p.ThirdDigits != 2 && p.ThirdDigits != 4))
            return std::nullopt;
        date.Year = FullYear(p.Third, p.ThirdDigits);
        date.Day = order == doDayMonthYear ? p.First : p.Second;
        date.Month = order == doDayMonthYear ? p.Second : p.First;
        break;
    }
    if (!IsValidDate(date))
        return std::nullopt;
    return date;
}

// How far the dates are from being in order, one way or the other: the
// number of steps against the column's main direction.
size_t StepsOutOfOrder(const std::vector<TDate>& dates) {
    size_t up = 0;
    size_t down = 0;
    for (size_t i = 1; i < dates.size(); ++i) {
        up += dates[i - 1] < dates[i];
        down += dates[i] < dates[i - 1];
    }
    return std::min(up, down);
}

} // namespace

std::optional<TDate> ParseStatementDate(const QString& value, TDateOrder order) {
    const std::optional<TDateParts> parts = SplitDate(value);
    if (!parts)
        return std::nullopt;
    return FromParts(*parts, order);
}

bool ReadsAsDate(const QString& value) {
    // Split once for all three orders: the layout asks this of every field
    // of the first rows.
    const std::optional<TDateParts> parts = SplitDate(value);
    return parts && (FromParts(*parts, doYearMonthDay) || FromParts(*parts, doDayMonthYear) ||
                     FromParts(*parts, doMonthDayYear));
}

std::optional<TDateFormat> DetectDateFormat(const std::vector<QString>& values) {
    size_t nonEmpty = 0;
    size_t fits[3] = {};
    size_t onlyDayFirst = 0;
    size_t onlyMonthFirst = 0;
    std::vector<TDate> dayFirst;
    std::vector<TDate> monthFirst;
    for (const QString& value : values) {
        if (value.trimmed().isEmpty())
            continue;
        ++nonEmpty;
        const std::optional<TDateParts> parts = SplitDate(value);
        if (!parts)
            continue;
        const std::optional<TDate> ymd = FromParts(*parts, doYearMonthDay);
        const std::optional<TDate> dmy = FromParts(*parts, doDayMonthYear);
        const std::optional<TDate> mdy = FromParts(*parts, doMonthDayYear);
        fits[doYearMonthDay] += ymd.has_value();
        fits[doDayMonthYear] += dmy.has_value();
        fits[doMonthDayYear] += mdy.has_value();
        onlyDayFirst += dmy && !mdy;
        onlyMonthFirst += mdy && !dmy;
        if (dmy && mdy) {
            dayFirst.push_back(*dmy);
            monthFirst.push_back(*mdy);
        }
    }
    if (nonEmpty == 0)
        return std::nullopt;
    const size_t best = std::max({fits[0], fits[1], fits[2]});
    if (best * 2 < nonEmpty || best == 0)
        return std::nullopt;
    TDateFormat format;
    if (fits[doYearMonthDay] == best) {
        format.Order = doYearMonthDay;
        return format;
    }
    if (onlyDayFirst != onlyMonthFirst) {
        // Days above 12 decide; a stray value of the other order is a row
        // that will not read.
        format.Order = onlyDayFirst > onlyMonthFirst ? doDayMonthYear : doMonthDayYear;
        return format;
    }
    // Every day is 12 or less: the reading under which the statement is in
    // date order wins; day first when both are (or neither is).
    format.Ambiguous = true;
    format.Order =
        StepsOutOfOrder(monthFirst) < StepsOutOfOrder(dayFirst) ? doMonthDayYear : doDayMonthYear;
    return format;
}

QString DateOrderPattern(TDateOrder order, const QString& sample) {
    const std::optional<TDateParts> parts = SplitDate(sample);
    const QString sep =
        parts && !parts->Separator.isNull()
            ? QString(parts->Separator)
            : QString(order == doYearMonthDay ? QStringLiteral("-") : QStringLiteral("."));
    const QString year =
        parts && (order == doYearMonthDay ? parts->FirstDigits : parts->ThirdDigits) == 2
            ? QStringLiteral("yy")
            : QStringLiteral("yyyy");
    if (parts && parts->Separator.isNull())
        return QStringLiteral("yyyymmdd");
    switch (order) {
    case doDayMonthYear:
        return "dd" + sep + "mm" + sep + year;
    case doMonthDayYear:
        return "mm" + sep + "dd" + sep + year;
    case doYearMonthDay:
        return year + sep + "mm" + sep + "dd";
    }
    return QString();
}
