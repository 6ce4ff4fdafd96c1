// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text scans of reading a document: white space between tokens and runs
// of plain characters inside strings, 16 bytes at a time, and the check that
// a string is UTF-8.
//
// RapidJSON's own SSE2 paths (RAPIDJSON_SSE2) are not used: in version 1.1.0
// their string scans let the control characters 0x1A-0x1F through unescaped,
// both when reading and when writing, which made a written file unreadable.
// The two scans below replace the reader's for in-place parsing. Their loads
// may reach up to 15 bytes past the terminating NUL, so the parsed text
// carries kParsePadding zero bytes. Include this header before any parse is
// instantiated: a translation unit without it would use the plain scans.

#include <rapidjson/reader.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cstddef>
#include <cstring>
#include <string>

// The specialisations below stand in for functions of exactly this version;
// the build accepts no other (see the top CMakeLists.txt).
static_assert(RAPIDJSON_MAJOR_VERSION == 1 && RAPIDJSON_MINOR_VERSION == 1 &&
                  RAPIDJSON_PATCH_VERSION == 0,
              "the document reader replaces internals of RapidJSON 1.1.0");

// Zero bytes after a text to be parsed, so that block-wise scans stay inside it.
constexpr size_t kParsePadding = 16;

#if defined(__SSE2__)
namespace rapidjson {

template <> inline void SkipWhitespace(InsituStringStream& is) {
    const char* p = is.src_;
    const __m128i space = _mm_set1_epi8(' ');
    const __m128i newline = _mm_set1_epi8('\n');
    const __m128i ret = _mm_set1_epi8('\r');
    const __m128i tab = _mm_set1_epi8('\t');
    for (;; p += 16) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        __m128i white = _mm_or_si128(_mm_cmpeq_epi8(s, space), _mm_cmpeq_epi8(s, newline));
        white = _mm_or_si128(white, _mm_or_si128(_mm_cmpeq_epi8(s, ret), _mm_cmpeq_epi8(s, tab)));
        // The NUL at the end is not white space, so this always stops.
        const unsigned other = unsigned(_mm_movemask_epi8(white)) ^ 0xFFFFu;
        if (other != 0) {
            is.src_ = const_cast<char*>(p + __builtin_ctz(other));
            return;
        }
    }
}

// Moves over the plain characters of a string up to the first quote,
// backslash or control character (the NUL at the end is one). Only while
// nothing has been unescaped yet, when the text need not be moved; after an
// escape the reader's own loop copies character by character.
template <>
template <>
inline void
GenericReader<UTF8<>, UTF8<>, CrtAllocator>::ScanCopyUnescapedString(InsituStringStream& is,
                                                                     InsituStringStream&) {
    if (is.src_ != is.dst_)
        return;
    char* p = is.src_;
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i control = _mm_set1_epi8(0x1F);
    for (;; p += 16) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i stop =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(s, quote), _mm_cmpeq_epi8(s, backslash)),
                         _mm_cmpeq_epi8(_mm_max_epu8(s, control), control)); // s <= 0x1F
        const unsigned mask = unsigned(_mm_movemask_epi8(stop));
        if (mask != 0) {
            p += __builtin_ctz(mask);
            break;
        }
    }
    is.src_ = is.dst_ = p;
}

} // namespace rapidjson
#endif

// The length of a byte order mark some editors put at the start; 0 when none.
inline size_t ByteOrderMarkLength(const char* text, size_t length) {
    return length >= 3 && std::memcmp(text, "\xEF\xBB\xBF", 3) == 0 ? 3 : 0;
}

inline bool IsJsonSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Texts are UTF-8 throughout the program: a byte sequence that is not is
// replaced, each offending byte by U+FFFD, rather than passed on.
std::string ToText(const char* text, size_t length);
