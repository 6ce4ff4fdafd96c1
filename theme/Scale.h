// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every length of the interface is designed at 96 DPI and converted with
// Scale. Qt already works in device-independent pixels whose logical DPI is
// normally 96 (high-density screens are handled by the device pixel ratio, at
// which every layer is drawn), so Scale is usually the identity; it follows a
// screen whose logical DPI differs. Font sizes are points and are not scaled.

// Px at the primary screen's logical DPI (96 when there is no screen).
int Scale(int px);

// Px at the given DPI: unchanged at 96, otherwise px * dpi / 96 rounded half
// away from zero.
int ScaleAtDpi(int px, double dpi);

// Pixels at the screen's logical DPI as design pixels again, rounded down
// (pixels * 96 div DPI): how layouts that flow controls add up their widths.
int DesignPixels(int pixels);

// The logical DPI Scale uses.
double ScreenLogicalDpi();
