// SPDX-License-Identifier: GPL-3.0-or-later
#include "crypto/Pbkdf2.h"

#include "crypto/Hmac.h"
#include "crypto/Sha256Compress.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// After the 64-byte key block, the message of every iteration is one 32-byte
// digest, so both hashes of an iteration are a single final block: 32 bytes
// of message, the 0x80 marker, zeros and the bit length of 64 + 32 bytes.
// Filling that block once and compressing it straight over a copy of the
// prepared state is exactly "copy the context, feed 32 bytes, finish", minus
// the bookkeeping.
constexpr size_t MessageSize = DigestSize;
constexpr uint64_t PaddedMessageBits = (Sha256BlockSize + MessageSize) * 8;

void PrepareIterationBlock(uint8_t block[Sha256BlockSize]) {
    std::memset(block, 0, Sha256BlockSize);
    block[MessageSize] = 0x80;
    for (int i = 0; i < 8; ++i)
        block[Sha256BlockSize - 1 - i] = static_cast<uint8_t>(PaddedMessageBits >> (8 * i));
}

inline void StoreStateBigEndian(const uint32_t state[8], uint8_t* out) {
    for (int i = 0; i < 8; ++i) {
        uint32_t word = state[i];
        if constexpr (std::endian::native == std::endian::little)
            word = __builtin_bswap32(word);
        std::memcpy(out + 4 * i, &word, sizeof(word));
    }
}

} // namespace

TBytes Pbkdf2HmacSha256(const TBytes& password, const TBytes& salt, uint32_t iterations,
                        int keyLength) {
    if (iterations == 0)
        iterations = 1;
    TBytes result;
    if (keyLength <= 0)
        return result;
    result.resize(static_cast<size_t>(keyLength));

    TSha256Context inner;
    TSha256Context outer;
    TSha256Context work;
    HmacSha256Init(password, inner, outer);

    const TSha256CompressFn compress = Sha256Compressor();
    uint8_t innerBlock[Sha256BlockSize]; // holds U of the previous iteration
    uint8_t outerBlock[Sha256BlockSize]; // holds the inner digest
    PrepareIterationBlock(innerBlock);
    PrepareIterationBlock(outerBlock);
    uint32_t state[8];
    TDigest u;
    TDigest t;

    const size_t blockCount = (result.size() + DigestSize - 1) / DigestSize;
    size_t written = 0;
    for (uint32_t blockIndex = 1; blockIndex <= blockCount; ++blockIndex) {
        work = inner;
        Sha256Update(work, salt.data(), static_cast<ptrdiff_t>(salt.size()));
        const uint8_t index[4] = {
            static_cast<uint8_t>(blockIndex >> 24), static_cast<uint8_t>(blockIndex >> 16),
            static_cast<uint8_t>(blockIndex >> 8), static_cast<uint8_t>(blockIndex)};
        Sha256Update(work, index, sizeof(index));
        u = HmacSha256Final(work, outer);
        t = u;

        std::memcpy(innerBlock, u.data(), MessageSize);
        for (uint32_t iteration = 2; iteration <= iterations; ++iteration) {
            std::memcpy(state, inner.State, sizeof(state));
            compress(state, innerBlock);
            StoreStateBigEndian(state, outerBlock);
            std::memcpy(state, outer.State, sizeof(state));
            compress(state, outerBlock);
            StoreStateBigEndian(state, innerBlock);
            for (size_t i = 0; i < DigestSize; ++i)
                t[i] ^= innerBlock[i];
        }

        const size_t take = std::min(DigestSize, result.size() - written);
        std::memcpy(result.data() + written, t.data(), take);
        written += take;
    }

    SecureZeroObject(inner);
    SecureZeroObject(outer);
    SecureZeroObject(work);
    SecureZeroObject(innerBlock);
    SecureZeroObject(outerBlock);
    SecureZeroObject(state);
    SecureZeroObject(u);
    SecureZeroObject(t);
    return result;
}
