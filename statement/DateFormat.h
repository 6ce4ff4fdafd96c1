// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dates of a bank file. Banks write them in their country's order
// (31.01.2025, 01/31/2025, 2025-01-31), often with two-digit years, and a
// file never says which order it uses: the order is read from the column's
// values together. A day above 12 settles it; a column where every day is
// 12 or less (04/05) is decided by the order of its rows (statements list
// their transactions by date) and marked ambiguous, so the user is told.

#include "lang/Calendar.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

enum TDateOrder : int {
    doDayMonthYear, // 31.01.2025, 31/01/25
    doMonthDayYear, // 01/31/2025
    doYearMonthDay, // 2025-01-31, 20250131
};

struct TDateFormat {
    TDateOrder Order = doDayMonthYear;
    // The values fit both day-first and month-first; Order is a choice.
    bool Ambiguous = false;
};

// Reads the date at the start of the value (a time after it is ignored) in
// that order. Two-digit years are 2000-2069 below 70, else 1900-1999.
std::optional<TDate> ParseStatementDate(const QString& value, TDateOrder order);

// Whether the value reads as a date in any of the three orders.
bool ReadsAsDate(const QString& value);

// The order of the dates among the values, when at least half of the
// non-empty ones are dates of one order; nullopt for a column of something
// else.
std::optional<TDateFormat> DetectDateFormat(const std::vector<QString>& values);

// The order's pattern as the user reads it: "dd.mm.yyyy", "mm/dd/yyyy",
// "yyyy-mm-dd" (with the separator and the year's length of the sample).
QString DateOrderPattern(TDateOrder order, const QString& sample);
