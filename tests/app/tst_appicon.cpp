// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon: the window icon carries every size it promises, drawn
// on a transparent square, and the SVG the desktop's launchers show is the
// same logo: its shapes, painted here by a small SVG reader, cover the same
// pixels in the same colours as the window icon, which the program's own logo
// painter draws.

#include "app/AppIcon.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

const QColor kTileColor(0x63, 0x58, 0xF0);
const QColor kBandColor(0x7D, 0x70, 0xFF);

QString SourceFile(const QString& relative) {
    return QStringLiteral(QUORVEL_SOURCE_DIR "/") + relative;
}

// An SVG arc (circular, as in the logo) appended to Path, which is at From.
void AddArc(QPainterPath& path, QPointF from, QPointF to, double r, bool large, bool sweep) {
    const QPointF mid = (from - to) / 2;
    const double d2 = mid.x() * mid.x() + mid.y() * mid.y();
    if (d2 <= 0)
        return;
    r = std::max(r, std::sqrt(d2));
    const double coef = std::sqrt(std::max(0.0, (r * r - d2) / d2)) * (large == sweep ? -1 : 1);
    const QPointF centre = QPointF(coef * mid.y(), -coef * mid.x()) + (from + to) / 2;
    const double a0 = std::atan2(from.y() - centre.y(), from.x() - centre.x());
    double span = std::atan2(to.y() - centre.y(), to.x() - centre.x()) - a0;
    if (sweep && span < 0)
        span += 2 * std::numbers::pi;
    if (!sweep && span > 0)
        span -= 2 * std::numbers::pi;
    // SVG angles grow clockwise on screen, Qt's counter-clockwise.
    const double toDegrees = 180 / std::numbers::pi;
    path.arcTo(QRectF(centre - QPointF(r, r), QSizeF(2 * r, 2 * r)), -a0 * toDegrees,
               -span * toDegrees);
}

// The path data the logo uses: absolute M, L, H, V, A and Z.
QPainterPath ParsePathData(const QString& data) {
    static const QRegularExpression token(QStringLiteral("[MLHVAZ]|-?[0-9]*\\.?[0-9]+"));
    QStringList tokens;
    for (const QRegularExpressionMatch& m : token.globalMatch(data))
        tokens << m.captured();
    QPainterPath path;
    qsizetype at = 0;
    const auto next = [&] { return at < tokens.size() ? tokens[at++].toDouble() : 0.0; };
    QChar command;
    while (at < tokens.size()) {
        if (tokens[at][0].isLetter())
            command = tokens[at++][0];
        const QPointF now = path.currentPosition();
        if (command == 'M') {
            const double x = next();
            path.moveTo(x, next());
        } else if (command == 'L') {
            const double x = next();
            path.lineTo(x, next());
        } else if (command == 'H') {
            path.lineTo(next(), now.y());
        } else if (command == 'V') {
            path.lineTo(now.x(), next());
        } else if (command == 'A') {
            const double r = next();
            next(); // the second radius equals the first in a circular arc
            next(); // no rotation
            const bool large = next() != 0;
            const bool sweep = next() != 0;
            const double x = next();
            AddArc(path, now, QPointF(x, next()), r, large, sweep);
        } else if (command == 'Z') {
            path.closeSubpath();
        } else {
            QTest::qFail("unexpected path command", __FILE__, __LINE__);
            return path;
        }
    }
    return path;
}

double Number(const QXmlStreamAttributes& attributes, const char* name) {
    return attributes.value(QLatin1String(name)).toDouble();
}

// One shape element of the logo's SVG as a path in its user units.
QPainterPath ShapePath(const QXmlStreamReader& xml) {
    const QXmlStreamAttributes a = xml.attributes();
    QPainterPath path;
    if (xml.name() == QLatin1String("rect")) {
        const double r = Number(a, "rx");
        path.addRoundedRect(Number(a, "x"), Number(a, "y"), Number(a, "width"), Number(a, "height"),
                            r, r);
    } else if (xml.name() == QLatin1String("circle")) {
        const double r = Number(a, "r");
        path.addEllipse(QPointF(Number(a, "cx"), Number(a, "cy")), r, r);
    } else if (xml.name() == QLatin1String("polygon")) {
        QPolygonF polygon;
        for (const QString& pair : a.value("points").toString().split(' ', Qt::SkipEmptyParts)) {
            const QStringList xy = pair.split(',');
            polygon << QPointF(xy.value(0).toDouble(), xy.value(1).toDouble());
        }
        path.addPolygon(polygon);
        path.closeSubpath();
    } else if (xml.name() == QLatin1String("path")) {
        path = ParsePathData(a.value("d").toString());
    }
    return path;
}

struct TSvgLogo {
    QStringList Ids; // the shapes' ids, in painting order
    QImage Image;
};

// Paints the logo's SVG into a Size x Size transparent image.
TSvgLogo PaintSvg(const QString& file, int size) {
    TSvgLogo logo;
    logo.Image = QImage(size, size, QImage::Format_ARGB32_Premultiplied);
    logo.Image.fill(Qt::transparent);
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return logo;
    QPainter painter(&logo.Image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QXmlStreamReader xml(&in);
    QTransform toPixels;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("svg")) {
            const QStringList box = a.value("viewBox").toString().split(' ');
            if (box.size() == 4)
                toPixels = QTransform::fromScale(size / box[2].toDouble(), size / box[3].toDouble())
                               .translate(-box[0].toDouble(), -box[1].toDouble());
            continue;
        }
        QColor fill(a.value("fill").toString());
        if (a.hasAttribute("fill-opacity"))
            fill.setAlphaF(float(Number(a, "fill-opacity")));
        painter.setBrush(fill);
        painter.drawPath(toPixels.map(ShapePath(xml)));
        logo.Ids << a.value("id").toString();
    }
    if (xml.hasError())
        logo.Ids << QStringLiteral("XML error: ") + xml.errorString();
    return logo;
}

// The largest difference of one colour channel (alpha included) between two
// images of the same size.
int LargestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest =
                std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

} // namespace

class TAppIconTest : public QObject {
    Q_OBJECT

private slots:
    void iconCarriesEverySize_data() {
        QTest::addColumn<int>("size");
        for (const int size : kAppIconSizes)
            QTest::addRow("%d px", size) << size;
    }
    void iconCarriesEverySize() {
        QFETCH(int, size);
        const QIcon icon = AppIcon();
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        QCOMPARE(image.convertToFormat(QImage::Format_ARGB32),
                 AppIconImage(size).convertToFormat(QImage::Format_ARGB32));

        // The logo fills the square: rounded upper corners let the
        // background show, the tile and the band reach the edges.
        const int last = size - 1;
        QVERIFY(qAlpha(image.pixel(0, 0)) < 64);
        QVERIFY(qAlpha(image.pixel(last, 0)) < 64);
        QCOMPARE(image.pixelColor(size / 2, 0), kTileColor);
        QCOMPARE(image.pixelColor(0, size / 3), kTileColor);
        QCOMPARE(image.pixelColor(0, last), kBandColor);
        QCOMPARE(image.pixelColor(last, last), kBandColor);
    }

    void iconImageOfNoSize() {
        QVERIFY(AppIconImage(0).isNull());
        QVERIFY(AppIconImage(-48).isNull());
    }

    void svgIsTheLogo_data() {
        QTest::addColumn<int>("size");
        for (const int size : {24, 48, 240})
            QTest::addRow("%d px", size) << size;
    }
    void svgIsTheLogo() {
        QFETCH(int, size);
        const TSvgLogo svg = PaintSvg(SourceFile(QStringLiteral("data/quorvel.svg")), size);
        QCOMPARE(svg.Ids, QStringList({"tile", "band", "flap", "body", "clasp", "button"}));
        const QImage painted = AppIconImage(size);
        // The same shapes rasterize to the same pixels; one step is left for
        // the painter's single-precision coordinates. A shape moved by a tenth
        // of a design unit or a colour off by two steps fails.
        const int difference = LargestDifference(svg.Image, painted);
        QVERIFY2(difference <= 1,
                 qPrintable(QStringLiteral("largest difference %1").arg(difference)));
    }
};

QTEST_MAIN(TAppIconTest)
#include "tst_appicon.moc"
