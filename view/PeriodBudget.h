// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The budgets as the views compare them with a period's spending.

#include "view/AmountSum.h"
#include "view/ViewState.h"

#include <QString>
#include <cstdint>
#include <string_view>

class TStore;

// The budget of an expense category (kTotalBudget: of all expenses) that
// stands against the spending of a period: the monthly budget for a month,
// twelve of it for a year; 0 when there is none, and for all time.
int64_t PeriodBudget(const TStore& store, int32_t categoryId, TPeriodKind period);
// Spent against a budget: "of €2,000.00 · €511.21 left" or "of €2,000.00 ·
// €88.79 over", each sum one left-to-right piece.
QString BudgetLeftText(TAmountSum spent, int64_t budget, std::string_view currency);
