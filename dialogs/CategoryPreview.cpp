// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/CategoryPreview.h"

#include "lang/Language.h"
#include "theme/Palette.h"
#include "theme/UiLanguage.h"

#include <QPainter>

namespace {

// Design lengths (scaled at use).
constexpr int kRadius = 14;
// The tile is a kTileSize square set kTileLeft in from the card's left edge. Its icon sits
// kIconInset inside it, so a 20 icon in a 40 tile leaves 10 on each side and lands in the middle.
constexpr int kTileLeft = 14;
constexpr int kTileSize = 40;
constexpr int kTileRadius = 12;
constexpr int kIconInset = 10;
constexpr int kIconSize = 20;
// The text starts just past the tile: the tile ends at 14 + 40 = 54, which leaves a 14 gap before
// 68.
constexpr int kTextLeft = 68;
constexpr int kTextRightInset = 12;
// How far the border leans from the border colour towards the card.
constexpr float kBorderBlend = 0.3f;
constexpr int kNameSizePt = 12;
constexpr int kHintSizePt = 11;

} // namespace

TCategoryPreview::TCategoryPreview(QWidget* parent) : TThemedControl(parent) {}

// Each setter returns early on an unchanged value, so setting the same value again causes no
// repaint. Only the name also notifies accessibility, because AccessibleText is derived from it.
void TCategoryPreview::SetNameText(const QString& text) {
    if (text == FNameText)
        return;
    FNameText = text;
    update();
    NotifyAccessibleNameChanged();
}

void TCategoryPreview::SetIcon(TIconKind icon) {
    if (icon == FIcon)
        return;
    FIcon = icon;
    update();
}

void TCategoryPreview::SetTileColor(const QColor& color) {
    if (color == FTileColor)
        return;
    FTileColor = color;
    update();
}

// An empty name is announced as the same hint that Paint draws, so the ear and the eye get the
// same text.
QString TCategoryPreview::AccessibleText() const {
    return FNameText.isEmpty() ? UiText(sCategoryNameHint) : FNameText;
}

void TCategoryPreview::Paint(QPainter& canvas) {
    const float w = float(width()), h = float(height());
    const float radius = float(Scale(kRadius));
    // The card, tile and icon go into a layer that starts with the parent's background colour and
    // is then blitted onto the canvas. The text is drawn straight onto the canvas afterwards.
    TLayer layer = NewControlLayer(ParentBackgroundColor());
    FillRoundRect(layer, 0, 0, w, h, radius, Palette(prSurface));
    StrokeRoundRect(layer, 0, 0, w, h, radius,
                    Blend(Palette(prBorder), Palette(prSurface), kBorderBlend), 1.0f);
    const float tile = float(Scale(kTileSize));
    const float tileLeft = float(Scale(kTileLeft));
    // The tile is centred vertically from (h - tile) / 2 to (h + tile) / 2; for example, with h =
    // 60 at scale 1 it spans 10 to 50.
    FillRoundRect(layer, tileLeft, (h - tile) * 0.5f, tileLeft + tile, (h + tile) * 0.5f,
                  float(Scale(kTileRadius)), FTileColor);
    const float icon = float(Scale(kIconSize));
    // The icon is always white, whatever the tile colour, and is centred vertically in the same
    // way as the tile.
    DrawIcon(layer, FIcon, tileLeft + float(Scale(kIconInset)), (h - icon) * 0.5f, icon,
             QColor(Qt::white));
    BlitLayer(canvas, layer);

    // The text rectangle runs from kTextLeft to kTextRightInset before the right edge; a card 300
    // wide at scale 1 gives 300 - 12 - 68 = 220.
    const QRect textRect(Scale(kTextLeft), 0, width() - Scale(kTextRightInset) - Scale(kTextLeft),
                         height());
    // Only the real name is bold and laid out in its own direction; the hint uses the faint colour
    // at the smaller size.
    if (FNameText.isEmpty())
        DrawText(canvas, textRect, UiText(sCategoryNameHint), TTextStyle(kHintSizePt, prTextFaint));
    else
        DrawText(canvas, textRect, FNameText,
                 TTextStyle(kNameSizePt, prText).Bold().OwnDirection());
}
