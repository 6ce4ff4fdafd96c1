// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/EntryIndex.h"

#include "platform/Random.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace {

// The smallest table. Every size is a power of two, because FindSlot and Rehash turn the hash into
// a slot with a mask of size - 1.
constexpr size_t kMinSlots = 16;

// SipHash-1-3 (Aumasson and Bernstein): a keyed hash that stays well spread
// even for inputs chosen to collide, at a few cycles per byte.
class TSipHash {
public:
    TSipHash(uint64_t k0, uint64_t k1)
        : V0(k0 ^ 0x736f6d6570736575ULL), V1(k1 ^ 0x646f72616e646f6dULL),
          V2(k0 ^ 0x6c7967656e657261ULL), V3(k1 ^ 0x7465646279746573ULL) {}

    void Word(uint64_t m) {
        V3 ^= m;
        Round();
        V0 ^= m;
        Length += 8;
    }

    // Absorbs the text and finishes; call once, after the whole words.
    uint64_t Finish(std::string_view text) {
        size_t i = 0;
        for (; i + 8 <= text.size(); i += 8) {
            uint64_t m;
            std::memcpy(&m, text.data() + i, 8);
            Word(m);
        }
        uint64_t last = uint64_t(Length + text.size()) << 56;
        // The leftover bytes, fewer than eight, fill the low bytes of the final word below the
        // length byte.
        for (size_t j = 0; i + j < text.size(); ++j)
            last |= uint64_t(static_cast<unsigned char>(text[i + j])) << (8 * j);
        V3 ^= last;
        Round();
        V0 ^= last;
        // SipHash-1-3 runs one round per word and three rounds to finish.
        V2 ^= 0xff;
        Round();
        Round();
        Round();
        return V0 ^ V1 ^ V2 ^ V3;
    }

private:
    void Round() {
        V0 += V1;
        V1 = std::rotl(V1, 13);
        V1 ^= V0;
        V0 = std::rotl(V0, 32);
        V2 += V3;
        V3 = std::rotl(V3, 16);
        V3 ^= V2;
        V0 += V3;
        V3 = std::rotl(V3, 21);
        V3 ^= V0;
        V2 += V1;
        V1 = std::rotl(V1, 17);
        V1 ^= V2;
        V2 = std::rotl(V2, 32);
    }

    uint64_t V0, V1, V2, V3;
    uint64_t Length = 0;
};

} // namespace

TEntryIndex::TEntryIndex() {
    // Without the kernel's bytes the fixed key still hashes well; it only
    // loses the protection against deliberately colliding files.
    if (!OsRandomBytes(FSeed, sizeof FSeed)) {
        FSeed[0] = 0x0123456789abcdefULL;
        FSeed[1] = 0xfedcba9876543210ULL;
    }
}

uint64_t TEntryIndex::HashOf(const TEntryKey& key) const {
    TSipHash hash(FSeed[0], FSeed[1]);
    hash.Word(uint64_t(key.Amount));
    // The uint32_t cast keeps a negative category id from spreading sign bits into bit 32, where
    // the kind sits.
    hash.Word(uint64_t(uint32_t(key.CategoryId)) | uint64_t(key.IsIncome) << 32);
    // The year goes in the high half, and the month and day go in 16-bit fields below it.
    hash.Word(uint64_t(uint32_t(key.Date.Year)) << 32 | uint64_t(uint16_t(key.Date.Month)) << 16 |
              uint64_t(uint16_t(key.Date.Day)));
    return hash.Finish(key.Description);
}

namespace {

uint64_t SlotValue(uint64_t hash, size_t index) {
    // The hash's high 32 bits are kept as a tag, with index + 1 below them, so 0 still means empty
    // even for index 0. For example, hash 0xAABBCCDD11223344 with index 5 gives
    // 0xAABBCCDD00000006.
    return (hash & 0xFFFFFFFF00000000ULL) | uint64_t(index + 1);
}

size_t IndexInSlot(uint64_t slot) {
    return size_t(slot & 0xFFFFFFFFULL) - 1;
}

} // namespace

size_t TEntryIndex::FindSlot(const TEntryKey& key, uint64_t hash) const {
    const size_t mask = FSlots.size() - 1;
    const uint64_t tag = hash & 0xFFFFFFFF00000000ULL;
    // The probe starts at the hash's low bits masked to the table. The loop ends because Add keeps
    // at most half the slots filled, so there is always an empty slot.
    for (size_t slot = size_t(hash) & mask;; slot = (slot + 1) & mask) {
        const uint64_t at = FSlots[slot];
        // The tag is compared first, so FKeys is read only when the tags match.
        if (at == 0 || ((at & 0xFFFFFFFF00000000ULL) == tag && FKeys[IndexInSlot(at)] == key))
            return slot;
    }
}

void TEntryIndex::Rehash(size_t slotCount) {
    FSlots.assign(slotCount, 0);
    const size_t mask = slotCount - 1;
    for (size_t i = 0; i < FKeys.size(); ++i) {
        // Each start slot comes from the stored hash, so no key is hashed again. No equality test
        // is needed either, because the stored keys are already distinct.
        size_t slot = size_t(FHashes[i]) & mask;
        while (FSlots[slot] != 0)
            slot = (slot + 1) & mask;
        FSlots[slot] = SlotValue(FHashes[i], i);
    }
}

void TEntryIndex::Reserve(size_t count) {
    // At most half the slots in use keeps the probe chains short.
    const size_t wanted = std::bit_ceil(std::max(kMinSlots, count * 2));
    if (wanted > FSlots.size())
        Rehash(wanted);
    FKeys.reserve(count);
    FHashes.reserve(count);
}

void TEntryIndex::Add(const TEntryKey& key) {
    // A slot keeps index + 1 in its low 32 bits, so the index must stay below that limit.
    if (FKeys.size() >= UINT32_MAX - 1)
        throw std::length_error("TEntryIndex: too many keys");
    // The table grows before the insert, so it is at most half full even after this key is added.
    if ((FKeys.size() + 1) * 2 > FSlots.size())
        Rehash(std::max(kMinSlots, FSlots.size() * 2));
    const uint64_t hash = HashOf(key);
    const size_t slot = FindSlot(key, hash);
    // An equal key is already present, so this one is not stored.
    if (FSlots[slot] != 0)
        return;
    FSlots[slot] = SlotValue(hash, FKeys.size());
    FKeys.push_back(key);
    FHashes.push_back(hash);
}

bool TEntryIndex::Contains(const TEntryKey& key) const {
    if (FSlots.empty())
        return false;
    return FSlots[FindSlot(key, HashOf(key))] != 0;
}
