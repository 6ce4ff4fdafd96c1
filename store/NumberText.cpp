// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the numbers of a document as 64-bit integers.

#include "store/NumberText_p.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>
#include <system_error>

namespace {

// Rounds to the nearest integer, halves to the even neighbour; false when
// the result lies outside the 64-bit range.
bool RoundToInt64(double value, int64_t& out) {
    if (!std::isfinite(value))
        return false;
    const double floor = std::floor(value);
    const double diff = value - floor;
    double rounded = floor;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(floor, 2.0) != 0.0))
        rounded = floor + 1.0;
    // 2^63 is exact in a double; the range is [-2^63, 2^63).
    if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0))
        return false;
    out = static_cast<int64_t>(rounded);
    return true;
}

// Whether a number text that a double cannot hold is so close to zero that
// it reads as zero, rather than beyond the largest double: its first
// significant digit stands before the decimal point's place, counting the
// exponent in. (Texts this far out of range are never near 1.)
bool TinierThanAnyDouble(const char* text, const char* end) {
    const char* p = text + (*text == '-' ? 1 : 0);
    int64_t magnitude = 0; // the power of ten of the first significant digit
    bool significant = false;
    for (; p < end && *p >= '0' && *p <= '9'; ++p) {
        if (significant)
            ++magnitude;
        else if (*p != '0')
            significant = true;
    }
    if (p < end && *p == '.') {
        for (++p; p < end && *p >= '0' && *p <= '9'; ++p) {
            if (significant)
                continue;
            --magnitude;
            significant = *p != '0';
        }
    }
    int64_t exponent = 0;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        const bool negative = p < end && *p == '-';
        if (p < end && (*p == '-' || *p == '+'))
            ++p;
        for (; p < end && *p >= '0' && *p <= '9'; ++p)
            exponent = std::min<int64_t>(exponent * 10 + (*p - '0'), int64_t(1) << 40);
        if (negative)
            exponent = -exponent;
    }
    return magnitude + exponent < 0;
}

} // namespace

bool NumberToInt64(const char* text, size_t length, int64_t& out) {
    // The common case, a short plain integer, without any library call.
    if (length > 0 && length <= 18) {
        const bool negative = text[0] == '-';
        int64_t value = 0;
        size_t i = negative ? 1 : 0;
        for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i)
            value = value * 10 + (text[i] - '0');
        if (i == length && length > size_t(negative)) {
            out = negative ? -value : value;
            return true;
        }
    }
    const char* end = text + length;
    if (std::find_if(text, end, [](char c) { return c == '.' || c == 'e' || c == 'E'; }) == end) {
        const auto [ptr, ec] = std::from_chars(text, end, out);
        return ec == std::errc() && ptr == end;
    }
    // Fractions and exponents are rare. As strtod in the C locale would, the
    // longest number at the start counts, whatever the user's locale, and
    // no number at all reads as 0 (the parser has checked the text, but
    // NeutraliseHugeNumbers asks about stretches it has not).
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text, end, value);
    if (ec == std::errc::result_out_of_range) {
        if (!TinierThanAnyDouble(text, ptr))
            return false;
        value = 0; // as a double holds it
    } else if (ec != std::errc()) {
        value = 0;
    }
    return RoundToInt64(value, out);
}

void NeutraliseHugeNumbers(char* text, size_t size) {
    bool inString = false;
    size_t i = 0;
    while (i < size) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            ++i;
            continue;
        }
        if (c == '"') {
            inString = true;
            ++i;
            continue;
        }
        if (c != '-' && (c < '0' || c > '9')) {
            ++i;
            continue;
        }
        size_t end = i;
        bool exponent = false;
        bool nonZero = false;
        while (end < size && text[end] != '\0' && std::strchr("0123456789+-.eE", text[end])) {
            if (text[end] == 'e' || text[end] == 'E')
                exponent = true;
            else if (!exponent && text[end] >= '1' && text[end] <= '9')
                nonZero = true;
            ++end;
        }
        const size_t length = end - i;
        int64_t ignored;
        const bool tooLong = length > 20;
        if ((exponent || tooLong) && length >= 5 &&
            !(nonZero && NumberToInt64(&text[i], length, ignored))) {
            const std::string_view replacement = !nonZero ? "0" : (c == '-' ? "-9e99" : "9e99");
            std::memcpy(text + i, replacement.data(), replacement.size());
            std::memset(text + i + replacement.size(), ' ', length - replacement.size());
        }
        i = end;
    }
}
