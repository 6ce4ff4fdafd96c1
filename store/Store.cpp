// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Store.h"

#include "lang/Language.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {

// Folds only the bytes a-z onto A-Z; every other byte, including each byte of a UTF-8 sequence,
// compares by its own value.
char FoldAscii(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

// The one ordering that sorting, the is_sorted check and the upper_bound in InsertCategory all
// share; the binary search is only right when the list was sorted by this same comparison.
bool NameLess(const TCategory& a, const TCategory& b) {
    return CompareNames(a.Name, b.Name) < 0;
}

// Name is translated through Tr when seeding runs, so the seeded names follow the UI language of
// that moment; icon and colour are stored as given.
struct TSeed {
    TStr Name;
    const char* Icon;
    const char* Color;
};

} // namespace

// Bytes are tested as unsigned, so only control bytes and the space are cut; bytes of 0x80 and
// above, as in UTF-8 text, always stay. Text that is all blank gives an empty view. Example: "
// Food\t" gives "Food", a view into the argument.
std::string_view TrimName(std::string_view text) {
    size_t first = 0;
    size_t last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= 32)
        ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= 32)
        --last;
    return text.substr(first, last - first);
}

// After folding, 'a' compares as 'A' (0x41), so "a" sorts before "_" (0x5F). "food" and "FOOD"
// give 0.
int CompareNames(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(FoldAscii(a[i]));
        const auto cb = static_cast<unsigned char>(FoldAscii(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    // Equal up to the shorter length: the shorter one is first, so "Food" against "Foods" gives
    // -1.
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

void TCategory::Assign(const TCategory& source) {
    Id = source.Id;
    Name = source.Name;
    Icon = source.Icon;
    Color = source.Color;
    IsIncome = source.IsIncome;
}

void TExpense::Assign(const TExpense& source) {
    Id = source.Id;
    Date = source.Date;
    Amount = source.Amount;
    CategoryId = source.CategoryId;
    Description = source.Description;
    Created = source.Created;
    IsIncome = source.IsIncome;
}

// seen makes only the first category with an id decide that id. Example: an income category with
// id 5 followed by an expense category with id 5 leaves 5 out. kTotalBudget is always in the set.
std::unordered_set<int32_t> BudgetIds(const TOwningList<TCategory>& categories) {
    std::unordered_set<int32_t> ids{kTotalBudget};
    std::unordered_set<int32_t> seen;
    for (const TCategory& c : categories) {
        if (seen.insert(c.Id).second && !c.IsIncome)
            ids.insert(c.Id);
    }
    return ids;
}

TStore::TStore(std::string fileName) : FileName(std::move(fileName)) {}

// Usual path: with NextId 7, returns 7 and leaves NextId at 8.
int32_t TStore::AllocateId() {
    if (NextId < INT32_MAX)
        return NextId++;
    // The counter is exhausted (a file carried an id at the very top of the
    // range). Rather than wrap into negative ids, hand out the lowest ids that
    // no object uses; NextId stays at the top. The used ids are collected and
    // sorted once and then walked with a cursor: every id handed out here is
    // above the previous one, so an import of many entries into such a store
    // stays linear instead of sorting all ids per entry.
    if (!FFreeIdScan.Ready) {
        FFreeIdScan.Used.clear();
        // Room for one id per category and two per entry and template: the own id and the category
        // id.
        FFreeIdScan.Used.reserve(Categories.size() + 2 * (Entries.size() + Recurring.size()));
        for (const TCategory& c : Categories)
            FFreeIdScan.Used.push_back(c.Id);
        // The categories that entries name count as used even when they do
        // not exist: a new category must not take those entries in.
        for (const TExpense& e : Entries) {
            FFreeIdScan.Used.push_back(e.Id);
            FFreeIdScan.Used.push_back(e.CategoryId);
        }
        for (const TRecurring& r : Recurring) {
            FFreeIdScan.Used.push_back(r.Id);
            FFreeIdScan.Used.push_back(r.CategoryId);
        }
        // Sorted so that the walk below can move a single cursor forward across calls.
        std::sort(FFreeIdScan.Used.begin(), FFreeIdScan.Used.end());
        FFreeIdScan.Pos = 0;
        // The walk starts at 1, so 0 and negative ids are never handed out; used ids below 1 are
        // passed over by the loop.
        FFreeIdScan.Candidate = 1;
        FFreeIdScan.Ready = true;
    }
    const std::vector<int32_t>& used = FFreeIdScan.Used;
    size_t& pos = FFreeIdScan.Pos;
    int32_t& candidate = FFreeIdScan.Candidate;
    // Example: with Used {1,2,2,4}, the walk moves candidate from 1 to 3, skipping the duplicate
    // 2, and stops at 4; 3 is returned and candidate becomes 4. The next call bumps past 4 and
    // returns 5.
    while (pos < used.size() && used[pos] <= candidate) {
        if (used[pos] == candidate) {
            if (candidate == INT32_MAX)
                return candidate; // every positive id is taken
            ++candidate;
        }
        ++pos;
    }
    const int32_t id = candidate;
    // candidate is held at INT32_MAX instead of being incremented past it, which would overflow.
    if (candidate < INT32_MAX)
        ++candidate;
    return id;
}

TCategory* TStore::FindCategory(int32_t id) const {
    for (const TCategory& c : Categories) {
        if (c.Id == id)
            return const_cast<TCategory*>(&c);
    }
    return nullptr;
}

// Both names are trimmed and the kind has to match, so an expense category and an income category
// can share a name.
TCategory* TStore::FindCategoryByName(std::string_view name, bool isIncome) const {
    const std::string_view wanted = TrimName(name);
    for (const TCategory& c : Categories) {
        if (c.IsIncome == isIncome && SameName(TrimName(c.Name), wanted))
            return const_cast<TCategory*>(&c);
    }
    return nullptr;
}

TCategory& TStore::AddCategory(std::string_view name, std::string_view icon, std::string_view color,
                               bool isIncome) {
    // InsertCategory's upper_bound needs a sorted range, and a caller may have renamed a category
    // in place since the list was last sorted.
    EnsureCategoriesSorted();
    return InsertCategory(name, icon, color, isIncome);
}

void TStore::EnsureCategoriesSorted() {
    // One pass of comparisons, cheaper than the sort it saves.
    if (!std::is_sorted(Categories.begin(), Categories.end(), NameLess))
        SortCategories();
}

TCategory& TStore::InsertCategory(std::string_view name, std::string_view icon,
                                  std::string_view color, bool isIncome) {
    auto category = std::make_unique<TCategory>();
    category->Id = AllocateId();
    // The name is trimmed before it is positioned, so the sort key is the text that gets stored.
    category->Name = std::string(TrimName(name));
    category->Icon = std::string(icon);
    category->Color = std::string(color);
    category->IsIncome = isIncome;
    // After the last of equal names: where appending and a stable sort put it.
    const auto pos = std::upper_bound(Categories.begin(), Categories.end(), *category, NameLess);
    return Categories.Insert(size_t(pos - Categories.begin()), std::move(category));
}

// Entries and templates are moved to 0 before the category goes, so nothing still names the
// deleted id.
void TStore::DeleteCategory(int32_t id) {
    for (TExpense& e : Entries) {
        if (e.CategoryId == id)
            e.CategoryId = 0;
    }
    for (TRecurring& r : Recurring) {
        if (r.CategoryId == id)
            r.CategoryId = 0;
    }
    Categories.RemoveIf([id](const TCategory& c) { return c.Id == id; });
    // With id kTotalBudget, the total budget is kept.
    if (id != kTotalBudget)
        Budgets.erase(id);
}

int64_t TStore::BudgetOf(int32_t categoryId) const {
    const auto it = Budgets.find(categoryId);
    return it == Budgets.end() ? 0 : it->second;
}

void TStore::SetBudget(int32_t categoryId, int64_t amount) {
    // BudgetIds is rebuilt on each call, one pass over the categories. Example: 150000000000000 is
    // stored as kMaxBudget; an income category's id removes any budget it has.
    if (amount <= 0 || !BudgetIds(Categories).count(categoryId))
        Budgets.erase(categoryId);
    else
        Budgets[categoryId] = std::min(amount, kMaxBudget);
}

void TStore::SortCategories() {
    Categories.Sort(NameLess);
}

TExpense& TStore::AddEntry(const TDate& date, int64_t amount, int32_t categoryId,
                           std::string_view description, bool isIncome) {
    auto entry = std::make_unique<TExpense>();
    entry->Id = AllocateId();
    entry->Date = date;
    entry->Amount = amount;
    entry->CategoryId = categoryId;
    entry->Description = std::string(TrimName(description));
    // Created is taken from the clock at the moment of adding, whatever day Date is.
    entry->Created = Now();
    entry->IsIncome = isIncome;
    return Entries.Add(std::move(entry));
}

TExpense& TStore::AddEntry(const TDateTime& date, int64_t amount, int32_t categoryId,
                           std::string_view description, bool isIncome) {
    // The time of day is dropped; only the day is kept.
    return AddEntry(date.Date, amount, categoryId, description, isIncome);
}

void TStore::RemoveEntry(const TExpense* entry) {
    if (!entry)
        return;
    // A pointer this list does not hold gives a negative index, and nothing is removed.
    const std::ptrdiff_t pos = Entries.IndexOf(entry);
    if (pos >= 0)
        Entries.RemoveAt(size_t(pos));
}

int TStore::CountByKind(bool isIncome) const {
    int count = 0;
    for (const TExpense& e : Entries)
        count += e.IsIncome == isIncome;
    return count;
}

int TStore::CountInCategory(int32_t categoryId) const {
    int count = 0;
    for (const TExpense& e : Entries)
        count += e.CategoryId == categoryId;
    return count;
}

void TStore::SeedExpenseCategories() {
    if (CategoryCount() != 0)
        return;
    static const TSeed kSeeds[] = {
        {sCatFood, "food", "#F97316"},         {sCatTransport, "car", "#0EA5E9"},
        {sCatShopping, "shopping", "#EC4899"}, {sCatBills, "bills", "#F59E0B"},
        {sCatHealth, "health", "#EF4444"},     {sCatFun, "entertainment", "#8B5CF6"},
        {sCatOther, "other", "#64748B"},
    };
    for (const TSeed& seed : kSeeds)
        AddCategory(Tr(seed.Name), seed.Icon, seed.Color, false);
}

void TStore::SeedIncomeCategories() {
    if (IncomeDefaults)
        return;
    const bool hasIncome = std::any_of(Categories.begin(), Categories.end(),
                                       [](const TCategory& c) { return c.IsIncome; });
    if (!hasIncome) {
        static const TSeed kSeeds[] = {
            {sCatSalary, "work", "#10B981"},
            {sCatBusiness, "card", "#14B8A6"},
            {sCatGifts, "gift", "#EC4899"},
            {sCatOtherIncome, "trend", "#3B82F6"},
        };
        for (const TSeed& seed : kSeeds)
            AddCategory(Tr(seed.Name), seed.Icon, seed.Color, true);
    }
    // Set even when an income category already existed, so deleting every income category later
    // does not seed them again.
    IncomeDefaults = true;
}
