// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rules on a store that more than one fuzz target checks. Apart from
// FuzzSupport.h, as the text target does not link the store.

#include "fuzz/FuzzSupport.h"
#include "store/Store.h"

// Every budget is the total or an expense category's, within its range.
inline void CheckBudgets(const TStore& store) {
    for (const auto& [id, amount] : store.Budgets) {
        const TCategory* category = id == kTotalBudget ? nullptr : store.FindCategory(id);
        FuzzCheck(id == kTotalBudget || (category && !category->IsIncome),
                  "a budget belongs to the total or an expense category");
        FuzzCheck(amount > 0 && amount <= kMaxBudget, "a budget lies within its range");
    }
}
