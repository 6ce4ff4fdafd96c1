// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's two faces: the application's UI font ("default") and a
// fixed-pitch face (Consolas where installed, otherwise the system's fixed
// font). Sizes are points; styles are regular or bold only.

#include <QColor>
#include <QFont>

class QPainter;

// Size, weight and face of a text: the part of a text's look that decides
// how wide it is. Built fluently so a call reads like the font it names:
//   TTextFont(10).Bold()   TTextFont(9).Mono()
class TTextFont {
public:
    constexpr explicit TTextFont(int sizePt) : FSizePt(sizePt) {}

    constexpr TTextFont Bold(bool bold = true) const {
        TTextFont font = *this;
        font.FBold = bold;
        return font;
    }
    constexpr TTextFont Mono(bool mono = true) const {
        TTextFont font = *this;
        font.FMono = mono;
        return font;
    }

    constexpr int SizePt() const { return FSizePt; }
    constexpr bool IsBold() const { return FBold; }
    constexpr bool IsMono() const { return FMono; }

private:
    int FSizePt;
    bool FBold = false;
    bool FMono = false;
};

QFont CanvasFont(const TTextFont& font);

// Sets the painter's font and text colour. All text of the program is drawn
// with a font chosen this way.
void SetCanvasFont(QPainter& canvas, const TTextFont& font, const QColor& color);
