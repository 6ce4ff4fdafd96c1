#include "theme/Text.h"

#include "theme/Fonts.h"
#include "theme/Palette.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// The one raster all measuring goes through; lives until the program ends.
QImage& MeasuringImage() {
    static QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
    return image;
}

// Word-wrapped text laid out line by line. Each line is aligned by its own
// text, without the space at which it broke: QPainter's own wrapping keeps
// that space at the aligned edge of right-to-left lines, which gives Arabic
// paragraphs a ragged margin.
void DrawWrapped(QPainter& canvas, const QRect& rect, const QString& text, Qt::Alignment align,
                 Qt::Alignment layout) {
    QString shown = text;
    shown.replace(QLatin1Char('\t'), QLatin1Char(' '));
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout lines(shown, canvas.font(), canvas.device());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(canvas.layoutDirection());
    option.setAlignment(Qt::AlignAbsolute | align);
    lines.setTextOption(option);
    const qreal leading = QFontMetricsF(canvas.font(), canvas.device()).leading();
    qreal height = 0;
    lines.beginLayout();
    for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
        line.setLineWidth(rect.width());
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    lines.endLayout();
    qreal top = rect.top();
    if (layout & Qt::AlignVCenter)
        top += (rect.height() - height) / 2;
    else if (layout & Qt::AlignBottom)
        top += rect.height() - height;
    lines.draw(&canvas, QPointF(rect.left(), top));
}

} // namespace

void DrawTextIn(QPainter& canvas, const QRect& rect, const QString& text, const TTextStyle& style,
                Qt::Alignment align) {
    if (text.isEmpty())
        return;
    canvas.save();
    SetCanvasFont(canvas, style.Font(), style.Color());
    canvas.setBrush(Qt::NoBrush);
    canvas.setBackgroundMode(Qt::TransparentMode);
    canvas.setLayoutDirection(UiRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    if (style.IsWordWrap()) {
        canvas.setClipRect(rect, Qt::IntersectClip);
        DrawWrapped(canvas, rect, text, align & Qt::AlignHorizontal_Mask,
                    align & Qt::AlignVertical_Mask);
        canvas.restore();
        return;
    }
    // Absolute alignment: callers have already mirrored for right to left.
    // Qt would clip to the band itself; the clip is set below.
    const int flags = int(Qt::AlignAbsolute | align | Qt::TextSingleLine | Qt::TextDontClip);
    const QString shown = canvas.fontMetrics().elidedText(text, Qt::ElideRight, rect.width());
    // One line is clipped at the sides only: a band lower than the font's
    // line (a large figure in a slim row) must not cut off descenders,
    // accents or Arabic tails and dots. The line stays where the band puts
    // it; only the clip grows to the line's full height.
    const QRect line = canvas.boundingRect(QRectF(rect), flags, shown).toAlignedRect();
    QRect clip = rect;
    clip.setTop(std::min(rect.top(), line.top()));
    clip.setBottom(std::max(rect.bottom(), line.bottom()));
    canvas.setClipRect(clip, Qt::IntersectClip);
    canvas.drawText(rect, flags, shown);
    canvas.restore();
}

int MeasureText(const QString& text, const TTextFont& font) {
    if (text.isEmpty())
        return 0;
    const QFontMetrics metrics(CanvasFont(font), &MeasuringImage());
    return metrics.horizontalAdvance(text);
}

int WholeTextWidth(const QString& text, const TTextFont& font) {
    if (text.isEmpty())
        return 0;
    const QFontMetricsF metrics(CanvasFont(font), &MeasuringImage());
    return int(std::ceil(metrics.horizontalAdvance(text)));
}

int FittingSizePt(const QString& text, const TTextFont& font, int width, int floorPt) {
    int size = font.SizePt();
    while (size > floorPt &&
           WholeTextWidth(text, TTextFont(size).Bold(font.IsBold()).Mono(font.IsMono())) > width)
        --size;
    return size;
}
