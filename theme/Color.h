// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colour arithmetic shared by the palettes, the controls and the category
// colours. A colour is a QColor; an invalid QColor (QColor()) stands for "no
// colour" wherever an optional colour is stored or a parse fails.

#include <QColor>
#include <QString>
#include <QtGui/qrgb.h>

#include <string_view>

// Mixes A towards B by T per channel: (b - a) * T + a in single precision,
// rounded to nearest with ties to even, low 8 bits kept. T = 0 gives A, T = 1
// gives B. The result is opaque.
QColor Blend(const QColor& a, const QColor& b, float t);

// The contrast ratio of two colours by their relative luminance (WCAG 2):
// 1 for equal colours up to 21 for black and white, in either order. Text
// wants 4.5:1 against what it stands on, a control's outline 3:1.
double WcagContrastRatio(const QColor& a, const QColor& b);

// The pixel of the drawing layer: blue in bits 0-7, green 8-15, red 16-23,
// alpha 24-31 (the same layout as QRgb).
QRgb ColorToPixel(const QColor& c, int alpha = 255);

// "#RRGGBB" with upper-case digits.
QString ColorToHex(const QColor& c);

// Accepts exactly "#" followed by six hexadecimal digits of either case.
// Anything else returns false and sets C to the invalid colour.
bool HexToColor(const QString& s, QColor& c);

// A stable colour for a name: FNV-1a over the UTF-8 bytes with ASCII letters
// upper-cased, picking one of eight fixed colours. "Food" and "FOOD" agree.
QColor NameColor(std::string_view utf8Name);
QColor NameColor(const QString& name);

// The colour a category is shown in: its stored hex colour when that parses,
// otherwise the colour of its name.
QColor CategoryColor(const QString& name, const QString& hex);
