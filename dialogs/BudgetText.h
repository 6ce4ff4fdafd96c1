// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The budget fields of the dialogs (a category's, the month's total) are
// optional: an empty field is no budget, and anything typed must be an
// amount above 0, as an entry's amount must.

#include <QString>

#include <cstdint>
#include <optional>

// The budget a field's text sets: 0 when it is blank, nullopt when it is no
// amount above 0.
std::optional<int64_t> TypedBudget(const QString& text);
