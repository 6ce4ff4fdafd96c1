// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TTextLabel: a themed label. The text is the caption; it never takes the
// keyboard focus.

#include "controls/ThemedControl.h"
#include "theme/TextStyle.h"

class TTextLabel : public TThemedControl {
    Q_OBJECT

public:
    explicit TTextLabel(QWidget* parent = nullptr);
    TTextLabel(const QString& caption, QWidget* parent = nullptr);

    int FontSize() const { return FFontSize; }
    void SetFontSize(int sizePt);
    bool Bold() const { return FBold; }
    void SetBold(bool bold);
    // Wrap at word boundaries; otherwise one line ending in an ellipsis.
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool wrap);
    bool Mono() const { return FMono; }
    void SetMono(bool mono);
    TPaletteRole ColorRole() const { return FColorRole; }
    void SetColorRole(TPaletteRole role);
    // The five above as one value. A label's colour always follows the
    // theme, so the style names it by role.
    TTextStyle Style() const;
    void SetStyle(const TTextStyle& style);
    // Horizontal and vertical placement; left and right are mirrored in
    // right-to-left mode.
    Qt::Alignment Alignment() const { return FAlignment; }
    void SetAlignment(Qt::Alignment align);

    QAccessible::Role AccessibleRole() const override { return QAccessible::StaticText; }

protected:
    void Paint(QPainter& canvas) override;

private:
    int FFontSize = 10;
    bool FBold = false;
    bool FWordWrap = false;
    bool FMono = false;
    TPaletteRole FColorRole = prText;
    Qt::Alignment FAlignment = Qt::AlignLeft | Qt::AlignVCenter;
};
