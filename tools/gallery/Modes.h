// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers shared by the gallery pages: the four looks every control sheet is
// rendered in, and the small event nudges that put a control into a state
// (hover, pressed, focused) without a real mouse or keyboard.

#include <QImage>
#include <QString>

class QPoint;
class QWidget;

namespace gallery {

struct TMode {
    bool Dark;
    bool RightToLeft;
    const char* Name; // "light-ltr", "dark-ltr", "light-rtl", "dark-rtl"
    bool HighContrast = false;
};

inline constexpr TMode kModes[] = {
    {false, false, "light-ltr"},
    {true, false, "dark-ltr"},
    {false, true, "light-rtl"},
    {true, true, "dark-rtl"},
};

// The pixel ratios the control sheets are drawn at: twice the density so
// shapes can be judged closely, and one, as most screens show them.
inline constexpr qreal kSheetRatios[] = {2.0, 1.0};
// The file name of a sheet: "<base>-<mode>" at ratio 2, with "-1x" added
// at ratio 1 (and "-<ratio>x" at any other).
QString SheetName(const QString& base, const TMode& mode, qreal ratio);
// The widget (already sized) rendered at Ratio over the page colour.
QImage RenderAt(QWidget* widget, qreal ratio);

// Sets the theme, contrast and direction of Mode for its lifetime and
// restores the previous ones afterwards.
class TModeScope {
public:
    explicit TModeScope(const TMode& mode);
    ~TModeScope();
    TModeScope(const TModeScope&) = delete;
    TModeScope& operator=(const TModeScope&) = delete;

private:
    bool FDark;
    bool FHighContrast;
    bool FRightToLeft;
};

// Sends the mouse-enter event (the control shows its hover look).
void Hover(QWidget* control);
// Sends a mouse move without buttons to At, in the control's coordinates
// (the control tracks the mouse there).
void MoveMouse(QWidget* control, const QPoint& at);
// Sends a left-button press at (5, 5) of the control, without a release.
void PressLeft(QWidget* control);
// Shows Host (never on screen), makes it the active window and gives Control
// the keyboard focus as the Tab key would.
void Focus(QWidget* host, QWidget* control);

} // namespace gallery
