// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window-level helpers: where a window starts, and what it needs after a
// theme change.

#include <QRect>
#include <QSize>

class QWidget;

// Where a window of the Wanted size first appears on a screen whose free
// area (without panels and docks) is Available: as large as wanted but no
// larger than the area, never below Minimum, centred on the area. Along a
// side that the minimum makes longer than the area the window starts at the
// area's top or left edge, so its title bar stays on the screen. An empty
// area (no screen) gives the wanted size at the origin.
QRect StartGeometry(QSize wanted, QSize minimum, const QRect& available);

// Asks the window manager for a title bar matching IsDarkTheme(). Linux
// window managers offer no such request (the decoration follows the desktop
// theme), so this is a no-op here; a Windows build would set the immersive
// dark-mode attribute through DwmSetWindowAttribute (attribute 20, falling
// back to 19 on older Windows 10 builds). Never fails and never reports.
void ApplyDarkTitleBar(QWidget* form);

// Schedules a repaint of the control and of every widget below it.
void RepaintTree(QWidget* control);
