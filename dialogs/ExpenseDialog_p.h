// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The object names of the entry dialog's children, for the tests and the
// gallery, which reach them with findChild. Not part of the dialog's
// interface: callers talk to Execute only.

namespace expensedialogparts {

inline constexpr char kTitle[] = "entryTitle";
inline constexpr char kAmountEdit[] = "entryAmount";
inline constexpr char kCurrencyLabel[] = "entryCurrency";
inline constexpr char kDateEdit[] = "entryDate";
// Followed by the button's TDateStep: 0 Previous, 1 Next, 2 Today, 3 Yesterday.
inline constexpr char kDateButtonPrefix[] = "entryDateStep";
// Followed by the category's id.
inline constexpr char kCategoryChipPrefix[] = "entryCategory";
inline constexpr char kDescriptionEdit[] = "entryDescription";
inline constexpr char kErrorLabel[] = "entryError";
inline constexpr char kDeleteButton[] = "entryDelete";
// Followed by 0 never, 1 week, 2 month, 3 year.
inline constexpr char kRepeatChipPrefix[] = "entryRepeat";
inline constexpr char kIntervalEdit[] = "entryInterval";

} // namespace expensedialogparts
