// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TThemedControl: the base of every custom-drawn control. A control paints
// every pixel of its rectangle itself (opaque, no background erase; Qt's
// backing store double-buffers), reads its colours from Palette() at paint
// time, draws shapes into an anti-aliased layer that it copies in one step,
// and draws text afterwards through DrawText, which mirrors for right to left.
//
// Paint order of every descendant: layer = NewControlLayer(parent colour),
// shapes and icons into it, BlitLayer, then texts with DrawText.
//
// Each control also speaks to assistive technology: the base installs one
// accessibility interface for the whole family, which asks the control for
// its role, name, state and press action through the Accessible* hooks.

#include "theme/Layer.h"
#include "theme/TextStyle.h"

#include <QAccessible>
#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

class QPainter;

// Event callbacks receive the sender first.
using TNotifyEvent = std::function<void(QObject* sender)>;

class TThemedControl : public QWidget {
    Q_OBJECT

public:
    explicit TThemedControl(QWidget* parent = nullptr);

    // The colour behind this control's children. The base answer walks up the
    // parents: the first TThemedControl answers with its own BackgroundColor;
    // a window met first, or the end of the chain, gives Palette(prPage).
    // Controls that paint their own fill override this.
    virtual QColor BackgroundColor() const;
    // The base answer above, whatever this control overrides: the colour
    // behind this control itself. Paint code asks this one.
    QColor ParentBackgroundColor() const;

    // DrawTextIn on this control's canvas; in right-to-left mode the
    // rectangle is mirrored inside the control and left and right alignment
    // swap (no horizontal flag counts as left).
    void DrawText(QPainter& canvas, const QRect& rect, const QString& text, const TTextStyle& style,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) const;
    // Width - 1 - X in right-to-left mode, else X. Controls lay themselves out
    // left to right and pass mouse x through this before hit-testing.
    int MirrorX(int x) const;
    // A layer as large as the control at the device pixel ratio of what is
    // being painted (so grabs at a higher ratio stay crisp). In right-to-left
    // mode it draws mirrored about the control's width, so shapes mirror
    // while text drawn afterwards keeps its reading direction; icons move to
    // their mirrored place but only turn round when they show a direction
    // (IconHasDirection, theme/Icons.h).
    TLayer NewControlLayer(const QColor& background) const;
    // Copies a finished layer to the canvas at (0, 0), opaquely.
    void BlitLayer(QPainter& canvas, TLayer& layer) const;

    // The control's text (the label's text, the button's caption).
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption);

    // Accessibility hooks. The name is accessibleName() when set, otherwise
    // AccessibleText().
    virtual QAccessible::Role AccessibleRole() const { return QAccessible::Client; }
    virtual QString AccessibleText() const { return FCaption; }
    virtual void AddAccessibleState(QAccessible::State& state) const { Q_UNUSED(state); }
    // Controls that can be pressed (buttons) answer true and act in
    // AccessiblePress.
    virtual bool HasAccessiblePress() const { return false; }
    virtual void AccessiblePress() {}

protected:
    // Paints the whole control. The base fills with the parent's colour.
    virtual void Paint(QPainter& canvas);
    // Called after the caption changed; the base repaints.
    virtual void CaptionChanged();
    // Hands a notice to assistive tools when any listen.
    static void SendAccessibleEvent(QAccessibleEvent& event);
    // Tells assistive tools that the checked state changed (when any listen).
    void NotifyAccessibleCheckedChanged();
    // Tells assistive tools that the control's name changed (when any
    // listen): call after a change of whatever AccessibleText answers.
    void NotifyAccessibleNameChanged();

    // The keyboard focus ring of the controls that take the focus: an accent
    // ring along the outer edge of a shape, then a gap in the colour behind
    // the control, then the shape's own fill and border inset by
    // FocusRingRoom. The gap keeps the ring off fills of a similar colour
    // (an accent button, a checked switch), so it contrasts with what lies
    // next to it on both sides.
    static float FocusRingRoom();
    // Strokes the ring along the outer edge of the rounded rectangle; the
    // caller leaves FocusRingRoom free inside it.
    static void StrokeFocusRing(QPainter& layer, float x1, float y1, float x2, float y2, float r);

    void paintEvent(QPaintEvent* event) override;

private:
    QString FCaption;
    // The device pixel ratio of the surface being painted (the backing store
    // or an image rendered into), 0 outside painting.
    qreal FPaintRatio = 0;
};
