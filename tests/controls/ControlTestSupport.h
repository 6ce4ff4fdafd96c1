// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers shared by the control tests: rendering a control into an image,
// reading its pixels, and the mouse nudges that put it into a state without a
// real pointer. Linked into every test of this folder (support_controls.cpp).

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <utility>

class QWidget;
class TTextFont;

namespace controltest {

// The widget (and its children) rendered at Ratio into a fresh image; pixels
// the widget leaves untouched stay magenta.
QImage Render(QWidget* widget, qreal ratio = 1.0);
QColor At(const QImage& image, int x, int y);
// Largest channel difference.
int Distance(const QColor& a, const QColor& b);
QColor Hex(const char* hex);
// The contrast ratio of two colours by relative luminance (WCAG 2), 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// The first and last columns of Area holding a pixel IsInk accepts, scanning
// each column top down; -1 where there is none.
std::pair<int, int> InkColumns(const QImage& image, const QRect& area,
                               const std::function<bool(const QColor&)>& isInk);

// Whether Text in Font is shown whole in a one-line box Width wide: Qt's
// eliding, which the controls' text drawing uses, leaves it as it is.
bool ShowsWhole(const QString& text, const TTextFont& font, int width);

// The state every test starts from: light theme, left to right.
void ResetLook();

// Shows the widget without putting it on screen, so Qt delivers its resize
// events (and can give it the focus).
void ShowOffscreen(QWidget& widget);

// Shows the window for real (the tab order only moves in an active window)
// and gives Widget the focus; false when either does not happen in time.
bool ShowActiveWithFocusOn(QWidget& window, QWidget* widget);

void Enter(QWidget* widget);
void Leave(QWidget* widget);
void MoveMouse(QWidget* widget, QPoint at);
// A turn of the mouse wheel at At: AngleDelta 120 a notch, negative down.
void Wheel(QWidget* widget, QPoint at, int angleDelta);

} // namespace controltest
