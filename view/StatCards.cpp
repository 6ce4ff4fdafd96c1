// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/StatCards.h"

#include "lang/Language.h"
#include "store/Store.h"
#include "theme/Icons.h"
#include "theme/Palette.h"
#include "theme/Text.h"
#include "view/PeriodBudget.h"

namespace {

// The fixed accents of the cards that do not follow the theme.
const QColor kTodayAccent(0x0E, 0xA5, 0xE9);
const QColor kAverageAccent(0x10, 0xB9, 0x81);
const QColor kTopAccent(0xF5, 0x9E, 0x0B);

// The separator between the top category's sum and its share.
constexpr char kShareSeparator[] = "  \u00B7  ";

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// Builds one card with a translated title; when a role is given, Accent() uses it and the colour
// is ignored, which is why the role cards pass QColor().
TStatCardData Card(TIconKind icon, std::optional<TPaletteRole> role, const QColor& color,
                   TStr title, const QString& value, const QString& subtitle) {
    TStatCardData card;
    card.Icon = icon;
    card.AccentRole = role;
    card.AccentColor = color;
    card.Title = Text(Tr(title));
    card.Value = value;
    card.Subtitle = subtitle;
    return card;
}

TStatCardData TopCard(const TViewSlice& slice, TStr title, std::string_view currency) {
    // TopSum is -1 when there are no pairs, and 0 when no pair sum is positive; either way the
    // card shows the "nothing yet" text with an empty subtitle.
    const bool none = slice.TopSum < 1;
    const QString value = none ? Text(Tr(sNothingYet)) : slice.TopName;
    // The subtitle is the top sum, the dotted separator, then the share in percent as
    // SetTopCategory rounded it.
    const QString subtitle = none ? QString()
                                  : SumMoneyPiece(slice.TopSum, currency) +
                                        QString::fromUtf8(kShareSeparator) +
                                        Text(TrFmt(sShareOfTotal, slice.Share));
    return Card(ikStar, std::nullopt, kTopAccent, title, value, subtitle);
}

} // namespace

// Only a count of exactly 1 takes the `one` text; 0 and every other count fill in `many`, for
// example "0 expenses".
QString CountText(int64_t count, TStr one, TStr many) {
    return Text(count == 1 ? Tr(one) : TrFmt(many, count));
}

QColor TStatCardData::Accent() const {
    return AccentRole ? Palette(*AccentRole) : AccentColor;
}

TStatCards BuildStatCards(const TViewSlice& slice, bool showIncome, std::string_view currency,
                          int64_t totalBudget) {
    const int64_t visible = int64_t(slice.Visible.size());
    // On the Incomes tab slice.Total is the visible income, so the Total spent card reads
    // PeriodExpense, which ignores the category filter and search. The balance card turns to the
    // danger role only below zero.
    if (showIncome) {
        const TAmountSum balance = slice.Balance();
        return {
            Card(ikTrend, prSuccess, QColor(), sTotalIncome,
                 SignedSumMoneyText(slice.Total, currency),
                 CountText(visible, sOneIncome, sNIncomes)),
            Card(ikWallet, prAccent, QColor(), sTotalSpent,
                 SumMoneyText(slice.PeriodExpense, currency),
                 totalBudget > 0 ? BudgetLeftText(slice.PeriodExpense, totalBudget, currency)
                                 : Text(Tr(sTabExpenses))),
            Card(ikChart, balance < 0 ? prDanger : prSuccess, QColor(), sBalance,
                 SignedSumMoneyText(balance, currency), Text(Tr(sBalanceSub))),
            TopCard(slice, sTopSource, currency),
        };
    }
    // On the Expenses tab slice.Total is the spending of the visible entries, and the budget
    // subtitle replaces the entry count only when a budget was passed.
    return {
        Card(ikWallet, prAccent, QColor(), sTotalSpent, SumMoneyText(slice.Total, currency),
             totalBudget > 0 ? BudgetLeftText(slice.Total, totalBudget, currency)
                             : CountText(visible, sOneExpense, sNExpenses)),
        Card(ikCalendar, std::nullopt, kTodayAccent, sToday,
             SumMoneyText(slice.TodayTotal, currency),
             CountText(slice.TodayCount, sOneExpense, sNExpenses)),
        Card(ikChart, std::nullopt, kAverageAccent, sDailyAverage,
             SumMoneyText(slice.Average, currency), Text(TrFmt(sOverNDays, slice.AverageDays))),
        TopCard(slice, sTopCategory, currency),
    };
}

TStatCards BuildStatCards(const TViewSlice& slice, const TViewState& state, const TStore& store) {
    // The Total spent card shows the whole period only on the Incomes tab, or on the Expenses tab
    // with every category and a search that trims to nothing. Otherwise the budget is 0, so the
    // card shows no budget comparison.
    const bool wholePeriod = state.ShowIncome || (state.CategoryFilter == kFilterAll &&
                                                  TrimName(state.SearchText.toStdString()).empty());
    const int64_t budget = wholePeriod ? PeriodBudget(store, kTotalBudget, state.Period) : 0;
    return BuildStatCards(slice, state.ShowIncome, store.Currency, budget);
}
