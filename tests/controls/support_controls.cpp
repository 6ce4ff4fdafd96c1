// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlTestSupport.h"

#include "theme/Color.h"
#include "theme/Fonts.h"
#include "theme/Palette.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace controltest {

// The image is sized in device pixels and marked with the ratio, so the widget paints in its own
// logical coordinates: a 110 by 38 widget at ratio 2 gives a 220 by 76 image. The magenta fill
// shows any pixel the widget leaves untouched.
QImage Render(QWidget* widget, qreal ratio) {
    QImage image(widget->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    widget->render(&image);
    return image;
}

QColor At(const QImage& image, int x, int y) {
    // Coordinates are image pixels, not logical ones, so at ratio 2 the logical point (10, 5) is
    // read at (20, 10). A QColor built from a QRgb is always opaque.
    return QColor(image.pixel(x, y));
}

int Distance(const QColor& a, const QColor& b) {
    // Alpha is ignored. For #FFFFFF against #F6F7FB the channel differences are 9, 8 and 4, so the
    // distance is 9.
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

QColor Hex(const char* hex) {
    QColor c;
    HexToColor(QString::fromLatin1(hex), c);
    return c;
}

double ContrastRatio(const QColor& a, const QColor& b) {
    return WcagContrastRatio(a, b);
}

std::pair<int, int> InkColumns(const QImage& image, const QRect& area,
                               const std::function<bool(const QColor&)>& isInk) {
    int first = -1, last = -1;
    // Each column is scanned from top to bottom, and the break ends that column at its first ink
    // pixel. So each column counts once, and last ends on the rightmost column holding any ink.
    // QRect's right() and bottom() are inclusive, hence the <= bounds.
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (isInk(At(image, x, y))) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

bool ShowsWhole(const QString& text, const TTextFont& font, int width) {
    // Qt's right elision returns the text unchanged only when it fits in the width, so equality
    // means nothing was cut.
    return QFontMetrics(CanvasFont(font)).elidedText(text, Qt::ElideRight, width) == text;
}

void ResetLook() {
    SetTheme(false);
    SetUiRightToLeft(false);
}

bool ShowActiveWithFocusOn(QWidget& window, QWidget* widget) {
    // The window must be active before focus can be given, so this waits for activation first;
    // QTest's wait runs the event loop until activation or its default timeout.
    window.show();
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    widget->setFocus();
    // setFocus may take effect only after events are processed, so the result is polled through
    // the event loop.
    return QTest::qWaitFor([widget] { return widget->hasFocus(); });
}

void ShowOffscreen(QWidget& widget) {
    // The attribute must be set before show(); otherwise the widget appears on screen.
    widget.setAttribute(Qt::WA_DontShowOnScreen);
    widget.show();
}

void Enter(QWidget* widget) {
    // The point (5, 5) is inside any widget bigger than 5 pixels, and later presses in the tests
    // use that same point. sendEvent delivers at once, so the hover state is set when this
    // returns.
    const QPointF at(5, 5);
    QEnterEvent enter(at, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &enter);
}

void Leave(QWidget* widget) {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
}

void MoveMouse(QWidget* widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

void Wheel(QWidget* widget, QPoint at, int angleDelta) {
    // Only the vertical angle delta is set; the pixel delta stays empty and the scroll is not
    // inverted.
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, angleDelta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

} // namespace controltest
