// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four statistic cards of the main view, as their SetData takes them.

#include "lang/Language.h"
#include "theme/Icons.h"
#include "theme/Palette.h"
#include "view/ViewSlice.h"

#include <QColor>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

class TStore;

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
// With a total budget for the period (see PeriodBudget; 0: none), the Total
// spent card's subtitle compares the period's whole spending with it: "of
// €2,000.00 · €511.21 left", or "… over".
TStatCards BuildStatCards(const TViewSlice& slice, bool showIncome, std::string_view currency,
                          int64_t totalBudget = 0);
// The same for the view state over the store: the total budget of the
// period counts where the Total spent card shows the whole period's
// spending, on the Incomes tab and on the Expenses tab without a category
// filter or a search.
TStatCards BuildStatCards(const TViewSlice& slice, const TViewState& state, const TStore& store);

// The text of one (the `one` text) or of count things (`many` filled in):
// "1 expense", "12 expenses".
QString CountText(int64_t count, TStr one, TStr many);
