// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlTestSupport.h"
#include "controls/Button.h"
#include "controls/InputFrame.h"
#include "controls/Surface.h"
#include "tests/LookScope.h"
#include "theme/Icons.h"
#include "theme/Palette.h"

#include <QAccessible>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

using namespace controltest;

namespace {

// The region of the eye strip, as an image, to compare the eye's look.
QImage EyeZone(TInputFrame& frame) {
    // Renders the whole frame and cuts out the strip from RevealZoneLeft to the right edge. In
    // right-to-left the eye lies mirrored, so a strip of the same width is taken from the left
    // edge instead. Both directions thus compare equal-sized images.
    const QImage image = Render(&frame);
    const int left = UiRightToLeft() ? 0 : frame.RevealZoneLeft();
    return image.copy(left, 0, frame.width() - frame.RevealZoneLeft(), frame.height());
}

} // namespace

class TestInputFrame : public QObject {
    Q_OBJECT

private slots:
    // ResetLook runs before every test function, so a theme or direction left by an earlier
    // function does not colour the next one.
    void init() { ResetLook(); }

    void construction();
    void editSpan_data();
    void editSpan();
    void narrowFrameKeepsMinimumWidth();
    void editStaysCentredWhenItsHeightChanges();
    void multilineLayout();
    void textStartsAtTheReadingEdge_data();
    void textStartsAtTheReadingEdge();
    void textClearAndMemo();
    void eyeTogglesEchoAndIcon_data();
    void eyeTogglesEchoAndIcon();
    void clickOutsideEyeFocusesEditor();
    void cursorOverEye();
    void colorsFollowTheme();
    void focusRingOnTab();
    void accessibility();
};

void TestInputFrame::construction() {
    // A one-line password frame. Its editor has no frame of its own, because the frame paints the
    // outline around it (see colorsFollowTheme). The height is Scale(42), and the I-beam shows
    // over the whole frame.
    TInputFrame password(nullptr, ikLock, true, false);
    QVERIFY(password.Edit());
    QVERIFY(!password.Memo());
    QVERIFY(password.HasReveal());
    QVERIFY(!password.Revealed());
    QCOMPARE(password.Edit()->echoMode(), QLineEdit::Password);
    QVERIFY(!password.Edit()->hasFrame());
    QCOMPARE(password.height(), Scale(42));
    QCOMPARE(password.cursor().shape(), Qt::IBeamCursor);

    // A multi-line frame is never a password field.
    TInputFrame memo(nullptr, ikNone, true, true);
    // The frame was built with the password flag set, yet the multi-line flag wins: there is a
    // memo, no line editor and no eye.
    QVERIFY(memo.Memo());
    QVERIFY(!memo.Edit());
    QVERIFY(!memo.HasReveal());
    QCOMPARE(memo.Memo()->frameShape(), QFrame::NoFrame);
    QCOMPARE(memo.Memo()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

void TestInputFrame::editSpan_data() {
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<int>("icon");
    QTest::addColumn<bool>("password");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    // The editor's span on a 300-wide frame. With an icon and an eye it runs 40..256. Mirrored, it
    // runs 300-256 = 44 to 300-40 = 260. With neither, it keeps 14 on each side: 14..286. With
    // only an icon in right-to-left, the icon's 40 moves to the right end (260) and the left keeps
    // the plain 14.
    QTest::newRow("icon and eye") << false << int(ikLock) << true << 40 << 256;
    QTest::newRow("icon and eye, right to left") << true << int(ikLock) << true << 44 << 260;
    QTest::newRow("plain") << false << 0 << false << 14 << 286;
    QTest::newRow("icon only, right to left") << true << int(ikSearch) << false << 14 << 260;
}

void TestInputFrame::editSpan() {
    QFETCH(bool, rightToLeft);
    QFETCH(int, icon);
    QFETCH(bool, password);
    QFETCH(int, left);
    QFETCH(int, right);
    const TDirectionScope direction(rightToLeft);
    TInputFrame frame(nullptr, TIconKind(icon), password, false);
    frame.resize(300, 42);
    ShowOffscreen(frame);
    const QRect edit = frame.Edit()->geometry();
    QCOMPARE(edit.left(), left);
    QCOMPARE(edit.left() + edit.width(), right);
    // The editor is centred vertically in the 42-high frame, whatever height it takes; integer
    // division rounds the top down.
    QCOMPARE(edit.top(), (42 - edit.height()) / 2);
    // In right-to-left, the editor's own direction and alignment follow the form, not only its
    // position.
    if (rightToLeft) {
        QCOMPARE(frame.Edit()->layoutDirection(), Qt::RightToLeft);
        QVERIFY(frame.Edit()->alignment() & Qt::AlignRight);
    }
}

void TestInputFrame::textStartsAtTheReadingEdge_data() {
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("multiline");
    QTest::addColumn<bool>("password");
    QTest::newRow("one line, left to right") << false << false << false;
    QTest::newRow("one line, right to left") << true << false << false;
    QTest::newRow("password, right to left") << true << false << true;
    QTest::newRow("multi-line, left to right") << false << true << false;
    QTest::newRow("multi-line, right to left") << true << true << false;
}

void TestInputFrame::textStartsAtTheReadingEdge() {
    // Text starts at the edge the form's reading direction begins at, Latin
    // text and a password's dots in an Arabic form too.
    QFETCH(bool, rightToLeft);
    QFETCH(bool, multiline);
    QFETCH(bool, password);
    const TDirectionScope direction(rightToLeft);
    TInputFrame frame(nullptr, ikNone, password, multiline);
    frame.resize(300, multiline ? 80 : 42);
    frame.SetText(QStringLiteral("note"));
    ShowOffscreen(frame);
    // The search box spans x 40..260 and y 6..36, inside the frame on both sides and clear of a
    // password's eye at the trailing end.
    const QImage image = Render(&frame);
    // Left of the eye, which a password field shows at its trailing end.
    const auto [first, last] = InkColumns(image, QRect(40, 6, 220, 30), [](const QColor& c) {
        // Counts a pixel as ink when its Distance from the text colour is under 100, so
        // anti-aliased edges of the glyphs count too.
        return Distance(c, Palette(prText)) < 100;
    });
    // Some ink must fall in the box before its position means anything.
    QVERIFY(first >= 0);
    // The short word must stay in the outer part of the box on its reading side: starting past x =
    // 180 in right-to-left, or ending before x = 120 in left-to-right.
    if (rightToLeft)
        QVERIFY2(first > 180, qPrintable(QString::number(first)));
    else
        QVERIFY2(last < 120, qPrintable(QString::number(last)));
}

void TestInputFrame::narrowFrameKeepsMinimumWidth() {
    TInputFrame frame(nullptr, ikLock, true, false);
    // 50 wide leaves less than nothing once the icon's 40 and the eye's 44 are taken. The editor
    // is held at 10 pixels instead of going to zero or below.
    frame.resize(50, 42);
    ShowOffscreen(frame);
    QCOMPARE(frame.Edit()->width(), 10);
    TInputFrame memo(nullptr, ikEdit, false, true);
    // The memo's margins are 40 + 14 across and 10 + 10 down (see multilineLayout). Both 20 - 54
    // and 15 - 20 go below zero, and each is clamped to 10.
    memo.resize(20, 15);
    ShowOffscreen(memo);
    QCOMPARE(memo.Memo()->width(), 10);
    QCOMPARE(memo.Memo()->height(), 10);
}

void TestInputFrame::editStaysCentredWhenItsHeightChanges() {
    TInputFrame frame(nullptr, ikNone, false, false);
    frame.resize(200, 42);
    ShowOffscreen(frame);
    // Only the editor is resized, not the frame. The frame still re-centres it: (42 - 30) / 2 = 6,
    // then (42 - 17) / 2 = 12 after rounding down.
    frame.Edit()->resize(frame.Edit()->width(), 30);
    QCOMPARE(frame.Edit()->y(), 6);
    frame.Edit()->resize(frame.Edit()->width(), 17);
    QCOMPARE(frame.Edit()->y(), 12);
}

void TestInputFrame::multilineLayout() {
    TInputFrame frame(nullptr, ikEdit, false, true);
    frame.resize(300, 100);
    ShowOffscreen(frame);
    // The memo starts after the icon's 40, keeps 14 on the right, and leaves 10 above and below:
    // 300 - 40 - 14 = 246 wide and 100 - 20 = 80 high.
    QCOMPARE(frame.Memo()->geometry(), QRect(40, 10, 300 - 40 - 14, 80));
    // The icon sits at y = 12: no icon ink above it, some right below it.
    const QImage image = Render(&frame);
    const QColor input = Palette(prInput);
    // A row carries the icon when any pixel in the icon's columns, x 14..31, differs from the
    // input fill.
    auto rowHasIcon = [&](int y) {
        for (int x = 14; x < 32; ++x)
            if (At(image, x, y) != input)
                return true;
        return false;
    };
    // The icon stays at the top of a tall memo instead of being centred in its 100 pixels. Rows
    // 2..11 are bare, and ink appears somewhere in rows 12..29.
    for (int y = 2; y < 12; ++y)
        QVERIFY2(!rowHasIcon(y), qPrintable(QString::number(y)));
    bool inked = false;
    for (int y = 12; y < 30; ++y)
        inked = inked || rowHasIcon(y);
    QVERIFY(inked);
}

void TestInputFrame::textClearAndMemo() {
    TInputFrame edit(nullptr, ikNone, false, false);
    edit.SetText(QStringLiteral("Rent"));
    QCOMPARE(edit.Text(), QStringLiteral("Rent"));
    QCOMPARE(edit.Edit()->text(), QStringLiteral("Rent"));
    edit.Clear();
    QCOMPARE(edit.Text(), QString());

    // Clearing a password forgets it: the editor's undo history would
    // otherwise keep every typed character, and revealing the field makes
    // that history usable again.
    TInputFrame password(nullptr, ikLock, true, false);
    // Typing key by key fills the editor's undo history, unlike SetText.
    QTest::keyClicks(password.Edit(), QStringLiteral("secret"));
    password.Clear();
    password.SetRevealed(true);
    QVERIFY(!password.Edit()->isUndoAvailable());
    // undo is called even though none should be available, to show it brings back no characters.
    password.Edit()->undo();
    QCOMPARE(password.Text(), QString());

    TInputFrame memo(nullptr, ikNone, false, true);
    memo.SetText(QStringLiteral("line one\nline two"));
    // The memo keeps the line break through SetText and Text.
    QCOMPARE(memo.Text(), QStringLiteral("line one\nline two"));
    memo.Clear();
    QCOMPARE(memo.Text(), QString());
}

void TestInputFrame::eyeTogglesEchoAndIcon_data() {
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

void TestInputFrame::eyeTogglesEchoAndIcon() {
    QFETCH(bool, rightToLeft);
    const TDirectionScope direction(rightToLeft);
    TInputFrame frame(nullptr, ikLock, true, false);
    frame.resize(300, 42);
    ShowOffscreen(frame);
    // The eye sits near the trailing end (x = 280 on 300), mirrored to x = 20 in right-to-left; y
    // = 21 is the middle of the 42-high frame.
    const int eyeX = rightToLeft ? 20 : 280;
    const int elsewhereX = rightToLeft ? 280 : 20;
    // Taken before any click, as the look every later masked state must match pixel for pixel.
    const QImage masked = EyeZone(frame);

    QTest::mouseClick(&frame, Qt::LeftButton, {}, QPoint(eyeX, 21));
    QVERIFY(frame.Revealed());
    QCOMPARE(frame.Edit()->echoMode(), QLineEdit::Normal);
    const QImage revealed = EyeZone(frame);
    QVERIFY(revealed != masked);

    // Any mouse button toggles; the look returns with the mask.
    QTest::mouseClick(&frame, Qt::RightButton, {}, QPoint(eyeX, 21));
    QVERIFY(!frame.Revealed());
    QCOMPARE(frame.Edit()->echoMode(), QLineEdit::Password);
    QCOMPARE(EyeZone(frame), masked);

    // A click at the other end of the frame does not count as a click on the eye.
    QTest::mouseClick(&frame, Qt::LeftButton, {}, QPoint(elsewhereX, 21));
    QVERIFY(!frame.Revealed());

    // Revealing by call gives the same echo mode and the same pixels as revealing by click.
    frame.SetRevealed(true);
    QCOMPARE(frame.Edit()->echoMode(), QLineEdit::Normal);
    QCOMPARE(EyeZone(frame), revealed);
}

void TestInputFrame::clickOutsideEyeFocusesEditor() {
    TSurface window;
    window.resize(340, 80);
    // This button holds the focus first, so the editor gaining it afterwards is shown to come from
    // the click.
    auto* other = new TModernButton(QStringLiteral("Other"), bkSecondary, &window);
    other->setGeometry(0, 0, 30, 30);
    auto* frame = new TInputFrame(&window, ikLock, true, false);
    frame->setGeometry(20, 30, 300, 42);
    QVERIFY(ShowActiveWithFocusOn(window, other));
    // x = 5 is on the frame's margin, left of the icon and far from the eye. The click hands focus
    // to the editor without revealing.
    QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(5, 21));
    // Focus moves through queued events, so the check polls until it lands.
    QTRY_VERIFY(frame->Edit()->hasFocus());
    QVERIFY(frame->EditorFocused());
    QVERIFY(!frame->Revealed());
}

void TestInputFrame::cursorOverEye() {
    TInputFrame frame(nullptr, ikNone, true, false);
    frame.resize(300, 42);
    ShowOffscreen(frame);
    // The pointing hand shows only over the eye zone; it returns to the I-beam over the text.
    MoveMouse(&frame, QPoint(285, 21));
    QCOMPARE(frame.cursor().shape(), Qt::PointingHandCursor);
    MoveMouse(&frame, QPoint(100, 21));
    QCOMPARE(frame.cursor().shape(), Qt::IBeamCursor);

    TInputFrame plain(nullptr, ikNone, false, false);
    plain.resize(300, 42);
    ShowOffscreen(plain);
    // The pointer first moves elsewhere, so the move to x = 285 is a real change of position. A
    // frame without an eye keeps the I-beam there.
    MoveMouse(&plain, QPoint(3, 21));
    MoveMouse(&plain, QPoint(285, 21));
    QCOMPARE(plain.cursor().shape(), Qt::IBeamCursor);
}

void TestInputFrame::colorsFollowTheme() {
    TInputFrame frame(nullptr, ikNone, false, false);
    frame.resize(200, 42);
    ShowOffscreen(frame);
    // The editor's base colour is the input role, so the frame's fill and the editor blend into
    // one field.
    QCOMPARE(frame.Edit()->palette().color(QPalette::Base), Palette(prInput));
    // From here Palette returns the dark values. The editor's colours must follow them, not keep
    // the light ones it was built with.
    const TThemeScope theme(true);
    Render(&frame); // a repaint after the switch
    QCOMPARE(frame.Edit()->palette().color(QPalette::Base), Palette(prInput));
    QCOMPARE(frame.Edit()->palette().color(QPalette::Text), Palette(prText));
    const QImage image = Render(&frame);
    // At rest the outline is one pixel: row 0 is the border, and row 3 is already the fill.
    QCOMPARE(At(image, 100, 3), Palette(prInput));
    QCOMPARE(At(image, 100, 0), Palette(prBorder));
}

void TestInputFrame::focusRingOnTab() {
    TSurface window;
    window.resize(360, 120);
    auto* before = new TModernButton(QStringLiteral("Before"), bkSecondary, &window);
    before->setGeometry(10, 10, 100, 30);
    auto* frame = new TInputFrame(&window, ikSearch, false, false);
    frame->setGeometry(10, 50, 300, 42);
    auto* after = new TModernButton(QStringLiteral("After"), bkSecondary, &window);
    // Widgets were created in this order, so Tab moves from before to the frame's editor to after.
    after->setGeometry(10, 100, 100, 18);
    QVERIFY(ShowActiveWithFocusOn(window, before));

    QImage image = Render(frame);
    // At rest: a one-pixel border at column 0, then the input fill.
    QCOMPARE(At(image, 0, 21), Palette(prBorder));
    QCOMPARE(At(image, 1, 21), Palette(prInput));

    QTest::keyClick(before, Qt::Key_Tab);
    QTRY_VERIFY(frame->Edit()->hasFocus());
    QVERIFY(frame->EditorFocused());
    image = Render(frame);
    // Focused by Tab, the ring takes the accent and is two pixels wide. The fill begins at column
    // 2.
    QCOMPARE(At(image, 0, 21), Palette(prAccent));
    QCOMPARE(At(image, 1, 21), Palette(prAccent));
    QCOMPARE(At(image, 2, 21), Palette(prInput));

    QTest::keyClick(frame->Edit(), Qt::Key_Tab);
    QTRY_VERIFY(after->hasFocus());
    QVERIFY(!frame->EditorFocused());
    image = Render(frame);
    // Once focus leaves, the one-pixel border and the fill at column 1 come back.
    QCOMPARE(At(image, 0, 21), Palette(prBorder));
    QCOMPARE(At(image, 1, 21), Palette(prInput));
}

void TestInputFrame::accessibility() {
    TInputFrame frame(nullptr, ikSearch, false, false);
    // The placeholder becomes the editor's accessible name.
    frame.SetPlaceholder(QStringLiteral("Search entries"));
    QAccessibleInterface* editAi = QAccessible::queryAccessibleInterface(frame.Edit());
    QVERIFY(editAi);
    QCOMPARE(editAi->role(), QAccessible::EditableText);
    QCOMPARE(editAi->text(QAccessible::Name), QStringLiteral("Search entries"));
    // The editor alone carries the name: a reader entering the field says it
    // once, not again for the frame around it.
    QAccessibleInterface* frameAi = QAccessible::queryAccessibleInterface(&frame);
    QVERIFY(frameAi);
    // The frame is exposed as a grouping with the editor as its child.
    QCOMPARE(frameAi->role(), QAccessible::Grouping);
    QCOMPARE(editAi->parent(), frameAi);
    // Only the editor is named: a frame named alike is heard as a repeat.
    QCOMPARE(frameAi->text(QAccessible::Name), QString());
    QCOMPARE(frameAi->text(QAccessible::Description), QString());

    // A placeholder set on the editor directly is picked up at the next paint.
    frame.Edit()->setPlaceholderText(QStringLiteral("Find"));
    frame.resize(200, 42);
    ShowOffscreen(frame);
    Render(&frame);
    QCOMPARE(editAi->text(QAccessible::Name), QStringLiteral("Find"));

    // A name an owner gives the editor is never replaced by the placeholder.
    frame.Edit()->setAccessibleName(QStringLiteral("Description"));
    frame.SetPlaceholder(QStringLiteral("Something else"));
    Render(&frame);
    QCOMPARE(editAi->text(QAccessible::Name), QStringLiteral("Description"));

    QCOMPARE(frameAi->text(QAccessible::Name), QString());

    TInputFrame memo(nullptr, ikNone, false, true);
    memo.SetPlaceholder(QStringLiteral("Note"));
    // The memo follows the same rule: its placeholder names the memo, and the frame stays unnamed.
    QCOMPARE(QAccessible::queryAccessibleInterface(memo.Memo())->text(QAccessible::Name),
             QStringLiteral("Note"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&memo)->text(QAccessible::Name), QString());

    // A password field: named once, on the editor, and its text never read
    // out as the name.
    TInputFrame password(nullptr, ikLock, true, false);
    password.SetPlaceholder(QStringLiteral("Password"));
    password.SetText(QStringLiteral("secret"));
    QCOMPARE(QAccessible::queryAccessibleInterface(password.Edit())->text(QAccessible::Name),
             QStringLiteral("Password"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&password)->text(QAccessible::Name), QString());
}

QTEST_MAIN(TestInputFrame)
#include "tst_inputframe.moc"
