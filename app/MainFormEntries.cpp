// SPDX-License-Identifier: GPL-3.0-or-later
// The entry commands of the main window: add, edit and delete. Each works
// on a copy in the entry dialog, so a cancelled dialog leaves the store and
// the data file untouched; only the store's own operations change records.
#include "app/ExpenseList.h"
#include "app/MainForm.h"
#include "controls/InputFrame.h"
#include "dialogs/ExpenseDialog.h"
#include "dialogs/ThemedDialog.h"
#include "lang/AmountText.h"
#include "theme/Text.h"
#include "theme/UiLanguage.h"
#include "view/AmountSum.h"
#include "view/EntryFilter.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// The delete confirmation quotes at most this much of the entry's name, so
// that the amount and the warning after it stay in the box's three lines.
constexpr qsizetype kConfirmNameChars = 60;

} // namespace

int32_t TMainForm::PreselectedCategoryId() const {
    if (FView.CategoryFilter.starts_with("cat:"))
        return CategoryKeyId(FView.CategoryFilter);
    if (const TCategory* last = FStore.FindCategory(FLastCategoryId);
        last && last->IsIncome == FView.ShowIncome)
        return last->Id;
    for (const TCategory& category : FStore.Categories)
        if (category.IsIncome == FView.ShowIncome)
            return category.Id;
    return 0;
}

TExpense* TMainForm::OwnEntry(const TExpense& entry) {
    // The list hands out references to the store's records; compare
    // addresses, so a record of any other store never reaches the commands.
    for (TExpense& own : FStore.Entries)
        if (&own == &entry)
            return &own;
    return nullptr;
}

void TMainForm::ShowEntryPeriodAndCategory(const TExpense& entry) {
    const TEntryFilter filter(FStore, FView);
    if (!filter.InPeriod(entry))
        FView.PeriodDate = entry.Date; // no change in All time, where it is always in
    if (!filter.CategoryMatches(entry))
        FView.CategoryFilter = kFilterAll;
}

void TMainForm::CmdAddEntry() {
    if (!FSignedIn)
        return;
    TExpense draft;
    draft.Date = Today();
    draft.IsIncome = FView.ShowIncome;
    draft.CategoryId = PreselectedCategoryId();
    std::optional<TRepeatRule> repeat;
    if (TExpenseDialog::Execute(this, FStore, draft, true, &repeat) != erSaved)
        return;

    const TExpense& added = FStore.AddEntry(draft.Date, draft.Amount, draft.CategoryId,
                                            draft.Description, draft.IsIncome);
    FLastCategoryId = added.CategoryId;
    const int made = RepeatEntry(added, repeat);
    SaveStore();
    ShowEntryPeriodAndCategory(added);
    {
        // One refresh below, with the new entry selected.
        const QSignalBlocker quiet(FSearch->Edit());
        FSearch->Clear();
    }
    Refresh(&added);
    if (made > 0) {
        ShowRecurringToast(made);
        return;
    }
    ShowToast(UiText(added.IsIncome ? sIncomeAdded : sExpenseAdded) + QStringLiteral(": ") +
                  IsolatedPiece(EntryMoneyText(added.Amount, added.IsIncome, FStore.Currency),
                                trLeftToRight),
              tkSuccess);
}

void TMainForm::CmdEditEntry(const TExpense& entry) {
    if (!FSignedIn || !OwnEntry(entry))
        return;
    TExpense draft;
    draft.Assign(entry);
    std::optional<TRepeatRule> repeat;
    const TExpenseDialogResult result =
        TExpenseDialog::Execute(this, FStore, draft, false, &repeat);
    // Looked up again: nothing may have removed it meanwhile, but the
    // address is all that is compared.
    TExpense* own = OwnEntry(entry);
    if (!own)
        return;
    if (result == erDeleteRequested) {
        CmdDeleteEntry(*own);
        return;
    }
    if (result != erSaved)
        return;

    own->Date = draft.Date;
    own->Amount = draft.Amount;
    own->CategoryId = draft.CategoryId;
    own->Description = draft.Description;
    const int made = RepeatEntry(*own, repeat);
    SaveStore();
    // The search stays: an entry that no longer matches it leaves the list.
    ShowEntryPeriodAndCategory(*own);
    Refresh(own);
    if (made > 0)
        ShowRecurringToast(made);
    else
        ShowToast(UiText(sChangesSaved), tkSuccess);
}

int TMainForm::RepeatEntry(const TExpense& first, const std::optional<TRepeatRule>& repeat) {
    if (!repeat)
        return 0;
    FStore.AddRecurring(first, *repeat);
    return CreateDueRecurring();
}

void TMainForm::CmdDeleteEntry(const TExpense& entry) {
    const TExpense* own = OwnEntry(entry);
    if (!FSignedIn || !own)
        return;
    const TCategory* category = FStore.FindCategory(own->CategoryId);
    const std::string& name = !own->Description.empty() ? own->Description
                              : category                ? category->Name
                                                        : Tr(sUncategorized);
    const bool isIncome = own->IsIncome;
    const QString message = QString::fromStdString(
        TrFmt(sDeleteExpenseMsg,
              IsolatedPiece(OneLinePrefix(name, kConfirmNameChars), trOwn).toStdString(),
              IsolatedPiece(QString::fromStdString(MoneyText(own->Amount, FStore.Currency)),
                            trLeftToRight)
                  .toStdString()));
    if (!ThemedConfirm(this, UiText(isIncome ? sDeleteIncomeQ : sDeleteExpenseQ), message,
                       UiText(sDelete), true))
        return;
    own = OwnEntry(entry);
    if (!own)
        return;

    // No row may refer to the entry once it is gone.
    FList->SetItems({});
    FStore.RemoveEntry(own);
    SaveStore();
    Refresh();
    ShowToast(UiText(isIncome ? sIncomeDeleted : sExpenseDeleted), tkInfo);
}
