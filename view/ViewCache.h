// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main view computes once and reuses while only the view state
// changes: the lower-cased texts the search looks through (each entry's
// description and each category's name, lower-cased once rather than at
// every keystroke) and the order of all entries.
//
// The caller keeps one cache next to its store and passes it to every slice
// computation. Every part remembers what it was made from and is made again
// whenever the store's content at its position differs, so entries and
// categories edited in place, added, removed or reloaded are picked up on
// the next use: after a change the cache may have to redo work, but it never
// answers with a stale result.

#include "view/EntryOrder.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TStore;

class TViewCache {
public:
    // The lower-cased Description of the store's entry at that position.
    const std::string& LowerDescription(const TStore& store, size_t position);
    // The lower-cased Name of the store's category at that position.
    const std::string& LowerCategoryName(const TStore& store, size_t position);
    // The positions of all the store's entries in CompareEntries order;
    // nullptr when an entry's fields do not fit an order key (crafted data),
    // and the caller sorts by itself. Sorts again only when an entry's
    // fields that the order reads changed.
    const std::vector<uint32_t>* EntryOrder(const TStore& store);
    // Drops everything and its memory, e.g. when the store is closed.
    void Clear();

private:
    struct TSlot {
        std::string Lower;
        std::string Source;         // empty when SourceIsLower
        bool SourceIsLower = false; // the text had nothing to lower-case
        bool Filled = false;
    };
    static const std::string& Lookup(std::vector<TSlot>& list, size_t count, size_t position,
                                     const std::string& source);

    std::vector<TSlot> FEntries;
    std::vector<TSlot> FCategories;
    std::vector<TOrderKey> FOrderKeys; // by position, the place being the position
    std::vector<uint32_t> FOrder;
};
