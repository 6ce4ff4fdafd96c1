// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The entry list's design lengths and the small helpers its behaviour and
// its painting share. Private to the list's own files.

#include "theme/Icons.h"
#include "theme/Scale.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <string>

// How an entry's category is shown.
struct TExpenseCategoryLook {
    QString Name;
    TIconKind Icon = ikNone;
    QColor Color;
};

namespace expenselist {

// Rows, design pixels.
constexpr int kTopMargin = 6;
constexpr int kHeaderHeight = 46;
constexpr int kEntryHeight = 62;
constexpr int kBottomMargin = 12;

// The edit and delete buttons of a row: squares of 34, the delete button
// ending 176 before the right edge, the edit button 4 before it.
constexpr int kButtonSize = 34;
constexpr int kButtonsFromRight = 176;
constexpr int kButtonGap = 4;
constexpr int kButtonRadius = 9;
constexpr int kButtonIconInset = 8;
constexpr int kButtonIconSize = 18;

// Where rows far outside the view are placed when one is asked for its
// buttons: well outside any control, well inside an int.
constexpr int kFarAway = 1 << 28;

// Lengths are designed at 96 DPI.
inline int S(int px) {
    return Scale(px);
}

// The rectangle between two edges (right and bottom exclusive).
inline QRect EdgeRect(int left, int top, int right, int bottom) {
    return QRect(left, top, right - left, bottom - top);
}

inline QString Qs(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace expenselist
