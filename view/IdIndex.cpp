// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/IdIndex.h"

TIdIndex::TIdIndex(const std::vector<int32_t>& ids) {
    // At most half full, so probes stay short and a free slot always ends one.
    constexpr int kMinBits = 3;
    int bits = kMinBits;
    while ((size_t(1) << bits) < ids.size() * 2)
        ++bits;
    FShift = 32 - bits;
    FMask = (uint32_t(1) << bits) - 1;
    FIds.assign(size_t(FMask) + 1, 0);
    FPlaces.assign(size_t(FMask) + 1, kNone);
    for (size_t place = 0; place < ids.size(); ++place) {
        uint32_t slot = Hash(ids[place]);
        while (FPlaces[slot] != kNone && FIds[slot] != ids[place])
            slot = (slot + 1) & FMask;
        if (FPlaces[slot] == kNone) {
            FIds[slot] = ids[place];
            FPlaces[slot] = int(place);
        }
    }
}
