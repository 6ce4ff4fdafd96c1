// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TCategoryDialog: adds or edits one category's name, icon and colour, with
// a live preview of how it will look. The caller passes a working copy; on
// Save the dialog writes the trimmed name, the icon's stored name and the
// colour in effect back into it. The kind is fixed by the caller and only
// decides which names are taken. The store is only read.
//
// An expense category also gets its monthly budget: an amount typed as the
// entry dialog takes one, or nothing for none. It starts as the store holds
// it and comes back through Execute's budget.
//
// The colour picker's automatic cell means the colour of the name: the
// preview follows the name while it is typed, and saving stores that colour
// as an explicit colour text.

#include "dialogs/ThemedDialog.h"
#include "lang/Language.h"

#include <cstdint>

class QLineEdit;
class TCategory;
class TCategoryPreview;
class TIconPicker;
class TInputFrame;
class TStore;
class TSwatchPicker;

class TCategoryDialog : public TThemedDialog {
    Q_OBJECT

public:
    // True when the user saved; Category then holds the result, and budget,
    // when given, the monthly budget (0: none; always 0 for an income
    // category). False leaves both unchanged.
    static bool Execute(QWidget* owner, const TStore& store, TCategory& category, bool isNew,
                        int64_t* budget = nullptr);

    // Built but not shown (Execute runs it; the gallery looks at it).
    TCategoryDialog(QWidget* owner, const TStore& store, const TCategory& category, bool isNew);

    TInputFrame* NameField() const { return FNameEdit; }
    TIconPicker* IconPicker() const { return FIconPicker; }
    TSwatchPicker* SwatchPicker() const { return FSwatchPicker; }
    TCategoryPreview* Preview() const { return FPreview; }
    TTextLabel* ErrorLabel() const { return FErrorLabel; }
    // Only for an expense category; nullptr otherwise.
    TInputFrame* BudgetField() const { return FBudgetEdit; }

    // The trimmed name text.
    QString TrimmedName() const;
    // The picked colour, or the colour of the name on the automatic cell.
    QColor ColorInEffect() const;
    // Writes name, icon and colour into Category.
    void WriteResult(TCategory& category) const;
    // The typed budget once validated: 0 when the field is empty or absent.
    int64_t BudgetResult() const;

private:
    void UpdatePreview();
    // Closes with mrOk when the name is neither empty nor taken within the
    // kind and the budget is empty or an amount above 0; otherwise shows why
    // and puts the focus on the field.
    void Validate();
    void Refuse(TStr message, TInputFrame* field);

    const TStore& FStore;
    int FCategoryId;
    bool FIsIncome;
    TInputFrame* FNameEdit = nullptr;
    TIconPicker* FIconPicker = nullptr;
    TSwatchPicker* FSwatchPicker = nullptr;
    TCategoryPreview* FPreview = nullptr;
    TTextLabel* FErrorLabel = nullptr;
    TInputFrame* FBudgetEdit = nullptr;
};
