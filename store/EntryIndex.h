// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A hash set of the fields that make two entries duplicates in a merge
// import, so that a merge of N entries into a store of N costs about N
// lookups instead of N * N comparisons.
//
// Keys refer to the descriptions through string views: the texts must stay
// alive and unchanged while the index is used (entries of a store keep their
// addresses, so views into them are safe while the store is not edited).
//
// The hash is keyed with random bytes per index, so a crafted import file
// cannot pile every entry onto one probe chain.

#include "lang/Calendar.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The fields compared by the duplicate test. Description is the trimmed text.
struct TEntryKey {
    bool IsIncome = false;
    TDate Date;
    int64_t Amount = 0;
    int32_t CategoryId = 0;
    std::string_view Description;
    bool operator==(const TEntryKey&) const = default;
};

class TEntryIndex {
public:
    TEntryIndex();

    // Makes room for that many keys without rehashing.
    void Reserve(size_t count);
    // Adds the key unless an equal one is present already.
    void Add(const TEntryKey& key);
    bool Contains(const TEntryKey& key) const;
    size_t Size() const { return FKeys.size(); }

private:
    uint64_t HashOf(const TEntryKey& key) const;
    // Slot of an equal key, or the empty slot where it would go.
    size_t FindSlot(const TEntryKey& key, uint64_t hash) const;
    void Rehash(size_t slotCount);

    uint64_t FSeed[2] = {};
    std::vector<TEntryKey> FKeys;
    std::vector<uint64_t> FHashes; // hash of FKeys[i], kept for rehashing
    // Open addressing with linear probing. 0 is empty; otherwise the high half
    // of the key's hash above index + 1 into FKeys, so that a probe past
    // other keys rarely has to read them.
    std::vector<uint64_t> FSlots;
};
