// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/AmountSum.h"

#include "lang/AmountText.h"
#include "theme/Text.h"

QString SumMoneyText(TAmountSum sum, std::string_view currency) {
    // The 128-bit sum is saturated to the int64 range before formatting.
    return QString::fromStdString(MoneyText(ClampAmount(sum), currency));
}

QString SignedSumMoneyText(TAmountSum sum, std::string_view currency) {
    const QString money = SumMoneyText(sum, currency);
    // Only a strictly positive sum gains "+"; zero and negative sums are returned unchanged.
    return sum > 0 ? QLatin1Char('+') + money : money;
}

QString SumMoneyPiece(TAmountSum sum, std::string_view currency) {
    // Marked left to right as one isolated piece.
    return IsolatedPiece(SumMoneyText(sum, currency), trLeftToRight);
}

QString EntryMoneyText(TAmountSum sum, bool income, std::string_view currency) {
    return income ? SignedSumMoneyText(sum, currency) : SumMoneyText(sum, currency);
}
