// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/StatCard.h"

#include "theme/Icons.h"
#include "theme/Palette.h"
#include "theme/Text.h"

#include <QPainter>

namespace {

// Design pixels, passed through Scale at each use; the constructor gives the card its scaled
// height.
constexpr int kHeight = 104;
constexpr int kRadius = 16;

// The icon tile: 34 wide at (18, 18), the 18-pixel icon centred in it.
constexpr int kTileLeft = 18;
// The tile's 34 pixels hold the icon's 18 with 8 on each side (8 + 18 + 8); kTileLeft also serves
// as the tile's top.
constexpr int kTileSize = 34;
constexpr int kTileRadius = 10;
constexpr int kIconInset = 8;
constexpr int kIconSize = 18;
// How far the tile is mixed from the accent towards the card surface.
constexpr float kTileTint = 0.82f;

// Text columns: the title beside the tile, value and subtitle below it.
constexpr int kTitleLeft = 64;
// The value and subtitle start at the tile's left edge; every band ends kTextRightInset before the
// right edge.
constexpr int kTextLeft = 18;
constexpr int kTextRightInset = 14;
// Vertical bands of the three texts (the subtitle ends above the bottom).
constexpr int kTitleTop = 18;
// The title's band runs from 18 to 52, the same rows as the tile (18 + 34).
constexpr int kTitleBottom = 52;
constexpr int kValueTop = 56;
constexpr int kValueBottom = 84;
constexpr int kSubtitleTop = 82;
constexpr int kSubtitleBottomInset = 4;

// Sizes in points; a text steps down from these towards its floor.
constexpr int kTitleSizePt = 9;
constexpr int kValueSizePt = 17;
constexpr int kSubtitleSizePt = 8;
// The least sizes the texts step down to before they are elided.
constexpr int kTitleFloorPt = 7;
constexpr int kValueFloorPt = 9;
constexpr int kSubtitleFloorPt = 7;

// A fitted font becomes a drawing style in the role's colour, keeping its size and boldness.
TTextStyle StyleOf(const TTextFont& font, TPaletteRole role) {
    return TTextStyle(font.SizePt(), role).Bold(font.IsBold());
}

} // namespace

// NoFocus keeps the card out of the Tab order; the width stays whatever it is.
TStatCard::TStatCard(QWidget* parent) : TThemedControl(parent) {
    setFocusPolicy(Qt::NoFocus);
    resize(width(), Scale(kHeight));
}

// An unchanged call returns early, so neither a repaint nor a name change reaches assistive tools.
void TStatCard::SetData(TIconKind icon, const QColor& accent, const QString& title,
                        const QString& value, const QString& subtitle) {
    if (icon == FIcon && accent == FAccent && title == FTitle && value == FValue &&
        subtitle == FSubtitle)
        return;
    FIcon = icon;
    FAccent = accent;
    FTitle = title;
    FValue = value;
    FSubtitle = subtitle;
    update();
    NotifyAccessibleNameChanged();
}

QColor TStatCard::EffectiveAccent() const {
    return FAccent.isValid() ? FAccent : Palette(prAccent);
}

// Separators appear only between non-empty parts: "Spent", "120" and "this month" give "Spent:
// 120, this month"; an empty title with value "120" gives "120".
QString TStatCard::AccessibleText() const {
    QString text = FTitle;
    if (!FValue.isEmpty())
        text += text.isEmpty() ? FValue : QStringLiteral(": ") + FValue;
    if (!FSubtitle.isEmpty())
        text += text.isEmpty() ? FSubtitle : QStringLiteral(", ") + FSubtitle;
    return text;
}

// The shapes go into a layer over the parent's background, which is blitted before the texts, so
// the texts lie on top. Blend mixes its first colour towards the second: the border 30 % towards
// the surface, the tile 82 %.
void TStatCard::Paint(QPainter& canvas) {
    const QColor accent = EffectiveAccent();
    const QColor surface = Palette(prSurface);
    const int w = width();
    const int h = height();
    {
        TLayer layer = NewControlLayer(ParentBackgroundColor());
        FillRoundRect(layer, 0, 0, w, h, Scale(kRadius), surface);
        StrokeRoundRect(layer, 0, 0, w, h, Scale(kRadius), Blend(Palette(prBorder), surface, 0.3f),
                        1.0f);
        const float tileLeft = Scale(kTileLeft);
        const float tileRight = tileLeft + Scale(kTileSize);
        FillRoundRect(layer, tileLeft, tileLeft, tileRight, tileRight, Scale(kTileRadius),
                      Blend(accent, surface, kTileTint));
        const float iconAt = tileLeft + Scale(kIconInset);
        DrawIcon(layer, FIcon, iconAt, iconAt, Scale(kIconSize), accent);
        BlitLayer(canvas, layer);
    }
    // The bands and fonts are recomputed for each paint, so they follow the card's current width.
    const TStatCardTexts texts = Texts();
    DrawText(canvas, texts.Title, FTitle, StyleOf(texts.TitleFont, prTextMuted));
    // A sum or a category name: either keeps its own order in any window.
    DrawText(canvas, texts.Value, FValue, StyleOf(texts.ValueFont, prText).OwnDirection());
    DrawText(canvas, texts.Subtitle, FSubtitle, StyleOf(texts.SubtitleFont, prTextFaint));
}

// At scale 1 and 200 pixels wide, right is 186: the title's band is 122 wide (64 to 186) and the
// value's 168 (18 to 186). Each font is refitted to its band's width; the new TTextFont carries
// only the size, so boldness is copied back from the starting font.
TStatCardTexts TStatCard::Texts() const {
    const int right = width() - Scale(kTextRightInset);
    const auto band = [right](int left, int top, int bottom) {
        return QRect(left, top, right - left, bottom - top);
    };
    const auto fitted = [](const QString& text, const TTextFont& font, const QRect& box,
                           int floorPt) {
        return TTextFont(FittingSizePt(text, font, box.width(), floorPt)).Bold(font.IsBold());
    };
    TStatCardTexts texts;
    texts.Title = band(Scale(kTitleLeft), Scale(kTitleTop), Scale(kTitleBottom));
    texts.TitleFont = fitted(FTitle, TTextFont(kTitleSizePt), texts.Title, kTitleFloorPt);
    texts.Value = band(Scale(kTextLeft), Scale(kValueTop), Scale(kValueBottom));
    texts.ValueFont = fitted(FValue, TTextFont(kValueSizePt).Bold(), texts.Value, kValueFloorPt);
    // Only the subtitle's band follows the card's actual height; the others are fixed.
    texts.Subtitle =
        band(Scale(kTextLeft), Scale(kSubtitleTop), height() - Scale(kSubtitleBottomInset));
    texts.SubtitleFont =
        fitted(FSubtitle, TTextFont(kSubtitleSizePt), texts.Subtitle, kSubtitleFloorPt);
    return texts;
}
