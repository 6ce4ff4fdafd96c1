// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main view's order of entries, newest first, and the fast ways to sort
// long lists by it.

#include <cstdint>
#include <vector>

class TExpense;

// Later Date first, then later Created, then higher Id. True when a comes
// before b.
bool CompareEntries(const TExpense& a, const TExpense& b);

// Real dates and times fit one 128-bit number that orders like the fields
// CompareEntries reads: year 14 bits, month 4, day 5 (for Date and for
// Created), hour 5, minute and second 6 each, the id, and last a place
// number of the caller's (a list position) that it can read back.
using TOrderKey = unsigned __int128;
// False, and key untouched, when a field is outside those widths (crafted
// data); such entries are sorted field by field instead.
bool MakeOrderKey(const TExpense& entry, uint32_t place, TOrderKey& key);
inline uint32_t PlaceOfKey(TOrderKey key) {
    return uint32_t(key);
}

// Sorts by CompareEntries. Faster than std::sort with it on long lists: the
// compared fields are copied next to each other first, so the sort does not
// chase a pointer per comparison.
void SortEntries(std::vector<const TExpense*>& entries);
