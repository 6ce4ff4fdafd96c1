// SPDX-License-Identifier: GPL-3.0-or-later
#include "crypto/Sha256.h"

#include "crypto/Sha256Compress.h"

#include <algorithm>
#include <cstring>

namespace {

// Every hash starts from these eight words; Sha256Final zeroes the context, so a context must be
// set up again with Sha256Init before it hashes another message.
constexpr uint32_t InitialState[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                      0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

// The length field at the end of the last block.
constexpr size_t LengthFieldSize = 8;
// Offset 56 of the last block: padding must end here so that the eight length bytes fill the block
// exactly.
constexpr size_t LengthFieldStart = Sha256BlockSize - LengthFieldSize;

} // namespace

TSha256Context Sha256Init() {
    TSha256Context context{};
    std::memcpy(context.State, InitialState, sizeof(InitialState));
    return context;
}

void Sha256Update(TSha256Context& context, const void* data, ptrdiff_t count) {
    if (count <= 0)
        return;
    context.Total += static_cast<uint64_t>(count);
    // Looked up on each call, so a block function planted through Sha256Compress_p.h takes effect
    // from the next update on.
    const TSha256CompressFn compress = Sha256Compressor();
    const uint8_t* in = static_cast<const uint8_t*>(data);
    size_t remaining = static_cast<size_t>(count);
    while (remaining > 0) {
        // Fills the buffer up to 64 bytes; every byte goes through Block, even within full blocks,
        // and a full buffer is compressed at once, which keeps Buffered in 0..63 between calls.
        const size_t take = std::min(remaining, Sha256BlockSize - context.Buffered);
        std::memcpy(context.Block + context.Buffered, in, take);
        context.Buffered += static_cast<uint32_t>(take);
        in += take;
        remaining -= take;
        if (context.Buffered == Sha256BlockSize) {
            compress(context.State, context.Block);
            context.Buffered = 0;
        }
    }
}

TDigest Sha256Final(TSha256Context& context) {
    // Read before padding, because the padding and length bytes fed below are added to Total as
    // well.
    const uint64_t bitLength = context.Total * 8;
    uint8_t padding[Sha256BlockSize + LengthFieldSize] = {0x80};
    const size_t n = context.Buffered;
    // One 0x80 and then zeros up to offset 56 of a block: n = 0 gives 56 bytes, n = 56 gives 64 so
    // the length moves to a new block, and n = 63 gives 57.
    const size_t padLength =
        n < LengthFieldStart ? LengthFieldStart - n : Sha256BlockSize + LengthFieldStart - n;
    Sha256Update(context, padding, static_cast<ptrdiff_t>(padLength));
    uint8_t length[LengthFieldSize];
    for (size_t i = 0; i < LengthFieldSize; ++i)
        length[i] = static_cast<uint8_t>(bitLength >> (8 * (LengthFieldSize - 1 - i)));
    Sha256Update(context, length, LengthFieldSize);

    TDigest digest;
    for (int i = 0; i < 8; ++i) {
        digest[4 * i] = static_cast<uint8_t>(context.State[i] >> 24);
        digest[4 * i + 1] = static_cast<uint8_t>(context.State[i] >> 16);
        digest[4 * i + 2] = static_cast<uint8_t>(context.State[i] >> 8);
        digest[4 * i + 3] = static_cast<uint8_t>(context.State[i]);
    }
    SecureZeroObject(context);
    return digest;
}

TDigest Sha256Bytes(const TBytes& bytes) {
    TSha256Context context = Sha256Init();
    Sha256Update(context, bytes.data(), static_cast<ptrdiff_t>(bytes.size()));
    return Sha256Final(context);
}

TDigest Sha256Text(std::string_view text) {
    TSha256Context context = Sha256Init();
    Sha256Update(context, text.data(), static_cast<ptrdiff_t>(text.size()));
    return Sha256Final(context);
}
