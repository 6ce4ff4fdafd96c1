// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/EntryOrder.h"

#include "store/Store.h"

#include <algorithm>
#include <functional>

namespace {

// XOR with this bit maps a signed int onto an unsigned one in the same order. INT_MIN becomes 0,
// -1 becomes 0x7FFFFFFF and 0 becomes 0x80000000, so negative fields still sort below positive
// ones.
constexpr uint32_t kSignBit = 0x80000000u;

// The fields CompareEntries reads, two ints to a word, each int offset by
// 2^31 so that the words compare as unsigned numbers in the fields' order.
// The general key, for entries whose fields do not fit a TOrderKey.
struct TWideKey {
    static constexpr int kWords = 5;
    uint64_t Words[kWords];
    const TExpense* Entry;
};

// Puts high in the upper 32 bits and low in the lower 32, so one unsigned comparison of two words
// compares high first and low only on a tie.
uint64_t PackPair(int high, int low) {
    return (uint64_t(uint32_t(high) ^ kSignBit) << 32) | (uint32_t(low) ^ kSignBit);
}

TWideKey WideKey(const TExpense& e) {
    const TDateTime& c = e.Created;
    // The words must keep the order Date, then Created, then Id, in the same order that
    // CompareEntries tests them. Otherwise the fallback sort would disagree with the compact one.
    return {{PackPair(e.Date.Year, e.Date.Month), PackPair(e.Date.Day, c.Date.Year),
             PackPair(c.Date.Month, c.Date.Day), PackPair(c.Hour, c.Minute),
             PackPair(c.Second, e.Id)},
            &e};
}

// Rejects negative values and values needing more than bits bits. For example, Fits(12, 4) is true
// and Fits(16, 4) is false.
bool Fits(int value, int bits) {
    return value >= 0 && value < (1 << bits);
}

constexpr int kYearBits = 14;
constexpr int kMonthBits = 4;
constexpr int kDayBits = 5;
// A date takes 23 bits and a time 17, so two dates and a time fill 63 bits of the key's high word.
constexpr int kDateBits = kYearBits + kMonthBits + kDayBits;
constexpr int kHourBits = 5;
constexpr int kMinuteBits = 6;
constexpr int kSecondBits = 6;
constexpr int kTimeBits = kHourBits + kMinuteBits + kSecondBits;

bool FitsDate(const TDate& d) {
    return Fits(d.Year, kYearBits) && Fits(d.Month, kMonthBits) && Fits(d.Day, kDayBits);
}

// Shifts assume FitsDate held, or fields would overlap. For 2024-03-15 the result is 2024*512 +
// 3*32 + 15 = 1036399.
uint64_t PackDate(const TDate& d) {
    return (uint64_t(d.Year) << (kMonthBits + kDayBits)) | (uint64_t(d.Month) << kDayBits) |
           uint64_t(d.Day);
}

} // namespace

// A strict descending order; two entries equal in Date, Created and Id give false both ways.
bool CompareEntries(const TExpense& a, const TExpense& b) {
    if (!(a.Date == b.Date))
        return a.Date > b.Date;
    if (!(a.Created == b.Created))
        return a.Created > b.Created;
    return a.Id > b.Id;
}

// Date sits at bit 40 of the high word, Created's date at bit 17 and the time at bit 0. A field
// outside its width is refused rather than allowed to bleed into its neighbour.
bool MakeOrderKey(const TExpense& e, uint32_t place, TOrderKey& key) {
    const TDateTime& c = e.Created;
    if (!FitsDate(e.Date) || !FitsDate(c.Date) || !Fits(c.Hour, kHourBits) ||
        !Fits(c.Minute, kMinuteBits) || !Fits(c.Second, kSecondBits))
        return false;
    const uint64_t time = (uint64_t(c.Hour) << (kMinuteBits + kSecondBits)) |
                          (uint64_t(c.Minute) << kSecondBits) | uint64_t(c.Second);
    const uint64_t high =
        (PackDate(e.Date) << (kDateBits + kTimeBits)) | (PackDate(c.Date) << kTimeBits) | time;
    // The place sits unshifted in the low 32 bits so that PlaceOfKey reads it back by truncation.
    // Because places differ, no two keys are equal.
    const uint64_t low = (uint64_t(uint32_t(e.Id) ^ kSignBit) << 32) | place;
    key = (TOrderKey(high) << 64) | low;
    return true;
}

void SortEntries(std::vector<const TExpense*>& entries) {
    std::vector<TOrderKey> keys(entries.size());
    bool compact = true;
    // Stops at the first entry that does not fit; the keys after it stay zero but are never used,
    // as the fallback path takes over.
    for (size_t i = 0; i < entries.size() && compact; ++i)
        compact = MakeOrderKey(*entries[i], uint32_t(i), keys[i]);
    if (compact) {
        // Newest first: the larger key comes first.
        std::sort(keys.begin(), keys.end(), std::greater<TOrderKey>());
        // A copy is needed because entries is overwritten while old positions are still being read
        // through the sorted keys' places.
        const std::vector<const TExpense*> unsorted = entries;
        for (size_t i = 0; i < keys.size(); ++i)
            entries[i] = unsorted[PlaceOfKey(keys[i])];
        return;
    }

    std::vector<TWideKey> wide;
    wide.reserve(entries.size());
    for (const TExpense* entry : entries)
        wide.push_back(WideKey(*entry));
    // Compares the five words lexicographically, larger first, and returns false on full equality
    // to keep the ordering strict.
    std::sort(wide.begin(), wide.end(), [](const TWideKey& a, const TWideKey& b) {
        for (int i = 0; i < TWideKey::kWords; ++i) {
            if (a.Words[i] != b.Words[i])
                return a.Words[i] > b.Words[i];
        }
        return false;
    });
    for (size_t i = 0; i < wide.size(); ++i)
        entries[i] = wide[i].Entry;
}
