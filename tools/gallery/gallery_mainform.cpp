// SPDX-License-Identifier: GPL-3.0-or-later
// The whole main window as the program shows it, over a sample data file:
// the login screen before anyone signed in, and the signed-in main view on
// the Expenses and the Incomes tab, in the light and the dark theme, in
// English, Albanian and Arabic (mirrored); in high contrast too, in English
// and Arabic. A second page shows the window
// at its least size with twenty categories and sums of 1,234,567,890.12:
// both tabs, and the sidebar scrolled to its end.

#include "tools/gallery/Gallery.h"
#include "tools/gallery/GalleryWindow.h"
#include "tools/gallery/Modes.h"

#include "app/MainForm.h"
#include "app/MainForm_p.h"
#include "controls/Button.h"
#include "controls/InputFrame.h"
#include "controls/NavList.h"
#include "lang/Calendar.h"
#include "lang/Language.h"
#include "login/LoginScreen_p.h"
#include "store/Account.h"
#include "store/Store.h"
#include "theme/Palette.h"
#include "theme/PasswordStrength.h"
#include "theme/UiLanguage.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <optional>

namespace {

using gallery::kDesignedSize;
using gallery::kLeastSize;
using gallery::ModeSuffix;
using gallery::SetSampleAccount;
using gallery::SignIn;
using gallery::TWindowLook;
using gallery::TWindowMode;

constexpr qreal kRatio = 1.0;
// The big sample: categories up to twenty, and a sum that fills the columns.
constexpr int kManyCategories = 20;
constexpr int64_t kHugeAmount = 123456789012;

struct TSampleEntry {
    int DaysAgo;
    int64_t Amount;
    std::optional<TStr> Category; // a seeded category's name; none: uncategorized
    const char* Description;
    bool Income = false;
};

const TSampleEntry kEntries[] = {
    {0, 450, sCatFood, "Coffee and a croissant"},
    {0, 1280, sCatTransport, "Bus pass top-up"},
    {1, 8990, sCatShopping, "Winter jacket"},
    {1, 6420, sCatBills, "Electricity"},
    {2, 2350, std::nullopt, "Dinner with friends"},
    {2, 150000, sCatSalary, "Salary", true},
    {3, 1999, sCatFood, "Groceries"},
    {4, 120000, sCatBills, "Rent"},
    {5, 30000, sCatBusiness, "Design work", true},
    {6, 4500, sCatFun, "Cinema"},
    {8, 2890, sCatHealth, "Pharmacy"},
};

// A data file in the language and look, its categories named in that
// language. The big sample adds categories up to kManyCategories expense
// categories and an expense and an income of kHugeAmount today.
void WriteSample(const std::string& path, const TWindowMode& mode, bool big) {
    const TLanguage language = mode.Language;
    ApplyUiLanguage(language);
    TStore store(path);
    SetSampleAccount(store, mode);
    store.SeedExpenseCategories();
    store.SeedIncomeCategories();
    for (const TSampleEntry& sample : kEntries) {
        const TCategory* category =
            sample.Category ? store.FindCategoryByName(Tr(*sample.Category), sample.Income)
                            : nullptr;
        store.AddEntry(AddDays(Today(), -sample.DaysAgo), sample.Amount,
                       category ? category->Id : 0, sample.Description, sample.Income);
    }
    if (big) {
        int expenseCategories = 0;
        for (int i = 0; i < store.CategoryCount(); ++i)
            expenseCategories += store.CategoryAt(i).IsIncome ? 0 : 1;
        for (int i = expenseCategories; i < kManyCategories; ++i)
            store.AddCategory(Tr(sCategories) + " " + std::to_string(i + 1), "tag", "", false);
        for (const bool income : {false, true}) {
            const TCategory* category =
                store.FindCategoryByName(Tr(income ? sCatSalary : sCatFood), income);
            store.AddEntry(Today(), kHugeAmount, category ? category->Id : 0,
                           income ? "Everything" : "Everything at once", income);
        }
    }
    store.Save();
}

void Save(TMainForm& form, const QString& outDir, const QString& name) {
    QApplication::processEvents();
    gallery::RenderAt(&form, kRatio).save(QDir(outDir).filePath(name + ".png"));
}

// The designed size with the everyday sample (the login screen first), or
// the least size with the big sample (the sidebar also scrolled to its end).
enum TSheet { shDesigned, shLeast };

void Shoot(const QString& outDir, const QString& path, const TWindowMode& mode, TSheet sheet) {
    const TWindowLook look;
    const bool least = sheet == shLeast;
    WriteSample(path.toStdString(), mode, least);
    TMainForm form(path.toStdString());
    form.resize(least ? kLeastSize : kDesignedSize);
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.show();
    const QString prefix = least ? QStringLiteral("mainform-least-") : QStringLiteral("mainform-");
    const QString suffix = ModeSuffix(mode);
    if (!least)
        Save(form, outDir, prefix + "login" + suffix);

    SignIn(form);
    Save(form, outDir, prefix + "expenses" + suffix);
    if (least) {
        auto* nav = form.findChild<TNavList*>(QString::fromLatin1(mainparts::kCategoryNav));
        nav->SetScrollY(nav->MaxScroll());
        Save(form, outDir, prefix + "scrolled" + suffix);
    }
    form.findChild<TModernButton*>(QString::fromLatin1(mainparts::kTabPrefix) + "1")->Click();
    Save(form, outDir, prefix + "incomes" + suffix);
}

void ShootAll(const QString& outDir, TSheet sheet) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("data.json"));
    for (const TLanguage language : {lgEnglish, lgAlbanian, lgArabic})
        for (const bool dark : {false, true})
            Shoot(outDir, path, {language, dark, false}, sheet);
    if (sheet != shDesigned)
        return;
    for (const TLanguage language : {lgEnglish, lgArabic})
        for (const bool dark : {false, true})
            Shoot(outDir, path, {language, dark, true}, sheet);
}

void MainFormPage(const QString& outDir) {
    ShootAll(outDir, shDesigned);
}

void LeastSizePage(const QString& outDir) {
    ShootAll(outDir, shLeast);
}

} // namespace

QUORVEL_GALLERY("mainform", MainFormPage);
QUORVEL_GALLERY("mainform-least", LeastSizePage);
