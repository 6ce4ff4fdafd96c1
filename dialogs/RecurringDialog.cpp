// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/RecurringDialog.h"
#include "dialogs/RecurringDialog_p.h"

#include "controls/Surface.h"
#include "dialogs/ExpenseDialog.h"
#include "lang/AmountText.h"
#include "lang/DateText.h"
#include "store/Store.h"
#include "theme/Icons.h"
#include "theme/Scale.h"
#include "theme/Text.h"
#include "theme/UiLanguage.h"

#include <QScopeGuard>

#include <algorithm>

namespace {

// Design lengths (96 DPI, scaled at use).
constexpr int kDialogWidth = 720;
constexpr int kContentLeft = 28;
constexpr int kContentWidth = 664;
constexpr int kFirstRowTop = 72;
constexpr int kRowHeight = 62;
constexpr int kRowStep = 70;
constexpr int kRowRadius = 10;
constexpr int kRowPadding = 14;
constexpr int kTitleTop = 10;
constexpr int kTitleHeight = 22;
constexpr int kDetailsTop = 32;
constexpr int kDetailsHeight = 20;
constexpr int kTitleFontPt = 10;
constexpr int kDetailsFontPt = 9;
constexpr int kAmountWidth = 130;
constexpr int kAmountFontPt = 11;
constexpr int kButtonSize = 34;
constexpr int kPauseWidth = 104;
constexpr int kButtonGap = 6;
constexpr int kButtonFontPt = 9;
constexpr int kPagerTop = kFirstRowTop + TRecurringDialog::kRowsPerPage * kRowStep + 4;
constexpr int kPagerHeight = 34;
constexpr int kPageLabelWidth = 120;
constexpr int kContentBottom = kPagerTop + kPagerHeight;
// The description is shown up to this many characters.
constexpr qsizetype kShownChars = 60;

const char* const kSeparator = " \u00B7 ";

QString NumberedName(const char* prefix, int slot) {
    return QString::fromLatin1(prefix) + QString::number(slot);
}

} // namespace

QString RuleCaption(const TRepeatRule& rule) {
    if (rule.Every <= 1) {
        switch (rule.Unit) {
        case ruWeek:
            return UiText(sRepeatWeekly);
        case ruMonth:
            return UiText(sRepeatMonthly);
        case ruYear:
            return UiText(sRepeatYearly);
        }
    }
    const TStr many = rule.Unit == ruWeek    ? sEveryNWeeks
                      : rule.Unit == ruMonth ? sEveryNMonths
                                             : sEveryNYears;
    return QString::fromStdString(TrFmt(many, rule.Every));
}

QString NextDueCaption(const TRecurring& recurring) {
    if (recurring.Paused)
        return UiText(sRecurringPaused);
    const std::optional<TDate> due = recurring.NextDue();
    if (!due)
        return UiText(sRecurringEnded);
    return QString::fromStdString(TrFmt(
        sNextDueOn,
        IsolatedPiece(QString::fromStdString(ShortDateText(*due)), trLeftToRight).toStdString()));
}

TRecurringDialog::TRecurringDialog(QWidget* owner, TStore& store)
    : TThemedDialog(owner, UiText(sRecurring), kDialogWidth, kContentBottom), FStore(store) {
    using namespace recurringdialogparts;
    AddTitleLabel(UiText(sRecurring), kContentWidth);
    for (int slot = 0; slot < kRowsPerPage; ++slot)
        BuildRow(slot, kFirstRowTop + slot * kRowStep);

    FEmptyLabel = AddLabel(UiText(sRecurringEmpty), kContentLeft, kFirstRowTop, kContentWidth,
                           kRowHeight, TTextStyle(kTitleFontPt, prTextMuted));
    FEmptyLabel->SetWordWrap(true);
    FEmptyLabel->setObjectName(QString::fromLatin1(kEmptyLabel));

    FPreviousPage = new TModernButton(this);
    FPreviousPage->setObjectName(QString::fromLatin1(kPreviousPage));
    FPreviousPage->SetKind(bkSecondary);
    FPreviousPage->SetIcon(ikChevronLeft);
    FPreviousPage->setToolTip(UiText(sPrevious));
    FPreviousPage->setGeometry(Scale(kContentLeft), Scale(kPagerTop), Scale(kPagerHeight),
                               Scale(kPagerHeight));
    FPreviousPage->OnClick = [this](QObject*) { StepPage(-1); };
    FPageLabel = AddLabel(QString(), kContentLeft + kPagerHeight + kButtonGap, kPagerTop,
                          kPageLabelWidth, kPagerHeight, TTextStyle(kDetailsFontPt, prTextMuted));
    FPageLabel->SetAlignment(Qt::AlignCenter);
    FPageLabel->setObjectName(QString::fromLatin1(kPageLabel));
    FNextPage = new TModernButton(this);
    FNextPage->setObjectName(QString::fromLatin1(kNextPage));
    FNextPage->SetKind(bkSecondary);
    FNextPage->SetIcon(ikChevronRight);
    FNextPage->setToolTip(UiText(sNext));
    FNextPage->setGeometry(Scale(kContentLeft + kPagerHeight + 2 * kButtonGap + kPageLabelWidth),
                           Scale(kPagerTop), Scale(kPagerHeight), Scale(kPagerHeight));
    FNextPage->OnClick = [this](QObject*) { StepPage(1); };

    FitClientHeight(kContentBottom);
    AddButtons(UiText(sClose), bkPrimary, nullptr, false);
    ShowTemplates();
}

void TRecurringDialog::BuildRow(int slot, int top) {
    using namespace recurringdialogparts;
    TRow& row = FRows[size_t(slot)];
    row.Panel = new TSurface(this);
    row.Panel->setObjectName(NumberedName(kRowPrefix, slot));
    // The page's own colour: the labels and buttons on the row, children of
    // the dialog, paint their background in it.
    row.Panel->SetFillRole(prPage);
    row.Panel->SetBorder(true);
    row.Panel->SetRadius(kRowRadius);
    row.Panel->setGeometry(Scale(kContentLeft), Scale(top), Scale(kContentWidth),
                           Scale(kRowHeight));

    const int right = kContentLeft + kContentWidth - kRowPadding;
    const int buttonTop = top + (kRowHeight - kButtonSize) / 2;
    const auto button = [&](const char* prefix, TButtonKind kind, TIconKind icon, int left,
                            int width) {
        auto* b = new TModernButton(this);
        b->setObjectName(NumberedName(prefix, slot));
        b->SetKind(kind);
        b->SetIcon(icon);
        b->SetFontSize(kButtonFontPt);
        b->setGeometry(Scale(left), Scale(buttonTop), Scale(width), Scale(kButtonSize));
        return b;
    };
    const int deleteLeft = right - kButtonSize;
    const int pauseLeft = deleteLeft - kButtonGap - kPauseWidth;
    const int editLeft = pauseLeft - kButtonGap - kButtonSize;
    // Made in reading order, which is the order Tab walks.
    row.Edit = button(kEditPrefix, bkSecondary, ikEdit, editLeft, kButtonSize);
    row.Pause = button(kPausePrefix, bkSecondary, ikNone, pauseLeft, kPauseWidth);
    row.Delete = button(kDeletePrefix, bkDangerGhost, ikTrash, deleteLeft, kButtonSize);
    // The slot's template is looked up when pressed: the page may have moved.
    row.Edit->OnClick = [this, slot](QObject*) { EditTemplate(FFirst + slot); };
    row.Pause->OnClick = [this, slot](QObject*) { TogglePaused(FFirst + slot); };
    row.Delete->OnClick = [this, slot](QObject*) { DeleteTemplate(FFirst + slot); };

    const int amountLeft = editLeft - kButtonGap - kAmountWidth;
    const int textLeft = kContentLeft + kRowPadding;
    const int textWidth = amountLeft - kButtonGap - textLeft;
    row.Title = AddLabel(QString(), textLeft, top + kTitleTop, textWidth, kTitleHeight,
                         TTextStyle(kTitleFontPt, prText).Bold());
    row.Details = AddLabel(QString(), textLeft, top + kDetailsTop, textWidth, kDetailsHeight,
                           TTextStyle(kDetailsFontPt, prTextMuted));
    // Inside the row's outline, which a label's background would cover.
    row.Amount = AddLabel(QString(), amountLeft, top + kTitleTop, kAmountWidth,
                          kRowHeight - 2 * kTitleTop, TTextStyle(kAmountFontPt, prText).Bold());
    row.Amount->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row.Title->setObjectName(NumberedName(kTitlePrefix, slot));
    row.Details->setObjectName(NumberedName(kDetailsPrefix, slot));
    row.Amount->setObjectName(NumberedName(kAmountPrefix, slot));
}

void TRecurringDialog::FillRow(TRow& row, const TRecurring& recurring) {
    const TCategory* category = FStore.FindCategory(recurring.CategoryId);
    const QString categoryName =
        category ? QString::fromStdString(category->Name) : UiText(sUncategorized);
    const QString title = recurring.Description.empty()
                              ? categoryName
                              : OneLinePrefix(recurring.Description, kShownChars);
    const QString details = IsolatedPiece(categoryName, trOwn) + QString::fromUtf8(kSeparator) +
                            RuleCaption(recurring.Rule) + QString::fromUtf8(kSeparator) +
                            NextDueCaption(recurring);
    const QString money = QString::fromStdString(MoneyText(recurring.Amount, FStore.Currency));
    row.Title->SetCaption(title);
    row.Details->SetCaption(details);
    row.Amount->SetCaption(money);
    row.Amount->SetColorRole(recurring.IsIncome ? prSuccess : prText);
    row.Pause->SetCaption(UiText(recurring.Paused ? sResume : sPause));
    // One line for assistive tools: what the row is, then each button's act on it.
    const QString named = IsolatedPiece(title, trOwn);
    row.Panel->setAccessibleName(title + QStringLiteral(", ") + money + QStringLiteral(", ") +
                                 details);
    row.Edit->setAccessibleName(UiText(sEditHint) + QLatin1Char(' ') + named);
    row.Edit->setToolTip(UiText(sEditHint));
    row.Pause->setAccessibleName(row.Pause->Caption() + QLatin1Char(' ') + named);
    row.Delete->setAccessibleName(UiText(sDeleteHint) + QLatin1Char(' ') + named);
    row.Delete->setToolTip(UiText(sDeleteHint));
}

void TRecurringDialog::ShowTemplates() {
    const int count = int(FStore.Recurring.size());
    // The page holding the first template it showed before, within the list.
    FFirst = std::clamp(FFirst - FFirst % kRowsPerPage, 0,
                        std::max(0, (count - 1) / kRowsPerPage * kRowsPerPage));
    for (int slot = 0; slot < kRowsPerPage; ++slot) {
        TRow& row = FRows[size_t(slot)];
        const bool used = FFirst + slot < count;
        if (used)
            FillRow(row, FStore.Recurring[size_t(FFirst + slot)]);
        for (QWidget* part : std::initializer_list<QWidget*>{
                 row.Panel, row.Title, row.Details, row.Amount, row.Edit, row.Pause, row.Delete})
            part->setVisible(used);
    }
    FEmptyLabel->setVisible(count == 0);
    const bool paged = count > kRowsPerPage;
    FPreviousPage->setVisible(paged);
    FNextPage->setVisible(paged);
    FPageLabel->setVisible(paged);
    FPreviousPage->setEnabled(FFirst > 0);
    FNextPage->setEnabled(FFirst + kRowsPerPage < count);
    FPageLabel->SetCaption(IsolatedPiece(QStringLiteral("%1\u2013%2 / %3")
                                             .arg(FFirst + 1)
                                             .arg(std::min(count, FFirst + kRowsPerPage))
                                             .arg(count),
                                         trLeftToRight));
}

void TRecurringDialog::StepPage(int step) {
    const int count = int(FStore.Recurring.size());
    const int first = FFirst + step * kRowsPerPage;
    if (first < 0 || first >= count)
        return;
    FFirst = first;
    ShowTemplates();
}

void TRecurringDialog::Changed() {
    ShowTemplates();
    if (OnChange)
        OnChange(this);
}

void TRecurringDialog::EditTemplate(int index) {
    if (index < 0 || index >= int(FStore.Recurring.size()))
        return;
    TRecurring& recurring = FStore.Recurring[size_t(index)];
    if (TExpenseDialog::ExecuteTemplate(this, FStore, recurring))
        Changed();
}

void TRecurringDialog::TogglePaused(int index) {
    if (index < 0 || index >= int(FStore.Recurring.size()))
        return;
    TRecurring& recurring = FStore.Recurring[size_t(index)];
    TStore::SetPaused(recurring, !recurring.Paused, Today());
    Changed();
}

void TRecurringDialog::DeleteTemplate(int index) {
    if (index < 0 || index >= int(FStore.Recurring.size()))
        return;
    const TRow& row = FRows[size_t(std::clamp(index - FFirst, 0, kRowsPerPage - 1))];
    const QString name = row.Title ? row.Title->Caption() : QString();
    const QString message = QString::fromStdString(
        TrFmt(sDeleteRecurringMsg, IsolatedPiece(name, trOwn).toStdString()));
    const TRecurring* recurring = &FStore.Recurring[size_t(index)];
    if (!ThemedConfirm(this, UiText(sDeleteRecurringQ), message, UiText(sDelete), true))
        return;
    // Still there: the store is this dialog's alone while it runs.
    FStore.RemoveRecurring(recurring);
    Changed();
}

void TRecurringDialog::Execute(QWidget* owner, TStore& store, const TNotifyEvent& onChange) {
    QPointer<TRecurringDialog> dialog = new TRecurringDialog(owner, store);
    const auto free = qScopeGuard([&dialog] { delete dialog.data(); });
    dialog->OnChange = onChange;
    dialog->exec();
}
