// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TRecurringDialog: the manager of the recurring templates. A page of rows,
// each a template's description, amount, category, rule and next day, with
// Edit (the entry dialog in its template form), Pause or Resume, and Delete
// (after a confirmation; the entries it made stay). Every change is made in
// the store at once and reported through OnChange, whose handler saves.
//
// The rows are a fixed set of slots filled from the page of templates shown,
// so they are built (and mirrored for right to left) once.

#include "controls/Button.h"
#include "dialogs/ThemedDialog.h"
#include "store/Recurring.h"

#include <QPointer>

#include <array>

class TStore;
class TSurface;

// The manager's own texts, shared with the tests.
// "Every month", "Every 3 weeks" (in the table's form for the language).
QString RuleCaption(const TRepeatRule& rule);
// "Next: 15.07.2025", "Paused" or "Ended".
QString NextDueCaption(const TRecurring& recurring);

class TRecurringDialog : public TThemedDialog {
    Q_OBJECT

public:
    static constexpr int kRowsPerPage = 6;

    // Built but not shown (Execute runs it; the gallery looks at it).
    TRecurringDialog(QWidget* owner, TStore& store);

    // Runs the manager modally; onChange is called after each change.
    static void Execute(QWidget* owner, TStore& store, const TNotifyEvent& onChange);

    // Called with the dialog after each change to the store.
    TNotifyEvent OnChange;

    // The index of the first template the page shows.
    int FirstShown() const { return FFirst; }
    // Moves one page back (-1) or on (+1), where there is one.
    void StepPage(int step);
    // The commands of the row for the template at that index in the store.
    void EditTemplate(int index);
    void TogglePaused(int index);
    void DeleteTemplate(int index);
    // Fills the slots from the store again (after a change made elsewhere).
    void ShowTemplates();

private:
    struct TRow {
        QPointer<TSurface> Panel;
        QPointer<TTextLabel> Title;
        QPointer<TTextLabel> Details;
        QPointer<TTextLabel> Amount;
        QPointer<TModernButton> Edit;
        QPointer<TModernButton> Pause;
        QPointer<TModernButton> Delete;
    };
    void BuildRow(int slot, int top);
    void FillRow(TRow& row, const TRecurring& recurring);
    void Changed();

    TStore& FStore;
    int FFirst = 0;
    std::array<TRow, kRowsPerPage> FRows;
    QPointer<TTextLabel> FEmptyLabel;
    QPointer<TTextLabel> FPageLabel;
    QPointer<TModernButton> FPreviousPage;
    QPointer<TModernButton> FNextPage;
};
