// SPDX-License-Identifier: GPL-3.0-or-later
// The day texts of the data file and the export.

#include "store/DayText.h"

#include <algorithm>
#include <string>

namespace {

// Requires exactly count characters, each one a digit; out is only written on success. With at
// most four digits the value cannot overflow an int.
bool ParseDigits(const char* text, int count, int& out) {
    int value = 0;
    for (int i = 0; i < count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    out = value;
    return true;
}

// Writes digits without the cost of a formatted print.
char* PutDigits(char* out, int value, int width) {
    // Fills from the right, so value 7 at width 2 gives "07". Digits beyond the width are dropped
    // (123 gives "23"), which is why the callers bound the values first.
    for (int i = width - 1; i >= 0; --i) {
        out[i] = char('0' + value % 10);
        value /= 10;
    }
    return out + width;
}

} // namespace

bool FormatDay(const TDate& day, char* out) {
    // The bounds keep each part within its width so that no digit is lost; month or day 0 still
    // passes, since this is no check of a valid date. 2024, 3, 5 gives "2024-03-05".
    if (day.Year < 0 || day.Year > 9999 || day.Month < 0 || day.Month > 99 || day.Day < 0 ||
        day.Day > 99)
        return false;
    char* p = PutDigits(out, day.Year, 4);
    *p++ = '-';
    p = PutDigits(p, day.Month, 2);
    *p++ = '-';
    PutDigits(p, day.Day, 2);
    return true;
}

std::string DayText(const TDate& day) {
    char buffer[10];
    if (FormatDay(day, buffer))
        return std::string(buffer, 10);
    // Outside the pattern's range; only a caller's stray value gets here.
    return std::to_string(day.Year) + "-" + std::to_string(day.Month) + "-" +
           std::to_string(day.Day);
}

bool ReadDayText(std::string_view text, TDate& day) {
    // Shorter texts are refused before positions 8 and 9 are read.
    if (text.size() < 10)
        return false;
    TDate parsed;
    if (!ParseDigits(text.data(), 4, parsed.Year) ||
        !ParseDigits(text.data() + 5, 2, parsed.Month) ||
        !ParseDigits(text.data() + 8, 2, parsed.Day) || !IsValidDate(parsed))
        return false;
    // Assigned only after every check has passed, so a failure leaves day as it was.
    day = parsed;
    return true;
}

std::string ExportStampText(const TDateTime& moment) {
    char buffer[6];
    // Clamping keeps each part to two digits, so exactly five of the six bytes are used, e.g. 9:05
    // gives "09:05".
    char* p = PutDigits(buffer, std::clamp(moment.Hour, 0, 99), 2);
    *p++ = ':';
    PutDigits(p, std::clamp(moment.Minute, 0, 99), 2);
    return DayText(moment.Date) + " " + std::string(buffer, 5);
}
