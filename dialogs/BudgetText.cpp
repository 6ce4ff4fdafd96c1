// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/BudgetText.h"

#include "lang/AmountText.h"
#include "store/Store.h"

std::optional<int64_t> TypedBudget(const QString& text) {
    const std::string typed = text.toStdString();
    // Text that trims to nothing means no budget; "0" or a negative amount is not blank and fails
    // below.
    if (TrimName(typed).empty())
        return 0;
    int64_t amount = 0;
    if (!ParseAmountText(typed, amount) || amount <= 0)
        return std::nullopt;
    return amount;
}
