// SPDX-License-Identifier: GPL-3.0-or-later
#include "crypto/CryptoFault_p.h"

#include "crypto/Sha256Compress_p.h"

#include <atomic>

namespace {

// Relaxed ordering is enough: the value is a lone switch that no other data depends on.
std::atomic<TCryptoFault> gFault{cfNone};

void BrokenCompress(uint32_t state[8], const uint8_t block[64]) {
    Sha256CompressPortable(state, block);
    // Flipping one bit of the first state word makes every digest differ from the true one.
    state[0] ^= 1;
}

} // namespace

void SetCryptoFault(TCryptoFault fault) {
    gFault.store(fault, std::memory_order_relaxed);
    // Only the compression fault installs the broken function; any other value passes nullptr.
    SetSha256Compressor(fault == cfSha256Compression ? &BrokenCompress : nullptr);
}

TCryptoFault CryptoFault() {
    return gFault.load(std::memory_order_relaxed);
}
