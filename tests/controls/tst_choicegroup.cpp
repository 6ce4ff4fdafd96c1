// SPDX-License-Identifier: GPL-3.0-or-later
// A row of buttons reached by the keyboard as one stop: Tab lands on the
// current button and leaves with the next Tab; the arrows move along the row
// (mirrored in right to left), wrapping, skipping disabled buttons; a press
// group also chooses on each move.

#include "ControlTestSupport.h"
#include "controls/Button.h"
#include "controls/ChoiceGroup.h"
#include "tests/LookScope.h"

#include <QLineEdit>
#include <QtTest>

#include <array>

using namespace controltest;

Q_DECLARE_METATYPE(TChoiceMove)

namespace {

// A field, three chips (the second checked) and a field, in tab order.
struct TRow {
    explicit TRow(TChoiceMove move) : Group(move, &Window) {
        Window.resize(400, 60);
        Before->setGeometry(0, 0, 80, 30);
        for (size_t i = 0; i < Chips.size(); ++i) {
            Chips[i] = new TModernButton(QStringLiteral("Chip %1").arg(i), bkChip, &Window);
            Chips[i]->setGeometry(90 + int(i) * 80, 0, 70, 30);
            Chips[i]->OnClick = [this, i](QObject*) {
                for (size_t k = 0; k < Chips.size(); ++k)
                    Chips[k]->SetChecked(k == i);
                ++Presses;
            };
        }
        After = new QLineEdit(&Window); // after the chips in the tab order
        After->setGeometry(330, 0, 60, 30);
        Chips[1]->SetChecked(true);
        Group.SetButtons({Chips.begin(), Chips.end()});
    }

    QWidget Window;
    QLineEdit* Before = new QLineEdit(&Window);
    std::array<TModernButton*, 3> Chips{};
    QLineEdit* After = nullptr;
    TChoiceGroup Group;
    int Presses = 0;
};

} // namespace

class TestChoiceGroup : public QObject {
    Q_OBJECT

private slots:
    void init() { ResetLook(); }

    void tabLandsOnTheCurrentButtonOnly() {
        TRow row(cmFocusOnly);
        QVERIFY(ShowActiveWithFocusOn(row.Window, row.Before));
        QTest::keyClick(row.Before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), row.Chips[1]);
        QTest::keyClick(row.Chips[1], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), row.After);
        QTest::keyClick(row.After, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), row.Chips[1]);
        QCOMPARE(row.Presses, 0);
    }

    void arrowsMoveAlongTheRow_data() {
        QTest::addColumn<TChoiceMove>("move");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("focused");
        QTest::newRow("Right") << cmFocusOnly << false << int(Qt::Key_Right) << 2;
        QTest::newRow("Left") << cmFocusOnly << false << int(Qt::Key_Left) << 0;
        QTest::newRow("Down") << cmFocusOnly << false << int(Qt::Key_Down) << 2;
        QTest::newRow("Up") << cmFocusOnly << false << int(Qt::Key_Up) << 0;
        QTest::newRow("Home") << cmFocusOnly << false << int(Qt::Key_Home) << 0;
        QTest::newRow("End") << cmFocusOnly << false << int(Qt::Key_End) << 2;
        QTest::newRow("Right, right to left") << cmFocusOnly << true << int(Qt::Key_Right) << 0;
        QTest::newRow("Left, right to left") << cmFocusOnly << true << int(Qt::Key_Left) << 2;
        QTest::newRow("Right, choosing") << cmPress << false << int(Qt::Key_Right) << 2;
    }
    void arrowsMoveAlongTheRow() {
        QFETCH(TChoiceMove, move);
        QFETCH(bool, rightToLeft);
        QFETCH(int, key);
        QFETCH(int, focused);
        const TDirectionScope direction(rightToLeft);
        TRow row(move);
        QVERIFY(ShowActiveWithFocusOn(row.Window, row.Chips[1]));
        QTest::keyClick(row.Chips[1], Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), row.Chips[size_t(focused)]);
        QCOMPARE(row.Group.Current(), row.Chips[size_t(focused)]);
        // Only a choosing group chooses as it moves; Space always does.
        QCOMPARE(row.Chips[size_t(focused)]->Checked(), move == cmPress);
        QTest::keyClick(row.Chips[size_t(focused)], Qt::Key_Space);
        QVERIFY(row.Chips[size_t(focused)]->Checked());
        // The button moved to is the group's tab stop from now on.
        QTest::keyClick(row.Chips[size_t(focused)], Qt::Key_Tab);
        QTest::keyClick(row.After, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), row.Chips[size_t(focused)]);
    }

    void arrowsWrapAndSkipDisabledButtons() {
        TRow row(cmFocusOnly);
        row.Chips[0]->setEnabled(false);
        QVERIFY(ShowActiveWithFocusOn(row.Window, row.Chips[2]));
        QTest::keyClick(row.Chips[2], Qt::Key_Right); // past the end: the first usable
        QCOMPARE(QApplication::focusWidget(), row.Chips[1]);
        QTest::keyClick(row.Chips[1], Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), row.Chips[2]);
    }
};

QTEST_MAIN(TestChoiceGroup)
#include "tst_choicegroup.moc"
