// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TLoginHero: the header of the login card: the logo on a soft accent disc,
// a bold title and a muted, word-wrapped subtitle under it, all centred.
// Display only; the login screen sets the texts for its mode.

#include "controls/ThemedControl.h"

#include <QString>

class TLoginHero : public TThemedControl {
    Q_OBJECT

public:
    explicit TLoginHero(QWidget* parent = nullptr);

    QString Title() const { return FTitle; }
    QString Subtitle() const { return FSubtitle; }
    // Stores both texts; repaints when either changed.
    void SetTexts(const QString& title, const QString& subtitle);
    // The size the title is drawn at: 16 points, or the largest size down to
    // 11 at which a longer title still fits on its line (at 11 it ends in an
    // ellipsis if it must).
    int TitleSizePt() const;

    // A heading named by the title; the subtitle is its description.
    QAccessible::Role AccessibleRole() const override { return QAccessible::Heading; }
    QString AccessibleText() const override { return FTitle; }

protected:
    void Paint(QPainter& canvas) override;

private:
    QString FTitle;
    QString FSubtitle;
};
