// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TExpenseDialog: the one dialog for adding and editing an entry, expense or
// income. It works on the caller's copy of the entry: the amount (with the
// store's currency beside it), the day (with Previous/Next/Today/Yesterday),
// a category picked from chips of the entry's kind and a description. Save
// validates and writes the four values back; when editing, Delete only
// reports the wish back, the caller asks for confirmation and removes.

#include "controls/FieldError.h"
#include "dialogs/ThemedDialog.h"
#include "lang/Language.h"

#include <QPointer>

#include <cstdint>
#include <vector>

class QLineEdit;
class TExpense;
class TInputFrame;
class TStore;

// What Execute answers.
enum TExpenseDialogResult : int {
    erCancelled = 0,       // nothing was written
    erSaved = 1,           // amount, date, category and description written back
    erDeleteRequested = 2, // editing only: the user asked to delete the entry
};

// The quick date buttons beside the date field.
enum TDateStep : int {
    dsPrevious, // the typed day (today when it does not read) minus one
    dsNext,     // the typed day (today when it does not read) plus one
    dsToday,
    dsYesterday,
};

class TExpenseDialog : public TThemedDialog {
    Q_OBJECT

public:
    // Builds the dialog for Entry (built, not shown: Execute runs it). The
    // store is only read, for the categories and the currency label.
    TExpenseDialog(QWidget* owner, const TStore& store, const TExpense& entry, bool isNew);

    // Runs the dialog modally over Owner on Entry, the caller's working
    // copy, and frees it. Only a successful Save writes into Entry, and only
    // its Amount, Date, CategoryId and Description (not the Description when
    // it is too long for the field, see DescriptionKept).
    static TExpenseDialogResult Execute(QWidget* owner, const TStore& store, TExpense& entry,
                                        bool isNew);

    // The category the chips show as chosen (0 or an id no chip has: none).
    int32_t CategoryId() const { return FCategoryId; }
    void SelectCategory(int32_t id);
    // What the date buttons do.
    void StepDate(TDateStep step);
    // The Save button's handler (Enter in a field runs it too): the checks
    // in order, the first failure shown under the fields; all passed closes
    // the dialog with mrOk.
    void Validate();
    // Whether the description is longer than the field takes (megabytes from
    // an import): the field then shows its start read-only, and Save keeps
    // the entry's description as it is.
    bool DescriptionKept() const { return FDescriptionKept; }
    // Whether the Delete button closed the dialog.
    bool DeleteRequested() const { return FDeleteRequested; }

private:
    // The chips from Top on, flowing into rows; returns the top of the
    // last row.
    int AddCategoryChips(int top);
    void AddDateButton(TDateStep step, int left, int top, int width, int height);
    void AddDeleteButton();
    // The values of a successful Save into Entry.
    void WriteBack(TExpense& entry) const;

    const TStore& FStore;
    bool FIsIncome = false;
    QPointer<TInputFrame> FAmountEdit;
    QPointer<TInputFrame> FDateEdit;
    QPointer<TInputFrame> FDescriptionEdit;
    bool FDescriptionKept = false; // see DescriptionKept

    // The chips in creation order, with the category id each stands for.
    struct TCategoryChip {
        QPointer<TModernButton> Button;
        int32_t Id;
    };
    std::vector<TCategoryChip> FCategoryButtons;
    std::vector<TModernButton*> FDateButtons; // in their order on screen
    int32_t FCategoryId = 0;
    QPointer<TTextLabel> FErrorLabel;
    // The error line and the field whose description holds its message.
    TFieldError FFieldError;
    bool FDeleteRequested = false;
};
