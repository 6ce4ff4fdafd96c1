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
//
// Lower-casing a large store's descriptions takes long enough to be felt at
// the first search, so the window has it done while it is idle
// (WarmInIdleTime). The order is kept too: after an entry was added, edited
// or removed, the changed entries are merged into it instead of sorting all
// again.

#include "view/EntryOrder.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QTimer;
class TStore;

class TViewCache {
public:
    TViewCache();
    ~TViewCache();
    TViewCache(const TViewCache&) = delete;
    TViewCache& operator=(const TViewCache&) = delete;

    // The lower-cased Description of the store's entry at that position.
    const std::string& LowerDescription(const TStore& store, size_t position);
    // The lower-cased Name of the store's category at that position.
    const std::string& LowerCategoryName(const TStore& store, size_t position);
    // The positions of all the store's entries in CompareEntries order;
    // nullptr when an entry's fields do not fit an order key (crafted data),
    // and the caller sorts by itself. Sorts again only when an entry's
    // fields that the order reads changed.
    const std::vector<uint32_t>* EntryOrder(const TStore& store);
    // Drops everything and its memory, e.g. when the store is closed; stops
    // the idle work.
    void Clear();

    // Lower-cases the descriptions of up to count entries that this round
    // has not visited yet, from the first entry on; true once it has visited
    // every entry. A later call after that starts a new round.
    bool WarmSearchTexts(const TStore& store, size_t count);
    // Has WarmSearchTexts run for the store in slices of a few milliseconds
    // whenever the event loop of the thread is idle, until every entry was
    // visited, and then the entry order sorted in such slices too when there
    // is none yet. The store must outlive the cache or the next Clear. Does
    // nothing while a round is under way or done for the same number of
    // entries.
    void WarmInIdleTime(const TStore& store);
    // Whether idle work is pending.
    bool Warming() const;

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
    // Merges the changed positions into FOrder; false when too much changed.
    bool PatchOrder(const std::vector<TOrderKey>& keys, size_t oldCount);
    void IdleSlice();
    // One step of sorting the order in idle time; true when there is no
    // more to do.
    bool SortStep(const TStore& store);

    // The order sorted in idle time: the keys by position, then a bottom-up
    // merge sort of a copy, a bounded number of keys per step.
    enum TSortPhase { spKeys, spRuns, spMerge };
    struct TIdleSort {
        TSortPhase Phase = spKeys;
        size_t Count = 0;
        size_t Next = 0; // spKeys: the next position; spRuns: the next run
        std::vector<TOrderKey> Keys;
        std::vector<TOrderKey> Sorted, Spare;
        size_t Width = 0, Pair = 0, A = 0, B = 0, Out = 0; // spMerge
    };
    TIdleSort FSort;

    std::vector<TOrderKey> FOrderKeys; // by position, the place being the position
    std::vector<TOrderKey> FSpareKeys; // the next keys are made here, then swapped
    std::vector<uint32_t> FOrder;
    size_t FWarmed = 0;      // entries visited by the current round of WarmSearchTexts
    size_t FWarmedCount = 0; // the entry count at the end of the last round
    const TStore* FWarmStore = nullptr;
    std::unique_ptr<QTimer> FIdle;
};
