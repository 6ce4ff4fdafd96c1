// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours of the widgets the program does not draw itself: Qt's menus,
// tooltips, file dialogs, message boxes, scroll bars, and the text
// selection, placeholder and links inside the edit boxes. They take their
// colours from a QPalette, which is derived here from the palette roles so
// that they follow the theme and the contrast setting like everything else.

#include <QPalette>

// The active palette roles as a QPalette, the same in every colour group
// except that disabled texts fade to the faint role.
QPalette StockPalette();

// Gives StockPalette to the whole application, as its palette and as the
// tooltips', and TStockStyle (StockStyle.h) for their frames the first
// time. Widgets that exist already, shown or not, take it and repaint.
// Does nothing before the QApplication exists. SetTheme and SetHighContrast
// call it.
void ApplyStockPalette();
