// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TStrengthBar: the four-segment password strength meter with the level's
// name beside it. It only shows a level; owners compute it with
// PasswordStrength (theme/PasswordStrength.h) on every change of the field.
//
// The name's zone beside the segments is as wide as the longest name of the
// current language needs (at least the designed 90 pixels), taken from the
// segments; where that would leave them less than half the bar, the names'
// font steps down instead.

#include "controls/ThemedControl.h"
#include "theme/Fonts.h"

#include <QRect>

class TStrengthBar : public TThemedControl {
    Q_OBJECT

public:
    explicit TStrengthBar(QWidget* parent = nullptr);

    // -1 shows four grey segments and no label; 0..4 light 1, 1, 2, 3, 4
    // segments and name the level with StrengthLabels.
    int Level() const { return FLevel; }
    void SetLevel(int level);

    // Where the level's name goes (left to right) and its font, at the
    // bar's current width; the same for every level.
    QRect LabelRect() const;
    TTextFont LabelFont() const;

    QAccessible::Role AccessibleRole() const override { return QAccessible::ProgressBar; }
    // The level's name; the password's caption while no level is shown.
    QString AccessibleText() const override;

protected:
    void Paint(QPainter& canvas) override;

private:
    struct TLabelPlace {
        QRect Rect;
        TTextFont Font;
    };
    // LabelRect and LabelFont, measured together: the bar repaints as the
    // password is typed, and both need the names' widths.
    TLabelPlace LabelPlace() const;

    int FLevel = -1;
};
