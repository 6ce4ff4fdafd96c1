// SPDX-License-Identifier: GPL-3.0-or-later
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

// The text set off from the line around it by Unicode's directional isolates:
// a left-to-right isolate, or a first-strong one that takes the direction of
// the text's own first letter. The marks take no room, so measuring the bare
// text still gives the drawn width.
QString IsolatedRun(const QString& text, TTextRun run) {
    constexpr char16_t kLeftToRightIsolate = 0x2066;
    constexpr char16_t kFirstStrongIsolate = 0x2068;
    constexpr char16_t kPopIsolate = 0x2069;
    if (run == trWindow)
        return text;
    return QChar(run == trLeftToRight ? kLeftToRightIsolate : kFirstStrongIsolate) + text +
           QChar(kPopIsolate);
}

// Every character that takes room is at least a pixel wide, so a line never
// shows more than about this many characters per pixel of its width (two
// leave room for the narrowest marks and for a screen below 96 DPI).
constexpr qsizetype kShownCharsPerPixel = 2;
// Widths are asked to decide whether a text fits; past this many characters
// no text fits anywhere, so the rest need not be laid out.
constexpr qsizetype kMeasuredChars = 4096;

// The part of Text that can show in Rect: a text of megabytes (an imported
// name, say) is laid out only as far as a line or a box of lines can hold,
// so it costs what a short one does. The cut never splits a surrogate pair.
QString ShownPart(const QString& text, const QRect& rect, bool wrapped) {
    const qsizetype perLine = qsizetype(std::max(rect.width(), 1)) * kShownCharsPerPixel + 2;
    // A wrapped box holds at most one line per few pixels of its height.
    const qsizetype limit =
        wrapped ? perLine * (qsizetype(std::max(rect.height(), 1)) / 4 + 1) : perLine;
    if (text.size() <= limit)
        return text;
    qsizetype cut = limit;
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + QChar(0x2026);
}

} // namespace

QString UpperCaption(const QString& text) {
    return text.toUpper();
}

QString IsolatedPiece(const QString& text, TTextRun run) {
    if (run == trWindow || text.isEmpty())
        return text;
    if (!UiRightToLeft() && (run == trLeftToRight || !text.isRightToLeft()))
        return text;
    return IsolatedRun(text, run);
}

void DrawTextIn(QPainter& canvas, const QRect& rect, const QString& bareText,
                const TTextStyle& style, Qt::Alignment align) {
    if (bareText.isEmpty())
        return;
    const QString text = IsolatedRun(ShownPart(bareText, rect, style.IsWordWrap()), style.Run());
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
    if (text.size() > kMeasuredChars) {
        const qsizetype cut =
            text.at(kMeasuredChars - 1).isHighSurrogate() ? kMeasuredChars - 1 : kMeasuredChars;
        return metrics.horizontalAdvance(text.left(cut));
    }
    return metrics.horizontalAdvance(text);
}

namespace {

// Characters that end a line or jump to a tab stop; on one line they are
// spaces, so that measuring (eliding) and drawing agree on their width.
bool BreaksLine(QChar c) {
    switch (c.unicode()) {
    case u'\t':
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085: // next line
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return true;
    default:
        return false;
    }
}

} // namespace

QString OneLinePrefix(std::string_view utf8, qsizetype maxChars) {
    // A character starts at every byte that is not a continuation byte
    // (10xxxxxx); the prefix ends where character MaxChars + 1 would start.
    const qsizetype limit = std::max<qsizetype>(maxChars, 0);
    size_t end = 0;
    qsizetype chars = 0;
    for (; end < utf8.size(); ++end) {
        if ((static_cast<unsigned char>(utf8[end]) & 0xC0) != 0x80 && chars++ == limit)
            break;
    }
    QString shown = QString::fromUtf8(utf8.data(), qsizetype(end));
    for (QChar& c : shown) {
        if (BreaksLine(c))
            c = QLatin1Char(' ');
    }
    if (end < utf8.size())
        shown += QChar(0x2026);
    return shown;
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
