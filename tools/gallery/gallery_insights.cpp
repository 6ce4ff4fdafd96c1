// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with Insights in place of the list, over 23 months of
// sample entries: this month, this year and all time of the expenses and
// this month of the incomes, in the light and the dark theme, in English,
// Albanian and Arabic (mirrored); in high contrast in English and Arabic;
// at a scale of 1.5, where nothing may blur; and at the window's least size.

#include "tools/gallery/Gallery.h"
#include "tools/gallery/GalleryWindow.h"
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
#include "theme/UiLanguage.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <random>

namespace {

using gallery::kDesignedSize;
using gallery::kLeastSize;
using gallery::ModeSuffix;
using gallery::SetSampleAccount;
using gallery::SignIn;
using gallery::TWindowLook;
using gallery::TWindowMode;

constexpr qreal kFractionalRatio = 1.5;
constexpr uint32_t kSeed = 20251220;
constexpr int kMonthsBack = 22;
constexpr int kMonthsPerYear = 12;

// 23 months up to today: a few expenses most days in the seeded
// categories, rent and a salary every month, now and then a refund.
void WriteSample(const std::string& path, const TWindowMode& look) {
    ApplyUiLanguage(look.Language);
    TStore store(path);
    SetSampleAccount(store, look);
    store.SeedExpenseCategories();
    store.SeedIncomeCategories();
    std::vector<int32_t> expenses, incomes;
    for (int i = 0; i < store.CategoryCount(); ++i)
        (store.CategoryAt(i).IsIncome ? incomes : expenses).push_back(store.CategoryAt(i).Id);
    const TCategory* bills = store.FindCategoryByName(Tr(sCatBills), false);
    std::mt19937 random(kSeed);
    const TDate today = Today();
    // 23 months: All time still shows months.
    const int startMonth = today.Year * kMonthsPerYear + today.Month - 1 - kMonthsBack;
    const int64_t first =
        DaysFromCivil({startMonth / kMonthsPerYear, startMonth % kMonthsPerYear + 1, 1});
    for (int64_t day = first; day <= DaysFromCivil(today); ++day) {
        const TDate date = CivilFromDays(day);
        const int count = int(random() % 4);
        for (int i = 0; i < count; ++i) {
            // The first categories come up more often, as food does.
            const size_t pick = std::min(random() % expenses.size(), random() % expenses.size());
            int64_t amount = 300 + int64_t(random() % 6000) * (1 + int64_t(pick % 3));
            if (random() % 40 == 0)
                amount = -amount / 2;
            store.AddEntry(date, amount, random() % 25 == 0 ? 0 : expenses[pick], "", false);
        }
        if (date.Day == 1) {
            store.AddEntry(date, 65000, bills ? bills->Id : 0, "Rent", false);
            store.AddEntry(date, 240000 + int64_t(random() % 20000), incomes[0], "Salary", true);
        }
        if (date.Day == 15 && random() % 2 == 0)
            store.AddEntry(date, 30000 + int64_t(random() % 50000), incomes[1 % incomes.size()],
                           "Design work", true);
    }
    // Two budgets in the legend: the bills go over theirs, the second
    // category stays under its own.
    if (bills)
        store.SetBudget(bills->Id, 50000);
    store.SetBudget(expenses[1], 90000);
    store.Save();
}

void Save(TMainForm& form, const QString& outDir, const QString& name, qreal ratio = 1.0) {
    QApplication::processEvents();
    gallery::RenderAt(&form, ratio).save(QDir(outDir).filePath(name + ".png"));
}

void Click(TMainForm& form, const QString& name) {
    form.findChild<TModernButton*>(name)->Click();
}

void Shoot(const QString& outDir, const QString& path, const TWindowMode& look, bool everyView,
           qreal ratio, QSize size = kDesignedSize) {
    const TWindowLook kept;
    WriteSample(path.toStdString(), look);
    TMainForm form(path.toStdString());
    form.resize(size);
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.show();
    SignIn(form);
    form.CmdToggleInsights();
    QString suffix = ModeSuffix(look);
    if (ratio != 1.0)
        suffix += QStringLiteral("-%1x").arg(ratio);
    if (size != kDesignedSize)
        suffix += QStringLiteral("-least");
    const QString period = QString::fromLatin1(mainparts::kPeriodPrefix);
    Save(form, outDir, "insights-month" + suffix, ratio);
    if (!everyView)
        return;
    Click(form, period + "1");
    Save(form, outDir, "insights-year" + suffix, ratio);
    Click(form, period + "2");
    Save(form, outDir, "insights-alltime" + suffix, ratio);
    Click(form, QString::fromLatin1(mainparts::kTabPrefix) + "1");
    Click(form, period + "0");
    Save(form, outDir, "insights-incomes" + suffix, ratio);
}

void InsightsPage(const QString& outDir) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("data.json"));
    for (const TLanguage language : {lgEnglish, lgAlbanian, lgArabic})
        for (const bool dark : {false, true})
            Shoot(outDir, path, {language, dark, false}, true, 1.0);
    for (const TLanguage language : {lgEnglish, lgArabic}) {
        Shoot(outDir, path, {language, false, true}, false, 1.0);
        Shoot(outDir, path, {language, language == lgArabic, false}, false, kFractionalRatio);
        Shoot(outDir, path, {language, false, false}, false, 1.0, kLeastSize);
    }
}

} // namespace

QUORVEL_GALLERY("insights", InsightsPage);
