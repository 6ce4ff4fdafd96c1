// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the statement preview speaks to assistive technology: a list whose
// rows are its accessible children, each named as the table shows it; a twin
// carries its tick, and a readable row offers to change its category.
// Private to the preview.

// Installs the preview's accessibility interface (once per program).
void InstallStatementPreviewAccessibility();
