// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's logo: a wallet on a violet tile. Its colours are fixed and the
// same in both themes. Drawn by the sidebar's brand block and the login
// screen's header.

class QPainter;

// Paints the logo into a drawing layer so that its 24 x 24 design grid fills
// the square (X, Y) to (X + Size, Y + Size) in edge coordinates.
void DrawBrandLogo(QPainter& layer, float x, float y, float size);
