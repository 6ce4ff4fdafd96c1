// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Brand.h"

#include "theme/BrandLogo.h"
#include "theme/Palette.h"

#include <QPainter>

namespace {

constexpr int kHeight = 76;
// The logo: a 38-pixel square at x 18, centred vertically.
constexpr int kLogoLeft = 18;
constexpr int kLogoSize = 38;
// Both lines start at x 68 and end 8 before the right edge; the title sits
// on the upper half of the logo, the subtitle on the lower half.
constexpr int kTextLeft = 68;
constexpr int kTextRightInset = 8;
constexpr int kTitleTopOffset = -1;
constexpr int kTitleBottomOffset = 20;
constexpr int kSubtitleTopOffset = 19;

constexpr int kTitleSizePt = 11;
constexpr int kSubtitleSizePt = 8;

} // namespace

TBrand::TBrand(QWidget* parent) : TThemedControl(parent) {
    setFocusPolicy(Qt::NoFocus);
    resize(width(), Scale(kHeight));
}

void TBrand::SetTitle(const QString& title) {
    if (title == FTitle)
        return;
    FTitle = title;
    TextChanged();
}

void TBrand::SetSubtitle(const QString& subtitle) {
    if (subtitle == FSubtitle)
        return;
    FSubtitle = subtitle;
    TextChanged();
}

void TBrand::TextChanged() {
    update();
    NotifyAccessibleNameChanged();
}

QString TBrand::AccessibleText() const {
    if (FTitle.isEmpty() || FSubtitle.isEmpty())
        return FTitle + FSubtitle;
    return FTitle + QStringLiteral(", ") + FSubtitle;
}

void TBrand::Paint(QPainter& canvas) {
    const int logo = Scale(kLogoSize);
    const int y0 = (height() - logo) / 2;
    {
        TLayer layer = NewControlLayer(ParentBackgroundColor());
        DrawBrandLogo(layer, Scale(kLogoLeft), y0, logo);
        BlitLayer(canvas, layer);
    }
    const int left = Scale(kTextLeft);
    const int textWidth = width() - Scale(kTextRightInset) - left;
    const int titleTop = y0 + Scale(kTitleTopOffset);
    const int subtitleTop = y0 + Scale(kSubtitleTopOffset);
    DrawText(canvas, QRect(left, titleTop, textWidth, y0 + Scale(kTitleBottomOffset) - titleTop),
             FTitle, TTextStyle(kTitleSizePt, prText).Bold());
    DrawText(canvas, QRect(left, subtitleTop, textWidth, y0 + logo - subtitleTop), FSubtitle,
             TTextStyle(kSubtitleSizePt, prTextFaint));
}
