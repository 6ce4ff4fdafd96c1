// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-data export and the merge / replace import of TStore.

#include "store/EntryIndex.h"
#include "store/Store.h"

#include "platform/FileIo.h"
#include "platform/WholeFile.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {

const char* const kOwnDataFileMessage = "Choose another file name than the app's own data file.";

// The ids of a store's categories, collected once for a pass over many
// entries (FindCategory scans the list for every one).
class TKnownCategories {
public:
    explicit TKnownCategories(const TStore& store) {
        FIds.reserve(store.Categories.size());
        for (const TCategory& c : store.Categories)
            FIds.insert(c.Id);
    }
    // An id that names no category counts as uncategorized everywhere, so an
    // entry carrying one is the twin of an uncategorized entry. Id 0 never
    // names a category, even when a hand-edited file has a category without
    // an id.
    int32_t Effective(int32_t categoryId) const {
        return categoryId != 0 && FIds.count(categoryId) ? categoryId : 0;
    }

private:
    std::unordered_set<int32_t> FIds;
};

// What FindCategoryByName answers, for an import that looks up every
// category of its source: the first category in list order for each kind
// and trimmed name compared ignoring case. It holds views of the names, so
// it is valid only while no name changes.
class TCategoriesByName {
public:
    explicit TCategoriesByName(TOwningList<TCategory>& categories) {
        for (TCategory& c : categories)
            Add(c);
    }
    TCategory* Find(std::string_view name, bool isIncome) const {
        const auto it = FByName.find({isIncome, TrimName(name)});
        return it == FByName.end() ? nullptr : it->second;
    }
    // Keeps an earlier category of the same name, as the list order does
    // when the new one comes after it.
    void Add(TCategory& category) {
        FByName.try_emplace({category.IsIncome, TrimName(category.Name)}, &category);
    }

private:
    using TKey = std::pair<bool, std::string_view>;
    struct TKeyLess {
        bool operator()(const TKey& a, const TKey& b) const {
            if (a.first != b.first)
                return a.first < b.first;
            return CompareNames(a.second, b.second) < 0;
        }
    };
    std::map<TKey, TCategory*, TKeyLess> FByName;
};

// Descriptions are compared trimmed: an imported entry is stored trimmed, so
// comparing the untrimmed text of the file would let a padded entry slip past
// its own earlier import.
TEntryKey KeyOf(const TExpense& entry, int32_t categoryId) {
    return {entry.IsIncome, entry.Date, entry.Amount, categoryId, TrimName(entry.Description)};
}

// What makes two templates the same for a merge: everything but the id and
// the next day, the category as the store sees it, the description trimmed
// as for entries. Ordered, so that a set of them answers in a logarithmic
// number of steps whatever an import file holds. The key refers to the
// description, which must stay alive and unchanged while the key is used.
struct TTemplateKey {
    bool IsIncome;
    int64_t Amount;
    int32_t CategoryId;
    std::string_view Description;
    TRepeatRule Rule;
    TDate Start;
    std::optional<TDate> End;
    bool Paused;

    auto Tied() const {
        return std::tie(IsIncome, Amount, CategoryId, Description, Rule.Unit, Rule.Every, Start,
                        End, Paused);
    }
    bool operator<(const TTemplateKey& other) const { return Tied() < other.Tied(); }
};

TTemplateKey KeyOf(const TRecurring& recurring, int32_t categoryId) {
    return {recurring.IsIncome, recurring.Amount, categoryId,    TrimName(recurring.Description),
            recurring.Rule,     recurring.Start,  recurring.End, recurring.Paused};
}

// Lets a store be imported into itself: both lists copied into a free store.
std::unique_ptr<TStore> CopyOfLists(const TStore& store) {
    auto copy = std::make_unique<TStore>(store.FileName);
    for (const TCategory& c : store.Categories)
        copy->Categories.Add(std::make_unique<TCategory>(c));
    for (const TExpense& e : store.Entries)
        copy->Entries.Add(std::make_unique<TExpense>(e));
    for (const TRecurring& r : store.Recurring)
        copy->Recurring.Add(std::make_unique<TRecurring>(r));
    copy->Budgets = store.Budgets;
    return copy;
}

} // namespace

void TStore::CheckWriteTarget(const std::string& target) const {
    // Writing over the backup would lose the only older version, over the
    // temporary file a save the next start would take up, and over the lock
    // let a second program in.
    for (const char* suffix : {"", kTemporarySuffix, kBackupSuffix, kLockSuffix}) {
        if (SameFile(target, FileName + suffix))
            throw EStoreError(kOwnDataFileMessage);
    }
}

void TStore::ExportTo(const std::string& target) const {
    CheckWriteTarget(target);
    // A hidden temporary file of its own beside the target, renamed over it:
    // never a folder created, never a neighbour of the user's replaced, and
    // nothing left behind when it fails.
    WriteWholeFile(target, BuildDocument(false));
}

bool TStore::EntryExists(const TExpense& source, int32_t mappedCategoryId) const {
    const TKnownCategories known(*this);
    const TEntryKey wanted = KeyOf(source, known.Effective(mappedCategoryId));
    for (const TExpense& e : Entries) {
        if (KeyOf(e, known.Effective(e.CategoryId)) == wanted)
            return true;
    }
    return false;
}

TImportCounts TStore::ImportFrom(const TStore& source, bool replaceAll) {
    if (&source == this)
        return ImportFrom(*CopyOfLists(source), replaceAll);

    // An import of a large file can run out of memory part way. Whatever it
    // changed until then is put back, so the store stays as it was and the
    // next save cannot write half an import. What is needed to undo is set
    // aside before anything changes.
    const int32_t nextId = NextId;
    TFreeIdScan freeIds = FFreeIdScan;
    const size_t entryCount = Entries.size();
    const size_t recurringCount = Recurring.size();
    std::map<int32_t, int64_t> budgets = Budgets;
    std::vector<const TCategory*> created;
    created.reserve(source.Categories.size());
    TOwningList<TCategory> replacedCategories;
    TOwningList<TExpense> replacedEntries;
    TOwningList<TRecurring> replacedRecurring;
    if (replaceAll) {
        Categories.Swap(replacedCategories);
        Entries.Swap(replacedEntries);
        Recurring.Swap(replacedRecurring);
        Budgets.clear();
    }
    try {
        return ImportLists(source, replaceAll, created);
    } catch (...) {
        if (replaceAll) {
            Categories.Swap(replacedCategories);
            Entries.Swap(replacedEntries);
            Recurring.Swap(replacedRecurring);
        } else {
            Entries.Truncate(entryCount);
            Recurring.Truncate(recurringCount);
            Categories.RemoveIf([&created](const TCategory& c) {
                return std::find(created.begin(), created.end(), &c) != created.end();
            });
        }
        NextId = nextId;
        FFreeIdScan = std::move(freeIds);
        Budgets = std::move(budgets);
        throw;
    }
}

TImportCounts TStore::ImportLists(const TStore& source, bool replaceAll,
                                  std::vector<const TCategory*>& created) {
    TImportCounts counts;

    // Source category id -> store category id. The first category of the
    // source with an id decides, as FindCategory would. Each new category is
    // what AddCategory would add; the order is checked once for them all.
    std::unordered_map<int32_t, int32_t> categoryMap;
    categoryMap.reserve(source.Categories.size());
    EnsureCategoriesSorted();
    TCategoriesByName byName(Categories);
    for (const TCategory& c : source.Categories) {
        TCategory* target = byName.Find(c.Name, c.IsIncome);
        if (!target) {
            target = &InsertCategory(c.Name, c.Icon, c.Color, c.IsIncome);
            created.push_back(target); // room was reserved
            byName.Add(*target);
            ++counts.Created;
        }
        // Entries with category 0 are uncategorized in the source; a
        // category without an id must not capture them.
        if (c.Id != 0)
            categoryMap.try_emplace(c.Id, target->Id);
    }
    ImportBudgets(source, categoryMap);

    // The index holds the store's entries and every entry this merge adds, so
    // the result equals testing each source entry, in order, against the
    // whole list with EntryExists.
    TEntryIndex index;
    if (!replaceAll) {
        const TKnownCategories known(*this);
        index.Reserve(Entries.size() + source.Entries.size());
        for (const TExpense& e : Entries)
            index.Add(KeyOf(e, known.Effective(e.CategoryId)));
    }
    Entries.Reserve(Entries.size() + source.Entries.size());

    for (const TExpense& s : source.Entries) {
        const auto found = categoryMap.find(s.CategoryId);
        const int32_t mapped = found == categoryMap.end() ? 0 : found->second;
        if (!replaceAll && index.Contains(KeyOf(s, mapped))) {
            ++counts.Skipped;
            continue;
        }
        TExpense& added = AddEntry(s.Date, s.Amount, mapped, s.Description, s.IsIncome);
        added.Created = s.Created;
        if (!replaceAll)
            index.Add(KeyOf(added, mapped));
        ++counts.Imported;
    }

    // Each template is compared with the store's as they stand, the ones
    // this merge added included (as for the entries, the set holds both). An
    // added one keeps its next day, as the entries it made come along with
    // the same import.
    std::set<TTemplateKey> templates;
    if (!replaceAll) {
        const TKnownCategories known(*this);
        for (const TRecurring& r : Recurring)
            templates.insert(KeyOf(r, known.Effective(r.CategoryId)));
    }
    Recurring.Reserve(Recurring.size() + source.Recurring.size());
    for (const TRecurring& s : source.Recurring) {
        const auto found = categoryMap.find(s.CategoryId);
        const int32_t mapped = found == categoryMap.end() ? 0 : found->second;
        if (!replaceAll && templates.count(KeyOf(s, mapped)))
            continue;
        auto added = std::make_unique<TRecurring>(s);
        added->Id = AllocateId();
        added->CategoryId = mapped;
        added->Description = std::string(TrimName(s.Description));
        const TRecurring& stored = Recurring.Add(std::move(added));
        // mapped is 0 or one of the store's categories: as the store sees it.
        if (!replaceAll)
            templates.insert(KeyOf(stored, mapped));
        ++counts.Templates;
    }
    return counts;
}

void TStore::ImportBudgets(const TStore& source,
                           const std::unordered_map<int32_t, int32_t>& categoryMap) {
    // A budget already set here stays (a replace cleared them all first);
    // the first source budget that lands on a category decides, and only
    // where that category can hold one.
    const std::unordered_set<int32_t> holders = BudgetIds(Categories);
    for (const auto& [id, amount] : source.Budgets) {
        if (id == kTotalBudget) {
            Budgets.try_emplace(kTotalBudget, amount);
            continue;
        }
        const auto found = categoryMap.find(id);
        if (found == categoryMap.end())
            continue;
        const int32_t target = found->second;
        if (target != kTotalBudget && holders.count(target))
            Budgets.try_emplace(target, amount);
    }
}
