// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// HMAC-SHA256 (RFC 2104, block size 64). A key is processed once into an
// inner and an outer context; every message then starts from copies of them.

#include "crypto/Bytes.h"
#include "crypto/Sha256.h"

// Prepares the inner and outer contexts for a key. Keys longer than a block
// are hashed first; a key of exactly 64 bytes is used as it is.
void HmacSha256Init(const TBytes& key, TSha256Context& inner, TSha256Context& outer);
// Finishes one HMAC from an inner context that has been fed the message. The
// inner context holds zeros afterwards; the outer one is left unchanged.
TDigest HmacSha256Final(TSha256Context& inner, const TSha256Context& outer);
TDigest HmacSha256(const TBytes& key, const TBytes& message);
