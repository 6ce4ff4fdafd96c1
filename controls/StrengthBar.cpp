// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/StrengthBar.h"

#include "lang/Language.h"
#include "theme/Palette.h"
#include "theme/PasswordStrength.h"
#include "theme/Text.h"

#include <QPainter>

#include <algorithm>

namespace {

// Design lengths (scaled at use).
constexpr int kHeight = 20;
// The name's zone never gets narrower than this; LabelPlace widens it when the longest name plus
// kLabelGap needs more.
constexpr int kLabelZone = 90; // right of the segments, for the level's name
constexpr int kLabelGap = 10;
constexpr int kSegmentGap = 4;
constexpr int kHalfThickness = 2; // segments are 4 px thick, ends rounded
// Paint takes the three gaps off the bar's width and splits what is left evenly into this many
// segments.
constexpr int kSegments = 4;
constexpr int kLabelSizePt = 9;
// The floor given to FittingSizePt: the names' font may step down from kLabelSizePt, but no lower
// than this.
constexpr int kLabelFloorPt = 7;

// Any level outside 0..4, including -1 (no level), gets prBorder, the same colour as an unlit
// segment, so the whole bar shows grey; 0 and 1 share the danger colour, 2 gets the warning
// colour, and 3 and 4 get the success colour.
QColor LevelColor(int level) {
    if (level < 0 || level > 4)
        return Palette(prBorder);
    if (level <= 1)
        return Palette(prDanger);
    if (level == 2)
        return Palette(prWarning);
    return Palette(prSuccess);
}

// True only for a level that indexes StrengthLabels; for any other level Paint draws no name and
// AccessibleText falls back to the password caption.
bool HasLabel(int level) {
    return level >= 0 && level < int(StrengthLabels.size());
}

// The longest of the names, as they are now in the current language, and
// its width in the font.
struct TLongestLabel {
    QString Text;
    int Width = 0;
};
// Measures every name and keeps the first of the widest, because the test is strictly greater;
// widest starts at -1, so even a zero-width name is kept, and an empty list gives an empty text of
// width 0.
TLongestLabel LongestLabel(const TTextFont& font) {
    TLongestLabel longest;
    int widest = -1;
    for (const std::string& label : StrengthLabels) {
        const QString text = QString::fromStdString(label);
        if (const int width = WholeTextWidth(text, font); width > widest) {
            widest = width;
            longest = {text, width};
        }
    }
    return longest;
}

} // namespace

// Only the height is fixed, to the scaled design height; the owner sets the width.
TStrengthBar::TStrengthBar(QWidget* parent) : TThemedControl(parent) {
    resize(width(), Scale(kHeight));
}

// An unchanged level returns early with no repaint and no notice; otherwise the name changes with
// the level, so assistive tools are told.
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

// Example at scale 1, width 400: room = 200 - 10 = 190; if the widest bold 9 pt name is 60 wide,
// needed = 60, zone = max(90, 70) = 90, left = 400 - 90 + 10 = 320, and the rect is 80 wide.
TStrengthBar::TLabelPlace TStrengthBar::LabelPlace() const {
    const TTextFont designed = TTextFont(kLabelSizePt).Bold();
    const TLongestLabel longest = LongestLabel(designed);
    const int room = width() / 2 - Scale(kLabelGap);
    const TTextFont font =
        TTextFont(FittingSizePt(longest.Text, designed, room, kLabelFloorPt)).Bold();
    // In a smaller font another name may be the longest.
    const int needed =
        font.SizePt() == designed.SizePt() ? longest.Width : LongestLabel(font).Width;
    // The zone counts the gap, and left adds it back, so the label rect itself is zone - gap wide
    // and the gap lies between it and the segments.
    const int zone = std::max(Scale(kLabelZone), needed + Scale(kLabelGap));
    const int left = width() - zone + Scale(kLabelGap);
    return {QRect(left, 0, width() - left, height()), font};
}

QRect TStrengthBar::LabelRect() const {
    return LabelPlace().Rect;
}

TTextFont TStrengthBar::LabelFont() const {
    return LabelPlace().Font;
}

void TStrengthBar::Paint(QPainter& canvas) {
    const QColor color = LevelColor(FLevel);
    const TLabelPlace label = LabelPlace();
    // Continuing the example: barsWidth = 310 and segment = (310 - 12) / 4 = 74 after integer
    // division, so the segments start at 0, 78, 156 and 234 and end at 308.
    const int barsWidth = label.Rect.left() - Scale(kLabelGap);
    const int gap = Scale(kSegmentGap);
    const int segment = (barsWidth - (kSegments - 1) * gap) / kSegments;
    const int middle = height() / 2;
    // Also the corner radius, which makes each segment's ends fully round.
    const float half = float(Scale(kHalfThickness));
    // Levels 0 and 1 both light the first segment.
    const int lastLit = FLevel >= 0 ? std::max(FLevel - 1, 0) : -1;

    // The layer starts in the colour behind the bar, so the gaps and the rounded ends blend into
    // it.
    TLayer layer = NewControlLayer(ParentBackgroundColor());
    for (int i = 0; i < kSegments; ++i) {
        const int x = i * (gap + segment);
        FillRoundRect(layer, float(x), float(middle) - half, float(x + segment),
                      float(middle) + half, half, i <= lastLit ? color : Palette(prBorder));
    }
    BlitLayer(canvas, layer);

    // Drawn after the blit, in the segments' colour and the fitted font; DrawText moves it to the
    // mirrored side in right-to-left mode.
    if (HasLabel(FLevel)) {
        DrawText(canvas, label.Rect, QString::fromStdString(StrengthLabels[size_t(FLevel)]),
                 TTextStyle(label.Font.SizePt(), color).Bold());
    }
}
