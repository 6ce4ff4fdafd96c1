// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The active colour palette, the theme and direction flags, and (through the
// headers below) everything else that decides how the program looks but is
// not a control: colour functions, scaling, fonts and window helpers.
//
// Controls read colours from Palette() while painting and cache nothing, so a
// theme change takes effect with the next repaint.

#include "theme/Color.h"
#include "theme/Fonts.h"
#include "theme/Scale.h"
#include "theme/Window.h"

#include <QColor>

// Colour roles. The number is the index into the palette.
enum TPaletteRole : int {
    prPage = 0,       // window and page background, default behind controls
    prSidebar = 1,    // sidebar surface, status strip
    prSurface = 2,    // cards, dialog surfaces, secondary button fill
    prSurfaceAlt = 3, // hover fills, chips, picker cells, ghost buttons
    prBorder = 4,     // borders, dividers, inactive tracks and segments
    prInput = 5,      // edit boxes and input frames
    prText = 6,       // main text
    prTextMuted = 7,  // secondary text and icons
    prTextFaint = 8,  // captions, hints, badges, input icons
    prAccent = 9,     // primary buttons, focus rings, selection
    prAccentHover = 10,
    prAccentSoft = 11, // selected backgrounds (tint of the accent)
    prOnAccent = 12,   // text and icons on accent and danger fills, the knob on accent
    prDanger = 13,
    prDangerSoft = 14, // danger tint
    prSuccess = 15,
    prWarning = 16,
};

inline constexpr int kPaletteRoleCount = 17;

// The colour of a role in the active palette. A role number outside 0..16
// (a damaged stored integer) answers the page colour.
QColor Palette(TPaletteRole role);

// Builds the light or the dark palette, including the two tints computed with
// Blend, in the contrast chosen by SetHighContrast, and hands it on to Qt's
// own widgets (ApplyStockPalette). Our controls are not notified: callers
// repaint (RepaintTree). The dark palette is active from program start until
// the first call.
void SetTheme(bool dark);
bool IsDarkTheme();

// Switches both palettes to their high-contrast variants, or back; the theme
// stays as it is. In them every text role reads at 4.5:1 or more on every
// fill it is drawn on and every control boundary at 3:1 (WCAG 2 ratios).
// Rebuilds and hands on the palette as SetTheme does. Off until set.
void SetHighContrast(bool highContrast);
bool IsHighContrast();

// True while the UI language is written right to left. Set by whoever applies
// a language (ApplyUiLanguage); read by every control and by the text
// functions to mirror. Setting it sets Qt's application layout direction too.
bool UiRightToLeft();
void SetUiRightToLeft(bool rightToLeft);
