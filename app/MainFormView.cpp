// SPDX-License-Identifier: GPL-3.0-or-later
// The main view's content: Refresh maps the computed slice onto the
// controls, the view-state handlers, the status strip and the keys.

#include "app/ExpenseList.h"
#include "app/InsightsView.h"
#include "app/MainForm.h"
#include "app/MainForm_p.h"
#include "controls/InputFrame.h"
#include "controls/NavList.h"
#include "controls/StatCard.h"
#include "controls/Surface.h"
#include "controls/TextLabel.h"
#include "theme/UiLanguage.h"
#include "view/CategoryNav.h"
#include "view/StatCards.h"
#include "view/ViewSlice.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

namespace {

constexpr uint64_t kToastMs = 3000;
const QString kStatusSeparator = QStringLiteral("  \u00B7  ");

} // namespace

void TMainForm::Refresh(const TExpense* select) {
    if (!FSignedIn || !FList)
        return;
    if (!select)
        select = FList->SelectedEntry();
    FView.SearchText = FSearch->Text();
    const TViewSlice slice = ComputeViewSlice(FStore, FView, FCache);
    FView.CategoryFilter = slice.CategoryFilter;

    FPeriodLabel->SetCaption(slice.PeriodLabel);
    FPrevButton->setVisible(slice.StepButtonsVisible);
    FNextButton->setVisible(slice.StepButtonsVisible);
    for (int i = 0; i < int(FPeriodButtons.size()); ++i)
        FPeriodButtons[size_t(i)]->SetChecked(i == int(FView.Period));
    FTabs[0]->SetChecked(!FView.ShowIncome);
    FTabs[1]->SetChecked(FView.ShowIncome);
    FAddButton->SetCaption(slice.AddCaption);
    FAddButton->AutoWidth();
    FSearch->SetPlaceholder(UiText(FView.ShowIncome ? sSearchIncomesHint : sSearchHint));
    LayOutHeader();
    LayOutToolbar();

    RebuildCategoryNav(slice.Nav);
    FList->SetEmptyTexts(slice.EmptyTitle, slice.EmptyHint);
    FList->SetItems(slice.Visible, select);
    FInsightsButton->SetChecked(FView.ShowInsights);
    if (FView.ShowInsights)
        FInsights->SetData(ComputeInsights(FStore, FView, FCache), slice.EmptyTitle,
                           slice.EmptyHint, FStore.Currency);
    ShowContentView();

    const TStatCards cards = BuildStatCards(slice, FView, FStore);
    for (size_t i = 0; i < cards.size(); ++i)
        FCards[i]->SetData(cards[i].Icon, cards[i].Accent(), cards[i].Title, cards[i].Value,
                           cards[i].Subtitle);
    // The first search of a large store then finds its texts lower-cased.
    FCache.WarmInIdleTime(FStore);
}

void TMainForm::RebuildCategoryNav(const TCategoryNav& nav) {
    FCategoryNav->Clear();
    for (const TCategoryNavRow& row : nav.Rows) {
        if (row.IsHeader)
            FCategoryNav->AddHeader(row.Caption);
        else
            FCategoryNav->AddItem(row.Caption, row.Key, row.Icon, row.Badge, row.HasMenu, row.Color,
                                  {row.BudgetSpent, row.Budget, row.BudgetName});
    }
    FCategoryNav->SelectKey(QString::fromStdString(nav.SelectedKey));
    // A filter no row has (a deleted category) falls back to the list's
    // first row, "all".
    const std::string selected = FCategoryNav->SelectedKey().toStdString();
    if (!selected.empty() && selected != FView.CategoryFilter)
        FView.CategoryFilter = selected;
}

void TMainForm::TabClicked(bool showIncome) {
    // No row of the other kind may stay selected.
    FList->SetItems({});
    SelectTab(FView, showIncome);
    Refresh();
}

void TMainForm::PeriodClicked(TPeriodKind period) {
    SelectPeriod(FView, period);
    Refresh();
}

void TMainForm::StepClicked(int step) {
    StepPeriod(FView, step);
    Refresh();
}

void TMainForm::CategoryChanged() {
    FView.CategoryFilter = FCategoryNav->SelectedKey().toStdString();
    Refresh();
}

void TMainForm::CategoryMenuRequested(const QString& key, const QPoint& screenPoint) {
    // Only category rows have a menu; "all" and "none" have nothing to edit.
    if (!key.startsWith(QLatin1String("cat:")) || !FCategoryMenu)
        return;
    FContextCategoryId = CategoryKeyId(key.toStdString());
    FCategoryMenu->popup(screenPoint);
}

void TMainForm::ShowToast(const QString& text, TToastKind kind) {
    if (!FToast)
        return;
    FToast->ShowMessage(text, kind, -1.0f);
    FToastUntil = TickCount() + kToastMs;
}

void TMainForm::ShowStatusLine() {
    if (!FToast || !FSignedIn)
        return;
    const QString text =
        QString::fromStdString(TrFmt(sSignedInAs, FStore.AdminUser)) + kStatusSeparator +
        CountText(FStore.CountByKind(false), sOneExpense, sNExpenses) + kStatusSeparator +
        CountText(FStore.CountByKind(true), sOneIncome, sNIncomes);
    FToast->ShowMessage(text, tkInfo, -1.0f);
    FToastUntil = 0;
}

void TMainForm::TimerTick() {
    // A new day while the program runs makes its recurring entries; not
    // while a modal box is open, whose work may be on the entries.
    if (FSignedIn && !(Today() == FCatchUpDay) && !QApplication::activeModalWidget())
        CatchUpRecurring();
    if (FToastUntil != 0 && TickCount() > FToastUntil)
        ShowStatusLine();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    auto* widget = qobject_cast<QWidget*>(watched);
    // Key preview: only keys for this window, seen once (before the widget
    // that has the focus, not again on their way up to its parents).
    QWidget* focus = QApplication::focusWidget();
    if (widget && widget->window() == this && (widget == focus || (!focus && widget == this)) &&
        ShortcutKey(key))
        return true;
    if (FSearch && watched == FSearch->Edit() && SearchKey(key))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool TMainForm::ShortcutKey(QKeyEvent* key) {
    if (!FSignedIn || key->modifiers() != Qt::ControlModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_F:
        FSearch->FocusEditor();
        FSearch->Edit()->selectAll();
        return true;
    case Qt::Key_N:
        CmdAddEntry();
        return true;
    case Qt::Key_I:
        CmdToggleInsights();
        return true;
    default:
        return false;
    }
}

bool TMainForm::SearchKey(QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        if (QWidget* view = ContentView();
            view->isVisible() && view->isEnabled() && view->focusPolicy() != Qt::NoFocus)
            view->setFocus(Qt::OtherFocusReason);
        return true;
    case Qt::Key_Escape:
        FSearch->Clear();
        return true;
    default:
        return false;
    }
}
