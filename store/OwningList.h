// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An owning list of heap objects with stable addresses: callers may hold a
// plain reference to an element for as long as it stays in the list, even
// while other elements are added. Every change of membership or order bumps
// Version(), so a cache over the list can tell that it changed; edits of the
// elements themselves do not.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

template <class T> class TOwningList {
    using TSlots = std::vector<std::unique_ptr<T>>;

public:
    // Iterates the elements themselves rather than their owning pointers.
    template <class Slot, class Elem> class TIterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::remove_const_t<Elem>;
        using difference_type = std::ptrdiff_t;
        using pointer = Elem*;
        using reference = Elem&;

        TIterator() = default;
        explicit TIterator(Slot* slot) : FSlot(slot) {}
        reference operator*() const { return **FSlot; }
        pointer operator->() const { return FSlot->get(); }
        reference operator[](difference_type n) const { return *FSlot[n]; }
        TIterator& operator++() {
            ++FSlot;
            return *this;
        }
        TIterator operator++(int) { return TIterator(FSlot++); }
        TIterator& operator--() {
            --FSlot;
            return *this;
        }
        TIterator operator--(int) { return TIterator(FSlot--); }
        TIterator& operator+=(difference_type n) {
            FSlot += n;
            return *this;
        }
        TIterator& operator-=(difference_type n) {
            FSlot -= n;
            return *this;
        }
        friend TIterator operator+(TIterator it, difference_type n) { return it += n; }
        friend TIterator operator+(difference_type n, TIterator it) { return it += n; }
        friend TIterator operator-(TIterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(TIterator a, TIterator b) { return a.FSlot - b.FSlot; }
        friend bool operator==(TIterator a, TIterator b) { return a.FSlot == b.FSlot; }
        friend auto operator<=>(TIterator a, TIterator b) { return a.FSlot <=> b.FSlot; }

    private:
        Slot* FSlot = nullptr;
    };
    using iterator = TIterator<std::unique_ptr<T>, T>;
    using const_iterator = TIterator<const std::unique_ptr<T>, const T>;

    TOwningList() = default;
    TOwningList(const TOwningList&) = delete;
    TOwningList& operator=(const TOwningList&) = delete;

    size_t size() const { return FSlots.size(); }
    bool empty() const { return FSlots.empty(); }
    T& operator[](size_t i) { return *FSlots[i]; }
    const T& operator[](size_t i) const { return *FSlots[i]; }
    iterator begin() { return iterator(FSlots.data()); }
    iterator end() { return iterator(FSlots.data() + FSlots.size()); }
    const_iterator begin() const { return const_iterator(FSlots.data()); }
    const_iterator end() const { return const_iterator(FSlots.data() + FSlots.size()); }

    // Position of the element at that address, or -1 when it is not in the list.
    std::ptrdiff_t IndexOf(const T* item) const {
        for (size_t i = 0; i < FSlots.size(); ++i) {
            if (FSlots[i].get() == item)
                return std::ptrdiff_t(i);
        }
        return -1;
    }

    T& Add(std::unique_ptr<T> item) { return Insert(FSlots.size(), std::move(item)); }
    T& Insert(size_t pos, std::unique_ptr<T> item) {
        T& ref = *item;
        FSlots.insert(FSlots.begin() + std::ptrdiff_t(pos), std::move(item));
        ++FVersion;
        return ref;
    }
    void RemoveAt(size_t pos) {
        FSlots.erase(FSlots.begin() + std::ptrdiff_t(pos));
        ++FVersion;
    }
    // Removes (and destroys) every element for which pred is true; returns how many.
    template <class Pred> size_t RemoveIf(Pred pred) {
        const auto first = std::remove_if(FSlots.begin(), FSlots.end(),
                                          [&](const std::unique_ptr<T>& p) { return pred(*p); });
        const size_t removed = size_t(FSlots.end() - first);
        FSlots.erase(first, FSlots.end());
        if (removed)
            ++FVersion;
        return removed;
    }
    void Clear() {
        TSlots().swap(FSlots);
        ++FVersion;
    }
    // Stable, so that elements comparing equal keep their relative order.
    template <class Less> void Sort(Less less) {
        std::stable_sort(
            FSlots.begin(), FSlots.end(),
            [&](const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) { return less(*a, *b); });
        ++FVersion;
    }
    // Replaces the whole content at once (used by the loader).
    void Adopt(std::vector<std::unique_ptr<T>>&& items) {
        FSlots = std::move(items);
        ++FVersion;
    }
    // Trades contents with another list; never fails.
    void Swap(TOwningList& other) noexcept {
        FSlots.swap(other.FSlots);
        ++FVersion;
        ++other.FVersion;
    }
    // Removes (and destroys) the elements from position n on; never fails.
    void Truncate(size_t n) noexcept {
        if (n >= FSlots.size())
            return;
        FSlots.erase(FSlots.begin() + std::ptrdiff_t(n), FSlots.end());
        ++FVersion;
    }
    void Reserve(size_t n) { FSlots.reserve(n); }
    uint64_t Version() const { return FVersion; }

private:
    TSlots FSlots;
    uint64_t FVersion = 0;
};
