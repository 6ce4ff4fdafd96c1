// SPDX-License-Identifier: GPL-3.0-or-later
#include "theme/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>

#include <algorithm>

namespace {

QFont MonoBase() {
    static const bool hasConsolas = QFontDatabase::families().contains(QStringLiteral("Consolas"));
    if (hasConsolas)
        return QFont(QStringLiteral("Consolas"));
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

} // namespace

QFont CanvasFont(const TTextFont& textFont) {
    QFont font = textFont.IsMono() ? MonoBase() : QApplication::font();
    font.setPointSize(std::max(textFont.SizePt(), 1));
    font.setBold(textFont.IsBold());
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

void SetCanvasFont(QPainter& canvas, const TTextFont& font, const QColor& color) {
    canvas.setFont(CanvasFont(font));
    canvas.setPen(color);
}
