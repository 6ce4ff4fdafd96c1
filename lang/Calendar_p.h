// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Private to the calendar and its tests; the program never includes it.
//
// The clock behind Now() and Today(), replaceable so that tests can fix the
// current moment.

#include "lang/Calendar.h"

using TClockFn = TDateTime (*)();
// Replaces the clock (nullptr restores the system's local clock).
void SetClock(TClockFn clock);
// The clock planted now (nullptr: the system's local clock).
TClockFn Clock();
