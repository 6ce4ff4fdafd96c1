// SPDX-License-Identifier: GPL-3.0-or-later
#include "login/LoginHero.h"

#include "theme/BrandLogo.h"
#include "theme/Palette.h"
#include "theme/Text.h"

#include <QPainter>

namespace {

// Design lengths (scaled at use).
constexpr int kHeight = 160;
constexpr int kDiscCentreY = 38;
constexpr int kDiscRadius = 40; // reaches 2 px above the control: clipped
constexpr int kLogoSize = 58;
constexpr int kLogoTop = 9;
constexpr int kTitleTop = 88;
constexpr int kTitleBottom = 118;
constexpr int kSubtitleTop = 120;
constexpr int kSubtitleInset = 4;

constexpr int kTitleSizePt = 16;
constexpr int kSmallestTitleSizePt = 11;
constexpr int kSubtitleSizePt = 10;

} // namespace

TLoginHero::TLoginHero(QWidget* parent) : TThemedControl(parent) {
    setFocusPolicy(Qt::NoFocus);
    resize(width(), Scale(kHeight));
}

void TLoginHero::SetTexts(const QString& title, const QString& subtitle) {
    // Returning early when neither text changed skips the repaint and the accessibility notice.
    if (title == FTitle && subtitle == FSubtitle)
        return;
    // Taken before FTitle is overwritten, since only a title change renames the heading for
    // assistive technology.
    const bool titleChanged = title != FTitle;
    FTitle = title;
    FSubtitle = subtitle;
    // The subtitle describes the heading to assistive technology.
    setAccessibleDescription(FSubtitle);
    update();
    if (titleChanged)
        NotifyAccessibleNameChanged();
}

int TLoginHero::TitleSizePt() const {
    // Tries 16 down to 12 and returns the first size whose bold width fits. Size 11 is returned
    // without measuring, so a title can still overflow there. Example: too wide at 16 but fitting
    // at 15 gives 15.
    for (int size = kTitleSizePt; size > kSmallestTitleSizePt; --size)
        if (MeasureText(FTitle, TTextFont(size).Bold()) <= width())
            return size;
    return kSmallestTitleSizePt;
}

void TLoginHero::Paint(QPainter& canvas) {
    const int w = width();
    const int half = w / 2;
    // The disc and logo go onto a layer that is blitted before the texts, so the title and
    // subtitle are drawn over them.
    TLayer layer = NewControlLayer(ParentBackgroundColor());
    FillCircle(layer, float(half), float(Scale(kDiscCentreY)), float(Scale(kDiscRadius)),
               Palette(prAccentSoft));
    const int logo = Scale(kLogoSize);
    // Centres the logo. Example: w = 342 at scale 1 gives half = 171, so left = 171 - 29 = 142.
    DrawBrandLogo(layer, float(half - logo / 2), float(Scale(kLogoTop)), float(logo));
    BlitLayer(canvas, layer);

    DrawText(canvas, QRect(0, Scale(kTitleTop), w, Scale(kTitleBottom) - Scale(kTitleTop)), FTitle,
             TTextStyle(TitleSizePt(), prText).Bold(), Qt::AlignHCenter | Qt::AlignVCenter);
    const int inset = Scale(kSubtitleInset);
    // The subtitle box runs from 120 to the control's 160, inset 4 on each side.
    DrawText(canvas,
             QRect(inset, Scale(kSubtitleTop), w - 2 * inset, Scale(kHeight) - Scale(kSubtitleTop)),
             FSubtitle, TTextStyle(kSubtitleSizePt, prTextMuted).WordWrap(),
             Qt::AlignHCenter | Qt::AlignTop);
}
