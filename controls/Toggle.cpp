// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Toggle.h"

#include "theme/Palette.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {

// Design lengths (scaled at use).
constexpr int kWidth = 140;
constexpr int kHeight = 26;
constexpr int kTrackWidth = 38;
constexpr int kTrackHeight = 22;
constexpr int kKnobInset = 3;   // knob edge to track edge
constexpr int kCaptionGap = 10; // track to caption
constexpr int kCaptionSizePt = 10;

} // namespace

TToggleSwitch::TToggleSwitch(QWidget* parent) : TThemedControl(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    resize(Scale(kWidth), Scale(kHeight));
}

TToggleSwitch::TToggleSwitch(const QString& caption, QWidget* parent) : TToggleSwitch(parent) {
    SetCaption(caption);
}

void TToggleSwitch::SetChecked(bool checked) {
    if (checked == FChecked)
        return;
    FChecked = checked;
    update();
    NotifyAccessibleCheckedChanged();
    // A copy, so a handler that deletes the switch does not destroy the
    // function it is running in.
    if (const TNotifyEvent onChange = OnChange)
        onChange(this);
}

void TToggleSwitch::Click() {
    // The click handler may delete the switch (a rebuilt screen).
    QPointer<TToggleSwitch> self(this);
    if (const TNotifyEvent onClick = OnClick)
        onClick(this);
    if (self)
        SetChecked(!FChecked);
}

QString TToggleSwitch::AccessibleText() const {
    return Caption().isEmpty() ? toolTip() : Caption();
}

void TToggleSwitch::AddAccessibleState(QAccessible::State& state) const {
    state.checkable = true;
    state.checked = FChecked;
}

void TToggleSwitch::Paint(QPainter& canvas) {
    const int trackWidth = Scale(kTrackWidth);
    const int trackHeight = Scale(kTrackHeight);
    const int trackTop = (height() - trackHeight) / 2;
    const float radius = float(trackHeight) * 0.5f;
    const float top = float(trackTop), bottom = float(trackTop + trackHeight);

    TLayer layer = NewControlLayer(ParentBackgroundColor());
    // With the focus the track narrows inside the ring and its gap; the knob
    // keeps its size and place.
    const float inset = hasFocus() ? FocusRingRoom() : 0.0f;
    FillRoundRect(layer, inset, top + inset, float(trackWidth) - inset, bottom - inset,
                  radius - inset, Palette(FChecked ? prAccent : prBorder));
    if (hasFocus())
        StrokeFocusRing(layer, 0, top, float(trackWidth), bottom, radius);
    const float knobX = FChecked ? float(trackWidth) - radius : radius;
    // On the accent the knob takes the accent's text colour, which stands
    // out from an accent however light.
    FillCircle(layer, knobX, top + radius, radius - float(Scale(kKnobInset)),
               FChecked ? Palette(prOnAccent) : QColor(Qt::white));
    BlitLayer(canvas, layer);

    const int captionLeft = trackWidth + Scale(kCaptionGap);
    DrawText(canvas, QRect(captionLeft, 0, width() - captionLeft, height()), Caption(),
             TTextStyle(kCaptionSizePt, prText));
}

void TToggleSwitch::mousePressEvent(QMouseEvent* event) {
    TThemedControl::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        FPressed = true;
    event->accept();
}

void TToggleSwitch::mouseReleaseEvent(QMouseEvent* event) {
    // A click is a left press and release both on the switch.
    const bool click = event->button() == Qt::LeftButton && FPressed &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        FPressed = false;
    TThemedControl::mouseReleaseEvent(event);
    event->accept();
    if (click)
        Click();
}

void TToggleSwitch::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space) {
        event->accept();
        Click();
        return;
    }
    // Enter and everything else go on to the parent (a dialog's default
    // button answers Enter).
    TThemedControl::keyPressEvent(event);
}
