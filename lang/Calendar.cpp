// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/Calendar.h"

#include "lang/Calendar_p.h"

#include <ctime>

namespace {

TDateTime SystemNow() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
            local.tm_hour,
            local.tm_min,
            local.tm_sec};
}

TClockFn gClock = nullptr;

// Floor division that also works for negative numerators.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

} // namespace

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

// Howard Hinnant's days_from_civil / civil_from_days, in 64-bit arithmetic.
int64_t DaysFromCivil(const TDate& date) {
    const int64_t y = int64_t(date.Year) - (date.Month <= 2);
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t m = date.Month;
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + date.Day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

TDate CivilFromDays(int64_t days) {
    const int64_t z = days + 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = yoe + era * 400 + (m <= 2);
    return {int(y), int(m), int(d)};
}

TDate AddDays(const TDate& date, int64_t days) {
    return CivilFromDays(DaysFromCivil(date) + days);
}

int IsoWeekday(const TDate& date) {
    // 1970-01-01 was a Thursday (4).
    const int64_t days = DaysFromCivil(date);
    return int(((days % 7) + 7 + 3) % 7) + 1;
}

TDateTime Now() {
    return gClock ? gClock() : SystemNow();
}

TDate Today() {
    return Now().Date;
}

void SetClock(TClockFn clock) {
    gClock = clock;
}

TClockFn Clock() {
    return gClock;
}
