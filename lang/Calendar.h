// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Calendar days and local date-times shared by the texts, the store and the
// views. A day is a proleptic Gregorian civil date without a time of day.
// "Now" and "today" are read through one replaceable clock so that tests can
// fix the current moment (Calendar_p.h).

// No <compare> here: Qt 6.4's moc cannot parse the concepts it pulls in, and
// Q_OBJECT classes (the tests, the dialogs) include this header. The orders
// are written out instead of a defaulted operator<=>.
#include <cstdint>

struct TDate {
    int Year = 1970;
    int Month = 1; // 1..12
    int Day = 1;   // 1..31
    bool operator==(const TDate&) const = default;
};

// Chronological order.
inline bool operator<(const TDate& a, const TDate& b) {
    if (a.Year != b.Year)
        return a.Year < b.Year;
    return a.Month != b.Month ? a.Month < b.Month : a.Day < b.Day;
}

struct TDateTime {
    TDate Date;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    bool operator==(const TDateTime&) const = default;
};

inline bool operator<(const TDateTime& a, const TDateTime& b) {
    if (!(a.Date == b.Date))
        return a.Date < b.Date;
    if (a.Hour != b.Hour)
        return a.Hour < b.Hour;
    return a.Minute != b.Minute ? a.Minute < b.Minute : a.Second < b.Second;
}

// The other orders follow from "<".
inline bool operator>(const TDate& a, const TDate& b) {
    return b < a;
}
inline bool operator<=(const TDate& a, const TDate& b) {
    return !(b < a);
}
inline bool operator>=(const TDate& a, const TDate& b) {
    return !(a < b);
}
inline bool operator>(const TDateTime& a, const TDateTime& b) {
    return b < a;
}
inline bool operator<=(const TDateTime& a, const TDateTime& b) {
    return !(b < a);
}
inline bool operator>=(const TDateTime& a, const TDateTime& b) {
    return !(a < b);
}

bool IsLeapYear(int year);
int DaysInMonth(int year, int month); // 0 for a month outside 1..12
// Year 1..9999, month 1..12, day within the month.
bool IsValidDate(int year, int month, int day);
inline bool IsValidDate(const TDate& d) {
    return IsValidDate(d.Year, d.Month, d.Day);
}

// Days since 1970-01-01 (negative before it) and back; exact for any int year.
int64_t DaysFromCivil(const TDate& date);
TDate CivilFromDays(int64_t days);
TDate AddDays(const TDate& date, int64_t days);
// 1 = Monday .. 7 = Sunday.
int IsoWeekday(const TDate& date);

// The local date and time now, and its day, through the current clock.
TDateTime Now();
TDate Today();
