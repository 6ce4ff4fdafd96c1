// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TStatementPreview: the rows of a bank statement as they will be imported,
// in a table drawn by the program: a tick for twins (ticked: imported all
// the same), the day, the description, the category the row gets (or, for
// a row that does not read, the reason, the row greyed) and the amount.
// Only the rows in view are laid out and painted, so a statement of a
// hundred thousand rows shows at once.
//
// Keys: Up, Down, Page Up, Page Down, Home, End move the selection; Space
// ticks or unticks a twin; C asks to change the selected row's category.

#include "controls/ThemedControl.h"
#include "statement/StatementImport.h"

#include <QString>

#include <functional>
#include <unordered_map>

class TStore;

class TStatementPreview : public TThemedControl {
    Q_OBJECT

public:
    explicit TStatementPreview(QWidget* parent = nullptr);

    // The rows shown; the preview keeps the pointer, the caller keeps the
    // rows alive and calls RowsChanged after it changed them.
    void SetRows(std::vector<TImportRow>* rows, const TStore* store);
    void RowsChanged();

    int SelectedRow() const { return FSelected; }
    void SelectRow(int row);
    int TopRow() const { return FTop; }
    int VisibleRowCount() const;
    // Ticks or unticks a twin; other rows are left alone.
    void ToggleInclude(int row);

    // The row's reason or category as the table shows it.
    QString StatusText(int row) const;

    TNotifyEvent OnSelect;         // the selection moved
    TNotifyEvent OnIncludeChanged; // a twin was ticked or unticked
    TNotifyEvent OnChangeCategory; // C was pressed on a readable row

    QAccessible::Role AccessibleRole() const override { return QAccessible::Table; }
    QString AccessibleText() const override;

protected:
    void Paint(QPainter& canvas) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int RowCount() const { return FRows ? int(FRows->size()) : 0; }
    void ScrollTo(int top);
    void EnsureVisible(int row);
    // The columns' left edges (left to right) for the current width.
    struct TColumns {
        int Tick, Date, Description, Category, Amount, End;
    };
    TColumns Columns() const;

    std::vector<TImportRow>* FRows = nullptr;
    std::unordered_map<int32_t, QString> FCategoryNames;
    int FTop = 0;
    int FSelected = -1;
};

// The reason a row does not read, in the current language.
QString RowProblemText(TRowProblem problem);
