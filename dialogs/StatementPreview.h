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
    // Row Row changed (its category): shown and told anew.
    void RowChanged(int row);

    int RowCount() const { return FRows ? int(FRows->size()) : 0; }
    int SelectedRow() const { return FSelected; }
    void SelectRow(int row);
    int VisibleRowCount() const;
    // Ticks or unticks a twin; other rows are left alone.
    void ToggleInclude(int row);

    // Asks the dialog to change the selected row's category, as C does.
    void ChangeCategory();

    // The row's reason or category as the table shows it.
    QString StatusText(int row) const;
    // The row as a reader speaks it: day, description, amount, category or
    // reason, and whether it is a twin.
    QString RowAccessibleText(int row) const;
    bool RowReadable(int row) const;
    // A readable row that matches an entry or an earlier row: it has a tick.
    bool RowIsTwin(int row) const;
    bool RowIncluded(int row) const;
    // The row's band in the preview's coordinates (outside it when scrolled
    // away), and the row whose band holds Y, or -1.
    QRect RowRect(int row) const;
    int RowAt(int y) const;

    TNotifyEvent OnSelect;         // the selection moved
    TNotifyEvent OnIncludeChanged; // a twin was ticked or unticked
    TNotifyEvent OnChangeCategory; // C was pressed on a readable row

    QAccessible::Role AccessibleRole() const override { return QAccessible::List; }
    QString AccessibleText() const override;

protected:
    void Paint(QPainter& canvas) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const TImportRow* Row(int row) const;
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
