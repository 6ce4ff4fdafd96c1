// SPDX-License-Identifier: GPL-3.0-or-later
// SHA-256 block function on the x86 SHA extensions. The code is compiled for
// those instructions function by function, so the rest of the program still
// runs on CPUs without them; Sha256HardwareCompressor() hands it out only
// when CPUID reports SHA, SSSE3 and SSE4.1.

#include "crypto/Sha256Compress.h"

#if defined(__x86_64__) || defined(__i386__)

#include <cpuid.h>
#include <immintrin.h>

namespace {

constexpr unsigned CpuidSse41 = 1u << 19; // leaf 1, ECX
constexpr unsigned CpuidSsse3 = 1u << 9;  // leaf 1, ECX
constexpr unsigned CpuidSha = 1u << 29;   // leaf 7, EBX

bool CpuHasShaExtensions() {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx))
        return false;
    if ((ecx & CpuidSse41) == 0 || (ecx & CpuidSsse3) == 0)
        return false;
    if (!__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx))
        return false;
    return (ebx & CpuidSha) != 0;
}

// Four rounds per group: the message words of group g live in msg[g % 4]; the
// schedule for group g + 4 is built while group g runs.
__attribute__((target("sha,sse4.1,ssse3"))) void CompressShaNi(uint32_t state[8],
                                                               const uint8_t block[64]) {
    const __m128i byteSwap = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);

    // The instructions keep the state as ABEF and CDGH.
    __m128i tmp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[0]));
    __m128i state1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[4]));
    tmp = _mm_shuffle_epi32(tmp, 0xB1);
    state1 = _mm_shuffle_epi32(state1, 0x1B);
    __m128i state0 = _mm_alignr_epi8(tmp, state1, 8);
    state1 = _mm_blend_epi16(state1, tmp, 0xF0);
    const __m128i abefSave = state0;
    const __m128i cdghSave = state1;

    __m128i msg[4];
    for (int i = 0; i < 4; ++i)
        msg[i] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * i)),
                                  byteSwap);

#pragma GCC unroll 16
    for (int g = 0; g < 16; ++g) {
        const __m128i k =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(&Sha256RoundConstants[4 * g]));
        __m128i words = _mm_add_epi32(msg[g & 3], k);
        state1 = _mm_sha256rnds2_epu32(state1, state0, words);
        if (g >= 3 && g <= 14) {
            const __m128i carried = _mm_alignr_epi8(msg[g & 3], msg[(g + 3) & 3], 4);
            msg[(g + 1) & 3] = _mm_add_epi32(msg[(g + 1) & 3], carried);
            msg[(g + 1) & 3] = _mm_sha256msg2_epu32(msg[(g + 1) & 3], msg[g & 3]);
        }
        words = _mm_shuffle_epi32(words, 0x0E);
        state0 = _mm_sha256rnds2_epu32(state0, state1, words);
        if (g >= 1 && g <= 12)
            msg[(g + 3) & 3] = _mm_sha256msg1_epu32(msg[(g + 3) & 3], msg[g & 3]);
    }

    state0 = _mm_add_epi32(state0, abefSave);
    state1 = _mm_add_epi32(state1, cdghSave);

    tmp = _mm_shuffle_epi32(state0, 0x1B);
    state1 = _mm_shuffle_epi32(state1, 0xB1);
    state0 = _mm_blend_epi16(tmp, state1, 0xF0);
    state1 = _mm_alignr_epi8(state1, tmp, 8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[0]), state0);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[4]), state1);
}

} // namespace

TSha256CompressFn Sha256HardwareCompressor() {
    static const bool available = CpuHasShaExtensions();
    return available ? &CompressShaNi : nullptr;
}

#endif
