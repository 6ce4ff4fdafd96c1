// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The object names of the recurring manager's children, for the tests and the
// gallery, which reach them with findChild.

namespace recurringdialogparts {

// Each followed by the row's slot, 0 at the top.
inline constexpr char kRowPrefix[] = "recurringRow";
inline constexpr char kTitlePrefix[] = "recurringTitle";
inline constexpr char kDetailsPrefix[] = "recurringDetails";
inline constexpr char kAmountPrefix[] = "recurringAmount";
inline constexpr char kEditPrefix[] = "recurringEdit";
inline constexpr char kPausePrefix[] = "recurringPause";
inline constexpr char kDeletePrefix[] = "recurringDelete";
inline constexpr char kEmptyLabel[] = "recurringEmpty";
inline constexpr char kPageLabel[] = "recurringPage";
inline constexpr char kPreviousPage[] = "recurringPreviousPage";
inline constexpr char kNextPage[] = "recurringNextPage";

} // namespace recurringdialogparts
