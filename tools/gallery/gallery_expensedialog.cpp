// SPDX-License-Identifier: GPL-3.0-or-later
// The entry dialog: a new and an edited expense (the edited one with the
// Delete button), a new income, an edited income, a new expense refused
// for its empty amount, an expense whose imported description is too long
// for the field (its start, read-only), and an expense among many
// categories whose chips wrap into several rows; then the Repeat row of a
// new monthly expense, and a recurring template in the manager's form. Light and dark, English left
// to right and Arabic right to left, at twice the pixel density.

#include "tools/gallery/Gallery.h"
#include "tools/gallery/GallerySupport.h"
#include "tools/gallery/Modes.h"

#include "dialogs/ExpenseDialog.h"
#include "lang/Language.h"
#include "store/Store.h"
#include "theme/UiLanguage.h"

#include <QDir>
#include <QImage>

#include <string>
#include <vector>

namespace {

// More than the entry dialog puts into its field.
constexpr size_t kLongDescriptionBytes = 20000;

TExpense EntryIn(const TStore& store, bool isIncome, int64_t amount, const std::string& text) {
    TExpense entry;
    entry.Date = {2025, 3, 14};
    entry.IsIncome = isIncome;
    entry.Amount = amount;
    entry.Description = text;
    for (const TCategory& category : store.Categories)
        if (category.IsIncome == isIncome) {
            entry.CategoryId = category.Id;
            break;
        }
    return entry;
}

QImage Shot(const TStore& store, const TExpense& entry, bool isNew, bool refused = false,
            TRepeatRow row = rrNone, std::optional<TRepeatRule> repeat = std::nullopt) {
    TExpenseDialog dialog(nullptr, store, entry, isNew, row, repeat);
    if (refused)
        dialog.Validate();
    return gallery::CaptureDialog(dialog, gallery::kDialogRatio);
}

void Sheet(const QString& outDir, const gallery::TMode& mode) {
    gallery::TModeScope scope(mode);
    ApplyUiLanguage(mode.RightToLeft ? lgArabic : lgEnglish);

    TStore store("/nonexistent/gallery/data.json");
    store.SeedExpenseCategories();
    store.SeedIncomeCategories();
    const bool arabic = mode.RightToLeft;
    std::vector<QImage> shots;
    shots.push_back(Shot(store, EntryIn(store, false, 0, ""), true));
    shots.push_back(
        Shot(store, EntryIn(store, false, 123450, arabic ? "بقالة" : "Groceries"), false));
    shots.push_back(Shot(store, EntryIn(store, true, 0, ""), true));
    shots.push_back(
        Shot(store, EntryIn(store, true, 250000, arabic ? "راتب مارس" : "March salary"), false));
    shots.push_back(Shot(store, EntryIn(store, false, 0, ""), true, true));
    std::string imported = arabic ? "فاتورة مستوردة:\n" : "Imported receipt:\n";
    while (imported.size() < kLongDescriptionBytes)
        imported += arabic ? "خبز، حليب، بيض، " : "bread, milk, eggs, ";
    shots.push_back(Shot(store, EntryIn(store, false, 3990, imported), false));

    // Many categories, some with long names: the chips flow into rows.
    static const char* const kExtra[] = {"Rent",
                                         "Insurance",
                                         "Gym membership",
                                         "Pets",
                                         "Kids",
                                         "Books and courses",
                                         "Gifts to family",
                                         "Streaming",
                                         "Coffee",
                                         "Parking",
                                         "Taxes",
                                         "Donations",
                                         "Home repairs",
                                         "Garden",
                                         "Hobbies",
                                         "A very long category name"};
    for (const char* name : kExtra)
        store.AddCategory(name, "star", "", false);
    shots.push_back(Shot(store, EntryIn(store, false, 4200, "Many categories"), false));

    shots.push_back(Shot(store, EntryIn(store, false, 90000, arabic ? "إيجار" : "Rent"), true,
                         false, rrEntry, TRepeatRule{ruMonth, 1}));
    shots.push_back(Shot(store, EntryIn(store, true, 250000, arabic ? "راتب" : "Salary"), false,
                         false, rrTemplate, TRepeatRule{ruWeek, 2}));

    gallery::SaveDialogSheet(
        shots, 2, gallery::kDialogRatio,
        QDir(outDir).filePath(QString("expense-dialog-%1.png").arg(mode.Name)));
    SetCurrentLanguage(lgEnglish);
}

void ExpenseDialogPage(const QString& outDir) {
    for (const gallery::TMode& mode : gallery::kModes)
        Sheet(outDir, mode);
}

} // namespace

QUORVEL_GALLERY("expense-dialog", ExpenseDialogPage);
