// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TStrengthBar: the four-segment password strength meter with the level's
// name beside it. It only shows a level; owners compute it with
// PasswordStrength (theme/PasswordStrength.h) on every change of the field.

#include "controls/ThemedControl.h"

class TStrengthBar : public TThemedControl {
    Q_OBJECT

public:
    explicit TStrengthBar(QWidget* parent = nullptr);

    // -1 shows four grey segments and no label; 0..4 light 1, 1, 2, 3, 4
    // segments and name the level with StrengthLabels.
    int Level() const { return FLevel; }
    void SetLevel(int level);

    QAccessible::Role AccessibleRole() const override { return QAccessible::ProgressBar; }
    // The level's name; the password's caption while no level is shown.
    QString AccessibleText() const override;

protected:
    void Paint(QPainter& canvas) override;

private:
    int FLevel = -1;
};
