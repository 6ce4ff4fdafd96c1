// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Recurring.h"

#include <algorithm>

namespace {

// The last year the calendar holds; every year and month check below is measured against it.
constexpr int kLastYear = 9999;
// No rule reaches past the calendar's end in more steps than these, so an
// index above them needs no arithmetic (and cannot overflow any).
constexpr int64_t kMaxWeekIndex = int64_t(kLastYear + 1) * 53;
constexpr int64_t kMaxMonthIndex = int64_t(kLastYear + 1) * 12;

// Months counted from year 0, so the difference of two is the months between them: 2024-03 gives
// 2024*12+2 = 24290.
int64_t MonthNumber(const TDate& day) {
    return int64_t(day.Year) * 12 + (day.Month - 1);
}

// ruMonth leaves the switch and gets the 'M' after it, as does any value outside the enum.
char UnitLetter(TRepeatUnit unit) {
    switch (unit) {
    case ruWeek:
        return 'W';
    case ruYear:
        return 'Y';
    case ruMonth:
        break;
    }
    return 'M';
}

// The day in the month, the start's day held at the month's last.
TDate InMonth(int year, int month, int day) {
    // A start on the 31st falls in February 2023 on min(31, 28) = 28.
    return {year, month, std::min(day, DaysInMonth(year, month))};
}

} // namespace

std::string RuleText(const TRepeatRule& rule) {
    return "P" + std::to_string(rule.Every) + UnitLetter(rule.Unit);
}

// A length of 3 or 4 leaves one or two digits between the 'P' and the unit letter: "P12W" is every
// 12 weeks; "P0M" fails the range check.
bool ReadRuleText(std::string_view text, TRepeatRule& rule) {
    if (text.size() < 3 || text.size() > 4 || (text[0] != 'P' && text[0] != 'p'))
        return false;
    int every = 0;
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        every = every * 10 + (text[i] - '0');
    }
    if (every < kMinRepeatEvery || every > kMaxRepeatEvery)
        return false;
    TRepeatUnit unit;
    switch (text.back()) {
    case 'W':
    case 'w':
        unit = ruWeek;
        break;
    case 'M':
    case 'm':
        unit = ruMonth;
        break;
    case 'Y':
    case 'y':
        unit = ruYear;
        break;
    default:
        return false;
    }
    rule = {unit, every};
    return true;
}

std::optional<TDate> Occurrence(const TRepeatRule& rule, const TDate& start, int64_t index) {
    if (index < 0 || !IsValidDate(start))
        return std::nullopt;
    // Clamped so that an out-of-range Every still steps forward; with the index caps below,
    // index*every*7 stays far inside 64 bits.
    const int64_t every = std::clamp(rule.Every, kMinRepeatEvery, kMaxRepeatEvery);
    TDate day;
    switch (rule.Unit) {
    case ruWeek:
        if (index > kMaxWeekIndex)
            return std::nullopt;
        day = AddDays(start, index * every * 7);
        break;
    case ruMonth: {
        if (index > kMaxMonthIndex)
            return std::nullopt;
        // Start 2023-11-30 monthly, index 3: month 2023*12+10+3 = 24289, so year 2024, month 2,
        // day min(30, 29) = 29.
        const int64_t month = MonthNumber(start) + index * every;
        if (month / 12 > kLastYear)
            return std::nullopt;
        day = InMonth(int(month / 12), int(month % 12) + 1, start.Day);
        break;
    }
    case ruYear:
        // The cap keeps index*every at most 9999*99, so the sum below cannot overflow.
        if (index > kLastYear)
            return std::nullopt;
        if (start.Year + index * every > kLastYear)
            return std::nullopt;
        day = InMonth(int(start.Year + index * every), start.Month, start.Day);
        break;
    }
    // The week case has no year check of its own; only this test bounds its result.
    if (!IsValidDate(day))
        return std::nullopt;
    return day;
}

std::optional<int64_t> FirstOccurrenceFrom(const TRepeatRule& rule, const TDate& start,
                                           const TDate& day) {
    if (!IsValidDate(start))
        return std::nullopt;
    // A day on or before the start is answered by the start itself, index 0.
    if (!(start < day))
        return Occurrence(rule, start, 0) ? std::optional<int64_t>(0) : std::nullopt;
    const int64_t every = std::clamp(rule.Every, kMinRepeatEvery, kMaxRepeatEvery);
    int64_t index = 0;
    switch (rule.Unit) {
    case ruWeek: {
        const int64_t step = 7 * every;
        // Rounded-up division: start 2024-01-01 every 2 weeks, day 2024-01-20: (19+13)/14 = 2, the
        // occurrence 2024-01-29.
        index = (DaysFromCivil(day) - DaysFromCivil(start) + step - 1) / step;
        break;
    }
    case ruMonth:
        // The occurrence in the day's month or the last one before it; the
        // next one lies in a later month.
        index = (MonthNumber(day) - MonthNumber(start)) / every;
        break;
    case ruYear:
        index = (int64_t(day.Year) - start.Year) / every;
        break;
    }
    // The month and year estimates never overshoot but may land before the day; one step on is
    // then enough. Yearly from 2020-06-01, day 2023-07-01: index 3 gives 2023-06-01, so 4.
    std::optional<TDate> at = Occurrence(rule, start, index);
    if (at && *at < day)
        at = Occurrence(rule, start, ++index);
    if (!at)
        return std::nullopt;
    return index;
}

std::optional<int64_t> TRecurring::NextIndex() const {
    const std::optional<int64_t> index = FirstOccurrenceFrom(Rule, Start, Next);
    // The occurrence exists, as FirstOccurrenceFrom just found it; one past End ends the template.
    if (!index || (End && *Occurrence(Rule, Start, *index) > *End))
        return std::nullopt;
    return index;
}

std::optional<TDate> TRecurring::NextDue() const {
    const std::optional<int64_t> index = NextIndex();
    if (!index)
        return std::nullopt;
    return Occurrence(Rule, Start, *index);
}

int TRecurring::DueCount(const TDate& today, int cap) const {
    if (Paused)
        return 0;
    const std::optional<int64_t> first = NextIndex();
    if (!first)
        return 0;
    int count = 0;
    // Walks on from the first uncreated occurrence until one falls after today or End, or cap is
    // reached.
    for (int64_t index = *first; count < cap; ++index) {
        const std::optional<TDate> day = Occurrence(Rule, Start, index);
        if (!day || today < *day || (End && *End < *day))
            break;
        ++count;
    }
    return count;
}
