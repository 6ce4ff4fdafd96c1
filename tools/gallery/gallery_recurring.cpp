// SPDX-License-Identifier: GPL-3.0-or-later
// The recurring manager: without templates; with a few (a paused one, an
// income, one that has ended, one without a category); and with more than a
// page, the pager shown. Light and dark, English left to right and Arabic
// right to left, at twice the pixel density.

#include "tools/gallery/Gallery.h"
#include "tools/gallery/GallerySupport.h"
#include "tools/gallery/Modes.h"

#include "dialogs/RecurringDialog.h"
#include "lang/Language.h"
#include "store/Store.h"
#include "theme/UiLanguage.h"

#include <QDir>
#include <QImage>

#include <vector>

namespace {

QImage Shot(TStore& store) {
    TRecurringDialog dialog(nullptr, store);
    return gallery::CaptureDialog(dialog, gallery::kDialogRatio);
}

TRecurring& Repeat(TStore& store, int categoryIndex, int64_t amount, const char* text,
                   TRepeatRule rule, bool isIncome = false) {
    const TExpense& first = store.AddEntry(TDate{2025, 1, 31}, amount,
                                           store.CategoryAt(categoryIndex).Id, text, isIncome);
    return store.AddRecurring(first, rule);
}

void Sheet(const QString& outDir, const gallery::TMode& mode) {
    gallery::TModeScope scope(mode);
    ApplyUiLanguage(mode.RightToLeft ? lgArabic : lgEnglish);
    const bool arabic = mode.RightToLeft;

    TStore store("/nonexistent/gallery/data.json");
    store.SeedExpenseCategories();
    store.SeedIncomeCategories();
    std::vector<QImage> shots;
    shots.push_back(Shot(store));

    Repeat(store, 0, 90000, arabic ? "إيجار الشقة" : "Flat rent", TRepeatRule{ruMonth, 1});
    Repeat(store, 1, 2999, arabic ? "اشتراك الهاتف" : "Phone plan", TRepeatRule{ruMonth, 1})
        .Paused = true;
    Repeat(store, 2, 4500, "", TRepeatRule{ruWeek, 2});
    int income = 0;
    while (!store.CategoryAt(income).IsIncome)
        ++income;
    Repeat(store, income, 250000, arabic ? "الراتب" : "Salary", TRepeatRule{ruMonth, 1}, true);
    Repeat(store, 3, 12000, arabic ? "تأمين السيارة" : "Car insurance", TRepeatRule{ruYear, 1})
        .End = TDate{2025, 1, 31};
    TRecurring& loose = Repeat(store, 0, 500, arabic ? "تبرع" : "Donation", TRepeatRule{ruWeek, 3});
    loose.CategoryId = 0;
    shots.push_back(Shot(store));

    for (int i = 0; i < 8; ++i)
        Repeat(store, i % 7, 1000 + i * 250, arabic ? "خدمة" : "Service", TRepeatRule{ruMonth, 2});
    shots.push_back(Shot(store));

    gallery::SaveDialogSheet(
        shots, 3, gallery::kDialogRatio,
        QDir(outDir).filePath(QString("recurring-dialog-%1.png").arg(mode.Name)));
    SetCurrentLanguage(lgEnglish);
}

void RecurringPage(const QString& outDir) {
    for (const gallery::TMode& mode : gallery::kModes)
        Sheet(outDir, mode);
}

} // namespace

QUORVEL_GALLERY("recurring-dialog", RecurringPage);
