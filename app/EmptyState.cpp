// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EmptyState.h"

#include "controls/ThemedControl.h"
#include "theme/Palette.h"
#include "theme/Scale.h"
#include "theme/Text.h"

#include <QPainter>

namespace {

// Design lengths, each passed through Scale before use; the disc's centre sits kDiscAboveMiddle
// above the control's vertical middle.
constexpr int kDiscRadius = 34;
constexpr int kDiscAboveMiddle = 44;
constexpr int kIconSize = 34;
constexpr int kTitleInset = 16;
constexpr int kTitleHeight = 28;
constexpr int kHintInset = 40;
constexpr int kHintTop = 30;
constexpr int kHintBottom = 80;
// Point sizes of the title and the hint; these are not passed through Scale here.
constexpr int kTitlePt = 13;
constexpr int kHintPt = 10;

} // namespace

void PaintEmptyState(const TThemedControl& control, QPainter& canvas, TIconKind icon,
                     const QString& title, const QString& hint,
                     const std::function<void(QPainter& layer)>& shapes) {
    const int w = control.width(), h = control.height();
    {
        // The disc, the icon and any extra shapes share one layer, copied onto the canvas once
        // before the texts are drawn; the braces confine the layer to this block.
        TLayer layer = control.NewControlLayer(control.ParentBackgroundColor());
        const float discY = h / 2.0f - Scale(kDiscAboveMiddle);
        FillCircle(layer, w / 2.0f, discY, Scale(kDiscRadius), Palette(prAccentSoft));
        // The icon is centred on the disc: half its size left of and above the disc's centre.
        DrawIcon(layer, icon, w / 2.0f - Scale(kIconSize) / 2.0f, discY - Scale(kIconSize) / 2.0f,
                 Scale(kIconSize), Palette(prAccent));
        if (shapes)
            shapes(layer);
        control.BlitLayer(canvas, layer);
    }
    // With h = 400 at scale 1, the disc's centre is at 156, the title spans 200 to 228 and the
    // hint spans 230 to 280.
    const int middle = h / 2;
    control.DrawText(
        canvas, QRect(Scale(kTitleInset), middle, w - 2 * Scale(kTitleInset), Scale(kTitleHeight)),
        title, TTextStyle(kTitlePt, prText).Bold(), Qt::AlignCenter);
    // The hint gets a wider side inset than the title and wraps within it, from kHintTop to
    // kHintBottom below the middle.
    control.DrawText(canvas,
                     QRect(Scale(kHintInset), middle + Scale(kHintTop), w - 2 * Scale(kHintInset),
                           Scale(kHintBottom) - Scale(kHintTop)),
                     hint, TTextStyle(kHintPt, prTextMuted).WordWrap(),
                     Qt::AlignHCenter | Qt::AlignTop);
}
