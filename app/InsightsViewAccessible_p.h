// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the Insights view speaks to assistive technology: a chart whose slices
// and bars are its accessible children, each named with its figures; a
// press does what a click does. Private to the view.

// Installs the view's accessibility interface (once per program).
void InstallInsightsViewAccessibility();
