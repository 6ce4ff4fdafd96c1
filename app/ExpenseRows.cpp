// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ExpenseRows.h"

#include "store/Store.h"

#include <algorithm>

// Each run of consecutive entries with the same date opens one day group, which keeps its header's
// row, its top and a running total. y grows by every row's height, so it ends at the last row's
// bottom.
void TListRows::Build(std::span<const TExpense* const> entries, const TExpense* select,
                      const TRowMetrics& metrics) {
    FEntries.clear();
    FDays.clear();
    FMetrics = metrics;
    FSelected = -1;
    FEntries.reserve(entries.size());
    int64_t y = metrics.TopMargin;
    for (const TExpense* entry : entries) {
        if (!entry)
            continue;
        const TDate day = entry->Date;
        // A day opens a new group only when it differs from the previous entry's, so each day's
        // entries must be kept together; a day split apart gets two headers.
        if (FDays.empty() || !(FDays.back().Day == day)) {
            // Every earlier row is either an entry or a header, so the two counts added give this
            // header's row: after 3 entries in 2 days it is row 5.
            FDays.push_back({day, 0, FEntries.size(), FEntries.size() + FDays.size(), y});
            y += metrics.HeaderHeight;
        }
        FDays.back().Total += entry->Amount;
        if (entry == select)
            FSelected = int(FEntries.size() + FDays.size());
        FEntries.push_back(entry);
        y += metrics.EntryHeight;
    }
    FContentHeight = y + metrics.BottomMargin;
}

size_t TListRows::EntriesOfDay(size_t day) const {
    const size_t end = day + 1 < FDays.size() ? FDays[day + 1].FirstEntry : FEntries.size();
    return end - FDays[day].FirstEntry;
}

size_t TListRows::DayOfRow(size_t i) const {
    // Requires i < size(): FDays is then not empty and its first header is row 0, so some group
    // lies before the bound and the subtraction cannot wrap.
    const auto after =
        std::upper_bound(FDays.begin(), FDays.end(), i,
                         [](size_t row, const TDayGroup& group) { return row < group.HeaderRow; });
    return size_t(after - FDays.begin()) - 1;
}

TListRow TListRows::operator[](size_t i) const {
    const TDayGroup& group = FDays[DayOfRow(i)];
    if (i == group.HeaderRow)
        return {rkHeader, group.Day, group.Total, nullptr, group.Top, FMetrics.HeaderHeight};
    // If the day's header is row 5, row 7 gives k = 1: the day's second entry, one entry height
    // below the header.
    const size_t k = i - group.HeaderRow - 1;
    return {rkEntry,
            group.Day,
            0,
            FEntries[group.FirstEntry + k],
            group.Top + FMetrics.HeaderHeight + int64_t(k) * FMetrics.EntryHeight,
            FMetrics.EntryHeight};
}

size_t TListRows::FirstRowBelow(int64_t offset) const {
    // The last day whose header starts at or above the offset; rows are
    // stacked without gaps, so the row sought is in that day or ends it.
    const auto after =
        std::upper_bound(FDays.begin(), FDays.end(), offset,
                         [](int64_t value, const TDayGroup& group) { return value < group.Top; });
    if (after == FDays.begin())
        return 0;
    const size_t day = size_t(after - FDays.begin()) - 1;
    const TDayGroup& group = FDays[day];
    if (offset < group.Top + FMetrics.HeaderHeight)
        return group.HeaderRow;
    const size_t count = EntriesOfDay(day);
    const int64_t below = offset - group.Top - FMetrics.HeaderHeight;
    // With a zero entry height the entries take no room, so the offset counts as past the day.
    const size_t k = FMetrics.EntryHeight > 0 ? size_t(below / FMetrics.EntryHeight) : count;
    if (k < count)
        return group.HeaderRow + 1 + k;
    // Past the day's last entry: the next day's header, or size() in the bottom margin.
    return day + 1 < FDays.size() ? FDays[day + 1].HeaderRow : size();
}

int RowAtOffset(const TListRows& rows, int64_t offset) {
    const size_t i = rows.FirstRowBelow(offset);
    // FirstRowBelow gives row 0 for an offset in the top margin; the Top check turns that into -1.
    if (i >= rows.size() || offset < rows[i].Top)
        return -1;
    return int(i);
}

int NextEntryRow(const TListRows& rows, int from, int step) {
    const int count = int(rows.size());
    // The walk starts one step away, so `from` itself is never returned; from -1 with step +1
    // starts at row 0.
    for (int i = from + step; i >= 0 && i < count; i += step) {
        if (rows[size_t(i)].Kind == rkEntry)
            return i;
    }
    return -1;
}
