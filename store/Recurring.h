// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Recurring entries: a template that stands for an entry repeated every N
// weeks, months or years, and the days its occurrences fall on.
//
// Occurrences are counted from the start day, never from the previous one:
// a monthly template started on the 31st falls on the last day of a shorter
// month and is back on the 31st in the next long one, and one started on
// 29 February falls on 28 February in the other years.

#include "lang/Calendar.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum TRepeatUnit { ruWeek, ruMonth, ruYear };

struct TRepeatRule {
    TRepeatUnit Unit = ruMonth;
    int Every = 1; // kMinRepeatEvery..kMaxRepeatEvery
    bool operator==(const TRepeatRule&) const = default;
};

inline constexpr int kMinRepeatEvery = 1;
inline constexpr int kMaxRepeatEvery = 99;

// The occurrences one catch-up creates per template without asking: more
// than this many missed ones (a year and more of weekly entries, or a
// hand-edited start day centuries back) are the user's to decide.
inline constexpr int kCatchUpLimit = 400;

// The rule as the data file writes it: an ISO 8601 period, "P1M", "P2W", "P1Y".
std::string RuleText(const TRepeatRule& rule);
// Reads RuleText's form (the letters in either case); false (rule unchanged)
// for anything else, an interval outside kMinRepeatEvery..kMaxRepeatEvery
// included.
bool ReadRuleText(std::string_view text, TRepeatRule& rule);

// The occurrence with that index (0 is the start day itself); nullopt when it
// falls past the last day the calendar holds (9999-12-31) or index < 0.
std::optional<TDate> Occurrence(const TRepeatRule& rule, const TDate& start, int64_t index);
// The index of the first occurrence on or after the day (0 when the day is
// not after the start); nullopt when there is none within the calendar.
std::optional<int64_t> FirstOccurrenceFrom(const TRepeatRule& rule, const TDate& start,
                                           const TDate& day);

// One template. Next is the first day whose occurrence has not been created
// yet; everything before it has been (or was skipped while paused).
class TRecurring {
public:
    int32_t Id = 0;
    bool IsIncome = false;
    int64_t Amount = 0;
    int32_t CategoryId = 0; // as an entry's: 0 or an unknown id is uncategorized
    std::string Description;
    TRepeatRule Rule;
    TDate Start;
    std::optional<TDate> End; // the last day an occurrence may fall on
    TDate Next;
    bool Paused = false;

    // The day of the first occurrence not created yet (on or after Next);
    // nullopt when the template has ended (past End or past the calendar).
    std::optional<TDate> NextDue() const;
    // The index of that occurrence, nullopt likewise.
    std::optional<int64_t> NextIndex() const;
    // Whether no occurrence is left to create.
    bool Ended() const { return !NextDue(); }
    // How many occurrences are due by the day, counted up to `cap` (at most
    // cap is answered): 0 while paused.
    int DueCount(const TDate& today, int cap) const;
};
