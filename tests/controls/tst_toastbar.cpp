// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlTestSupport.h"
#include "controls/Surface.h"
#include "controls/ToastBar.h"
#include "tests/LookScope.h"
#include "theme/Palette.h"

#include <QAccessible>
#include <QImage>
#include <QtTest>

#include <limits>

namespace {

// Every test resizes the strip to this width and keeps its fixed height of 34, and all the pixel
// positions below are worked out for that size.
constexpr int kStripWidth = 800;
// At 96 DPI: the track runs from 800 - 140 - 16 = 644 to 784, 15 to 19
// around the middle row of the 34-pixel strip.
constexpr int kTrackLeft = 644;
constexpr int kTrackRight = 784;
// Track rows run from 15 to 19, so row 16 lies inside the track and can be sampled for both the
// bar and the track colour.
constexpr int kMidRow = 16;

// This text is long enough that its ink runs right up to the message rectangle's right limit,
// which is what messageClip and rightToLeft look for.
const QString kLongText =
    "Expense added: 1,250.00 - Groceries and household goods for the whole family, bought at the "
    "market on the way home after work on a rainy Thursday evening in December";

using controltest::Render;

// A pixel counts as ink only when its distance from the background exceeds 24, so faint tints
// close to the background are not taken as text.
bool IsInk(const QColor& c, const QColor& background) {
    return controltest::Distance(c, background) > 24;
}

// The first and last columns of x0..x1 (exclusive) with ink in rows 4..29.
QPair<int, int> InkSpan(const QImage& image, int x0, int x1, const QColor& background) {
    // QRect built from two corner points includes both of them, so x1 - 1 keeps x1 itself outside
    // the span; starting at row 4 leaves the one-pixel top border out.
    return controltest::InkColumns(image, QRect(QPoint(x0, 4), QPoint(x1 - 1, 29)),
                                   [&](const QColor& c) { return IsInk(c, background); });
}

} // namespace

class TestToastBar : public QObject {
    Q_OBJECT

private slots:
    // The tests use the light palette, and every hard-coded position assumes a scale of 1, which
    // Scale(140) == 140 confirms.
    void initTestCase() {
        SetTheme(false);
        if (Scale(140) != 140)
            QSKIP("the pixel positions are written for 96 DPI");
    }

    void defaults();
    void progress_data();
    void progress();
    void messageClip_data();
    void messageClip();
    void kindColoursOnlyTheDot_data();
    void kindColoursOnlyTheDot();
    void rightToLeft();
    void ownBackground();
    void accessibility();
};

void TestToastBar::defaults() {
    TToastBar bar;
    QCOMPARE(bar.height(), 34);
    // A progress of -1 is the "no progress" value, so a fresh strip draws no track.
    QCOMPARE(bar.Progress(), -1.0f);
    QCOMPARE(bar.ReservedRight(), 0);
    QCOMPARE(bar.Kind(), int(tkInfo));
}

// barEnd for 0.5 is 644 + 70 = 714, half of the 140-pixel track; values above 1 and infinity give
// the full bar, and NaN behaves like -1 and draws nothing.
void TestToastBar::progress_data() {
    QTest::addColumn<float>("progress");
    QTest::addColumn<bool>("track");
    QTest::addColumn<int>("barEnd"); // first track column that is no longer accent
    QTest::newRow("1.5 draws a full bar") << 1.5f << true << kTrackRight;
    QTest::newRow("1 draws a full bar") << 1.0f << true << kTrackRight;
    QTest::newRow("0.5 draws half") << 0.5f << true << kTrackLeft + 70;
    QTest::newRow("0 draws the track only") << 0.0f << true << kTrackLeft;
    QTest::newRow("-1 draws no track") << -1.0f << false << kTrackLeft;
    QTest::newRow("NaN draws no track")
        << std::numeric_limits<float>::quiet_NaN() << false << kTrackLeft;
    QTest::newRow("infinity draws a full bar")
        << std::numeric_limits<float>::infinity() << true << kTrackRight;
}

void TestToastBar::progress() {
    QFETCH(float, progress);
    QFETCH(bool, track);
    QFETCH(int, barEnd);
    TToastBar bar;
    bar.resize(kStripWidth, bar.height());
    bar.ShowMessage("Importing", tkInfo, progress);
    const QImage image = Render(&bar);
    const QColor accent = Palette(prAccent);
    // Without a track, the columns show the strip's own sidebar colour.
    const QColor trackColour = track ? Palette(prBorder) : Palette(prSidebar);
    // Away from the rounded ends, every column is accent up to barEnd and
    // track (or nothing) after it.
    for (int x = kTrackLeft + 3; x < kTrackRight - 3; ++x) {
        // Columns within 2 of barEnd may be blended at the bar's edge and are skipped; for 0.5
        // that is 712 to 716.
        if (std::abs(x - barEnd) <= 2)
            continue;
        const QColor expected = x < barEnd ? accent : trackColour;
        QVERIFY2(image.pixelColor(x, kMidRow) == expected, qPrintable(QString("column %1").arg(x)));
    }
    // Nothing beyond the track's ends.
    QCOMPARE(image.pixelColor(kTrackLeft - 2, kMidRow), Palette(prSidebar));
    // Columns 642 and 786 lie 2 pixels outside the track and must show plain sidebar.
    QCOMPARE(image.pixelColor(kTrackRight + 2, kMidRow), Palette(prSidebar));
}

// The message's right edge is whichever limit is smaller: 630 comes from the progress area even
// when no progress shows, and only a reservation of 200 pulls it below that, to 588.
void TestToastBar::messageClip_data() {
    QTest::addColumn<int>("reserved");
    QTest::addColumn<int>("clipX");
    QTest::newRow("nothing reserved: the progress limit") << 0 << 630;
    QTest::newRow("120 reserved: the progress limit is smaller") << 120 << 630;
    QTest::newRow("200 reserved: the reserved limit is smaller") << 200 << 588;
}

void TestToastBar::messageClip() {
    QFETCH(int, reserved);
    QFETCH(int, clipX);
    TToastBar bar;
    bar.resize(kStripWidth, bar.height());
    bar.SetReservedRight(reserved);
    bar.ShowMessage(kLongText, tkSuccess, -1.0f);
    QCOMPARE(bar.MessageRect().left(), 34);
    QCOMPARE(bar.MessageRect().left() + bar.MessageRect().width(), clipX);

    const auto [first, last] = InkSpan(Render(&bar), 30, kStripWidth, Palette(prSidebar));
    // The first ink may sit up to 5 pixels right of 34, which leaves room for the first glyph's
    // side bearing.
    QVERIFY2(first >= 34 && first < 40, qPrintable(QString::number(first)));
    QVERIFY2(last < clipX, qPrintable(QString::number(last)));
    // Ink ending within 25 pixels of the limit shows the text fills the rectangle up to its clip
    // and does not stop well short of it.
    QVERIFY2(last > clipX - 25, qPrintable(QString::number(last)));
}

void TestToastBar::kindColoursOnlyTheDot_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("role");
    QTest::newRow("info") << int(tkInfo) << int(prTextFaint);
    QTest::newRow("success") << int(tkSuccess) << int(prSuccess);
    QTest::newRow("error") << int(tkError) << int(prDanger);
    // Kind 7 matches no named kind and must fall back to the info colour.
    QTest::newRow("unknown kind shows as info") << 7 << int(prTextFaint);
}

void TestToastBar::kindColoursOnlyTheDot() {
    QFETCH(int, kind);
    QFETCH(int, role);
    TToastBar bar;
    bar.resize(kStripWidth, bar.height());
    bar.ShowMessage("Saved", TToastKind(kind), -1.0f);
    const QImage image = Render(&bar);
    // The dot: radius 4 around (20, 17).
    QCOMPARE(image.pixelColor(19, 16), Palette(TPaletteRole(role)));
    QCOMPARE(image.pixelColor(20, 17), Palette(TPaletteRole(role)));
    // The top line in the border colour.
    QCOMPARE(image.pixelColor(400, 0), Palette(prBorder));
    QCOMPARE(image.pixelColor(400, 1), Palette(prSidebar));
}

void TestToastBar::rightToLeft() {
    const TDirectionScope direction(true);
    TToastBar bar;
    bar.resize(kStripWidth, bar.height());
    bar.ShowMessage(kLongText, tkError, 1.0f);
    const QImage image = Render(&bar);
    // Dot at the right end, bar at the left end.
    QCOMPARE(image.pixelColor(kStripWidth - 20, 16), Palette(prDanger));
    // 800 - 644 - 70 = 86 is the middle of the mirrored track, which runs from 16 to 156, and a
    // full bar paints it in accent.
    QCOMPARE(image.pixelColor(kStripWidth - kTrackLeft - 70, kMidRow), Palette(prAccent));
    // The message fills its mirrored rectangle 170-766 from the right.
    const auto [first, last] = InkSpan(image, 160, kStripWidth - 30, Palette(prSidebar));
    // The mirrored clip edge is 800 - 630 = 170, and as in messageClip the ink starts less than 25
    // pixels past it.
    QVERIFY2(first >= kStripWidth - 630 && first < kStripWidth - 630 + 25,
             qPrintable(QString::number(first)));
    // The mirrored message start is 800 - 34 = 766, and the last ink lies in the 7 columns just
    // inside it.
    QVERIFY2(last < kStripWidth - 34 && last > kStripWidth - 42, qPrintable(QString::number(last)));
}

void TestToastBar::ownBackground() {
    TSurface card;
    // The card is filled with the surface colour so that a strip which merely showed its parent's
    // colour would fail the checks below.
    card.SetFillRole(prSurface);
    auto* bar = new TToastBar(&card);
    auto* child = new TToastBar(bar);
    QCOMPARE(bar->BackgroundColor(), Palette(prSidebar));
    // What sits on the strip sees the sidebar colour, not the card's.
    QCOMPARE(child->ParentBackgroundColor(), Palette(prSidebar));
    // The strip paints the sidebar colour whatever lies behind it.
    bar->resize(kStripWidth, bar->height());
    // With the child hidden, only the strip's own painting shows at the sampled pixel.
    child->hide();
    QCOMPARE(Render(bar).pixelColor(400, 20), Palette(prSidebar));
}

void TestToastBar::accessibility() {
    TToastBar bar;
    bar.ShowMessage("Expense added: 12.50", tkSuccess, -1.0f);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&bar);
    QVERIFY(iface);
    // Assistive tools see the strip as a status bar named by the message text it currently shows.
    QCOMPARE(iface->role(), QAccessible::StatusBar);
    QCOMPARE(iface->text(QAccessible::Name), QString("Expense added: 12.50"));
}

QTEST_MAIN(TestToastBar)
#include "tst_toastbar.moc"
