// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TStockStyle: the platform's style for Qt's own widgets, with their frames
// (edit boxes, lists, menus) drawn in the border role. The base style
// derives those frames from the window colour, a shade that vanishes on the
// dark page and on the high-contrast pages; the border role stands out by
// 3:1 there.

#include <QProxyStyle>

class TStockStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Over the application's default style.
    TStockStyle() = default;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};
