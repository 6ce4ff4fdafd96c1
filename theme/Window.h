// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window-level helpers used after a theme change.

class QWidget;

// Asks the window manager for a title bar matching IsDarkTheme(). Linux
// window managers offer no such request (the decoration follows the desktop
// theme), so this is a no-op here; a Windows build would set the immersive
// dark-mode attribute through DwmSetWindowAttribute (attribute 20, falling
// back to 19 on older Windows 10 builds). Never fails and never reports.
void ApplyDarkTitleBar(QWidget* form);

// Schedules a repaint of the control and of every widget below it.
void RepaintTree(QWidget* control);
