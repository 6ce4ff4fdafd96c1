// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlTestSupport.h"
#include "controls/Button.h"
#include "controls/IconPicker.h"
#include "controls/InputFrame.h"
#include "controls/NavList.h"
#include "controls/Surface.h"
#include "controls/Toggle.h"
#include "tests/LookScope.h"
#include "theme/Icons.h"
#include "theme/Palette.h"

#include <QtTest>

using namespace controltest;

namespace {

// Contrast the focus indicator needs against the colours beside it.
constexpr double kMinContrast = 3.0;
// Thickness of the ring at ratio 1.
constexpr int kRingRows = 2;

struct TSample {
    QWidget* Control;
    // Where a column through a straight part of the ring meets its outer
    // edge, in the control's coordinates.
    QPoint RingTop;
};

// Every focusable control, in the looks where its fill is closest to the
// accent, on a host of the given fill.
TSample Build(const QString& kind, QWidget* host) {
    if (kind.startsWith("toggle")) {
        auto* toggle = new TToggleSwitch(QStringLiteral("Dark theme"), host);
        toggle->SetChecked(kind == "toggle checked");
        return {toggle, QPoint(Scale(38) / 2 - 4, (toggle->height() - Scale(22)) / 2)};
    }
    if (kind == "nav list") {
        // The ring goes round the selected row's highlight, 2 below its top.
        auto* list = new TNavList(host);
        list->resize(200, 50);
        list->AddItem(QStringLiteral("Food"), QStringLiteral("cat:1"), ikFood, QStringLiteral("3"),
                      true, QColor("#F97316"));
        list->SetItemIndex(0);
        return {list, QPoint(100, list->ItemTop(0) + Scale(2))};
    }
    if (kind == "icon picker") {
        // The ring goes round the selected cell, outside it, through the
        // middle of its top edge. (The swatches' round ring has no straight
        // part; tst_pickers checks it.)
        auto* picker = new TIconPicker(host);
        picker->resize(200, 50);
        picker->SetItemIndex(1);
        const QRect cell = picker->CellRect(1);
        return {picker, QPoint(cell.center().x(), cell.top() - TPickerGrid::GridMargin())};
    }
    if (kind == "input frame") {
        auto* frame = new TInputFrame(host, ikLock, false, false);
        frame->resize(200, 42);
        return {frame, QPoint(100, 0)};
    }
    static const QHash<QString, TButtonKind> kinds = {
        {"primary", bkPrimary},          {"secondary", bkSecondary}, {"ghost", bkGhost},
        {"danger ghost", bkDangerGhost}, {"danger", bkDanger},       {"chip", bkChip},
        {"checked chip", bkChip},        {"checked tab", bkTab},
    };
    auto* button = new TModernButton(QStringLiteral("Save"), kinds.value(kind), host);
    button->SetChecked(kind.startsWith("checked"));
    button->resize(120, 38);
    return {button, QPoint(60, 0)};
}

} // namespace

class TestFocusRing : public QObject {
    Q_OBJECT

private slots:
    void init() { ResetLook(); }
    void cleanup() { ResetLook(); }

    void ringContrastsWithItsNeighbours_data();
    void ringContrastsWithItsNeighbours();
};

void TestFocusRing::ringContrastsWithItsNeighbours_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<TPaletteRole>("hostFill");
    QTest::addColumn<bool>("highContrast");
    const char* kinds[] = {"primary",    "secondary",      "ghost",        "danger ghost",
                           "danger",     "chip",           "checked chip", "checked tab",
                           "toggle off", "toggle checked", "input frame",  "nav list",
                           "icon picker"};
    for (const bool highContrast : {false, true})
        for (const bool dark : {false, true})
            for (const TPaletteRole fill : {prPage, prSurface, prSidebar})
                for (const char* kind : kinds)
                    QTest::addRow("%s, %s%s, on %s", kind, dark ? "dark" : "light",
                                  highContrast ? " high contrast" : "",
                                  fill == prPage      ? "page"
                                  : fill == prSurface ? "card"
                                                      : "sidebar")
                        << QString(kind) << dark << fill << highContrast;
}

void TestFocusRing::ringContrastsWithItsNeighbours() {
    // Down a column through the ring: the colour outside it, the ring, and
    // the colour inside it, read from the rendered control. The ring must be
    // there with the focus only and stand out from both neighbours.
    QFETCH(QString, kind);
    QFETCH(bool, dark);
    QFETCH(TPaletteRole, hostFill);
    QFETCH(bool, highContrast);
    const TThemeScope theme(dark);
    const THighContrastScope contrast(highContrast);
    TSurface host;
    host.SetFillRole(hostFill);
    host.resize(260, 80);
    auto* other = new TModernButton(QStringLiteral("Other"), bkGhost, &host);
    other->setGeometry(0, 0, 20, 20);
    const TSample sample = Build(kind, &host);
    sample.Control->move(20, 20);
    const QPoint top = sample.RingTop + sample.Control->pos();

    QVERIFY(ShowActiveWithFocusOn(host, other));
    const QImage unfocused = Render(&host);
    sample.Control->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(sample.Control->hasFocus());
    const QImage focused = Render(&host);

    const QColor outside = At(focused, top.x(), top.y() - 1);
    const QColor ring = At(focused, top.x(), top.y());
    for (int row = 1; row < kRingRows; ++row)
        QCOMPARE(At(focused, top.x(), top.y() + row), ring);
    const QColor inside = At(focused, top.x(), top.y() + kRingRows);
    QVERIFY2(focused != unfocused, "nothing shows the focus");
    const double outer = ContrastRatio(ring, outside), inner = ContrastRatio(ring, inside);
    QVERIFY2(outer >= kMinContrast && inner >= kMinContrast,
             qPrintable(QString("ring %1, outside %2 (%3:1), inside %4 (%5:1)")
                            .arg(ring.name(), outside.name())
                            .arg(outer, 0, 'f', 2)
                            .arg(inside.name())
                            .arg(inner, 0, 'f', 2)));
}

QTEST_MAIN(TestFocusRing)
#include "tst_focusring.moc"
