// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Month and weekday names and the date texts of the current language, and the
// reader of dates typed by the user.

#include "lang/Calendar.h"

#include <string>
#include <string_view>

// The name of month 1..12; any other number gives "".
std::string MonthName(int month);
// The name of the date's weekday.
std::string WeekdayName(const TDate& date);
// Month name and year: "March 2025".
std::string MonthYearText(const TDate& date);
// "Today", "Yesterday" or the weekday name (measured against Today()), then
// day, month and year: "Today, 7 March 2025". A time of day is ignored.
std::string DayHeaderText(const TDate& date);
std::string DayHeaderText(const TDateTime& moment);
// "07.03.2025" in every language.
std::string ShortDateText(const TDate& date);
// Reads day, month and year separated by spaces, "-", "." or "/"; a year below
// 100 means 2000 plus that year. On failure returns false and sets date to
// the invalid day {0, 0, 0}.
bool ParseDateText(std::string_view text, TDate& date);
