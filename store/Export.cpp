// Whole-data export and the merge / replace import of TStore.

#include "store/EntryIndex.h"
#include "store/Store.h"

#include "platform/FileIo.h"

#include <memory>
#include <unordered_map>

namespace {

const char* const kOwnDataFileMessage = "Choose another file name than the app's own data file.";

// An id that names no category counts as uncategorized everywhere, so an
// entry carrying one is the twin of an uncategorized entry. Id 0 never names
// a category, even when a hand-edited file has a category without an id.
int32_t EffectiveCategory(const TStore& store, int32_t categoryId) {
    return categoryId != 0 && store.FindCategory(categoryId) ? categoryId : 0;
}

// Descriptions are compared trimmed: an imported entry is stored trimmed, so
// comparing the untrimmed text of the file would let a padded entry slip past
// its own earlier import.
TEntryKey KeyOf(const TExpense& entry, int32_t categoryId) {
    return {entry.IsIncome, entry.Date, entry.Amount, categoryId, TrimName(entry.Description)};
}

// Lets a store be imported into itself: both lists copied into a free store.
std::unique_ptr<TStore> CopyOfLists(const TStore& store) {
    auto copy = std::make_unique<TStore>(store.FileName);
    for (const TCategory& c : store.Categories)
        copy->Categories.Add(std::make_unique<TCategory>(c));
    for (const TExpense& e : store.Entries)
        copy->Entries.Add(std::make_unique<TExpense>(e));
    return copy;
}

} // namespace

void TStore::ExportTo(const std::string& target) const {
    // The export is written to target + ".tmp" first and then renamed, so
    // that neighbour must not be the data file either.
    if (SameFile(target, FileName) || SameFile(target + ".tmp", FileName))
        throw EStoreError(kOwnDataFileMessage);
    WriteFileSafely(target, BuildDocument(false), false);
}

bool TStore::EntryExists(const TExpense& source, int32_t mappedCategoryId) const {
    const TEntryKey wanted = KeyOf(source, EffectiveCategory(*this, mappedCategoryId));
    for (const TExpense& e : Entries) {
        if (KeyOf(e, EffectiveCategory(*this, e.CategoryId)) == wanted)
            return true;
    }
    return false;
}

TImportCounts TStore::ImportFrom(const TStore& source, bool replaceAll) {
    if (&source == this)
        return ImportFrom(*CopyOfLists(source), replaceAll);

    TImportCounts counts;
    if (replaceAll) {
        Entries.Clear();
        Categories.Clear();
    }

    // Source category id -> store category id. The first category of the
    // source with an id decides, as FindCategory would.
    std::unordered_map<int32_t, int32_t> categoryMap;
    categoryMap.reserve(source.Categories.size());
    for (const TCategory& c : source.Categories) {
        const TCategory* target = FindCategoryByName(c.Name, c.IsIncome);
        if (!target) {
            target = &AddCategory(c.Name, c.Icon, c.Color, c.IsIncome);
            ++counts.Created;
        }
        // Entries with category 0 are uncategorized in the source; a
        // category without an id must not capture them.
        if (c.Id != 0)
            categoryMap.try_emplace(c.Id, target->Id);
    }

    // The index holds the store's entries and every entry this merge adds, so
    // the result equals testing each source entry, in order, against the
    // whole list with EntryExists.
    TEntryIndex index;
    if (!replaceAll) {
        index.Reserve(Entries.size() + source.Entries.size());
        for (const TExpense& e : Entries)
            index.Add(KeyOf(e, EffectiveCategory(*this, e.CategoryId)));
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
    return counts;
}
