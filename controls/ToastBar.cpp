// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ToastBar.h"

#include "theme/Palette.h"

#include <QPainter>

#include <algorithm>

namespace {

// The constructor fixes the bar at this height, scaled.
constexpr int kHeight = 34;

// The kind's dot at the leading end.
constexpr int kDotCentreX = 20;
constexpr int kDotRadius = 4;

// The progress track: 140 wide, ending 16 before the trailing edge, 4 high
// around the middle.
constexpr int kBarWidth = 140;
constexpr int kBarRightInset = 16;
constexpr int kBarHalfHeight = 2;
constexpr int kBarRadius = 2;

// The message starts after the dot and ends before the reserved area and
// before the progress track (with a gap of 12 and 30).
constexpr int kMessageLeft = 34;
constexpr int kReservedGap = 12;
constexpr int kBarGap = 30;
constexpr int kMessageSizePt = 9;

} // namespace

TToastBar::TToastBar(QWidget* parent) : TThemedControl(parent) {
    setFocusPolicy(Qt::NoFocus);
    resize(width(), Scale(kHeight));
}

// Nothing changed means no repaint; only a change of text tells assistive tools, and a new kind or
// progress only repaints.
void TToastBar::ShowMessage(const QString& text, TToastKind kind, float progress) {
    if (text == FText && kind == FKind && progress == FProgress)
        return;
    const bool textChanged = text != FText;
    FText = text;
    FKind = kind;
    FProgress = progress;
    update();
    if (textChanged)
        NotifyAccessibleNameChanged();
}

// Keeps this width free at the right for the owner's content; MessageRect stops kReservedGap
// before it.
void TToastBar::SetReservedRight(int pixels) {
    if (pixels == FReservedRight)
        return;
    FReservedRight = pixels;
    update();
}

QColor TToastBar::BackgroundColor() const {
    return Palette(prSidebar);
}

// Example at scale 1: width 800 and 200 reserved give right = min(588, 630) = 588, so the message
// runs from 34 and is 554 wide. Room for the track is kept even with no progress shown, and a
// right edge left of 34 gives a width of 0.
QRect TToastBar::MessageRect() const {
    const int w = width();
    const int left = Scale(kMessageLeft);
    const int right =
        std::min(w - FReservedRight - Scale(kReservedGap), w - Scale(kBarWidth) - Scale(kBarGap));
    return QRect(left, 0, std::max(right - left, 0), height());
}

QColor TToastBar::KindColor() const {
    switch (FKind) {
    case tkSuccess:
        return Palette(prSuccess);
    case tkError:
        return Palette(prDanger);
    default:
        return Palette(prTextFaint);
    }
}

void TToastBar::Paint(QPainter& canvas) {
    const float w = width();
    const float mid = height() * 0.5f;
    {
        // Always the sidebar colour, whatever lies behind the strip.
        TLayer layer = NewControlLayer(Palette(prSidebar));
        // At y 0.5, the 1-pixel line falls exactly on the top row of pixels.
        StrokeLine(layer, 0, 0.5f, w, 0.5f, Palette(prBorder), 1.0f);
        FillCircle(layer, Scale(kDotCentreX), mid, Scale(kDotRadius), KindColor());
        // A negative progress hides the track completely.
        if (FProgress >= 0) {
            const float barWidth = Scale(kBarWidth);
            const float trackLeft = w - barWidth - Scale(kBarRightInset);
            const float top = mid - Scale(kBarHalfHeight);
            const float bottom = mid + Scale(kBarHalfHeight);
            // Clamped into 0..1: with progress 0.5 the fill ends 70 past trackLeft, and any value
            // above 1 fills the whole track.
            const float p = std::clamp(FProgress, 0.0f, 1.0f);
            // The track ends kBarRightInset before the edge, so it is exactly barWidth wide.
            FillRoundRect(layer, trackLeft, top, w - Scale(kBarRightInset), bottom,
                          Scale(kBarRadius), Palette(prBorder));
            FillRoundRect(layer, trackLeft, top, trackLeft + p * barWidth, bottom,
                          Scale(kBarRadius), Palette(prAccent));
        }
        BlitLayer(canvas, layer);
    }
    // The message is drawn after the blit, clipped to MessageRect, and DrawText mirrors it in
    // right-to-left mode.
    DrawText(canvas, MessageRect(), FText, TTextStyle(kMessageSizePt, prTextMuted));
}
