// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a category shows wherever the main view draws one: the entry list,
// the sidebar and Insights.

#include "theme/Icons.h"

#include <QColor>
#include <QString>

class TCategory;

// The grey of the entries without a category the store knows.
inline constexpr QRgb kUncategorizedColor = 0xFF788090;

struct TCategoryLook {
    QString Name;
    TIconKind Icon = ikNone;
    QColor Color;
};

// The category's name, its icon (a tag for a name the program does not
// know) and its colour (CategoryColor); for no category "Uncategorized", the
// inbox and kUncategorizedColor.
TCategoryLook CategoryLook(const TCategory* category);
