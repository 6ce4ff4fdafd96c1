// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlTestSupport.h"
#include "controls/IconPicker.h"
#include "controls/Surface.h"
#include "controls/SwatchPicker.h"
#include "tests/AccessibleEventLog.h"
#include "tests/LookScope.h"
#include "tests/SettingScope.h"
#include "theme/Icons.h"
#include "theme/Palette.h"

#include <QAccessible>
#include <QLineEdit>
#include <QtTest>

#include <memory>
#include <vector>

using namespace controltest;

namespace {

// The grid's distance from the control's edges (room for the focus ring).
const int kMargin = TPickerGrid::GridMargin();

// Any kind other than "icon" gives a swatch picker; only the width is varied, and the fixed height
// of 200 plays no part in the column count the geometry cases check.
std::unique_ptr<TPickerGrid> MakePicker(const QString& kind, int width) {
    std::unique_ptr<TPickerGrid> picker;
    if (kind == "icon")
        picker = std::make_unique<TIconPicker>();
    else
        picker = std::make_unique<TSwatchPicker>();
    picker->resize(width, 200);
    return picker;
}

// The point in the middle of cell i, in the control's real coordinates.
QPoint CellCentre(const TPickerGrid& picker, int index) {
    // CellRect gives a cell in the left-to-right layout, so the x goes through MirrorX before a
    // click or a hover uses the point; the right-to-left test relies on this to reach mirrored
    // cells.
    const QPoint centre = picker.CellRect(index).center();
    return QPoint(picker.MirrorX(centre.x()), centre.y());
}

// How many pixels of Colour lie on the row through the middle of cell i.
int RunOf(const QImage& image, const TPickerGrid& picker, int index, const QColor& colour) {
    // Only the middle row is scanned, and matching pixels are counted wherever they fall on it. A
    // tolerance of 8 lets anti-aliased pixels next to the disc's edge still count.
    const QRect cell = picker.CellRect(index);
    int count = 0;
    for (int x = cell.left(); x <= cell.right(); ++x) {
        if (Distance(At(image, x, cell.center().y()), colour) < 8)
            ++count;
    }
    return count;
}

// The largest channel difference between two images of one size.
int WorstDifference(const QImage& a, const QImage& b) {
    // Images of different sizes report 255, the largest possible channel difference, so any
    // caller's limit of a few units fails instead of reading outside the smaller image.
    if (a.size() != b.size())
        return 255;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            worst = std::max(worst, Distance(At(a, x, y), At(b, x, y)));
    return worst;
}

} // namespace

// Each test with a matching _data slot runs once per row added there, and QFETCH reads the row's
// columns by name.
class TestPickers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Every pixel number in these cases assumes that Scale leaves 40 unchanged. At any other
        // scale factor the cell sizes and offsets would all move, so the whole class is skipped
        // rather than failing.
        if (Scale(40) != 40)
            QSKIP("the geometry cases are written for 96 DPI");
    }
    // Resetting the look both before and after each test keeps one case's settings out of the
    // next, even when a case stops at a failed check.
    void init() { ResetLook(); }
    void cleanup() { ResetLook(); }

    void geometry_data();
    void geometry();
    void cellAt_data();
    void cellAt();
    void arrows_data();
    void arrows();
    void mouseSelectsAndTakesTheFocus();
    void iconName_data();
    void iconName();
    void colorHex_data();
    void colorHex();
    void hoverEnlargesAnIdleSwatch();
    void selectedSwatchShowsTickAndRing();
    void swatchFocusRing_data();
    void swatchFocusRing();
    void rightToLeftMirrorsTheGrid_data();
    void rightToLeftMirrorsTheGrid();
    void accessibility_data();
    void accessibility();
};

// The expected columns follow from the cell sizes given in cellAt_data. With icons 40 wide and 6
// apart, 4 cells take 178 pixels and 5 take 224, so 200 gives 4 columns and 19 icons fill 5 rows.
// Swatches 34 wide and 8 apart fit 4 in 200, giving 3 rows of 12. At 384, 8 icons or 9 swatches
// fit.
void TestPickers::geometry_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("gridWidth");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    // Widths are of the grid; the control adds its margin on both sides.
    QTest::newRow("icons, 200") << "icon" << 200 << 4 << 5;
    QTest::newRow("swatches, 200") << "swatch" << 200 << 4 << 3;
    // A grid narrower than one cell still gets a single column, so every icon stacks in its own
    // row: 19 rows.
    QTest::newRow("icons, narrower than a cell") << "icon" << 10 << 1 << 19;
    // Subtracting both margins makes the control zero pixels wide. The picker still lays out one
    // column rather than none.
    QTest::newRow("swatches, no width at all") << "swatch" << -2 * kMargin << 1 << 12;
    QTest::newRow("icons, the dialog's 384") << "icon" << 384 << 8 << 3;
    QTest::newRow("swatches, the dialog's 384") << "swatch" << 384 << 9 << 2;
}

void TestPickers::geometry() {
    QFETCH(QString, kind);
    QFETCH(int, gridWidth);
    QFETCH(int, columns);
    QFETCH(int, rows);
    // The control is made wider than the grid by the margin on each side, so gridWidth is the room
    // the cells actually have.
    const auto picker = MakePicker(kind, gridWidth + 2 * kMargin);
    QCOMPARE(picker->Columns(), columns);
    const int step = picker->CellSize() + picker->Gap();
    QCOMPARE(picker->CellRect(0), QRect(kMargin, kMargin, picker->CellSize(), picker->CellSize()));
    const QRect last = picker->CellRect(picker->Count() - 1);
    QCOMPARE(last.top(), kMargin + (rows - 1) * step);
    // The last cell's column is its index modulo the column count. For example, icon 18 in 4
    // columns sits in column 2, at kMargin + 92.
    QCOMPARE(last.left(), kMargin + ((picker->Count() - 1) % columns) * step);
    // The rows the owner must make room for end at the last cell.
    QVERIFY(last.bottom() < kMargin + rows * step - picker->Gap());
}

// Each point is given in control coordinates at a grid width of 200. Points in a gap, in the
// margin or below the last row must give -1, not the nearest cell.
void TestPickers::cellAt_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("cell");
    // Icon cells are 40 wide, 6 apart; swatches 34, 8 apart.
    QTest::newRow("icon 0, top left corner") << "icon" << QPoint(kMargin, kMargin) << 0;
    QTest::newRow("icon 0, last pixel") << "icon" << QPoint(kMargin + 39, kMargin + 39) << 0;
    // kMargin + 40 is the first pixel after icon 0's 40 columns, which puts it in the gap.
    QTest::newRow("gap after icon 0") << "icon" << QPoint(kMargin + 40, kMargin + 10) << -1;
    QTest::newRow("icon 1") << "icon" << QPoint(kMargin + 46, kMargin) << 1;
    QTest::newRow("icon 4, second row") << "icon" << QPoint(kMargin + 1, kMargin + 46) << 4;
    QTest::newRow("margin") << "icon" << QPoint(kMargin - 1, kMargin) << -1;
    // Swatches have a step of 42, so row 3 would start at kMargin + 126. Only rows 0 to 2 exist
    // for 12 swatches in 4 columns.
    QTest::newRow("below the last row") << "swatch" << QPoint(kMargin, kMargin + 3 * 42) << -1;
    // x = 3 * 42 + 33 is the last pixel column of swatch column 3, and y = 84 is the top of row 2,
    // so the point lands on cell 2 * 4 + 3 = 11.
    QTest::newRow("swatch 11") << "swatch" << QPoint(kMargin + 3 * 42 + 33, kMargin + 84) << 11;
    // A y offset of 35 falls one pixel below a 34-pixel swatch, inside the 8-pixel gap between
    // rows.
    QTest::newRow("gap between swatch rows") << "swatch" << QPoint(kMargin + 5, kMargin + 35) << -1;
}

void TestPickers::cellAt() {
    QFETCH(QString, kind);
    QFETCH(QPoint, at);
    QFETCH(int, cell);
    const auto picker = MakePicker(kind, 200 + 2 * kMargin);
    QCOMPARE(picker->CellAt(at.x(), at.y()), cell);
}

// Left and right move the index by one and up and down by a whole row of 4. A move that would
// leave the list clamps to its first or last cell instead of being dropped, so up from 2 ends at 0
// and down from 15 (giving 19) ends at 18.
void TestPickers::arrows_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("after");
    // 4 columns: icons 0..18 in 5 rows, swatches 0..11 in 3.
    QTest::newRow("right") << "icon" << false << 1 << int(Qt::Key_Right) << 2;
    QTest::newRow("left") << "icon" << false << 1 << int(Qt::Key_Left) << 0;
    // The arrow keys follow the index, not the screen. In right to left, Left still means the
    // previous cell, even though that cell is drawn to the right.
    QTest::newRow("left in right to left still goes back")
        << "icon" << true << 1 << int(Qt::Key_Left) << 0;
    QTest::newRow("down a row") << "icon" << false << 1 << int(Qt::Key_Down) << 5;
    QTest::newRow("up a row") << "swatch" << false << 9 << int(Qt::Key_Up) << 5;
    QTest::newRow("up on the first row clamps to 0")
        << "icon" << false << 2 << int(Qt::Key_Up) << 0;
    QTest::newRow("down on the last row clamps to the last")
        << "icon" << false << 17 << int(Qt::Key_Down) << 18;
    QTest::newRow("down into the short last row clamps")
        << "icon" << false << 15 << int(Qt::Key_Down) << 18;
    QTest::newRow("left at 0") << "icon" << false << 0 << int(Qt::Key_Left) << 0;
    QTest::newRow("up at 0") << "swatch" << false << 0 << int(Qt::Key_Up) << 0;
    QTest::newRow("right at the last") << "swatch" << false << 11 << int(Qt::Key_Right) << 11;
    QTest::newRow("down at the last") << "icon" << false << 18 << int(Qt::Key_Down) << 18;
}

void TestPickers::arrows() {
    QFETCH(QString, kind);
    QFETCH(bool, rightToLeft);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, after);
    // The direction scope is created before the picker, so the picker is built under the direction
    // this row asks for.
    const TDirectionScope direction(rightToLeft);
    const auto picker = MakePicker(kind, 200 + 2 * kMargin);
    picker->SetItemIndex(start);
    QCOMPARE(picker->ItemIndex(), start);
    int changes = 0;
    // The handler checks that the picker passes itself as the sender and counts calls, so a move
    // must raise exactly one change and a clamped no-op must raise none.
    picker->OnChange = [&](QObject* sender) {
        QCOMPARE(sender, picker.get());
        ++changes;
    };
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(picker.get(), &press);
    // The key must be accepted even when the index cannot move, such as left at 0.
    QVERIFY(press.isAccepted());
    QCOMPARE(picker->ItemIndex(), after);
    QCOMPARE(changes, after != start ? 1 : 0);

    // Writing a clamped or unchanged value raises nothing either.
    picker->SetItemIndex(after);
    QCOMPARE(changes, after != start ? 1 : 0);
}

void TestPickers::mouseSelectsAndTakesTheFocus() {
    // The line edit takes the focus first, so the test can see the click move the focus into the
    // picker.
    QWidget window;
    auto* field = new QLineEdit(&window);
    field->setGeometry(0, 0, 100, 30);
    auto* picker = new TIconPicker(&window);
    picker->setGeometry(0, 40, 200 + 2 * kMargin, 240);
    window.resize(220, 300);
    QVERIFY(ShowActiveWithFocusOn(window, field));
    int changes = 0;
    picker->OnChange = [&](QObject*) { ++changes; };

    // A click in a gap takes the focus but selects nothing.
    const QRect second = picker->CellRect(1);
    // The point lies 2 pixels into the 6-pixel gap before cell 1, so the click hits no cell.
    QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(second.left() - 2, second.top() + 5));
    QTRY_VERIFY(picker->hasFocus());
    // The index stays at its default of 0, since the click in the gap selected nothing.
    QCOMPARE(picker->ItemIndex(), 0);
    QCOMPARE(changes, 0);

    // Any button selects; the same cell again raises nothing.
    QTest::mouseClick(picker, Qt::RightButton, {}, CellCentre(*picker, 6));
    QCOMPARE(picker->ItemIndex(), 6);
    QCOMPARE(picker->IconName(), QString("home"));
    QCOMPARE(changes, 1);
    QTest::mouseClick(picker, Qt::LeftButton, {}, CellCentre(*picker, 6));
    QCOMPARE(changes, 1);

    // Hover shows the hand over cells only.
    MoveMouse(picker, CellCentre(*picker, 2));
    QCOMPARE(picker->HoverIndex(), 2);
    // The hand cursor appears over cells, and the arrow cursor returns over the gap.
    QCOMPARE(picker->cursor().shape(), Qt::PointingHandCursor);
    MoveMouse(picker, QPoint(second.left() - 2, second.top() + 5));
    QCOMPARE(picker->HoverIndex(), -1);
    QCOMPARE(picker->cursor().shape(), Qt::ArrowCursor);
    MoveMouse(picker, CellCentre(*picker, 2));
    // Leaving the control must clear the hover, even though the mouse was last over cell 2.
    Leave(picker);
    QCOMPARE(picker->HoverIndex(), -1);
}

// Names match case-insensitively. Anything that matches no choice exactly, including an empty or
// space-padded name, selects cell 0, even when cell 5 was selected before.
void TestPickers::iconName_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::newRow("TRAVEL") << 0 << "TRAVEL" << 5;
    QTest::newRow("last") << 0 << "trend" << 18;
    QTest::newRow("unlisted") << 5 << "tag" << 0;
    QTest::newRow("empty") << 5 << "" << 0;
    QTest::newRow("padded") << 5 << " travel" << 0;
    // Only ASCII letters fold: a dotless i is not an i.
    QTest::newRow("non-ASCII fold") << 5 << QString::fromUtf8("GİFT") << 0;
}

void TestPickers::iconName() {
    QFETCH(int, start);
    QFETCH(QString, name);
    QFETCH(int, index);
    TIconPicker picker;
    picker.SetItemIndex(start);
    int changes = 0;
    picker.OnChange = [&](QObject*) { ++changes; };
    // Setting the name programmatically must not raise OnChange. The checks below expect zero
    // changes even when the index moves from 0 to 5.
    picker.SetIconName(name);
    QCOMPARE(picker.ItemIndex(), index);
    // The name read back is the choice's own spelling from IconChoices, not the text that was
    // passed in. So "TRAVEL" reads back as the entry at index 5.
    QCOMPARE(picker.IconName(), QString::fromLatin1(IconChoices[index].Name.data(),
                                                    qsizetype(IconChoices[index].Name.size())));
    QCOMPARE(changes, 0);
}

// A hex value matches a swatch regardless of case. Any text that is not an exact swatch value
// falls to cell 0, which has no colour of its own, so SelectedColor is invalid there.
void TestPickers::colorHex_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("selected");
    QTest::newRow("lower case swatch") << "#10b981" << 7 << "#10B981";
    QTest::newRow("first swatch") << "#6366F1" << 1 << "#6366F1";
    QTest::newRow("last swatch") << "#64748b" << 11 << "#64748B";
    QTest::newRow("not a swatch") << "#123456" << 0 << "";
    QTest::newRow("empty") << "" << 0 << "";
    QTest::newRow("no hash") << "10b981" << 0 << "";
    QTest::newRow("too long") << "#10b9811" << 0 << "";
}

void TestPickers::colorHex() {
    QFETCH(QString, text);
    QFETCH(int, index);
    QFETCH(QString, selected);
    TSwatchPicker picker;
    // The picker starts at 3, so both a match and a fall back to 0 show up as an index change.
    picker.SetItemIndex(3);
    int changes = 0;
    picker.OnChange = [&](QObject*) { ++changes; };
    picker.SetColorHex(text);
    QCOMPARE(picker.ItemIndex(), index);
    QCOMPARE(picker.SelectedColor().isValid(), !selected.isEmpty());
    if (!selected.isEmpty())
        QCOMPARE(ColorToHex(picker.SelectedColor()), selected);
    QCOMPARE(changes, 0);
}

void TestPickers::hoverEnlargesAnIdleSwatch() {
    TSwatchPicker picker;
    picker.resize(200 + 2 * kMargin, 140);
    ShowOffscreen(picker);
    picker.SetItemIndex(2);
    const QColor third = QColor::fromRgb(SwatchColors[2]);
    const QColor second = QColor::fromRgb(SwatchColors[1]);
    // Swatch 3 is idle, neither selected nor hovered. Swatch 2 is selected, and its run is
    // measured in SwatchColors[1] rather than its own colour.
    const int idle = RunOf(Render(&picker), picker, 3, third);
    const int selectedIdle = RunOf(Render(&picker), picker, 2, second);
    // More than 20 matching pixels show the disc was drawn at all, so the comparisons below are
    // not comparing two empty runs.
    QVERIFY(idle > 20);

    // One scaled pixel more radius: two more pixels across.
    MoveMouse(&picker, CellCentre(picker, 3));
    QCOMPARE(RunOf(Render(&picker), picker, 3, third), idle + 2);
    // The selected swatch keeps its size under the mouse.
    MoveMouse(&picker, CellCentre(picker, 2));
    QCOMPARE(RunOf(Render(&picker), picker, 2, second), selectedIdle);
    // Once the mouse moves away, swatch 3 shrinks back to its idle width.
    QCOMPARE(RunOf(Render(&picker), picker, 3, third), idle);
}

void TestPickers::selectedSwatchShowsTickAndRing() {
    // The ring colour comes from the palette's text role, so both themes are checked against their
    // own palette.
    for (const bool dark : {false, true}) {
        const TThemeScope theme(dark);
        TSwatchPicker picker;
        picker.resize(200 + 2 * kMargin, 140);
        picker.SetItemIndex(4);
        const QImage image = Render(&picker);
        const QRect cell = picker.CellRect(4);
        // The ring's centre line lies 1.5 inside the cell, 2 wide.
        QCOMPARE(At(image, cell.center().x(), cell.top() + 1), Palette(prText));
        // White tick strokes inside the red disc.
        int white = 0;
        // The box is inset by 9 on every side so it stays inside the disc and away from the ring,
        // and a white pixel found there must belong to the tick. A distance below 60 also counts
        // anti-aliased stroke pixels.
        for (int y = cell.top() + 9; y < cell.bottom() - 9; ++y)
            for (int x = cell.left() + 9; x < cell.right() - 9; ++x)
                white += Distance(At(image, x, y), QColor(Qt::white)) < 60 ? 1 : 0;
        QVERIFY(white > 10);
        // Unselected: no ring around the same cell.
        picker.SetItemIndex(5);
        // Without the selection, the ring's pixel shows the colour behind the picker.
        QCOMPARE(At(Render(&picker), cell.center().x(), cell.top() + 1),
                 picker.ParentBackgroundColor());
    }
}

void TestPickers::swatchFocusRing_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<TPaletteRole>("hostFill");
    QTest::newRow("light page") << false << prPage;
    QTest::newRow("light card") << false << prSurface;
    QTest::newRow("dark page") << true << prPage;
    QTest::newRow("dark card") << true << prSurface;
}

void TestPickers::swatchFocusRing() {
    // The round ring around the selected swatch, read down the middle of the
    // cell: background, two rows of ring, the gap in the background colour.
    QFETCH(bool, dark);
    // The host surface's fill role sets the background the ring must stand out from, covering both
    // the page and the card fill in both themes.
    QFETCH(TPaletteRole, hostFill);
    const TThemeScope theme(dark);
    TSurface host;
    host.SetFillRole(hostFill);
    host.resize(260, 160);
    // The line edit holds the focus first, so the picker can be checked without its focus ring
    // before it receives the focus.
    auto* field = new QLineEdit(&host);
    field->setGeometry(220, 0, 40, 30);
    auto* picker = new TSwatchPicker(&host);
    picker->setGeometry(0, 10, 200 + 2 * kMargin, 140);
    picker->SetItemIndex(0);
    // The cell is moved into host coordinates because the whole host is rendered. The picker sits
    // 10 pixels down, so top (the cell's top minus the margin) is the picker's own first row.
    const QRect cell = picker->CellRect(0).translated(picker->pos());
    const int x = cell.left() + cell.width() / 2;
    const int top = cell.top() - kMargin;
    const QColor background = Palette(hostFill);

    QVERIFY(ShowActiveWithFocusOn(host, field));
    // Before the picker has the focus, its top row shows only the host's background.
    QCOMPARE(At(Render(&host), x, top), background);
    picker->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(picker->hasFocus());
    const QImage image = Render(&host);
    // The row above the picker is outside it, so the ring must not bleed beyond the control.
    QCOMPARE(At(image, x, top - 1), background);
    for (const int y : {top, top + 1}) {
        QVERIFY(Distance(At(image, x, y), Palette(prAccent)) <= 8);
        // Being close to the accent colour is not enough. Each ring row must also reach a 3:1
        // contrast against the fill behind it.
        QVERIFY(ContrastRatio(At(image, x, y), background) >= 3.0);
    }
    // The curve's anti-aliasing tints the gap a little.
    QVERIFY(Distance(At(image, x, top + 2), background) <= 12);
    // By the third row below the ring's top, the curve's tint is gone entirely.
    QCOMPARE(At(image, x, top + 3), background);
}

void TestPickers::rightToLeftMirrorsTheGrid_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("icons") << "icon";
    QTest::newRow("swatches") << "swatch";
}

void TestPickers::rightToLeftMirrorsTheGrid() {
    QFETCH(QString, kind);
    const TDirectionScope direction(true);
    const auto picker = MakePicker(kind, 200 + 2 * kMargin);
    const int w = picker->width();
    // The first cell is at the top right: a click there selects it, one at
    // the top left selects the end of the first row.
    picker->SetItemIndex(2);
    // The point is 5 pixels inside the right margin and the top margin, which in right to left is
    // the first cell.
    QTest::mouseClick(picker.get(), Qt::LeftButton, {}, QPoint(w - kMargin - 5, kMargin + 5));
    QCOMPARE(picker->ItemIndex(), 0);
    QVERIFY(CellCentre(*picker, 3).x() < CellCentre(*picker, 0).x());
    QTest::mouseClick(picker.get(), Qt::LeftButton, {}, CellCentre(*picker, 3));
    QCOMPARE(picker->ItemIndex(), 3);
    // Left of the last column there are no cells.
    QTest::mouseClick(picker.get(), Qt::LeftButton, {}, QPoint(kMargin + 5, kMargin + 5));
    QCOMPARE(picker->ItemIndex(), 3);
    QTest::mouseClick(picker.get(), Qt::LeftButton, {}, CellCentre(*picker, 6));
    QCOMPARE(picker->ItemIndex(), 6);

    // The drawn grid is the left-to-right one, mirrored; the automatic
    // cell's letter, the selected swatch's tick and every icon without a
    // direction keep their look, so those cells must show the same,
    // unmirrored. The icons that do show one (the trend) turn with the grid.
    std::vector<int> unturned;
    // Cell 0 draws the automatic cell's letter and cell 6 is the selected swatch with its tick.
    // These must look the same in either direction.
    if (kind == "swatch")
        unturned = {0, 6};
    else
        for (int cell = 0; cell < int(IconChoices.size()); ++cell)
            if (!IconHasDirection(IconChoices[size_t(cell)].Icon))
                unturned.push_back(cell);
    // The right-to-left render is flipped horizontally, so its cells line up with the
    // left-to-right render, and the plain render is taken after switching the direction back.
    QImage mirrored = Render(picker.get()).mirrored(true, false);
    const TDirectionScope leftToRight(false);
    QImage plain = Render(picker.get());
    for (const int cell : unturned) {
        const QRect box = picker->CellRect(cell);
        // real is the cell's place in the right-to-left render, where x is measured from the right
        // edge. For example, a box at x 10 and 40 wide in a control of width w sits at w - 50.
        const QRect real(picker->width() - box.left() - box.width(), box.top(), box.width(),
                         box.height());
        const int worst =
            WorstDifference(mirrored.mirrored(true, false).copy(real), plain.copy(box));
        QVERIFY2(worst <= 2, qPrintable(QString("cell %1 differs by %2").arg(cell).arg(worst)));
        // Once checked, each such cell is blacked out in both images, at the same box in each, so
        // the whole-image comparison below judges only the cells that should turn with the grid
        // and the rest of the drawing.
        QPainter(&mirrored).fillRect(box, Qt::black);
        QPainter(&plain).fillRect(box, Qt::black);
    }
    // Anti-aliased edges may round a step differently either way round.
    const int worst = WorstDifference(mirrored, plain);
    QVERIFY2(worst <= 2, qPrintable(QString("a pixel differs by %1").arg(worst)));
}

void TestPickers::accessibility_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("cells");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("cellName");
    // Each row gives the list's accessible name, how many cells it exposes, one cell to inspect
    // and that cell's English name. Cell 0 of the swatches is the automatic choice.
    QTest::newRow("icons") << "icon"
                           << "Icon" << 19 << 5 << "travel";
    QTest::newRow("swatches") << "swatch"
                              << "Color" << 12 << 7 << "Green";
    QTest::newRow("automatic") << "swatch"
                               << "Color" << 12 << 0 << "Automatic (from the name)";
}

void TestPickers::accessibility() {
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(int, cells);
    QFETCH(int, cell);
    QFETCH(QString, cellName);
    // Both directions must expose the same cells, with hit testing that follows the mirrored
    // layout.
    for (const bool rightToLeft : {false, true}) {
        const TDirectionScope direction(rightToLeft);
        const auto picker = MakePicker(kind, 200 + 2 * kMargin);
        // Selecting 1 first keeps the inspected cell unselected, so the checks can see the press
        // action select it.
        picker->SetItemIndex(1);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(picker.get());
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::List);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QCOMPARE(iface->childCount(), cells);
        QAccessibleInterface* item = iface->child(cell);
        QCOMPARE(item->role(), QAccessible::ListItem);
        QCOMPARE(item->text(QAccessible::Name), cellName);
        if (kind == "swatch" && cell > 0) {
            // Colours are named in the user's language.
            const TLanguageScope albanian(lgAlbanian);
            QCOMPARE(item->text(QAccessible::Name), QStringLiteral("E gjelbër"));
        }
        QVERIFY(!item->state().selected);
        const QPoint centre = picker->mapToGlobal(CellCentre(*picker, cell));
        // childAt takes global coordinates and must return the same cell interface that child()
        // returned.
        QCOMPARE(iface->childAt(centre.x(), centre.y()), item);
        QVERIFY(item->rect().contains(centre));

        // Selecting through the tool is a click; the move is announced on the
        // cells.
        TAccessibleEvents events(picker.get());
        int changes = 0;
        picker->OnChange = [&](QObject*) { ++changes; };
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(picker->ItemIndex(), cell);
        QCOMPARE(changes, cell != 1 ? 1 : 0);
        QVERIFY(item->state().selected);
        if (cell != 1)
            QCOMPARE(events.Rows(QAccessible::Selection), (QList<int>{1, cell}));
    }
}

QTEST_MAIN(TestPickers)
#include "tst_pickers.moc"
