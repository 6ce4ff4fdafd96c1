// SPDX-License-Identifier: GPL-3.0-or-later
// The check that a string read from a document is UTF-8, and its repair.

#include "store/TextScans_p.h"

#include <cstdint>
#include <cstring>

namespace {

bool IsValidUtf8(const unsigned char* s, size_t n) {
    size_t i = 0;
    while (i < n) {
        // Fast path over plain ASCII, eight bytes at a time.
        while (i + 8 <= n) {
            uint64_t block;
            // memcpy reads the eight bytes without needing alignment; the mask tests the high bit
            // of each byte.
            std::memcpy(&block, s + i, 8);
            if (block & 0x8080808080808080ull)
                break;
            i += 8;
        }
        if (i >= n)
            break;
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t len;
        uint32_t cp;
        // Leads C0 and C1 are excluded here, since they could only start an overlong two-byte
        // form.
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + len > n)
            return false;
        for (size_t k = 1; k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        // Three- and four-byte forms are checked for overlong encodings, surrogates and values
        // above 0x10FFFF. Example: ED A0 80 decodes to 0xD800 and is rejected.
        if ((len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += len;
    }
    return true;
}

} // namespace

std::string ToText(const char* text, size_t length) {
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    if (IsValidUtf8(s, length))
        return std::string(text, length);
    std::string result;
    // The extra bytes leave room for a few three-byte replacements.
    result.reserve(length + 8);
    size_t i = 0;
    while (i < length) {
        size_t len = 1;
        const unsigned char c = s[i];
        if (c >= 0x80) {
            // A stray continuation byte (0x80-0xBF) is given length 2, and the check below rejects
            // it as a lead.
            len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
            // Example: "A\xC3(" becomes "A", U+FFFD, "("; after a bad sequence only one byte is
            // dropped, so the byte after it is read again.
            if (!(i + len <= length && IsValidUtf8(s + i, len))) {
                result += "\xEF\xBF\xBD";
                ++i;
                continue;
            }
        }
        result.append(text + i, len);
        i += len;
    }
    return result;
}
