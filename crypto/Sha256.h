// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SHA-256 (FIPS 180-4). Every byte of a message passes through the context's
// block buffer; finishing a hash overwrites the whole context with zeros.

#include "crypto/Bytes.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

inline constexpr size_t Sha256BlockSize = 64;

struct TSha256Context {
    uint32_t State[8];              // chaining value H0..H7
    uint8_t Block[Sha256BlockSize]; // input not yet compressed
    uint32_t Buffered;              // valid bytes in Block, 0..63
    uint64_t Total;                 // message bytes fed so far
};

TSha256Context Sha256Init();
// A count of 0 or less does nothing.
void Sha256Update(TSha256Context& context, const void* data, ptrdiff_t count);
// Pads, compresses and returns the digest; the context holds zeros afterwards.
TDigest Sha256Final(TSha256Context& context);

TDigest Sha256Bytes(const TBytes& bytes);
TDigest Sha256Text(std::string_view text);
