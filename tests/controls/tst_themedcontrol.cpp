// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlTestSupport.h"
#include "controls/Button.h"
#include "controls/StatCard.h"
#include "controls/Surface.h"
#include "controls/TextLabel.h"
#include "controls/ThemedControl.h"
#include "controls/Toggle.h"
#include "tests/LookScope.h"
#include "theme/Icons.h"
#include "theme/Palette.h"

#include <QAccessible>
#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace controltest;

namespace {

// Paints a block into the left quarter of its layer and a caption at the
// left edge, so mirroring can be seen; counts its paints.
class TProbe : public TThemedControl {
public:
    using TThemedControl::TThemedControl;
    int Paints = 0;

protected:
    void Paint(QPainter& canvas) override {
        ++Paints;
        TLayer layer = NewControlLayer(ParentBackgroundColor());
        FillRoundRect(layer, 0, 0, width() / 4.0f, height(), 0, Palette(prAccent));
        BlitLayer(canvas, layer);
    }
};

// Columns of the image whose pixels differ from the background.
std::pair<int, int> InkColumns(const QImage& image, const QColor& background) {
    return controltest::InkColumns(image, image.rect(),
                                   [&](const QColor& c) { return c != background; });
}

} // namespace

class TestThemedControl : public QObject {
    Q_OBJECT

private slots:
    void init() { ResetLook(); }

    void backgroundWalksUpToThemedAncestor();
    void backgroundOnAFormIsPage();
    void backgroundStopsAtAWindow();
    void paintsOpaquely();
    void roundedSurfaceShowsParentInCorners();
    void roundedSurfaceIgnoresLines();
    void squareSurfaceSideLine_data();
    void squareSurfaceSideLine();
    void squareSurfaceEdgeLinesAndBorder();
    void surfaceReportsResize();
    void blitLayerMirrorsInRightToLeft_data();
    void blitLayerMirrorsInRightToLeft();
    void layerFollowsRenderRatio();
    void rightToLeftIsExactMirrorAtFractionalRatios_data();
    void rightToLeftIsExactMirrorAtFractionalRatios();
    void mirrorX_data();
    void mirrorX();
    void labelAlignment_data();
    void labelAlignment();
    void labelEllipsisStaysInside();
    void labelNeverTakesFocus();
    void repaintTreeReachesEveryControl();
    void accessibility();
};

void TestThemedControl::backgroundWalksUpToThemedAncestor() {
    TSurface page;
    auto* card = new TSurface(&page);
    card->SetFillRole(prSurface);
    auto* plain = new QWidget(card); // an ordinary widget in between
    auto* probe = new TProbe(plain);
    QCOMPARE(probe->ParentBackgroundColor(), Palette(prSurface));
    QCOMPARE(probe->BackgroundColor(), Palette(prSurface));
    // A surface answers its own fill for its children, the parent's for itself.
    QCOMPARE(card->BackgroundColor(), Palette(prSurface));
    QCOMPARE(card->ParentBackgroundColor(), Palette(prPage));
}

void TestThemedControl::backgroundOnAFormIsPage() {
    QWidget form;
    QPalette pal = form.palette();
    pal.setColor(QPalette::Window, Qt::darkGreen);
    form.setPalette(pal);
    auto* probe = new TProbe(&form);
    QCOMPARE(probe->BackgroundColor(), Palette(prPage));
}

void TestThemedControl::backgroundStopsAtAWindow() {
    TSurface owner;
    owner.SetFillRole(prSurface);
    auto* dialog = new QDialog(&owner); // its own window
    auto* probe = new TProbe(dialog);
    QCOMPARE(probe->BackgroundColor(), Palette(prPage));
}

void TestThemedControl::paintsOpaquely() {
    TSurface surface;
    QVERIFY(surface.testAttribute(Qt::WA_OpaquePaintEvent));
    QVERIFY(!surface.autoFillBackground());
}

void TestThemedControl::roundedSurfaceShowsParentInCorners() {
    TSurface parent;
    parent.SetFillRole(prSurface);
    parent.resize(200, 120);
    auto* card = new TSurface(&parent);
    card->SetFillRole(prSurfaceAlt);
    card->SetRadius(22);
    card->setGeometry(20, 20, 160, 80);
    const QImage image = Render(card);
    for (const QPoint corner : {QPoint(0, 0), QPoint(159, 0), QPoint(0, 79), QPoint(159, 79)})
        QCOMPARE(At(image, corner.x(), corner.y()), Palette(prSurface));
    QCOMPARE(At(image, 80, 40), Palette(prSurfaceAlt));
    QCOMPARE(At(image, 80, 0), Palette(prSurfaceAlt));
}

void TestThemedControl::roundedSurfaceIgnoresLines() {
    TSurface surface;
    surface.SetFillRole(prSurface);
    surface.SetRadius(10);
    surface.SetTopLine(true);
    surface.SetSideLine(true);
    surface.SetBottomLine(true);
    surface.resize(100, 50);
    const QImage image = Render(&surface);
    QCOMPARE(At(image, 50, 0), Palette(prSurface));
    QCOMPARE(At(image, 99, 25), Palette(prSurface));
    QCOMPARE(At(image, 50, 49), Palette(prSurface));
}

void TestThemedControl::squareSurfaceSideLine_data() {
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<int>("lineColumn");
    QTest::addColumn<int>("plainColumn");
    QTest::newRow("left to right: last column") << false << 79 << 0;
    QTest::newRow("right to left: first column") << true << 0 << 79;
}

void TestThemedControl::squareSurfaceSideLine() {
    QFETCH(bool, rightToLeft);
    QFETCH(int, lineColumn);
    QFETCH(int, plainColumn);
    const TDirectionScope direction(rightToLeft);
    TSurface surface;
    surface.SetFillRole(prSidebar);
    surface.SetSideLine(true);
    surface.resize(80, 40);
    const QImage image = Render(&surface);
    for (int y = 0; y < 40; ++y) {
        QCOMPARE(At(image, lineColumn, y), Palette(prBorder));
        QCOMPARE(At(image, plainColumn, y), Palette(prSidebar));
    }
    QCOMPARE(At(image, lineColumn == 0 ? 1 : 78, 20), Palette(prSidebar));
}

void TestThemedControl::squareSurfaceEdgeLinesAndBorder() {
    TSurface lines;
    lines.SetFillRole(prSurface);
    lines.SetTopLine(true);
    lines.SetBottomLine(true);
    lines.resize(60, 30);
    QImage image = Render(&lines);
    QCOMPARE(At(image, 30, 0), Palette(prBorder));
    QCOMPARE(At(image, 30, 29), Palette(prBorder));
    QCOMPARE(At(image, 30, 1), Palette(prSurface));
    QCOMPARE(At(image, 0, 15), Palette(prSurface));

    TSurface boxed;
    boxed.SetBorder(true);
    boxed.resize(60, 30);
    image = Render(&boxed);
    for (const QPoint p : {QPoint(0, 15), QPoint(59, 15), QPoint(30, 0), QPoint(30, 29)})
        QCOMPARE(At(image, p.x(), p.y()), Palette(prBorder));
    QCOMPARE(At(image, 1, 15), Palette(prPage));
}

void TestThemedControl::surfaceReportsResize() {
    TSurface surface;
    ShowOffscreen(surface);
    QObject* sender = nullptr;
    QSize seen;
    surface.OnResized = [&](QObject* s) {
        sender = s;
        seen = surface.size();
    };
    surface.resize(123, 45);
    QCOMPARE(sender, &surface);
    QCOMPARE(seen, QSize(123, 45));
}

void TestThemedControl::blitLayerMirrorsInRightToLeft_data() {
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("left to right") << false << 0 << 24;
    QTest::newRow("right to left") << true << 75 << 99;
}

void TestThemedControl::blitLayerMirrorsInRightToLeft() {
    QFETCH(bool, rightToLeft);
    QFETCH(int, first);
    QFETCH(int, last);
    const TDirectionScope direction(rightToLeft);
    TProbe probe;
    probe.resize(100, 20);
    const auto [inkFirst, inkLast] = InkColumns(Render(&probe), Palette(prPage));
    QCOMPARE(inkFirst, first);
    QCOMPARE(inkLast, last);
}

void TestThemedControl::layerFollowsRenderRatio() {
    // Rendered at twice the density, a rounded edge gets twice the detail:
    // the layer is drawn at the target's ratio, not scaled up afterwards.
    TSurface parent;
    parent.SetFillRole(prSurface);
    parent.resize(60, 60);
    auto* card = new TSurface(&parent);
    card->SetFillRole(prAccent);
    card->SetRadius(20);
    card->resize(40, 40);
    const QImage image = Render(card, 2.0);
    QCOMPARE(image.size(), QSize(80, 80));
    // Along the top edge the arc meets the straight part at x = 20 layer
    // pixels (40 raster pixels); the half-pixel raster steps inside the
    // corner differ from each other, which a scaled-up image cannot do.
    int distinctSteps = 0;
    for (int x = 0; x + 1 < 40; x += 2)
        if (image.pixel(x, 2) != image.pixel(x + 1, 2))
            ++distinctSteps;
    QVERIFY(distinctSteps > 0);
}

namespace {

// Controls without text (text keeps its reading direction and is not
// mirrored), each with shapes and an icon that only look right mirrored when
// they land on the right device pixels. The icons show a direction, so they
// turn round with the rest (a symbol is drawn unmirrored in its mirrored
// place instead, which tst_icons checks).
std::unique_ptr<QWidget> MirrorSample(const QString& kind, int width) {
    if (kind == "button") {
        auto button = std::make_unique<TModernButton>(QString(), bkPrimary);
        button->SetIcon(ikExternal);
        button->SetContentAlign(Qt::AlignLeft);
        button->resize(width, 38);
        return button;
    }
    if (kind == "toggle") {
        auto toggle = std::make_unique<TToggleSwitch>();
        toggle->SetChecked(true);
        toggle->resize(width, 26);
        return toggle;
    }
    if (kind == "stat card") {
        auto card = std::make_unique<TStatCard>();
        card->SetData(ikTrend, QColor(), QString(), QString(), QString());
        card->resize(width, 104);
        return card;
    }
    auto surface = std::make_unique<TSurface>();
    surface->SetFillRole(prAccent);
    surface->SetRadius(12);
    surface->SetBorder(true);
    surface->resize(width, 40);
    return surface;
}

} // namespace

void TestThemedControl::rightToLeftIsExactMirrorAtFractionalRatios_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("width");
    // Widths that fill whole device pixels (120 x 1.25 = 150) and widths that
    // end inside one (101 x 1.25 = 126.25, 101 x 1.5 = 151.5).
    for (const char* kind : {"button", "toggle", "stat card", "surface"})
        for (const qreal ratio : {1.25, 1.5})
            for (const int width : {120, 101})
                QTest::addRow("%s at %.2f, %d wide", kind, ratio, width)
                    << QString(kind) << ratio << width;
}

void TestThemedControl::rightToLeftIsExactMirrorAtFractionalRatios() {
    QFETCH(QString, kind);
    QFETCH(qreal, ratio);
    QFETCH(int, width);
    const auto ltrControl = MirrorSample(kind, width);
    const QImage ltr = Render(ltrControl.get(), ratio);
    const TDirectionScope direction(true);
    const auto rtlControl = MirrorSample(kind, width);
    const QImage rtl = Render(rtlControl.get(), ratio);
    QCOMPARE(rtl.size(), ltr.size());
    // Anti-aliasing may round a mirrored edge pixel differently by a step.
    constexpr int kTolerance = 2;
    const qreal deviceWidth = width * ratio;
    if (deviceWidth == std::floor(deviceWidth)) {
        // Whole pixels: column by column the mirror image.
        const QImage mirrored = ltr.mirrored(true, false);
        for (int y = 0; y < rtl.height(); ++y)
            for (int x = 0; x < rtl.width(); ++x)
                if (Distance(At(rtl, x, y), At(mirrored, x, y)) > kTolerance)
                    QFAIL(qPrintable(QString("differs at (%1, %2)").arg(x).arg(y)));
        return;
    }
    // The control ends inside a device pixel, so a mirrored column straddles
    // two columns of the original; but the straight edges of the control
    // must trade places unchanged: what the left-to-right control shows in
    // its first and last whole columns, the right-to-left one shows in its
    // last and first. A picture mirrored about the raster's rounded-up width
    // instead loses its trailing edge and starts with a partial column.
    if (kind == "toggle")
        return; // its shapes do not reach the edges
    const int last = int(std::floor(deviceWidth)) - 1;
    const int margin = int(std::ceil(16 * ratio)); // below the rounded corners
    for (int y = margin; y < rtl.height() - margin; ++y) {
        QVERIFY2(Distance(At(rtl, 0, y), At(ltr, last, y)) <= kTolerance,
                 qPrintable(QString("start edge, row %1").arg(y)));
        QVERIFY2(Distance(At(rtl, last, y), At(ltr, 0, y)) <= kTolerance,
                 qPrintable(QString("end edge, row %1").arg(y)));
    }
}

void TestThemedControl::mirrorX_data() {
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("expected");
    QTest::newRow("ltr 0") << false << 0 << 0;
    QTest::newRow("ltr 37") << false << 37 << 37;
    QTest::newRow("rtl 0") << true << 0 << 99;
    QTest::newRow("rtl last") << true << 99 << 0;
}

void TestThemedControl::mirrorX() {
    QFETCH(bool, rightToLeft);
    QFETCH(int, x);
    QFETCH(int, expected);
    const TDirectionScope direction(rightToLeft);
    TProbe probe;
    probe.resize(100, 10);
    QCOMPARE(probe.MirrorX(x), expected);
}

void TestThemedControl::labelAlignment_data() {
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::addColumn<bool>("atRight");
    const Qt::Alignment start = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment end = Qt::AlignRight | Qt::AlignVCenter;
    QTest::newRow("start, left to right") << false << start << false;
    QTest::newRow("start, right to left") << true << start << true;
    QTest::newRow("end, left to right") << false << end << true;
    QTest::newRow("end, right to left") << true << end << false;
    // Without a horizontal flag Qt draws at the left, so that is the start.
    const Qt::Alignment vertical = Qt::AlignVCenter;
    QTest::newRow("no horizontal flag, left to right") << false << vertical << false;
    QTest::newRow("no horizontal flag, right to left") << true << vertical << true;
}

void TestThemedControl::labelAlignment() {
    QFETCH(bool, rightToLeft);
    QFETCH(Qt::Alignment, alignment);
    QFETCH(bool, atRight);
    const TDirectionScope direction(rightToLeft);
    TTextLabel label(QStringLiteral("Total"));
    label.SetAlignment(alignment);
    label.resize(300, 30);
    const auto [first, last] = InkColumns(Render(&label), Palette(prPage));
    QVERIFY(first >= 0);
    if (atRight)
        QVERIFY2(last > 290 && first > 200, qPrintable(QString::number(last)));
    else
        QVERIFY2(first < 10 && last < 100, qPrintable(QString::number(first)));
}

void TestThemedControl::labelEllipsisStaysInside() {
    TSurface parent;
    parent.resize(400, 40);
    auto* label = new TTextLabel(QString(80, 'M'), &parent);
    label->setGeometry(50, 5, 120, 30);
    const QImage image = Render(&parent);
    const auto [first, last] = InkColumns(image, Palette(prPage));
    QVERIFY(first >= 50);
    QVERIFY(last < 170);
}

void TestThemedControl::labelNeverTakesFocus() {
    TTextLabel label;
    QCOMPARE(label.focusPolicy(), Qt::NoFocus);
}

void TestThemedControl::repaintTreeReachesEveryControl() {
    TSurface window;
    window.resize(200, 100);
    auto* inner = new TSurface(&window);
    inner->setGeometry(10, 10, 150, 80);
    auto* deep = new TProbe(inner);
    deep->setGeometry(5, 5, 40, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(deep->Paints > 0);
    const int before = deep->Paints;
    RepaintTree(&window);
    QTRY_VERIFY(deep->Paints > before);
}

void TestThemedControl::accessibility() {
    TSurface card;
    auto* heading = new TTextLabel(QStringLiteral("Monthly total"), &card);
    QAccessibleInterface* cardAi = QAccessible::queryAccessibleInterface(&card);
    QVERIFY(cardAi);
    QCOMPARE(cardAi->role(), QAccessible::Pane);
    QCOMPARE(cardAi->text(QAccessible::Name), QStringLiteral("Monthly total"));
    card.setAccessibleName(QStringLiteral("Summary"));
    QCOMPARE(cardAi->text(QAccessible::Name), QStringLiteral("Summary"));

    QAccessibleInterface* labelAi = QAccessible::queryAccessibleInterface(heading);
    QVERIFY(labelAi);
    QCOMPARE(labelAi->role(), QAccessible::StaticText);
    QCOMPARE(labelAi->text(QAccessible::Name), QStringLiteral("Monthly total"));
    heading->SetCaption(QStringLiteral("Yearly total"));
    QCOMPARE(labelAi->text(QAccessible::Name), QStringLiteral("Yearly total"));
}

QTEST_MAIN(TestThemedControl)
#include "tst_themedcontrol.moc"
