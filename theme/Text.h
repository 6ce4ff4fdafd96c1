// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's text functions. Text is drawn directly on a canvas (not into
// a layer) with the faces of theme/Fonts.h.

#include "theme/TextStyle.h"

#include <QRect>
#include <QString>

#include <string_view>

class QPainter;

// Alignment holds the horizontal and the vertical placement together. The
// horizontal one is absolute, never swapped by the reading direction
// (TThemedControl::DrawText mirrors for right to left).
//
// Draws Text inside Rect in Style: one line ending in an ellipsis when it
// does not fit, or word-wrapped without ellipsis when the style wraps; always
// clipped to Rect; "&" is an ordinary character; tabs are not expanded;
// nothing is drawn behind the glyphs; reading order right to left while
// UiRightToLeft(), except inside a text whose style asks for its own run
// (TTextStyle::LeftToRightRun, OwnDirection). An empty text leaves the
// canvas untouched.
void DrawTextIn(QPainter& canvas, const QRect& rect, const QString& text, const TTextStyle& style,
                Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

// The width Text takes in that font, in device-independent pixels, measured on
// one shared small raster so no window is needed.
int MeasureText(const QString& text, const TTextFont& font);

// A caption in capitals by Unicode's rules, so that Albanian "Kategoritë"
// becomes "KATEGORITË" (Arabic has no capitals and stays as it is).
QString UpperCaption(const QString& text);

// A piece of a composed line (a name or a sum inside a sentence of the
// program's) set off by directional isolates where it needs them to keep
// its own order: in a right-to-left window always, in a left-to-right one
// only a right-to-left name. Elsewhere the piece comes back as it is.
QString IsolatedPiece(const QString& text, TTextRun run);

// A UTF-8 text of any length as one line for display: its first MaxChars
// characters (code points, never split), each line break or tab as a space,
// and an ellipsis after them when the text goes on. Only that prefix is read
// and converted, so a description of megabytes (a hand-edited data file, an
// import) costs what a short one does wherever it is shown.
QString OneLinePrefix(std::string_view utf8, qsizetype maxChars);

// The least whole number of pixels a one-line box needs for DrawTextIn to
// show Text in that font without an ellipsis. MeasureText rounds to the
// nearest pixel, which can be a fraction short of that.
int WholeTextWidth(const QString& text, const TTextFont& font);

// The largest point size from Font's own down to FloorPt at which Text fits
// Width pixels whole (WholeTextWidth); FloorPt when even that is too wide
// (the caller then widens or elides). Font's own size when it is at or
// below FloorPt already. For figures that must stay whole where room is
// short.
int FittingSizePt(const QString& text, const TTextFont& font, int width, int floorPt);
