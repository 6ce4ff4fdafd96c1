// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Random bytes from the kernel's cryptographic generator (getrandom(2)).

#include <cstddef>

// Fills count bytes. Short reads and interrupted calls are retried; any other
// refusal of the kernel returns false (the buffer may then be partly filled).
bool OsRandomBytes(void* buffer, size_t count);
