// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/EntryFilter.h"

#include "lang/AmountText.h"
#include "lang/Language.h"
#include "store/Store.h"
#include "view/SearchText.h"
#include "view/ViewCache.h"

#include <algorithm>
#include <charconv>

namespace {

bool Contains(std::string_view text, std::string_view query) {
    // An empty query is always found, since find of an empty view returns 0.
    return text.find(query) != std::string_view::npos;
}

// Whether the query can occur in an amount text at all; most searches are
// words, and they skip formatting an amount per entry.
bool MayBeAmount(std::string_view query) {
    const std::string_view decimal = DecimalSeparator();
    // With "," as the separator, "12,5" may be an amount and "12a" may not. An empty query passes,
    // so the caller tests for emptiness first.
    return std::all_of(query.begin(), query.end(), [&](char c) {
        return (c >= '0' && c <= '9') || c == '-' || decimal.find(c) != std::string_view::npos;
    });
}

std::vector<int32_t> CategoryIds(const TStore& store) {
    // Ids are in list order, so positions in the index are the store's positions.
    std::vector<int32_t> ids;
    ids.reserve(size_t(store.CategoryCount()));
    for (const TCategory& category : store.Categories)
        ids.push_back(category.Id);
    return ids;
}

} // namespace

TEntryFilter::TEntryFilter(const TStore& store, const TViewState& state, TViewCache* cache)
    : FStore(store), FCache(cache), FShowIncome(state.ShowIncome), FPeriod(state.Period),
      FPeriodDate(state.PeriodDate), FQuery(SearchQuery(state.SearchText)),
      FCategoryIndex(CategoryIds(store)) {
    SetCategoryFilter(state.CategoryFilter);
    FQueryMayBeAmount = !FQuery.empty() && MayBeAmount(FQuery);
    // This is computed even without a query; SearchMatches returns before reading it in that case.
    FUncategorizedHasQuery = Contains(LowerCaseText(Tr(sUncategorized)), FQuery);

    // With no query FNameHasQuery stays empty; SearchMatches never indexes it then.
    if (FQuery.empty())
        return;
    FNameHasQuery.resize(size_t(store.CategoryCount()));
    for (int i = 0; i < store.CategoryCount(); ++i) {
        // The cache's lower-cased name is used when there is a cache; otherwise the name is
        // lower-cased here.
        const std::string& lower = cache ? cache->LowerCategoryName(store, size_t(i))
                                         : LowerCaseText(store.CategoryAt(i).Name);
        FNameHasQuery[size_t(i)] = Contains(lower, FQuery);
    }
}

void TEntryFilter::SetCategoryFilter(std::string_view key) {
    if (key == kFilterAll) {
        FCategoryMode = cmAll;
        return;
    }
    if (key == kFilterNone) {
        FCategoryMode = cmNone;
        return;
    }
    // Only the exact key of an id matches ("cat:007" or "cat:+7" name no id).
    FCategoryMode = cmNoMatch;
    constexpr std::string_view kPrefix = "cat:";
    if (key.substr(0, kPrefix.size()) != kPrefix)
        return;
    const std::string_view digits = key.substr(kPrefix.size());
    int32_t id = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    // Bare "cat:" fails to parse and "cat:99999999999" overflows; both leave cmNoMatch.
    if (error == std::errc() && end == digits.data() + digits.size() && CategoryKey(id) == key) {
        FCategoryMode = cmOne;
        FCategoryId = id;
    }
}

const TCategory* TEntryFilter::CategoryOf(int32_t categoryId) const {
    const int position = CategoryPosition(categoryId);
    // Null when no category has that id.
    return position != TIdIndex::kNone ? &FStore.CategoryAt(position) : nullptr;
}

bool TEntryFilter::KindMatches(const TExpense& entry) const {
    return entry.IsIncome == FShowIncome;
}

bool TEntryFilter::InPeriod(const TExpense& entry) const {
    switch (FPeriod) {
    case pkMonth:
        return entry.Date.Year == FPeriodDate.Year && entry.Date.Month == FPeriodDate.Month;
    case pkYear:
        return entry.Date.Year == FPeriodDate.Year;
    case pkAllTime:
        break;
    }
    // pkAllTime and any other kind accept every date.
    return true;
}

bool TEntryFilter::CategoryMatches(const TExpense& entry) const {
    switch (FCategoryMode) {
    case cmAll:
        return true;
    case cmNone:
        // The test is whether a category with the entry's id exists, not the id's value.
        return CategoryPosition(entry.CategoryId) == TIdIndex::kNone;
    case cmOne:
        // Raw ids are compared, so this matches even when no category with that id exists.
        return entry.CategoryId == FCategoryId;
    case cmNoMatch:
        break;
    }
    // cmNoMatch hides every entry.
    return false;
}

bool TEntryFilter::SearchMatches(size_t position) const {
    if (FQuery.empty())
        return true;
    const TExpense& entry = FStore.EntryAt(int(position));
    if (FCache) {
        // The cached lower-cased description is used when there is a cache; otherwise it is made
        // per call.
        if (Contains(FCache->LowerDescription(FStore, position), FQuery))
            return true;
    } else if (Contains(LowerCaseText(entry.Description), FQuery)) {
        return true;
    }
    const int category = CategoryPosition(entry.CategoryId);
    // Entries without a category match against the translated "Uncategorized".
    if (category != TIdIndex::kNone ? FNameHasQuery[size_t(category)] != 0 : FUncategorizedHasQuery)
        return true;
    // The amount is formatted only when the query could occur in an amount text.
    return FQueryMayBeAmount && Contains(AmountText(entry.Amount), FQuery);
}

bool TEntryFilter::Matches(size_t position) const {
    const TExpense& entry = FStore.EntryAt(int(position));
    // && short-circuits, so the search test, which may format texts, runs only after the cheap
    // tests pass.
    return KindMatches(entry) && InPeriod(entry) && CategoryMatches(entry) &&
           SearchMatches(position);
}
