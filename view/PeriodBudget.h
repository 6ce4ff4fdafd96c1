// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The budgets as the views compare them with a period's spending.

#include "view/ViewState.h"

#include <cstdint>

class TStore;

// The budget of an expense category (kTotalBudget: of all expenses) that
// stands against the spending of a period: the monthly budget for a month,
// twelve of it for a year; 0 when there is none, and for all time.
int64_t PeriodBudget(const TStore& store, int32_t categoryId, TPeriodKind period);
