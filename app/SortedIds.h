#pragma once
// Small lookup tables keyed by an id, searched by binary search: the
// category tables of a view hold a handful of rows, where this beats hashing.

#include <algorithm>
#include <cstdint>
#include <vector>

// Sorts the rows by Id and keeps, of equal ids, only the row that came
// first before sorting (as the store's lookups answer the first match).
template <class TRow> void SortUniqueById(std::vector<TRow>& rows) {
    const auto idLess = [](const TRow& a, const TRow& b) { return a.Id < b.Id; };
    const auto sameId = [](const TRow& a, const TRow& b) { return a.Id == b.Id; };
    std::stable_sort(rows.begin(), rows.end(), idLess);
    rows.erase(std::unique(rows.begin(), rows.end(), sameId), rows.end());
}

// The row with that id in rows sorted by SortUniqueById, or nullptr.
template <class TRow> TRow* FindById(std::vector<TRow>& rows, int32_t id) {
    const auto it =
        std::lower_bound(rows.begin(), rows.end(), id,
                         [](const TRow& row, int32_t wanted) { return row.Id < wanted; });
    return it != rows.end() && it->Id == id ? &*it : nullptr;
}
template <class TRow> const TRow* FindById(const std::vector<TRow>& rows, int32_t id) {
    return FindById(const_cast<std::vector<TRow>&>(rows), id);
}
