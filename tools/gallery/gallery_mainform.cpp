// SPDX-License-Identifier: GPL-3.0-or-later
// The whole main window as the program shows it, over a sample data file:
// the login screen before anyone signed in, and the signed-in main view on
// the Expenses and the Incomes tab, in the light and the dark theme, in
// English, Albanian and Arabic (mirrored); in high contrast too, in English
// and Arabic.

#include "tools/gallery/Gallery.h"
#include "tools/gallery/Modes.h"

#include "app/MainForm.h"
#include "app/MainForm_p.h"
#include "controls/Button.h"
#include "controls/InputFrame.h"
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

constexpr qreal kRatio = 1.0;
const char kUser[] = "Ana";
const char kPassword[] = "gallery password";
const char kSalt[] = "00112233445566778899aabbccddeeff";
constexpr uint32_t kIterations = 1000; // the sheet shows no key derivation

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

// Everything the window changes process-wide, put back afterwards.
class TWindowLook {
public:
    TWindowLook()
        : FLanguage(ActiveLanguage()), FDark(IsDarkTheme()), FHighContrast(IsHighContrast()),
          FLabels(StrengthLabels) {}
    ~TWindowLook() {
        StrengthLabels = FLabels;
        ApplyUiLanguage(FLanguage);
        SetHighContrast(FHighContrast);
        SetTheme(FDark);
    }
    TWindowLook(const TWindowLook&) = delete;
    TWindowLook& operator=(const TWindowLook&) = delete;

private:
    TLanguage FLanguage;
    bool FDark;
    bool FHighContrast;
    std::array<std::string, 5> FLabels;
};

// The look a window is shot in.
struct TWindowMode {
    TLanguage Language;
    bool Dark;
    bool HighContrast;
};

// A data file in the language and look, its categories named in that language.
void WriteSample(const std::string& path, const TWindowMode& mode) {
    const TLanguage language = mode.Language;
    ApplyUiLanguage(language);
    TStore store(path);
    store.AdminUser = kUser;
    store.Salt = kSalt;
    store.Iterations = int32_t(kIterations);
    store.Hash = DeriveHash(kPassword, kSalt, kIterations);
    store.Language = LanguageCodes[language];
    store.Dark = mode.Dark;
    store.HighContrast = mode.HighContrast;
    store.SeedExpenseCategories();
    store.SeedIncomeCategories();
    for (const TSampleEntry& sample : kEntries) {
        const TCategory* category =
            sample.Category ? store.FindCategoryByName(Tr(*sample.Category), sample.Income)
                            : nullptr;
        store.AddEntry(AddDays(Today(), -sample.DaysAgo), sample.Amount,
                       category ? category->Id : 0, sample.Description, sample.Income);
    }
    store.Save();
}

void Save(TMainForm& form, const QString& outDir, const QString& name) {
    QApplication::processEvents();
    gallery::RenderAt(&form, kRatio).save(QDir(outDir).filePath(name + ".png"));
}

void Shoot(const QString& outDir, const QString& path, const TWindowMode& mode) {
    const TWindowLook look;
    WriteSample(path.toStdString(), mode);
    TMainForm form(path.toStdString());
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.show();
    const QString suffix = QStringLiteral("-%1-%2%3")
                               .arg(LanguageCodes[mode.Language], mode.Dark ? "dark" : "light",
                                    mode.HighContrast ? "-hc" : "");
    Save(form, outDir, "mainform-login" + suffix);

    form.findChild<TInputFrame*>(QString::fromLatin1(loginparts::kPasswordEdit))
        ->SetText(QString::fromLatin1(kPassword));
    form.findChild<TModernButton*>(QString::fromLatin1(loginparts::kSubmitButton))->Click();
    Save(form, outDir, "mainform-expenses" + suffix);
    form.findChild<TModernButton*>(QString::fromLatin1(mainparts::kTabPrefix) + "1")->Click();
    Save(form, outDir, "mainform-incomes" + suffix);
}

void MainFormPage(const QString& outDir) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("data.json"));
    for (const TLanguage language : {lgEnglish, lgAlbanian, lgArabic})
        for (const bool dark : {false, true})
            Shoot(outDir, path, {language, dark, false});
    for (const TLanguage language : {lgEnglish, lgArabic})
        for (const bool dark : {false, true})
            Shoot(outDir, path, {language, dark, true});
}

} // namespace

QUORVEL_GALLERY("mainform", MainFormPage);
