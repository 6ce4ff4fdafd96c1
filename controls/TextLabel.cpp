// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/TextLabel.h"

#include "theme/Palette.h"

#include <QPainter>

// Clicks and Tab both pass over a label.
TTextLabel::TTextLabel(QWidget* parent) : TThemedControl(parent) {
    setFocusPolicy(Qt::NoFocus);
}

// Delegates first, so the focus policy is set before SetCaption repaints and notifies assistive
// tools.
TTextLabel::TTextLabel(const QString& caption, QWidget* parent) : TTextLabel(parent) {
    SetCaption(caption);
}

// Each setter returns early on an unchanged value; otherwise it repaints.
void TTextLabel::SetFontSize(int sizePt) {
    if (sizePt == FFontSize)
        return;
    FFontSize = sizePt;
    update();
}

void TTextLabel::SetBold(bool bold) {
    if (bold == FBold)
        return;
    FBold = bold;
    update();
}

void TTextLabel::SetWordWrap(bool wrap) {
    if (wrap == FWordWrap)
        return;
    FWordWrap = wrap;
    update();
}

void TTextLabel::SetMono(bool mono) {
    if (mono == FMono)
        return;
    FMono = mono;
    update();
}

void TTextLabel::SetColorRole(TPaletteRole role) {
    if (role == FColorRole)
        return;
    FColorRole = role;
    update();
}

TTextStyle TTextLabel::Style() const {
    return TTextStyle(FFontSize, FColorRole).Bold(FBold).Mono(FMono).WordWrap(FWordWrap);
}

// Each setter compares its own field, so only the parts that changed call update(), and Qt merges
// those calls into one paint.
void TTextLabel::SetStyle(const TTextStyle& style) {
    Q_ASSERT(!style.HasFixedColor());
    SetFontSize(style.SizePt());
    SetBold(style.IsBold());
    SetMono(style.IsMono());
    SetWordWrap(style.IsWordWrap());
    SetColorRole(style.Role());
}

void TTextLabel::SetAlignment(Qt::Alignment align) {
    if (align == FAlignment)
        return;
    FAlignment = align;
    update();
}

// The fill comes first because the control is opaque: pixels the text does not cover must still be
// painted.
void TTextLabel::Paint(QPainter& canvas) {
    canvas.fillRect(rect(), ParentBackgroundColor());
    DrawText(canvas, rect(), Caption(), Style(), FAlignment);
}
