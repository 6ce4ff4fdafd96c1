// SPDX-License-Identifier: GPL-3.0-or-later
#include "theme/BrandLogo.h"

#include "theme/Layer.h"

#include <QColor>
#include <QPainter>
#include <QPointF>

#include <array>

namespace {

// Design grid of the logo, like the icons' grid.
constexpr float kGrid = 24.0f;
constexpr float kTileRadius = 5.4f;

// The white flap lets the tile show through a little.
constexpr int kFlapAlpha = 190;

} // namespace

void DrawBrandLogo(QPainter& layer, float x, float y, float size) {
    const float s = size / kGrid;
    const auto px = [&](float u) { return x + u * s; };
    const auto py = [&](float v) { return y + v * s; };
    const QColor white(255, 255, 255);

    // Tile, then its lower band with rounded upper and square lower corners.
    FillRoundRect(layer, px(0), py(0), px(24), py(24), kTileRadius * s, QColor(0x63, 0x58, 0xF0));
    FillRoundRectCorners(layer, px(0), py(11), px(24), py(24), kTileRadius * s,
                         QColor(0x7D, 0x70, 0xFF), cnBottomLeft | cnBottomRight);

    const std::array<QPointF, 3> flap = {QPointF(px(6.5f), py(8)), QPointF(px(15.5f), py(4.6f)),
                                         QPointF(px(17.4f), py(8))};
    FillPolygon(layer, flap, QColor(255, 255, 255, kFlapAlpha));

    FillRoundRect(layer, px(4.5f), py(7.5f), px(19.5f), py(18.8f), 2.4f * s, white);
    FillRoundRect(layer, px(13.6f), py(10.8f), px(19.5f), py(15.4f), 1.3f * s,
                  QColor(0x43, 0x38, 0xCA));
    FillCircle(layer, px(16.2f), py(13.1f), 0.95f * s, white);
}
