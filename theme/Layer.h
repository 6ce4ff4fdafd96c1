// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing layer: controls paint their shapes into an off-screen,
// anti-aliased, opaque raster and copy it to their canvas in one step; text is
// drawn afterwards directly on the canvas (theme/Text.h).
//
// Coordinates are edge coordinates in the layer's (device-independent)
// pixels: (0, 0) is the top-left corner of the top-left pixel, and a
// rectangle from (0, 0) to (W, H) covers exactly a W x H layer. The raster
// itself has W * ratio x H * ratio pixels so shapes stay crisp on
// high-density screens. Strokes use rounded ends and rounded joins.
//
// The primitives take any QPainter (a TLayer is one) and set the pen and
// brush they need; they leave other painter state alone.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>

#include <span>

// A layer lives for one paint call: created with NewLayer, drawn into, copied
// to the canvas (TThemedControl::BlitLayer), freed.
class TLayer : public QPainter {
public:
    TLayer(int width, int height, const QColor& background, qreal devicePixelRatio = 1.0);
    // A right-to-left layer draws mirrored about its own width: what is drawn
    // at x lands at Width - x, exactly, at any device pixel ratio.
    TLayer(int width, int height, const QColor& background, qreal devicePixelRatio,
           Qt::LayoutDirection direction);
    ~TLayer();
    TLayer(const TLayer&) = delete;
    TLayer& operator=(const TLayer&) = delete;

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    // Ends drawing and gives the finished raster (its device pixel ratio set).
    const QImage& Image();

private:
    int FWidth;
    int FHeight;
    QImage FImage;
};

// A layer of max(W, 1) x max(H, 1) pixels, every pixel Background, opaque.
TLayer NewLayer(int width, int height, const QColor& background, qreal devicePixelRatio = 1.0);

// The pen every stroke of the layer uses: Width wide, round caps and joins.
QPen LayerPen(const QColor& color, float width);

void FillRoundRect(QPainter& layer, float x1, float y1, float x2, float y2, float r,
                   const QColor& color);
// The outline of the rounded rectangle FillRoundRect fills with the same
// arguments, with the pen entirely inside it: the centre line is inset by
// Width / 2 with corner radius max(R - Width / 2, 0).
void StrokeRoundRect(QPainter& layer, float x1, float y1, float x2, float y2, float r,
                     const QColor& color, float width);
void FillCircle(QPainter& layer, float cx, float cy, float r, const QColor& color);

// Corner flags for FillRoundRectCorners.
enum TCorner : int {
    cnTopLeft = 1,
    cnTopRight = 2,
    cnBottomRight = 4,
    cnBottomLeft = 8,
};
// Like FillRoundRect, but the corners named in SquareCorners stay square.
void FillRoundRectCorners(QPainter& layer, float x1, float y1, float x2, float y2, float r,
                          const QColor& color, int squareCorners);

// The layer's direct primitives (the icon painter, the brand logo and a few
// controls draw with them).
void StrokeLine(QPainter& layer, float x1, float y1, float x2, float y2, const QColor& color,
                float width);
void StrokeEllipse(QPainter& layer, float cx, float cy, float rx, float ry, const QColor& color,
                   float width);
void FillEllipse(QPainter& layer, float cx, float cy, float rx, float ry, const QColor& color);
void StrokePolyline(QPainter& layer, std::span<const QPointF> points, const QColor& color,
                    float width);
// Closed outline: the last point joins the first.
void StrokePolygon(QPainter& layer, std::span<const QPointF> points, const QColor& color,
                   float width);
void FillPolygon(QPainter& layer, std::span<const QPointF> points, const QColor& color);
// A rounded rectangle outline with the pen centred on the given rectangle
// (unlike StrokeRoundRect).
void StrokeRoundRectCentred(QPainter& layer, float x1, float y1, float x2, float y2, float r,
                            const QColor& color, float width);
// An arc as an open polyline of 25 points from A0 to A1 degrees; angles grow
// counter-clockwise on screen, 0 points right and 90 up.
void StrokeArc(QPainter& layer, float cx, float cy, float r, float a0, float a1,
               const QColor& color, float width);
