// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlTestSupport.h"
#include "controls/NavList.h"
#include "controls/WebLink.h"
#include "tests/AccessibleEventLog.h"
#include "tests/LookScope.h"
#include "theme/Icons.h"
#include "theme/Palette.h"

#include <QAccessible>
#include <QImage>
#include <QLineEdit>
#include <QtTest>

namespace {

constexpr int kListWidth = 240;
constexpr int kListHeight = 300;

using controltest::ContrastRatio;
using controltest::Leave;
using controltest::MoveMouse;
using controltest::Render;
using controltest::ShowActiveWithFocusOn;

// Pixels in the rectangle that differ clearly from the colour behind.
int InkPixels(const QImage& image, const QRect& area, const QColor& background) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (controltest::Distance(image.pixelColor(x, y), background) > 24)
                ++count;
        }
    }
    return count;
}

// Header, three rows; the two category rows carry a menu.
void FillSample(TNavList& list) {
    list.AddHeader("Categories");
    list.AddItem("All expenses", "all", ikGrid, "12", false);
    list.AddItem("Food", "cat:1", ikFood, "1234567890", true, QColor("#F97316"));
    list.AddItem("Bills", "cat:2", ikBolt, "3", true, QColor("#F59E0B"));
}

// Two sections: header, "all", "none", header, two category rows with menus.
void FillSections(TNavList& list) {
    list.AddHeader("Overview");
    list.AddItem("All expenses", "all", ikGrid, "12", false);
    list.AddItem("Uncategorized", "none", ikInbox, "1", false);
    list.AddHeader("Categories");
    list.AddItem("Food", "cat:1", ikFood, "7", true, QColor("#F97316"));
    list.AddItem("Bills", "cat:2", ikBolt, "3", true, QColor("#F59E0B"));
}

struct MenuCall {
    QString Key;
    QPoint Point;
};

// A window with the list (FillSections, SelectKey Key: an unlisted key
// selects the header row) and a text field beside it to hold the focus.
struct TListWindow {
    QWidget Window;
    QLineEdit* Field;
    TNavList* List;

    explicit TListWindow(const QString& key)
        : Field(new QLineEdit(&Window)), List(new TNavList(&Window)) {
        Window.resize(kListWidth + 40, kListHeight);
        Field->setGeometry(kListWidth, 0, 40, 30);
        List->resize(kListWidth, kListHeight);
        FillSections(*List);
        List->SelectKey(key);
    }
};

} // namespace

class TestNavList : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        SetTheme(false);
        if (Scale(36) != 36)
            QSKIP("the geometry cases are written for 96 DPI");
    }

    void geometry_data();
    void geometry();
    void headerIgnoresMouse();
    void itemIndex_data();
    void itemIndex();
    void selectKey_data();
    void selectKey();
    void menuEvents_data();
    void menuEvents();
    void menuAfterTheOwnerRebuildsTheRows();
    void menuHoverOnlyOnMenuRows();
    void badgeHiddenUnderMoreButton();
    void colourTile();
    void accessibility();
    void keys_data();
    void keys();
    void tabStopButClickKeepsTheFocus();
    void menuKeys_data();
    void menuKeys();
    void focusRingOnTheSelectedRow_data();
    void focusRingOnTheSelectedRow();
    void selectionIsAnnouncedOnTheRows();
};

void TestNavList::geometry_data() {
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("row");
    QTest::newRow("top margin") << 0 << -1;
    QTest::newRow("header") << 20 << -1;
    QTest::newRow("first item starts at 38") << 38 << 1;
    QTest::newRow("first item ends before 74") << 73 << 1;
    QTest::newRow("second item starts at 74") << 74 << 2;
    QTest::newRow("second item ends before 110") << 109 << 2;
    QTest::newRow("third item") << 110 << 3;
    QTest::newRow("below the last row") << 146 << -1;
    QTest::newRow("negative") << -5 << -1;
}

void TestNavList::geometry() {
    QFETCH(int, y);
    QFETCH(int, row);
    TNavList list;
    list.resize(kListWidth, kListHeight);
    FillSample(list);
    QCOMPARE(list.ItemTop(1), 38);
    QCOMPARE(list.ItemTop(1) + list.ItemHeight(1), 74);
    QCOMPARE(list.ItemTop(2) + list.ItemHeight(2), 110);
    QCOMPARE(list.MoreButtonLeft(), kListWidth - 48);
    QCOMPARE(list.ItemAt(y), row);
}

void TestNavList::headerIgnoresMouse() {
    TNavList list;
    list.resize(kListWidth, kListHeight);
    FillSample(list);
    int changes = 0;
    int menus = 0;
    list.OnChange = [&](QObject*) { ++changes; };
    list.OnItemMenu = [&](QObject*, const QString&, const QPoint&) { ++menus; };

    MoveMouse(&list, QPoint(100, 56));
    QCOMPARE(list.HoverIndex(), 1);
    MoveMouse(&list, QPoint(100, 20));
    QCOMPARE(list.HoverIndex(), -1);

    QTest::mouseClick(&list, Qt::LeftButton, {}, QPoint(100, 20));
    QTest::mouseClick(&list, Qt::RightButton, {}, QPoint(100, 20));
    QCOMPARE(list.ItemIndex(), -1);
    QCOMPARE(changes, 0);
    QCOMPARE(menus, 0);
}

void TestNavList::itemIndex_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("assigned");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("changes");
    QTest::newRow("99 clears a selection") << 2 << 99 << -1 << 1;
    QTest::newRow("99 with nothing selected") << -1 << 99 << -1 << 0;
    QTest::newRow("below -1 clears") << 2 << -7 << -1 << 1;
    QTest::newRow("header is ignored") << 2 << 0 << 2 << 0;
    QTest::newRow("same row is quiet") << 2 << 2 << 2 << 0;
    QTest::newRow("another row") << 1 << 4 << 4 << 1;
}

void TestNavList::itemIndex() {
    QFETCH(int, before);
    QFETCH(int, assigned);
    QFETCH(int, after);
    QFETCH(int, changes);
    TNavList list;
    FillSample(list);
    list.AddItem("Health", "cat:3", ikHeart, QString(), true);
    QCOMPARE(list.Count(), 5);
    list.SetItemIndex(before);
    int raised = 0;
    list.OnChange = [&](QObject* sender) {
        QCOMPARE(sender, &list);
        ++raised;
    };
    list.SetItemIndex(assigned);
    QCOMPARE(list.ItemIndex(), after);
    QCOMPARE(raised, changes);
}

void TestNavList::selectKey_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("selectedKey");
    QTest::newRow("listed key") << "cat:2" << 3 << "cat:2";
    QTest::newRow("unlisted key falls back to the header row") << "cat:9" << 0 << "";
    QTest::newRow("keys are case-sensitive") << "ALL" << 0 << "";
    QTest::newRow("the empty key never matches a header") << "" << 0 << "";
}

void TestNavList::selectKey() {
    QFETCH(QString, key);
    QFETCH(int, index);
    QFETCH(QString, selectedKey);
    TNavList list;
    FillSample(list);
    list.SetItemIndex(1);
    int changes = 0;
    list.OnChange = [&](QObject*) { ++changes; };
    list.SelectKey(key);
    QCOMPARE(list.ItemIndex(), index);
    QCOMPARE(list.SelectedKey(), selectedKey);
    QCOMPARE(changes, 0);

    TNavList empty;
    empty.SelectKey(key);
    QCOMPARE(empty.ItemIndex(), -1);
    QCOMPARE(empty.SelectedKey(), QString());
}

void TestNavList::menuEvents_data() {
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("x"); // where the mouse goes down, real coordinates
    QTest::addColumn<bool>("expectMenu");
    QTest::addColumn<QPoint>("expectedPoint"); // in the list's coordinates

    // Rows: 1 "all" (no menu, 38-74), 2 "cat:1" (menu, 74-110).
    // The more-button spans 192-218 left to right; mirrored, x maps to
    // 239 - x.
    QTest::newRow("right click on a menu row opens at the mouse")
        << false << 2 << int(Qt::RightButton) << 80 << true << QPoint(80, 90);
    QTest::newRow("left click on the more-button opens under it")
        << false << 2 << int(Qt::LeftButton) << 200 << true << QPoint(192, 110);
    QTest::newRow("left click on the more-button's first pixel")
        << false << 2 << int(Qt::LeftButton) << 192 << true << QPoint(192, 110);
    QTest::newRow("left click just past the more-button only selects")
        << false << 2 << int(Qt::LeftButton) << 218 << false << QPoint();
    QTest::newRow("left click on the caption only selects")
        << false << 2 << int(Qt::LeftButton) << 80 << false << QPoint();
    QTest::newRow("middle click on the more-button only selects")
        << false << 2 << int(Qt::MiddleButton) << 200 << false << QPoint();
    QTest::newRow("right click on a row without a menu only selects")
        << false << 1 << int(Qt::RightButton) << 80 << false << QPoint();
    QTest::newRow("right to left: more-button at the leading edge")
        << true << 2 << int(Qt::LeftButton) << 239 - 200 << true << QPoint(22, 110);
    QTest::newRow("right to left: the mirrored caption zone only selects")
        << true << 2 << int(Qt::LeftButton) << 200 << false << QPoint();
    QTest::newRow("right to left: right click stays at the mouse")
        << true << 2 << int(Qt::RightButton) << 150 << true << QPoint(150, 90);
}

void TestNavList::menuEvents() {
    QFETCH(bool, rightToLeft);
    QFETCH(int, row);
    QFETCH(int, button);
    QFETCH(int, x);
    QFETCH(bool, expectMenu);
    QFETCH(QPoint, expectedPoint);
    const TDirectionScope direction(rightToLeft);
    TNavList list;
    list.resize(kListWidth, kListHeight);
    list.move(30, 40);
    FillSample(list);
    QList<MenuCall> calls;
    int changes = 0;
    list.OnChange = [&](QObject*) { ++changes; };
    list.OnItemMenu = [&](QObject* sender, const QString& key, const QPoint& point) {
        QCOMPARE(sender, &list);
        // The row is already selected when the menu is asked for.
        QCOMPARE(list.ItemIndex(), row);
        calls.append({key, point});
    };

    QTest::mousePress(&list, Qt::MouseButton(button), {}, QPoint(x, 90 - (row == 1 ? 36 : 0)));
    QCOMPARE(list.ItemIndex(), row);
    QCOMPARE(changes, 1);
    QCOMPARE(calls.size(), expectMenu ? 1 : 0);
    if (expectMenu) {
        QCOMPARE(calls[0].Key, list.Items()[row].Key);
        QCOMPARE(calls[0].Point, list.mapToGlobal(expectedPoint));
    }
}

void TestNavList::menuAfterTheOwnerRebuildsTheRows() {
    // The main window refilters on OnChange and refills the list, here with
    // fewer rows than the clicked index; the menu still names the clicked
    // row.
    TNavList list;
    list.resize(kListWidth, kListHeight);
    FillSample(list);
    QString menuKey;
    list.OnChange = [&](QObject*) {
        list.Clear();
        list.AddItem("All expenses", "all", ikGrid, "12", false);
        list.SelectKey("cat:2");
    };
    list.OnItemMenu = [&](QObject*, const QString& key, const QPoint&) { menuKey = key; };
    QTest::mousePress(&list, Qt::RightButton, {}, QPoint(80, 120)); // row 3, "cat:2"
    QCOMPARE(menuKey, QString("cat:2"));
    QCOMPARE(list.Count(), 1);
    QCOMPARE(list.ItemIndex(), 0);
}

void TestNavList::menuHoverOnlyOnMenuRows() {
    TNavList list;
    list.resize(kListWidth, kListHeight);
    FillSample(list);
    MoveMouse(&list, QPoint(200, 56)); // row without a menu
    QCOMPARE(list.HoverIndex(), 1);
    QVERIFY(!list.MenuHover());
    MoveMouse(&list, QPoint(200, 92));
    QCOMPARE(list.HoverIndex(), 2);
    QVERIFY(list.MenuHover());
    MoveMouse(&list, QPoint(100, 92));
    QVERIFY(!list.MenuHover());
    Leave(&list);
    QCOMPARE(list.HoverIndex(), -1);
    QVERIFY(!list.MenuHover());
}

void TestNavList::badgeHiddenUnderMoreButton() {
    TNavList list;
    list.resize(kListWidth, kListHeight);
    FillSample(list);
    const QColor page = Palette(prPage);
    // Left of the more-button, where the long badge of row 2 shows.
    const QRect badgeArea(kListWidth - 92, 76, 92 - 48 - 2, 32);

    const int atRest = InkPixels(Render(&list), badgeArea, page);
    QVERIFY2(atRest > 20, "the badge is drawn at rest");

    MoveMouse(&list, QPoint(100, 92));
    QCOMPARE(list.HoverIndex(), 2);
    // The hover highlight fills the row; the badge's ink is measured
    // against it.
    const QImage hovered = Render(&list);
    QCOMPARE(InkPixels(hovered, badgeArea, Palette(prSurfaceAlt)), 0);
    // The more-button's dots are there instead.
    QVERIFY(InkPixels(hovered, QRect(kListWidth - 48, 76, 26, 32), Palette(prSurfaceAlt)) > 0);

    Leave(&list);
    QCOMPARE(InkPixels(Render(&list), badgeArea, page), atRest);
}

void TestNavList::colourTile() {
    TNavList list;
    list.resize(kListWidth, kListHeight);
    const QColor tile("#0EA5E9");
    list.AddItem("Transport", "cat:5", ikCar, QString(), true, tile);
    list.AddItem("Plain", "plain", ikCar, QString(), false);
    const QImage image = Render(&list);
    // Row 0 spans 4-40; its 24-pixel tile 18-42 x 10-34. Inside the tile,
    // beside the icon (which starts at x 22), the tile colour shows.
    QCOMPARE(image.pixelColor(19, 22), tile);
    QCOMPARE(image.pixelColor(41, 22), tile);
    QCOMPARE(image.pixelColor(16, 22), Palette(prPage));
    // The icon on the tile is white: some pixel of the icon square is
    // (nearly, the strokes are anti-aliased) white.
    bool white = false;
    for (int y = 14; y < 30 && !white; ++y) {
        for (int x = 22; x < 38 && !white; ++x) {
            const QColor c = image.pixelColor(x, y);
            white = std::min({c.red(), c.green(), c.blue()}) > 235;
        }
    }
    QVERIFY(white);
    // A plain icon (row 1 at 40-76) sits on the page in the muted colour.
    QCOMPARE(image.pixelColor(19, 58), Palette(prPage));
    QVERIFY(InkPixels(image, QRect(22, 48, 17, 17), Palette(prPage)) > 0);
}

void TestNavList::accessibility() {
    TNavList list;
    list.resize(kListWidth, kListHeight);
    FillSample(list);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&list);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::List);
    // Named for its purpose, never after the selected row (which a reader
    // would then say twice).
    const QString purpose = iface->text(QAccessible::Name);
    QVERIFY(!purpose.isEmpty());
    list.SetItemIndex(2);
    QCOMPARE(iface->text(QAccessible::Name), purpose);
    list.setAccessibleName(QStringLiteral("Expense categories"));
    list.SetItemIndex(1);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Expense categories"));
    list.SetItemIndex(2);

    // The rows are its children: the header as text, the rows as items.
    QCOMPARE(iface->childCount(), 4);
    QAccessibleInterface* header = iface->child(0);
    QCOMPARE(header->role(), QAccessible::StaticText);
    QCOMPARE(header->text(QAccessible::Name), QString("Categories"));
    QVERIFY(!header->actionInterface());
    QAccessibleInterface* food = iface->child(2);
    QCOMPARE(food->role(), QAccessible::ListItem);
    QCOMPARE(food->text(QAccessible::Name), QString("Food"));
    QCOMPARE(food->text(QAccessible::Description), QString("1234567890"));
    QVERIFY(food->state().selected);
    QCOMPARE(iface->indexOfChild(food), 2);
    QCOMPARE(food->parent(), iface);
    QCOMPARE(
        iface->childAt(list.mapToGlobal(QPoint(50, 80)).x(), list.mapToGlobal(QPoint(50, 80)).y()),
        food);

    // An assistive tool selects a row like a click does.
    int changes = 0;
    list.OnChange = [&](QObject*) { ++changes; };
    QAccessibleInterface* bills = iface->child(3);
    QVERIFY(bills->actionInterface());
    bills->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(list.ItemIndex(), 3);
    QCOMPARE(changes, 1);
    QVERIFY(bills->state().selected);
    QVERIFY(!food->state().selected);

    // Rows that went away are no longer valid.
    list.Clear();
    QCOMPARE(iface->childCount(), 0);
    QVERIFY(!bills->isValid());
    QVERIFY(!iface->child(0));
}

void TestNavList::keys_data() {
    // Rows: 0 header, 1 "all", 2 "none", 3 header, 4 "cat:1", 5 "cat:2".
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("after");
    QTest::newRow("down") << 1 << int(Qt::Key_Down) << Qt::KeyboardModifiers() << 2;
    QTest::newRow("down skips a header") << 2 << int(Qt::Key_Down) << Qt::KeyboardModifiers() << 4;
    QTest::newRow("up skips a header") << 4 << int(Qt::Key_Up) << Qt::KeyboardModifiers() << 2;
    QTest::newRow("up at the first row stays")
        << 1 << int(Qt::Key_Up) << Qt::KeyboardModifiers() << 1;
    QTest::newRow("down at the last row stays")
        << 5 << int(Qt::Key_Down) << Qt::KeyboardModifiers() << 5;
    QTest::newRow("home") << 5 << int(Qt::Key_Home) << Qt::KeyboardModifiers() << 1;
    QTest::newRow("end") << 1 << int(Qt::Key_End) << Qt::KeyboardModifiers() << 5;
    QTest::newRow("keypad down") << 1 << int(Qt::Key_Down)
                                 << Qt::KeyboardModifiers(Qt::KeypadModifier) << 2;
    QTest::newRow("down without a selection takes the first row")
        << -1 << int(Qt::Key_Down) << Qt::KeyboardModifiers() << 1;
    QTest::newRow("up without a selection takes the first row")
        << -1 << int(Qt::Key_Up) << Qt::KeyboardModifiers() << 1;
    QTest::newRow("down from a selected header (a vanished key)")
        << 0 << int(Qt::Key_Down) << Qt::KeyboardModifiers() << 1;
    QTest::newRow("end without a selection")
        << -1 << int(Qt::Key_End) << Qt::KeyboardModifiers() << 5;
    QTest::newRow("ctrl+down is not the list's")
        << 1 << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::ControlModifier) << 1;
    QTest::newRow("left is not the list's")
        << 1 << int(Qt::Key_Left) << Qt::KeyboardModifiers() << 1;
}

void TestNavList::keys() {
    QFETCH(int, before);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, after);
    // Row 0, the header, is what the owner's fall-back to a vanished key
    // selects.
    TListWindow window("gone");
    TNavList* list = window.List;
    if (before != 0)
        list->SetItemIndex(before);
    QCOMPARE(list->ItemIndex(), before);
    QVERIFY(ShowActiveWithFocusOn(window.Window, list));
    QStringList changes;
    list->OnChange = [&](QObject* sender) {
        QCOMPARE(sender, list);
        changes << list->SelectedKey();
    };

    QTest::keyClick(list, Qt::Key(key), modifiers);
    QCOMPARE(list->ItemIndex(), after);
    // Like a click: one OnChange for a move, none when nothing moved.
    const QStringList expected =
        after != before ? QStringList{list->Items()[after].Key} : QStringList{};
    QCOMPARE(changes, expected);
    QVERIFY(list->hasFocus());
}

void TestNavList::tabStopButClickKeepsTheFocus() {
    // Search box, list, web link, another field: Tab goes from the search box
    // to the list and on past the link; a click on a row selects without
    // taking the focus from the search box.
    QWidget window;
    window.resize(600, kListHeight);
    auto* search = new QLineEdit(&window);
    search->setGeometry(0, 0, 100, 30);
    auto* list = new TNavList(&window);
    list->setGeometry(100, 0, kListWidth, kListHeight);
    FillSections(*list);
    list->SelectKey("all");
    auto* link = new TWebLink(&window);
    link->setGeometry(350, 0, 100, 30);
    auto* after = new QLineEdit(&window);
    after->setGeometry(460, 0, 100, 30);

    QVERIFY(ShowActiveWithFocusOn(window, search));
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(80, 92)); // "none"
    QCOMPARE(list->SelectedKey(), QString("none"));
    QVERIFY(search->hasFocus());

    QTest::keyClick(search, Qt::Key_Tab);
    QTRY_VERIFY(list->hasFocus());
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->SelectedKey(), QString("cat:1"));
    QTest::keyClick(list, Qt::Key_Tab);
    QTRY_VERIFY(after->hasFocus());
    QVERIFY(!link->hasFocus());
    QTest::keyClick(after, Qt::Key_Backtab);
    QTRY_VERIFY(list->hasFocus());
}

void TestNavList::menuKeys_data() {
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QString>("selectKey");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("expectMenu");
    QTest::addColumn<QPoint>("expectedPoint"); // in the list's coordinates

    // "cat:1" is row 4, 38 + 2 * 36 + 34 = 144 to 180; the more-button
    // starts at 192 left to right, at 22 mirrored.
    QTest::newRow("menu key") << false << "cat:1" << int(Qt::Key_Menu) << Qt::KeyboardModifiers()
                              << true << QPoint(192, 180);
    QTest::newRow("shift+F10") << false << "cat:1" << int(Qt::Key_F10)
                               << Qt::KeyboardModifiers(Qt::ShiftModifier) << true
                               << QPoint(192, 180);
    QTest::newRow("right to left: under the mirrored more-button")
        << true << "cat:1" << int(Qt::Key_Menu) << Qt::KeyboardModifiers() << true
        << QPoint(22, 180);
    QTest::newRow("F10 alone is not a menu key")
        << false << "cat:1" << int(Qt::Key_F10) << Qt::KeyboardModifiers() << false << QPoint();
    QTest::newRow("ctrl+shift+F10 is not either")
        << false << "cat:1" << int(Qt::Key_F10)
        << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier) << false << QPoint();
    QTest::newRow("a row without a menu")
        << false << "all" << int(Qt::Key_Menu) << Qt::KeyboardModifiers() << false << QPoint();
    QTest::newRow("nothing selected")
        << false << "gone" << int(Qt::Key_Menu) << Qt::KeyboardModifiers() << false << QPoint();
}

void TestNavList::menuKeys() {
    QFETCH(bool, rightToLeft);
    QFETCH(QString, selectKey);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, expectMenu);
    QFETCH(QPoint, expectedPoint);
    const TDirectionScope direction(rightToLeft);
    TListWindow window(selectKey);
    TNavList* list = window.List;
    QVERIFY(ShowActiveWithFocusOn(window.Window, list));
    QList<MenuCall> calls;
    int changes = 0;
    list->OnChange = [&](QObject*) { ++changes; };
    list->OnItemMenu = [&](QObject* sender, const QString& menuKey, const QPoint& point) {
        QCOMPARE(sender, list);
        // The owner may rebuild the rows (here with fewer) before it reads
        // the key.
        list->Clear();
        list->AddItem("All expenses", "all", ikGrid, "12", false);
        calls.append({menuKey, point});
    };

    QTest::keyClick(list, Qt::Key(key), modifiers);
    QCOMPARE(calls.size(), expectMenu ? 1 : 0);
    QCOMPARE(changes, 0);
    if (expectMenu) {
        QCOMPARE(calls[0].Key, selectKey);
        QCOMPARE(calls[0].Point, list->mapToGlobal(expectedPoint));
    }
    // Platforms that also turn the Menu key into a context-menu event do not
    // get a second menu from it.
    QContextMenuEvent fromKeyboard(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                   list->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(list, &fromKeyboard);
    QCOMPARE(calls.size(), expectMenu ? 1 : 0);
}

void TestNavList::focusRingOnTheSelectedRow_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QString>("selectKey");
    QTest::addColumn<int>("ringRow");
    QTest::newRow("light") << false << false << "cat:1" << 4;
    QTest::newRow("dark") << true << false << "cat:1" << 4;
    QTest::newRow("right to left") << false << true << "none" << 2;
    // Without a selection the ring marks the row the keys start from.
    QTest::newRow("nothing selected") << false << false << "gone" << 1;
}

void TestNavList::focusRingOnTheSelectedRow() {
    QFETCH(bool, dark);
    QFETCH(bool, rightToLeft);
    QFETCH(QString, selectKey);
    QFETCH(int, ringRow);
    const TThemeScope theme(dark);
    const TDirectionScope direction(rightToLeft);
    TListWindow window(selectKey);
    TNavList* list = window.List;
    const QColor page = Palette(prPage);
    // Down the middle of the row: above it the page, then the ring's two
    // rows at the highlight's top edge (row top + 2), the gap, then the
    // highlight (of a selected row) or the page.
    const int x = kListWidth / 2;
    const int top = list->ItemTop(ringRow) + 2;
    const QColor fill = list->ItemIndex() == ringRow ? Palette(prAccentSoft) : page;

    QVERIFY(ShowActiveWithFocusOn(window.Window, window.Field));
    QImage image = Render(list);
    QCOMPARE(image.pixelColor(x, top), fill);

    window.Field->clearFocus();
    list->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(list->hasFocus());
    image = Render(list);
    QCOMPARE(image.pixelColor(x, top - 1), page);
    QCOMPARE(image.pixelColor(x, top), Palette(prAccent));
    QCOMPARE(image.pixelColor(x, top + 1), Palette(prAccent));
    QCOMPARE(image.pixelColor(x, top + 2), page);
    QCOMPARE(image.pixelColor(x, top + 4), fill);
    QVERIFY(ContrastRatio(Palette(prAccent), page) >= 3.0);
    // No other row carries a ring.
    for (int row = 0; row < list->Count(); ++row) {
        if (row != ringRow && !list->Items()[row].IsHeader)
            QVERIFY(image.pixelColor(x, list->ItemTop(row) + 2) != Palette(prAccent));
    }

    // The ring follows the keys, and goes with the focus.
    QTest::keyClick(list, Qt::Key_End);
    image = Render(list);
    QCOMPARE(image.pixelColor(x, list->ItemTop(5) + 2), Palette(prAccent));
    list->clearFocus();
    QTRY_VERIFY(!list->hasFocus());
    QCOMPARE(Render(list).pixelColor(x, list->ItemTop(5) + 2), Palette(prAccentSoft));
}

void TestNavList::selectionIsAnnouncedOnTheRows() {
    TListWindow window("all");
    TNavList* list = window.List;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
    QVERIFY(ShowActiveWithFocusOn(window.Window, window.Field));
    TAccessibleEvents events(list);

    // Without the focus: the row that lost the selection and the one that
    // got it, no focus move; the list's name does not change.
    list->SetItemIndex(2);
    QCOMPARE(events.Rows(QAccessible::Selection), (QList<int>{1, 2}));
    QVERIFY(events.Rows(QAccessible::Focus).isEmpty());
    QVERIFY(events.Rows(QAccessible::NameChanged).isEmpty());
    QVERIFY(!iface->child(2)->state().focused);
    QVERIFY(!iface->focusChild());

    // Tabbing in puts the reader on the selected row.
    events.Forget();
    list->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(events.Rows(QAccessible::Focus), (QList<int>{2}));
    QVERIFY(iface->child(2)->state().focused);
    QCOMPARE(iface->focusChild(), iface->child(2));

    // The arrow keys move the selection and the reader with it, past the
    // header; a quiet reselection by the owner is announced too.
    events.Forget();
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(events.Rows(QAccessible::Selection), (QList<int>{2, 4}));
    QCOMPARE(events.Rows(QAccessible::Focus), (QList<int>{4}));
    QVERIFY(iface->child(4)->state().focused);
    QVERIFY(!iface->child(2)->state().selected);
    list->SelectKey("cat:2");
    QCOMPARE(events.Rows(QAccessible::Focus), (QList<int>{4, 5}));
    QVERIFY(events.Rows(QAccessible::NameChanged).isEmpty());
}

QTEST_MAIN(TestNavList)
#include "tst_navlist.moc"
