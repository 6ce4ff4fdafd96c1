// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The day texts of the data file and the export: "yyyy-mm-dd" and the
// export's moment.

#include "lang/Calendar.h"

#include <string>
#include <string_view>

// Reads a day text: characters 1-4 year, 6-7 month, 9-10 day, each decimal,
// together a valid date; the separators and anything after the tenth
// character are not looked at. False (day unchanged) otherwise.
bool ReadDayText(std::string_view text, TDate& day);
// "yyyy-mm-dd".
std::string DayText(const TDate& day);
// "yyyy-mm-dd" into out (10 bytes, no terminating NUL) when the day fits the
// pattern; false otherwise.
bool FormatDay(const TDate& day, char* out);
// "yyyy-mm-dd hh:nn", the moment written into an export.
std::string ExportStampText(const TDateTime& moment);
