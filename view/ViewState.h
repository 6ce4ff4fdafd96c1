// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main view shows: one kind of entry, one period, one category
// filter and one search text. The changes that only depend on the state and
// the current date live here too, so the window's handlers stay one-liners.

#include "lang/Calendar.h"

#include <QString>
#include <string>
#include <string_view>

enum TPeriodKind : int { pkMonth, pkYear, pkAllTime };

// The category filter keys, which are also the keys of the sidebar rows.
inline constexpr char kFilterAll[] = "all";
inline constexpr char kFilterNone[] = "none"; // uncategorized entries only
// The key of one category: "cat:" followed by its id in decimal.
std::string CategoryKey(int32_t categoryId);
// The id in a "cat:" key, read from at most 20 characters after the prefix;
// 0 for any other key or when they are not a number.
int32_t CategoryKeyId(std::string_view key);

struct TViewState {
    bool ShowIncome = false; // false: the Expenses tab
    TPeriodKind Period = pkMonth;
    TDate PeriodDate; // only its year (and month for pkMonth) matter
    std::string CategoryFilter = kFilterAll;
    QString SearchText;        // as typed
    bool ShowInsights = false; // the content area shows Insights instead of the list
};

// The state of a freshly shown window: this month of the expenses, all categories.
TViewState InitialViewState();

// A tab button: the other kind's category filter makes no sense there.
void SelectTab(TViewState& state, bool showIncome);
// A period button; Month and Year also jump to today, All time keeps the date.
void SelectPeriod(TViewState& state, TPeriodKind period);
// Previous (-1) and Next (+1): one calendar month or year, the day of month
// clipped to the new month's length. Nothing moves in All time.
void StepPeriod(TViewState& state, int step);

// The header text of the period: "March 2025", "2025" or "All time".
QString PeriodLabelText(const TViewState& state);
