// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The SHA-256 block function and the choice between the portable code and
// the CPU's SHA instructions. The choice is made once from what the CPU
// reports; tests can force the portable code or plant a broken function
// (Sha256Compress_p.h).

#include <cstdint>

// Compresses one 64-byte block into the eight state words.
using TSha256CompressFn = void (*)(uint32_t state[8], const uint8_t block[64]);

// The round constants K0..K63 of FIPS 180-4.
extern const uint32_t Sha256RoundConstants[64];

void Sha256CompressPortable(uint32_t state[8], const uint8_t block[64]);

// The block function for this CPU, or null when it has no SHA instructions
// (or this build has no code for them).
TSha256CompressFn Sha256HardwareCompressor();

// The block function every hash uses now.
TSha256CompressFn Sha256Compressor();
