// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TSurface: the panel and card control most screens are built from. A
// rounded surface is a filled (optionally bordered) rounded rectangle whose
// corners show the colour behind it; a square one fills its rectangle and can
// draw 1-pixel lines along its edges.

#include "controls/ThemedControl.h"
#include "theme/Palette.h"

class TSurface : public TThemedControl {
    Q_OBJECT

public:
    explicit TSurface(QWidget* parent = nullptr);

    // Fired after every resize (for a hidden surface: when it is shown, as Qt
    // delivers resize events); owners lay out the surface's children here.
    TNotifyEvent OnResized;

    TPaletteRole FillRole() const { return FFillRole; }
    void SetFillRole(TPaletteRole role);
    // Corner radius in device-independent pixels, already scaled by the
    // owner; 0 or less is a square surface.
    int Radius() const { return FRadius; }
    void SetRadius(int radius);
    // 1-pixel outline in prBorder.
    bool Border() const { return FBorder; }
    void SetBorder(bool border);
    // Edge lines in prBorder, square surfaces only. The side line runs along
    // the trailing edge: right, or left in right-to-left mode.
    bool TopLine() const { return FTopLine; }
    void SetTopLine(bool on);
    bool SideLine() const { return FSideLine; }
    void SetSideLine(bool on);
    bool BottomLine() const { return FBottomLine; }
    void SetBottomLine(bool on);

    QColor BackgroundColor() const override;

    // A pane named by accessibleName(), else by the text of its first
    // TTextLabel child (its heading).
    QAccessible::Role AccessibleRole() const override { return QAccessible::Pane; }
    QString AccessibleText() const override;

protected:
    void Paint(QPainter& canvas) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PaintRounded(QPainter& canvas);
    void PaintSquare(QPainter& canvas);

    TPaletteRole FFillRole = prPage;
    int FRadius = 0;
    bool FBorder = false;
    bool FTopLine = false;
    bool FSideLine = false;
    bool FBottomLine = false;
};
