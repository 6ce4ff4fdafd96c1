#include "theme/Text.h"

#include "theme/Fonts.h"
#include "theme/Palette.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {

Qt::Alignment HorizontalFlag(int align) {
    switch (align) {
    case 1:
        return Qt::AlignRight;
    case 2:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

Qt::Alignment VerticalFlag(int layout) {
    switch (layout) {
    case 0:
        return Qt::AlignTop;
    case 2:
        return Qt::AlignBottom;
    default:
        return Qt::AlignVCenter;
    }
}

// The one raster all measuring goes through; lives until the program ends.
QImage& MeasuringImage() {
    static QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
    return image;
}

} // namespace

void DrawTextIn(QPainter& canvas, const QRect& rect, const QString& text, int sizePt, bool bold,
                const QColor& color, int align, int layout, bool wrap, bool mono) {
    if (text.isEmpty())
        return;
    canvas.save();
    SetCanvasFont(canvas, sizePt, bold, color, mono);
    canvas.setBrush(Qt::NoBrush);
    canvas.setBackgroundMode(Qt::TransparentMode);
    canvas.setLayoutDirection(UiRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    canvas.setClipRect(rect, Qt::IntersectClip);
    // Absolute alignment: callers have already mirrored for right to left.
    int flags = int(Qt::AlignAbsolute | HorizontalFlag(align) | VerticalFlag(layout));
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

int MeasureText(const QString& text, int sizePt, bool bold, bool mono) {
    if (text.isEmpty())
        return 0;
    const QFontMetrics metrics(CanvasFont(sizePt, bold, mono), &MeasuringImage());
    return metrics.horizontalAdvance(text);
}
