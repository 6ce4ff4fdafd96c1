// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AmountSum.h"

#include "lang/AmountText.h"

// Clamps the sum with ClampAmount, then formats it with the currency as a QString.
QString SumMoneyText(TAmountSum sum, std::string_view currency) {
    return QString::fromStdString(MoneyText(ClampAmount(sum), currency));
}
