// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TExpenseDialog: the one dialog for adding and editing an entry, expense or
// income. It works on the caller's copy of the entry: the amount (with the
// store's currency beside it), the day (with Previous/Next/Today/Yesterday),
// a category picked from chips of the entry's kind and a description. Save
// validates and writes the four values back; when editing, Delete only
// reports the wish back, the caller asks for confirmation and removes.
//
// A Repeat row offers never, every week, every month or every year for an
// entry; the same dialog edits a recurring template, whose row holds the
// interval (every N weeks, months or years) and whose day is its start.

#include "controls/FieldError.h"
#include "dialogs/ThemedDialog.h"
#include "lang/Language.h"
#include "store/Recurring.h"

#include <QPointer>

#include <cstdint>
#include <optional>
#include <vector>

class QLineEdit;
class TExpense;
class TRecurring;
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

// Which Repeat row the dialog shows.
enum TRepeatRow : int {
    rrNone,     // none
    rrEntry,    // never, every week, every month, every year
    rrTemplate, // every N weeks, months or years: a template's rule
};

class TExpenseDialog : public TThemedDialog {
    Q_OBJECT

public:
    // Builds the dialog for Entry (built, not shown: Execute runs it). The
    // store is only read, for the categories and the currency label.
    // The Repeat row starts at `repeat` (nullopt: never).
    TExpenseDialog(QWidget* owner, const TStore& store, const TExpense& entry, bool isNew,
                   TRepeatRow row = rrNone, std::optional<TRepeatRule> repeat = std::nullopt);

    // Runs the dialog modally over Owner on Entry, the caller's working
    // copy, and frees it. Only a successful Save writes into Entry, and only
    // its Amount, Date, CategoryId and Description (not the Description when
    // it is too long for the field, see DescriptionKept).
    // With `repeat`, the dialog shows the Repeat row at its value and a
    // successful Save writes the choice back.
    static TExpenseDialogResult Execute(QWidget* owner, const TStore& store, TExpense& entry,
                                        bool isNew, std::optional<TRepeatRule>* repeat = nullptr);
    // Edits the template (amount, start, category, description and rule);
    // true when Save wrote them back.
    static bool ExecuteTemplate(QWidget* owner, const TStore& store, TRecurring& recurring);

    // What the Repeat row chooses: nullopt for never (and without a row).
    std::optional<TRepeatRule> Repeat() const;
    // Chooses in the Repeat row: nullopt is never (not offered for a
    // template); the interval only counts for a template.
    void SelectRepeat(std::optional<TRepeatRule> repeat);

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
    // Places a chip at x on the row at rowTop, or at rowLeft on the next row
    // when it would pass the content's right edge; x moves past it.
    void FlowChip(TModernButton* chip, int rowLeft, int& x, int& rowTop);
    // The Repeat row from Top on; returns the top of its last line.
    int AddRepeatRow(int top);
    // The interval typed for a template when it is a whole number in the
    // allowed range; nullopt otherwise and without the field.
    std::optional<int> TypedInterval() const;
    // Makes Unit the chosen repeat and checks its chip alone.
    void ShowRepeatUnit(std::optional<TRepeatUnit> unit);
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
    TRepeatRow FRepeatRow = rrNone;
    // The Repeat chips: never (entries only), then week, month, year.
    struct TRepeatChip {
        QPointer<TModernButton> Button;
        std::optional<TRepeatUnit> Unit;
    };
    std::vector<TRepeatChip> FRepeatButtons;
    std::optional<TRepeatUnit> FRepeatUnit;
    QPointer<TInputFrame> FIntervalEdit; // templates only
    QPointer<TTextLabel> FErrorLabel;
    // The error line and the field whose description holds its message.
    TFieldError FFieldError;
    bool FDeleteRequested = false;
};
