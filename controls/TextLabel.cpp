#include "controls/TextLabel.h"

#include "theme/Palette.h"

#include <QPainter>

TTextLabel::TTextLabel(QWidget* parent) : TThemedControl(parent) {
    setFocusPolicy(Qt::NoFocus);
}

TTextLabel::TTextLabel(const QString& caption, QWidget* parent) : TTextLabel(parent) {
    SetCaption(caption);
}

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

void TTextLabel::SetColorRole(int role) {
    if (role == FColorRole)
        return;
    FColorRole = role;
    update();
}

void TTextLabel::SetAlignment(int align) {
    if (align == FAlignment)
        return;
    FAlignment = align;
    update();
}

void TTextLabel::SetLayout(int layout) {
    if (layout == FLayout)
        return;
    FLayout = layout;
    update();
}

void TTextLabel::Paint(QPainter& canvas) {
    canvas.fillRect(rect(), ParentBackgroundColor());
    DrawText(canvas, rect(), Caption(), FFontSize, FBold, Palette(FColorRole), FAlignment, FLayout,
             FWordWrap, FMono);
}
