// SPDX-License-Identifier: GPL-3.0-or-later
// The monthly budgets in the light and the dark theme, left to right and (in
// Arabic) right to left: the sidebar's rows with their bars (well within,
// from 80 % on, over, none; one selected with the focus, one hovered), the
// Total spent card comparing a month and a year with the total budget, all
// computed from a store as the window computes them; and the category and
// settings dialogs with their budget fields, once filled and once refused.

#include "tools/gallery/Gallery.h"
#include "tools/gallery/GallerySupport.h"
#include "tools/gallery/Modes.h"

#include "controls/InputFrame.h"
#include "controls/NavList.h"
#include "controls/StatCard.h"
#include "controls/Surface.h"
#include "controls/TextLabel.h"
#include "dialogs/CategoryDialog.h"
#include "dialogs/SettingsDialog.h"
#include "dialogs/SettingsDialog_p.h"
#include "lang/Calendar.h"
#include "lang/Language.h"
#include "store/Store.h"
#include "theme/Palette.h"
#include "theme/UiLanguage.h"
#include "view/StatCards.h"
#include "view/ViewCache.h"
#include "view/ViewSlice.h"

#include <QDir>
#include <QLineEdit>

namespace {

constexpr int kSidebarWidth = 250;
constexpr int kPad = 16;
constexpr int kCardWidth = 240;
constexpr int kSheetWidth = kSidebarWidth + 2 * kCardWidth + 4 * kPad;
constexpr int kSheetHeight = 420;

// Categories in the UI language, with budgets and this month's spending:
// a third, 85 %, over, and one without a budget.
void FillStore(TStore& store, bool arabic) {
    const auto t = [arabic](const char* en, const char* ar) { return arabic ? ar : en; };
    const TDate today = Today();
    const TDate first{today.Year, today.Month, 1};
    const struct {
        const char* En;
        const char* Ar;
        const char* Icon;
        const char* Color;
        int64_t Budget;
        int64_t Spent;
    } rows[] = {
        {"Food", "طعام", "food", "#F97316", 40000, 12000},
        {"Transport", "مواصلات", "car", "#0EA5E9", 10000, 8500},
        {"Fun", "ترفيه", "entertainment", "#8B5CF6", 5000, 7320},
        {"Bills", "فواتير", "bills", "#F59E0B", 0, 31001},
    };
    for (const auto& row : rows) {
        const int32_t id = store.AddCategory(t(row.En, row.Ar), row.Icon, row.Color, false).Id;
        store.SetBudget(id, row.Budget);
        store.AddEntry(first, row.Spent, id, "", false);
    }
    store.SetBudget(kTotalBudget, 200000);
}

void SidebarSheet(const QString& outDir, const gallery::TMode& mode, qreal ratio) {
    gallery::TModeScope scope(mode);
    ApplyUiLanguage(mode.RightToLeft ? lgArabic : lgEnglish);
    TStore store("unused.json");
    FillStore(store, mode.RightToLeft);

    gallery::TSheetPage host(mode, QSize(kSheetWidth, kSheetHeight));
    auto* sidebar = new TSurface(&host);
    sidebar->SetFillRole(prSidebar);
    sidebar->SetSideLine(true);
    sidebar->setGeometry(host.Leading(0, kSidebarWidth), 0, kSidebarWidth, kSheetHeight);
    auto* nav = new TNavList(sidebar);
    nav->setGeometry(mode.RightToLeft ? 1 : 0, kPad, kSidebarWidth - 1, kSheetHeight - kPad);

    TViewCache cache;
    TViewState state = InitialViewState();
    state.CategoryFilter = CategoryKey(store.CategoryAt(1).Id);
    const TViewSlice month = ComputeViewSlice(store, state, cache);
    for (const TCategoryNavRow& row : month.Nav.Rows) {
        if (row.IsHeader)
            nav->AddHeader(row.Caption);
        else
            nav->AddItem(row.Caption, row.Key, row.Icon, row.Badge, row.HasMenu, row.Color,
                         {row.BudgetSpent, row.Budget, row.BudgetName});
    }
    nav->SelectKey(QString::fromStdString(month.Nav.SelectedKey));

    // The month's card, and beside it the year's; below them the same over
    // the budget.
    state.CategoryFilter = kFilterAll;
    const auto addCard = [&](const TStore& source, TPeriodKind period, int column, int row) {
        TViewState cardState = state;
        SelectPeriod(cardState, period);
        const TViewSlice slice = ComputeViewSlice(source, cardState, cache);
        const TStatCardData data = BuildStatCards(slice, cardState, source)[0];
        auto* card = new TStatCard(&host);
        card->setGeometry(
            host.Leading(kSidebarWidth + kPad + column * (kCardWidth + kPad), kCardWidth),
            kPad + row * (card->height() + kPad), kCardWidth, card->height());
        card->SetData(data.Icon, data.Accent(), data.Title, data.Value, data.Subtitle);
    };
    addCard(store, pkMonth, 0, 0);
    addCard(store, pkYear, 1, 0);
    TStore over("unused.json");
    FillStore(over, mode.RightToLeft);
    over.SetBudget(kTotalBudget, 50000);
    cache.Clear();
    addCard(over, pkMonth, 0, 1);

    gallery::Focus(&host, nav);
    gallery::MoveMouse(nav, QPoint(kSidebarWidth / 2, nav->ItemTop(5) + 10));
    gallery::RenderAt(&host, ratio)
        .save(QDir(outDir).filePath(gallery::SheetName("budgets-sidebar", mode, ratio) + ".png"));
}

void DialogSheet(const QString& outDir, const gallery::TMode& mode) {
    gallery::TModeScope scope(mode);
    ApplyUiLanguage(mode.RightToLeft ? lgArabic : lgEnglish);
    TStore store("unused.json");
    FillStore(store, mode.RightToLeft);
    store.AdminUser = "admin";
    std::vector<QImage> shots;

    TCategory food;
    food.Assign(store.CategoryAt(store.CategoryCount() - 1));
    for (const bool refused : {false, true}) {
        TCategoryDialog dialog(nullptr, store, food, false);
        if (refused) {
            dialog.BudgetField()->SetText("12,x");
            dialog.ErrorLabel()->SetCaption(UiText(sErrAmount));
        }
        shots.push_back(gallery::CaptureDialog(dialog, gallery::kDialogRatio));
    }
    for (const bool refused : {false, true}) {
        TSettingsDialog dialog(nullptr, store,
                               {ActiveLanguage(), "\u20AC", mode.Dark, false, 200000});
        if (refused) {
            auto* field = dialog.findChild<TInputFrame*>(settingsparts::kBudgetEdit);
            field->SetText("-5");
            dialog.findChild<TTextLabel*>(settingsparts::kBudgetError)
                ->SetCaption(UiText(sErrAmount));
        }
        shots.push_back(gallery::CaptureDialog(dialog, gallery::kDialogRatio));
    }
    gallery::SaveDialogSheet(
        shots, 4, gallery::kDialogRatio,
        QDir(outDir).filePath(gallery::SheetName("budgets-dialogs", mode, gallery::kDialogRatio) +
                              ".png"));
}

void BudgetsPage(const QString& outDir) {
    for (const gallery::TMode& mode : gallery::kModes) {
        for (const qreal ratio : gallery::kSheetRatios)
            SidebarSheet(outDir, mode, ratio);
        DialogSheet(outDir, mode);
    }
    ApplyUiLanguage(lgEnglish);
}

} // namespace

QUORVEL_GALLERY("budgets", BudgetsPage);
