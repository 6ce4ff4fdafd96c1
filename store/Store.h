// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole data set of one user in memory: categories, entries (expenses and
// incomes alike), the identifier counter, the settings and the admin account,
// and the data file they are kept in.
//
// The store owns its categories and entries. Callers may hold plain
// references to them only while the object stays in the store; adding
// objects never moves the existing ones.

#include "lang/Calendar.h"
#include "store/OwningList.h"
#include "store/Parallel.h"
#include "store/Recurring.h"
#include "store/StatementMemory.h"

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// The error of the data file, the export and the import: an English message
// that callers show inside a localized message box.
class EStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TCategory {
public:
    int32_t Id = 0;
    std::string Name;
    std::string Icon;  // stored name of a category icon, e.g. "food"
    std::string Color; // "#RRGGBB" in upper case, or empty
    bool IsIncome = false;

    // Copies every field, Id and kind included.
    void Assign(const TCategory& source);
};

// One class for both kinds of entry; the kind is IsIncome.
class TExpense {
public:
    int32_t Id = 0;
    TDate Date;
    int64_t Amount = 0;     // hundredths of the currency unit: 1250 is 12.50
    int32_t CategoryId = 0; // 0, or an id naming no category: uncategorized
    std::string Description;
    TDateTime Created; // when AddEntry ran; only its day survives a reload
    bool IsIncome = false;

    // Copies every field, Id, Created and kind included.
    void Assign(const TExpense& source);
};

// The key of the total monthly budget for all expenses in TStore::Budgets;
// 0 names no category.
constexpr int32_t kTotalBudget = 0;
// The largest budget: the largest amount that can be typed, so that twelve
// months of it still fit in the arithmetic of the views.
constexpr int64_t kMaxBudget = 99999999999999;
// The ids that can hold a budget: kTotalBudget, and each id whose first
// category in list order (the one FindCategory finds; a hand-made file may
// give two categories one id) is an expense category. Collected once for a
// pass over many budgets.
std::unordered_set<int32_t> BudgetIds(const TOwningList<TCategory>& categories);

// Result of ImportFrom.
struct TImportCounts {
    int Imported = 0;  // entries added
    int Skipped = 0;   // entries that already existed (merge only)
    int Created = 0;   // categories added
    int Templates = 0; // recurring templates added
};

class TStore {
public:
    std::string FileName;
    TOwningList<TCategory> Categories; // sorted by name (SortCategories)
    TOwningList<TExpense> Entries;     // insertion order; never sorted here
    TOwningList<TRecurring> Recurring; // the templates, in the order they were made
    int32_t NextId = 1;
    std::string AdminUser;
    std::string Salt; // hex text of the password salt
    std::string Hash; // hex text of the derived password key
    int32_t Iterations = 0;
    std::string Language = "en";
    std::string Currency = "\u20AC";
    bool Dark = true;
    bool IncomeDefaults = false; // the default income categories were seeded once
    // Stronger colours for text and borders. Written to the file only when on,
    // so a file from before it reads and saves unchanged.
    bool HighContrast = false;
    // Monthly budgets in hundredths: an expense category's id, or kTotalBudget,
    // to an amount from 1 to kMaxBudget. Load keeps only those of expense
    // categories (and the total); DeleteCategory drops the category's.
    std::map<int32_t, int64_t> Budgets;
    // The statement import's category rules and the CSV mappings it
    // remembers per bank. Written to the file only when not empty, so a file
    // from before them reads and saves unchanged.
    std::vector<TCategoryRule> CategoryRules;
    std::vector<TCsvMapping> CsvMappings;

    // A store with the defaults above for the given data file; reads nothing.
    explicit TStore(std::string fileName);
    TStore(const TStore&) = delete;
    TStore& operator=(const TStore&) = delete;

    int CategoryCount() const { return int(Categories.size()); }
    TCategory& CategoryAt(int index) { return Categories[size_t(index)]; }
    const TCategory& CategoryAt(int index) const { return Categories[size_t(index)]; }
    int EntryCount() const { return int(Entries.size()); }
    TExpense& EntryAt(int index) { return Entries[size_t(index)]; }
    const TExpense& EntryAt(int index) const { return Entries[size_t(index)]; }
    // Returns NextId and advances it.
    int32_t AllocateId();

    // --- Categories ---
    // The lookups scan the list, so they stay right whatever a caller edits
    // in place; a pass over many entries collects the ids once instead.
    // The first category, in list order, with that id; nullptr when none.
    TCategory* FindCategory(int32_t id) const;
    // The first category, in list order, of that kind whose trimmed name equals
    // the trimmed argument with ASCII letters compared ignoring case.
    TCategory* FindCategoryByName(std::string_view name, bool isIncome) const;
    // Name trimmed, icon and colour stored unchanged; keeps the list sorted.
    TCategory& AddCategory(std::string_view name, std::string_view icon, std::string_view color,
                           bool isIncome);
    // Entries and recurring templates of that category become uncategorized
    // (CategoryId 0); then every category with that id is removed, and its
    // budget.
    void DeleteCategory(int32_t id);
    // The monthly budget of an expense category, or with kTotalBudget of all
    // expenses; 0 when there is none.
    int64_t BudgetOf(int32_t categoryId) const;
    // Sets that budget; an amount of 0 or less removes it, and so does an
    // id that names no expense category (other than kTotalBudget). Amounts
    // above kMaxBudget are held at it.
    void SetBudget(int32_t categoryId, int64_t amount);
    // Sorts by name, ASCII letters compared ignoring case. Callers that rename
    // a category in place call this afterwards.
    void SortCategories();

    // --- Entries ---
    // The date keeps only its day; description trimmed; Created = now.
    TExpense& AddEntry(const TDate& date, int64_t amount, int32_t categoryId,
                       std::string_view description, bool isIncome);
    TExpense& AddEntry(const TDateTime& date, int64_t amount, int32_t categoryId,
                       std::string_view description, bool isIncome);
    // Removes and destroys the entry when it is in this store; otherwise does nothing.
    void RemoveEntry(const TExpense* entry);
    int CountByKind(bool isIncome) const;
    int CountInCategory(int32_t categoryId) const;
    // The duplicate test of a merge import: an entry of the same kind, day,
    // amount and description whose CategoryId is the mapped category.
    bool EntryExists(const TExpense& source, int32_t mappedCategoryId) const;

    // --- Recurring entries ---
    TRecurring* FindRecurring(int32_t id) const;
    // A template repeating the entry, which counts as its first occurrence:
    // Start is the entry's day and Next the day after it. Creates nothing
    // else; CreateDueEntries does.
    TRecurring& AddRecurring(const TExpense& first, const TRepeatRule& rule);
    // Removes and destroys the template; the entries it made stay.
    void RemoveRecurring(const TRecurring* recurring);
    // The templates with more than kCatchUpLimit occurrences due by today,
    // which CreateDueEntries leaves alone unless told otherwise.
    std::vector<TRecurring*> TemplatesOverLimit(const TDate& today) const;
    // Creates every occurrence due by today as an ordinary entry, oldest day
    // first, and moves each template's Next past it. A template over the
    // limit is left as it is unless its id is in `unlimited`. Paused and
    // ended templates create nothing. Does not save; the caller saves once.
    // The number of entries created.
    int CreateDueEntries(const TDate& today, const std::vector<int32_t>& unlimited = {});
    // Leaves out the occurrences due by today: Next becomes the day after.
    static void SkipMissed(TRecurring& recurring, const TDate& today);
    // Pausing keeps Next; resuming goes on from today, so what fell due
    // while paused is not made up for.
    static void SetPaused(TRecurring& recurring, bool paused, const TDate& today);

    // --- Default categories (names in the current UI language) ---
    // Only when the store has no categories at all: the seven expense categories.
    void SeedExpenseCategories();
    // Only while IncomeDefaults is false: the four income categories unless an
    // income category exists, then IncomeDefaults = true. Does not save; the
    // caller saves afterwards.
    void SeedIncomeCategories();

    // --- Data file ---
    // How Load shares the parsing of a large file out over threads.
    TParallelOptions Parallel;
    // Replaces the lists and reads the settings and account from FileName.
    // A missing file gives an empty store, unless a leftover FileName.tmp or,
    // failing that, FileName.bak from an interrupted save reads as a JSON
    // object: then that is loaded. Raises EStoreError for a damaged file; an
    // unreadable file, a leftover one included, raises the file layer's
    // std::system_error.
    void Load();
    // The indented document: the data-file form when full is true, otherwise
    // the export form (only the currency of the settings, no account, and the
    // moment of the export).
    std::string BuildDocument(bool full) const;
    // BuildDocument(true) written to FileName through WriteFileSafely with a backup.
    void Save() const;
    // Writes text to path through path + ".tmp"; with keepBackup the previous
    // file becomes path + ".bak", otherwise it is deleted. With keepBackup, a
    // whole path + ".tmp" left where path is missing (what Load takes) first
    // becomes path, so it is kept as the backup. Raises EStoreError
    // (or the file layer's std::system_error when the temporary file cannot
    // be written, or such a leftover one cannot be read).
    static void WriteFileSafely(const std::string& path, std::string_view text, bool keepBackup);

    // --- Export and import ---
    // Raises EStoreError when the target of an export (or any file the user
    // has the program write) is the data file or one of its neighbours: the
    // temporary file of a save, the backup or the lock. Compared as files
    // (a symbolic or hard link to one of them is refused too), and by the
    // absolute path where the target does not exist yet.
    void CheckWriteTarget(const std::string& target) const;
    // Writes the export document to the target (see CheckWriteTarget), which
    // is replaced whole in one step or left as it was. Its folder must exist.
    void ExportTo(const std::string& target) const;
    // Merges (replaceAll false) or replaces the categories, entries and
    // budgets with those of the source: a merge adds a source budget only
    // where the store's category (or the total) has none. Does not save. All or nothing: when it
    // fails (out of memory), the store is left exactly as it was.
    TImportCounts ImportFrom(const TStore& source, bool replaceAll);

    // --- Admin account ---
    // AdminUser, Hash and Salt are all non-empty.
    bool HasAccount() const;
    // New salt, 300000 iterations and the derived hash; does not save.
    void SetCredentials(const std::string& user, const std::string& password);
    bool VerifyLogin(const std::string& user, const std::string& password) const;

private:
    // Sorts the categories unless they are in order already: a caller may
    // have renamed one in place and not sorted since.
    void EnsureCategoriesSorted();
    // The work of ImportFrom, which undoes it when it fails; every category
    // it adds is recorded in created (whose room the caller reserved).
    TImportCounts ImportLists(const TStore& source, bool replaceAll,
                              std::vector<const TCategory*>& created);
    // The source's budgets on the categories its ids map to (source id to
    // the store's category), where the store has none yet.
    void ImportBudgets(const TStore& source,
                       const std::unordered_map<int32_t, int32_t>& categoryMap);
    // AddCategory into a list that is sorted.
    TCategory& InsertCategory(std::string_view name, std::string_view icon, std::string_view color,
                              bool isIncome);
    // Free-id walk once NextId is exhausted (see AllocateId). Ids enter the
    // store only through AllocateId and Load, so the snapshot stays valid
    // until the next Load.
    struct TFreeIdScan {
        bool Ready = false;
        std::vector<int32_t> Used; // sorted ids at the time of the snapshot
        size_t Pos = 0;
        int32_t Candidate = 1;
    };
    TFreeIdScan FFreeIdScan;
};

// The files beside the data file: the temporary file of a save, the backup
// of the previous version, and the lock that keeps a second program out.
inline constexpr char kTemporarySuffix[] = ".tmp";
inline constexpr char kBackupSuffix[] = ".bak";
inline constexpr char kLockSuffix[] = ".lock";

// Name handling shared by the store, the account and the views.
// Removes characters with codes up to 32 from both ends.
std::string_view TrimName(std::string_view text);
// Byte-wise comparison that folds only the ASCII letters a-z onto A-Z; a
// prefix sorts before the longer text. Negative, zero or positive.
int CompareNames(std::string_view a, std::string_view b);
inline bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CompareNames(a, b) == 0;
}
