// SPDX-License-Identifier: GPL-3.0-or-later
// The data file: reading it into the store (Load), writing the store as the
// data-file or export document (BuildDocument, Save), and replacing a file on
// disk without ever leaving a half-written one (WriteFileSafely).

#include "platform/DurableFile.h"
#include "platform/FileIo.h"
#include "store/DocumentReader.h"
#include "store/DocumentWriter.h"
#include "store/Store.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>

namespace {

// The budgets that stand: those on an id that can hold one (BudgetIds), each
// from 1 to kMaxBudget. A budget of an income category or of an id that
// names none is dropped, so none is left to come back with a category of
// that id.
std::map<int32_t, int64_t> StandingBudgets(const TOwningList<TCategory>& categories,
                                           std::map<int32_t, int64_t>&& budgets) {
    const std::unordered_set<int32_t> holders = BudgetIds(categories);
    for (auto it = budgets.begin(); it != budgets.end();) {
        if (holders.count(it->first) && it->second > 0 && it->second <= kMaxBudget)
            ++it;
        else
            it = budgets.erase(it);
    }
    return std::move(budgets);
}

void ApplyDocument(TStore& store, TDocument& doc) {
    // Invariant: NextId lies above every id. Computed in 64 bits, held at the
    // top of the 32-bit range (AllocateId then finds free ids), and never
    // below 1, since 0 means "no category".
    int64_t next = std::max<int64_t>(doc.NextId, 1);
    for (const auto& c : doc.Categories)
        next = std::max<int64_t>(next, int64_t(c->Id) + 1);
    // Also above every category an entry names, existing or not: a new
    // category must never take in entries that were uncategorized.
    for (const auto& e : doc.Entries)
        next = std::max({next, int64_t(e->Id) + 1, int64_t(e->CategoryId) + 1});
    for (const auto& r : doc.Recurring)
        next = std::max({next, int64_t(r->Id) + 1, int64_t(r->CategoryId) + 1});
    store.NextId = int32_t(std::min<int64_t>(next, INT32_MAX));

    if (doc.HasSettings) {
        if (doc.Language)
            store.Language = std::move(*doc.Language);
        if (doc.Dark)
            store.Dark = *doc.Dark;
        store.IncomeDefaults = doc.IncomeDefaults;
        if (doc.Currency)
            store.Currency = std::move(*doc.Currency);
        store.HighContrast = doc.HighContrast;
    }
    if (doc.HasAdmin) {
        store.AdminUser = std::move(doc.AdminUser);
        store.Salt = std::move(doc.Salt);
        store.Hash = std::move(doc.Hash);
        store.Iterations = doc.Iterations;
    }
    store.CategoryRules = std::move(doc.CategoryRules);
    store.CsvMappings = std::move(doc.CsvMappings);
    doc.Categories.shrink_to_fit();
    doc.Entries.shrink_to_fit();
    store.Categories.Adopt(std::move(doc.Categories));
    store.Entries.Adopt(std::move(doc.Entries));
    store.Recurring.Adopt(std::move(doc.Recurring));
    store.SortCategories();
    store.Budgets = StandingBudgets(store.Categories, std::move(doc.Budgets));
}

// With the data file missing, Load takes a leftover temporary file that is a
// whole document: it holds the newest data, which an earlier save wrote and
// synced before it was cut short. Before anything is written it becomes the
// data file, through the same rename as any commit. A temporary file that
// cannot be read keeps the save from going on, since it might be whole.
void AdoptWholeTemporary(const std::string& path, const std::string& temporary,
                         const std::string& folder, const TParallelOptions& parallel) {
    if (PathExists(path) || !PathExists(temporary) || !ReadDocument(temporary, parallel))
        return;
    if (!RenameNoReplace(temporary, path) || !SyncFolder(folder))
        throw EStoreError("Could not write the file " + path);
}

// Steps shared by Save and WriteFileSafely: the content goes to path + ".tmp"
// (produced by `produce`, synced), then the previous file moves aside or is
// deleted, and the temporary file takes its place.
//
// No step opens, truncates or deletes a file that may hold the only copy of
// the newest data: a whole temporary file that Load would take becomes the
// data file first (with a backup kept), and a leftover one is then older
// than the data file, damaged, or a second name of the data file left by an
// interrupted link + unlink, so it goes by its name and the new one is
// created afresh.
void ReplaceThroughTemporary(const std::string& path, bool keepBackup,
                             const TParallelOptions& parallel,
                             const std::function<void(TDurableFile&)>& produce) {
    const std::string folder = FolderOf(path);
    if (!folder.empty())
        CreateFolders(folder); // a failure shows when the temporary file cannot be created

    const std::string temporary = path + kTemporarySuffix;
    const std::string backup = path + kBackupSuffix;
    if (keepBackup)
        AdoptWholeTemporary(path, temporary, folder, parallel);
    if (PathExists(temporary))
        DeleteFile(temporary); // a failure shows when the new one cannot be created
    {
        // Any failure, the sync included, raises here; nothing else has been
        // touched and the temporary file is gone again.
        TDurableFile file(temporary);
        produce(file);
        file.Commit();
    }

    if (PathExists(path)) {
        if (keepBackup) {
            // The data file is the newest version here, so the backup (or a
            // second name of the data file) can go.
            if (PathExists(backup))
                DeleteFile(backup); // a failure shows in the rename below
            if (!RenameNoReplace(path, backup))
                throw EStoreError("Could not create the backup file " + backup);
        } else if (!DeleteFile(path)) {
            throw EStoreError("Could not replace the file " + path);
        }
    }
    if (!RenameNoReplace(temporary, path))
        throw EStoreError("Could not write the file " + path);
    // The renames are only durable once the folder itself is on the disk.
    if (!SyncFolder(folder))
        throw EStoreError("Could not write the file " + path);
}

} // namespace

void TStore::Load() {
    Categories.Clear();
    Entries.Clear();
    Recurring.Clear();
    Budgets.clear();
    NextId = 1;
    FFreeIdScan = {};

    if (!PathExists(FileName)) {
        // A save that was cut short after moving the data file aside leaves
        // the new text in .tmp and the previous one in .bak. Starting empty
        // would let the next save delete that backup, so take whichever of
        // them is still a whole document.
        if (FileName.empty())
            return;
        // A candidate that cannot be read raises the file layer's error, as
        // the data file would: falling back to the older one would start
        // with older data, and the next save would build on it.
        for (const char* suffix : {kTemporarySuffix, kBackupSuffix}) {
            const std::string candidate = FileName + suffix;
            if (!PathExists(candidate))
                continue;
            if (std::optional<TDocument> doc = ReadDocument(candidate, Parallel)) {
                ApplyDocument(*this, *doc);
                return;
            }
        }
        return;
    }
    std::optional<TDocument> doc = ReadDocument(FileName, Parallel);
    if (!doc)
        throw EStoreError("The data file is damaged: " + FileName);
    ApplyDocument(*this, *doc);
}

std::string TStore::BuildDocument(bool full) const {
    std::string text;
    text.reserve(DocumentSizeEstimate(*this)); // one allocation up front
    WriteDocument(*this, full, [&text](std::string_view piece) { text += piece; });
    return text;
}

void TStore::Save() const {
    // The same as writing BuildDocument(true) through WriteFileSafely, but
    // the document goes to the disk while it is being built.
    ReplaceThroughTemporary(FileName, true, Parallel, [this](TDurableFile& file) {
        WriteDocument(*this, true, [&file](std::string_view piece) { file.Write(piece); });
    });
}

void TStore::WriteFileSafely(const std::string& path, std::string_view text, bool keepBackup) {
    ReplaceThroughTemporary(path, keepBackup, TParallelOptions{},
                            [text](TDurableFile& file) { file.Write(text); });
}
