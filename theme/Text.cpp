#include "theme/Text.h"

#include "theme/Fonts.h"
#include "theme/Palette.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {

// The one raster all measuring goes through; lives until the program ends.
QImage& MeasuringImage() {
    static QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
    return image;
}

} // namespace

void DrawTextIn(QPainter& canvas, const QRect& rect, const QString& text, const TTextStyle& style,
                Qt::Alignment align) {
    if (text.isEmpty())
        return;
    const bool wrap = style.IsWordWrap();
    canvas.save();
    SetCanvasFont(canvas, style.Font(), style.Color());
    canvas.setBrush(Qt::NoBrush);
    canvas.setBackgroundMode(Qt::TransparentMode);
    canvas.setLayoutDirection(UiRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    canvas.setClipRect(rect, Qt::IntersectClip);
    // Absolute alignment: callers have already mirrored for right to left.
    int flags = int(Qt::AlignAbsolute | align);
    QString shown = text;
    if (wrap) {
        flags |= Qt::TextWordWrap;
    } else {
        flags |= Qt::TextSingleLine;
        shown = canvas.fontMetrics().elidedText(text, Qt::ElideRight, rect.width());
    }
    canvas.drawText(rect, flags, shown);
    canvas.restore();
}

int MeasureText(const QString& text, const TTextFont& font) {
    if (text.isEmpty())
        return 0;
    const QFontMetrics metrics(CanvasFont(font), &MeasuringImage());
    return metrics.horizontalAdvance(text);
}
