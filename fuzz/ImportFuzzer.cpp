// SPDX-License-Identifier: GPL-3.0-or-later
// Imports one document into another as the import command does, and checks
// what a merge and a replace promise.
//
// One input holds both documents: the bytes before its first NUL byte are the
// current data file, the bytes after it the file to import (an export or a
// data file). An input without a NUL byte is imported into itself: the same
// text serves as both. A document that holds a NUL byte never loads, so the
// split keeps every pair of loadable documents within reach.
//
// Either text may fail to load (EStoreError); the input ends there. Otherwise
// the source is merged into one copy of the current store and replaces the
// lists of another, each then saved and loaded back. Checked:
// - a plain model of the import made of the store's single-entry calls
//   (FindCategoryByName, AddCategory, EntryExists, AddEntry) writes the same
//   document and counts the same;
// - a merge keeps every category, entry and recurring template of the store
//   unchanged and in order, adds no entry that duplicates another and no
//   template that equals another (all fields but the id and the next day),
//   leaves every source entry and template in the store and creates a
//   category only for a name missing in its kind; merging the same source
//   again imports and creates nothing;
// - a merge keeps every budget of the store and adds the source's where the
//   category of the same name (or the total) has none; a replace takes the
//   source's budgets; every budget belongs to the total or an expense
//   category;
// - a replace keeps the login and settings, holds exactly the source's
//   entries and templates in order, each in a category of the name its source
//   category had, and one category per name and kind of the source; merging
//   the same source into the result imports nothing;
// - the counts add up, every new id is positive and unused, and NextId lies
//   above every id (or stays at the top of the range, where free ids are
//   handed out);
// - the saved file is the document the store writes, and it loads back into a
//   store that writes it again;
// - the source does not change, and importing a store into itself equals
//   importing a copy of it;
// - an import that is refused (EStoreError) leaves the store as it was.
//
// Build, run and replay as fuzz_load (fuzz/README.md); the binary is
// build-fuzz/fuzz/fuzz_import, the dictionary fuzz/import.dict, the kept
// inputs fuzz/corpus/import, replayed by the test fuzz_import_corpus.

#include "fuzz/FuzzSupport.h"
#include "fuzz/StoreChecks.h"
#include "store/Store.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_set>
#include <utility>

namespace {

struct TTexts {
    std::string_view Current;
    std::string_view Source;
};

TTexts Split(const uint8_t* data, size_t size) {
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    const size_t cut = all.find('\0');
    if (cut == std::string_view::npos)
        return {all, all};
    return {all.substr(0, cut), all.substr(cut + 1)};
}

// The store that the text loads into, or nullptr when it is damaged. The file
// stays for the store to be saved over.
std::unique_ptr<TStore> Loaded(const std::string& path, std::string_view text) {
    RemoveScratchFile(path);
    WriteScratchFile(path, text);
    auto store = std::make_unique<TStore>(path);
    try {
        store->Load();
    } catch (const EStoreError&) {
        return nullptr;
    }
    return store;
}

// Everything the store holds, under the same file name. (The caller compares
// one copy through the document, so that a field the store gains later and
// this misses shows.)
std::unique_ptr<TStore> CopyOf(const TStore& store) {
    auto copy = std::make_unique<TStore>(store.FileName);
    copy->NextId = store.NextId;
    copy->AdminUser = store.AdminUser;
    copy->Salt = store.Salt;
    copy->Hash = store.Hash;
    copy->Iterations = store.Iterations;
    copy->Language = store.Language;
    copy->Currency = store.Currency;
    copy->Dark = store.Dark;
    copy->IncomeDefaults = store.IncomeDefaults;
    copy->Parallel = store.Parallel;
    for (const TCategory& c : store.Categories)
        copy->Categories.Add(std::make_unique<TCategory>(c));
    for (const TExpense& e : store.Entries)
        copy->Entries.Add(std::make_unique<TExpense>(e));
    for (const TRecurring& r : store.Recurring)
        copy->Recurring.Add(std::make_unique<TRecurring>(r));
    copy->Budgets = store.Budgets;
    return copy;
}

bool SameSettings(const TStore& a, const TStore& b) {
    return a.AdminUser == b.AdminUser && a.Salt == b.Salt && a.Hash == b.Hash &&
           a.Iterations == b.Iterations && a.Language == b.Language && a.Currency == b.Currency &&
           a.Dark == b.Dark && a.IncomeDefaults == b.IncomeDefaults;
}

bool SameCategory(const TCategory& a, const TCategory& b) {
    return a.Id == b.Id && a.Name == b.Name && a.Icon == b.Icon && a.Color == b.Color &&
           a.IsIncome == b.IsIncome;
}

bool SameEntry(const TExpense& a, const TExpense& b) {
    return a.Id == b.Id && a.Date == b.Date && a.Amount == b.Amount &&
           a.CategoryId == b.CategoryId && a.Description == b.Description &&
           a.Created == b.Created && a.IsIncome == b.IsIncome;
}

bool SameRecurring(const TRecurring& a, const TRecurring& b) {
    return a.Id == b.Id && a.Next == b.Next && a.IsIncome == b.IsIncome && a.Amount == b.Amount &&
           a.CategoryId == b.CategoryId && a.Description == b.Description && a.Rule == b.Rule &&
           a.Start == b.Start && a.End == b.End && a.Paused == b.Paused;
}

// Field by field, so that comparing stores costs no document: the writer
// reserves a large buffer per document, which under AddressSanitizer is a
// fresh mapping each time and would dominate a run.
bool SameStore(const TStore& a, const TStore& b) {
    if (a.NextId != b.NextId || !SameSettings(a, b) || a.CategoryCount() != b.CategoryCount() ||
        a.EntryCount() != b.EntryCount() || a.Recurring.size() != b.Recurring.size() ||
        a.Budgets != b.Budgets)
        return false;
    for (size_t i = 0; i < a.Recurring.size(); ++i)
        if (!SameRecurring(a.Recurring[i], b.Recurring[i]))
            return false;
    for (int i = 0; i < a.CategoryCount(); ++i)
        if (!SameCategory(a.CategoryAt(i), b.CategoryAt(i)))
            return false;
    for (int i = 0; i < a.EntryCount(); ++i)
        if (!SameEntry(a.EntryAt(i), b.EntryAt(i)))
            return false;
    return true;
}

bool SameCounts(const TImportCounts& a, const TImportCounts& b) {
    return a.Imported == b.Imported && a.Skipped == b.Skipped && a.Created == b.Created &&
           a.Templates == b.Templates;
}

// Categories match by kind and trimmed name with the ASCII letters folded;
// written out here once more rather than taken from the store.
using TNameKey = std::pair<bool, std::string>;

TNameKey NameKey(const TCategory& c) {
    std::string name(TrimName(c.Name));
    for (char& ch : name)
        if (ch >= 'a' && ch <= 'z')
            ch = char(ch - 'a' + 'A');
    return {c.IsIncome, std::move(name)};
}

// The first category in list order of each name; a name maps to its id.
std::map<TNameKey, int32_t> FirstByName(const TStore& store) {
    std::map<TNameKey, int32_t> first;
    for (const TCategory& c : store.Categories)
        first.try_emplace(NameKey(c), c.Id);
    return first;
}

// The category an entry of the source names: the first with that id, and
// none for id 0.
const TCategory* SourceCategory(const TStore& source, const TExpense& entry) {
    return entry.CategoryId != 0 ? source.FindCategory(entry.CategoryId) : nullptr;
}

// The store's category that a source category id lands in: the first of
// the same name and kind, or 0 (uncategorized).
int32_t SourceCategoryOf(const TStore& source, const std::map<TNameKey, int32_t>& targetNames,
                         int32_t categoryId) {
    const TCategory* from = categoryId != 0 ? source.FindCategory(categoryId) : nullptr;
    if (!from)
        return 0;
    const auto it = targetNames.find(NameKey(*from));
    FuzzCheck(it != targetNames.end(), "the store holds every category name of the source");
    return it->second;
}

// The same for a source entry.
int32_t MappedCategory(const TStore& source, const std::map<TNameKey, int32_t>& targetNames,
                       const TExpense& entry) {
    return SourceCategoryOf(source, targetNames, entry.CategoryId);
}

// The fields that make two entries duplicates; a category id that names no
// category of the store counts as uncategorized.
using TDuplicateKey = std::tuple<bool, int, int, int, int64_t, int32_t, std::string>;

TDuplicateKey DuplicateKey(const TExpense& e, int32_t categoryId,
                           const std::unordered_set<int32_t>& categoryIds) {
    const int32_t effective = categoryId != 0 && categoryIds.count(categoryId) ? categoryId : 0;
    return {e.IsIncome,
            e.Date.Year,
            e.Date.Month,
            e.Date.Day,
            e.Amount,
            effective,
            std::string(TrimName(e.Description))};
}

std::unordered_set<int32_t> CategoryIds(const TStore& store) {
    std::unordered_set<int32_t> ids;
    for (const TCategory& c : store.Categories)
        ids.insert(c.Id);
    return ids;
}

// Every id the store's objects carry or name.
std::set<int32_t> UsedIds(const TStore& store) {
    std::set<int32_t> used;
    for (const TCategory& c : store.Categories)
        used.insert(c.Id);
    for (const TExpense& e : store.Entries) {
        used.insert(e.Id);
        used.insert(e.CategoryId);
    }
    for (const TRecurring& r : store.Recurring) {
        used.insert(r.Id);
        used.insert(r.CategoryId);
    }
    return used;
}

// A new object's id: positive and not used yet; it is used from now on.
void CheckFreshId(std::set<int32_t>& used, int32_t id) {
    FuzzCheck(id > 0, "a new object gets a positive id");
    FuzzCheck(used.insert(id).second, "a new object gets an id no other object has or names");
}

void CheckNextId(const TStore& store) {
    FuzzCheck(store.NextId >= 1, "NextId is positive");
    if (store.NextId == INT32_MAX)
        return; // the counter is exhausted; AllocateId hands out free ids
    const std::set<int32_t> used = UsedIds(store);
    FuzzCheck(used.empty() || *used.rbegin() < store.NextId, "NextId lies above every id");
}

void CheckCategoryOrder(const TStore& store) {
    FuzzCheck(std::is_sorted(store.Categories.begin(), store.Categories.end(),
                             [](const TCategory& a, const TCategory& b) {
                                 return CompareNames(a.Name, b.Name) < 0;
                             }),
              "the categories stay sorted by name");
}

// Templates are twins when all but the id and the next day agree, the
// category as the store sees it and the description trimmed; `wanted` is
// already mapped into the store.
bool SameTemplate(const TStore& store, const TRecurring& r, const TRecurring& wanted) {
    const int32_t category =
        r.CategoryId != 0 && store.FindCategory(r.CategoryId) ? r.CategoryId : 0;
    TRecurring seen = r;
    seen.Id = wanted.Id;
    seen.Next = wanted.Next;
    seen.CategoryId = category;
    seen.Description = std::string(TrimName(r.Description));
    return SameRecurring(seen, wanted);
}

// The import written with the store's single-entry calls, as the rules say:
// each source category is looked up by name and added when missing, each
// source entry lands in the category of its category's name and, in a
// merge, is skipped when EntryExists finds its twin.
std::unique_ptr<TStore> ModelImport(const TStore& before, const TStore& source, bool replaceAll,
                                    TImportCounts& counts) {
    std::unique_ptr<TStore> store = CopyOf(before);
    if (replaceAll) {
        store->Entries.Clear();
        store->Categories.Clear();
        store->Recurring.Clear();
    }
    for (const TCategory& c : source.Categories) {
        if (!store->FindCategoryByName(c.Name, c.IsIncome)) {
            store->AddCategory(c.Name, c.Icon, c.Color, c.IsIncome);
            ++counts.Created;
        }
    }
    // Budgets: each source budget, in id order, lands on the category of
    // its category's name unless that one has a budget already.
    if (replaceAll)
        store->Budgets.clear();
    for (const auto& [id, amount] : source.Budgets) {
        const TCategory* from = id == kTotalBudget ? nullptr : source.FindCategory(id);
        const TCategory* to =
            from ? store->FindCategoryByName(from->Name, from->IsIncome) : nullptr;
        // A category without an id (0) holds none: 0 is the total's key.
        if (to && to->Id == kTotalBudget)
            continue;
        const int32_t target = to ? to->Id : kTotalBudget;
        if ((to || id == kTotalBudget) && store->BudgetOf(target) == 0)
            store->SetBudget(target, amount);
    }
    for (const TExpense& s : source.Entries) {
        const TCategory* from = SourceCategory(source, s);
        const TCategory* to =
            from ? store->FindCategoryByName(from->Name, from->IsIncome) : nullptr;
        FuzzCheck(to || !from, "the model finds the category it made");
        const int32_t mapped = to ? to->Id : 0;
        if (!replaceAll && store->EntryExists(s, mapped)) {
            ++counts.Skipped;
            continue;
        }
        store->AddEntry(s.Date, s.Amount, mapped, s.Description, s.IsIncome).Created = s.Created;
        ++counts.Imported;
    }
    for (const TRecurring& s : source.Recurring) {
        const TCategory* from = s.CategoryId != 0 ? source.FindCategory(s.CategoryId) : nullptr;
        const TCategory* to =
            from ? store->FindCategoryByName(from->Name, from->IsIncome) : nullptr;
        TRecurring wanted = s;
        wanted.CategoryId = to ? to->Id : 0;
        wanted.Description = std::string(TrimName(s.Description));
        if (!replaceAll &&
            std::any_of(store->Recurring.begin(), store->Recurring.end(),
                        [&](const TRecurring& r) { return SameTemplate(*store, r, wanted); }))
            continue;
        wanted.Id = store->AllocateId();
        store->Recurring.Add(std::make_unique<TRecurring>(wanted));
        ++counts.Templates;
    }
    return store;
}

void CheckAgainstModel(const TStore& before, const TStore& source, bool replaceAll,
                       const TStore& after, const TImportCounts& counts) {
    TImportCounts expected;
    const std::unique_ptr<TStore> model = ModelImport(before, source, replaceAll, expected);
    FuzzCheck(SameCounts(counts, expected), "the import counts as its model does");
    FuzzCheck(SameStore(after, *model), "the import ends where its model does");
}

void CheckMerge(const TStore& before, const TStore& source, const TStore& after,
                const TImportCounts& counts) {
    FuzzCheck(counts.Imported + counts.Skipped == source.EntryCount(),
              "merge: imported and skipped add up to the source's entries");
    FuzzCheck(after.EntryCount() == before.EntryCount() + counts.Imported,
              "merge: the store gains the imported entries");
    FuzzCheck(after.CategoryCount() == before.CategoryCount() + counts.Created,
              "merge: the store gains the created categories");
    FuzzCheck(SameSettings(before, after), "merge keeps the login and settings");
    CheckCategoryOrder(after);
    CheckBudgets(after);
    for (const auto& [id, amount] : before.Budgets)
        FuzzCheck(after.BudgetOf(id) == amount, "merge keeps every budget of the store");
    if (source.BudgetOf(kTotalBudget) != 0)
        FuzzCheck(after.BudgetOf(kTotalBudget) != 0, "merge leaves a total budget");
    CheckNextId(after);

    // The store's entries stay first and unchanged; its categories keep
    // their order, the new ones standing between them.
    for (int i = 0; i < before.EntryCount(); ++i)
        FuzzCheck(SameEntry(before.EntryAt(i), after.EntryAt(i)),
                  "merge keeps every entry of the store");
    std::set<int32_t> used = UsedIds(before);
    std::set<TNameKey> names;
    for (const TCategory& c : before.Categories)
        names.insert(NameKey(c));
    int kept = 0;
    for (const TCategory& c : after.Categories) {
        if (kept < before.CategoryCount() && SameCategory(c, before.CategoryAt(kept))) {
            ++kept;
            continue;
        }
        CheckFreshId(used, c.Id);
        FuzzCheck(TrimName(c.Name) == c.Name, "merge creates categories with trimmed names");
        FuzzCheck(names.insert(NameKey(c)).second,
                  "merge creates a category only for a name missing in its kind");
    }
    FuzzCheck(kept == before.CategoryCount(), "merge keeps every category of the store");
    for (const TCategory& c : source.Categories)
        FuzzCheck(names.count(NameKey(c)) == 1, "merge leaves every source category's name");

    // No added entry is the twin of one before it, and every source entry
    // has its twin in the store now.
    const std::unordered_set<int32_t> categoryIds = CategoryIds(after);
    std::set<TDuplicateKey> keys;
    for (int i = 0; i < after.EntryCount(); ++i) {
        const TExpense& e = after.EntryAt(i);
        const bool added = keys.insert(DuplicateKey(e, e.CategoryId, categoryIds)).second;
        if (i >= before.EntryCount()) {
            CheckFreshId(used, e.Id);
            FuzzCheck(added, "merge adds no twin of an entry");
        }
    }
    const std::map<TNameKey, int32_t> targetNames = FirstByName(after);
    for (const TExpense& s : source.Entries) {
        const int32_t mapped = MappedCategory(source, targetNames, s);
        FuzzCheck(keys.count(DuplicateKey(s, mapped, categoryIds)) == 1,
                  "merge leaves every source entry in the store");
    }

    FuzzCheck(after.Recurring.size() == before.Recurring.size() + size_t(counts.Templates),
              "merge: the store gains the added templates");
    for (size_t i = 0; i < after.Recurring.size(); ++i) {
        const TRecurring& r = after.Recurring[i];
        if (i < before.Recurring.size()) {
            FuzzCheck(SameRecurring(r, before.Recurring[i]), "merge keeps every template");
            continue;
        }
        CheckFreshId(used, r.Id);
        for (size_t k = 0; k < i; ++k)
            FuzzCheck(!SameTemplate(after, after.Recurring[k], r), "merge adds no twin template");
    }
    for (const TRecurring& s : source.Recurring) {
        TRecurring wanted = s;
        wanted.CategoryId = SourceCategoryOf(source, targetNames, s.CategoryId);
        wanted.Description = std::string(TrimName(s.Description));
        FuzzCheck(std::any_of(after.Recurring.begin(), after.Recurring.end(),
                              [&](const TRecurring& r) { return SameTemplate(after, r, wanted); }),
                  "merge leaves every source template in the store");
    }
}

void CheckReplace(const TStore& before, const TStore& source, const TStore& after,
                  const TImportCounts& counts) {
    FuzzCheck(counts.Skipped == 0 && counts.Imported == source.EntryCount(),
              "replace imports every source entry");
    FuzzCheck(after.EntryCount() == source.EntryCount(), "replace holds the source's entries");
    FuzzCheck(after.CategoryCount() == counts.Created, "replace holds only created categories");
    FuzzCheck(SameSettings(before, after), "replace keeps the login and settings");
    CheckCategoryOrder(after);
    CheckBudgets(after);
    FuzzCheck(after.BudgetOf(kTotalBudget) == source.BudgetOf(kTotalBudget),
              "replace takes the total budget of the source");
    FuzzCheck(after.Budgets.size() <= source.Budgets.size(),
              "replace takes no budget the source does not hold");
    CheckNextId(after);

    std::set<int32_t> used;
    std::set<TNameKey> names;
    for (const TCategory& c : after.Categories) {
        CheckFreshId(used, c.Id);
        FuzzCheck(TrimName(c.Name) == c.Name, "replace creates categories with trimmed names");
        FuzzCheck(names.insert(NameKey(c)).second, "replace makes one category per name and kind");
    }
    std::set<TNameKey> sourceNames;
    for (const TCategory& c : source.Categories)
        sourceNames.insert(NameKey(c));
    FuzzCheck(names == sourceNames, "replace makes a category for each name of the source");

    for (int i = 0; i < after.EntryCount(); ++i) {
        const TExpense& s = source.EntryAt(i);
        const TExpense& e = after.EntryAt(i);
        CheckFreshId(used, e.Id);
        FuzzCheck(e.IsIncome == s.IsIncome && e.Date == s.Date && e.Amount == s.Amount &&
                      e.Description == TrimName(s.Description) && e.Created == s.Created,
                  "replace copies every entry of the source in order");
        const TCategory* from = SourceCategory(source, s);
        const TCategory* to = e.CategoryId != 0 ? after.FindCategory(e.CategoryId) : nullptr;
        FuzzCheck(from ? to && NameKey(*to) == NameKey(*from) : e.CategoryId == 0,
                  "replace keeps each entry in a category of the same name");
    }
    FuzzCheck(after.Recurring.size() == source.Recurring.size() &&
                  size_t(counts.Templates) == source.Recurring.size(),
              "replace holds the source's templates");
    const std::map<TNameKey, int32_t> targetNames = FirstByName(after);
    for (size_t i = 0; i < after.Recurring.size(); ++i) {
        const TRecurring& r = after.Recurring[i];
        TRecurring wanted = source.Recurring[i];
        CheckFreshId(used, r.Id);
        wanted.Id = r.Id;
        wanted.CategoryId = SourceCategoryOf(source, targetNames, wanted.CategoryId);
        wanted.Description = std::string(TrimName(wanted.Description));
        FuzzCheck(SameRecurring(r, wanted), "replace copies every template of the source in order");
    }
}

// Saves the store and loads the file into a new one, which must write the
// same document.
std::unique_ptr<TStore> SaveAndReload(const TStore& store) {
    const std::string document = store.BuildDocument(true);
    store.Save();
    FuzzCheck(ReadScratchFile(store.FileName) == document,
              "Save writes the document the store builds");
    auto again = std::make_unique<TStore>(store.FileName);
    again->Load(); // our own file: any error here is a find
    FuzzCheck(again->BuildDocument(true) == document,
              "the saved file loads back into the same document");
    return again;
}

// A merge of a source whose every entry and category name the store holds
// already.
void CheckMergeAgainChangesNothing(TStore& store, const TStore& source) {
    const std::unique_ptr<TStore> before = CopyOf(store);
    const TImportCounts counts = store.ImportFrom(source, false);
    FuzzCheck(counts.Imported == 0 && counts.Created == 0 && counts.Templates == 0 &&
                  counts.Skipped == source.EntryCount(),
              "merging the same source again skips every entry");
    FuzzCheck(SameStore(store, *before), "merging the same source again changes nothing");
}

void CheckSelfImport(const TStore& store, bool replaceAll) {
    const std::unique_ptr<TStore> self = CopyOf(store);
    const std::unique_ptr<TStore> other = CopyOf(store);
    const std::unique_ptr<TStore> copy = CopyOf(store);
    const TImportCounts fromSelf = self->ImportFrom(*self, replaceAll);
    const TImportCounts fromCopy = other->ImportFrom(*copy, replaceAll);
    FuzzCheck(SameCounts(fromSelf, fromCopy) && SameStore(*self, *other),
              "importing a store into itself equals importing a copy of it");
}

void RunImport(const TStore& source, std::string_view currentText, bool replaceAll) {
    std::unique_ptr<TStore> store =
        Loaded(ScratchPath(replaceAll ? "replaced.json" : "merged.json"), currentText);
    if (!store)
        return;
    CheckNextId(*store);
    const std::unique_ptr<TStore> before = CopyOf(*store);
    FuzzCheck(before->BuildDocument(true) == store->BuildDocument(true),
              "a copy of the store writes the same document");
    TImportCounts counts;
    try {
        counts = store->ImportFrom(source, replaceAll);
    } catch (const EStoreError&) {
        // An import it refuses must leave the store as it was.
        FuzzCheck(SameStore(*store, *before), "a refused import leaves the store unchanged");
        return;
    }
    if (replaceAll)
        CheckReplace(*before, source, *store, counts);
    else
        CheckMerge(*before, source, *store, counts);
    CheckAgainstModel(*before, source, replaceAll, *store, counts);

    const std::unique_ptr<TStore> reloaded = SaveAndReload(*store);
    CheckMergeAgainChangesNothing(*reloaded, source);
    CheckSelfImport(*before, replaceAll);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const TTexts texts = Split(data, size);
    const std::unique_ptr<TStore> source = Loaded(ScratchPath("source.json"), texts.Source);
    if (!source)
        return 0;
    CheckNextId(*source);
    const std::unique_ptr<TStore> unchanged = CopyOf(*source);
    RunImport(*source, texts.Current, false);
    RunImport(*source, texts.Current, true);
    FuzzCheck(SameStore(*source, *unchanged), "an import leaves its source alone");
    return 0;
}
