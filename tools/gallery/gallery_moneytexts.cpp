// SPDX-License-Identifier: GPL-3.0-or-later
// Money with signs and user texts in the other script: the Incomes tab's
// cards over a month that spent more than it earned (a negative balance),
// the entry list with an income, a negative income and descriptions written
// in English and in Arabic, and the toast after an income was added. In
// English left to right and in Arabic right to left, light and dark, at each
// of kSheetRatios. Signs must sit where the English texts put them ("-€",
// "+€"), and a description must read in its own direction in either window.

#include "tools/gallery/Gallery.h"
#include "tools/gallery/GallerySupport.h"
#include "tools/gallery/Modes.h"

#include "app/ExpenseList.h"
#include "controls/StatCard.h"
#include "controls/Surface.h"
#include "controls/ToastBar.h"
#include "lang/Calendar.h"
#include "lang/Language.h"
#include "store/Store.h"
#include "theme/Palette.h"
#include "theme/Text.h"
#include "theme/UiLanguage.h"
#include "view/AmountSum.h"
#include "view/StatCards.h"
#include "view/ViewCache.h"
#include "view/ViewSlice.h"
#include "view/ViewState.h"

#include <QDir>

#include <vector>

namespace {

constexpr int kSheetWidth = 1000;
constexpr int kSheetHeight = 600;
constexpr int kPad = 16;
constexpr int kCardWidth = 230;
constexpr int kCardGap = 12;
constexpr int kListTop = 140;
constexpr int kListWidth = kSheetWidth - 2 * kPad;
constexpr int kStripHeight = 34;
constexpr int kCardRadius = 22;

struct TSampleEntry {
    int DaysAgo;
    int64_t Amount;
    const char* Description; // left as it is in either window
    bool Income;
};

// Both scripts in both windows, on purpose.
const TSampleEntry kEntries[] = {
    {0, 150000, "March salary!", true},
    {0, -2500, "استرداد رسوم البنك (خطأ)", true},
    {1, 1231147, "Rent, deposit and the new kitchen: 3 rooms", false},
    {2, 42000, "مكافأة نهاية المشروع", true},
};

void Sheet(const QString& outDir, const gallery::TMode& mode, qreal ratio) {
    gallery::TModeScope scope(mode);
    const TLanguage savedLanguage = ActiveLanguage();
    ApplyUiLanguage(mode.RightToLeft ? lgArabic : lgEnglish);
    {
        TStore store("/nonexistent/data.json");
        store.Currency = "€";
        const int32_t salary =
            store.AddCategory(mode.RightToLeft ? "راتب" : "Salary", "work", "", true).Id;
        const int32_t home =
            store.AddCategory(mode.RightToLeft ? "منزل" : "Home", "home", "", false).Id;
        std::vector<const TExpense*> incomes;
        for (const TSampleEntry& e : kEntries) {
            const TExpense& entry =
                store.AddEntry(AddDays(Today(), -e.DaysAgo), e.Amount, e.Income ? salary : home,
                               e.Description, e.Income);
            if (entry.IsIncome)
                incomes.push_back(&entry);
        }

        gallery::TSheetPage host(mode, QSize(kSheetWidth, kSheetHeight));

        // The cards as the Incomes tab computes them for this month.
        TViewState state = InitialViewState();
        SelectTab(state, true);
        TViewCache cache;
        const TStatCards cards =
            BuildStatCards(ComputeViewSlice(store, state, cache), true, store.Currency);
        for (int i = 0; i < kStatCardCount; ++i) {
            const TStatCardData& data = cards[size_t(i)];
            auto* card = new TStatCard(&host);
            card->setGeometry(host.Leading(kPad + i * (kCardWidth + kCardGap), kCardWidth), kPad,
                              kCardWidth, card->height());
            card->SetData(data.Icon, data.Accent(), data.Title, data.Value, data.Subtitle);
        }

        auto* listCard = new TSurface(&host);
        listCard->SetFillRole(prSurface);
        listCard->SetRadius(kCardRadius);
        listCard->SetBorder(true);
        listCard->setGeometry(host.Leading(kPad, kListWidth), kListTop, kListWidth,
                              kSheetHeight - kListTop - kStripHeight - 2 * kPad);
        auto* list = new TExpenseList(listCard);
        list->setGeometry(1, kCardRadius / 2, kListWidth - 2, listCard->height() - kCardRadius);
        list->SetStore(&store);
        list->SetItems(incomes);

        // The toast of an added income, built as the window builds it.
        auto* strip = new TToastBar(&host);
        strip->setGeometry(0, kSheetHeight - kStripHeight, kSheetWidth, strip->height());
        strip->ShowMessage(
            QString::fromStdString(Tr(sIncomeAdded)) + QStringLiteral(": ") +
                IsolatedPiece(EntryMoneyText(150000, true, store.Currency), trLeftToRight),
            tkSuccess, 0.5f);

        gallery::RenderAt(&host, ratio)
            .save(QDir(outDir).filePath(gallery::SheetName("money-texts", mode, ratio) + ".png"));
    }
    ApplyUiLanguage(savedLanguage);
}

void MoneyTextsPage(const QString& outDir) {
    for (const gallery::TMode& mode : gallery::kModes)
        for (const qreal ratio : gallery::kSheetRatios)
            Sheet(outDir, mode, ratio);
}

} // namespace

QUORVEL_GALLERY("money-texts", MoneyTextsPage);
