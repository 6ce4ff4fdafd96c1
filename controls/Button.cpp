// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Button.h"

#include "theme/Icons.h"
#include "theme/Palette.h"
#include "theme/Text.h"

#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace {

// Design lengths (scaled at use).
constexpr int kWidth = 110;
constexpr int kHeight = 38;
constexpr int kRadius = 9;
constexpr int kIconSize = 16;
constexpr int kIconGap = 8;
constexpr int kContentInset = 12;   // content block from the edge (start/end)
constexpr int kAutoPadding = 16;    // AutoWidth: each side
constexpr int kCaptionEndInset = 4; // caption clip before the right edge

// How far a pressed fill moves towards the background, and a disabled fill
// and text.
constexpr float kPressedTowardsBg = 0.2f;
constexpr float kDisabledFillTowardsBg = 0.5f;
constexpr float kDisabledTextTowardsBg = 0.55f;
constexpr float kDangerHoverLighten = 0.12f;
constexpr float kChipHoverTint = 0.5f;

constexpr float kBorderWidth = 1.0f;
constexpr float kChipOutlineWidth = 1.5f;

struct TButtonLook {
    bool Fill = true;
    QColor FillColor;
    QColor TextColor;
    bool Bold = false;
    float Radius = 0;
};

TButtonLook LookFor(TButtonKind kind, bool hover, bool pressed, bool checked, int height) {
    TButtonLook look;
    look.FillColor = Palette(prSurface);
    look.TextColor = Palette(prText);
    look.Radius = float(Scale(kRadius));
    switch (kind) {
    case bkPrimary:
        look.FillColor = Palette(hover ? prAccentHover : prAccent);
        look.TextColor = Palette(prOnAccent);
        look.Bold = true;
        break;
    case bkSecondary:
        look.FillColor = Palette(hover ? prSurfaceAlt : prSurface);
        break;
    case bkGhost:
        look.Fill = hover || pressed;
        look.FillColor = Palette(prSurfaceAlt);
        look.TextColor = Palette(hover ? prText : prTextMuted);
        break;
    case bkDangerGhost:
        look.Fill = hover;
        look.FillColor = Palette(prDangerSoft);
        look.TextColor = Palette(prDanger);
        break;
    case bkDanger:
        look.FillColor = hover ? Blend(Palette(prDanger), QColor(Qt::white), kDangerHoverLighten)
                               : Palette(prDanger);
        // The accent's text colour: white, but dark on the light danger of
        // the dark high-contrast palette.
        look.TextColor = Palette(prOnAccent);
        look.Bold = true;
        break;
    case bkChip:
        look.FillColor = checked ? Palette(prAccentSoft)
                         : hover
                             ? Blend(Palette(prSurfaceAlt), Palette(prAccentSoft), kChipHoverTint)
                             : Palette(prSurfaceAlt);
        look.TextColor = Palette(checked ? prAccent : prText);
        look.Radius = float(height) * 0.5f;
        break;
    case bkTab:
        look.Fill = hover || checked;
        look.FillColor = Palette(checked ? prAccentSoft : prSurfaceAlt);
        look.TextColor = Palette(checked || hover ? prText : prTextMuted);
        break;
    default:
        break;
    }
    return look;
}

} // namespace

TModernButton::TModernButton(QWidget* parent) : TThemedControl(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    resize(Scale(kWidth), Scale(kHeight));
}

TModernButton::TModernButton(const QString& caption, TButtonKind kind, QWidget* parent)
    : TModernButton(parent) {
    SetCaption(caption);
    FKind = kind;
}

void TModernButton::SetKind(TButtonKind kind) {
    if (kind == FKind)
        return;
    FKind = kind;
    update();
}

void TModernButton::SetIcon(TIconKind icon) {
    if (icon == FIcon)
        return;
    FIcon = icon;
    update();
}

void TModernButton::SetChecked(bool checked) {
    if (checked == FChecked)
        return;
    FChecked = checked;
    update();
    NotifyAccessibleCheckedChanged();
}

void TModernButton::SetContentAlign(Qt::Alignment align) {
    if (align == FContentAlign)
        return;
    FContentAlign = align;
    update();
}

void TModernButton::SetModalResult(int result) {
    FModalResult = result;
}

void TModernButton::SetFontSize(int sizePt) {
    if (sizePt == FFontSize)
        return;
    FFontSize = sizePt;
    update();
}

void TModernButton::SetCaptionRun(TTextRun run) {
    if (run == FCaptionRun)
        return;
    FCaptionRun = run;
    update();
}

bool TModernButton::IsBold() const {
    return FKind == bkPrimary || FKind == bkDanger;
}

void TModernButton::AutoWidth() {
    const bool hasIcon = FIcon != ikNone;
    if (Caption().isEmpty() && hasIcon) {
        resize(height(), height());
        return;
    }
    int w = 2 * Scale(kAutoPadding);
    if (hasIcon)
        w += Scale(kIconSize);
    if (!Caption().isEmpty()) {
        w += MeasureText(Caption(), TTextFont(FFontSize).Bold(IsBold()));
        if (hasIcon)
            w += Scale(kIconGap);
    }
    resize(w, height());
}

void TModernButton::Click() {
    if (!isEnabled())
        return;
    // The handler may close or even delete the dialog and this button.
    QPointer<TModernButton> self(this);
    if (OnClick)
        OnClick(this);
    if (!self || FModalResult == 0)
        return;
    if (auto* dialog = qobject_cast<QDialog*>(window()); dialog && dialog->isModal())
        dialog->done(FModalResult);
}

// A tab-look button (the sidebar's New category, Dark mode, Settings) is a
// push button all the same: the look says nothing about what it does.
QAccessible::Role TModernButton::AccessibleRole() const {
    return QAccessible::Button;
}

QString TModernButton::AccessibleText() const {
    if (!Caption().isEmpty())
        return Caption();
    return toolTip();
}

void TModernButton::AddAccessibleState(QAccessible::State& state) const {
    if (FKind == bkChip) {
        state.checkable = true;
        state.checked = FChecked;
    }
    state.pressed = FPressed;
}

void TModernButton::Paint(QPainter& canvas) {
    const QColor bg = ParentBackgroundColor();
    TButtonLook look = LookFor(FKind, FHover, FPressed, FChecked, height());
    if (FPressed)
        look.FillColor = Blend(look.FillColor, bg, kPressedTowardsBg);
    if (!isEnabled()) {
        look.FillColor = Blend(look.FillColor, bg, kDisabledFillTowardsBg);
        look.TextColor = Blend(look.TextColor, bg, kDisabledTextTowardsBg);
    }

    const int iconSize = FIcon != ikNone ? Scale(kIconSize) : 0;
    TTextStyle captionStyle = TTextStyle(FFontSize, look.TextColor).Bold(look.Bold);
    if (FCaptionRun == trLeftToRight)
        captionStyle = captionStyle.LeftToRightRun();
    else if (FCaptionRun == trOwn)
        captionStyle = captionStyle.OwnDirection();
    const int textWidth = Caption().isEmpty() ? 0 : MeasureText(Caption(), captionStyle.Font());
    const int gap = iconSize > 0 && textWidth > 0 ? Scale(kIconGap) : 0;
    const int content = iconSize + gap + textWidth;
    int x0 = (width() - content) / 2;
    if (FContentAlign & Qt::AlignLeft)
        x0 = Scale(kContentInset);
    else if (FContentAlign & Qt::AlignRight)
        x0 = width() - Scale(kContentInset) - content;
    // Content wider than the button would start left of it, hiding the icon
    // and the caption's beginning: it starts at the start inset instead and
    // the caption's end gives way to the ellipsis.
    if (x0 < 0)
        x0 = Scale(kContentInset);

    const float w = float(width()), h = float(height());
    // With the focus, fill and border move inwards to leave room for the
    // ring and its gap.
    const float inset = hasFocus() ? FocusRingRoom() : 0.0f;
    const float radius = std::max(look.Radius - inset, 0.0f);
    TLayer layer = NewControlLayer(bg);
    if (look.Fill)
        FillRoundRect(layer, inset, inset, w - inset, h - inset, radius, look.FillColor);
    if (FKind == bkChip && FChecked)
        StrokeRoundRect(layer, inset, inset, w - inset, h - inset, radius, Palette(prAccent),
                        kChipOutlineWidth);
    else if (FKind == bkSecondary)
        StrokeRoundRect(layer, inset, inset, w - inset, h - inset, radius, Palette(prBorder),
                        kBorderWidth);
    if (hasFocus())
        StrokeFocusRing(layer, 0, 0, w, h, look.Radius);
    if (iconSize > 0)
        DrawIcon(layer, FIcon, float(x0), (h - float(iconSize)) * 0.5f, float(iconSize),
                 look.TextColor);
    BlitLayer(canvas, layer);

    if (textWidth > 0) {
        const int left = x0 + iconSize + gap;
        const QRect captionRect(left, 0, width() - Scale(kCaptionEndInset) - left, height());
        DrawText(canvas, captionRect, Caption(), captionStyle);
    }
}

void TModernButton::enterEvent(QEnterEvent* event) {
    TThemedControl::enterEvent(event);
    FHover = true;
    update();
}

void TModernButton::leaveEvent(QEvent* event) {
    TThemedControl::leaveEvent(event);
    FHover = false;
    FPressed = false;
    update();
}

void TModernButton::mousePressEvent(QMouseEvent* event) {
    TThemedControl::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        FPressed = true;
        update();
    }
    event->accept();
}

void TModernButton::mouseReleaseEvent(QMouseEvent* event) {
    // A click is a left press and release both on the button; leaving the
    // button in between cancels it (Pressed is cleared on leave).
    const bool click = event->button() == Qt::LeftButton && FPressed &&
                       rect().contains(event->position().toPoint());
    FPressed = false;
    update();
    TThemedControl::mouseReleaseEvent(event);
    event->accept();
    if (click)
        Click();
}

void TModernButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        event->accept();
        Click();
        return;
    default:
        TThemedControl::keyPressEvent(event);
    }
}

void TModernButton::changeEvent(QEvent* event) {
    TThemedControl::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        update();
}
