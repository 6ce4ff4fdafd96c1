// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/InputFrame.h"

#include "theme/Icons.h"
#include "theme/Palette.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextOption>

#include <algorithm>

namespace {

// Design lengths (scaled at use).
constexpr int kHeight = 42;
constexpr int kRadius = 10;
constexpr int kEdgeInset = 14;  // editor and leading icon from the frame's edge
constexpr int kIconZone = 26;   // extra leading room taken by the icon
constexpr int kRevealZone = 30; // extra trailing room taken by the eye
constexpr int kEyeZone = 40;    // clickable eye strip at the trailing end
constexpr int kEyeInset = 10;   // eye icon from the start of its strip
constexpr int kIconSize = 18;
constexpr int kMemoInset = 10;   // memo from the top and the bottom
constexpr int kMemoIconTop = 12; // leading icon of a multi-line frame
constexpr int kMinEditorWidth = 10;

constexpr float kBorderWidth = 1.0f;
constexpr float kFocusRingWidth = 2.0f;

// Sets Role to Color in the enabled colour groups where it differs; returns
// whether anything changed.
bool SetColorIfDifferent(QPalette& pal, QPalette::ColorGroup group, QPalette::ColorRole role,
                         const QColor& color) {
    if (pal.color(group, role) == color)
        return false;
    pal.setColor(group, role, color);
    return true;
}

} // namespace

TInputFrame::TInputFrame(QWidget* parent, TIconKind icon, bool password, bool multiline)
    : TThemedControl(parent), FIcon(icon), FHasReveal(password && !multiline) {
    resize(width(), Scale(kHeight));
    setCursor(Qt::IBeamCursor);
    setMouseTracking(true);

    QWidget* editor = nullptr;
    if (multiline) {
        FMemo = new QPlainTextEdit(this);
        FMemo->setFrameStyle(QFrame::NoFrame);
        FMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        FMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        FMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        FMemo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        editor = FMemo;
    } else {
        FEdit = new QLineEdit(this);
        FEdit->setFrame(false);
        FEdit->resize(FEdit->width(), FEdit->sizeHint().height());
        if (FHasReveal)
            FEdit->setEchoMode(QLineEdit::Password);
        editor = FEdit;
    }
    editor->setAutoFillBackground(true);
    editor->installEventFilter(this);
    // The editor takes the application's layout direction by itself, but
    // Qt aligns its text by the text's own direction: Latin text, and a
    // password's dots, would sit at the left of an Arabic form.
    if (UiRightToLeft()) {
        if (FEdit) {
            // Absolute: a plain AlignRight would be swapped back to the left by
            // the right-to-left layout direction.
            FEdit->setAlignment(Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter);
        } else {
            QTextOption option = FMemo->document()->defaultTextOption();
            option.setTextDirection(Qt::RightToLeft);
            option.setAlignment(Qt::AlignAbsolute | Qt::AlignRight);
            FMemo->document()->setDefaultTextOption(option);
        }
    }
    setFocusProxy(editor);
    LayoutEditor();
    ApplyColors();
}

QWidget* TInputFrame::Editor() const {
    if (FEdit)
        return FEdit;
    return FMemo;
}

QString TInputFrame::Text() const {
    if (FEdit)
        return FEdit->text();
    if (FMemo)
        return FMemo->toPlainText();
    return QString();
}

void TInputFrame::SetText(const QString& text) {
    if (FEdit)
        FEdit->setText(text);
    else if (FMemo)
        FMemo->setPlainText(text);
}

void TInputFrame::Clear() {
    // setText, not clear(): clear() keeps the undo history, which would hold
    // every character of a typed password.
    if (FEdit)
        FEdit->setText(QString());
    else if (FMemo)
        FMemo->clear();
}

void TInputFrame::SetPlaceholder(const QString& text) {
    if (FEdit)
        FEdit->setPlaceholderText(text);
    else if (FMemo)
        FMemo->setPlaceholderText(text);
    SyncEditorAccessibleName();
}

QString TInputFrame::Placeholder() const {
    if (FEdit)
        return FEdit->placeholderText();
    if (FMemo)
        return FMemo->placeholderText();
    return QString();
}

void TInputFrame::FocusEditor() {
    QWidget* editor = Editor();
    if (editor && editor->isEnabled() && editor->isVisible())
        editor->setFocus(Qt::OtherFocusReason);
}

void TInputFrame::SetRevealed(bool revealed) {
    FRevealed = revealed;
    if (FHasReveal && FEdit)
        FEdit->setEchoMode(revealed ? QLineEdit::Normal : QLineEdit::Password);
    update();
}

void TInputFrame::ApplyColors() {
    QWidget* editor = Editor();
    if (!editor)
        return;
    QPalette pal = editor->palette();
    bool changed = false;
    const QColor input = Palette(prInput);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        changed |= SetColorIfDifferent(pal, group, QPalette::Base, input);
        changed |= SetColorIfDifferent(pal, group, QPalette::Window, input);
        changed |= SetColorIfDifferent(pal, group, QPalette::PlaceholderText, Palette(prTextFaint));
        // A disabled field keeps its background and fades its text.
        changed |= SetColorIfDifferent(pal, group, QPalette::Text,
                                       Palette(group == QPalette::Disabled ? prTextFaint : prText));
    }
    if (changed)
        editor->setPalette(pal);
}

int TInputFrame::RevealZoneLeft() const {
    return width() - Scale(kEyeZone);
}

void TInputFrame::SyncEditorAccessibleName() {
    // An editor without a name of its own is named by its placeholder; a
    // name an owner gave it is left alone.
    QWidget* editor = Editor();
    if (!editor)
        return;
    const QString current = editor->accessibleName();
    if (!current.isEmpty() && current != FAutoName)
        return;
    const QString placeholder = Placeholder();
    if (current == placeholder)
        return;
    FAutoName = placeholder;
    editor->setAccessibleName(placeholder);
}

void TInputFrame::LayoutEditor() {
    const int leading = Scale(kEdgeInset) + (FIcon != ikNone ? Scale(kIconZone) : 0);
    const int trailing = Scale(kEdgeInset) + (FHasReveal ? Scale(kRevealZone) : 0);
    const int left = UiRightToLeft() ? trailing : leading;
    const int right = UiRightToLeft() ? leading : trailing;
    const int editorWidth = std::max(width() - left - right, kMinEditorWidth);
    if (FEdit) {
        FEdit->setGeometry(left, (height() - FEdit->height()) / 2, editorWidth, FEdit->height());
    } else if (FMemo) {
        FMemo->setGeometry(left, Scale(kMemoInset), editorWidth,
                           std::max(height() - 2 * Scale(kMemoInset), kMinEditorWidth));
    }
}

void TInputFrame::CentreEditVertically() {
    if (!FEdit)
        return;
    const int top = (height() - FEdit->height()) / 2;
    if (FEdit->y() != top)
        FEdit->move(FEdit->x(), top);
}

void TInputFrame::Paint(QPainter& canvas) {
    ApplyColors();
    SyncEditorAccessibleName();
    const float w = float(width()), h = float(height());
    const float radius = float(Scale(kRadius));
    const float iconSize = float(Scale(kIconSize));
    TLayer layer = NewControlLayer(ParentBackgroundColor());
    FillRoundRect(layer, 0, 0, w, h, radius, Palette(prInput));
    if (FEditorFocused)
        StrokeRoundRect(layer, 0, 0, w, h, radius, Palette(prAccent), kFocusRingWidth);
    else
        StrokeRoundRect(layer, 0, 0, w, h, radius, Palette(prBorder), kBorderWidth);
    if (FIcon != ikNone) {
        const float y = FMemo ? float(Scale(kMemoIconTop)) : (h - iconSize) * 0.5f;
        DrawIcon(layer, FIcon, float(Scale(kEdgeInset)), y, iconSize, Palette(prTextFaint));
    }
    if (FHasReveal) {
        DrawIcon(layer, FRevealed ? ikEyeOff : ikEye, float(RevealZoneLeft() + Scale(kEyeInset)),
                 (h - iconSize) * 0.5f, iconSize, Palette(prTextMuted));
    }
    BlitLayer(canvas, layer);
}

void TInputFrame::resizeEvent(QResizeEvent* event) {
    TThemedControl::resizeEvent(event);
    LayoutEditor();
}

void TInputFrame::mousePressEvent(QMouseEvent* event) {
    TThemedControl::mousePressEvent(event);
    event->accept();
    const int x = MirrorX(int(event->position().x()));
    if (FHasReveal && x >= RevealZoneLeft())
        SetRevealed(!FRevealed);
    else
        FocusEditor();
}

void TInputFrame::mouseMoveEvent(QMouseEvent* event) {
    TThemedControl::mouseMoveEvent(event);
    const int x = MirrorX(int(event->position().x()));
    setCursor(FHasReveal && x >= RevealZoneLeft() ? Qt::PointingHandCursor : Qt::IBeamCursor);
}

bool TInputFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Editor()) {
        switch (event->type()) {
        case QEvent::FocusIn:
            SyncEditorAccessibleName();
            FEditorFocused = true;
            update();
            break;
        case QEvent::FocusOut:
            FEditorFocused = false;
            update();
            break;
        case QEvent::Resize:
            CentreEditVertically();
            break;
        default:
            break;
        }
    }
    return TThemedControl::eventFilter(watched, event);
}
