// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Toggle.h"
#include "tests/LookScope.h"
#include "theme/Palette.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QtTest>

namespace {

// Records the keys that reach it, i.e. those its child did not consume.
class TKeyCatcher : public QWidget {
public:
    // The keys are kept in the order they arrive, so a test can check both which keys passed
    // through and their order.
    QList<int> Keys;

protected:
    // The base handler is not called; the keys are only recorded.
    void keyPressEvent(QKeyEvent* event) override { Keys << event->key(); }
};

QImage Grab(QWidget& w) {
    return w.grab().toImage();
}

// The checked-state notices the switch sent to assistive tools.
QList<QObject*> gCheckedNotices;
// Only state-change notices that include the checked state are kept, and the sending object is
// recorded so the test can tell which control sent each one.
void RecordCheckedNotice(QAccessibleEvent* event) {
    if (event->type() == QAccessible::StateChanged &&
        static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().checked)
        gCheckedNotices << event->object();
}

} // namespace

class TestToggle : public QObject {
    Q_OBJECT

    TKeyCatcher* FParent = nullptr;
    TToggleSwitch* FSwitch = nullptr;
    // Entries are "click" or "change:N", where N is Checked() read inside the handler, so every
    // change entry logs the value the switch holds after the flip.
    QStringList FEvents;

private slots:
    void init() {
        SetTheme(false);
        SetUiRightToLeft(false);
        FEvents.clear();
        FParent = new TKeyCatcher;
        FParent->resize(200, 60);
        FSwitch = new TToggleSwitch("Dark theme", FParent);
        FSwitch->move(10, 10);
        // A failed QCOMPARE inside a handler returns from that handler and marks the running test
        // as failed.
        FSwitch->OnClick = [this](QObject* sender) {
            QCOMPARE(sender, FSwitch);
            FEvents << "click";
        };
        FSwitch->OnChange = [this](QObject* sender) {
            QCOMPARE(sender, FSwitch);
            FEvents << QString("change:%1").arg(FSwitch->Checked());
        };
        FParent->show();
        QVERIFY(QTest::qWaitForWindowExposed(FParent));
        // The window hands the focus to its only focusable child; start without.
        FSwitch->clearFocus();
    }
    // Deleting the parent also deletes the switch as its child; when a test has already deleted
    // the switch, Qt has removed it from the parent's children, so it is not deleted twice.
    void cleanup() { delete FParent; }

    void defaults() {
        TToggleSwitch fresh;
        QCOMPARE(fresh.Checked(), false);
        QCOMPARE(fresh.size(), QSize(Scale(140), Scale(26)));
        QCOMPARE(fresh.focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        QCOMPARE(fresh.cursor().shape(), Qt::PointingHandCursor);
    }

    void settingCheckedRaisesOnChangeOnlyOnChange() {
        // Writing the value the switch already holds raises nothing, and SetChecked never raises
        // OnClick.
        FSwitch->SetChecked(false);
        QVERIFY(FEvents.isEmpty());
        FSwitch->SetChecked(true);
        QCOMPARE(FEvents, QStringList{"change:1"});
        FSwitch->SetChecked(true);
        QCOMPARE(FEvents, QStringList{"change:1"});
    }

    void mouseClickRaisesClickThenOneChange() {
        // At 96 DPI, (10, 13) lies on the track and (100, 13) on the caption; both toggle, and
        // each raises OnClick first and OnChange after it.
        QTest::mouseClick(FSwitch, Qt::LeftButton, {}, QPoint(10, 13));
        QCOMPARE(FEvents, (QStringList{"click", "change:1"}));
        QVERIFY(FSwitch->Checked());
        QTest::mouseClick(FSwitch, Qt::LeftButton, {}, QPoint(100, 13)); // on the caption
        QCOMPARE(FEvents, (QStringList{"click", "change:1", "click", "change:0"}));
    }

    void releaseOutsideOrOtherButtonDoesNothing() {
        // Release at x = 300 lands outside the switch, so the press does not count as a click, and
        // a right-button click is ignored as well.
        QTest::mousePress(FSwitch, Qt::LeftButton, {}, QPoint(10, 13));
        QTest::mouseRelease(FSwitch, Qt::LeftButton, {}, QPoint(300, 13));
        QTest::mouseClick(FSwitch, Qt::RightButton, {}, QPoint(10, 13));
        QVERIFY(FEvents.isEmpty());
        QCOMPARE(FSwitch->Checked(), false);
    }

    void spaceTogglesEnterGoesToTheParent() {
        QTest::keyClick(FSwitch, Qt::Key_Space);
        QCOMPARE(FEvents, (QStringList{"click", "change:1"}));
        QVERIFY(FParent->Keys.isEmpty());
        // The switch does not consume Return and Enter, so they reach the parent, and the checked
        // state stays as Space left it.
        QTest::keyClick(FSwitch, Qt::Key_Return);
        QTest::keyClick(FSwitch, Qt::Key_Enter);
        QCOMPARE(FEvents.size(), 2);
        QCOMPARE(FParent->Keys, (QList<int>{Qt::Key_Return, Qt::Key_Enter}));
        QVERIFY(FSwitch->Checked());
    }

    void handlerMayDeleteTheSwitch_data() {
        QTest::addColumn<bool>("inClick");
        QTest::newRow("OnClick deletes") << true;
        QTest::newRow("OnChange deletes") << false;
    }
    void handlerMayDeleteTheSwitch() {
        QFETCH(bool, inClick);
        // Whichever handler deletes the switch, Click must not touch the object after that handler
        // returns; clearing FSwitch lets the test see that the deletion ran.
        const TNotifyEvent remove = [this](QObject*) {
            delete FSwitch;
            FSwitch = nullptr;
        };
        (inClick ? FSwitch->OnClick : FSwitch->OnChange) = remove;
        FSwitch->Click();
        QCOMPARE(FSwitch, nullptr);
    }

    void knobAndTrack_data() {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("off") << false << false;
        QTest::newRow("on") << true << false;
        QTest::newRow("off, right to left") << false << true;
        QTest::newRow("on, right to left") << true << true;
    }
    void knobAndTrack() {
        QFETCH(bool, checked);
        QFETCH(bool, rightToLeft);
        const TDirectionScope direction(rightToLeft);
        FSwitch->SetChecked(checked);
        const QImage img = Grab(*FSwitch);
        const int w = FSwitch->width(), mid = FSwitch->height() / 2;
        const int trackW = Scale(38), trackH = Scale(22);
        // Knob centre and the track's far end (where the knob is not).
        int knob = checked ? trackW - trackH / 2 : trackH / 2;
        int farEnd = checked ? trackH / 2 - Scale(8) : trackW - trackH / 2 + Scale(8);
        if (rightToLeft) {
            // In right to left the whole layout is mirrored, and column x maps to w - 1 - x.
            knob = w - 1 - knob;
            farEnd = w - 1 - farEnd;
        }
        const QColor track = Palette(checked ? prAccent : prBorder);
        QCOMPARE(img.pixelColor(knob, mid), QColor(Qt::white));
        QCOMPARE(img.pixelColor(farEnd, mid), track);
        // The caption side holds no track.
        const int beyond = rightToLeft ? w - 1 - trackW - 2 : trackW + 2;
        QCOMPARE(img.pixelColor(beyond, 1), Palette(prPage));
    }

    void focusRingOnlyWithFocus() {
        // At 96 DPI top is (26 - 22) / 2 = 2, so the sampled pixel sits on the track's top edge at
        // the middle column.
        const int top = (FSwitch->height() - Scale(22)) / 2;
        const QPoint ringPixel(Scale(38) / 2, top);
        QCOMPARE(Grab(*FSwitch).pixelColor(ringPixel), Palette(prBorder));
        // Activating the window first lets setFocus take effect, so the focused look can be drawn.
        FParent->activateWindow();
        FSwitch->setFocus(Qt::TabFocusReason);
        QVERIFY(QTest::qWaitFor([&] { return FSwitch->hasFocus(); }));
        QCOMPARE(Grab(*FSwitch).pixelColor(ringPixel), Palette(prAccent));
        // A gap in the colour behind the switch parts the ring from the track.
        QCOMPARE(Grab(*FSwitch).pixelColor(ringPixel + QPoint(0, 2)), Palette(prPage));
    }

    void accessibility() {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(FSwitch);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::CheckBox);
        QCOMPARE(iface->text(QAccessible::Name), QString("Dark theme"));
        QVERIFY(iface->state().checkable);
        QVERIFY(!iface->state().checked);
        FSwitch->SetChecked(true);
        QVERIFY(iface->state().checked);
        QAccessibleActionInterface* action = iface->actionInterface();
        QVERIFY(action);
        // QTRY_COMPARE waits in case the press action is carried out later through the event loop.
        action->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(FSwitch->Checked(), false);

        // The switch is a check box to assistive tools: its first action is
        // Qt's toggle, and the checked state follows the keyboard too.
        QCOMPARE(action->actionNames().value(0), QAccessibleActionInterface::toggleAction());
        action->doAction(QAccessibleActionInterface::toggleAction());
        QTRY_VERIFY(FSwitch->Checked());
        QVERIFY(iface->state().checked);
        // Each flip is announced, and a write of the same value is not.
        const TAccessibleSinkScope sink(&RecordCheckedNotice);
        gCheckedNotices.clear();
        FSwitch->setFocus(Qt::TabFocusReason);
        QTest::keyClick(FSwitch, Qt::Key_Space);
        QVERIFY(!FSwitch->Checked());
        QVERIFY(iface->state().checkable);
        QVERIFY(!iface->state().checked);
        // Writing false again on an unchecked switch must send no notice, so exactly one entry,
        // the switch itself, is expected.
        FSwitch->SetChecked(false);
        QCOMPARE(gCheckedNotices, (QList<QObject*>{FSwitch}));
        // Disabled, it still says what it is and how it is set.
        FSwitch->SetChecked(true);
        // Disabled, the interface must still report checkable and checked along with disabled.
        FSwitch->setEnabled(false);
        QVERIFY(iface->state().checkable);
        QVERIFY(iface->state().checked);
        QVERIFY(iface->state().disabled);
    }
};

QTEST_MAIN(TestToggle)
#include "tst_toggle.moc"
