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

QFont CanvasFont(int sizePt, bool bold, bool mono) {
    QFont font = mono ? MonoBase() : QApplication::font();
    font.setPointSize(std::max(sizePt, 1));
    font.setBold(bold);
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

void SetCanvasFont(QPainter& canvas, int sizePt, bool bold, const QColor& color, bool mono) {
    canvas.setFont(CanvasFont(sizePt, bold, mono));
    canvas.setPen(color);
}
