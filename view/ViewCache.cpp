// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ViewCache.h"

#include "store/Store.h"
#include "view/SearchText.h"

#include <QTimer>

#include <algorithm>
#include <chrono>
#include <functional>

namespace {

// The fields' part of an order key, without the place.
TOrderKey FieldsOf(TOrderKey key) {
    return key >> 32;
}

// At most this many changed entries are merged into the kept order; more
// (a reload, an import) are sorted afresh.
constexpr size_t kPatchLimit = 256;

// One slice of idle work holds the event loop about this long at most,
// checked after each batch of entries.
constexpr std::chrono::microseconds kIdleSlice(3000);
constexpr size_t kIdleBatch = 256;
// The sort in idle time: runs of this many keys sorted at once, and this
// many keys merged per step.
constexpr size_t kSortRun = 4096;
constexpr size_t kMergeStep = 16384;

} // namespace

TViewCache::TViewCache() = default;
TViewCache::~TViewCache() = default;

const std::string& TViewCache::Lookup(std::vector<TSlot>& list, size_t count, size_t position,
                                      const std::string& source) {
    // Follows the list's length, so removed objects do not keep their texts.
    // Growing by one entry at a time must not move all the others each time.
    if (list.size() != count) {
        if (count > list.capacity())
            list.reserve(count + count / 8);
        list.resize(count);
    }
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
    std::vector<TOrderKey>& keys = FSpareKeys;
    keys.resize(count);
    for (size_t i = 0; i < count; ++i) {
        if (!MakeOrderKey(store.EntryAt(int(i)), uint32_t(i), keys[i])) {
            FOrderKeys.clear();
            FOrder.clear();
            return nullptr;
        }
    }
    const size_t oldCount = FOrderKeys.size();
    const bool kept = FOrder.size() == oldCount && PatchOrder(keys, oldCount);
    FOrderKeys.swap(keys);
    if (!kept) {
        std::vector<TOrderKey> sorted = FOrderKeys;
        // Newest first: the larger key comes first.
        std::sort(sorted.begin(), sorted.end(), std::greater<TOrderKey>());
        FOrder.resize(count);
        for (size_t i = 0; i < count; ++i)
            FOrder[i] = PlaceOfKey(sorted[i]);
    }
    return &FOrder;
}

bool TViewCache::PatchOrder(const std::vector<TOrderKey>& keys, size_t oldCount) {
    // The stretch of positions that differs: entries added, removed or
    // edited there, everything before it the same and everything after it
    // the same but moved by the difference in length.
    const size_t count = keys.size();
    const size_t common = std::min(count, oldCount);
    size_t head = 0;
    while (head < common && FieldsOf(keys[head]) == FieldsOf(FOrderKeys[head]))
        ++head;
    size_t tail = 0;
    while (tail < common - head &&
           FieldsOf(keys[count - 1 - tail]) == FieldsOf(FOrderKeys[oldCount - 1 - tail]))
        ++tail;
    const size_t oldEnd = oldCount - tail; // [head, oldEnd) went
    const size_t newEnd = count - tail;    // [head, newEnd) came
    if (oldEnd - head > kPatchLimit || newEnd - head > kPatchLimit)
        return false;
    if (oldEnd == head && newEnd == head)
        return true;

    // The kept entries in their order, under their new positions. Places
    // only break ties of equal fields, and the entries before and after the
    // stretch keep their relative places, so the order stays sorted.
    const int64_t shift = int64_t(count) - int64_t(oldCount);
    size_t out = 0;
    for (const uint32_t position : FOrder) {
        if (position < head)
            FOrder[out++] = position;
        else if (position >= oldEnd)
            FOrder[out++] = uint32_t(int64_t(position) + shift);
    }
    FOrder.resize(out);

    // The new ones, newest first, each merged in where a binary search
    // over the kept order puts it.
    std::vector<TOrderKey> added(keys.begin() + std::ptrdiff_t(head),
                                 keys.begin() + std::ptrdiff_t(newEnd));
    std::sort(added.begin(), added.end(), std::greater<TOrderKey>());
    std::vector<size_t> at(added.size());
    for (size_t i = 0; i < added.size(); ++i) {
        const auto found = std::lower_bound(
            FOrder.begin(), FOrder.end(), added[i],
            [&keys](uint32_t position, TOrderKey key) { return keys[position] > key; });
        at[i] = size_t(found - FOrder.begin());
    }
    FOrder.resize(out + added.size());
    // From the back, so that every kept position moves once.
    size_t from = out;
    size_t to = FOrder.size();
    for (size_t i = added.size(); i-- > 0;) {
        while (from > at[i])
            FOrder[--to] = FOrder[--from];
        FOrder[--to] = PlaceOfKey(added[i]);
    }
    return true;
}
void TViewCache::Clear() {
    FIdle.reset();
    FSort = {};
    FWarmStore = nullptr;
    FWarmed = 0;
    FWarmedCount = 0;
    std::vector<TSlot>().swap(FEntries);
    std::vector<TSlot>().swap(FCategories);
    std::vector<TOrderKey>().swap(FOrderKeys);
    std::vector<TOrderKey>().swap(FSpareKeys);
    std::vector<uint32_t>().swap(FOrder);
}

bool TViewCache::WarmSearchTexts(const TStore& store, size_t count) {
    const size_t entries = size_t(store.EntryCount());
    const size_t end = std::min(entries, FWarmed + std::min(count, entries));
    for (; FWarmed < end; ++FWarmed)
        LowerDescription(store, FWarmed);
    if (FWarmed < entries)
        return false;
    FWarmed = 0;
    FWarmedCount = entries;
    return true;
}

void TViewCache::WarmInIdleTime(const TStore& store) {
    if (&store == FWarmStore && (Warming() || FWarmedCount == size_t(store.EntryCount())))
        return;
    if (&store != FWarmStore) {
        FWarmed = 0;
        FWarmedCount = 0;
    }
    FWarmStore = &store;
    FSort = {};
    if (!FIdle) {
        FIdle = std::make_unique<QTimer>();
        FIdle->setInterval(0);
        QObject::connect(FIdle.get(), &QTimer::timeout, [this] { IdleSlice(); });
    }
    FIdle->start();
}

bool TViewCache::Warming() const {
    return FIdle && FIdle->isActive();
}

void TViewCache::IdleSlice() {
    const auto start = std::chrono::steady_clock::now();
    do {
        const bool textsDone = FWarmedCount == size_t(FWarmStore->EntryCount()) && FWarmed == 0;
        if (!textsDone) {
            WarmSearchTexts(*FWarmStore, kIdleBatch);
        } else if (SortStep(*FWarmStore)) {
            FSort = {};
            FIdle->stop();
            return;
        }
    } while (std::chrono::steady_clock::now() - start < kIdleSlice);
}

bool TViewCache::SortStep(const TStore& store) {
    TIdleSort& sort = FSort;
    const size_t count = size_t(store.EntryCount());
    // An order made meanwhile (EntryOrder) is kept up to date by itself.
    if (FOrderKeys.size() == count && FOrder.size() == count)
        return true;
    if (sort.Count != count) {
        // The store grew or shrank under the sort: start again.
        sort = {};
        sort.Count = count;
        sort.Keys.resize(count);
    }
    switch (sort.Phase) {
    case spKeys: {
        const size_t end = std::min(count, sort.Next + kIdleBatch);
        for (; sort.Next < end; ++sort.Next) {
            if (!MakeOrderKey(store.EntryAt(int(sort.Next)), uint32_t(sort.Next),
                              sort.Keys[sort.Next]))
                return true; // crafted data: sorted field by field when asked
        }
        if (sort.Next == count) {
            sort.Sorted = sort.Keys;
            sort.Spare.resize(count);
            sort.Phase = spRuns;
            sort.Next = 0;
        }
        return false;
    }
    case spRuns: {
        const size_t first = sort.Next * kSortRun;
        if (first < count) {
            const auto begin = sort.Sorted.begin() + std::ptrdiff_t(first);
            std::sort(begin, begin + std::ptrdiff_t(std::min(kSortRun, count - first)),
                      std::greater<TOrderKey>());
            ++sort.Next;
            return false;
        }
        sort.Phase = spMerge;
        sort.Width = kSortRun;
        sort.Pair = sort.A = sort.Out = 0;
        sort.B = std::min(sort.Width, count);
        break;
    }
    case spMerge:
        break;
    }
    if (sort.Width < count) {
        // Merges the runs [Pair, Pair + Width) and [Pair + Width, Pair + 2
        // Width) from Sorted into Spare, newest first.
        const size_t aEnd = std::min(sort.Pair + sort.Width, count);
        const size_t bEnd = std::min(sort.Pair + 2 * sort.Width, count);
        const size_t stop = std::min(bEnd, sort.Out + kMergeStep);
        while (sort.Out < stop) {
            const bool takeA =
                sort.B >= bEnd || (sort.A < aEnd && sort.Sorted[sort.A] > sort.Sorted[sort.B]);
            sort.Spare[sort.Out++] = sort.Sorted[takeA ? sort.A++ : sort.B++];
        }
        if (sort.Out < bEnd)
            return false;
        sort.Pair = bEnd;
        if (sort.Pair >= count) {
            sort.Sorted.swap(sort.Spare);
            sort.Width *= 2;
            sort.Pair = 0;
        }
        sort.A = sort.Out = sort.Pair;
        sort.B = std::min(sort.Pair + sort.Width, count);
        return false;
    }
    FOrderKeys.swap(sort.Keys);
    FOrder.resize(count);
    for (size_t i = 0; i < count; ++i)
        FOrder[i] = PlaceOfKey(sort.Sorted[i]);
    return true;
}
