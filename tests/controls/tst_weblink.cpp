// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/WebLink.h"
#include "lang/Website.h"
#include "tests/LookScope.h"
#include "theme/Palette.h"
#include "theme/Text.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QToolTip>
#include <QtTest>

namespace {

// Stands in for the browser: QDesktopServices hands https addresses here.
class TUrlRecorder : public QObject {
    Q_OBJECT
public:
    // Addresses are recorded in the order the handler receives them.
    QList<QUrl> Opened;
public slots:
    // QDesktopServices calls this method by the name given to setUrlHandler, so it has to stay a
    // slot named Open.
    void Open(const QUrl& url) { Opened << url; }
};

const QString kPrefix = "Made by Zelvane";
const QString kLink = kWebsiteHost;
const QString kUrl = kWebsiteAddress;

// Text is measured at size 9, the widget's default FontSize, so the widths match those the widget
// lays out.
int Measure(const QString& text) {
    return MeasureText(text, TTextFont(9));
}

// The move is sent straight to the widget at row 5 with no button held, which updates the hover
// state without moving the real cursor.
void MoveMouse(QWidget* w, int x) {
    QMouseEvent move(QEvent::MouseMove, QPointF(x, 5), w->mapToGlobal(QPointF(x, 5)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

} // namespace

class TestWebLink : public QObject {
    Q_OBJECT

    TUrlRecorder FRecorder;
    TWebLink* FLink = nullptr;

    // Link text x range in widget coordinates (mirrored in right to left).
    int LinkMiddle() const {
        const auto b = FLink->LinkBounds();
        // LinkBounds are given in left-to-right coordinates, so their midpoint is mirrored when
        // the UI runs right to left.
        const int x = (b.Left + b.Right) / 2;
        return UiRightToLeft() ? FLink->width() - 1 - x : x;
    }
    int PrefixMiddle() const {
        // Half the width of the prefix plus the separator, measured back from the link's left
        // edge, gives the middle of the text before the link.
        const int x = FLink->LinkBounds().Left - Measure(kPrefix + FLink->Separator()) / 2;
        return UiRightToLeft() ? FLink->width() - 1 - x : x;
    }

private slots:
    // The handler is set once for all tests and removed in cleanupTestCase, before the recorder is
    // destroyed together with the test object.
    void initTestCase() { QDesktopServices::setUrlHandler("https", &FRecorder, "Open"); }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler("https"); }

    void init() {
        SetTheme(false);
        SetUiRightToLeft(false);
        FRecorder.Opened.clear();
        FLink = new TWebLink;
        FLink->SetTexts(kPrefix, kLink, kUrl);
        // The expected positions in linkBounds assume exactly this width of 400.
        FLink->resize(400, FLink->height());
        FLink->show();
        QVERIFY(QTest::qWaitForWindowExposed(FLink));
    }
    void cleanup() { delete FLink; }

    void defaults() {
        TWebLink fresh;
        QCOMPARE(fresh.FontSize(), 9);
        QCOMPARE(fresh.Alignment(), Qt::Alignment(Qt::AlignHCenter));
        QCOMPARE(fresh.Hot(), false);
        QCOMPARE(fresh.height(), Scale(22));
        QCOMPARE(fresh.focusPolicy(), Qt::NoFocus);
        QVERIFY(fresh.URL().isEmpty());
    }

    void separatorOnlyWithPrefix() {
        // The separator is a middle dot with two spaces on each side, and it disappears once the
        // prefix is empty.
        QCOMPARE(FLink->Separator(), QString::fromUtf8("  \u00B7  "));
        FLink->SetTexts("", kLink, kUrl);
        QVERIFY(FLink->Separator().isEmpty());
    }

    void autoWidthAdds18At96Dpi() {
        // The extra 18 pixels hold only at a scale of 1, so the test skips on other screens.
        if (Scale(8) != 8)
            QSKIP("needs a 96 DPI screen");
        FLink->AutoWidth(Scale(8));
        QCOMPARE(FLink->width(), Measure(kPrefix + FLink->Separator()) + Measure(kLink) + 18);
    }

    void linkBounds_data() {
        QTest::addColumn<Qt::Alignment>("alignment");
        QTest::addColumn<bool>("withPrefix");
        QTest::newRow("start") << Qt::Alignment(Qt::AlignLeft) << true;
        QTest::newRow("end") << Qt::Alignment(Qt::AlignRight) << true;
        QTest::newRow("centre") << Qt::Alignment(Qt::AlignHCenter) << true;
        QTest::newRow("start, no prefix") << Qt::Alignment(Qt::AlignLeft) << false;
        QTest::newRow("centre, no prefix") << Qt::Alignment(Qt::AlignHCenter) << false;
    }
    void linkBounds() {
        QFETCH(Qt::Alignment, alignment);
        QFETCH(bool, withPrefix);
        FLink->SetTexts(withPrefix ? kPrefix : QString(), kLink, kUrl);
        FLink->SetAlignment(alignment);
        // The lead is the width of the prefix plus the separator, or 0 when there is no prefix.
        const int lead = withPrefix ? Measure(kPrefix + "  \u00B7  ") : 0;
        const int total = lead + Measure(kLink);
        // For example, with total = 200, centring gives start = (400 - 200) / 2 = 100, and the
        // link runs from 100 + lead to 300.
        const int start = alignment == Qt::AlignLeft    ? 0
                          : alignment == Qt::AlignRight ? 400 - total
                                                        : (400 - total) / 2;
        const auto b = FLink->LinkBounds();
        QCOMPARE(b.Left, start + lead);
        QCOMPARE(b.Right, start + total);
    }

    void hitTestIncludesBothEnds_data() {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }
    void hitTestIncludesBothEnds() {
        QFETCH(bool, rightToLeft);
        const TDirectionScope direction(rightToLeft);
        FLink->SetAlignment(Qt::AlignLeft); // asymmetric, so mirroring shows
        const auto b = FLink->LinkBounds();
        const auto at = [&](int x) { return rightToLeft ? FLink->width() - 1 - x : x; };
        // Both ends of the bounds hit and the pixel just beyond each end misses; at() mirrors each
        // column when the layout runs right to left.
        QVERIFY(FLink->HitTest(at(b.Left)));
        QVERIFY(FLink->HitTest(at(b.Right)));
        QVERIFY(!FLink->HitTest(at(b.Left - 1)));
        QVERIFY(!FLink->HitTest(at(b.Right + 1)));
    }

    // The same direction rows are reused, so each hover check runs in both layouts.
    void hotOverLinkOnly_data() { hitTestIncludesBothEnds_data(); }
    void hotOverLinkOnly() {
        QFETCH(bool, rightToLeft);
        const TDirectionScope direction(rightToLeft);
        FLink->SetAlignment(Qt::AlignLeft);
        QCOMPARE(FLink->cursor().shape(), Qt::ArrowCursor);
        MoveMouse(FLink, LinkMiddle());
        QVERIFY(FLink->Hot());
        QCOMPARE(FLink->cursor().shape(), Qt::PointingHandCursor);
        MoveMouse(FLink, PrefixMiddle());
        QVERIFY(!FLink->Hot());
        QCOMPARE(FLink->cursor().shape(), Qt::ArrowCursor);
        MoveMouse(FLink, LinkMiddle());
        // A Leave event clears Hot even though the last move was over the link.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(FLink, &leave);
        QVERIFY(!FLink->Hot());
    }

    void inertWithoutUrl() {
        // Without an address the link neither turns hot nor opens anything when clicked.
        FLink->SetTexts(kPrefix, kLink, "");
        MoveMouse(FLink, LinkMiddle());
        QVERIFY(!FLink->Hot());
        QCOMPARE(FLink->cursor().shape(), Qt::ArrowCursor);
        QTest::mouseClick(FLink, Qt::LeftButton, {}, QPoint(LinkMiddle(), 5));
        QVERIFY(FRecorder.Opened.isEmpty());
    }

    void clickOpensTheAddress_data() { hitTestIncludesBothEnds_data(); }
    void clickOpensTheAddress() {
        QFETCH(bool, rightToLeft);
        const TDirectionScope direction(rightToLeft);
        FLink->SetAlignment(Qt::AlignLeft);
        QTest::mouseClick(FLink, Qt::LeftButton, {}, QPoint(LinkMiddle(), 5));
        QCOMPARE(FRecorder.Opened, QList<QUrl>{QUrl(kUrl)});
    }

    void clicksOffTheLinkOpenNothing() {
        // Three cases open nothing: a left click on the prefix, a right click on the link, and a
        // press on the link followed by a release on the prefix.
        QTest::mouseClick(FLink, Qt::LeftButton, {}, QPoint(PrefixMiddle(), 5));
        QTest::mouseClick(FLink, Qt::RightButton, {}, QPoint(LinkMiddle(), 5));
        // Pressed on the link, dragged off and released on the prefix.
        QTest::mousePress(FLink, Qt::LeftButton, {}, QPoint(LinkMiddle(), 5));
        QTest::mouseRelease(FLink, Qt::LeftButton, {}, QPoint(PrefixMiddle(), 5));
        QVERIFY(FRecorder.Opened.isEmpty());
    }

    void underlineOnlyWhileHot_data() { hitTestIncludesBothEnds_data(); }
    void underlineOnlyWhileHot() {
        QFETCH(bool, rightToLeft);
        const TDirectionScope direction(rightToLeft);
        FLink->SetAlignment(Qt::AlignLeft);
        // A run of one exact colour at least one pixel shorter than the link text, all in a single
        // row, is what an underline beneath the link would draw.
        const auto rowHasColour = [&](const QColor& colour) {
            const QImage img = FLink->grab().toImage();
            for (int y = 0; y < img.height(); ++y) {
                int run = 0;
                for (int x = 0; x < img.width(); ++x) {
                    run = img.pixelColor(x, y) == colour ? run + 1 : 0;
                    if (run >= Measure(kLink) - 1)
                        return true;
                }
            }
            return false;
        };
        // Before any hover, no underline-length run of the accent colour exists; once the link is
        // hot, a run of the hover accent must appear.
        QVERIFY(!rowHasColour(Palette(prAccent)));
        MoveMouse(FLink, LinkMiddle());
        QVERIFY(rowHasColour(Palette(prAccentHover)));
    }

    void tooltipOnlyWhileHot() {
        FLink->setToolTip("Open the website");
        const auto ask = [&](int x) {
            // The help event reaches the widget directly, the same way Qt asks whether to show a
            // tooltip at a point.
            QHelpEvent help(QEvent::ToolTip, QPoint(x, 5), FLink->mapToGlobal(QPoint(x, 5)));
            QApplication::sendEvent(FLink, &help);
        };
        // Over the prefix the link is not hot, so no tooltip shows.
        ask(PrefixMiddle());
        QVERIFY(!QToolTip::isVisible());
        MoveMouse(FLink, LinkMiddle());
        ask(LinkMiddle());
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QString("Open the website"));
        MoveMouse(FLink, PrefixMiddle());
        // QTRY_VERIFY waits while Qt fades the tip out.
        QTRY_VERIFY(!QToolTip::isVisible()); // Qt fades it out after a moment
    }

    void accessibility() {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(FLink);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Link);
        // The accessible name is the link text alone, without the prefix.
        QCOMPARE(iface->text(QAccessible::Name), kLink);
        QAccessibleActionInterface* action = iface->actionInterface();
        QVERIFY(action);
        action->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(FRecorder.Opened, QList<QUrl>{QUrl(kUrl)});
    }
};

QTEST_MAIN(TestWebLink)
#include "tst_weblink.moc"
