// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Surface.h"

#include "controls/TextLabel.h"
#include "theme/Palette.h"

#include <QPainter>

namespace {
// Width of the border and of the edge lines.
constexpr int kLine = 1;
} // namespace

TSurface::TSurface(QWidget* parent) : TThemedControl(parent) {}

// Like every setter below, an unchanged value returns before update(), so it queues no repaint.
void TSurface::SetFillRole(TPaletteRole role) {
    if (role == FFillRole)
        return;
    FFillRole = role;
    update();
}

void TSurface::SetRadius(int radius) {
    if (radius == FRadius)
        return;
    FRadius = radius;
    update();
}

void TSurface::SetBorder(bool border) {
    if (border == FBorder)
        return;
    FBorder = border;
    update();
}

void TSurface::SetTopLine(bool on) {
    if (on == FTopLine)
        return;
    FTopLine = on;
    update();
}

void TSurface::SetSideLine(bool on) {
    if (on == FSideLine)
        return;
    FSideLine = on;
    update();
}

void TSurface::SetBottomLine(bool on) {
    if (on == FBottomLine)
        return;
    FBottomLine = on;
    update();
}

QColor TSurface::BackgroundColor() const {
    return Palette(FFillRole);
}

// Looks only at direct children and takes the first label found; with no label the text is empty.
QString TSurface::AccessibleText() const {
    const auto labels = findChildren<TTextLabel*>(Qt::FindDirectChildrenOnly);
    return labels.isEmpty() ? QString() : labels.first()->Caption();
}

// A positive radius takes the rounded path, which draws no edge lines; zero or a negative radius
// takes the square path.
void TSurface::Paint(QPainter& canvas) {
    if (FRadius > 0)
        PaintRounded(canvas);
    else
        PaintSquare(canvas);
}

void TSurface::PaintRounded(QPainter& canvas) {
    // The layer starts in the colour behind the surface, so the corners outside the rounded fill
    // show it.
    TLayer layer = NewControlLayer(ParentBackgroundColor());
    FillRoundRect(layer, 0, 0, width(), height(), FRadius, Palette(FFillRole));
    if (FBorder)
        StrokeRoundRect(layer, 0, 0, width(), height(), FRadius, Palette(prBorder), kLine);
    BlitLayer(canvas, layer);
}

void TSurface::PaintSquare(QPainter& canvas) {
    const int w = width(), h = height();
    // The square path paints straight onto the canvas with fillRect and uses no layer.
    canvas.fillRect(rect(), Palette(FFillRole));
    const QColor line = Palette(prBorder);
    if (FTopLine)
        canvas.fillRect(0, 0, w, kLine, line);
    if (FSideLine)
        canvas.fillRect(UiRightToLeft() ? 0 : w - kLine, 0, kLine, h, line);
    if (FBottomLine)
        canvas.fillRect(0, h - kLine, w, kLine, line);
    // The border draws all four edges whatever the edge-line flags say, so it covers any of them
    // that are also set.
    if (FBorder) {
        canvas.fillRect(0, 0, w, kLine, line);
        canvas.fillRect(0, h - kLine, w, kLine, line);
        canvas.fillRect(0, 0, kLine, h, line);
        canvas.fillRect(w - kLine, 0, kLine, h, line);
    }
}

// The base handler runs before the owner's callback; OnResized may be left empty.
void TSurface::resizeEvent(QResizeEvent* event) {
    TThemedControl::resizeEvent(event);
    if (OnResized)
        OnResized(this);
}
