// SPDX-License-Identifier: GPL-3.0-or-later
#include "crypto/Hmac.h"

#include <cstring>

namespace {

constexpr uint8_t InnerPad = 0x36;
constexpr uint8_t OuterPad = 0x5c;

// Xors the 64-byte key block with the pad into scratch, restarts the context and feeds that single
// block.
void FeedPaddedKey(TSha256Context& context, const uint8_t* keyBlock, uint8_t pad,
                   uint8_t* scratch) {
    for (size_t i = 0; i < Sha256BlockSize; ++i)
        scratch[i] = keyBlock[i] ^ pad;
    context = Sha256Init();
    Sha256Update(context, scratch, Sha256BlockSize);
}

} // namespace

void HmacSha256Init(const TBytes& key, TSha256Context& inner, TSha256Context& outer) {
    uint8_t keyBlock[Sha256BlockSize] = {};
    uint8_t padded[Sha256BlockSize];
    // Keys up to one block are zero-padded. Longer keys are first hashed down to 32 bytes and then
    // padded.
    if (key.size() <= Sha256BlockSize) {
        // memcpy is skipped for an empty key, whose data() may be null.
        if (!key.empty())
            std::memcpy(keyBlock, key.data(), key.size());
    } else {
        TDigest keyDigest = Sha256Bytes(key);
        std::memcpy(keyBlock, keyDigest.data(), keyDigest.size());
        SecureZeroObject(keyDigest);
    }
    FeedPaddedKey(inner, keyBlock, InnerPad, padded);
    FeedPaddedKey(outer, keyBlock, OuterPad, padded);
    SecureZeroObject(keyBlock);
    SecureZeroObject(padded);
}

TDigest HmacSha256Final(TSha256Context& inner, const TSha256Context& outer) {
    TDigest innerDigest = Sha256Final(inner);
    // The outer context is copied, so the caller's precomputed outer state stays reusable for
    // further messages.
    TSha256Context work = outer;
    Sha256Update(work, innerDigest.data(), innerDigest.size());
    const TDigest result = Sha256Final(work);
    SecureZeroObject(innerDigest);
    return result;
}

TDigest HmacSha256(const TBytes& key, const TBytes& message) {
    TSha256Context inner;
    TSha256Context outer;
    // Init, one update and Final: the same path callers take for streamed messages. The outer
    // context is zeroed because it carries key-derived state.
    HmacSha256Init(key, inner, outer);
    Sha256Update(inner, message.data(), static_cast<ptrdiff_t>(message.size()));
    const TDigest result = HmacSha256Final(inner, outer);
    SecureZeroObject(outer);
    return result;
}
