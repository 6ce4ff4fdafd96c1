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

#include <cstdint>

Q_DECLARE_METATYPE(TPaletteRole)

namespace {

constexpr int kListWidth = 240;
constexpr int kListHeight = 300;

using controltest::ContrastRatio;
using controltest::Leave;
using controltest::MoveMouse;
using controltest::Render;
using controltest::ShowActiveWithFocusOn;
using controltest::ShowOffscreen;
using controltest::ShowsWhole;
using controltest::Wheel;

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

// "All", a header and Count category rows ("cat:1" ...) with menus, the
// badge of each its number: rows 0 (4-40), 1 (40-74), then 36 each from 74.
void FillMany(TNavList& list, int count) {
    list.AddItem("All expenses", "all", ikGrid, "12", false);
    list.AddHeader("Categories");
    for (int i = 1; i <= count; ++i)
        list.AddItem(QStringLiteral("Category %1").arg(i), QStringLiteral("cat:%1").arg(i), ikTag,
                     QString::number(i), true, QColor("#F97316"));
}

// The sidebar's list at the window's least size: 246 high, 20 categories,
// 798 of content, so 552 to scroll.
constexpr int kShortHeight = 246;
constexpr int kManyRows = 20;
constexpr int kManyContent = 798;
constexpr int kLastRow = kManyRows + 1;

// Whether row i lies wholly inside the list.
bool WhollyInView(const TNavList& list, int row) {
    return list.ItemTop(row) >= 0 && list.ItemTop(row) + list.ItemHeight(row) <= list.height();
}

// The rectangle as drawn: mirrored inside the list in right to left.
QRect AsDrawn(const TNavList& list, const QRect& leftToRight) {
    if (!UiRightToLeft())
        return leftToRight;
    QRect r = leftToRight;
    r.moveLeft(list.width() - leftToRight.left() - leftToRight.width());
    return r;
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

    void reachesTheLastRow_data();
    void reachesTheLastRow();
    void wheel_data();
    void wheel();
    void keysKeepTheSelectionInView_data();
    void keysKeepTheSelectionInView();
    void thumb_data();
    void thumb();
    void scrolledRowsAnswerWhereTheyAre_data();
    void scrolledRowsAnswerWhereTheyAre();
    void refillKeepsTheScroll();
    void badgeStaysWhole_data();
    void badgeStaysWhole();
    void budgetBarLevels_data();
    void budgetBarLevels();
    void budgetBarIsDrawnUnderTheCaption_data();
    void budgetBarIsDrawnUnderTheCaption();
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
    // Every row fits in the 300 pixels: a page reaches the far end.
    QTest::newRow("page down") << 1 << int(Qt::Key_PageDown) << Qt::KeyboardModifiers() << 5;
    QTest::newRow("page up") << 5 << int(Qt::Key_PageUp) << Qt::KeyboardModifiers() << 1;
    QTest::newRow("page down at the last row stays")
        << 5 << int(Qt::Key_PageDown) << Qt::KeyboardModifiers() << 5;
    QTest::newRow("page up without a selection takes the first row")
        << -1 << int(Qt::Key_PageUp) << Qt::KeyboardModifiers() << 1;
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

// How the user gets to the last row.
enum TReach : int { rcWheel, rcEnd, rcDown, rcPageDown, rcThumb };

void TestNavList::reachesTheLastRow_data() {
    QTest::addColumn<int>("how");
    QTest::addColumn<bool>("rightToLeft");
    for (const bool rightToLeft : {false, true}) {
        const char* side = rightToLeft ? "right to left" : "left to right";
        QTest::addRow("wheel, %s", side) << int(rcWheel) << rightToLeft;
        QTest::addRow("End, %s", side) << int(rcEnd) << rightToLeft;
        QTest::addRow("Down row by row, %s", side) << int(rcDown) << rightToLeft;
        QTest::addRow("Page Down, %s", side) << int(rcPageDown) << rightToLeft;
        QTest::addRow("dragging the thumb, %s", side) << int(rcThumb) << rightToLeft;
    }
}

void TestNavList::reachesTheLastRow() {
    // The sidebar at the window's least size holds fewer rows than there
    // are; every way of scrolling brings the last one wholly into view,
    // where a click selects it.
    QFETCH(int, how);
    QFETCH(bool, rightToLeft);
    const TDirectionScope direction(rightToLeft);
    QWidget window;
    window.resize(kListWidth + 40, kShortHeight);
    auto* field = new QLineEdit(&window);
    field->setGeometry(kListWidth, 0, 40, 30);
    auto* list = new TNavList(&window);
    list->resize(kListWidth, kShortHeight);
    FillMany(*list, kManyRows);
    list->SelectKey("all");
    QCOMPARE(list->ContentHeight(), kManyContent);
    QVERIFY(!WhollyInView(*list, kLastRow));
    QVERIFY(ShowActiveWithFocusOn(window, list));
    const int thumbX = rightToLeft ? 4 : kListWidth - 5;

    switch (TReach(how)) {
    case rcWheel:
        for (int notch = 0; notch < 20; ++notch)
            Wheel(list, QPoint(100, 100), -120);
        break;
    case rcEnd:
        QTest::keyClick(list, Qt::Key_End);
        break;
    case rcDown:
        for (int row = 0; row < kManyRows; ++row) {
            QTest::keyClick(list, Qt::Key_Down);
            QVERIFY(WhollyInView(*list, list->ItemIndex()));
        }
        break;
    case rcPageDown:
        for (int page = 0; page < 5; ++page) {
            QTest::keyClick(list, Qt::Key_PageDown);
            QVERIFY(WhollyInView(*list, list->ItemIndex()));
        }
        break;
    case rcThumb:
        QTest::mousePress(list, Qt::LeftButton, {}, QPoint(thumbX, 20));
        QTest::mouseMove(list, QPoint(thumbX, kShortHeight - 1));
        QTest::mouseRelease(list, Qt::LeftButton, {}, QPoint(thumbX, kShortHeight - 1));
        break;
    }
    QCOMPARE(list->ScrollY(), list->MaxScroll());
    QVERIFY(WhollyInView(*list, kLastRow));
    // The margin under the last row is in view too.
    QCOMPARE(list->ItemTop(kLastRow) + list->ItemHeight(kLastRow) + 4, list->height());

    QStringList changes;
    list->OnChange = [&](QObject*) { changes << list->SelectedKey(); };
    QTest::mouseClick(list, Qt::LeftButton, {},
                      QPoint(100, list->ItemTop(kLastRow) + list->ItemHeight(kLastRow) / 2));
    QCOMPARE(list->ItemIndex(), kLastRow);
    const QStringList expected =
        how == rcWheel || how == rcThumb ? QStringList{QStringLiteral("cat:20")} : QStringList{};
    QCOMPARE(changes, expected);
    QCOMPARE(list->SelectedKey(), QStringLiteral("cat:20"));
}

void TestNavList::wheel_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<int>("scroll");
    QTest::newRow("a notch down scrolls a row") << kManyRows << QList<int>{-120} << 36;
    QTest::newRow("three notches") << kManyRows << QList<int>{-120, -120, -120} << 108;
    QTest::newRow("half a notch, half a row") << kManyRows << QList<int>{-60} << 18;
    QTest::newRow("down and up again") << kManyRows << QList<int>{-360, 120} << 72;
    QTest::newRow("up at the top stays") << kManyRows << QList<int>{120} << 0;
    QTest::newRow("far down stops at the end") << kManyRows << QList<int>{-12000} << 552;
    QTest::newRow("rows that fit do not scroll") << 3 << QList<int>{-120} << 0;
}

void TestNavList::wheel() {
    QFETCH(int, rows);
    QFETCH(QList<int>, deltas);
    QFETCH(int, scroll);
    TNavList list;
    list.resize(kListWidth, kShortHeight);
    FillMany(list, rows);
    // The hover follows the rows that move under the mouse.
    const QPoint mouse(100, 92); // row 2 at rest
    MoveMouse(&list, mouse);
    QCOMPARE(list.HoverIndex(), 2);
    for (const int delta : deltas)
        Wheel(&list, mouse, delta);
    QCOMPARE(list.ScrollY(), scroll);
    // Row k's content top is 74 + 36 (k - 2).
    QCOMPARE(list.HoverIndex(), 2 + (mouse.y() + scroll - 74) / 36);
    QCOMPARE(list.ThumbRect().isNull(), rows == 3);
}

void TestNavList::keysKeepTheSelectionInView_data() {
    // Rows: 0 "all" (4-40), 1 header, 2 ... 21 "cat:1" ... "cat:20", row k
    // at 74 + 36 (k - 2); the view is 246 high. Selecting a row scrolls as
    // little as shows it whole.
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("scrolled"); // where the user left the rows
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("scroll");
    QTest::newRow("down to a row below the view") << 7 << 44 << int(Qt::Key_Down) << 8 << 80;
    QTest::newRow("up to a row above the view") << 10 << 362 << int(Qt::Key_Up) << 9 << 326;
    QTest::newRow("down within the view") << 3 << 0 << int(Qt::Key_Down) << 4 << 0;
    QTest::newRow("end") << 2 << 0 << int(Qt::Key_End) << kLastRow << 552;
    QTest::newRow("home brings the top margin along")
        << kLastRow << 552 << int(Qt::Key_Home) << 0 << 0;
    // A page: the farthest row within the view's height from the selected
    // row's top (its bottom, going up).
    QTest::newRow("page down") << 2 << 0 << int(Qt::Key_PageDown) << 7 << 44;
    QTest::newRow("page down again") << 7 << 44 << int(Qt::Key_PageDown) << 12 << 224;
    QTest::newRow("page up") << 13 << 260 << int(Qt::Key_PageUp) << 8 << 260;
    QTest::newRow("page up stops at the first row") << 3 << 0 << int(Qt::Key_PageUp) << 0 << 0;
    QTest::newRow("page down stops at the last row")
        << 19 << 476 << int(Qt::Key_PageDown) << kLastRow << 552;
    // The user scrolled the selection away: a key that does not move it
    // still brings it back.
    QTest::newRow("down at the last row, scrolled away")
        << kLastRow << 0 << int(Qt::Key_Down) << kLastRow << 552;
}

void TestNavList::keysKeepTheSelectionInView() {
    QFETCH(int, before);
    QFETCH(int, scrolled);
    QFETCH(int, key);
    QFETCH(int, after);
    QFETCH(int, scroll);
    QWidget window;
    window.resize(kListWidth + 40, kShortHeight);
    (new QLineEdit(&window))->setGeometry(kListWidth, 0, 40, 30);
    auto* list = new TNavList(&window);
    list->resize(kListWidth, kShortHeight);
    FillMany(*list, kManyRows);
    list->SetItemIndex(before);
    QVERIFY(WhollyInView(*list, before));
    QVERIFY(ShowActiveWithFocusOn(window, list));
    list->SetScrollY(scrolled);

    QTest::keyClick(list, Qt::Key(key));
    QCOMPARE(list->ItemIndex(), after);
    QVERIFY(WhollyInView(*list, after));
    QCOMPARE(list->ScrollY(), scroll);
    // The focus ring goes with it, in view.
    const QImage image = Render(list);
    QCOMPARE(image.pixelColor(kListWidth / 2, list->ItemTop(after) + 2), Palette(prAccent));
}

void TestNavList::thumb_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<int>("thumbTop");
    // The thumb is 246 * 246 / 798 = 75 high and travels 171 pixels over
    // 552 of scrolling.
    QTest::newRow("light, at the top") << false << false << 0 << 0;
    QTest::newRow("dark, half way") << true << false << 276 << 86;
    QTest::newRow("right to left, at the end") << false << true << 552 << 171;
    QTest::newRow("dark, right to left, a row down") << true << true << 36 << 11;
}

void TestNavList::thumb() {
    QFETCH(bool, dark);
    QFETCH(bool, rightToLeft);
    QFETCH(int, scroll);
    QFETCH(int, thumbTop);
    const TThemeScope theme(dark);
    const TDirectionScope direction(rightToLeft);
    TNavList list;
    list.resize(kListWidth, kShortHeight);
    FillMany(list, kManyRows);
    list.SetScrollY(scroll);
    QCOMPARE(list.ScrollY(), scroll);
    // From 8 to 3 before the trailing edge, like the entry list's.
    QCOMPARE(list.ThumbRect(), QRect(kListWidth - 8, thumbTop, 5, 75));

    const QImage image = Render(&list);
    const QColor page = Palette(prPage);
    const QColor thumb = Blend(Palette(prTextFaint), page, 0.4f);
    const int middle = thumbTop + 75 / 2;
    const auto at = [&](int x, int y) {
        return image.pixelColor(rightToLeft ? kListWidth - 1 - x : x, y);
    };
    QCOMPARE(at(kListWidth - 6, middle), thumb);
    QCOMPARE(at(kListWidth - 10, middle), page);
    QCOMPARE(at(kListWidth - 1, middle), page);
    if (thumbTop > 2)
        QCOMPARE(at(kListWidth - 6, thumbTop - 2), page);

    // Dragging it by its travel moves the rows by the whole scroll range.
    const int x = rightToLeft ? 4 : kListWidth - 5;
    QTest::mousePress(&list, Qt::LeftButton, {}, QPoint(x, middle));
    QTest::mouseMove(&list, QPoint(x, middle + 171));
    QCOMPARE(list.ScrollY(), 552);
    QTest::mouseMove(&list, QPoint(x, middle - 171));
    QCOMPARE(list.ScrollY(), 0);
    QTest::mouseRelease(&list, Qt::LeftButton, {}, QPoint(x, middle - 171));
    QCOMPARE(list.ItemIndex(), -1); // a drag selects nothing
}

void TestNavList::scrolledRowsAnswerWhereTheyAre_data() {
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

void TestNavList::scrolledRowsAnswerWhereTheyAre() {
    // Scrolled by 200, row 9 ("cat:8", 326-362 in the content) is at
    // 126-162: the mouse, the menu, the hover and assistive tools find it
    // there.
    QFETCH(bool, rightToLeft);
    const TDirectionScope direction(rightToLeft);
    TNavList list;
    list.resize(kListWidth, kShortHeight);
    list.move(30, 40);
    FillMany(list, kManyRows);
    list.SetScrollY(200);
    QCOMPARE(list.ItemTop(9), 126);
    QCOMPARE(list.ItemAt(126), 9);
    QCOMPARE(list.ItemAt(125), 8);
    QCOMPARE(list.RowAt(161), 9);
    // Rows scrolled out of view answer no point.
    QCOMPARE(list.ItemAt(-1), -1);
    QCOMPARE(list.RowAt(kShortHeight), -1);

    MoveMouse(&list, QPoint(100, 140));
    QCOMPARE(list.HoverIndex(), 9);

    QList<MenuCall> calls;
    list.OnItemMenu = [&](QObject*, const QString& key, const QPoint& point) {
        calls.append({key, point});
    };
    // The more-button of row 9 (192-218 left to right) opens under itself.
    const int moreX = rightToLeft ? kListWidth - 1 - 200 : 200;
    QTest::mousePress(&list, Qt::LeftButton, {}, QPoint(moreX, 140));
    QCOMPARE(list.ItemIndex(), 9);
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0].Key, QStringLiteral("cat:8"));
    QCOMPARE(calls[0].Point, list.mapToGlobal(QPoint(rightToLeft ? 22 : 192, 162)));

    ShowOffscreen(list);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&list);
    QAccessibleInterface* row = iface->child(9);
    QCOMPARE(row->rect(), QRect(list.mapToGlobal(QPoint(0, 126)), QSize(kListWidth, 36)));
    const QPoint inside = list.mapToGlobal(QPoint(50, 140));
    QCOMPARE(iface->childAt(inside.x(), inside.y()), row);
    QVERIFY(!row->state().invisible);
    QVERIFY(iface->child(2)->state().invisible); // scrolled away above
    QVERIFY(iface->child(kLastRow)->state().invisible);
}

void TestNavList::refillKeepsTheScroll() {
    // The window refills the rows on every refresh: the rows stay where the
    // user scrolled them while the selection stays, and a selection that
    // moved is brought into view.
    TNavList list;
    list.resize(kListWidth, kShortHeight);
    FillMany(list, kManyRows);
    list.SelectKey("cat:1");
    list.SetScrollY(300);
    const auto refill = [&](const QString& key) {
        list.Clear();
        FillMany(list, kManyRows);
        list.SelectKey(key);
    };
    refill("cat:1");
    QCOMPARE(list.ScrollY(), 300);
    refill("cat:20");
    QCOMPARE(list.ScrollY(), 552);
    list.SetScrollY(0);
    refill("cat:20"); // the same selection: the user's scroll stays
    QCOMPARE(list.ScrollY(), 0);
    list.SetScrollY(400);
    refill("gone"); // falls back to the first row, at the top
    QCOMPARE(list.ItemIndex(), 0);
    QCOMPARE(list.ScrollY(), 0);

    // Fewer rows than the scroll position: clamped, and back where they were
    // when they return.
    list.SetScrollY(552);
    list.Clear();
    FillMany(list, 3);
    QCOMPARE(list.ScrollY(), 0);
    QVERIFY(list.ThumbRect().isNull());
    // A taller list has room for all.
    list.Clear();
    FillMany(list, kManyRows);
    QCOMPARE(list.ScrollY(), 552);
    list.resize(kListWidth, kManyContent);
    QCOMPARE(list.MaxScroll(), 0);
    QCOMPARE(list.ItemTop(kLastRow), kManyContent - 4 - 36);
}

void TestNavList::badgeStaysWhole_data() {
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QString>("badge");
    QTest::addColumn<bool>("designed"); // fits the designed 74-pixel column
    const QString big[] = {
        QStringLiteral("\u20AC1,234,567,890.12"),
        QStringLiteral("1 234 567 890,12 Lek"),
        QStringLiteral("-1 234 567 890,12 ABCDEFGH"),
    };
    for (const bool rightToLeft : {false, true}) {
        const char* side = rightToLeft ? "right to left" : "left to right";
        QTest::addRow("a count, %s", side) << rightToLeft << QStringLiteral("3") << true;
        QTest::addRow("a small sum, %s", side)
            << rightToLeft << QStringLiteral("\u20AC12.50") << true;
        for (const QString& badge : big)
            QTest::addRow("%s, %s", qPrintable(badge), side) << rightToLeft << badge << false;
    }
    QTest::addRow("Arabic text with a sum")
        << true << QStringLiteral("1,234,567,890.12 \u062F.\u0625") << false;
}

void TestNavList::badgeStaysWhole() {
    // However long a row's sum, it is drawn whole in its own box and the
    // caption ends before it: no pixel of the caption inside the sum's box.
    QFETCH(bool, rightToLeft);
    QFETCH(QString, badge);
    QFETCH(bool, designed);
    const TDirectionScope direction(rightToLeft);
    const QString caption = QStringLiteral("Groceries and household goods of the year");
    const auto listWith = [&](const QString& rowCaption) {
        auto list = std::make_unique<TNavList>();
        list->resize(259, kListHeight);
        list->AddItem("All expenses", "all", ikGrid, "12", false);
        list->AddItem(rowCaption, "cat:1", ikFood, badge, true, QColor("#F97316"));
        list->SelectKey("all");
        return list;
    };
    const auto list = listWith(caption);
    const TNavRowTexts texts = list->RowTexts(1);
    QVERIFY(!texts.Badge.isNull());
    QVERIFY2(ShowsWhole(badge, texts.BadgeFont, texts.Badge.width()),
             qPrintable(QString::number(texts.Badge.width())));
    QCOMPARE(texts.Badge.right(), 259 - 18 - 1);
    QVERIFY(texts.Caption.right() < texts.Badge.left() - 6);
    QVERIFY(texts.BadgeFont.SizePt() >= 7);
    // Only a sum too wide for the designed column widens it or shrinks;
    // short ones keep the design: caption to 86 before the edge, 9 points.
    if (designed) {
        QCOMPARE(texts.Caption.right(), 259 - 86 - 1);
        QCOMPARE(texts.BadgeFont.SizePt(), 9);
    } else {
        QVERIFY(texts.Badge.left() < 259 - 92);
    }

    // The caption's ink ends short of the sum's box, and the box holds
    // what the sum alone draws there.
    const QImage both = Render(list.get());
    const QImage sumOnly = Render(listWith(QString()).get());
    const QRect box = AsDrawn(*list, texts.Badge);
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            QCOMPARE(both.pixelColor(x, y), sumOnly.pixelColor(x, y));
    const QRect captionBand = AsDrawn(*list, texts.Caption);
    QVERIFY(InkPixels(both, captionBand, Palette(prPage)) > 0);
}

void TestNavList::budgetBarLevels_data() {
    QTest::addColumn<qlonglong>("spent");
    QTest::addColumn<qlonglong>("limit");
    QTest::addColumn<TPaletteRole>("role");
    QTest::newRow("nothing spent") << 0LL << 40000LL << prAccent;
    QTest::newRow("a refund") << -500LL << 40000LL << prAccent;
    QTest::newRow("just below 80 %") << 31999LL << 40000LL << prAccent;
    QTest::newRow("80 %") << 32000LL << 40000LL << prWarning;
    QTest::newRow("the whole budget") << 40000LL << 40000LL << prWarning;
    QTest::newRow("one cent over") << 40001LL << 40000LL << prDanger;
    // No overflow at the ends of the range.
    QTest::newRow("largest spending") << qlonglong(INT64_MAX) << qlonglong(INT64_MAX) << prWarning;
    QTest::newRow("largest spending, small budget") << qlonglong(INT64_MAX) << 1LL << prDanger;
}

void TestNavList::budgetBarLevels() {
    QFETCH(qlonglong, spent);
    QFETCH(qlonglong, limit);
    QFETCH(TPaletteRole, role);
    QCOMPARE(TNavList::BudgetRole({spent, limit, QString()}), role);
}

void TestNavList::budgetBarIsDrawnUnderTheCaption_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("light") << false << false;
    QTest::newRow("dark, right to left") << true << true;
}

void TestNavList::budgetBarIsDrawnUnderTheCaption() {
    QFETCH(bool, dark);
    QFETCH(bool, rightToLeft);
    const TThemeScope theme(dark);
    const TDirectionScope direction(rightToLeft);
    TNavList list;
    list.resize(kListWidth, kListHeight);
    list.AddItem("Plain", "all", ikGrid, "12", false);
    list.AddItem("Food", "cat:1", ikFood, "120", true, QColor("#F97316"),
                 {30000, 40000, QStringLiteral("Food, 300 of 400")});
    list.AddItem("Fun", "cat:2", ikTag, "90", true, QColor("#8B5CF6"),
                 {9000, 5000, QStringLiteral("Fun, 90 of 50")});
    list.AddItem("Car", "cat:3", ikCar, "10", true, QColor("#0EA5E9"), {0, 100, QString()});
    // Taller rows for the bars; the others keep their height.
    QCOMPARE(list.ItemHeight(0), 36);
    QCOMPARE(list.ItemHeight(1), 46);
    QCOMPARE(list.ItemTop(2), 4 + 36 + 46);
    QVERIFY(list.BudgetBarRect(0).isNull());
    const QRect bar = list.BudgetBarRect(1);
    QCOMPARE(bar, QRect(52, list.ItemTop(1) + 37, kListWidth - 18 - 52, 4));
    // The caption and the badge stay above the bar.
    QVERIFY(list.RowTexts(1).Caption.bottom() < bar.top());
    QVERIFY(list.RowTexts(1).Badge.bottom() < bar.top());

    const QImage image = Render(&list);
    const auto at = [&](int row, double share) {
        const QRect track = list.BudgetBarRect(row);
        const int x = track.left() + int(track.width() * share);
        return image.pixelColor(rightToLeft ? kListWidth - 1 - x : x, track.center().y());
    };
    // 75 %: filled to three quarters in the accent, the rest is the track.
    QCOMPARE(at(1, 0.5), Palette(prAccent));
    QCOMPARE(at(1, 0.9), Palette(prBorder));
    // Over: filled whole in the danger colour.
    QCOMPARE(at(2, 0.02), Palette(prDanger));
    QCOMPARE(at(2, 0.98), Palette(prDanger));
    // Nothing spent: only the track.
    QCOMPARE(at(3, 0.5), Palette(prBorder));
    // The selected row's highlight ends above its bar.
    list.SetItemIndex(1);
    const QImage selected = Render(&list);
    const QRect track = list.BudgetBarRect(1);
    const int x = rightToLeft ? kListWidth - 1 - track.center().x() : track.center().x();
    QCOMPARE(selected.pixelColor(x, track.top() - 10), Palette(prAccentSoft));
    QCOMPARE(selected.pixelColor(x, track.top() - 1), Palette(prPage));

    // A row with a bar says its figures; one without keeps its caption.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&list);
    QCOMPARE(iface->child(1)->text(QAccessible::Name), QStringLiteral("Food, 300 of 400"));
    QCOMPARE(iface->child(3)->text(QAccessible::Name), QStringLiteral("Car"));
}

QTEST_MAIN(TestNavList)
#include "tst_navlist.moc"
