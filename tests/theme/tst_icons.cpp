// SPDX-License-Identifier: GPL-3.0-or-later
#include "theme/Icons.h"
#include "theme/Layer.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

namespace {

// Icons are drawn in white on an opaque black image, so the red channel of a
// pixel is the ink coverage of that pixel (0..255).
QImage BlackImage(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    return img;
}

QImage Render(int icon, int w, int h, float x, float y, float size) {
    QImage img = BlackImage(w, h);
    QPainter p(&img);
    DrawIcon(p, TIconKind(icon), x, y, size, Qt::white);
    return img;
}

int Ink(const QImage& img, int x, int y) {
    return qRed(img.pixel(x, y));
}

// Ink across one pixel row, in pixels of full coverage.
double RowInk(const QImage& img, int y, int x0, int x1) {
    int sum = 0;
    for (int x = x0; x < x1; ++x)
        sum += Ink(img, x, y);
    return sum / 255.0;
}

// Icon in white on a black layer of Width x Height at Ratio, drawn at (X, Y).
QImage RenderInLayer(TIconKind icon, int width, int height, qreal ratio,
                     Qt::LayoutDirection direction, float x, float y, float size) {
    TLayer layer(width, height, Qt::black, ratio, direction);
    const QTransform before = layer.transform();
    DrawIcon(layer, icon, x, y, size, Qt::white);
    if (layer.transform() != before)
        return QImage(); // DrawIcon must hand the painter back as it was
    return layer.Image();
}

int WorstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return 256;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            worst = std::max(worst, std::abs(Ink(a, x, y) - Ink(b, x, y)));
    return worst;
}

} // namespace

class TestIcons : public QObject {
    Q_OBJECT
private slots:
    void nothingForOutOfRangeIcons_data() {
        QTest::addColumn<int>("icon");
        QTest::newRow("none") << 0;
        QTest::newRow("one past the last") << 56;
        QTest::newRow("negative") << -1;
        QTest::newRow("huge") << 1000000;
    }
    void nothingForOutOfRangeIcons() {
        QFETCH(int, icon);
        QCOMPARE(Render(icon, 32, 32, 4, 4, 24), BlackImage(32, 32));
    }

    void plusStrokeAtSize24() {
        // The vertical bar runs from (12, 5) to (12, 19) with a 1.9 pen, i.e.
        // x from 11.05 to 12.95 plus round caps reaching 0.95 beyond the ends.
        const QImage img = Render(ikPlus, 24, 24, 0, 0, 24);
        for (int y = 5; y <= 18; ++y) {
            if (y == 11 || y == 12)
                continue; // the horizontal bar crosses here
            QVERIFY2(Ink(img, 11, y) > 200 && Ink(img, 12, y) > 200,
                     qPrintable(QString::number(y)));
            QCOMPARE(Ink(img, 10, y), 0);
            QCOMPARE(Ink(img, 13, y), 0);
            QVERIFY(qAbs(RowInk(img, y, 0, 24) - 1.9) < 0.08);
        }
        // Round caps: partly covered rows just beyond each end, nothing further.
        QVERIFY(Ink(img, 11, 4) > 0 && Ink(img, 11, 4) < 200);
        QVERIFY(Ink(img, 12, 19) > 0 && Ink(img, 12, 19) < 200);
        QCOMPARE(RowInk(img, 3, 0, 24), 0.0);
        QCOMPARE(RowInk(img, 20, 0, 24), 0.0);
        // A round cap covers less of its corner pixel than a square one would.
        QVERIFY(Ink(img, 11, 4) < Ink(img, 11, 5));
    }

    void penWidth_data() {
        QTest::addColumn<float>("size");
        QTest::addColumn<float>("width");
        QTest::newRow("12 px keeps the minimum") << 12.0f << 1.3f;
        QTest::newRow("16 px keeps the minimum") << 16.0f << 1.3f;
        QTest::newRow("18 px") << 18.0f << 1.425f;
        QTest::newRow("24 px") << 24.0f << 1.9f;
        QTest::newRow("48 px") << 48.0f << 3.8f;
    }
    void penWidth() {
        QFETCH(float, size);
        QFETCH(float, width);
        QCOMPARE(IconPenWidth(size), width);
    }

    void penMinimumIsDrawnAtSize12() {
        // ikPlus at size 12: vertical bar at x = 6, rows 2.5..9.5. The ink
        // across a row of the bar is the pen width: 1.3, not 1.9 x 0.5.
        const QImage img = Render(ikPlus, 12, 12, 0, 0, 12);
        for (int y : {3, 4, 8})
            QVERIFY2(qAbs(RowInk(img, y, 0, 12) - 1.3) < 0.08,
                     qPrintable(QString::number(RowInk(img, y, 0, 12))));
    }

    void everyIconStaysInItsBox_data() {
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("size");
        for (int size : {16, 24, 48})
            for (int icon = 1; icon <= kLastIconKind; ++icon)
                QTest::addRow("icon %d at %d px", icon, size) << icon << size;
    }
    void everyIconStaysInItsBox() {
        QFETCH(int, icon);
        QFETCH(int, size);
        // Offset by a fraction so the mapping is exercised off the pixel grid.
        const float x = 10.5f, y = 7.25f;
        const int w = size + 20, h = size + 20;
        const QImage img = Render(icon, w, h, x, y, float(size));
        int inside = 0;
        for (int py = 0; py < h; ++py) {
            for (int px = 0; px < w; ++px) {
                const bool inBox = px + 1 > x && px < x + size && py + 1 > y && py < y + size;
                if (inBox)
                    inside += Ink(img, px, py) > 0;
                else
                    QVERIFY2(Ink(img, px, py) == 0,
                             qPrintable(QString("ink at %1,%2").arg(px).arg(py)));
            }
        }
        // A line icon covers a real part of its box, not a dot.
        QVERIFY2(inside >= size, qPrintable(QString::number(inside)));
    }

    void outlinesAreNotFilled_data() {
        QTest::addColumn<int>("icon");
        QTest::addColumn<QPointF>("centre");
        QTest::newRow("star") << int(ikStar) << QPointF(12, 12.8);
        QTest::newRow("gear") << int(ikGear) << QPointF(12, 7); // between hub and rim
        QTest::newRow("heart") << int(ikHeart) << QPointF(8, 10);
        QTest::newRow("tag") << int(ikTag) << QPointF(12, 12);
    }
    void outlinesAreNotFilled() {
        QFETCH(int, icon);
        QFETCH(QPointF, centre);
        const QImage img = Render(icon, 48, 48, 0, 0, 48);
        QCOMPARE(Ink(img, int(centre.x() * 2), int(centre.y() * 2)), 0);
    }

    void contrastFillsTheLeftHalf() {
        const QImage img = Render(ikContrast, 48, 48, 0, 0, 48);
        QCOMPARE(Ink(img, 16, 24), 255); // inside the left half-disc
        QCOMPARE(Ink(img, 32, 24), 0);   // the right half stays open
    }

    void chevronsPointTheirWay() {
        // The tip of the left chevron is at the left, the right one's at the right.
        const QImage left = Render(ikChevronLeft, 48, 48, 0, 0, 48);
        const QImage right = Render(ikChevronRight, 48, 48, 0, 0, 48);
        QVERIFY(Ink(left, 17, 24) > 200);
        QCOMPARE(Ink(left, 30, 24), 0);
        QVERIFY(Ink(right, 30, 24) > 200);
        QCOMPARE(Ink(right, 17, 24), 0);
    }

    void rightToLeftKeepsSymbolsAndTurnsArrows_data() {
        QTest::addColumn<int>("icon");
        QTest::addColumn<bool>("turns");
        QTest::addColumn<qreal>("ratio");
        for (const qreal ratio : {1.0, 1.5}) {
            const QByteArray at = " at " + QByteArray::number(ratio);
            QTest::newRow("check" + at) << int(ikCheck) << false << ratio;
            QTest::newRow("search" + at) << int(ikSearch) << false << ratio;
            QTest::newRow("cart" + at) << int(ikCart) << false << ratio;
            QTest::newRow("travel plane" + at) << int(ikPlane) << false << ratio;
            QTest::newRow("chevron left" + at) << int(ikChevronLeft) << true << ratio;
            QTest::newRow("chevron right" + at) << int(ikChevronRight) << true << ratio;
            QTest::newRow("log out" + at) << int(ikLogout) << true << ratio;
            QTest::newRow("trend" + at) << int(ikTrend) << true << ratio;
        }
    }
    void rightToLeftKeepsSymbolsAndTurnsArrows() {
        // A right-to-left layer puts every icon in its mirrored place; only
        // icons that show a direction come out mirrored there, the others
        // look exactly as they do left to right.
        QFETCH(int, icon);
        QFETCH(bool, turns);
        QFETCH(qreal, ratio);
        // 60 x 1.5 = 90 whole device pixels, so the raster mirrors exactly.
        constexpr int kWidth = 60, kHeight = 32;
        constexpr float kX = 6, kY = 4, kSize = 24;
        const auto kind = TIconKind(icon);
        const QImage rtl =
            RenderInLayer(kind, kWidth, kHeight, ratio, Qt::RightToLeft, kX, kY, kSize);
        QVERIFY2(!rtl.isNull(), "the painter's transform changed");
        const QImage mirrored =
            RenderInLayer(kind, kWidth, kHeight, ratio, Qt::LeftToRight, kX, kY, kSize)
                .mirrored(true, false);
        const QImage kept = RenderInLayer(kind, kWidth, kHeight, ratio, Qt::LeftToRight,
                                          kWidth - kX - kSize, kY, kSize);
        // Each row's icon looks different mirrored, so the row tells the two apart.
        QVERIFY(WorstDifference(mirrored, kept) > 100);
        const int worst = WorstDifference(rtl, turns ? mirrored : kept);
        QVERIFY2(worst <= 2, qPrintable(QString("differs by %1").arg(worst)));
    }

    void colourIsDrawnOpaque() {
        QImage img = BlackImage(48, 48);
        QPainter p(&img);
        DrawIcon(p, ikMore, 0, 0, 48, QColor(10, 200, 30, 40));
        p.end();
        QCOMPARE(img.pixel(24, 24), qRgb(10, 200, 30));
    }

    void iconByName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("icon");
        QTest::newRow("Food") << "Food" << 38;
        QTest::newRow("FOOD") << "FOOD" << 38;
        QTest::newRow("food") << "food" << 38;
        QTest::newRow("other is the tag") << "other" << 12;
        QTest::newRow("trend, last row") << "Trend" << 55;
        QTest::newRow("entertainment") << "ENTERTAINMENT" << 45;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("unlisted") << "pizza" << 0;
        QTest::newRow("icon name, not a choice") << "gear" << 0;
        QTest::newRow("trailing space") << "food " << 0;
        QTest::newRow("prefix") << "foo" << 0;
        QTest::newRow("non-ASCII fold is not applied") << QString::fromUtf8("FÖOD") << 0;
    }
    void iconByName() {
        QFETCH(QString, name);
        QFETCH(int, icon);
        QCOMPARE(IconByName(name.toStdString()), icon);
    }

    void iconChoicesTable() {
        const char* names[] = {"food",   "coffee",        "cart",  "shopping",  "car",
                               "travel", "home",          "bills", "internet",  "phone",
                               "health", "entertainment", "gift",  "education", "work",
                               "card",   "star",          "other", "trend"};
        const int icons[] = {38, 39, 28, 40, 41, 42, 34, 43, 32, 33,
                             44, 45, 46, 47, 35, 26, 36, 12, 55};
        QCOMPARE(IconChoices.size(), size_t(19));
        for (size_t i = 0; i < IconChoices.size(); ++i) {
            QVERIFY(IconChoices[i].Name == std::string_view(names[i]));
            QCOMPARE(IconChoices[i].Icon, icons[i]);
        }
    }
};

QTEST_MAIN(TestIcons)
#include "tst_icons.moc"
