// SPDX-License-Identifier: GPL-3.0-or-later
// The entry list of the main view: day headers with their totals, entries
// with and without a description, a deleted category, an income day, the
// selected row, the hovered row with the mouse on its delete button, the
// scrollbar, and the empty state beside it; in English left to right and in
// Arabic right to left, light and dark, at each of kSheetRatios.

#include "tools/gallery/Gallery.h"
#include "tools/gallery/GallerySupport.h"
#include "tools/gallery/Modes.h"

#include "app/ExpenseList.h"
#include "controls/Surface.h"
#include "lang/Language.h"
#include "store/Store.h"
#include "theme/Palette.h"
#include "theme/UiLanguage.h"

#include <QDir>

#include <vector>

namespace {

constexpr int kSheetWidth = 1180;
constexpr int kSheetHeight = 560;
constexpr int kPad = 20;
constexpr int kListWidth = 720;
constexpr int kCardRadius = 22;

struct TSampleEntry {
    int DaysAgo;
    int64_t Amount;
    int Category; // index into the sheet's categories, -1 for a deleted one
    const char* English;
    const char* Arabic;
    bool Income = false;
};

const TSampleEntry kEntries[] = {
    {0, 450, 0, "Coffee and a croissant", "قهوة وكرواسون"},
    {0, 1280, 1, "", ""},
    {0, 8990, 2, "Winter jacket from the market in the old town, on sale",
     "سترة شتوية من السوق في المدينة القديمة"},
    {1, 6420, 3, "Electricity", "الكهرباء"},
    {1, 2350, -1, "Dinner with friends", "عشاء مع الأصدقاء"},
    {2, 150000, 4, "March salary", "راتب شهر مارس", true},
    {3, 1999, 0, "Groceries", "بقالة"},
    {3, 310, 1, "Bus ticket", "تذكرة حافلة"},
    {4, 120000, 3, "Rent", "الإيجار"},
};

void Sheet(const QString& outDir, const gallery::TMode& mode, qreal ratio) {
    gallery::TModeScope scope(mode);
    const TLanguage savedLanguage = ActiveLanguage();
    ApplyUiLanguage(mode.RightToLeft ? lgArabic : lgEnglish);
    const bool arabic = mode.RightToLeft;
    {
        TStore store("/nonexistent/data.json");
        store.Currency = arabic ? "ر.س" : "€";
        const char* const names[][2] = {{"Food", "طعام"},
                                        {"Transport", "مواصلات"},
                                        {"Shopping", "تسوق"},
                                        {"Bills", "فواتير"},
                                        {"Salary", "راتب"}};
        const char* const icons[] = {"food", "car", "shopping", "bills", "work"};
        std::vector<int32_t> ids;
        for (size_t i = 0; i < std::size(names); ++i)
            ids.push_back(store.AddCategory(names[i][arabic ? 1 : 0], icons[i], "", i == 4).Id);
        std::vector<const TExpense*> entries;
        for (const TSampleEntry& e : kEntries) {
            const int32_t category = e.Category < 0 ? 999 : ids[size_t(e.Category)];
            entries.push_back(&store.AddEntry(AddDays(Today(), -e.DaysAgo), e.Amount, category,
                                              arabic ? e.Arabic : e.English, e.Income));
        }

        gallery::TSheetPage host(mode, QSize(kSheetWidth, kSheetHeight));

        auto* card = new TSurface(&host);
        card->SetFillRole(prSurface);
        card->SetRadius(kCardRadius);
        card->SetBorder(true);
        card->setGeometry(host.Leading(kPad, kListWidth), kPad, kListWidth,
                          kSheetHeight - 2 * kPad);
        auto* list = new TExpenseList(card);
        list->setGeometry(1, kCardRadius / 2, kListWidth - 2, card->height() - kCardRadius);
        list->SetStore(&store);
        list->SetItems(entries, entries[2]);
        // The mouse on the delete button of the first entry.
        const QRect trash = list->DeleteButtonRect(1);
        const int x = trash.center().x();
        gallery::MoveMouse(list, QPoint(arabic ? list->width() - 1 - x : x, trash.center().y()));

        const int emptyLeft = 2 * kPad + kListWidth;
        const int emptyWidth = kSheetWidth - emptyLeft - kPad;
        auto* emptyCard = new TSurface(&host);
        emptyCard->SetFillRole(prSurface);
        emptyCard->SetRadius(kCardRadius);
        emptyCard->SetBorder(true);
        emptyCard->setGeometry(host.Leading(emptyLeft, emptyWidth), kPad, emptyWidth,
                               kSheetHeight - 2 * kPad);
        auto* empty = new TExpenseList(emptyCard);
        empty->setGeometry(1, kCardRadius / 2, emptyWidth - 2, emptyCard->height() - kCardRadius);
        empty->SetEmptyTexts(
            QString::fromStdString(Tr(sNoMatches)),
            QString::fromStdString(TrFmt(sNoMatchesHint, arabic ? "مطعم" : "pizza")));

        // With the keyboard focus, as after a Tab: the ring goes around the
        // selected row.
        gallery::Focus(&host, list);
        gallery::RenderAt(&host, ratio)
            .save(QDir(outDir).filePath(gallery::SheetName("expense-list", mode, ratio) + ".png"));
    }
    ApplyUiLanguage(savedLanguage);
}

void ExpenseListPage(const QString& outDir) {
    for (const gallery::TMode& mode : gallery::kModes)
        for (const qreal ratio : gallery::kSheetRatios)
            Sheet(outDir, mode, ratio);
}

} // namespace

QUORVEL_GALLERY("expense-list", ExpenseListPage);
