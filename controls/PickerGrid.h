// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TPickerGrid: the grid both pickers of the category dialog are made of (the
// icon picker and the colour picker). A fixed number of square cells fills
// rows from the top leading corner; one cell is selected. The mouse selects
// a cell, the arrow keys move the selection (Left and Right by one cell, Up
// and Down by one row; not swapped in right-to-left mode, where the grid
// itself is mirrored). Each picker paints its own cells.
//
// The grid keeps GridMargin free along every edge, so the focus ring around
// a cell on the edge of the grid is never cut off. Owners that want the
// cells at a given place put the control GridMargin up and before it.
//
// Assistive tools see a list whose cells are its items, each named by the
// picker (an icon's name, a colour), with the selection announced.

#include "controls/ThemedControl.h"

#include <QRect>

class TPickerGrid : public TThemedControl {
    Q_OBJECT

public:
    // Raised after ItemIndex changed, by the user or through SetItemIndex.
    TNotifyEvent OnChange;

    int Count() const { return FCount; }
    int ItemIndex() const { return FItemIndex; }
    // Clamped to 0 .. Count - 1; a change repaints and raises OnChange.
    void SetItemIndex(int index);
    // The cell under the mouse, -1 for none.
    int HoverIndex() const { return FHoverIndex; }

    // Geometry in left-to-right coordinates (mouse x goes through MirrorX).
    int CellSize() const;
    int Gap() const;
    static int GridMargin();
    // How many cells fit side by side in the width, at least one.
    int Columns() const;
    // Cell i, filling rows from the top left.
    QRect CellRect(int index) const;
    // The first cell holding the point, or -1.
    int CellAt(int x, int y) const;

    QAccessible::Role AccessibleRole() const override { return QAccessible::List; }
    // What assistive tools call cell i.
    virtual QString CellName(int index) const = 0;

protected:
    // Count cells of CellSize design pixels, Gap apart.
    TPickerGrid(int count, int cellSize, int gap, QWidget* parent);

    // Stores the selection, repaints and tells assistive tools, without
    // OnChange (the value setters of the pickers).
    void SelectQuietly(int index);

    void Paint(QPainter& canvas) override;
    // Cell i into the layer; Background is the colour behind the control.
    virtual void PaintCell(QPainter& layer, int index, const QRectF& cell,
                           const QColor& background) const = 0;
    // The corner radius of a cell's shape, around which the focus ring runs.
    virtual float CellRadius() const = 0;
    // Texts over the finished layer; none by default.
    virtual void PaintTexts(QPainter& canvas) const { Q_UNUSED(canvas); }

    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    int FCount;
    int FCellSize;
    int FGap;
    int FItemIndex = 0;
    int FHoverIndex = -1;
};
