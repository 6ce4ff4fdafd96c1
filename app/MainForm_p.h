// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Private to the main window and its tests; the program never includes it.
//
// The monotonic clock behind the sign-in lock and the toast time-out,
// replaceable so that tests can step time, and the object names of the
// window's children, which the tests and the gallery reach with findChild.

#include <cstdint>

// Milliseconds of a clock that never goes back (the system's steady clock).
using TTickFn = uint64_t (*)();
// Replaces the clock (nullptr restores the steady clock).
void SetTickClock(TTickFn clock);
// The clock planted now (nullptr: the steady clock).
TTickFn TickClock();
// The current reading of the planted clock.
uint64_t TickCount();

namespace mainparts {

inline constexpr char kLogin[] = "mainLogin";
inline constexpr char kRoot[] = "mainRoot";
inline constexpr char kToast[] = "mainToast";
inline constexpr char kSidebar[] = "mainSidebar";
inline constexpr char kBrand[] = "mainBrand";
// Followed by 0 (Expenses) or 1 (Incomes).
inline constexpr char kTabPrefix[] = "mainTab";
inline constexpr char kCategoryNav[] = "mainCategories";
inline constexpr char kCategoryMenu[] = "mainCategoryMenu";
inline constexpr char kNewCategoryButton[] = "mainNewCategory";
inline constexpr char kThemeButton[] = "mainTheme";
inline constexpr char kSettingsButton[] = "mainSettings";
inline constexpr char kRecurringButton[] = "mainRecurring";
inline constexpr char kLogOutButton[] = "mainLogOut";
inline constexpr char kContent[] = "mainContent";
inline constexpr char kPrevious[] = "mainPrevious";
inline constexpr char kNext[] = "mainNext";
inline constexpr char kPeriodLabel[] = "mainPeriodLabel";
// Followed by the period's TPeriodKind: 0 Month, 1 Year, 2 All time.
inline constexpr char kPeriodPrefix[] = "mainPeriod";
inline constexpr char kCardsRow[] = "mainCardsRow";
// Followed by the card's index, 0 ... 3 from the leading side.
inline constexpr char kCardPrefix[] = "mainCard";
inline constexpr char kAddButton[] = "mainAdd";
inline constexpr char kExportButton[] = "mainExport";
inline constexpr char kStatementButton[] = "mainStatement";
inline constexpr char kSearch[] = "mainSearch";
inline constexpr char kEntryList[] = "mainEntries";
inline constexpr char kInsightsButton[] = "mainInsightsButton";
inline constexpr char kInsights[] = "mainInsights";

} // namespace mainparts
