// SPDX-License-Identifier: GPL-3.0-or-later
#include "theme/Icons.h"

#include "lang/AsciiCase.h"
#include "theme/Layer.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// The design grid every icon is drawn on.
constexpr float kGrid = 24.0f;
// Stroke width on the design grid, and the thinnest stroke at small sizes.
constexpr float kStroke = 1.9f;
constexpr float kMinStroke = 1.3f;
// An arc is an open polyline of this many points.
constexpr int kArcPoints = 25;

// The primitives of the icon catalogue.
enum class TOp : uint8_t {
    Line,      // x1 y1 x2 y2
    Poly,      // open polyline through the points
    Polygon,   // closed outline through the points
    Circle,    // cx cy r
    Ellipse,   // cx cy rx ry
    Disc,      // filled circle: cx cy r
    RoundRect, // x1 y1 x2 y2 r, pen centred on the outline
    Arc,       // cx cy r a0 a1 (degrees, counter-clockwise on screen)
    HalfDisc,  // filled left half of the disc cx cy r
};

struct TPrim {
    TOp Op;
    std::vector<float> V;
};

using TShape = std::vector<TPrim>;

TPrim L(float x1, float y1, float x2, float y2) {
    return {TOp::Line, {x1, y1, x2, y2}};
}
TPrim P(std::vector<float> pts) {
    return {TOp::Poly, std::move(pts)};
}
TPrim G(std::vector<float> pts) {
    return {TOp::Polygon, std::move(pts)};
}
TPrim C(float cx, float cy, float r) {
    return {TOp::Circle, {cx, cy, r}};
}
TPrim E(float cx, float cy, float rx, float ry) {
    return {TOp::Ellipse, {cx, cy, rx, ry}};
}
TPrim D(float cx, float cy, float r) {
    return {TOp::Disc, {cx, cy, r}};
}
TPrim R(float x1, float y1, float x2, float y2, float r) {
    return {TOp::RoundRect, {x1, y1, x2, y2, r}};
}
TPrim A(float cx, float cy, float r, float a0, float a1) {
    return {TOp::Arc, {cx, cy, r, a0, a1}};
}
TPrim H(float cx, float cy, float r) {
    return {TOp::HalfDisc, {cx, cy, r}};
}

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// Point at Angle degrees on the circle (cx, cy; r); y grows downwards on
// screen, so the sine is subtracted.
void PushPolar(std::vector<float>& pts, double cx, double cy, double r, double degrees) {
    pts.push_back(float(cx + r * std::cos(Radians(degrees))));
    pts.push_back(float(cy - r * std::sin(Radians(degrees))));
}

TPrim StarOutline() {
    constexpr double kOuter = 9.5, kInner = 4.2, kCentreY = 12.8;
    std::vector<float> pts;
    for (int k = 0; k < 10; ++k)
        PushPolar(pts, 12.0, kCentreY, k % 2 == 0 ? kOuter : kInner, 90.0 + 36.0 * k);
    return G(std::move(pts));
}

TPrim GearOutline() {
    constexpr double kRoot = 7.0, kTip = 9.6;
    // Each tooth: root, tip, tip, root, at these offsets from its base angle.
    constexpr double kFlank = 17.0, kTop = 9.0;
    std::vector<float> pts;
    for (int t = 0; t < 8; ++t) {
        const double base = 45.0 * t;
        PushPolar(pts, 12, 12, kRoot, base - kFlank);
        PushPolar(pts, 12, 12, kTip, base - kTop);
        PushPolar(pts, 12, 12, kTip, base + kTop);
        PushPolar(pts, 12, 12, kRoot, base + kFlank);
    }
    return G(std::move(pts));
}

// The arrow head of ikRefresh sits where its arc starts.
TShape RefreshShape() {
    constexpr float kRadius = 7.5f, kStart = 40.0f, kHead = 4.5f;
    std::vector<float> p;
    PushPolar(p, 12, 12, kRadius, kStart);
    return {A(12, 12, kRadius, kStart, 330), L(p[0], p[1], p[0], p[1] - kHead),
            L(p[0], p[1], p[0] - kHead, p[1])};
}

std::vector<TShape> BuildShapes() {
    std::vector<TShape> s(kLastIconKind + 1);
    s[ikPlus] = {L(12, 5, 12, 19), L(5, 12, 19, 12)};
    s[ikSearch] = {C(11, 11, 6.5f), L(16, 16, 20, 20)};
    s[ikCopy] = {R(9, 9, 20, 20, 2.5f), P({15, 5.5f, 15, 4, 4, 4, 4, 15, 5.5f, 15})};
    s[ikEye] = {E(12, 12, 10, 6.5f), C(12, 12, 2.8f)};
    s[ikEyeOff] = {E(12, 12, 10, 6.5f), C(12, 12, 2.8f), L(4, 4, 20, 20)};
    s[ikLock] = {R(5, 11, 19, 21, 2.5f), L(8, 11, 8, 8), L(16, 11, 16, 8), A(12, 8, 4, 0, 180)};
    s[ikUnlock] = {R(5, 11, 19, 21, 2.5f), L(8, 11, 8, 7.5f), A(12, 7.5f, 4, 25, 180)};
    s[ikTrash] = {L(4, 7, 20, 7), P({6, 7, 7, 20, 17, 20, 18, 7}), P({9, 7, 9, 4, 15, 4, 15, 7})};
    s[ikEdit] = {G({4, 20, 4.5f, 16, 15.5f, 5, 19, 8.5f, 8, 19.5f, 4, 20}), L(13.5f, 7, 17, 10.5f)};
    s[ikExternal] = {P({14, 4, 20, 4, 20, 10}), L(20, 4, 11, 13),
                     P({18, 14, 18, 20, 4, 20, 4, 6, 10, 6})};
    s[ikKey] = {C(8, 16, 4.5f), L(11.2f, 12.8f, 20, 4), L(16.5f, 7.5f, 19.5f, 10.5f),
                L(14, 10, 16, 12)};
    s[ikTag] = {G({3, 3, 12, 3, 21, 12, 12, 21, 3, 12}), D(7.5f, 7.5f, 1.5f)};
    s[ikGrid] = {R(4, 4, 10.5f, 10.5f, 1.5f), R(13.5f, 4, 20, 10.5f, 1.5f),
                 R(4, 13.5f, 10.5f, 20, 1.5f), R(13.5f, 13.5f, 20, 20, 1.5f)};
    s[ikContrast] = {C(12, 12, 8.5f), H(12, 12, 8.5f)};
    s[ikRefresh] = RefreshShape();
    s[ikCheck] = {P({5, 12.5f, 10, 17.5f, 19, 7})};
    s[ikClose] = {L(6, 6, 18, 18), L(18, 6, 6, 18)};
    s[ikUser] = {C(12, 8, 4), A(12, 21, 7.5f, 0, 180)};
    s[ikShield] = {G({12, 3, 19.5f, 6, 19.5f, 12, 12, 21, 4.5f, 12, 4.5f, 6}),
                   P({8.5f, 12, 11, 14.5f, 15.5f, 9.5f})};
    s[ikFolder] = {G({3, 6, 10, 6, 12, 8.5f, 21, 8.5f, 21, 19, 3, 19})};
    s[ikMore] = {D(5, 12, 1.7f), D(12, 12, 1.7f), D(19, 12, 1.7f)};
    s[ikGlobe] = {C(12, 12, 8.5f), L(3.5f, 12, 20.5f, 12), E(12, 12, 3.8f, 8.5f)};
    s[ikDocument] = {R(5, 3, 19, 21, 2.5f), L(8.5f, 8.5f, 15.5f, 8.5f), L(8.5f, 12, 15.5f, 12),
                     L(8.5f, 15.5f, 13, 15.5f)};
    s[ikInbox] = {P({3, 13, 8, 13, 9.5f, 16, 14.5f, 16, 16, 13, 21, 13}),
                  G({3, 13, 6, 5, 18, 5, 21, 13, 21, 19, 3, 19})};
    s[ikMail] = {R(3, 5.5f, 21, 18.5f, 2.5f), P({3.8f, 7, 12, 13, 20.2f, 7})};
    s[ikCard] = {R(2.5f, 5.5f, 21.5f, 18.5f, 2.5f), L(2.5f, 10, 21.5f, 10), L(6, 14.5f, 10, 14.5f)};
    s[ikBank] = {G({3, 9, 12, 3.5f, 21, 9}), L(6, 11.5f, 6, 17),   L(10, 11.5f, 10, 17),
                 L(14, 11.5f, 14, 17),       L(18, 11.5f, 18, 17), L(3, 20, 21, 20)};
    s[ikCart] = {P({2.5f, 4, 5.5f, 4, 8, 15, 18.5f, 15, 20.5f, 7.5f, 6.5f, 7.5f}),
                 D(9, 19.2f, 1.5f), D(17.5f, 19.2f, 1.5f)};
    s[ikServer] = {R(4, 3.5f, 20, 10.5f, 2), R(4, 13.5f, 20, 20.5f, 2), D(7.5f, 7, 1.1f),
                   D(7.5f, 17, 1.1f)};
    s[ikCode] = {P({8, 7, 3, 12, 8, 17}), P({16, 7, 21, 12, 16, 17}), L(13.5f, 5, 10.5f, 19)};
    s[ikTerminal] = {R(2.5f, 4, 21.5f, 20, 2.5f), P({6.5f, 9, 9.5f, 12, 6.5f, 15}),
                     L(12, 15, 17, 15)};
    s[ikWifi] = {A(12, 19, 11, 45, 135), A(12, 19, 7, 45, 135), A(12, 19, 3, 45, 135),
                 D(12, 19, 1.3f)};
    s[ikPhone] = {R(6.5f, 2.5f, 17.5f, 21.5f, 2.5f), L(10.5f, 18.3f, 13.5f, 18.3f)};
    s[ikHome] = {P({3, 11, 12, 3.5f, 21, 11}), P({5.5f, 9, 5.5f, 20, 18.5f, 20, 18.5f, 9}),
                 P({10, 20, 10, 14.5f, 14, 14.5f, 14, 20})};
    s[ikBriefcase] = {R(3, 7.5f, 21, 20, 2.5f), P({9, 7.5f, 9, 4.5f, 15, 4.5f, 15, 7.5f}),
                      L(3, 13, 21, 13)};
    s[ikStar] = {StarOutline()};
    s[ikGear] = {GearOutline(), C(12, 12, 3.2f)};
    s[ikFood] = {P({4.5f, 3, 4.5f, 8.5f, 7, 10.5f, 9.5f, 8.5f, 9.5f, 3}), L(7, 3, 7, 21),
                 P({17, 21, 17, 3, 14.5f, 7, 14.5f, 13, 17, 13})};
    s[ikCoffee] = {R(4, 9, 15.5f, 20, 3), A(15.5f, 13.5f, 2.8f, -90, 90), L(7.5f, 3.5f, 7.5f, 6.2f),
                   L(11.5f, 3.5f, 11.5f, 6.2f)};
    s[ikBag] = {G({5, 8, 19, 8, 18, 21, 6, 21}), A(12, 8, 3.5f, 0, 180)};
    s[ikCar] = {P({3, 17, 3, 12, 5.5f, 7, 18.5f, 7, 21, 12, 21, 17}),
                L(3, 17, 5.3f, 17),
                L(9.7f, 17, 14.3f, 17),
                L(18.7f, 17, 21, 17),
                C(7.5f, 17, 2.2f),
                C(16.5f, 17, 2.2f),
                L(3, 12, 21, 12)};
    s[ikPlane] = {G({3, 11, 21, 3, 14, 21, 11, 13}), L(11, 13, 21, 3)};
    s[ikBolt] = {G({13, 2.5f, 5, 13.5f, 11.5f, 13.5f, 10.5f, 21.5f, 19, 10, 12.5f, 10})};
    s[ikHeart] = {
        G({12,     8.6f,   12.04f, 8.28f,  12.33f, 7.45f,  13.04f, 6.39f,  14.21f, 5.46f,  15.74f,
           5.01f,  17.4f,  5.22f,  18.9f,  6.09f,  19.95f, 7.46f,  20.32f, 9.12f,  19.95f, 10.85f,
           18.9f,  12.51f, 17.4f,  14.06f, 15.74f, 15.51f, 14.21f, 16.86f, 13.04f, 18.09f, 12.33f,
           19.11f, 12.04f, 19.8f,  12,     20.04f, 11.96f, 19.8f,  11.67f, 19.11f, 10.96f, 18.09f,
           9.79f,  16.86f, 8.26f,  15.51f, 6.6f,   14.06f, 5.1f,   12.51f, 4.05f,  10.85f, 3.68f,
           9.12f,  4.05f,  7.46f,  5.1f,   6.09f,  6.6f,   5.22f,  8.26f,  5.01f,  9.79f,  5.46f,
           10.96f, 6.39f,  11.67f, 7.45f,  11.96f, 8.28f})};
    s[ikFilm] = {R(3, 5, 21, 19, 2),     L(7, 5, 7, 19),        L(17, 5, 17, 19),
                 L(3, 9.7f, 7, 9.7f),    L(3, 14.3f, 7, 14.3f), L(17, 9.7f, 21, 9.7f),
                 L(17, 14.3f, 21, 14.3f)};
    s[ikGift] = {R(3.5f, 8, 20.5f, 12, 1.5f), P({5, 12, 5, 21, 19, 21, 19, 12}), L(12, 8, 12, 21),
                 P({12, 8, 9, 4.5f, 7.3f, 5.3f, 8.3f, 8}),
                 P({12, 8, 15, 4.5f, 16.7f, 5.3f, 15.7f, 8})};
    s[ikBook] = {L(12, 6, 12, 20), P({12, 6, 8, 4.5f, 3, 4.5f, 3, 18.5f, 8, 18.5f, 12, 20}),
                 P({12, 6, 16, 4.5f, 21, 4.5f, 21, 18.5f, 16, 18.5f, 12, 20})};
    s[ikCalendar] = {R(3.5f, 5, 20.5f, 20.5f, 2.5f), L(3.5f, 9.5f, 20.5f, 9.5f), L(8, 3, 8, 7),
                     L(16, 3, 16, 7)};
    s[ikWallet] = {R(3, 6.5f, 21, 19.5f, 2.5f), P({21, 10.5f, 16.5f, 10.5f, 16.5f, 15, 21, 15}),
                   D(18.3f, 12.75f, 1.1f), P({5.5f, 6.5f, 15.5f, 3.5f, 17, 6.5f})};
    s[ikLogout] = {P({10, 4, 5, 4, 5, 20, 10, 20}), L(10, 12, 20, 12), P({16, 8, 20, 12, 16, 16})};
    s[ikDownload] = {L(12, 3.5f, 12, 15), P({7.5f, 10.5f, 12, 15, 16.5f, 10.5f}),
                     P({4, 16, 4, 20, 20, 20, 20, 16})};
    s[ikChevronLeft] = {P({14.5f, 6, 8.5f, 12, 14.5f, 18})};
    s[ikChevronRight] = {P({9.5f, 6, 15.5f, 12, 9.5f, 18})};
    s[ikChart] = {L(4, 20, 20, 20), L(7, 20, 7, 13), L(12, 20, 12, 6), L(17, 20, 17, 10)};
    s[ikTrend] = {P({3, 17, 9, 11, 13, 15, 21, 7}), P({15, 7, 21, 7, 21, 13})};
    return s;
}

const std::vector<TShape>& Shapes() {
    static const std::vector<TShape> shapes = BuildShapes();
    return shapes;
}

// Maps design units onto the target square and draws one primitive with the
// layer's own operations.
class TIconPainter {
public:
    TIconPainter(QPainter& layer, float x, float y, float size, const QColor& color)
        : FLayer(layer), FX(x), FY(y), FS(size / kGrid), FPen(IconPenWidth(size)), FColor(color) {
        FColor.setAlpha(255);
    }

    void Draw(const TPrim& prim) {
        const auto& v = prim.V;
        switch (prim.Op) {
        case TOp::Line:
            StrokeLine(FLayer, X(v[0]), Y(v[1]), X(v[2]), Y(v[3]), FColor, FPen);
            break;
        case TOp::Poly:
            StrokePolyline(FLayer, Points(v), FColor, FPen);
            break;
        case TOp::Polygon:
            StrokePolygon(FLayer, Points(v), FColor, FPen);
            break;
        case TOp::Circle:
            StrokeEllipse(FLayer, X(v[0]), Y(v[1]), Len(v[2]), Len(v[2]), FColor, FPen);
            break;
        case TOp::Ellipse:
            StrokeEllipse(FLayer, X(v[0]), Y(v[1]), Len(v[2]), Len(v[3]), FColor, FPen);
            break;
        case TOp::Disc:
            FillEllipse(FLayer, X(v[0]), Y(v[1]), Len(v[2]), Len(v[2]), FColor);
            break;
        case TOp::RoundRect:
            StrokeRoundRectCentred(FLayer, X(v[0]), Y(v[1]), X(v[2]), Y(v[3]), Len(v[4]), FColor,
                                   FPen);
            break;
        case TOp::Arc:
            StrokeArc(FLayer, X(v[0]), Y(v[1]), Len(v[2]), v[3], v[4], FColor, FPen);
            break;
        case TOp::HalfDisc:
            FillPolygon(FLayer, Points(LeftHalfCircle(v[0], v[1], v[2])), FColor);
            break;
        }
    }

private:
    float X(float u) const { return FX + u * FS; }
    float Y(float v) const { return FY + v * FS; }
    float Len(float d) const { return d * FS; }

    std::vector<QPointF> Points(const std::vector<float>& v) const {
        std::vector<QPointF> pts;
        pts.reserve(v.size() / 2);
        for (size_t i = 0; i + 1 < v.size(); i += 2)
            pts.emplace_back(X(v[i]), Y(v[i + 1]));
        return pts;
    }

    // The arc from 90 to 270 degrees, stepped like the layer's arcs (angles in
    // single precision); filled, it closes along the vertical diameter.
    static std::vector<float> LeftHalfCircle(float cx, float cy, float r) {
        constexpr float kFrom = 90, kTo = 270;
        std::vector<float> pts;
        pts.reserve(2 * kArcPoints);
        for (int i = 0; i < kArcPoints; ++i)
            PushPolar(pts, cx, cy, r, kFrom + float(i) * (kTo - kFrom) / float(kArcPoints - 1));
        return pts;
    }

    QPainter& FLayer;
    float FX, FY, FS;
    float FPen;
    QColor FColor;
};

// A transform that turns left and right round (and not up and down).
bool MirrorsHorizontally(const QTransform& transform) {
    return transform.determinant() < 0 && transform.m11() < 0;
}

} // namespace

float IconPenWidth(float size) {
    return std::max(kStroke * (size / kGrid), kMinStroke);
}

void DrawIcon(QPainter& layer, TIconKind icon, float x, float y, float size, const QColor& color) {
    if (icon <= ikNone || icon > kLastIconKind)
        return;
    // The layer primitives set pen, brush and antialiasing; the caller's
    // painter comes back as it was.
    layer.save();
    layer.setCompositionMode(QPainter::CompositionMode_SourceOver);
    layer.setOpacity(1.0);
    // Right-to-left layers are mirrored as a whole so the layout flips; a
    // symbol without a direction would come out backwards, so it is flipped
    // back about the centre of its own square.
    if (MirrorsHorizontally(layer.deviceTransform()) && !IconHasDirection(icon)) {
        const qreal centre = qreal(x) + qreal(size) / 2;
        layer.translate(centre, 0);
        layer.scale(-1, 1);
        layer.translate(-centre, 0);
    }
    TIconPainter painter(layer, x, y, size, color);
    for (const TPrim& prim : Shapes()[size_t(icon)])
        painter.Draw(prim);
    layer.restore();
}

TIconKind IconByName(std::string_view name) {
    const auto same = [&](std::string_view a, std::string_view b) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(),
                          [](char p, char q) { return LowerAscii(p) == LowerAscii(q); });
    };
    if (name.empty())
        return ikNone;
    for (const TIconChoice& choice : IconChoices)
        if (same(choice.Name, name))
            return choice.Icon;
    return ikNone;
}
