// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TModernButton: the program's only push button. One class covers seven
// looks chosen by Kind, with an optional icon before the caption, hover and
// pressed feedback, a focus ring, Enter/Space activation, a checked state for
// chips and tabs, and a modal result that closes a modal dialog.

#include "controls/ThemedControl.h"
#include "theme/Icons.h"

enum TButtonKind : int {
    bkPrimary = 0,     // accent fill, white bold text
    bkSecondary = 1,   // surface fill with a 1-pixel border (default)
    bkGhost = 2,       // no fill until hovered or pressed, muted text
    bkDangerGhost = 3, // no fill until hovered, danger text
    bkDanger = 4,      // danger fill, white bold text
    bkChip = 5,        // pill; checked chips are accent-tinted and outlined
    bkTab = 6,         // no fill until hovered or checked; checked is tinted
};

class TModernButton : public TThemedControl {
    Q_OBJECT

public:
    explicit TModernButton(QWidget* parent = nullptr);
    TModernButton(const QString& caption, TButtonKind kind, QWidget* parent = nullptr);

    // Raised by Click (mouse click, Enter, Space, accessibility press).
    TNotifyEvent OnClick;

    TButtonKind Kind() const { return FKind; }
    void SetKind(TButtonKind kind);
    // The icon before the caption; ikNone for none.
    TIconKind Icon() const { return FIcon; }
    void SetIcon(TIconKind icon);
    bool Checked() const { return FChecked; }
    void SetChecked(bool checked);
    // Where the icon-plus-caption block sits: Qt::AlignLeft at the start,
    // Qt::AlignRight at the end, otherwise centred (mirrored as a whole in
    // right-to-left mode).
    Qt::Alignment ContentAlign() const { return FContentAlign; }
    void SetContentAlign(Qt::Alignment align);
    // Handed to the dialog the button sits in on click; 0 for none.
    int ModalResult() const { return FModalResult; }
    void SetModalResult(int result);
    int FontSize() const { return FFontSize; }
    void SetFontSize(int sizePt);
    // How the caption's own characters are ordered: a caption the user
    // typed (a category name) reads in its own direction (trOwn).
    TTextRun CaptionRun() const { return FCaptionRun; }
    void SetCaptionRun(TTextRun run);

    bool Hover() const { return FHover; }
    bool Pressed() const { return FPressed; }

    // Sizes the width to the content; an icon-only button becomes square.
    void AutoWidth();

    // Raises OnClick when enabled, then closes a modal dialog with
    // ModalResult when that is not 0.
    void Click();

    QAccessible::Role AccessibleRole() const override;
    QString AccessibleText() const override;
    void AddAccessibleState(QAccessible::State& state) const override;
    bool HasAccessiblePress() const override { return true; }
    void AccessiblePress() override { Click(); }

protected:
    void Paint(QPainter& canvas) override;

    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // No focus handlers: QWidget's own repaint on focus in and out, which
    // draws or clears the focus ring.
    void changeEvent(QEvent* event) override;

private:
    bool IsBold() const;

    TButtonKind FKind = bkSecondary;
    TIconKind FIcon = ikNone;
    bool FHover = false;
    bool FPressed = false;
    bool FChecked = false;
    Qt::Alignment FContentAlign = Qt::AlignHCenter;
    int FModalResult = 0;
    int FFontSize = 10;
    TTextRun FCaptionRun = trWindow;
};
