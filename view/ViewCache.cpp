// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ViewCache.h"

#include "store/Store.h"
#include "view/SearchText.h"

#include <algorithm>
#include <functional>

const std::string& TViewCache::Lookup(std::vector<TSlot>& list, size_t count, size_t position,
                                      const std::string& source) {
    // Follows the list's length, so removed objects do not keep their texts.
    if (list.size() != count)
        list.resize(count);
    TSlot& slot = list[position];
    if (slot.Filled && source == (slot.SourceIsLower ? slot.Lower : slot.Source))
        return slot.Lower;
    slot.Lower = LowerCaseText(source);
    slot.SourceIsLower = slot.Lower == source;
    if (slot.SourceIsLower)
        std::string().swap(slot.Source);
    else
        slot.Source = source;
    slot.Filled = true;
    return slot.Lower;
}

const std::string& TViewCache::LowerDescription(const TStore& store, size_t position) {
    return Lookup(FEntries, size_t(store.EntryCount()), position,
                  store.EntryAt(int(position)).Description);
}

const std::string& TViewCache::LowerCategoryName(const TStore& store, size_t position) {
    return Lookup(FCategories, size_t(store.CategoryCount()), position,
                  store.CategoryAt(int(position)).Name);
}

const std::vector<uint32_t>* TViewCache::EntryOrder(const TStore& store) {
    const size_t count = size_t(store.EntryCount());
    bool changed = FOrderKeys.size() != count;
    FOrderKeys.resize(count);
    for (size_t i = 0; i < count; ++i) {
        TOrderKey key;
        if (!MakeOrderKey(store.EntryAt(int(i)), uint32_t(i), key)) {
            FOrderKeys.clear();
            return nullptr;
        }
        if (key != FOrderKeys[i]) {
            FOrderKeys[i] = key;
            changed = true;
        }
    }
    if (changed) {
        std::vector<TOrderKey> sorted = FOrderKeys;
        // Newest first: the larger key comes first.
        std::sort(sorted.begin(), sorted.end(), std::greater<TOrderKey>());
        FOrder.resize(count);
        for (size_t i = 0; i < count; ++i)
            FOrder[i] = PlaceOfKey(sorted[i]);
    }
    return &FOrder;
}

void TViewCache::Clear() {
    std::vector<TSlot>().swap(FEntries);
    std::vector<TSlot>().swap(FCategories);
    std::vector<TOrderKey>().swap(FOrderKeys);
    std::vector<uint32_t>().swap(FOrder);
}
