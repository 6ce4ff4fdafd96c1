// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/WebLink.h"

#include "theme/Fonts.h"
#include "theme/Palette.h"
#include "theme/Text.h"

#include <QDesktopServices>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QUrl>

namespace {

// Design lengths (scaled at use).
constexpr int kHeight = 22;
// Design pixels that AutoWidth adds on top of the measured texts and both pads.
constexpr int kAutoWidthExtra = 2;
// How far the hover underline is raised from the bottom of the vertically centred text box.
constexpr int kUnderlineLift = 1;

// Draw rectangles reach one pixel past the measured text so the last glyph
// is never clipped or elided by rounding.
constexpr int kTextSlack = 1;

} // namespace

// The link never takes keyboard focus. Mouse tracking makes mouseMoveEvent arrive with no button
// held, which the hover state needs. Only the height is set here; the owner sets the width, for
// example with AutoWidth.
TWebLink::TWebLink(QWidget* parent) : TThemedControl(parent) {
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    resize(width(), Scale(kHeight));
}

void TWebLink::SetTexts(const QString& prefix, const QString& linkText, const QString& url) {
    FPrefix = prefix;
    FLinkText = linkText;
    FURL = url;
    // With no URL the link can no longer be hot, so the hand cursor and any tooltip go at once
    // rather than on the next mouse move.
    if (FURL.isEmpty())
        SetHot(false);
    update();
    // The accessible name comes from the link text, or from the URL when that text is empty, so
    // both can change it.
    NotifyAccessibleNameChanged();
}

void TWebLink::SetFontSize(int sizePt) {
    if (sizePt == FFontSize)
        return;
    FFontSize = sizePt;
    update();
}

void TWebLink::SetAlignment(Qt::Alignment alignment) {
    if (alignment == FAlignment)
        return;
    FAlignment = alignment;
    update();
}

QString TWebLink::Separator() const {
    return FPrefix.isEmpty() ? QString() : QStringLiteral("  \u00B7  ");
}

int TWebLink::PrefixWidth() const {
    return MeasureText(FPrefix + Separator(), TTextFont(FFontSize));
}

int TWebLink::TextsWidth() const {
    return PrefixWidth() + MeasureText(FLinkText, TTextFont(FFontSize));
}

// At a scale where Scale(2) is 2, texts measuring 120 pixels with pad 6 give a width of 120 + 12 +
// 2 = 134.
void TWebLink::AutoWidth(int pad) {
    resize(TextsWidth() + 2 * pad + Scale(kAutoWidthExtra), height());
}

// AlignRight is tested before AlignHCenter, so it wins when both are set. For example, width 200,
// total 120 and centred give start 40. A prefix part of 50 then puts Left at 90. When the texts
// are wider than the widget, start goes negative.
TWebLink::TBounds TWebLink::LinkBounds() const {
    const int total = TextsWidth();
    int start = 0;
    if (FAlignment & Qt::AlignRight)
        start = width() - total;
    else if (FAlignment & Qt::AlignHCenter)
        start = (width() - total) / 2;
    const int left = start + PrefixWidth();
    return {left, left + MeasureText(FLinkText, TTextFont(FFontSize))};
}

bool TWebLink::HitTest(int x) const {
    if (FURL.isEmpty())
        return false;
    const TBounds bounds = LinkBounds();
    // MirrorX brings the point into the left-to-right coordinates of LinkBounds, so the same
    // bounds serve both directions. Both ends count as on the link.
    const int mx = MirrorX(x);
    return bounds.Left <= mx && mx <= bounds.Right;
}

QString TWebLink::AccessibleText() const {
    return FLinkText.isEmpty() ? FURL : FLinkText;
}

void TWebLink::SetHot(bool hot) {
    if (hot == FHot)
        return;
    FHot = hot;
    // The hand cursor marks only the link text, not the prefix.
    if (FHot) {
        setCursor(Qt::PointingHandCursor);
    } else {
        unsetCursor();
        // Leaving the link also closes a shown tooltip, matching event(), which lets tooltips show
        // only while hot.
        QToolTip::hideText();
    }
    update();
}

void TWebLink::Open() const {
    // Without a URL the link is inert, which also covers AccessiblePress.
    if (FURL.isEmpty())
        return;
    // Failing to start a browser is not worth a message.
    QDesktopServices::openUrl(QUrl(FURL));
}

QRect TWebLink::Span(int left, int right) const {
    return QRect(left, 0, right - left, height());
}

void TWebLink::Paint(QPainter& canvas) {
    // Paints its own background in the parent's colour, so the strip blends with whatever it sits
    // on.
    canvas.fillRect(rect(), ParentBackgroundColor());
    const TBounds bounds = LinkBounds();
    if (!FPrefix.isEmpty()) {
        // The prefix is placed back from the link start, so it follows the same alignment. The
        // separator is then centred in the gap between the prefix's end and the link.
        const int prefixStart = bounds.Left - PrefixWidth();
        const int prefixEnd = prefixStart + MeasureText(FPrefix, TTextFont(FFontSize));
        DrawText(canvas, Span(prefixStart, prefixEnd + kTextSlack), FPrefix,
                 TTextStyle(FFontSize, prTextMuted));
        DrawText(canvas, Span(prefixEnd, bounds.Left + kTextSlack), Separator(),
                 TTextStyle(FFontSize, prTextFaint), Qt::AlignHCenter | Qt::AlignVCenter);
    }
    // Only the link text takes the accent colour. Hovering switches it to the hover accent and
    // adds the underline.
    const QColor linkColor = Palette(FHot ? prAccentHover : prAccent);
    DrawText(canvas, Span(bounds.Left, bounds.Right + kTextSlack), FLinkText,
             TTextStyle(FFontSize, linkColor));

    if (FHot) {
        const int textHeight = QFontMetrics(CanvasFont(TTextFont(FFontSize)), this).height();
        // The text is centred vertically, so (height + textHeight) / 2 is the bottom of its box,
        // lifted by the design offset.
        const int y = (height() + textHeight) / 2 - Scale(kUnderlineLift);
        canvas.setPen(QPen(linkColor, 1));
        // Antialiasing is off so the one-pixel line lands on whole pixels instead of smearing over
        // two rows.
        canvas.setRenderHint(QPainter::Antialiasing, false);
        // The line covers the pixels Left .. Right - 1, mirrored as a whole.
        int x1 = bounds.Left, x2 = bounds.Right - 1;
        if (UiRightToLeft()) {
            // Pixels Left .. Right - 1 map to width - Right .. width - 1 - Left. For example,
            // width 200, Left 90 and Right 150 give 50 .. 109.
            x1 = width() - bounds.Right;
            x2 = width() - 1 - bounds.Left;
        }
        // Empty link text gives Right equal to Left, which makes x2 fall below x1, so nothing is
        // drawn.
        if (x2 >= x1)
            canvas.drawLine(x1, y, x2, y);
    }
}

bool TWebLink::event(QEvent* event) {
    // The owner's tooltip shows only while the mouse is over the link.
    if (event->type() == QEvent::ToolTip && !FHot) {
        event->ignore();
        return true;
    }
    return TThemedControl::event(event);
}

void TWebLink::mouseMoveEvent(QMouseEvent* event) {
    TThemedControl::mouseMoveEvent(event);
    // Hot is recomputed on every move, so it follows the pointer in and out of the link within the
    // widget.
    SetHot(HitTest(event->position().toPoint().x()));
}

void TWebLink::leaveEvent(QEvent* event) {
    TThemedControl::leaveEvent(event);
    // When the pointer leaves the widget there is no move event over the link, so hot is cleared
    // here.
    SetHot(false);
}

void TWebLink::mouseReleaseEvent(QMouseEvent* event) {
    TThemedControl::mouseReleaseEvent(event);
    // Only the release's button and position are looked at; where the press happened is not.
    if (event->button() == Qt::LeftButton && HitTest(event->position().toPoint().x()))
        Open();
}
