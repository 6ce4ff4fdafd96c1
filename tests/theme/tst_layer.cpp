// SPDX-License-Identifier: GPL-3.0-or-later
#include "theme/Layer.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

const QColor kBlack(Qt::black);
const QColor kWhite(Qt::white);

// Coverage of white ink over black: the red channel.
int Ink(const QImage& img, int x, int y) {
    return qRed(img.pixel(x, y));
}

// Sum of ink outside the rectangle [x1, x2) x [y1, y2).
int InkOutside(const QImage& img, int x1, int y1, int x2, int y2) {
    int sum = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (x < x1 || x >= x2 || y < y1 || y >= y2)
                sum += Ink(img, x, y);
    return sum;
}

} // namespace

class TestLayer : public QObject {
    Q_OBJECT

private slots:
    void newLayerSize_data();
    void newLayerSize();
    void newLayerIsOpaqueBackground();
    void newLayerAtDevicePixelRatio();
    void fillRoundRectCoversExactlyItsRectangle();
    void strokeRoundRectStaysInside();
    void strokeRoundRectSmallRadiusHasSquareInnerCorners();
    void strokeRoundRectWiderThanShapeFillsIt();
    void fillRoundRectCornersKeepsSquareCorners();
    void strokeLineUsesEdgeCoordinatesAndRoundEnds();
    void arcFollowsScreenAngles();
    void rightToLeftMirrorsAboutItsWidth_data();
    void rightToLeftMirrorsAboutItsWidth();
};

void TestLayer::newLayerSize_data() {
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("normal") << 30 << 20 << QSize(30, 20);
    QTest::newRow("zero width") << 0 << 20 << QSize(1, 20);
    QTest::newRow("negative height") << 30 << -5 << QSize(30, 1);
    QTest::newRow("both zero") << 0 << 0 << QSize(1, 1);
    QTest::newRow("both negative") << -100 << INT_MIN << QSize(1, 1);
}

void TestLayer::newLayerSize() {
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(QSize, expected);
    TLayer layer = NewLayer(w, h, kWhite);
    QCOMPARE(QSize(layer.Width(), layer.Height()), expected);
    QCOMPARE(layer.Image().size(), expected);
}

void TestLayer::newLayerIsOpaqueBackground() {
    TLayer layer = NewLayer(4, 3, QColor(0x12, 0x34, 0x56));
    const QImage& img = layer.Image();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            QCOMPARE(img.pixel(x, y), QRgb(0xFF123456));
}

void TestLayer::newLayerAtDevicePixelRatio() {
    TLayer layer = NewLayer(10, 5, kBlack, 2.0);
    FillRoundRect(layer, 0, 0, 5, 5, 0, kWhite);
    const QImage& img = layer.Image();
    QCOMPARE(img.size(), QSize(20, 10));
    QCOMPARE(img.devicePixelRatio(), 2.0);
    // Coordinates stay in layer pixels: the left half is filled.
    QCOMPARE(Ink(img, 9, 5), 255);
    QCOMPARE(Ink(img, 10, 5), 0);
}

void TestLayer::fillRoundRectCoversExactlyItsRectangle() {
    TLayer layer = NewLayer(20, 10, kBlack);
    FillRoundRect(layer, 0, 0, 20, 10, 0, kWhite);
    const QImage& img = layer.Image();
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            QCOMPARE(Ink(img, x, y), 255);
}

void TestLayer::strokeRoundRectStaysInside() {
    TLayer layer = NewLayer(120, 60, kBlack);
    StrokeRoundRect(layer, 10, 10, 110, 50, 10, kWhite, 2);
    const QImage& img = layer.Image();
    QCOMPARE(InkOutside(img, 10, 10, 110, 50), 0);
    // A 2-pixel pen along the straight edges, nothing inside.
    QCOMPARE(Ink(img, 60, 10), 255);
    QCOMPARE(Ink(img, 60, 11), 255);
    QCOMPARE(Ink(img, 60, 12), 0);
    QCOMPARE(Ink(img, 10, 30), 255);
    QCOMPARE(Ink(img, 109, 30), 255);
    // The outer edge is a radius-10 arc: the corner pixel stays empty and the
    // pen crosses the diagonal between radius 8 and 10 from (20, 20).
    QCOMPARE(Ink(img, 10, 10), 0);
    QCOMPARE(Ink(img, 11, 11), 0);
    QVERIFY(Ink(img, 13, 13) > 200);
    QCOMPARE(Ink(img, 16, 16), 0);
}

void TestLayer::strokeRoundRectSmallRadiusHasSquareInnerCorners() {
    TLayer layer = NewLayer(40, 40, kBlack);
    StrokeRoundRect(layer, 0, 0, 40, 40, 1, kWhite, 6);
    const QImage& img = layer.Image();
    QCOMPARE(Ink(img, 5, 5), 255);
    QCOMPARE(Ink(img, 6, 6), 0);
    QCOMPARE(Ink(img, 5, 20), 255);
    QCOMPARE(Ink(img, 6, 20), 0);
}

void TestLayer::strokeRoundRectWiderThanShapeFillsIt() {
    TLayer layer = NewLayer(20, 20, kBlack);
    StrokeRoundRect(layer, 5, 5, 8, 15, 0, kWhite, 4);
    const QImage& img = layer.Image();
    QCOMPARE(InkOutside(img, 5, 5, 8, 15), 0);
    QCOMPARE(Ink(img, 6, 10), 255);
}

void TestLayer::fillRoundRectCornersKeepsSquareCorners() {
    TLayer layer = NewLayer(40, 40, kBlack);
    FillRoundRectCorners(layer, 0, 0, 40, 40, 10, kWhite, cnTopLeft | cnBottomRight);
    const QImage& img = layer.Image();
    QCOMPARE(Ink(img, 0, 0), 255);
    QCOMPARE(Ink(img, 39, 39), 255);
    QCOMPARE(Ink(img, 39, 0), 0);
    QCOMPARE(Ink(img, 0, 39), 0);
    QCOMPARE(Ink(img, 20, 20), 255);
}

void TestLayer::strokeLineUsesEdgeCoordinatesAndRoundEnds() {
    TLayer layer = NewLayer(10, 10, kBlack);
    StrokeLine(layer, 5, 2, 5, 8, kWhite, 2);
    const QImage& img = layer.Image();
    // Pixels 4 and 5 straddle x = 5 fully; 3 and 6 stay empty.
    QCOMPARE(Ink(img, 4, 5), 255);
    QCOMPARE(Ink(img, 5, 5), 255);
    QCOMPARE(Ink(img, 3, 5), 0);
    QCOMPARE(Ink(img, 6, 5), 0);
    // Round ends reach one pen radius past the end points, not a corner.
    QVERIFY(Ink(img, 4, 1) > 0);
    QCOMPARE(Ink(img, 4, 0), 0);
    QVERIFY(Ink(img, 4, 8) > 0);
    QCOMPARE(Ink(img, 4, 9), 0);
}

void TestLayer::arcFollowsScreenAngles() {
    // 0 to 90 degrees is the upper-right quarter: counter-clockwise from the
    // right, y growing downwards.
    TLayer layer = NewLayer(40, 40, kBlack);
    StrokeArc(layer, 20, 20, 10, 0, 90, kWhite, 2);
    const QImage& img = layer.Image();
    QVERIFY(Ink(img, 29, 19) > 100); // right, just above the centre line
    QVERIFY(Ink(img, 20, 10) > 100); // top
    QCOMPARE(Ink(img, 10, 20), 0);   // left
    QCOMPARE(Ink(img, 20, 30), 0);   // bottom
}

void TestLayer::rightToLeftMirrorsAboutItsWidth_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("width");
    // 101 x 1.25 = 126.25 and 101 x 1.5 = 151.5: the raster is a fraction of
    // a pixel wider than the layer.
    QTest::newRow("1.25, whole pixels") << 1.25 << 120;
    QTest::newRow("1.25, ends inside a pixel") << 1.25 << 101;
    QTest::newRow("1.5, ends inside a pixel") << 1.5 << 101;
    QTest::newRow("1.75, ends inside a pixel") << 1.75 << 101;
}

void TestLayer::rightToLeftMirrorsAboutItsWidth() {
    // Shapes drawn into a right-to-left layer land exactly where their
    // mirror images about the layer's width land in a left-to-right one.
    QFETCH(qreal, ratio);
    QFETCH(int, width);
    const float w = float(width);
    TLayer mirrored(width, 30, kBlack, ratio, Qt::RightToLeft);
    FillRoundRect(mirrored, 0, 2, 10.5f, 28, 4, kWhite);
    StrokeLine(mirrored, 30.3f, 5, 44.8f, 25, kWhite, 1.5f);
    FillCircle(mirrored, w - 6.2f, 15, 5, kWhite);
    TLayer direct(width, 30, kBlack, ratio);
    FillRoundRect(direct, w - 10.5f, 2, w, 28, 4, kWhite);
    StrokeLine(direct, w - 30.3f, 5, w - 44.8f, 25, kWhite, 1.5f);
    FillCircle(direct, 6.2f, 15, 5, kWhite);
    const QImage& a = mirrored.Image();
    const QImage& b = direct.Image();
    QCOMPARE(a.size(), b.size());
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            worst = std::max(worst, std::abs(Ink(a, x, y) - Ink(b, x, y)));
    QVERIFY2(worst <= 2, qPrintable(QString("differs by %1").arg(worst)));
    // The bar drawn from x = 0 covers the last whole device column.
    QCOMPARE(Ink(a, int(std::floor(width * ratio)) - 1, a.height() / 2), 255);
}

QTEST_MAIN(TestLayer)
#include "tst_layer.moc"
