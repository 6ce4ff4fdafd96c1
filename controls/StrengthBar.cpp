// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/StrengthBar.h"

#include "lang/Language.h"
#include "theme/Palette.h"
#include "theme/PasswordStrength.h"

#include <QPainter>

#include <algorithm>
namespace {

// Design lengths (scaled at use).
constexpr int kHeight = 20;
constexpr int kLabelZone = 90; // right of the segments, for the level's name
constexpr int kLabelGap = 10;
constexpr int kSegmentGap = 4;
constexpr int kHalfThickness = 2; // segments are 4 px thick, ends rounded
constexpr int kSegments = 4;
constexpr int kLabelSizePt = 9;

QColor LevelColor(int level) {
    if (level < 0 || level > 4)
        return Palette(prBorder);
    if (level <= 1)
        return Palette(prDanger);
    if (level == 2)
        return Palette(prWarning);
    return Palette(prSuccess);
}

bool HasLabel(int level) {
    return level >= 0 && level < int(StrengthLabels.size());
}

} // namespace

TStrengthBar::TStrengthBar(QWidget* parent) : TThemedControl(parent) {
    resize(width(), Scale(kHeight));
}

void TStrengthBar::SetLevel(int level) {
    if (level == FLevel)
        return;
    FLevel = level;
    update();
    NotifyAccessibleNameChanged();
}

QString TStrengthBar::AccessibleText() const {
    if (HasLabel(FLevel))
        return QString::fromStdString(StrengthLabels[size_t(FLevel)]);
    return QString::fromStdString(Tr(sPassword));
}

void TStrengthBar::Paint(QPainter& canvas) {
    const QColor color = LevelColor(FLevel);
    const int barsWidth = width() - Scale(kLabelZone);
    const int gap = Scale(kSegmentGap);
    const int segment = (barsWidth - (kSegments - 1) * gap) / kSegments;
    const int middle = height() / 2;
    const float half = float(Scale(kHalfThickness));
    // Levels 0 and 1 both light the first segment.
    const int lastLit = FLevel >= 0 ? std::max(FLevel - 1, 0) : -1;

    TLayer layer = NewControlLayer(ParentBackgroundColor());
    for (int i = 0; i < kSegments; ++i) {
        const int x = i * (gap + segment);
        FillRoundRect(layer, float(x), float(middle) - half, float(x + segment),
                      float(middle) + half, half, i <= lastLit ? color : Palette(prBorder));
    }
    BlitLayer(canvas, layer);

    if (HasLabel(FLevel)) {
        const int left = barsWidth + Scale(kLabelGap);
        DrawText(canvas, QRect(left, 0, width() - left, height()),
                 QString::fromStdString(StrengthLabels[size_t(FLevel)]),
                 TTextStyle(kLabelSizePt, color).Bold());
    }
}
