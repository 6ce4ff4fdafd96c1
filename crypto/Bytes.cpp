// SPDX-License-Identifier: GPL-3.0-or-later
#include "crypto/Bytes.h"

#include <cstring>
#if defined(__GLIBC__)
#include <string.h>
#endif

void SecureZero(void* data, size_t count) {
    // glibc from 2.25 offers explicit_bzero. Elsewhere each store goes through a volatile pointer
    // and so cannot be dropped.
    if (count == 0)
        return;
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 25))
    explicit_bzero(data, count);
#else
    volatile uint8_t* p = static_cast<volatile uint8_t*>(data);
    while (count--)
        *p++ = 0;
#endif
}

TBytes BytesOfText(std::string_view text) {
    return TBytes(text.begin(), text.end());
}

TBytes DigestToBytes(const TDigest& digest) {
    return TBytes(digest.begin(), digest.end());
}

bool ConstantTimeEquals(const TBytes& a, const TBytes& b) {
    // Lengths are compared first, so the timing reveals only whether the sizes differ.
    if (a.size() != b.size())
        return false;
    // Accumulated through a volatile so the compiler cannot turn the loop into
    // one that stops at the first difference.
    volatile uint8_t diff = 0;
    for (size_t i = 0; i < a.size(); ++i)
        diff = diff | (a[i] ^ b[i]);
    return diff == 0;
}

void WipeBytes(TBytes& bytes) {
    SecureZero(bytes.data(), bytes.size());
    bytes.clear();
}

void WipeText(std::string& text) {
    SecureZero(text.data(), text.size());
    text.clear();
}

std::string BytesToHex(const uint8_t* data, size_t count) {
    // The high nibble comes first, so 0x3c gives "3c".
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex(count * 2, '\0');
    for (size_t i = 0; i < count; ++i) {
        hex[2 * i] = Digits[data[i] >> 4];
        hex[2 * i + 1] = Digits[data[i] & 0x0f];
    }
    return hex;
}

std::string BytesToHex(const TBytes& bytes) {
    return BytesToHex(bytes.data(), bytes.size());
}

std::string BytesToHex(const TDigest& digest) {
    return BytesToHex(digest.data(), digest.size());
}

namespace {

// Returns -1 for anything that is not a hex digit. HexToBytes turns such a pair into 0.
int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

TBytes HexToBytes(std::string_view hex) {
    // Five digits give two bytes; the fifth is never read, which keeps every index inside the
    // text.
    TBytes bytes(hex.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const int high = HexDigitValue(hex[2 * i]);
        const int low = HexDigitValue(hex[2 * i + 1]);
        bytes[i] = (high < 0 || low < 0) ? 0 : static_cast<uint8_t>(high << 4 | low);
    }
    return bytes;
}
