// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TToggleSwitch: an on/off switch with its caption beside it, for yes/no
// settings. A click (mouse or Space) raises OnClick and then flips Checked,
// which raises OnChange. Enter is left to the dialog (its default button).

#include "controls/ThemedControl.h"

class TToggleSwitch : public TThemedControl {
    Q_OBJECT

public:
    explicit TToggleSwitch(QWidget* parent = nullptr);
    TToggleSwitch(const QString& caption, QWidget* parent = nullptr);

    // Raised by a click before Checked flips.
    TNotifyEvent OnClick;
    // Raised after Checked changed, by a click or by SetChecked.
    TNotifyEvent OnChange;

    bool Checked() const { return FChecked; }
    // Writing the current value does nothing.
    void SetChecked(bool checked);

    // OnClick, then Checked := not Checked. Like a toolkit click it does not
    // look at the enabled state: a disabled switch gets no input to click.
    void Click();

    QAccessible::Role AccessibleRole() const override { return QAccessible::CheckBox; }
    QString AccessibleText() const override;
    void AddAccessibleState(QAccessible::State& state) const override;
    bool HasAccessiblePress() const override { return true; }
    void AccessiblePress() override { Click(); }

protected:
    void Paint(QPainter& canvas) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // No focus handlers: QWidget's own repaint on focus in and out, which
    // draws or clears the focus ring.

private:
    bool FChecked = false;
    bool FPressed = false;
};
