// SPDX-License-Identifier: GPL-3.0-or-later
#include "theme/StockStyle.h"

#include "theme/Palette.h"

#include <QPainter>
#include <QStyleOption>

void TStockStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    switch (element) {
    case PE_FrameLineEdit:
    case PE_Frame:
    case PE_FrameMenu:
    case PE_PanelMenu:
        break;
    default:
        return;
    }
    // The outermost pixel ring, over what the base style drew there; an edit
    // box with the focus shows the accent instead.
    const bool focused = element == PE_FrameLineEdit && (option->state & State_HasFocus);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(Palette(focused ? prAccent : prBorder), 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}
