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
        if (WarmSearchTexts(*FWarmStore, kIdleBatch)) {
            FIdle->stop();
            return;
        }
    } while (std::chrono::steady_clock::now() - start < kIdleSlice);
}
