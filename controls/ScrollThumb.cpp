// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ScrollThumb.h"

#include "theme/Color.h"
#include "theme/Layer.h"
#include "theme/Palette.h"
#include "theme/Scale.h"

#include <algorithm>

namespace {
// How far the thumb is faded from the faint text towards the background.
constexpr float kFade = 0.4f;
} // namespace

using namespace scrollthumb;

// C++ division truncates toward zero, so a negative num leaves a negative remainder; stepping q
// down and r up by den turns it into floor division. For -7 / 2: q = -3, r = -1 becomes q = -4, r
// = 1.
int64_t DivRoundHalfEven(__int128 num, int64_t den) {
    __int128 q = num / den;
    __int128 r = num % den;
    if (r < 0) { // floor division, so the remainder is never negative
        --q;
        r += den;
    }
    // Comparing twice the remainder with den avoids a fractional half. For 7 / 2, r = 1 and twice
    // = 2 equals den with q = 3 odd, so 3.5 rounds to 4; for -7 / 2, q = -4 is even and stays.
    const __int128 twice = 2 * r;
    if (twice > den || (twice == den && (q & 1) != 0))
        ++q;
    return int64_t(q);
}

// The thumb's height is the view's share of the content, viewHeight² / contentHeight, floored at
// minHeight: a 400-pixel view over 1000 pixels gives 160. Its top travels over viewHeight - Height
// as scrollY runs from 0 to maxScroll: travel 240, maxScroll 600, scrollY 300 gives Top 120.
// Clamping scrollY keeps Top within 0 .. travel.
TScrollThumb ScrollThumb(int viewHeight, int64_t contentHeight, int64_t scrollY, int minHeight) {
    TScrollThumb thumb;
    if (viewHeight <= 0 || contentHeight <= viewHeight)
        return thumb;
    thumb.Present = true;
    const int64_t proportional = int64_t(viewHeight) * viewHeight / contentHeight;
    thumb.Height = int(std::max<int64_t>(proportional, minHeight));
    const int64_t travel = viewHeight - thumb.Height;
    const int64_t maxScroll = contentHeight - viewHeight;
    // A view lower than the minimum thumb leaves the thumb nowhere to go.
    if (travel > 0)
        thumb.Top = int(DivRoundHalfEven(
            __int128(travel) * std::clamp<int64_t>(scrollY, 0, maxScroll), maxScroll));
    return thumb;
}

TScrollThumb ViewThumb(int viewHeight, int64_t contentHeight, int64_t scrollY) {
    return ScrollThumb(viewHeight, contentHeight, scrollY, Scale(kMinHeight));
}

// The rectangle spans from kLeftFromRight to kRightFromRight before the trailing edge; at scale 1
// in a 300-wide view that is x 292 to 297, 5 pixels wide.
QRect ThumbRect(int viewWidth, const TScrollThumb& thumb) {
    if (!thumb.Present)
        return {};
    const int left = viewWidth - Scale(kLeftFromRight);
    return QRect(left, thumb.Top, viewWidth - Scale(kRightFromRight) - left, thumb.Height);
}

// Only x is tested; whether there is a thumb to drag is left to the caller.
bool InThumbDragZone(int x, int viewWidth) {
    return x >= viewWidth - Scale(kDragZone);
}

// Thumb pixels convert to content pixels by maxScroll / travel: maxScroll 600, travel 240 and 40
// pixels moved scroll 100 further.
int64_t DraggedScroll(int64_t startScroll, int64_t maxScroll, int moved, const TScrollThumb& thumb,
                      int viewHeight) {
    const int travel = viewHeight - thumb.Height;
    if (!thumb.Present || travel <= 0)
        return startScroll;
    return startScroll + DivRoundHalfEven(__int128(maxScroll) * moved, travel);
}

// With step 40, one notch (120) scrolls 40, half a notch 20, and -180 gives -60.
int64_t WheelScroll(int angleDelta, int step) {
    return int64_t(angleDelta) * step / kWheelNotch;
}

// FillRoundRect receives the right and bottom edges as left + width and top + height, not
// QRect::right(), which is one pixel less.
void PaintThumb(QPainter& layer, const QRect& thumb, const QColor& background) {
    if (thumb.isNull())
        return;
    FillRoundRect(layer, thumb.left(), thumb.top(), thumb.left() + thumb.width(),
                  thumb.top() + thumb.height(), Scale(kRadius),
                  Blend(Palette(prTextFaint), background, kFade));
}
