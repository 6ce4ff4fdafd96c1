/*
 * Both lookups share Lookup, which keeps one slot per store position and reuses it only while its
 * remembered text equals the store's current text. Otherwise it lower-cases the text again and
 * keeps the source for the next comparison.
 */
#include "app/SearchCache.h"

#include "app/SearchText.h"
#include "store/Store.h"

const std::string& TSearchCache::Lookup(std::vector<TSlot>& list, size_t count, size_t position,
                                        const std::string& source) {
    // Follows the list's length, so removed objects do not keep their texts.
    if (list.size() != count)
        list.resize(count);
    // The caller must pass a position below count, since the slot is read without a bounds check.
    TSlot& slot = list[position];
    if (slot.Filled && source == (slot.SourceIsLower ? slot.Lower : slot.Source))
        return slot.Lower;
    slot.Lower = LowerCaseText(source);
    // An already lower-case text keeps no second copy, and the test above then compares against
    // Lower instead.
    slot.SourceIsLower = slot.Lower == source;
    if (slot.SourceIsLower)
        std::string().swap(slot.Source);
    else
        slot.Source = source;
    slot.Filled = true;
    return slot.Lower;
}

const std::string& TSearchCache::LowerDescription(const TStore& store, size_t position) {
    return Lookup(FEntries, size_t(store.EntryCount()), position,
                  store.EntryAt(int(position)).Description);
}

const std::string& TSearchCache::LowerCategoryName(const TStore& store, size_t position) {
    return Lookup(FCategories, size_t(store.CategoryCount()), position,
                  store.CategoryAt(int(position)).Name);
}

void TSearchCache::Clear() {
    std::vector<TSlot>().swap(FEntries);
    std::vector<TSlot>().swap(FCategories);
}
