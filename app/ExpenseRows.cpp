// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ExpenseRows.h"

#include "store/Store.h"

#include <algorithm>

void BuildListRows(std::span<const TExpense* const> entries, const TExpense* select,
                   const TRowMetrics& metrics, TListRows& result) {
    result.Rows.clear();
    result.Selected = -1;
    // Each entry row plus a header per day; reserving for one header per
    // entry would double the memory of a long list for nothing.
    result.Rows.reserve(entries.size() + entries.size() / 8 + 1);
    int64_t y = metrics.TopMargin;
    size_t header = 0;
    for (const TExpense* entry : entries) {
        if (!entry)
            continue;
        const TDate day = entry->Date;
        if (result.Rows.empty() || !(result.Rows[header].Day == day)) {
            header = result.Rows.size();
            result.Rows.push_back({rkHeader, day, 0, nullptr, y, metrics.HeaderHeight});
            y += metrics.HeaderHeight;
        }
        result.Rows[header].DayTotal += entry->Amount;
        if (entry == select)
            result.Selected = int(result.Rows.size());
        result.Rows.push_back({rkEntry, day, 0, entry, y, metrics.EntryHeight});
        y += metrics.EntryHeight;
    }
    result.ContentHeight = y + metrics.BottomMargin;
}

size_t FirstRowBelow(const std::vector<TListRow>& rows, int64_t offset) {
    const auto found =
        std::upper_bound(rows.begin(), rows.end(), offset,
                         [](int64_t value, const TListRow& row) { return value < row.Bottom(); });
    return size_t(found - rows.begin());
}

int RowAtOffset(const std::vector<TListRow>& rows, int64_t offset) {
    const size_t i = FirstRowBelow(rows, offset);
    if (i >= rows.size() || offset < rows[i].Top)
        return -1;
    return int(i);
}

int NextEntryRow(const std::vector<TListRow>& rows, int from, int step) {
    const int count = int(rows.size());
    for (int i = from + step; i >= 0 && i < count; i += step) {
        if (rows[size_t(i)].Kind == rkEntry)
            return i;
    }
    return -1;
}
