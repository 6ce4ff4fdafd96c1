// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Amounts (integers in hundredths of the currency unit) as texts of the
// current language, and the reader of amounts typed by the user.

#include <cstdint>
#include <string>
#include <string_view>

// The number separators of the current language.
std::string_view DecimalSeparator();
std::string_view ThousandsSeparator();

// Puts the separator between groups of three characters counted from the
// right: "1234567", "," gives "1,234,567".
std::string GroupThousands(std::string_view digits, std::string_view separator);
// A plain editable number: 1250 gives "12.50" (English) or "12,50" (Albanian).
std::string AmountText(int64_t amount);
// A grouped number with the currency placed the language's way:
// "€1,234.50", "12.50 Lek", "1 234,50 €"; "-" in front when negative.
std::string MoneyText(int64_t amount, std::string_view currency);
// Reads a typed amount with "," or "." as decimal or thousands separators
// and spaces or tabs anywhere. Signs and other characters are refused, as is
// a whole part of more than 12 digits. On failure returns false and sets
// amount to 0.
bool ParseAmountText(std::string_view text, int64_t& amount);
