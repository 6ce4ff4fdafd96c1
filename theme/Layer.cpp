// SPDX-License-Identifier: GPL-3.0-or-later
#include "theme/Layer.h"

#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Points of an arc polyline, ends included.
constexpr int kArcSegments = 24;

void BeginShape(QPainter& layer) {
    layer.setRenderHint(QPainter::Antialiasing, true);
}

void UseBrush(QPainter& layer, const QColor& color) {
    BeginShape(layer);
    layer.setPen(Qt::NoPen);
    layer.setBrush(color);
}

void UsePen(QPainter& layer, const QColor& color, float width) {
    BeginShape(layer);
    layer.setPen(LayerPen(color, width));
    layer.setBrush(Qt::NoBrush);
}

QRectF EdgeRect(float x1, float y1, float x2, float y2) {
    return QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
}

QPainterPath RoundRectPath(const QRectF& rect, float r) {
    QPainterPath path;
    if (r > 0)
        path.addRoundedRect(rect, r, r);
    else
        path.addRect(rect);
    return path;
}

// Layers are always opaque; a missing colour paints black.
QColor Opaque(const QColor& color) {
    QColor opaque = color.isValid() ? color : QColor(Qt::black);
    opaque.setAlpha(255);
    return opaque;
}

QPolygonF ToPolygon(std::span<const QPointF> points) {
    return QPolygonF(QList<QPointF>(points.begin(), points.end()));
}

} // namespace

TLayer::TLayer(int width, int height, const QColor& background, qreal devicePixelRatio)
    : FWidth(std::max(width, 1)), FHeight(std::max(height, 1)) {
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    FImage = QImage(int(std::ceil(FWidth * ratio)), int(std::ceil(FHeight * ratio)),
                    QImage::Format_ARGB32_Premultiplied);
    FImage.setDevicePixelRatio(ratio);
    FImage.fill(Opaque(background));
    begin(&FImage);
    setRenderHint(QPainter::Antialiasing, true);
}

TLayer::TLayer(int width, int height, const QColor& background, qreal devicePixelRatio,
               Qt::LayoutDirection direction)
    : TLayer(width, height, background, devicePixelRatio) {
    if (direction != Qt::RightToLeft)
        return;
    translate(FWidth, 0);
    scale(-1, 1);
}

TLayer::~TLayer() {
    if (isActive())
        end();
}

const QImage& TLayer::Image() {
    if (isActive())
        end();
    return FImage;
}

TLayer NewLayer(int width, int height, const QColor& background, qreal devicePixelRatio) {
    return TLayer(width, height, background, devicePixelRatio);
}

QPen LayerPen(const QColor& color, float width) {
    QPen pen(color, qreal(width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return pen;
}

void FillRoundRect(QPainter& layer, float x1, float y1, float x2, float y2, float r,
                   const QColor& color) {
    UseBrush(layer, color);
    layer.drawPath(RoundRectPath(EdgeRect(x1, y1, x2, y2), r));
}

void StrokeRoundRect(QPainter& layer, float x1, float y1, float x2, float y2, float r,
                     const QColor& color, float width) {
    const QRectF outer = EdgeRect(x1, y1, x2, y2);
    const float half = width / 2;
    // A pen wider than the shape covers all of it.
    if (outer.width() <= width || outer.height() <= width) {
        FillRoundRect(layer, x1, y1, x2, y2, r, color);
        return;
    }
    UsePen(layer, color, width);
    layer.drawPath(
        RoundRectPath(outer.adjusted(half, half, -half, -half), std::max(r - half, 0.0f)));
}

void FillCircle(QPainter& layer, float cx, float cy, float r, const QColor& color) {
    FillEllipse(layer, cx, cy, r, r, color);
}

void FillRoundRectCorners(QPainter& layer, float x1, float y1, float x2, float y2, float r,
                          const QColor& color, int squareCorners) {
    const QRectF rect = EdgeRect(x1, y1, x2, y2);
    r = std::clamp(r, 0.0f, float(std::min(rect.width(), rect.height()) / 2));
    if (r <= 0) {
        FillRoundRect(layer, x1, y1, x2, y2, 0, color);
        return;
    }
    // Walks the outline clockwise from the top-left corner; each corner is
    // either a quarter circle or the rectangle's own corner.
    const qreal d = 2 * r;
    QPainterPath path;
    if (squareCorners & cnTopLeft) {
        path.moveTo(rect.topLeft());
    } else {
        path.arcMoveTo(rect.left(), rect.top(), d, d, 180);
        path.arcTo(rect.left(), rect.top(), d, d, 180, -90);
    }
    if (squareCorners & cnTopRight)
        path.lineTo(rect.topRight());
    else
        path.arcTo(rect.right() - d, rect.top(), d, d, 90, -90);
    if (squareCorners & cnBottomRight)
        path.lineTo(rect.bottomRight());
    else
        path.arcTo(rect.right() - d, rect.bottom() - d, d, d, 0, -90);
    if (squareCorners & cnBottomLeft)
        path.lineTo(rect.bottomLeft());
    else
        path.arcTo(rect.left(), rect.bottom() - d, d, d, 270, -90);
    path.closeSubpath();
    UseBrush(layer, color);
    layer.drawPath(path);
}

void StrokeLine(QPainter& layer, float x1, float y1, float x2, float y2, const QColor& color,
                float width) {
    UsePen(layer, color, width);
    layer.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void StrokeEllipse(QPainter& layer, float cx, float cy, float rx, float ry, const QColor& color,
                   float width) {
    UsePen(layer, color, width);
    layer.drawEllipse(QPointF(cx, cy), qreal(rx), qreal(ry));
}

void FillEllipse(QPainter& layer, float cx, float cy, float rx, float ry, const QColor& color) {
    UseBrush(layer, color);
    layer.drawEllipse(QPointF(cx, cy), qreal(rx), qreal(ry));
}

void StrokePolyline(QPainter& layer, std::span<const QPointF> points, const QColor& color,
                    float width) {
    if (points.empty())
        return;
    UsePen(layer, color, width);
    layer.drawPolyline(points.data(), int(points.size()));
}

void StrokePolygon(QPainter& layer, std::span<const QPointF> points, const QColor& color,
                   float width) {
    if (points.empty())
        return;
    UsePen(layer, color, width);
    layer.drawPolygon(points.data(), int(points.size()));
}

void FillPolygon(QPainter& layer, std::span<const QPointF> points, const QColor& color) {
    if (points.empty())
        return;
    UseBrush(layer, color);
    layer.drawPolygon(ToPolygon(points), Qt::WindingFill);
}

void StrokeRoundRectCentred(QPainter& layer, float x1, float y1, float x2, float y2, float r,
                            const QColor& color, float width) {
    UsePen(layer, color, width);
    layer.drawPath(RoundRectPath(EdgeRect(x1, y1, x2, y2), r));
}

void StrokeArc(QPainter& layer, float cx, float cy, float r, float a0, float a1,
               const QColor& color, float width) {
    QPointF points[kArcSegments + 1];
    for (int i = 0; i <= kArcSegments; ++i) {
        const float degrees = a0 + float(i) * (a1 - a0) / float(kArcSegments);
        const double radians = double(degrees) * std::numbers::pi / 180.0;
        points[i] = QPointF(cx + r * std::cos(radians), cy - r * std::sin(radians));
    }
    StrokePolyline(layer, points, color, width);
}
