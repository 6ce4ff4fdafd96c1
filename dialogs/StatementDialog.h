// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TStatementDialog: what a bank statement will import, before anything is
// imported. It shows what was found about the file (its format, encoding,
// delimiter, decimal mark and date order, an ambiguous date order and
// split transactions said in words), for a CSV the columns to read as the
// date, the amount and the description, and the preview of the rows as they
// will be imported (TStatementPreview) with the counts below it. The
// selected row's category can be changed, and the change offered as a rule
// for its description; the rules list opens from here too.
//
// The store is changed only by the rules the user teaches; the caller
// imports the plan once the dialog was accepted.

#include "dialogs/StatementPreview.h"
#include "dialogs/ThemedDialog.h"
#include "statement/ImportPlanner.h"
#include "statement/StatementFile.h"
#include "statement/StatementImport.h"

#include <array>
#include <vector>

class TChoiceGroup;
class TStore;

class TStatementDialog : public TThemedDialog {
    Q_OBJECT

public:
    TStatementDialog(QWidget* owner, TStore& store, const TStatementFile& file,
                     const QString& fileName);

    // The plan of the rows with the user's ticks and categories.
    const TImportPlan& Plan() const { return FPlan; }
    // The columns as the user left them (CSV only).
    const TCsvMapping& Mapping() const { return FMapping; }

    TStatementPreview* Preview() const { return FPreview; }
    TTextLabel* CountsLabel() const { return FCountsLabel; }
    TTextLabel* FoundLabel() const { return FFoundLabel; }
    TTextLabel* NoteLabel() const { return FNoteLabel; }
    // The CSV's column choices (null for QIF and OFX): date, amount or
    // debit, sign or credit, description, a second description column.
    TModernButton* DateButton() const { return FDateButton; }
    TModernButton* AmountButton() const { return FAmountButton; }
    TModernButton* SecondAmountButton() const { return FSecondButton; }
    TModernButton* DescriptionButton() const { return FDescriptionButton; }
    TModernButton* AlsoButton() const { return FAlsoButton; }
    TModernButton* ModeButton(TAmountMode mode) const { return FModeButtons[size_t(mode)]; }
    TModernButton* CategoryButton() const { return FCategoryButton; }
    TModernButton* RememberButton() const { return FRememberButton; }
    TModernButton* RulesButton() const { return FRulesButton; }

    // Gives the selected row the next category of its kind (uncategorized
    // after the last), and offers to remember it as a rule.
    void NextCategory();
    // Adds the offered rule and gives it to every row the user did not
    // categorize by hand.
    void RememberOfferedRule();
    void SetMode(TAmountMode mode);

private:
    void BuildMappingRow(int top);
    // Places the second row's chips side by side, leaving out a hidden one.
    void PlaceColumnChips();
    // Maps the rows again (CSV) and plans them: categories and twins anew.
    void Replan();
    // Categories by the current rules for the rows not set by hand.
    void Recategorize();
    void ShowMapping();
    void ShowSelection();
    void ShowCounts();
    void ImportClicked();
    QString ColumnName(int column) const;
    int NextColumn(int column, bool allowNone) const;

    TStore& FStore;
    const TStatementFile& FFile;
    TCsvMapping FMapping;
    // The store's entries are indexed once: nothing edits them while the
    // dialog is open, only the rules change.
    TImportPlanner FPlanner;
    TImportPlan FPlan;
    std::vector<bool> FSetByHand;
    QString FOfferedText;
    int32_t FOfferedCategory = 0;

    TTextLabel* FFoundLabel = nullptr;
    TTextLabel* FNoteLabel = nullptr;
    TStatementPreview* FPreview = nullptr;
    TTextLabel* FCountsLabel = nullptr;
    TModernButton* FDateButton = nullptr;
    TModernButton* FAmountButton = nullptr;
    TModernButton* FSecondButton = nullptr;
    TModernButton* FDescriptionButton = nullptr;
    TModernButton* FAlsoButton = nullptr;
    int FColumnChipsTop = 0;
    std::array<TModernButton*, 3> FModeButtons{};
    TChoiceGroup* FModeGroup = nullptr;
    TModernButton* FCategoryButton = nullptr;
    TModernButton* FRememberButton = nullptr;
    TModernButton* FRulesButton = nullptr;
};
