// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TExpenseList: the scrollable, custom-drawn list in the middle of the main
// view. It shows the sorted entries the view hands over, one header row per
// calendar day with that day's total above the day's entries, and lets the
// user select, hover, scroll (wheel, keys, a draggable thumb) and ask to edit
// or delete an entry through the row's buttons, a double-click or the keys.
// It never changes data itself; the owner acts on OnEditEntry and
// OnDeleteEntry. With no rows it shows an empty state, a title and a hint.
//
// The list lays itself out left to right and mirrors for right to left like
// every control: the amounts, the buttons and the scrollbar move to the left.
// Only the rows in view are painted and hit-tested, by binary search, so a
// million entries cost no more per paint than ten.

#include "app/ExpenseRows.h"
#include "controls/ThemedControl.h"

#include <QString>

#include <functional>
#include <span>
#include <vector>

class TStore;
struct TExpenseCategoryLook;

// The owner's request for one entry; the sender comes first.
using TEntryEvent = std::function<void(QObject* sender, const TExpense& entry)>;

// What part of an entry row the mouse is over.
enum TRowPart : int { rpNone = 0, rpBody = 1, rpEdit = 2, rpDelete = 3 };

class TExpenseList : public TThemedControl {
    Q_OBJECT

public:
    explicit TExpenseList(QWidget* parent = nullptr);

    // The edit request: the pencil button, a double-click on a row, Enter.
    TEntryEvent OnEditEntry;
    // The delete request: the trash button, the Delete key.
    TEntryEvent OnDeleteEntry;

    // Where the currency and the categories come from; not owned. Without a
    // store every entry shows as uncategorized and amounts carry no currency.
    const TStore* Store() const { return FStore; }
    void SetStore(const TStore* store);

    // Replaces the rows with the entries (sorted newest first), selecting the
    // row of Select when it is among them and scrolling it into view. The
    // scroll position is kept as far as the new content allows. No entries
    // clears the list: the owner does so before an entry it showed is freed.
    void SetItems(std::span<const TExpense* const> entries, const TExpense* select = nullptr);
    // The texts of the empty state.
    void SetEmptyTexts(const QString& title, const QString& hint);
    QString EmptyTitle() const { return FEmptyTitle; }
    QString EmptyHint() const { return FEmptyHint; }

    // The entry of the selected row, or nullptr.
    const TExpense* SelectedEntry() const;

    const TListRows& Rows() const { return FRows; }
    int SelectedIndex() const { return FSelected; }
    // Selects entry row i and scrolls it into view; a header or an index
    // outside the rows is ignored.
    void SelectIndex(int row);
    int HoverIndex() const { return FHover; }
    TRowPart HoverPart() const { return FHoverPart; }
    int64_t ScrollY() const { return FScrollY; }
    int64_t ContentHeight() const { return FRows.ContentHeight(); }
    int64_t MaxScroll() const;
    // The scrollbar's thumb in left-to-right coordinates.
    TScrollThumb Thumb() const;
    QRect ThumbRect() const;
    // The buttons of entry row i, in left-to-right coordinates of the
    // control (with the current scroll position).
    QRect EditButtonRect(int row) const;
    QRect DeleteButtonRect(int row) const;

    QAccessible::Role AccessibleRole() const override { return QAccessible::List; }
    // What the list holds: the tab's kind, or the empty state's title.
    QString AccessibleText() const override;
    // What a screen reader says for row i: day, title, category and amount
    // for an entry, the day and its total for a header.
    QString RowText(int row) const;

protected:
    void Paint(QPainter& canvas) override;

    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // The category's name, icon and colour for an entry (uncategorized when
    // the store does not know its id).
    TExpenseCategoryLook CategoryLookOf(const TExpense& entry) const;
    // A money text in the store's currency, signed for incomes
    // (EntryMoneyText).
    QString MoneyOf(TAmountSum amount, bool income) const;
    // Whether the day of header row i lists incomes (a list holds one kind).
    bool DayIsIncome(int header) const;

    void SetScrollY(int64_t scrollY);
    void ScrollIntoView(int row);
    void MoveSelection(int step);
    // The row under a point in control coordinates and the part of it.
    int EntryRowAt(int y) const;
    TRowPart PartAt(int row, QPoint pos) const;
    void SetHover(int row, TRowPart part);
    // Raises the request for the selected entry, if any.
    void RequestForSelected(const TEntryEvent& event);
    void NotifySelectionChanged();

    void PaintEmpty(QPainter& canvas);
    void PaintRowShapes(QPainter& layer, int row, int y) const;
    void PaintRowTexts(QPainter& canvas, int row, int y) const;
    void PaintFocusRing(QPainter& layer) const;

    const TStore* FStore = nullptr;
    TListRows FRows;
    int FSelected = -1;
    int FHover = -1;
    TRowPart FHoverPart = rpNone;
    int64_t FScrollY = 0;
    bool FDragging = false;
    int FDragStartY = 0;
    int64_t FDragStartScroll = 0;
    QString FEmptyTitle;
    QString FEmptyHint;
};
