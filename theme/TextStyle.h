// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TTextStyle: how a text is drawn, as one value: its font (size, weight,
// face), its colour and whether it wraps. Built fluently so a paint call
// reads like what it draws:
//   TTextStyle(13, prDanger).Bold()
//   TTextStyle(9, prTextMuted).WordWrap()
//   TTextStyle(FFontSize, look.TextColor).Bold(look.Bold)
//
// The colour is a palette role, read from the active palette when the text
// is drawn (so a theme change shows with the next paint), or a fixed colour
// that a control computed itself.

#include "theme/Palette.h"

#include <QColor>

// How a text's own characters are ordered inside the line, whatever the
// window's direction:
enum TTextRun : int {
    trWindow = 0,      // the window's reading direction (the program's own texts)
    trLeftToRight = 1, // one left-to-right run: a number with its sign and currency
    trOwn = 2,         // by its own first strong character: what the user typed
};

class TTextStyle {
public:
    // Regular, single-line text of the UI face in a role's colour.
    TTextStyle(int sizePt, TPaletteRole role) : FFont(sizePt), FRole(role) {}
    // The same in a fixed colour (an invalid colour falls back to prText).
    TTextStyle(int sizePt, const QColor& color) : FFont(sizePt), FColor(color) {}
    TTextStyle(int sizePt, Qt::GlobalColor color) : TTextStyle(sizePt, QColor(color)) {}
    // A bare number is no colour: TTextStyle(prText, 10) must not compile.
    TTextStyle(int sizePt, QRgb color) = delete;

    TTextStyle Bold(bool bold = true) const {
        TTextStyle style = *this;
        style.FFont = FFont.Bold(bold);
        return style;
    }
    TTextStyle Mono(bool mono = true) const {
        TTextStyle style = *this;
        style.FFont = FFont.Mono(mono);
        return style;
    }
    // Wrap at word boundaries (no ellipsis) instead of one line that ends in
    // an ellipsis when it does not fit.
    TTextStyle WordWrap(bool wrap = true) const {
        TTextStyle style = *this;
        style.FWordWrap = wrap;
        return style;
    }

    // A money text or another number: in a right-to-left window its sign
    // and currency stay where the text puts them ("-€1,231.33", not
    // "€1,231.33-").
    TTextStyle LeftToRightRun() const {
        TTextStyle style = *this;
        style.FRun = trLeftToRight;
        return style;
    }
    // A description or a category name: an English one in the Arabic window
    // (or the other way round) reads in its own direction, still placed as
    // the alignment says.
    TTextStyle OwnDirection() const {
        TTextStyle style = *this;
        style.FRun = trOwn;
        return style;
    }

    const TTextFont& Font() const { return FFont; }
    TTextRun Run() const { return FRun; }
    int SizePt() const { return FFont.SizePt(); }
    bool IsBold() const { return FFont.IsBold(); }
    bool IsMono() const { return FFont.IsMono(); }
    bool IsWordWrap() const { return FWordWrap; }
    // The role the colour comes from; prText for a style in a fixed colour.
    TPaletteRole Role() const { return FRole; }
    bool HasFixedColor() const { return FColor.isValid(); }
    // The colour to draw with now.
    QColor Color() const { return FColor.isValid() ? FColor : Palette(FRole); }

private:
    TTextFont FFont;
    TPaletteRole FRole = prText;
    QColor FColor; // invalid: the role's colour
    bool FWordWrap = false;
    TTextRun FRun = trWindow;
};
