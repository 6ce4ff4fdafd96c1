// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TNavList: the vertical list of the sidebar. Section headers and selectable
// rows, each row with an icon (plain or on a coloured tile), a caption and a
// trailing badge; rows can carry a more-button that asks the owner for a
// context menu. The list knows nothing about what its rows mean: the owner
// names each row with a Key and gets that key back.
//
// There is no scrolling and no self-measuring: rows below the bottom edge are
// simply not visible; owners size the list.
//
// The keyboard reaches the list through Tab (a mouse click leaves the focus
// where it was). Up and Down move the selection to the neighbouring row,
// Home and End to the first and last row, skipping headers, each raising
// OnChange like a click; the Menu key or Shift+F10 asks for the selected
// row's menu. While the list has the focus its selected row carries the
// focus ring.

#include "controls/ThemedControl.h"
#include "theme/Icons.h"

#include <QColor>
#include <QPoint>
#include <QString>

#include <functional>
#include <vector>

// One row of the list.
struct TNavItem {
    QString Caption;
    QString Key;   // chosen by the owner; empty for headers
    QString Badge; // trailing secondary text, may be empty
    QColor Color;  // colour of the icon tile; invalid (none) for a plain icon
    TIconKind Icon = ikNone;
    bool IsHeader = false;
    bool HasMenu = false; // more-button on hover, raises OnItemMenu
};

// Sender, the row's key, and where to open the menu in screen coordinates.
using TItemMenuEvent =
    std::function<void(QObject* sender, const QString& key, const QPoint& screenPoint)>;

class TNavList : public TThemedControl {
    Q_OBJECT

public:
    explicit TNavList(QWidget* parent = nullptr);

    // The selection changed, by the user or through SetItemIndex.
    TNotifyEvent OnChange;
    // The user asked for a row's context menu (right button, or the left
    // button on the more-button). Only rows with HasMenu raise it.
    TItemMenuEvent OnItemMenu;

    const std::vector<TNavItem>& Items() const { return FItems; }
    int Count() const { return static_cast<int>(FItems.size()); }

    // Removes every row and the selection and hover; no OnChange.
    void Clear();
    // Appends a header row without repainting: owners add all rows first and
    // then select or repaint.
    void AddHeader(const QString& caption);
    // Appends a selectable row and repaints. An invalid colour means a plain
    // icon without a tile.
    void AddItem(const QString& caption, const QString& key, TIconKind icon, const QString& badge,
                 bool hasMenu, const QColor& color = QColor());

    int ItemIndex() const { return FItemIndex; }
    // An index outside the rows selects nothing (-1); a header is ignored; a
    // change repaints and raises OnChange.
    void SetItemIndex(int index);
    // The Key of the selected row, or empty when nothing valid is selected.
    QString SelectedKey() const;
    // Selects the first non-header row with exactly this key, without
    // OnChange. With no match the first row (whatever it is) becomes the
    // selection of a non-empty list.
    void SelectKey(const QString& key);

    int HoverIndex() const { return FHoverIndex; }
    bool MenuHover() const { return FMenuHover; }

    // Geometry in the list's left-to-right coordinates.
    int ItemHeight(int index) const;
    int ItemTop(int index) const;
    int MoreButtonLeft() const;
    // The row whose band [ItemTop, ItemTop + ItemHeight) holds y; -1 for a
    // header or when no row does.
    int ItemAt(int y) const;

    QAccessible::Role AccessibleRole() const override { return QAccessible::List; }
    // The list is named for its purpose, never after a row (each row speaks
    // for itself): the sidebar's categories unless the owner names it with
    // setAccessibleName.
    QString AccessibleText() const override;

protected:
    void Paint(QPainter& canvas) override;

    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // Stores, repaints and tells assistive tools, without OnChange.
    void SelectQuietly(int index);
    // Whether row i exists and can be selected (is not a header).
    bool IsSelectable(int index) const;
    // The first selectable row from From on in steps of Step (+1 or -1),
    // -1 when there is none.
    int SelectableFrom(int from, int step) const;
    // The row the focus ring marks: the selection, else the first row the
    // keys would select.
    int FocusRow() const;
    // The lower leading corner of row i's more-button, in the list's real
    // coordinates: where its menu opens.
    QPoint MoreButtonCorner(int index) const;
    // Selection events on the rows for assistive tools: the old row lost
    // the selection, the new one has it (and the focus, when the list has).
    void NotifyAccessibleSelection(int oldIndex, int newIndex);
    void NotifyAccessibleRowFocus();
    bool InMoreButton(int x) const;
    // Whether row i currently shows its more-button (and hides its badge).
    bool ShowsMoreButton(int index) const;
    void SetHover(int index, bool menuHot);
    // Row i with top t and height h.
    void PaintRowShapes(QPainter& layer, int index, float t, float h) const;
    void PaintRowTexts(QPainter& canvas, int index, int t, int h) const;

    std::vector<TNavItem> FItems;
    int FItemIndex = -1;
    int FHoverIndex = -1;
    bool FMenuHover = false;
};

// The text with the ASCII letters a-z upper-cased; every other character
// (accented or Arabic letters) stays as it is.
QString UpperAscii(const QString& text);
