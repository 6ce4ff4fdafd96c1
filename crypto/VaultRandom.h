// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Random bytes for salts and the self-test, straight from the operating
// system's generator. There is no fallback generator and no retry after a
// refusal.

#include "crypto/Bytes.h"

#include <cstddef>
#include <stdexcept>

// Raised only when the operating system's generator fails.
class EVaultRandomError : public std::runtime_error {
public:
    EVaultRandomError() : std::runtime_error("BCryptGenRandom failed") {}
};

// Fills count bytes; a count of 0 or less does nothing and does not call the
// operating system. Throws EVaultRandomError on failure.
void RandomBytes(void* buffer, ptrdiff_t count);
// A new array of n random bytes (n of 0 or less gives an empty array).
TBytes RandomByteArray(ptrdiff_t n);
