// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the numbers of a document: every number is taken as a 64-bit
// integer, and numbers beyond the range of a double are made harmless before
// the parser sees them.

#include <cstddef>
#include <cstdint>

// A JSON number text (already checked by the parser) as a 64-bit integer, a
// fraction rounded to the nearest integer with halves to the even neighbour;
// false when it lies beyond the 64-bit range.
bool NumberToInt64(const char* text, size_t length, int64_t& out);

// The parser rejects (as too big) numbers whose exponent leaves the double
// range. For us such a number is merely out of range: its member takes the
// default. This rewrites each of them, outside strings, as a number of the
// same meaning for us that the parser accepts, padded with spaces to the
// same length: 0 when its value is zero, else 9e99 with its sign.
void NeutraliseHugeNumbers(char* text, size_t size);
