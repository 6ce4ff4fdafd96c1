// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Private to the crypto library and its tests; the program never includes it.
//
// The source behind RandomBytes, replaceable so that tests can plant known
// bytes or a generator that fails.

#include <cstddef>

// A source returns false to report a failure.
using TRandomSourceFn = bool (*)(void* buffer, size_t count);
// Replaces the operating system's generator (null restores it).
void SetRandomSource(TRandomSourceFn source);
// The source planted now (null: the operating system's generator).
TRandomSourceFn RandomSource();
