// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/DateText.h"

#include "lang/AsciiCase.h"
#include "lang/Language.h"

#include <algorithm>

namespace {

constexpr const char* kMonthNames[kLanguageCount][12] = {
    {"January", "February", "March", "April", "May", "June", "July", "August", "September",
     "October", "November", "December"},
    {"Janar", "Shkurt", "Mars", "Prill", "Maj", "Qershor", "Korrik", "Gusht", "Shtator", "Tetor",
     "Nëntor", "Dhjetor"},
    {"يناير", "فبراير", "مارس", "أبريل", "مايو", "يونيو", "يوليو", "أغسطس", "سبتمبر", "أكتوبر",
     "نوفمبر", "ديسمبر"},
};

// Monday first.
constexpr const char* kWeekdayNames[kLanguageCount][7] = {
    {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"},
    {"E hënë", "E martë", "E mërkurë", "E enjte", "E premte", "E shtunë", "E diel"},
    {"الاثنين", "الثلاثاء", "الأربعاء", "الخميس", "الجمعة", "السبت", "الأحد"},
};

// Decimal digits of a number, zero-padded to at least minDigits, "-" in front
// when negative.
std::string PaddedNumber(int value, size_t minDigits) {
    const bool negative = value < 0;
    // Widened first so that the most negative int has a magnitude too.
    std::string digits = std::to_string(negative ? -int64_t(value) : int64_t(value));
    if (digits.size() < minDigits)
        digits.insert(0, minDigits - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

bool IsDateSeparator(char c) {
    return c == ' ' || c == '-' || c == '.' || c == '/';
}

} // namespace

std::string MonthName(int month) {
    if (month < 1 || month > 12)
        return {};
    return kMonthNames[ActiveLanguage()][month - 1];
}

std::string WeekdayName(const TDate& date) {
    return kWeekdayNames[ActiveLanguage()][IsoWeekday(date) - 1];
}

std::string MonthYearText(const TDate& date) {
    return MonthName(date.Month) + " " + std::to_string(date.Year);
}

std::string DayHeaderText(const TDate& date) {
    const TDate today = Today();
    std::string label;
    if (date == today)
        label = Tr(sToday);
    else if (date == AddDays(today, -1))
        label = Tr(sYesterday);
    else
        label = WeekdayName(date);

    const TLanguage language = ActiveLanguage();
    std::string month = MonthName(date.Month);
    if (language == lgAlbanian)
        // Albanian writes month names in lower case inside a date; the
        // names only start with an ASCII capital.
        month = LowerAscii(std::move(month));
    const char* separator = language == lgArabic ? "\u060C " : ", ";
    return label + separator + std::to_string(date.Day) + " " + month + " " +
           std::to_string(date.Year);
}

std::string DayHeaderText(const TDateTime& moment) {
    return DayHeaderText(moment.Date);
}

std::string ShortDateText(const TDate& date) {
    return PaddedNumber(date.Day, 2) + "." + PaddedNumber(date.Month, 2) + "." +
           PaddedNumber(date.Year, 4);
}

bool ParseDateText(std::string_view text, TDate& date) {
    date = {0, 0, 0};
    // No field of a valid date exceeds 9999, so a number stops growing at this
    // bound: it stays invalid, and a text of any length cannot overflow it.
    constexpr int kBeyondAnyField = 100000;
    int numbers[3] = {};
    int count = 0;
    int current = 0;
    bool hasDigit = false;
    // One separator after the end closes the last number.
    for (size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : '.';
        if (c >= '0' && c <= '9') {
            current = std::min(current * 10 + (c - '0'), kBeyondAnyField);
            hasDigit = true;
        } else if (IsDateSeparator(c)) {
            if (!hasDigit)
                continue;
            if (count == 3)
                return false;
            numbers[count++] = current;
            current = 0;
            hasDigit = false;
        } else {
            return false;
        }
    }
    if (count != 3)
        return false;
    const int day = numbers[0];
    const int month = numbers[1];
    const int year = numbers[2] < 100 ? numbers[2] + 2000 : numbers[2];
    if (!IsValidDate(year, month, day))
        return false;
    date = {year, month, day};
    return true;
}
