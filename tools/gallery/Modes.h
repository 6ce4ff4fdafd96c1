#pragma once
// Helpers shared by the gallery pages: the four looks every control sheet is
// rendered in, and the small event nudges that put a control into a state
// (hover, pressed, focused) without a real mouse or keyboard.

#include <QString>

class QWidget;

namespace gallery {

struct TMode {
    bool Dark;
    bool RightToLeft;
    const char* Name; // "light-ltr", "dark-ltr", "light-rtl", "dark-rtl"
};

inline constexpr TMode kModes[] = {
    {false, false, "light-ltr"},
    {true, false, "dark-ltr"},
    {false, true, "light-rtl"},
    {true, true, "dark-rtl"},
};

// Sets the theme and direction of Mode for its lifetime and restores the
// previous ones afterwards.
class TModeScope {
public:
    explicit TModeScope(const TMode& mode);
    ~TModeScope();
    TModeScope(const TModeScope&) = delete;
    TModeScope& operator=(const TModeScope&) = delete;

private:
    bool FDark;
    bool FRightToLeft;
};

// Sends the mouse-enter event (the control shows its hover look).
void Hover(QWidget* control);
// Sends a left-button press at (5, 5) of the control, without a release.
void PressLeft(QWidget* control);
// Shows Host (never on screen), makes it the active window and gives Control
// the keyboard focus as the Tab key would.
void Focus(QWidget* host, QWidget* control);

} // namespace gallery
