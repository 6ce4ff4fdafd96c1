// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Byte arrays and the small conversions the hashing, the cipher and the
// account code share: texts to bytes, hex in both directions, a comparison
// whose running time does not depend on where two values differ, and the
// zeroing of secrets.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using TBytes = std::vector<uint8_t>;

// A SHA-256 result: the eight state words written big-endian, word 0 first.
inline constexpr size_t DigestSize = 32;
using TDigest = std::array<uint8_t, DigestSize>;

// Overwrites count bytes with zeros in a way the optimiser may not remove,
// even when the memory is never read again.
void SecureZero(void* data, size_t count);

template <typename T> void SecureZeroObject(T& object) {
    SecureZero(&object, sizeof(object));
}

// The UTF-8 bytes of a text, no terminator.
TBytes BytesOfText(std::string_view text);
TBytes DigestToBytes(const TDigest& digest);

// Same length and same bytes. Every byte pair is looked at, so the time
// depends only on the length.
bool ConstantTimeEquals(const TBytes& a, const TBytes& b);

// Zeroes every byte, then empties the array. The storage stays allocated
// until the array itself goes, so it is released holding zeros.
void WipeBytes(TBytes& bytes);
// The same for a text (std::string never shares its storage, so zeroing
// cannot reach another variable's text).
void WipeText(std::string& text);

// Two lower-case hex digits per byte, first byte first.
std::string BytesToHex(const uint8_t* data, size_t count);
std::string BytesToHex(const TBytes& bytes);
std::string BytesToHex(const TDigest& digest);
// Reads pairs of hex digits (either case); an odd last digit is ignored and a
// pair that is not hex gives the byte 0.
TBytes HexToBytes(std::string_view hex);
