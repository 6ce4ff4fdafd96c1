// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small hash index from ids to their place in a list, for the per-entry
// category lookups of the view: one multiplication and usually one probe,
// where a binary search mispredicts a branch at every step.

#include <cstddef>
#include <cstdint>
#include <vector>

class TIdIndex {
public:
    static constexpr int kNone = -1;

    // Indexes the ids in list order; an id that repeats keeps its first place,
    // as the store's lookups answer with the first match.
    explicit TIdIndex(const std::vector<int32_t>& ids);

    // The place of the first occurrence of the id, or kNone.
    int Find(int32_t id) const {
        for (uint32_t slot = Hash(id);; slot = (slot + 1) & FMask) {
            const int place = FPlaces[slot];
            if (place == kNone || FIds[slot] == id)
                return place;
        }
    }

private:
    uint32_t Hash(int32_t id) const {
        constexpr uint32_t kGolden = 0x9E3779B1u; // Fibonacci hashing
        return (uint32_t(id) * kGolden >> FShift) & FMask;
    }

    std::vector<int32_t> FIds;
    std::vector<int> FPlaces; // kNone marks a free slot
    uint32_t FMask = 0;
    int FShift = 0;
};
