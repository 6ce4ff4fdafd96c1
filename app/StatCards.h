#pragma once
// The four statistic cards of the main view, as their SetData takes them.

#include "app/ViewSlice.h"

#include <QColor>
#include <QString>
#include <array>
#include <string_view>

struct TStatCardData {
    int Icon = 0; // TIconKind
    // The accent: a palette role (so a theme change recolours it), or a
    // fixed colour when AccentRole is kNoRole.
    static constexpr int kNoRole = -1;
    int AccentRole = kNoRole; // TPaletteRole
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
