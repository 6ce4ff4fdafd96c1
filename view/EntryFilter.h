// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which entries belong to the main view's slice, and in which order. The
// same predicates serve the view, the CSV export and the entry commands
// (which ask whether an entry they just saved is still in view).

#include "view/IdIndex.h"
#include "view/ViewState.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TCategory;
class TExpense;
class TViewCache;
class TStore;

class TEntryFilter {
public:
    // The predicates of the given state over the store. The cache, when
    // given, supplies the lower-cased texts of the search; without one they
    // are made on the fly (fine for single entries, slow for a whole view).
    // The store must not change while the filter is in use.
    TEntryFilter(const TStore& store, const TViewState& state, TViewCache* cache = nullptr);

    // The entry's kind is the tab's.
    bool KindMatches(const TExpense& entry) const;
    // The entry's day lies in the shown month, year or all time.
    bool InPeriod(const TExpense& entry) const;
    // The category filter: "all", "none" (no category of that id exists) or
    // exactly the key of the entry's CategoryId.
    bool CategoryMatches(const TExpense& entry) const;
    // The search query occurs in the lower-cased description, the lower-cased
    // category name ("uncategorized" for none) or the amount text of the
    // store's entry at that position. Always true without a query.
    bool SearchMatches(size_t position) const;
    // All four, tested in the order above.
    bool Matches(size_t position) const;

    // The lower-cased, trimmed search text; empty when there is no search.
    const std::string& Query() const { return FQuery; }
    // The first category with that id in list order, like TStore::FindCategory.
    const TCategory* CategoryOf(int32_t categoryId) const;
    // Its position in the store's category list, or TIdIndex::kNone.
    int CategoryPosition(int32_t categoryId) const { return FCategoryIndex.Find(categoryId); }

    // Replaces the category filter (the view's fall-back to "all").
    void SetCategoryFilter(std::string_view key);

private:
    enum TCategoryMode { cmAll, cmNone, cmOne, cmNoMatch };

    const TStore& FStore;
    TViewCache* FCache;
    bool FShowIncome;
    TPeriodKind FPeriod;
    TDate FPeriodDate;
    TCategoryMode FCategoryMode = cmAll;
    int32_t FCategoryId = 0; // for cmOne
    std::string FQuery;
    bool FQueryMayBeAmount = false; // only digits, "-" and the decimal separator
    bool FUncategorizedHasQuery = false;
    TIdIndex FCategoryIndex;
    std::vector<char>
        FNameHasQuery; // by category position: the lower-cased name contains the query
};
