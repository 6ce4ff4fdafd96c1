// SPDX-License-Identifier: GPL-3.0-or-later
// SHA-256 block function on the ARMv8 cryptography extension. This file is
// built with the extension enabled (see CMakeLists.txt) and contains only the
// block function, so nothing else can pick up the instructions; it is handed
// out only when the kernel reports SHA2 for this CPU.

#include "crypto/Sha256Compress.h"

#if defined(__aarch64__)

#include <arm_neon.h>
#if defined(__linux__)
#include <asm/hwcap.h>
#include <sys/auxv.h>
#endif

namespace {

bool CpuHasSha2() {
#if defined(__linux__)
    return (getauxval(AT_HWCAP) & HWCAP_SHA2) != 0;
#elif defined(__APPLE__)
    return true; // every 64-bit Apple CPU has it
#else
    return false;
#endif
}

// Four rounds per group: the message words of group g live in msg[g % 4] and
// are replaced by those of group g + 4 once used.
void CompressArmv8(uint32_t state[8], const uint8_t block[64]) {
    uint32x4_t state0 = vld1q_u32(&state[0]);
    uint32x4_t state1 = vld1q_u32(&state[4]);
    const uint32x4_t abcdSave = state0;
    const uint32x4_t efghSave = state1;

    uint32x4_t msg[4];
    for (int i = 0; i < 4; ++i)
        msg[i] = vreinterpretq_u32_u8(vrev32q_u8(vld1q_u8(block + 16 * i)));

    for (int g = 0; g < 16; ++g) {
        const uint32x4_t words = vaddq_u32(msg[g & 3], vld1q_u32(&Sha256RoundConstants[4 * g]));
        if (g < 12)
            msg[g & 3] = vsha256su0q_u32(msg[g & 3], msg[(g + 1) & 3]);
        const uint32x4_t previous = state0;
        state0 = vsha256hq_u32(state0, state1, words);
        state1 = vsha256h2q_u32(state1, previous, words);
        if (g < 12)
            msg[g & 3] = vsha256su1q_u32(msg[g & 3], msg[(g + 2) & 3], msg[(g + 3) & 3]);
    }

    vst1q_u32(&state[0], vaddq_u32(state0, abcdSave));
    vst1q_u32(&state[4], vaddq_u32(state1, efghSave));
}

} // namespace

TSha256CompressFn Sha256HardwareCompressor() {
    static const bool available = CpuHasSha2();
    return available ? &CompressArmv8 : nullptr;
}

#endif
