// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sums of amounts. Amounts are 64-bit and a crafted data file may hold many
// near the limits, so sums are accumulated in 128 bits: not even 2^63 entries
// of the largest amount can overflow that, and every sum, difference and
// comparison of the view stays exact. Only where a figure becomes a text is
// it clamped (saturated) to the 64-bit range the money texts take.

#include <QString>
#include <cstdint>
#include <limits>
#include <string_view>

using TAmountSum = __int128;

inline int64_t ClampAmount(TAmountSum sum) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    return sum > kMax ? kMax : (sum < kMin ? kMin : int64_t(sum));
}

// MoneyText of the clamped sum, as the controls take it.
QString SumMoneyText(TAmountSum sum, std::string_view currency);
// The same with "+" in front of a positive sum, as incomes and the balance
// show: "+€652.28", "-€652.28" (a negative income from an import keeps its
// one sign), and no sign for zero, which is neither gained nor lost.
QString SignedSumMoneyText(TAmountSum sum, std::string_view currency);
// An entry's or a day's amount as the list and the toasts show it: signed
// for incomes, plain for expenses.
QString EntryMoneyText(TAmountSum sum, bool income, std::string_view currency);
// SumMoneyText as one left-to-right piece, so that a sum set into a sentence
// reads whole in right to left.
QString SumMoneyPiece(TAmountSum sum, std::string_view currency);
