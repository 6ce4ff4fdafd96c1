// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/PickerGrid.h"

#include "controls/AccessibleRows.h"
#include "theme/Palette.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The cells as the list's items, named by the picker; an assistive tool
// selects one as a click would. The selected cell holds the focus while the
// picker has it.
class TPickerGridAccessible : public TAccessibleRows {
public:
    explicit TPickerGridAccessible(TPickerGrid* grid) : TAccessibleRows(grid) {}

    int RowCount() const override { return Grid()->Count(); }
    bool RowIsHeader(int) const override { return false; }
    QString RowText(int row, QAccessible::Text t) const override {
        return t == QAccessible::Name ? Grid()->CellName(row) : QString();
    }
    QRect RowRect(int row) const override {
        QRect cell = Grid()->CellRect(row);
        if (UiRightToLeft())
            cell.moveLeft(Grid()->width() - (cell.left() + cell.width()));
        return cell;
    }
    // Cells share rows, so a point needs both coordinates (childAt below).
    int RowAt(int) const override { return -1; }
    int SelectedRow() const override { return Grid()->ItemIndex(); }
    void SelectRow(int row) const override { Grid()->SetItemIndex(row); }

    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = Grid()->mapFromGlobal(QPoint(x, y));
        const int cell = Grid()->CellAt(Grid()->MirrorX(local.x()), local.y());
        return cell >= 0 ? child(cell) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return Grid()->hasFocus() ? child(Grid()->ItemIndex()) : nullptr;
    }

private:
    TPickerGrid* Grid() const { return static_cast<TPickerGrid*>(widget()); }
};

QAccessibleInterface* PickerGridAccessibleFactory(const QString& className, QObject* object) {
    Q_UNUSED(className);
    if (auto* grid = qobject_cast<TPickerGrid*>(object))
        return new TPickerGridAccessible(grid);
    return nullptr;
}

} // namespace

TPickerGrid::TPickerGrid(int count, int cellSize, int gap, QWidget* parent)
    : TThemedControl(parent), FCount(count), FCellSize(cellSize), FGap(gap) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // Installed after the family's factory, so it answers first for pickers.
    static const bool installed = (QAccessible::installFactory(&PickerGridAccessibleFactory), true);
    Q_UNUSED(installed);
}

void TPickerGrid::SetItemIndex(int index) {
    index = std::clamp(index, 0, FCount - 1);
    if (index == FItemIndex)
        return;
    SelectQuietly(index);
    if (const TNotifyEvent onChange = OnChange)
        onChange(this);
}

void TPickerGrid::SelectQuietly(int index) {
    if (index == FItemIndex)
        return;
    const int old = FItemIndex;
    FItemIndex = index;
    update();
    NotifyAccessibleRowSelection(this, old, index);
}

int TPickerGrid::CellSize() const {
    return Scale(FCellSize);
}

int TPickerGrid::Gap() const {
    return Scale(FGap);
}

int TPickerGrid::GridMargin() {
    // In screen pixels like the cells, or a screen of more than 96 DPI
    // would squeeze the cells' ring against the control's edge.
    return Scale(int(std::ceil(FocusRingRoom())));
}

int TPickerGrid::Columns() const {
    const int room = std::max(width() - 2 * GridMargin() + Gap(), 0);
    return std::max(room / (CellSize() + Gap()), 1);
}

QRect TPickerGrid::CellRect(int index) const {
    const int columns = Columns();
    const int step = CellSize() + Gap();
    return QRect(GridMargin() + (index % columns) * step, GridMargin() + (index / columns) * step,
                 CellSize(), CellSize());
}

int TPickerGrid::CellAt(int x, int y) const {
    for (int i = 0; i < FCount; ++i) {
        if (CellRect(i).contains(x, y))
            return i;
    }
    return -1;
}

void TPickerGrid::Paint(QPainter& canvas) {
    const QColor background = ParentBackgroundColor();
    TLayer layer = NewControlLayer(background);
    for (int i = 0; i < FCount; ++i)
        PaintCell(layer, i, QRectF(CellRect(i)), background);
    // The ring runs around the selected cell with a gap in the background
    // colour; the margin keeps it whole on the edge cells.
    if (hasFocus()) {
        const QRectF cell(CellRect(FItemIndex));
        const float room = FocusRingRoom();
        StrokeFocusRing(layer, float(cell.left()) - room, float(cell.top()) - room,
                        float(cell.right()) + room, float(cell.bottom()) + room,
                        CellRadius() + room);
    }
    BlitLayer(canvas, layer);
    PaintTexts(canvas);
}

void TPickerGrid::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const int hover = CellAt(MirrorX(pos.x()), pos.y());
    if (hover == FHoverIndex)
        return;
    FHoverIndex = hover;
    if (hover >= 0)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    update();
}

void TPickerGrid::leaveEvent(QEvent* event) {
    TThemedControl::leaveEvent(event);
    FHoverIndex = -1;
    update();
}

void TPickerGrid::mousePressEvent(QMouseEvent* event) {
    TThemedControl::mousePressEvent(event);
    event->accept();
    if (focusPolicy() & Qt::ClickFocus)
        setFocus(Qt::MouseFocusReason);
    const QPoint pos = event->position().toPoint();
    const int cell = CellAt(MirrorX(pos.x()), pos.y());
    if (cell >= 0)
        SetItemIndex(cell);
}

void TPickerGrid::keyPressEvent(QKeyEvent* event) {
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Right:
        step = 1;
        break;
    case Qt::Key_Up:
        step = -Columns();
        break;
    case Qt::Key_Down:
        step = Columns();
        break;
    default:
        TThemedControl::keyPressEvent(event);
        return;
    }
    // At either end the key stays with the picker and changes nothing.
    event->accept();
    SetItemIndex(FItemIndex + step);
}

void TPickerGrid::focusInEvent(QFocusEvent* event) {
    TThemedControl::focusInEvent(event);
    NotifyAccessibleRowFocusAfterFocusIn(this, [this] { return FItemIndex; });
}
