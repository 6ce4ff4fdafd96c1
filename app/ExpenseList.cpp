// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ExpenseList.h"

#include "app/ExpenseListAccessible_p.h"
#include "app/ExpenseListLayout_p.h"
#include "controls/AccessibleRows.h"
#include "lang/DateText.h"
#include "lang/Language.h"
#include "store/Store.h"
#include "theme/Text.h"
#include "view/CategoryLook.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>

#include <algorithm>

using namespace expenselist;

namespace {

// A screen reader says at most this much of a description: as much as the
// entry dialog lets one type. A longer one (an import) ends in an ellipsis
// there, as it does on the screen.
constexpr qsizetype kSpokenDescriptionChars = 200;

} // namespace

// StrongFocus lets both Tab and a click give the list the focus its keys need; mouse tracking
// delivers moves with no button held, so hover can follow the mouse.
TExpenseList::TExpenseList(QWidget* parent) : TThemedControl(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // The list has no context menu, and a right click on it must not open
    // one of a parent either.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Registers the accessibility factory; a later list does not install it again.
    InstallExpenseListAccessibility();
}

void TExpenseList::SetStore(const TStore* store) {
    // The same store again needs no repaint.
    if (store == FStore)
        return;
    FStore = store;
    update();
}

// The selection and the accessible name from before the rebuild are kept, so that only a real
// change is announced afterwards.
void TExpenseList::SetItems(std::span<const TExpense* const> entries, const TExpense* select) {
    const TExpense* before = SelectedEntry();
    const QString nameBefore = AccessibleText();
    // Row heights are fixed in scaled pixels when the rows are built.
    const TRowMetrics metrics{S(kTopMargin), S(kHeaderHeight), S(kEntryHeight), S(kBottomMargin)};
    FRows.Build(entries, select, metrics);
    FSelected = FRows.Selected();
    // Indices into the old rows mean nothing in the new ones, so the hover is cleared.
    SetHover(-1, rpNone);
    // Clamps the old scroll position to the new content height; a selected row then takes
    // precedence by scrolling into view.
    SetScrollY(FScrollY);
    if (FSelected >= 0)
        ScrollIntoView(FSelected);
    update();
    if (AccessibleText() != nameBefore)
        NotifyAccessibleNameChanged();
    if (SelectedEntry() != before)
        NotifySelectionChanged();
}

void TExpenseList::SetEmptyTexts(const QString& title, const QString& hint) {
    if (title == FEmptyTitle && hint == FEmptyHint)
        return;
    FEmptyTitle = title;
    FEmptyHint = hint;
    update();
    if (FRows.empty())
        NotifyAccessibleNameChanged();
}

const TExpense* TExpenseList::SelectedEntry() const {
    if (FSelected < 0 || FSelected >= int(FRows.size()))
        return nullptr;
    return FRows[size_t(FSelected)].Entry;
}

int64_t TExpenseList::MaxScroll() const {
    // Content of 1000 in a control 400 high gives 600; content shorter than the control gives 0.
    return std::max<int64_t>(0, ContentHeight() - height());
}

TScrollThumb TExpenseList::Thumb() const {
    return ViewThumb(height(), ContentHeight(), FScrollY);
}

QRect TExpenseList::ThumbRect() const {
    return ::ThumbRect(width(), Thumb());
}

// Centred vertically on the row, with its right edge kButtonsFromRight in from the control's right
// edge: at scale 1 and width 800 it spans x 590 to 624.
QRect TExpenseList::DeleteButtonRect(int row) const {
    if (row < 0 || row >= int(FRows.size()))
        return {};
    const TListRow r = FRows[size_t(row)];
    // Rows far outside the view stay far outside, without overflowing.
    const int rowTop = int(std::clamp<int64_t>(r.Top - FScrollY, -kFarAway, kFarAway));
    const int top = rowTop + (r.Height - S(kButtonSize)) / 2;
    const int right = width() - S(kButtonsFromRight);
    return EdgeRect(right - S(kButtonSize), top, right, top + S(kButtonSize));
}

QRect TExpenseList::EditButtonRect(int row) const {
    // The edit button sits one button plus a gap to the left of delete, 38 pixels at scale 1.
    return DeleteButtonRect(row).translated(-(S(kButtonSize) + S(kButtonGap)), 0);
}

// With no rows, the empty state's title names the list, falling back to the expenses tab's name.
QString TExpenseList::AccessibleText() const {
    // The first row is a header; the entry below it tells the kind.
    if (FRows.size() > 1)
        return Qs(Tr(FRows[1].Entry->IsIncome ? sTabIncomes : sTabExpenses));
    return FEmptyTitle.isEmpty() ? Qs(Tr(sTabExpenses)) : FEmptyTitle;
}

QString TExpenseList::RowText(int row) const {
    if (row < 0 || row >= int(FRows.size()))
        return {};
    const TListRow r = FRows[size_t(row)];
    const QString day = Qs(DayHeaderText(r.Day));
    // A header reads as its day and total, the total signed by the kind of the entry that follows
    // it.
    if (r.Kind == rkHeader)
        return day + ", " + MoneyOf(r.DayTotal, DayIsIncome(row));
    const TExpense& entry = *r.Entry;
    QStringList parts{day};
    // An empty description is left out rather than spoken as an empty part.
    if (!entry.Description.empty())
        parts << OneLinePrefix(entry.Description, kSpokenDescriptionChars);
    parts << CategoryLookOf(entry).Name << MoneyOf(entry.Amount, entry.IsIncome);
    return parts.join(", ");
}

bool TExpenseList::DayIsIncome(int header) const {
    // A header with no entry after it counts as expenses.
    const size_t next = size_t(header) + 1;
    return next < FRows.size() && FRows[next].Entry && FRows[next].Entry->IsIncome;
}

TExpenseCategoryLook TExpenseList::CategoryLookOf(const TExpense& entry) const {
    // Without a store CategoryLook gets nullptr, which gives the uncategorized look.
    TCategoryLook look = CategoryLook(FStore ? FStore->FindCategory(entry.CategoryId) : nullptr);
    return {std::move(look.Name), look.Icon, look.Color};
}

QString TExpenseList::MoneyOf(TAmountSum amount, bool income) const {
    // Without a store the currency is an empty view.
    return EntryMoneyText(amount, income, FStore ? FStore->Currency : std::string_view());
}

void TExpenseList::SetScrollY(int64_t scrollY) {
    // Clamping first means any request past an edge, such as PageDown at the end, lands on that
    // edge.
    scrollY = std::clamp<int64_t>(scrollY, 0, MaxScroll());
    // When clamping leaves the position unchanged, nothing is repainted.
    if (scrollY == FScrollY)
        return;
    FScrollY = scrollY;
    update();
}

void TExpenseList::ScrollIntoView(int row) {
    if (row < 0 || row >= int(FRows.size()))
        return;
    const TListRow r = FRows[size_t(row)];
    // The day's header stays in view above its first entry.
    int64_t wantedTop = r.Top;
    if (row > 0 && FRows[size_t(row) - 1].Kind == rkHeader)
        wantedTop = FRows[size_t(row) - 1].Top;
    // Scrolls up just far enough to show the header, or down just far enough to bring the row's
    // bottom to the control's bottom. With height 400, scroll 0 and a row bottom of 520, the
    // scroll becomes 120. A row already in view leaves the scroll alone.
    if (wantedTop < FScrollY)
        SetScrollY(wantedTop);
    else if (r.Bottom() > FScrollY + height())
        SetScrollY(r.Bottom() - height());
}

void TExpenseList::SelectIndex(int row) {
    // Headers and out-of-range indices cannot be selected.
    if (row < 0 || row >= int(FRows.size()) || FRows[size_t(row)].Kind != rkEntry)
        return;
    // Scrolls even when the row is already selected, so reselecting brings it back into view.
    ScrollIntoView(row);
    if (row == FSelected)
        return;
    FSelected = row;
    update();
    NotifySelectionChanged();
}

void TExpenseList::MoveSelection(int step) {
    if (FRows.empty())
        return;
    // With no selection, a forward step starts before the first row and a backward step after the
    // last, so NextEntryRow begins at an edge.
    int from = FSelected;
    if (from < 0)
        from = step > 0 ? -1 : int(FRows.size());
    SelectIndex(NextEntryRow(FRows, from, step));
}

void TExpenseList::NotifySelectionChanged() {
    NotifyAccessibleRowSelection(this, -1, FSelected);
}

int TExpenseList::EntryRowAt(int y) const {
    // Adds the scroll offset to turn a control y into a content offset; a header, or a point below
    // every row, gives -1.
    const int row = RowAtOffset(FRows, FScrollY + y);
    return row >= 0 && FRows[size_t(row)].Kind == rkEntry ? row : -1;
}

TRowPart TExpenseList::PartAt(int row, QPoint pos) const {
    if (row < 0)
        return rpNone;
    // Mirrors x for right to left, so the hit test can use the left-to-right button rectangles.
    const QPoint at(MirrorX(pos.x()), pos.y());
    if (EditButtonRect(row).contains(at))
        return rpEdit;
    if (DeleteButtonRect(row).contains(at))
        return rpDelete;
    return rpBody;
}

void TExpenseList::focusInEvent(QFocusEvent* event) {
    TThemedControl::focusInEvent(event);
    NotifyAccessibleRowFocusAfterFocusIn(this, [this] { return FSelected; });
}

void TExpenseList::SetHover(int row, TRowPart part) {
    // Further moves over the same part do nothing, so the tooltip, cursor and repaint are not
    // redone on every move.
    if (row == FHover && part == FHoverPart)
        return;
    FHover = row;
    FHoverPart = part;
    const bool onButton = part == rpEdit || part == rpDelete;
    // The tooltip names the button under the mouse and is cleared anywhere else.
    setToolTip(part == rpEdit     ? Qs(Tr(sEditHint))
               : part == rpDelete ? Qs(Tr(sDeleteHint))
                                  : QString());
    if (onButton)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    update();
}

void TExpenseList::RequestForSelected(const TEntryEvent& event) {
    const TExpense* entry = SelectedEntry();
    // Does nothing with no selection or no handler attached.
    if (entry && event)
        event(this, *entry);
}

void TExpenseList::resizeEvent(QResizeEvent* event) {
    TThemedControl::resizeEvent(event);
    // A taller control has a smaller MaxScroll, so the position is re-clamped.
    SetScrollY(FScrollY);
}

void TExpenseList::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // Takes the focus only when the policy allows clicks, as StrongFocus does.
    if (focusPolicy() & Qt::ClickFocus)
        setFocus(Qt::MouseFocusReason);
    const QPoint pos = event->position().toPoint();
    // A press in the thumb's zone starts a drag instead of selecting; the press point and scroll
    // position are kept so moves scroll relative to them.
    if (Thumb().Present && InThumbDragZone(MirrorX(pos.x()), width())) {
        FDragging = true;
        FDragStartY = pos.y();
        FDragStartScroll = FScrollY;
        return;
    }
    const int row = EntryRowAt(pos.y());
    if (row < 0)
        return;
    // The part as clicked: selecting may scroll the row, and the buttons
    // with it, but the user meant what was under the mouse.
    const TRowPart part = PartAt(row, pos);
    const TExpense& entry = *FRows[size_t(row)].Entry;
    SelectIndex(row);
    // Any button selects the row, but only the left one triggers the row's edit and delete
    // buttons.
    if (event->button() != Qt::LeftButton)
        return;
    if (part == rpEdit && OnEditEntry)
        OnEditEntry(this, entry);
    else if (part == rpDelete && OnDeleteEntry)
        OnDeleteEntry(this, entry);
}

void TExpenseList::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (FDragging) {
        // A thumb with no room to travel keeps the position, also one a
        // wheel turn gave during the drag.
        if (const TScrollThumb thumb = Thumb(); thumb.Present && thumb.Height < height())
            SetScrollY(DraggedScroll(FDragStartScroll, MaxScroll(), pos.y() - FDragStartY, thumb,
                                     height()));
        return;
    }
    const int row = EntryRowAt(pos.y());
    // Outside a drag, the hover follows the mouse.
    SetHover(row, PartAt(row, pos));
}

void TExpenseList::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // Any button's release ends a drag.
    FDragging = false;
}

void TExpenseList::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    // Acts on the row the first press selected, but only when the last move placed the mouse on
    // the row's body rather than a button.
    if (FHoverPart == rpBody)
        RequestForSelected(OnEditEntry);
}

void TExpenseList::leaveEvent(QEvent* event) {
    TThemedControl::leaveEvent(event);
    // Leaving the control clears the hover, its tooltip and its cursor.
    SetHover(-1, rpNone);
}

void TExpenseList::wheelEvent(QWheelEvent* event) {
    event->accept();
    // One notch scrolls one entry row.
    SetScrollY(FScrollY - WheelScroll(event->angleDelta().y(), S(kEntryHeight)));
}

void TExpenseList::keyPressEvent(QKeyEvent* event) {
    // Keys with Ctrl, Alt or Meta belong to the window's shortcuts.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        // Passed on to the base class, which lets the window's shortcuts handle it.
        TThemedControl::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        RequestForSelected(OnEditEntry);
        break;
    case Qt::Key_Delete:
        RequestForSelected(OnDeleteEntry);
        break;
    case Qt::Key_Up:
        MoveSelection(-1);
        break;
    case Qt::Key_Down:
        MoveSelection(+1);
        break;
    case Qt::Key_Home:
        // Home searches forward from before the first row and End backward from past the last, so
        // neither lands on a header.
        SelectIndex(NextEntryRow(FRows, -1, +1));
        break;
    case Qt::Key_End:
        SelectIndex(NextEntryRow(FRows, int(FRows.size()), -1));
        break;
    case Qt::Key_PageUp:
        // The page keys move the view by one control height and leave the selection where it is.
        SetScrollY(FScrollY - height());
        break;
    case Qt::Key_PageDown:
        SetScrollY(FScrollY + height());
        break;
    default:
        // Other keys go to the base class and return before the accept below.
        TThemedControl::keyPressEvent(event);
        return;
    }
    // Handled keys are marked accepted, so they do not reach the parent.
    event->accept();
}
