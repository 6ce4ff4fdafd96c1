// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/PeriodBudget.h"

#include "lang/Language.h"
#include "store/Store.h"

// A month returns the monthly budget, a year twelve times it, and All time returns 0.
int64_t PeriodBudget(const TStore& store, int32_t categoryId, TPeriodKind period) {
    // Budgets are at most kMaxBudget, so twelve of them stay far inside 64 bits.
    const int64_t monthly = store.BudgetOf(categoryId);
    switch (period) {
    case pkMonth:
        return monthly;
    case pkYear:
        return 12 * monthly;
    case pkAllTime:
        break;
    }
    return 0;
}

// An overspent budget shows the excess as a positive amount: budget 100 and spent 130 give left
// -30, shown through sBudgetOver as 30.
QString BudgetLeftText(TAmountSum spent, int64_t budget, std::string_view currency) {
    const TAmountSum left = TAmountSum(budget) - spent;
    return QString::fromStdString(
        TrFmt(left >= 0 ? sBudgetLeft : sBudgetOver, SumMoneyPiece(budget, currency).toStdString(),
              SumMoneyPiece(left >= 0 ? left : -left, currency).toStdString()));
}
