// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TStatCard: one statistic tile of the main view: an icon on a tinted square,
// a title, a large value and a small subtitle. Display only.
//
// A narrow card keeps its texts whole as long as it can: each steps its font
// down until it fits, to a floor, and is elided only below that; a value
// that is a sum then still shows every digit.

#include "controls/ThemedControl.h"
#include "theme/Fonts.h"
#include "theme/Icons.h"

#include <QColor>
#include <QRect>
#include <QString>

// Where the card's texts go, in its left-to-right coordinates, and the font
// each is drawn in.
struct TStatCardTexts {
    QRect Title;
    TTextFont TitleFont{0};
    QRect Value;
    TTextFont ValueFont{0};
    QRect Subtitle;
    TTextFont SubtitleFont{0};
};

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
    // The texts' bands and fonts at the card's current width.
    TStatCardTexts Texts() const;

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
