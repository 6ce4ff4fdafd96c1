// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TNavList: the vertical list of the sidebar. Section headers and selectable
// rows, each row with an icon (plain or on a coloured tile), a caption and a
// trailing badge (a row's sum); rows can carry a more-button that asks the
// owner for a context menu. The list knows nothing about what its rows mean:
// the owner names each row with a Key and gets that key back.
//
// Rows that do not fit scroll like the entry list's: the mouse wheel, a
// thin thumb along the trailing edge that can be dragged, and the keys,
// which keep the selected row in view. The owner refills the rows on every
// refresh; the scroll position survives that (Clear keeps it), and only a
// selection that really moved scrolls.
//
// A badge is never cut: the caption ends before the measured badge, whose
// column widens into the caption's and, where that is not enough, whose font
// steps down; a badge wider still takes what it needs.
//
// The keyboard reaches the list through Tab (a mouse click leaves the focus
// where it was). Up and Down move the selection to the neighbouring row,
// Page Up and Page Down by a view's height, Home and End to the first and
// last row, skipping headers, each raising OnChange like a click; the Menu
// key or Shift+F10 asks for the selected row's menu. While the list has the
// focus its selected row carries the focus ring.

#include "controls/ThemedControl.h"
#include "theme/Fonts.h"
#include "theme/Icons.h"
#include "theme/Palette.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

// A row's budget bar: how much of its limit is spent. Drawn in the accent
// colour, from 80 % in the warning colour and in the danger colour once the
// spending is over the limit. The name replaces the row's caption for
// assistive tools, so it says the figures the bar shows.
struct TNavBudget {
    int64_t Spent = 0;
    int64_t Limit = 0; // 0: no bar
    QString Name;
};

// One row of the list.
struct TNavItem {
    QString Caption;
    QString Key;   // chosen by the owner; empty for headers
    QString Badge; // trailing secondary text, may be empty
    QColor Color;  // colour of the icon tile; invalid (none) for a plain icon
    TIconKind Icon = ikNone;
    bool IsHeader = false;
    bool HasMenu = false; // more-button on hover, raises OnItemMenu
    TNavBudget Budget;    // a taller row with a bar under the caption
};

// Where a row's texts go, in the list's left-to-right coordinates with the
// current scroll position: the caption's band and the badge's box (as wide
// as the badge's text; null when the row has no badge or shows its
// more-button instead), with the badge's font.
struct TNavRowTexts {
    QRect Caption;
    QRect Badge;
    TTextFont BadgeFont{0};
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

    // Removes every row and the selection and hover; no OnChange. The scroll
    // position stays for the rows the owner adds back.
    void Clear();
    // Appends a header row without repainting: owners add all rows first and
    // then select or repaint.
    void AddHeader(const QString& caption);
    // Appends a selectable row and repaints. An invalid colour means a plain
    // icon without a tile.
    void AddItem(const QString& caption, const QString& key, TIconKind icon, const QString& badge,
                 bool hasMenu, const QColor& color = QColor(), const TNavBudget& budget = {});

    int ItemIndex() const { return FItemIndex; }
    // An index outside the rows selects nothing (-1); a header is ignored; a
    // change scrolls the row into view, repaints and raises OnChange.
    void SetItemIndex(int index);
    // The Key of the selected row, or empty when nothing valid is selected.
    QString SelectedKey() const;
    // Selects the first non-header row with exactly this key, without
    // OnChange. With no match the first row (whatever it is) becomes the
    // selection of a non-empty list. The row is scrolled into view unless it
    // is the one that was selected before the last Clear (the owner
    // refilling the same rows) or the one the last SelectKey selected.
    void SelectKey(const QString& key);

    int HoverIndex() const { return FHoverIndex; }
    bool MenuHover() const { return FMenuHover; }

    // Geometry in the list's left-to-right coordinates, with the current
    // scroll position: a row scrolled out of view has a top outside
    // [0, height()).
    int ItemHeight(int index) const;
    int ItemTop(int index) const;
    int MoreButtonLeft() const;
    // The row whose band [ItemTop, ItemTop + ItemHeight) holds y; -1 for a
    // header, for y outside the list or when no row does.
    int ItemAt(int y) const;
    // The same for rows of any kind, headers included.
    int RowAt(int y) const;
    // Where row i's caption and badge are drawn now (TNavRowTexts).
    TNavRowTexts RowTexts(int index) const;
    // Where row i's budget bar is drawn now: its whole track; null without a bar.
    QRect BudgetBarRect(int index) const;
    // The palette role of a bar's fill for that spending against that limit.
    static TPaletteRole BudgetRole(const TNavBudget& budget);

    // Scrolling: how far the rows are moved up, how tall they are together
    // with their margins, and the scrollbar's thumb (none while they fit).
    int ScrollY() const;
    int ContentHeight() const;
    int MaxScroll() const;
    QRect ThumbRect() const;
    // Scrolls (clamped) and repaints; the hover follows the rows.
    void SetScrollY(int scrollY);
    // Scrolls as little as brings row i wholly into view.
    void ScrollIntoView(int index);

    QAccessible::Role AccessibleRole() const override { return QAccessible::List; }
    // The list is named for its purpose, never after a row (each row speaks
    // for itself): the sidebar's categories unless the owner names it with
    // setAccessibleName.
    QString AccessibleText() const override;

protected:
    void Paint(QPainter& canvas) override;

    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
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
    // The row Page Down (Step +1) or Page Up (-1) selects from the selected
    // row: the farthest selectable row within a view's height, at least the
    // next one.
    int PageTarget(int step) const;
    // Row i's top in content coordinates, without the scroll.
    int ContentTop(int index) const;
    // Hover from the mouse at Pos (the list's coordinates).
    void HoverAt(QPoint pos);
    // The lower leading corner of row i's more-button, in the list's real
    // coordinates: where its menu opens.
    QPoint MoreButtonCorner(int index) const;
    // Selection events on the rows for assistive tools: the old row lost
    // the selection, the new one has it (and the focus, when the list has).
    void NotifyAccessibleSelection(int oldIndex, int newIndex);
    bool InMoreButton(int x) const;
    // Whether row i currently shows its more-button (and hides its badge).
    bool ShowsMoreButton(int index) const;
    void SetHover(int index, bool menuHot);
    // The height of row i's band of icon, caption and badge: the row's
    // height, less the bar's room in a row with a bar.
    int BandHeight(int index) const;
    // RowTexts and BudgetBarRect of row i at top t, which painting already
    // knows: ItemTop adds up the heights of all rows above.
    TNavRowTexts RowTexts(int index, int t) const;
    QRect BudgetBarRect(int index, int top) const;
    // Row i with top t and height h.
    void PaintRowShapes(QPainter& layer, int index, float t) const;
    void PaintBudgetBar(QPainter& layer, int index, int top) const;
    void PaintRowTexts(QPainter& canvas, int index, int top) const;

    std::vector<TNavItem> FItems;
    int FItemIndex = -1;
    int FHoverIndex = -1;
    bool FMenuHover = false;
    // Where the rows were scrolled to; read through ScrollY, which clamps it
    // to the rows there are now (an owner refilling them keeps it).
    int FScrollY = 0;
    // The selection an owner's refill keeps: the key selected at Clear, or
    // the one SelectKey brought into view last. Selecting it again does not
    // scroll, so a refresh leaves the rows where the user scrolled them.
    QString FKeptKey;
    // The mouse over the list, for the hover after a scroll.
    bool FMouseInside = false;
    QPoint FMousePos;
    bool FDragging = false;
    int FDragStartY = 0;
    int FDragStartScroll = 0;
};
