// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four statistic cards of the main view, as their SetData takes them.

#include "theme/Icons.h"
#include "theme/Palette.h"
#include "view/ViewSlice.h"

#include <QColor>
#include <QString>
#include <array>
#include <optional>
#include <string_view>

struct TStatCardData {
    TIconKind Icon = ikNone;
    // The accent: a palette role (so a theme change recolours it), or the
    // fixed AccentColor when there is no role.
    std::optional<TPaletteRole> AccentRole;
    QColor AccentColor;
    QString Title;
    QString Value;
    QString Subtitle;

    // The accent in the active palette.
    QColor Accent() const;
};

inline constexpr int kStatCardCount = 4;
using TStatCards = std::array<TStatCardData, kStatCardCount>;

// Left to right (the window mirrors them in right-to-left): on the Expenses
// tab total, today, daily average and top category; on the Incomes tab total
// income, total spent, balance and top source.
TStatCards BuildStatCards(const TViewSlice& slice, bool showIncome, std::string_view currency);
