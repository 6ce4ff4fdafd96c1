// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TStatCard: one statistic tile of the main view: an icon on a tinted square,
// a title, a large value and a small subtitle. Display only.

#include "controls/ThemedControl.h"
#include "theme/Icons.h"

#include <QColor>
#include <QString>

class TStatCard : public TThemedControl {
    Q_OBJECT

public:
    explicit TStatCard(QWidget* parent = nullptr);

    QString Title() const { return FTitle; }
    QString Value() const { return FValue; }
    QString Subtitle() const { return FSubtitle; }
    TIconKind Icon() const { return FIcon; }
    // The card's own colour; invalid (none) follows the palette's accent.
    QColor Accent() const { return FAccent; }

    // Stores all five and repaints.
    void SetData(TIconKind icon, const QColor& accent, const QString& title, const QString& value,
                 const QString& subtitle);

    // The accent in effect: Accent, or prAccent when none is set.
    QColor EffectiveAccent() const;

    QAccessible::Role AccessibleRole() const override { return QAccessible::StaticText; }
    // "Title: Value, Subtitle", leaving out what is empty.
    QString AccessibleText() const override;

protected:
    void Paint(QPainter& canvas) override;

private:
    QString FTitle;
    QString FValue;
    QString FSubtitle;
    TIconKind FIcon = ikNone;
    QColor FAccent;
};
