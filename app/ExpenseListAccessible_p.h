// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the entry list speaks to assistive technology: the list is a list
// whose rows are its accessible children, each read like the row itself
// (day, title, category, amount), and a selection that moves is announced on
// the row it moved to, as is the selected row when the list takes the focus.
// An entry row offers edit and delete as its actions, the pencil and the
// trash a mouse finds on it. Private to the list.

// Installs the list's accessibility interface (once per program).
void InstallExpenseListAccessibility();
