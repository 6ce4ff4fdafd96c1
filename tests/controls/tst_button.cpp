// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlTestSupport.h"
#include "controls/Button.h"
#include "controls/Surface.h"
#include "tests/LookScope.h"
#include "theme/Icons.h"
#include "theme/Palette.h"
#include "theme/Text.h"

#include <QAccessible>
#include <QDialog>
#include <QImage>
#include <QTimer>
#include <QtTest>

using namespace controltest;

namespace {

// The pixel of the caption farthest from the fill: a fully covered glyph
// pixel, that is the text colour.
QColor TextInk(const QImage& image, const QColor& fill) {
    // The search starts from the fill itself, so a caption that draws nothing gives back the fill.
    // Only the middle half of the columns is searched, which keeps the border and the rounded ends
    // out: a 110-wide image is searched in columns 27 to 81.
    QColor best = fill;
    for (int y = 0; y < image.height(); ++y)
        for (int x = image.width() / 4; x < image.width() * 3 / 4; ++x)
            if (Distance(At(image, x, y), fill) > Distance(best, fill))
                best = At(image, x, y);
    return best;
}

// Columns holding pixels other than the fill colour sampled at (6, h / 2).
std::pair<int, int> ContentColumns(const QImage& image) {
    // Column 6 at mid-height lies inside the border but before any content, so it samples the
    // button's own fill.
    const QColor fill = At(image, 6, image.height() / 2);
    // The 4-pixel inset leaves out the border and focus ring. A distance above 40 counts as
    // content, which keeps faint anti-aliased fringes of the fill out.
    return InkColumns(image, image.rect().adjusted(4, 4, -4, -4),
                      [&](const QColor& c) { return Distance(c, fill) > 40; });
}

// The states colours() puts a button into before it renders; stRest changes nothing.
enum TState { stRest, stHover, stPressed, stChecked, stDisabled };

} // namespace

// Qt Test runs every private slot as a test function; init() runs before each one, so every test
// starts in the light theme, left to right.
class TestButton : public QObject {
    Q_OBJECT

private slots:
    void init() { ResetLook(); }

    void defaults();
    void colours_data();
    void colours();
    void chipIsAPillAtAnyHeight_data();
    void chipIsAPillAtAnyHeight();
    void mouseLeaveClearsHoverAndPressed();
    void clickRaisesOnClickOnce();
    void releaseOutsideIsNoClick();
    void keysClick_data();
    void keysClick();
    void disabledIgnoresClicks();
    void autoWidth_data();
    void autoWidth();
    void contentAlignEnd_data();
    void contentAlignEnd();
    void overlongContentStartsAtStartInset_data();
    void overlongContentStartsAtStartInset();
    void modalResultClosesDialogAfterOnClick();
    void onClickMayDeleteTheButton();
    void focusRingOnTab();
    void accessibility();
};

void TestButton::defaults() {
    TModernButton button;
    QCOMPARE(button.Kind(), bkSecondary);
    QCOMPARE(button.size(), QSize(Scale(110), Scale(38)));
    // The policy is tested as a mask, so a policy that also accepts click focus passes as well.
    QCOMPARE(button.focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(button.ContentAlign(), Qt::Alignment(Qt::AlignHCenter));
    QCOMPARE(button.FontSize(), 10);
}

void TestButton::colours_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("parentRole");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("text");
    // Light theme; the page is #F6F7FB and cards are #FFFFFF.
    const QColor page = Hex("#F6F7FB"), white = Hex("#FFFFFF"), ink = Hex("#111827"),
                 muted = Hex("#60687A");
    // Each row gives kind, state and parent fill role as ints, so the rows can carry values that
    // are not real kinds, then the fill expected near both ends and the expected text colour.
    QTest::newRow("primary rest") << int(bkPrimary) << int(stRest) << int(prPage) << Hex("#5B50F0")
                                  << white;
    QTest::newRow("primary hover")
        << int(bkPrimary) << int(stHover) << int(prPage) << Hex("#6E64FF") << white;
    QTest::newRow("primary pressed: 20% towards the page")
        << int(bkPrimary) << int(stPressed) << int(prPage) << Hex("#8981FE") << white;
    QTest::newRow("primary disabled: halfway to the page, text 55%")
        << int(bkPrimary) << int(stDisabled) << int(prPage) << Hex("#A8A4F6") << Hex("#FAFBFD");
    // Same kind and state as the row above, on a card instead of the page. The disabled fill
    // differs, so the blend follows the parent's fill role.
    QTest::newRow("primary disabled on a card blends towards the card")
        << int(bkPrimary) << int(stDisabled) << int(prSurface) << Hex("#ADA8F8") << white;
    QTest::newRow("secondary rest")
        << int(bkSecondary) << int(stRest) << int(prPage) << white << ink;
    QTest::newRow("secondary hover")
        << int(bkSecondary) << int(stHover) << int(prPage) << Hex("#ECEEF5") << ink;
    QTest::newRow("secondary disabled")
        << int(bkSecondary) << int(stDisabled) << int(prPage) << Hex("#FAFBFD") << Hex("#8F939C");
    QTest::newRow("ghost rest: no fill")
        << int(bkGhost) << int(stRest) << int(prPage) << page << muted;
    QTest::newRow("ghost hover") << int(bkGhost) << int(stHover) << int(prPage) << Hex("#ECEEF5")
                                 << ink;
    QTest::newRow("ghost pressed")
        << int(bkGhost) << int(stPressed) << int(prPage) << Hex("#EEF0F6") << ink;
    QTest::newRow("danger-ghost rest: no fill")
        << int(bkDangerGhost) << int(stRest) << int(prPage) << page << Hex("#DC2626");
    QTest::newRow("danger-ghost hover")
        << int(bkDangerGhost) << int(stHover) << int(prPage) << Hex("#F3E2E6") << Hex("#DC2626");
    QTest::newRow("danger rest") << int(bkDanger) << int(stRest) << int(prPage) << Hex("#DC2626")
                                 << white;
    QTest::newRow("danger hover: 12% towards white")
        << int(bkDanger) << int(stHover) << int(prPage) << Hex("#E04040") << white;
    QTest::newRow("chip rest") << int(bkChip) << int(stRest) << int(prPage) << Hex("#ECEEF5")
                               << ink;
    QTest::newRow("chip hover: halfway to the tint")
        << int(bkChip) << int(stHover) << int(prPage) << Hex("#E6E7F7") << ink;
    QTest::newRow("chip checked") << int(bkChip) << int(stChecked) << int(prPage) << Hex("#E0E0F9")
                                  << Hex("#5B50F0");
    QTest::newRow("tab rest: no fill") << int(bkTab) << int(stRest) << int(prPage) << page << muted;
    QTest::newRow("tab hover") << int(bkTab) << int(stHover) << int(prPage) << Hex("#ECEEF5")
                               << ink;
    QTest::newRow("tab checked") << int(bkTab) << int(stChecked) << int(prPage) << Hex("#E0E0F9")
                                 << ink;
    // The kind 99 is not a button kind. It should draw like the default secondary kind at rest:
    // white fill, ink text.
    QTest::newRow("unknown kind keeps the starting look")
        << 99 << int(stRest) << int(prPage) << white << ink;
}

void TestButton::colours() {
    QFETCH(int, kind);
    QFETCH(int, state);
    QFETCH(int, parentRole);
    QFETCH(QColor, fill);
    QFETCH(QColor, text);
    TSurface parent;
    // The parent's role is the colour the rows' blends move towards, so it must be set before the
    // button paints.
    parent.SetFillRole(TPaletteRole(parentRole));
    parent.resize(200, 60);
    auto* button = new TModernButton(QStringLiteral("Save"), TButtonKind(kind), &parent);
    // A 14-point caption has thick strokes with fully covered pixels, so TextInk finds the pure
    // text colour and not an anti-aliased edge.
    button->SetFontSize(14);
    button->SetKind(TButtonKind(kind));
    switch (state) {
    case stHover:
        Enter(button);
        break;
    case stPressed:
        Enter(button);
        // The press comes after Enter, so the pressed state is rendered with hover also set. The
        // check below ensures the press registered before any colour is compared.
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(button->Pressed());
        break;
    case stChecked:
        button->SetChecked(true);
        break;
    case stDisabled:
        button->setEnabled(false);
        break;
    default:
        break;
    }
    const QImage image = Render(button);
    const int midY = image.height() / 2;
    // Twelve pixels in from either end, at mid-height, lies past the rounded corners and beside
    // the centred caption, so both samples should be pure fill.
    QCOMPARE(At(image, 12, midY), fill);
    QCOMPARE(At(image, image.width() - 12, midY), fill);
    // A tolerance of 12 per channel allows for glyph rasterisation. On failure the message shows
    // the found and expected colours in hex.
    QVERIFY2(Distance(TextInk(image, fill), text) <= 12,
             qPrintable(ColorToHex(TextInk(image, fill)) + " vs " + ColorToHex(text)));
}

void TestButton::chipIsAPillAtAnyHeight_data() {
    QTest::addColumn<int>("height");
    QTest::newRow("24") << 24;
    QTest::newRow("38") << 38;
    QTest::newRow("60") << 60;
}

void TestButton::chipIsAPillAtAnyHeight() {
    QFETCH(int, height);
    TModernButton chip(QString(), bkChip);
    chip.resize(120, height);
    const QImage image = Render(&chip);
    // For height 38, r is 19, and the corner check point (3, 3) is about 22.6 from the arc centre
    // (19, 19), outside the radius. The points (1, 19) and (19, 1) are 18 from the centre, inside
    // it. At 24 and 60 the point (r/5, r/5) is also outside: about 14.1 > 12 and 33.9 > 30.
    const int r = height / 2;
    // Corner pixels lie outside a radius-h/2 arc; the ends' middles and the
    // point one radius in along the top are inside.
    QCOMPARE(At(image, 1, 1), Palette(prPage));
    // Outside the arc the unparented chip shows the page colour; inside, its fill is prSurfaceAlt.
    QCOMPARE(At(image, r / 5, r / 5), Palette(prPage));
    QCOMPARE(At(image, 1, r), Palette(prSurfaceAlt));
    QCOMPARE(At(image, r, 1), Palette(prSurfaceAlt));
}

void TestButton::mouseLeaveClearsHoverAndPressed() {
    TModernButton button;
    // Enter then press puts the button into both hover and pressed states, so the one Leave must
    // clear both.
    Enter(&button);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(button.Hover());
    QVERIFY(button.Pressed());
    Leave(&button);
    QVERIFY(!button.Hover());
    QVERIFY(!button.Pressed());
}

void TestButton::clickRaisesOnClickOnce() {
    TModernButton button(QStringLiteral("Go"), bkPrimary);
    QList<QObject*> senders;
    // Each click records its sender, so the comparison checks both the count and that the button
    // passes itself.
    button.OnClick = [&](QObject* sender) { senders << sender; };
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(20, 10));
    QCOMPARE(senders, QList<QObject*>{&button});
    QVERIFY(!button.Pressed());
    // A right click must not raise OnClick, so the count stays at one.
    QTest::mouseClick(&button, Qt::RightButton, {}, QPoint(20, 10));
    QCOMPARE(senders.size(), 1);
}

void TestButton::releaseOutsideIsNoClick() {
    TModernButton button;
    int clicks = 0;
    button.OnClick = [&](QObject*) { ++clicks; };
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    // The release lands 20 pixels past the right edge; a press must be released over the button to
    // count as a click.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(button.width() + 20, 5));
    QCOMPARE(clicks, 0);
    QVERIFY(!button.Pressed());
}

void TestButton::keysClick_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("clicks");
    QTest::newRow("Return") << int(Qt::Key_Return) << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << 1;
    QTest::newRow("Space") << int(Qt::Key_Space) << 1;
    QTest::newRow("a letter") << int(Qt::Key_A) << 0;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0;
}

void TestButton::keysClick() {
    QFETCH(int, key);
    QFETCH(int, clicks);
    TModernButton button;
    int seen = 0;
    button.OnClick = [&](QObject*) { ++seen; };
    // keyClick sends both press and release. Return, keypad Enter and Space each give exactly one
    // click; other keys give none.
    QTest::keyClick(&button, Qt::Key(key));
    QCOMPARE(seen, clicks);
}

void TestButton::disabledIgnoresClicks() {
    TModernButton button(QStringLiteral("Delete"), bkDanger);
    int clicks = 0;
    button.OnClick = [&](QObject*) { ++clicks; };
    button.setEnabled(false);
    QTest::keyClick(&button, Qt::Key_Return);
    QTest::keyClick(&button, Qt::Key_Space);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
    // A direct Click() call is also ignored while disabled, not only input events.
    button.Click();
    QCOMPARE(clicks, 0);
}

void TestButton::autoWidth_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("extra"); // beyond the caption's width
    QTest::newRow("caption only") << "Export CSV" << 0 << int(bkSecondary) << 32;
    QTest::newRow("bold caption") << "Sign in" << 0 << int(bkPrimary) << 32;
    QTest::newRow("icon and caption")
        << "New entry" << int(ikPlus) << int(bkPrimary) << 32 + 16 + 8;
    QTest::newRow("nothing") << "" << 0 << int(bkGhost) << 32;
}

void TestButton::autoWidth() {
    QFETCH(QString, caption);
    QFETCH(int, icon);
    QFETCH(int, kind);
    QFETCH(int, extra);
    TModernButton button(caption, TButtonKind(kind));
    button.SetIcon(TIconKind(icon));
    button.AutoWidth();
    // Primary and danger captions are measured bold, matching how those kinds draw their text, so
    // the expected width follows the same font.
    const bool bold = kind == bkPrimary || kind == bkDanger;
    // For example, "New entry" measured in bold 10-point plus 56 must equal the width AutoWidth
    // chose.
    QCOMPARE(button.width(), MeasureText(caption, TTextFont(10).Bold(bold)) + extra);
}

void TestButton::contentAlignEnd_data() {
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

void TestButton::contentAlignEnd() {
    QFETCH(bool, rightToLeft);
    // The scope sets the layout direction for this test only.
    const TDirectionScope direction(rightToLeft);
    TModernButton button(QStringLiteral("Log out"), bkSecondary);
    button.SetIcon(ikLogout);
    button.SetContentAlign(Qt::AlignRight);
    button.resize(220, 38);
    const auto [first, last] = ContentColumns(Render(&button));
    // The block measured is the 16-pixel icon, the 8-pixel gap and the caption at 10 points.
    const int content = 16 + 8 + MeasureText(QStringLiteral("Log out"), TTextFont(10));
    // The block ends 12 pixels before the end edge (a glyph's side bearing
    // may leave a pixel or two), mirrored as a whole in right to left.
    if (rightToLeft) {
        // In right to left the block sits against the left edge: its first ink near column 12 and
        // its last near 12 plus the block width.
        QVERIFY2(std::abs(first - 12) <= 3, qPrintable(QString::number(first)));
        QVERIFY(std::abs(last - (12 + content)) <= 4);
    } else {
        // In left to right its last ink is near column 208, that is 220 minus 12, and its first
        // ink is the block width before that.
        QVERIFY2(std::abs(last - (220 - 12)) <= 3, qPrintable(QString::number(last)));
        QVERIFY(std::abs(first - (220 - 12 - content)) <= 4);
    }
}

void TestButton::overlongContentStartsAtStartInset_data() {
    QTest::addColumn<Qt::Alignment>("contentAlign");
    QTest::newRow("start") << Qt::Alignment(Qt::AlignLeft);
    QTest::newRow("end") << Qt::Alignment(Qt::AlignRight);
    QTest::newRow("centre") << Qt::Alignment(Qt::AlignHCenter);
}

void TestButton::overlongContentStartsAtStartInset() {
    // Icon and caption wider than the button: the plus icon (its stroke
    // begins 5/24 into the 16-pixel box) still shows right after the inset.
    QFETCH(Qt::Alignment, contentAlign);
    // The caption alone is far wider than the 120-pixel button, whatever the alignment.
    TModernButton button(QStringLiteral("Export every entry of every year to one file"), bkGhost);
    button.SetIcon(ikPlus);
    button.SetContentAlign(contentAlign);
    button.resize(120, 38);
    const QImage image = Render(&button);
    const auto [first, last] = ContentColumns(image);
    // The plus stroke starts 5/24 of 16, about 3.3 pixels, into the icon box. After a 12-pixel
    // inset that puts the first ink near column 15, within the 12 to 16 window.
    QVERIFY2(first >= 12 && first <= 16, qPrintable(QString::number(first)));
    QVERIFY(last <= 120 - 4);
}

void TestButton::modalResultClosesDialogAfterOnClick() {
    QDialog dialog;
    auto* ok = new TModernButton(QStringLiteral("OK"), bkPrimary, &dialog);
    // A modal result of 1 makes the click end the dialog, so exec() returns 1.
    ok->SetModalResult(1);
    QStringList events;
    ok->OnClick = [&](QObject*) {
        events << (dialog.isVisible() ? "click while open" : "click after close");
    };
    // The zero-delay timer fires only once exec() is running its event loop. The button is the
    // timer's context, so the key press reaches the open dialog.
    QTimer::singleShot(0, ok, [ok] { QTest::keyClick(ok, Qt::Key_Return); });
    const int result = dialog.exec();
    QCOMPARE(result, 1);
    // OnClick saw the dialog still open, so it runs before the modal result closes it.
    QCOMPARE(events, QStringList{"click while open"});
    QVERIFY(!dialog.isVisible());
}

void TestButton::onClickMayDeleteTheButton() {
    QDialog dialog;
    // QPointer turns null when the button is destroyed, which lets the test see the deletion
    // without touching freed memory.
    QPointer<TModernButton> button = new TModernButton(QStringLiteral("Close"), bkGhost, &dialog);
    button->SetModalResult(2);
    // The handler deletes the button that is running it. With a modal result also set, Click()
    // must not use the button after OnClick returns.
    button->OnClick = [&](QObject* sender) { delete sender; };
    button->Click();
    QVERIFY(button.isNull());
}

void TestButton::focusRingOnTab() {
    TSurface window;
    window.resize(300, 60);
    auto* first = new TModernButton(QStringLiteral("One"), bkSecondary, &window);
    first->setGeometry(10, 10, 110, 38);
    auto* second = new TModernButton(QStringLiteral("Two"), bkSecondary, &window);
    second->setGeometry(150, 10, 110, 38);
    // Focus starts on the first button, so the second is rendered without focus.
    QVERIFY(ShowActiveWithFocusOn(window, first));
    QImage image = Render(second);
    // Unfocused, column 0 at mid-height (row 19 of 38) is the border and column 1 is already the
    // fill.
    QCOMPARE(At(image, 0, 19), Palette(prBorder));
    QCOMPARE(At(image, 1, 19), Palette(prSurface));

    // Tab moves the focus to the second button. QTRY waits, since the move is handled through the
    // event loop.
    QTest::keyClick(first, Qt::Key_Tab);
    QTRY_VERIFY(second->hasFocus());
    image = Render(second);
    // The ring, a gap in the colour behind the button, then the border.
    QCOMPARE(At(image, 0, 19), Palette(prAccent));
    QCOMPARE(At(image, 1, 19), Palette(prAccent));
    QCOMPARE(At(image, 2, 19), Palette(prPage));
    QCOMPARE(At(image, 3, 19), Palette(prPage));
    QCOMPARE(At(image, 4, 19), Palette(prBorder));
    // So the ring takes columns 0 and 1, the gap columns 2 and 3, the border column 4, and the
    // fill starts at column 5.
    QCOMPARE(At(image, 5, 19), Palette(prSurface));
    image = Render(first);
    // The first button lost the focus, so its ring is gone and column 1 is fill again.
    QCOMPARE(At(image, 1, 19), Palette(prSurface));
}

void TestButton::accessibility() {
    TModernButton save(QStringLiteral("Save"), bkPrimary);
    QAccessibleInterface* ai = QAccessible::queryAccessibleInterface(&save);
    QVERIFY(ai);
    QCOMPARE(ai->role(), QAccessible::Button);
    QCOMPARE(ai->text(QAccessible::Name), QStringLiteral("Save"));
    QVERIFY(!ai->state().disabled);
    // A push-style kind is not checkable, so assistive tools offer no toggle for it.
    QVERIFY(!ai->state().checkable);
    save.setEnabled(false);
    QVERIFY(ai->state().disabled);
    save.setEnabled(true);

    // Pressing through the accessibility interface is a click.
    int clicks = 0;
    save.OnClick = [&](QObject*) { ++clicks; };
    QAccessibleActionInterface* actions = ai->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Pressed once the call has returned, as Qt's buttons are: a press that
    // opens a modal dialog must not hold the assistive tool's call.
    QCOMPARE(clicks, 0);
    // QTRY_COMPARE runs the event loop until the queued click arrives or a timeout fails the test.
    QTRY_COMPARE(clicks, 1);

    TModernButton chip(QStringLiteral("Dark"), bkChip);
    QAccessibleInterface* chipAi = QAccessible::queryAccessibleInterface(&chip);
    // A chip reports as checkable even while unchecked, and its checked state follows SetChecked.
    QVERIFY(chipAi->state().checkable);
    QVERIFY(!chipAi->state().checked);
    chip.SetChecked(true);
    QVERIFY(chipAi->state().checked);

    // The sidebar's New category, Dark mode and Settings have the tab look
    // but are push buttons: no tab role, nothing to toggle.
    TModernButton tab(QStringLiteral("Settings"), bkTab);
    QAccessibleInterface* tabAi = QAccessible::queryAccessibleInterface(&tab);
    QCOMPARE(tabAi->role(), QAccessible::Button);
    QVERIFY(!tabAi->state().checkable);
    // Press must be the tab-look button's first action, so a tool's default action is a plain
    // press.
    QCOMPARE(tabAi->actionInterface()->actionNames().value(0),
             QAccessibleActionInterface::pressAction());
    QVERIFY(!tabAi->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::toggleAction()));

    // An icon-only button is named by its tooltip unless named directly.
    TModernButton trash;
    trash.SetIcon(ikTrash);
    trash.setToolTip(QStringLiteral("Delete entry"));
    QAccessibleInterface* trashAi = QAccessible::queryAccessibleInterface(&trash);
    // With no caption and no accessible name, the name falls back to the tooltip. The accessible
    // name set next takes precedence over it.
    QCOMPARE(trashAi->text(QAccessible::Name), QStringLiteral("Delete entry"));
    trash.setAccessibleName(QStringLiteral("Remove"));
    QCOMPARE(trashAi->text(QAccessible::Name), QStringLiteral("Remove"));
}

// Creates the application and runs every test slot of TestButton in order.
QTEST_MAIN(TestButton)
#include "tst_button.moc"
