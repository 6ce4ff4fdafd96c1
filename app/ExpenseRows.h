// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of the entry list and the arithmetic of its scrolling, apart from
// the widget: the sorted entries become one header row per calendar day
// followed by that day's entry rows, stacked from the top. Everything here
// is plain data and pure functions, so it is cheap to test and the widget
// only asks "which row is at y" or "which rows are in view", answered by
// binary search so that a list of a million entries paints as fast as a
// short one. The thumb's arithmetic, shared with the sidebar's list, is in
// controls/ScrollThumb.h.

#include "controls/ScrollThumb.h"
#include "lang/Calendar.h"
#include "view/AmountSum.h"

#include <cstdint>
#include <span>
#include <vector>

class TExpense;

enum TListRowKind : int { rkHeader = 0, rkEntry = 1 };

// One row of the list. Tops and heights are device-independent pixels in
// content coordinates (0 is the top of the first row's margin); a list of
// tens of millions of entries is taller than 2^31 pixels, hence 64 bits.
struct TListRow {
    TListRowKind Kind = rkEntry;
    TDate Day;
    // Header rows: the sum of the day's amounts (exact, see AmountSum.h);
    // entry rows: 0.
    TAmountSum DayTotal = 0;
    const TExpense* Entry = nullptr; // entry rows only; not owned
    int64_t Top = 0;
    int Height = 0;

    int64_t Bottom() const { return Top + Height; }
};

// The lengths the rows are stacked with, already scaled.
struct TRowMetrics {
    int TopMargin = 0;
    int HeaderHeight = 0;
    int EntryHeight = 0;
    int BottomMargin = 0;
};

// The rows of entries sorted newest first: a header whenever the day
// changes, then the entry. Only one group per day is kept, and a row is
// worked out when asked for: a refresh of a million entries then costs a
// pass over them and the days, not a million rows written and kept.
class TListRows {
public:
    // Replaces the rows with those of the entries (null ones are skipped).
    // Linear in the number of entries; the memory of the previous rows is
    // kept, so a refresh of a long list writes over pages it already has.
    void Build(std::span<const TExpense* const> entries, const TExpense* select,
               const TRowMetrics& metrics);

    size_t size() const { return FEntries.size() + FDays.size(); }
    bool empty() const { return FEntries.empty(); }
    // Row i, i < size().
    TListRow operator[](size_t i) const;

    int64_t ContentHeight() const { return FContentHeight; }
    // The row of the entry to select, -1 for none.
    int Selected() const { return FSelected; }
    // The first row whose bottom lies below the content offset, size() when
    // none. Logarithmic in the number of days.
    size_t FirstRowBelow(int64_t offset) const;

private:
    struct TDayGroup {
        TDate Day;
        TAmountSum Total = 0;
        size_t FirstEntry = 0; // into FEntries
        size_t HeaderRow = 0;
        int64_t Top = 0;
    };

    // The day group holding row i.
    size_t DayOfRow(size_t i) const;
    size_t EntriesOfDay(size_t day) const;

    std::vector<const TExpense*> FEntries;
    std::vector<TDayGroup> FDays;
    TRowMetrics FMetrics;
    int64_t FContentHeight = 0;
    int FSelected = -1;
};

// The row whose span Top <= offset < Bottom holds the content offset, -1
// when none does (margins, past the end).
int RowAtOffset(const TListRows& rows, int64_t offset);

// From row `from` (may be -1 or rows.size()), the next entry row in the
// direction of step (+1 or -1), skipping headers; -1 when the list ends
// first.
int NextEntryRow(const TListRows& rows, int from, int step);
