// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The thin scrollbar of the custom-drawn lists (the entry list, the sidebar's
// categories): a rounded thumb along the trailing edge that shows which part
// of a taller content is in view and can be dragged. Only the thumb is drawn,
// no track. Lengths are laid out left to right like the lists themselves;
// the arithmetic is plain integers, 64-bit for contents taller than 2^31
// pixels.

#include <QColor>
#include <QRect>

#include <cstdint>

class QPainter;

// Num / den rounded to the nearest integer, halves to the even one; den > 0.
int64_t DivRoundHalfEven(__int128 num, int64_t den);

// The scrollbar's thumb of a view of viewHeight over content of
// contentHeight scrolled by scrollY: only when the content is taller.
struct TScrollThumb {
    bool Present = false;
    int Top = 0;
    int Height = 0;
};
TScrollThumb ScrollThumb(int viewHeight, int64_t contentHeight, int64_t scrollY, int minHeight);

// The design of the thumb (scaled at use): from 8 to 3 pixels before the
// trailing edge, at least 32 high, its ends rounded; the 12 trailing pixels
// of a scrolling view start a drag. One wheel notch is 120.
namespace scrollthumb {
inline constexpr int kLeftFromRight = 8;
inline constexpr int kRightFromRight = 3;
inline constexpr int kMinHeight = 32;
inline constexpr int kRadius = 3;
inline constexpr int kDragZone = 12;
inline constexpr int kWheelNotch = 120;
} // namespace scrollthumb

// ScrollThumb with the design's scaled minimum height.
TScrollThumb ViewThumb(int viewHeight, int64_t contentHeight, int64_t scrollY);
// The thumb's rectangle in left-to-right coordinates of a view ViewWidth
// wide; null when there is no thumb.
QRect ThumbRect(int viewWidth, const TScrollThumb& thumb);
// Whether a press at left-to-right X of a view ViewWidth wide starts a drag.
bool InThumbDragZone(int x, int viewWidth);
// The scroll position after the thumb of a view of viewHeight was dragged
// by Moved pixels from where it was at StartScroll (unclamped).
int64_t DraggedScroll(int64_t startScroll, int64_t maxScroll, int moved, const TScrollThumb& thumb,
                      int viewHeight);
// How far a wheel turn of AngleDelta (120 a notch) scrolls, one Step a
// notch, positive upwards; truncated toward zero like the platform's notch
// arithmetic.
int64_t WheelScroll(int angleDelta, int step);
// Fills the thumb into a layer; its colour is the faint text colour faded
// towards Background, the colour behind the view.
void PaintThumb(QPainter& layer, const QRect& thumb, const QColor& background);
