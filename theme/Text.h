#pragma once
// The program's text functions. Text is drawn directly on a canvas (not into
// a layer) with the faces of theme/Fonts.h.

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

// Horizontal alignment: 0 left, 1 right, 2 centre (absolute, never swapped by
// the reading direction; TThemedControl::DrawText mirrors for right to left).
// Vertical layout: 0 top, 1 centre, 2 bottom.
//
// Draws Text inside Rect: one line ending in an ellipsis when it does not fit,
// or word-wrapped without ellipsis when Wrap; always clipped to Rect; "&" is
// an ordinary character; tabs are not expanded; nothing is drawn behind the
// glyphs; reading order right to left while UiRightToLeft(). An empty text
// leaves the canvas untouched.
void DrawTextIn(QPainter& canvas, const QRect& rect, const QString& text, int sizePt, bool bold,
                const QColor& color, int align, int layout, bool wrap, bool mono);

// The width Text takes in that font, in device-independent pixels, measured on
// one shared small raster so no window is needed.
int MeasureText(const QString& text, int sizePt, bool bold, bool mono);
