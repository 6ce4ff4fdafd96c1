// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TAccessibleRows: the accessible interface of a control whose rows are its
// accessible children (the sidebar's list, the entry list). Screen readers
// see header rows as static text and the other rows as selectable list items
// that an assistive tool can select with the press action; the selected row
// holds the focus while the control has it. The control answers the
// questions about its rows through a subclass; row interfaces are made on
// demand (a long list has a million rows, a screen reader reads a few) and
// live as long as the control's.

#include <QAccessibleWidget>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

class TThemedControl;

class TAccessibleRows : public QAccessibleWidget {
public:
    explicit TAccessibleRows(TThemedControl* control);
    ~TAccessibleRows() override;
    TAccessibleRows(const TAccessibleRows&) = delete;
    TAccessibleRows& operator=(const TAccessibleRows&) = delete;

    // What the control tells about its rows; Row is always within RowCount.
    virtual int RowCount() const = 0;
    virtual bool RowIsHeader(int row) const = 0;
    // The row's name, description...; empty for texts it has none of.
    virtual QString RowText(int row, QAccessible::Text t) const = 0;
    // The row's band in the control's coordinates; may lie outside it.
    virtual QRect RowRect(int row) const = 0;
    // The row of any kind whose band holds Y (control coordinates), or -1.
    virtual int RowAt(int y) const = 0;
    virtual int SelectedRow() const = 0;
    // What pressing a row does: select it as a click would.
    virtual void SelectRow(int row) const = 0;
    // The actions a selectable row offers beyond the press (say, edit and
    // delete), by the names a reader speaks, and what each does. Named
    // actions that open a dialog run once the assistive tool's call has
    // returned, as a deferred press does.
    virtual QStringList RowActions(int row) const;
    virtual void DoRowAction(int row, const QString& name) const;
    // Whether a selectable row carries a tick a reader should tell (checkable)
    // and whether it is ticked; rows have none unless the control says so.
    virtual bool RowCheckable(int row) const;
    virtual bool RowChecked(int row) const;

    // The control's name: accessibleName() when set, else its AccessibleText.
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    TThemedControl* Control() const;

private:
    mutable std::map<int, QAccessible::Id> FRowIds;
};

// Tells assistive tools that the selection of Control's rows moved from row
// OldRow to row NewRow: a selection notice on each (-1 leaves one out; pass
// -1 for rows that cannot be selected), then, while the control has the
// focus, the focus notice of NewRow. Each notice names the row itself, so a
// reader speaks the row and the control's name stays put.
void NotifyAccessibleRowSelection(TThemedControl* control, int oldRow, int newRow);
// Tells assistive tools that row Row (-1: none) of Control holds the focus.
void NotifyAccessibleRowFocus(TThemedControl* control, int row);
// For a control's focusInEvent: Qt announces the control itself once the
// handler is done; then the row SelectedRow names (read at that moment) is
// told as holding the focus, so a reader ends on the row the keys act on.
void NotifyAccessibleRowFocusAfterFocusIn(TThemedControl* control,
                                          std::function<int()> selectedRow);
// Tells assistive tools that the name of row Row of Control changed.
void NotifyAccessibleRowNameChanged(TThemedControl* control, int row);
// Tells assistive tools that row Row of Control was ticked or unticked.
void NotifyAccessibleRowChecked(TThemedControl* control, int row);
