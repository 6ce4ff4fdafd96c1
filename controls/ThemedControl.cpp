// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ThemedControl.h"

#include "controls/AccessibleEvents_p.h"

#include "theme/Palette.h"
#include "theme/Text.h"

#include <QAccessibleWidget>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>

namespace {

// One accessibility interface for the whole family: the control answers
// through its Accessible* hooks.
class TThemedAccessible : public QAccessibleWidget {
public:
    explicit TThemedAccessible(TThemedControl* control)
        : QAccessibleWidget(control, control->AccessibleRole()) {}

    QAccessible::Role role() const override { return Control()->AccessibleRole(); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString name = Control()->accessibleName();
            return name.isEmpty() ? Control()->AccessibleText() : name;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State st = QAccessibleWidget::state();
        Control()->AddAccessibleState(st);
        return st;
    }

    // A control that can be checked (a switch, a chip) offers Qt's toggle
    // action first, as Qt's own check boxes do, and still answers press.
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (Control()->HasAccessiblePress() && Control()->isEnabled()) {
            names.prepend(pressAction());
            if (state().checkable)
                names.prepend(toggleAction());
        }
        return names;
    }

    // The press runs once the call has returned, as Qt's own buttons do it:
    // a press that opens a modal dialog would otherwise hold the assistive
    // tool's call (and the tool with it) until the dialog closes.
    void doAction(const QString& actionName) override {
        const bool press =
            actionName == pressAction() || (actionName == toggleAction() && state().checkable);
        if (press && Control()->HasAccessiblePress()) {
            if (!Control()->isEnabled())
                return;
            const QPointer<TThemedControl> control(Control());
            QMetaObject::invokeMethod(
                control,
                [control] {
                    if (control && control->isEnabled())
                        control->AccessiblePress();
                },
                Qt::QueuedConnection);
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }

private:
    TThemedControl* Control() const { return static_cast<TThemedControl*>(widget()); }
};

QAccessibleInterface* ThemedAccessibleFactory(const QString& className, QObject* object) {
    Q_UNUSED(className);
    if (auto* control = qobject_cast<TThemedControl*>(object))
        return new TThemedAccessible(control);
    return nullptr;
}

// Left and right swap; centred and justified stay. A text without a
// horizontal flag is drawn at the left, so it moves to the right.
Qt::Alignment MirroredAlignment(Qt::Alignment align) {
    const Qt::Alignment horizontal =
        align & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify);
    if (horizontal == Qt::AlignRight)
        return (align & ~horizontal) | Qt::AlignLeft;
    if (horizontal == Qt::AlignLeft || !horizontal)
        return (align & ~horizontal) | Qt::AlignRight;
    return align;
}

void InstallAccessibleFactoryOnce() {
    static const bool installed = (QAccessible::installFactory(&ThemedAccessibleFactory), true);
    Q_UNUSED(installed);
}

TAccessibleSink gAccessibleSink = nullptr;

// The focus ring's pen and the gap between it and the fill.
constexpr float kFocusRingWidth = 2.0f;
constexpr float kFocusRingGap = 2.0f;

} // namespace

TThemedControl::TThemedControl(QWidget* parent) : QWidget(parent) {
    InstallAccessibleFactoryOnce();
    // Every pixel is painted by Paint, so Qt needs neither to erase nor to
    // paint what lies behind; its backing store does the double buffering.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
}

QColor TThemedControl::BackgroundColor() const {
    return ParentBackgroundColor();
}

QColor TThemedControl::ParentBackgroundColor() const {
    for (const QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* themed = qobject_cast<const TThemedControl*>(ancestor))
            return themed->BackgroundColor();
        if (ancestor->isWindow())
            break;
    }
    return Palette(prPage);
}

void TThemedControl::DrawText(QPainter& canvas, const QRect& rect, const QString& text,
                              const TTextStyle& style, Qt::Alignment align) const {
    QRect target = rect;
    if (UiRightToLeft()) {
        target.moveLeft(width() - (rect.left() + rect.width()));
        align = MirroredAlignment(align);
    }
    DrawTextIn(canvas, target, text, style, align);
}

int TThemedControl::MirrorX(int x) const {
    return UiRightToLeft() ? width() - 1 - x : x;
}

TLayer TThemedControl::NewControlLayer(const QColor& background) const {
    // Mirrored while drawing, about the control's own width. Flipping the
    // finished raster instead would mirror about its width in whole device
    // pixels, which at 125 % or 150 % is a fraction wider than the control:
    // the picture would move by that fraction and lose its last column.
    return TLayer(width(), height(), background,
                  FPaintRatio > 0 ? FPaintRatio : devicePixelRatioF(),
                  UiRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
}

void TThemedControl::BlitLayer(QPainter& canvas, TLayer& layer) const {
    canvas.save();
    canvas.setCompositionMode(QPainter::CompositionMode_Source);
    canvas.drawImage(QPointF(0, 0), layer.Image());
    canvas.restore();
}

void TThemedControl::SetCaption(const QString& caption) {
    if (caption == FCaption)
        return;
    FCaption = caption;
    CaptionChanged();
    NotifyAccessibleNameChanged();
}

void TThemedControl::CaptionChanged() {
    update();
}

void SetAccessibleSink(TAccessibleSink sink) {
    gAccessibleSink = sink;
}

TAccessibleSink AccessibleSink() {
    return gAccessibleSink;
}

void TThemedControl::SendAccessibleEvent(QAccessibleEvent& event) {
    if (gAccessibleSink)
        gAccessibleSink(&event);
    else if (QAccessible::isActive())
        QAccessible::updateAccessibility(&event);
}

void TThemedControl::NotifyAccessibleCheckedChanged() {
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    SendAccessibleEvent(event);
}

void TThemedControl::NotifyAccessibleNameChanged() {
    QAccessibleEvent event(this, QAccessible::NameChanged);
    SendAccessibleEvent(event);
}

float TThemedControl::FocusRingRoom() {
    return kFocusRingWidth + kFocusRingGap;
}

void TThemedControl::StrokeFocusRing(QPainter& layer, float x1, float y1, float x2, float y2,
                                     float r) {
    StrokeRoundRect(layer, x1, y1, x2, y2, r, Palette(prAccent), kFocusRingWidth);
}

void TThemedControl::Paint(QPainter& canvas) {
    canvas.fillRect(rect(), ParentBackgroundColor());
}

void TThemedControl::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    QPainter canvas(this);
    // When rendered into an image, the engine paints into that image rather
    // than into the widget's backing store.
    const QPaintDevice* target =
        canvas.paintEngine() ? canvas.paintEngine()->paintDevice() : nullptr;
    FPaintRatio = target ? target->devicePixelRatioF() : devicePixelRatioF();
    Paint(canvas);
    FPaintRatio = 0;
}
