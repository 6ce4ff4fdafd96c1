// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own icon: the brand logo on a transparent square, drawn by
// the same code as the sidebar's logo so that the two never drift apart. The
// desktop's launchers use data/quorvel.svg, a copy of the same shapes.

#include <QIcon>
#include <QImage>

#include <array>

// The name of the desktop entry (example.zelvane.Quorvel.desktop), which is
// also the application's id in its AppStream metadata, reverse DNS from the
// maker's domain as software centres want it. Desktops match a running
// program with its launcher by this name.
inline constexpr char kDesktopId[] = "example.zelvane.Quorvel";

// The name of the icon the launchers show (quorvel.svg and the PNG sizes in
// the hicolor theme), as the desktop entry's Icon= names it.
inline constexpr char kIconName[] = "quorvel";

// The square sizes the icon carries, in pixels: what title bars, task bars,
// window switchers and docks ask for.
inline constexpr std::array<int, 8> kAppIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

// The logo filling a Size x Size image, with a transparent background; a null
// image when Size is not positive or the image cannot be allocated.
QImage AppIconImage(int size);

// The icon with one pixmap for each of kAppIconSizes.
QIcon AppIcon();

// Gives every window of the program the icon and names the desktop entry the
// program belongs to, so that task bars and docks show the running program
// under its launcher (on Wayland the entry's name is the window's app id).
// Called once, after the QApplication exists.
void SetDesktopIdentity();
