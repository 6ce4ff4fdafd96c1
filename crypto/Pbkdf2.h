// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PBKDF2 (RFC 8018) with HMAC-SHA256 as the pseudo-random function.

#include "crypto/Bytes.h"

#include <cstdint>

// Derives keyLength bytes (0 gives an empty result). An iteration count of 0
// counts as 1. The password is processed into the HMAC contexts once; every
// iteration then costs exactly two SHA-256 block compressions and allocates
// nothing.
TBytes Pbkdf2HmacSha256(const TBytes& password, const TBytes& salt, uint32_t iterations,
                        int keyLength);
