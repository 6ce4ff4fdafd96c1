// SPDX-License-Identifier: GPL-3.0-or-later
// The entry list driven like a user drives it: rows and their geometry, the
// scrollbar's thumb and its drag, the wheel, the keys, the row buttons with
// their hover and hints, the empty state, right to left, the focus ring and
// what a screen reader is told.

#include "app/ExpenseList.h"
#include "lang/AmountText.h"
#include "lang/DateText.h"
#include "store/Store.h"
#include "tests/AccessibleEventLog.h"
#include "tests/LookScope.h"
#include "tests/controls/ControlTestSupport.h"
#include "tests/view/ViewTestSupport.h"
#include "theme/Palette.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <vector>

using namespace controltest;

namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 400;

// The row buttons of an entry row whose top is at Top, left to right: the
// delete button spans 390-424, the edit button 352-386, both 34 high and
// centred in the 62-pixel row.
constexpr int kEditX = 369;
constexpr int kDeleteX = 407;
constexpr int kBodyX = 150;

// Three entries on two days, newest first: 15 March (today) holds "Coffee"
// (Food, 3.50) and an entry without description (Transport, 12.00); 14 March
// holds "Lunch" of a deleted category (12.50).
struct TSample {
    TStore Store{"/nonexistent/data.json"};
    std::vector<const TExpense*> Entries;

    TSample() {
        const int32_t food = Store.AddCategory("Food", "food", "#F97316", false).Id;
        const int32_t transport = Store.AddCategory("Transport", "car", "#0EA5E9", false).Id;
        Entries.push_back(&Store.AddEntry(TDate{2025, 3, 15}, 350, food, "Coffee", false));
        Entries.push_back(&Store.AddEntry(TDate{2025, 3, 15}, 1200, transport, "", false));
        Entries.push_back(&Store.AddEntry(TDate{2025, 3, 14}, 1250, 99, "Lunch", false));
    }
};

// Many entries, three a day going back from 15 March 2025.
std::vector<const TExpense*> ManyEntries(TStore& store, int count) {
    std::vector<const TExpense*> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back(
            &store.AddEntry(AddDays(TDate{2025, 3, 15}, -(i / 3)), 100 + i, 0, "Entry", false));
    return entries;
}

// The rows stacked one by one, as the list once kept them all: what the
// compact rows must answer for every index and every offset.
struct TEagerRows {
    std::vector<TListRow> Rows;
    int64_t ContentHeight = 0;
    int Selected = -1;
};

TEagerRows EagerRows(std::span<const TExpense* const> entries, const TExpense* select,
                     const TRowMetrics& metrics) {
    TEagerRows eager;
    int64_t y = metrics.TopMargin;
    size_t header = 0;
    for (const TExpense* entry : entries) {
        if (!entry)
            continue;
        if (eager.Rows.empty() || !(eager.Rows[header].Day == entry->Date)) {
            header = eager.Rows.size();
            eager.Rows.push_back({rkHeader, entry->Date, 0, nullptr, y, metrics.HeaderHeight});
            y += metrics.HeaderHeight;
        }
        eager.Rows[header].DayTotal += entry->Amount;
        if (entry == select)
            eager.Selected = int(eager.Rows.size());
        eager.Rows.push_back({rkEntry, entry->Date, 0, entry, y, metrics.EntryHeight});
        y += metrics.EntryHeight;
    }
    eager.ContentHeight = y + metrics.BottomMargin;
    return eager;
}

// Every row, every offset from above the first row to past the end, and
// every step of the selection, against linear searches over the eager rows.
void CompareRows(const TListRows& rows, const TEagerRows& eager) {
    QCOMPARE(rows.size(), eager.Rows.size());
    QCOMPARE(rows.empty(), eager.Rows.empty());
    QCOMPARE(rows.ContentHeight(), eager.ContentHeight);
    QCOMPARE(rows.Selected(), eager.Selected);
    for (size_t i = 0; i < eager.Rows.size(); ++i) {
        const TListRow row = rows[i];
        const TListRow& want = eager.Rows[i];
        QCOMPARE(row.Kind, want.Kind);
        QVERIFY(row.Day == want.Day);
        QVERIFY(row.DayTotal == want.DayTotal);
        QCOMPARE(row.Entry, want.Entry);
        QCOMPARE(row.Top, want.Top);
        QCOMPARE(row.Height, want.Height);
    }
    for (int64_t offset = -2; offset <= eager.ContentHeight + 2; ++offset) {
        size_t below = 0;
        while (below < eager.Rows.size() && eager.Rows[below].Bottom() <= offset)
            ++below;
        QCOMPARE(rows.FirstRowBelow(offset), below);
        const bool inside = below < eager.Rows.size() && eager.Rows[below].Top <= offset;
        QCOMPARE(RowAtOffset(rows, offset), inside ? int(below) : -1);
    }
    const int count = int(eager.Rows.size());
    for (int from = -1; from <= count; ++from) {
        for (const int step : {-1, +1}) {
            int next = from + step;
            while (next >= 0 && next < count && eager.Rows[size_t(next)].Kind != rkEntry)
                next += step;
            QCOMPARE(NextEntryRow(rows, from, step), next >= 0 && next < count ? next : -1);
        }
    }
}

// Y at the middle of row i with the list's current scroll position.
int MiddleOf(const TExpenseList& list, int row) {
    const TListRow& r = list.Rows()[size_t(row)];
    return int(r.Top - list.ScrollY()) + r.Height / 2;
}

// X of a left-to-right position as the mouse meets it.
int RealX(int x, bool rightToLeft) {
    return rightToLeft ? kWidth - 1 - x : x;
}

// Whether the area holds a pixel clearly unlike the colour.
bool HasInk(const QImage& image, const QRect& area, const QColor& unlike) {
    return InkColumns(image, area, [&](const QColor& c) {
               return Distance(c, unlike) > 80;
           }).first >= 0;
}

struct TRequests {
    QList<const TExpense*> Edits;
    QList<const TExpense*> Deletes;

    void Watch(TExpenseList& list) {
        list.OnEditEntry = [this, &list](QObject* sender, const TExpense& entry) {
            QCOMPARE(sender, &list);
            Edits << &entry;
        };
        list.OnDeleteEntry = [this, &list](QObject* sender, const TExpense& entry) {
            QCOMPARE(sender, &list);
            Deletes << &entry;
        };
    }
};

} // namespace

class TestExpenseList : public QObject {
    Q_OBJECT

    TAppTestScope FScope;
    TThemeScope FTheme{false};
    TDirectionScope FDirection{false};

private slots:
    void initTestCase() {
        if (Scale(62) != 62)
            QSKIP("the geometry cases are written for 96 DPI");
    }
    void init() { StartAppTest(); }

    void rows();
    void compactRowsMatchEagerRows_data();
    void compactRowsMatchEagerRows();
    void rowsFollowAddEditAndDelete();
    void selectionKeptAcrossSetItems();
    void thumb_data();
    void thumb();
    void thumbDrag();
    void wheel();
    void keys_data();
    void keys();
    void mouse_data();
    void mouse();
    void hover();
    void painting_data();
    void painting();
    void emptyState();
    void focusRing_data();
    void focusRing();
    void accessibility();
    void rowActionsEditAndDelete();
    void selectionIsAnnouncedOnTheRows();
    void incomeSigns_data();
    void incomeSigns();
    void textsKeepTheirOwnOrderRightToLeft();
    void hugeDescriptionStaysInItsRow_data();
    void hugeDescriptionStaysInItsRow();
};

void TestExpenseList::rows() {
    TSample sample;
    TExpenseList list;
    list.resize(kWidth, kHeight);
    list.SetStore(&sample.Store);
    list.SetItems(sample.Entries, sample.Entries[2]);

    // Header, two entries, header, one entry, 6 + 46 + 62 + 62 + 46 + 62 + 12.
    const std::vector<TListRowKind> kinds = {rkHeader, rkEntry, rkEntry, rkHeader, rkEntry};
    const std::vector<int64_t> tops = {6, 52, 114, 176, 222};
    QCOMPARE(int(list.Rows().size()), 5);
    for (size_t i = 0; i < kinds.size(); ++i) {
        QCOMPARE(list.Rows()[i].Kind, kinds[i]);
        QCOMPARE(list.Rows()[i].Top, tops[i]);
        QCOMPARE(list.Rows()[i].Height, kinds[i] == rkHeader ? 46 : 62);
    }
    QCOMPARE(list.ContentHeight(), int64_t(296));
    QVERIFY(list.Rows()[0].DayTotal == 1550);
    QVERIFY(list.Rows()[3].DayTotal == 1250);
    QCOMPARE(list.Rows()[4].Entry, sample.Entries[2]);
    QCOMPARE(list.SelectedIndex(), 4);
    QCOMPARE(list.SelectedEntry(), sample.Entries[2]);
    // Content shorter than the control: no thumb, nothing to scroll.
    QVERIFY(!list.Thumb().Present);
    QCOMPARE(list.ScrollY(), int64_t(0));

    // Day totals are exact where a 64-bit sum would overflow.
    TStore big("/nonexistent/data.json");
    const std::vector<const TExpense*> huge = {
        &big.AddEntry(TDate{2025, 3, 15}, INT64_MAX, 0, "", false),
        &big.AddEntry(TDate{2025, 3, 15}, INT64_MAX, 0, "", false)};
    list.SetItems(huge);
    QVERIFY(list.Rows()[0].DayTotal == TAmountSum(INT64_MAX) * 2);
    QCOMPARE(list.SelectedIndex(), -1);
    list.SetItems({});
    QVERIFY(list.Rows().empty());
    QCOMPARE(list.SelectedEntry(), nullptr);
}

// A day offset in the table that stands for a null entry.
constexpr int kNull = 1;

void TestExpenseList::compactRowsMatchEagerRows_data() {
    // Each entry's day, counted back from 15 March (kNull: a null entry);
    // the selected entry's index (-1: none, past the end: one not shown);
    // the row metrics.
    QTest::addColumn<QList<int>>("days");
    QTest::addColumn<int>("select");
    QTest::addColumn<QList<int>>("metricsList");
    const QList<int> design = {6, 46, 62, 12};
    QTest::newRow("no entries") << QList<int>{} << -1 << design;
    QTest::newRow("only nulls") << QList<int>{kNull, kNull} << -1 << design;
    QTest::newRow("one entry, selected") << QList<int>{0} << 0 << design;
    QTest::newRow("one long day, the last selected") << QList<int>{0, 0, 0, 0, 0} << 4 << design;
    QTest::newRow("days of uneven length")
        << QList<int>{0, 0, 0, -1, -2, -2, -2, -2, -5, -9, -9, -9, -9, -9, -10} << 9 << design;
    QTest::newRow("nulls among them are skipped")
        << QList<int>{kNull, 0, 0, kNull, -1, kNull, -1, -1, kNull} << 6 << design;
    QTest::newRow("a day met twice is two groups") << QList<int>{0, -1, 0, 0} << 2 << design;
    QTest::newRow("selected entry not shown") << QList<int>{0, 0, -1} << 3 << design;
    QTest::newRow("headers of no height")
        << QList<int>{0, 0, -1, -3, -3} << 3 << QList<int>{0, 0, 5, 0};
    QTest::newRow("entries of no height")
        << QList<int>{0, 0, -1, -3, -3} << 1 << QList<int>{3, 7, 0, 2};
    QTest::newRow("no heights at all") << QList<int>{0, -1} << 1 << QList<int>{0, 0, 0, 0};
}

void TestExpenseList::compactRowsMatchEagerRows() {
    QFETCH(QList<int>, days);
    QFETCH(int, select);
    QFETCH(QList<int>, metricsList);
    TStore store("/nonexistent/data.json");
    std::vector<const TExpense*> entries;
    std::vector<const TExpense*> shown;
    for (int i = 0; i < days.size(); ++i) {
        if (days[i] == kNull) {
            entries.push_back(nullptr);
            continue;
        }
        entries.push_back(
            &store.AddEntry(AddDays(TDate{2025, 3, 15}, days[i]), 100 + 7 * i, 0, "", false));
        shown.push_back(entries.back());
    }
    const TExpense& elsewhere = store.AddEntry(TDate{2025, 3, 15}, 1, 0, "", false);
    const TExpense* selected = select < 0                      ? nullptr
                               : size_t(select) < shown.size() ? shown[size_t(select)]
                                                               : &elsewhere;
    const TRowMetrics metrics{metricsList[0], metricsList[1], metricsList[2], metricsList[3]};

    TListRows rows;
    rows.Build(entries, selected, metrics);
    CompareRows(rows, EagerRows(entries, selected, metrics));
    if (QTest::currentTestFailed())
        return;
    // Built again over other rows: nothing of the old ones is left.
    TListRows reused;
    reused.Build(ManyEntries(store, 10), nullptr, {1, 2, 3, 4});
    reused.Build(entries, selected, metrics);
    CompareRows(reused, EagerRows(entries, selected, metrics));
}

void TestExpenseList::rowsFollowAddEditAndDelete() {
    TStore store("/nonexistent/data.json");
    std::vector<const TExpense*> entries = ManyEntries(store, 30);
    TExpenseList list;
    list.resize(kWidth, kHeight);
    const TRowMetrics metrics{6, 46, 62, 12};
    const TExpense* selected = entries[20];
    list.SetItems(entries, selected);

    const auto check = [&](const char* step) {
        const TEagerRows eager = EagerRows(entries, selected, metrics);
        CompareRows(list.Rows(), eager);
        QVERIFY2(!QTest::currentTestFailed(), step);
        QCOMPARE(list.ContentHeight(), eager.ContentHeight);
        QCOMPARE(list.SelectedIndex(), eager.Selected);
        QCOMPARE(list.SelectedEntry(), selected);
        QVERIFY(list.SelectedIndex() >= 0);
        // The selected row is in view.
        const TListRow row = list.Rows()[size_t(list.SelectedIndex())];
        QVERIFY2(row.Top >= list.ScrollY() && row.Bottom() <= list.ScrollY() + kHeight, step);
    };
    check("first");
    // Added: a new day at the top pushes every row down.
    entries.insert(entries.begin(), &store.AddEntry(TDate{2025, 3, 17}, 5, 0, "Added", false));
    list.SetItems(entries, list.SelectedEntry());
    check("added");
    // Edited: an entry moves to the day of the selected one.
    const TExpense& moved = store.AddEntry(selected->Date, 9, 0, "Moved", false);
    entries.erase(entries.begin() + 2);
    entries.insert(std::find(entries.begin(), entries.end(), selected), &moved);
    list.SetItems(entries, list.SelectedEntry());
    check("edited");
    // Deleted: the day added goes, and the whole day above the selection's.
    entries.erase(entries.begin());
    QVERIFY(entries[14]->Date == entries[16]->Date && entries[17]->Date == selected->Date);
    QVERIFY(!(entries[13]->Date == entries[14]->Date));
    entries.erase(entries.begin() + 14, entries.begin() + 17);
    list.SetItems(entries, list.SelectedEntry());
    check("deleted");
}

void TestExpenseList::selectionKeptAcrossSetItems() {
    TStore store("/nonexistent/data.json");
    std::vector<const TExpense*> entries = ManyEntries(store, 30);
    TExpenseList list;
    list.resize(kWidth, kHeight);
    list.SetItems(entries, entries[20]);
    const int64_t scroll = list.ScrollY();
    QVERIFY(scroll > 0);
    // A refresh hands the selected entry back: the row and the scroll stay.
    list.SetItems(entries, list.SelectedEntry());
    QCOMPARE(list.SelectedEntry(), entries[20]);
    QCOMPARE(list.ScrollY(), scroll);
    // The entry left the slice: nothing is selected, the scroll is clamped.
    entries.resize(12);
    list.SetItems(entries, list.SelectedEntry());
    QCOMPARE(list.SelectedIndex(), -1);
    QCOMPARE(list.ScrollY(), list.MaxScroll());
}

void TestExpenseList::thumb_data() {
    QTest::addColumn<int>("view");
    QTest::addColumn<qint64>("content");
    QTest::addColumn<qint64>("scroll");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("height");
    QTest::newRow("1000 in 500, at the top") << 500 << qint64(1000) << qint64(0) << 0 << 250;
    QTest::newRow("1000 in 500, at the end touches the bottom")
        << 500 << qint64(1000) << qint64(500) << 250 << 250;
    QTest::newRow("half a pixel rounds to even: 0") << 500 << qint64(1000) << qint64(1) << 0 << 250;
    QTest::newRow("one and a half rounds to even: 2")
        << 500 << qint64(1000) << qint64(3) << 2 << 250;
    QTest::newRow("never thinner than 32")
        << 400 << qint64(62000000) << qint64(31000000 - 200) << 184 << 32;
    QTest::newRow("content no taller than the view: none")
        << 500 << qint64(500) << qint64(0) << 0 << 0;
}

void TestExpenseList::thumb() {
    QFETCH(int, view);
    QFETCH(qint64, content);
    QFETCH(qint64, scroll);
    QFETCH(int, top);
    QFETCH(int, height);
    const TScrollThumb thumb = ScrollThumb(view, content, scroll, 32);
    QCOMPARE(thumb.Present, height > 0);
    QCOMPARE(thumb.Top, top);
    QCOMPARE(thumb.Height, height);
}

void TestExpenseList::thumbDrag() {
    TStore store("/nonexistent/data.json");
    const std::vector<const TExpense*> entries = ManyEntries(store, 30);
    TExpenseList list;
    list.resize(kWidth, kHeight);
    list.SetItems(entries);
    const TScrollThumb thumb = list.Thumb();
    QVERIFY(thumb.Present);
    QCOMPARE(list.ThumbRect(), QRect(kWidth - 8, 0, 5, thumb.Height));
    const int travel = kHeight - thumb.Height;

    // A press in the 12 rightmost pixels grabs the thumb and selects nothing.
    QTest::mousePress(&list, Qt::LeftButton, {}, QPoint(kWidth - 10, 100));
    QCOMPARE(list.SelectedIndex(), -1);
    QTest::mouseMove(&list, QPoint(kWidth - 10, 150));
    QCOMPARE(list.ScrollY(), DivRoundHalfEven(__int128(list.MaxScroll()) * 50, travel));
    QTest::mouseMove(&list, QPoint(kWidth - 10, 100 + 2 * kHeight));
    QCOMPARE(list.ScrollY(), list.MaxScroll());
    QCOMPARE(list.Thumb().Top + list.Thumb().Height, kHeight);
    QTest::mouseMove(&list, QPoint(kWidth - 10, -kHeight));
    QCOMPARE(list.ScrollY(), int64_t(0));
    QTest::mouseRelease(&list, Qt::LeftButton, {}, QPoint(kWidth - 10, -kHeight));
    // Released: moving scrolls no more.
    controltest::MoveMouse(&list, QPoint(kWidth - 10, 300));
    QCOMPARE(list.ScrollY(), int64_t(0));

    // Right to left the drag zone is at the left edge.
    const TDirectionScope direction(true);
    QTest::mousePress(&list, Qt::LeftButton, {}, QPoint(5, 100));
    QTest::mouseMove(&list, QPoint(5, 100 + travel));
    QCOMPARE(list.ScrollY(), list.MaxScroll());
    QTest::mouseRelease(&list, Qt::LeftButton, {}, QPoint(5, 100 + travel));
}

void TestExpenseList::wheel() {
    TStore store("/nonexistent/data.json");
    const std::vector<const TExpense*> entries = ManyEntries(store, 30);
    TExpenseList list;
    list.resize(kWidth, kHeight);
    list.SetItems(entries, entries.back());
    constexpr QPoint kOverBody(kBodyX, 100);
    Wheel(&list, kOverBody, -240);
    const int64_t end = list.ScrollY();
    QCOMPARE(end, list.MaxScroll());
    // Two notches up scroll two entry rows.
    Wheel(&list, kOverBody, 240);
    QCOMPARE(list.ScrollY(), end - 124);
    Wheel(&list, kOverBody, -120);
    QCOMPARE(list.ScrollY(), end - 62);
    Wheel(&list, kOverBody, -240);
    QCOMPARE(list.ScrollY(), end);
    Wheel(&list, kOverBody, 1200000);
    QCOMPARE(list.ScrollY(), int64_t(0));
    // The selection stays where it was.
    QCOMPARE(list.SelectedEntry(), entries.back());
}

void TestExpenseList::keys_data() {
    // Rows of 30 entries, three a day: header 0, entries 1-3, header 4, ...
    // up to the last entry at row 39.
    QTest::addColumn<int>("start"); // selected row before, -1 for none
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("edits");
    QTest::addColumn<int>("deletes");
    QTest::newRow("Down without a selection: first entry")
        << -1 << int(Qt::Key_Down) << 1 << 0 << 0;
    QTest::newRow("Up without a selection: last entry") << -1 << int(Qt::Key_Up) << 39 << 0 << 0;
    QTest::newRow("Down skips the header") << 3 << int(Qt::Key_Down) << 5 << 0 << 0;
    QTest::newRow("Up skips the header") << 5 << int(Qt::Key_Up) << 3 << 0 << 0;
    QTest::newRow("Up from the first entry keeps it") << 1 << int(Qt::Key_Up) << 1 << 0 << 0;
    QTest::newRow("Down from the last entry keeps it") << 39 << int(Qt::Key_Down) << 39 << 0 << 0;
    QTest::newRow("Home: the first entry, under a header")
        << 22 << int(Qt::Key_Home) << 1 << 0 << 0;
    QTest::newRow("End: the last entry") << 2 << int(Qt::Key_End) << 39 << 0 << 0;
    QTest::newRow("Enter asks to edit") << 6 << int(Qt::Key_Return) << 6 << 1 << 0;
    QTest::newRow("keypad Enter too") << 6 << int(Qt::Key_Enter) << 6 << 1 << 0;
    QTest::newRow("Enter without a selection: nothing")
        << -1 << int(Qt::Key_Return) << -1 << 0 << 0;
    QTest::newRow("Delete asks to delete") << 6 << int(Qt::Key_Delete) << 6 << 0 << 1;
    QTest::newRow("Page Down keeps the selection") << 6 << int(Qt::Key_PageDown) << 6 << 0 << 0;
}

void TestExpenseList::keys() {
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, selected);
    QFETCH(int, edits);
    QFETCH(int, deletes);
    TStore store("/nonexistent/data.json");
    const std::vector<const TExpense*> entries = ManyEntries(store, 30);
    TExpenseList list;
    list.resize(kWidth, kHeight);
    list.SetItems(entries);
    list.SelectIndex(start);
    QCOMPARE(list.SelectedIndex(), start);
    TRequests requests;
    requests.Watch(list);

    QTest::keyClick(&list, Qt::Key(key));
    QCOMPARE(list.SelectedIndex(), selected);
    QCOMPARE(requests.Edits.size(), edits);
    QCOMPARE(requests.Deletes.size(), deletes);
    for (const TExpense* entry : requests.Edits + requests.Deletes)
        QCOMPARE(entry, list.SelectedEntry());
    if (selected < 0 || key == Qt::Key_PageDown)
        return;
    // The selected row is in view, its day's header too when it is the
    // day's first entry.
    const TListRow& row = list.Rows()[size_t(selected)];
    QVERIFY(row.Bottom() <= list.ScrollY() + kHeight);
    const bool first = list.Rows()[size_t(selected) - 1].Kind == rkHeader;
    QVERIFY(list.ScrollY() <= (first ? list.Rows()[size_t(selected) - 1].Top : row.Top));
    if (key == Qt::Key_Home)
        QCOMPARE(list.ScrollY(), int64_t(6));
}

void TestExpenseList::mouse_data() {
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("x"); // left to right; mirrored for the mouse
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("edits");
    QTest::addColumn<int>("deletes");
    // The sample at the top: header 0, entries 1 and 2, header 3, entry 4.
    QTest::newRow("body selects") << false << int(Qt::LeftButton) << kBodyX << 2 << 2 << 0 << 0;
    QTest::newRow("pencil of an unselected row selects and edits")
        << false << int(Qt::LeftButton) << kEditX << 4 << 4 << 1 << 0;
    QTest::newRow("trash deletes") << false << int(Qt::LeftButton) << kDeleteX << 1 << 1 << 0 << 1;
    QTest::newRow("right click on the trash only selects")
        << false << int(Qt::RightButton) << kDeleteX << 1 << 1 << 0 << 0;
    QTest::newRow("a header selects nothing")
        << false << int(Qt::LeftButton) << kEditX << 3 << -1 << 0 << 0;
    QTest::newRow("Arabic: the mirrored trash deletes")
        << true << int(Qt::LeftButton) << kDeleteX << 2 << 2 << 0 << 1;
    QTest::newRow("Arabic: the mirrored pencil edits")
        << true << int(Qt::LeftButton) << kEditX << 1 << 1 << 1 << 0;
    QTest::newRow("Arabic: the unmirrored trash is row body")
        << true << int(Qt::LeftButton) << kWidth - 1 - kDeleteX << 1 << 1 << 0 << 0;
}

void TestExpenseList::mouse() {
    QFETCH(bool, rightToLeft);
    QFETCH(int, button);
    QFETCH(int, x);
    QFETCH(int, row);
    QFETCH(int, selected);
    QFETCH(int, edits);
    QFETCH(int, deletes);
    const TUiLanguageScope language(rightToLeft ? lgArabic : lgEnglish);
    TSample sample;
    TExpenseList list;
    list.resize(kWidth, kHeight);
    list.SetItems(sample.Entries);
    TRequests requests;
    requests.Watch(list);

    QTest::mouseClick(&list, Qt::MouseButton(button), {},
                      QPoint(RealX(x, rightToLeft), MiddleOf(list, row)));
    QCOMPARE(list.SelectedIndex(), selected);
    QCOMPARE(requests.Edits.size(), edits);
    QCOMPARE(requests.Deletes.size(), deletes);
    if (edits + deletes > 0)
        QCOMPARE((requests.Edits + requests.Deletes).first(), list.Rows()[size_t(row)].Entry);

    // A double-click on the row body asks to edit the selected entry.
    if (selected >= 0 && edits + deletes == 0 && button == Qt::LeftButton) {
        const QPoint body(RealX(kBodyX, rightToLeft), MiddleOf(list, row));
        MoveMouse(&list, body);
        QTest::mouseDClick(&list, Qt::LeftButton, {}, body);
        QCOMPARE(requests.Edits.size(), 1);
        QCOMPARE(requests.Edits.first(), list.Rows()[size_t(row)].Entry);
    }
}

void TestExpenseList::hover() {
    TSample sample;
    TExpenseList list;
    list.resize(kWidth, kHeight);
    list.SetItems(sample.Entries);
    const QImage atRest = Render(&list);
    const int y = MiddleOf(list, 1);

    MoveMouse(&list, QPoint(kBodyX, y));
    QCOMPARE(list.HoverIndex(), 1);
    QCOMPARE(list.HoverPart(), rpBody);
    QVERIFY(list.toolTip().isEmpty());
    QCOMPARE(list.cursor().shape(), Qt::ArrowCursor);
    // The hovered row is tinted and shows its buttons.
    const QImage hovered = Render(&list);
    QCOMPARE(At(hovered, 12, y), Palette(prSurfaceAlt));
    QCOMPARE(At(atRest, 12, y), Palette(prPage));
    const QRect pencil(kEditX - 9, y - 9, 18, 18), trash(kDeleteX - 9, y - 9, 18, 18);
    QVERIFY(!HasInk(atRest, pencil, Palette(prPage)) && !HasInk(atRest, trash, Palette(prPage)));
    QVERIFY(HasInk(hovered, pencil, Palette(prSurfaceAlt)));
    QVERIFY(HasInk(hovered, trash, Palette(prSurfaceAlt)));

    MoveMouse(&list, QPoint(kEditX, y));
    QCOMPARE(list.HoverPart(), rpEdit);
    QCOMPARE(list.toolTip(), QString("Edit"));
    QCOMPARE(list.cursor().shape(), Qt::PointingHandCursor);
    MoveMouse(&list, QPoint(kDeleteX - 15, y - 15)); // the button's corner
    QCOMPARE(list.HoverPart(), rpDelete);
    QCOMPARE(list.toolTip(), QString("Delete"));
    QCOMPARE(At(Render(&list), kDeleteX - 14, y), Palette(prDangerSoft));

    // Headers and margins hover nothing.
    MoveMouse(&list, QPoint(kBodyX, MiddleOf(list, 3)));
    QCOMPARE(list.HoverIndex(), -1);
    QCOMPARE(list.HoverPart(), rpNone);
    MoveMouse(&list, QPoint(kEditX, y));
    Leave(&list);
    QCOMPARE(list.HoverIndex(), -1);
    QCOMPARE(list.HoverPart(), rpNone);
    QVERIFY(list.toolTip().isEmpty());
    QCOMPARE(Render(&list), atRest);
}

void TestExpenseList::painting_data() {
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

void TestExpenseList::painting() {
    QFETCH(bool, rightToLeft);
    const TUiLanguageScope language(rightToLeft ? lgArabic : lgEnglish);
    TSample sample;
    TExpenseList list;
    list.resize(kWidth, kHeight);
    list.SetStore(&sample.Store);
    list.SetItems(sample.Entries, sample.Entries[0]);
    const QImage image = Render(&list);
    const QColor page = Palette(prPage);

    // The badge (40 x 40 at x 18, centred in the row) in the category's
    // colour; a deleted category's in #788090.
    QCOMPARE(At(image, RealX(20, rightToLeft), MiddleOf(list, 1)), Hex("#F97316"));
    QCOMPARE(At(image, RealX(20, rightToLeft), MiddleOf(list, 4)), Hex("#788090"));
    // The selected row is tinted from x 8 to width - 14.
    QCOMPARE(At(image, RealX(10, rightToLeft), MiddleOf(list, 1)), Palette(prAccentSoft));
    QCOMPARE(At(image, RealX(kWidth - 15, rightToLeft), MiddleOf(list, 1)), Palette(prAccentSoft));
    QCOMPARE(At(image, RealX(kWidth - 13, rightToLeft), MiddleOf(list, 1)), page);
    // The separator: above the second day's header, not above the first.
    const auto line = [&](int top) {
        return Distance(At(image, RealX(100, rightToLeft), top + 8), page) > 0;
    };
    QVERIFY(!line(6));
    QVERIFY(line(176));
    // The amount column (width - 170 to width - 28) holds ink, at the right
    // in English and at the left in Arabic.
    const QRect amounts(rightToLeft ? 28 : kWidth - 170, 222, 142, 62);
    const auto [first, last] =
        InkColumns(image, amounts, [&](const QColor& c) { return Distance(c, page) > 80; });
    QVERIFY(first >= 0);
    if (rightToLeft)
        QVERIFY(first < 40);
    else
        QVERIFY(last > kWidth - 40);
}

void TestExpenseList::emptyState() {
    TExpenseList list;
    list.resize(kWidth, kHeight);
    list.SetEmptyTexts("No expenses here yet", "Click \"Add expense\" to record what you spent.");
    QCOMPARE(list.EmptyTitle(), QString("No expenses here yet"));
    const QImage image = Render(&list);
    // The disc of radius 34 around (300, 156); the wallet in its middle.
    QCOMPARE(At(image, kWidth / 2 - 30, kHeight / 2 - 44), Palette(prAccentSoft));
    QCOMPARE(At(image, kWidth / 2 - 36, kHeight / 2 - 44), Palette(prPage));
    // The title below the middle, the hint under it, nothing else.
    const auto ink = [&](const QRect& area) { return HasInk(image, area, Palette(prPage)); };
    QVERIFY(ink(QRect(16, 200, kWidth - 32, 28)));
    QVERIFY(ink(QRect(40, 230, kWidth - 80, 50)));
    QVERIFY(!ink(QRect(0, 0, kWidth, 100)));
    QVERIFY(!ink(QRect(0, 290, kWidth, kHeight - 290)));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&list);
    QCOMPARE(iface->text(QAccessible::Name), QString("No expenses here yet"));
    QCOMPARE(iface->text(QAccessible::Description), list.EmptyHint());
    QCOMPARE(iface->childCount(), 0);
    // Keys and clicks on an empty list do nothing.
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::mouseClick(&list, Qt::LeftButton, {}, QPoint(kEditX, 83));
    QCOMPARE(list.SelectedIndex(), -1);
}

void TestExpenseList::focusRing_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestExpenseList::focusRing() {
    // Down the middle column of the selected row: outside the ring, the
    // ring, then the gap before the row's tint.
    QFETCH(bool, dark);
    const TThemeScope theme(dark);
    TSample sample;
    QWidget host;
    host.resize(kWidth, kHeight);
    auto* list = new TExpenseList(&host);
    list->resize(kWidth, kHeight);
    list->SetItems(sample.Entries, sample.Entries[0]);
    const QImage unfocused = Render(list);
    QVERIFY(ShowActiveWithFocusOn(host, list));
    const QImage focused = Render(list);
    QVERIFY(focused != unfocused);
    const int top = 52 + 2; // the row's top plus the tint's inset
    const QColor ring = At(focused, kBodyX, top);
    QCOMPARE(At(focused, kBodyX, top + 1), ring);
    const QColor outside = At(focused, kBodyX, top - 1);
    const QColor inside = At(focused, kBodyX, top + 2);
    QVERIFY2(ContrastRatio(ring, outside) >= 3.0 && ContrastRatio(ring, inside) >= 3.0,
             qPrintable(ring.name() + " " + outside.name() + " " + inside.name()));
    QCOMPARE(At(focused, kBodyX, top + 5), Palette(prAccentSoft));
}

void TestExpenseList::accessibility() {
    TSample sample;
    QWidget host;
    host.resize(kWidth, kHeight);
    auto* list = new TExpenseList(&host);
    list->resize(kWidth, kHeight);
    list->SetStore(&sample.Store);
    list->SetItems(sample.Entries);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
    QCOMPARE(iface->role(), QAccessible::List);
    QCOMPARE(iface->text(QAccessible::Name), QString("Expenses"));

    // The rows are its children and read like the rows.
    QCOMPARE(iface->childCount(), 5);
    QAccessibleInterface* header = iface->child(0);
    QCOMPARE(header->role(), QAccessible::StaticText);
    QCOMPARE(header->text(QAccessible::Name), QString("Today, 15 March 2025, €15.50"));
    QAccessibleInterface* coffee = iface->child(1);
    QCOMPARE(coffee->role(), QAccessible::ListItem);
    QCOMPARE(coffee->text(QAccessible::Name), QString("Today, 15 March 2025, Coffee, Food, €3.50"));
    QCOMPARE(iface->child(2)->text(QAccessible::Name),
             QString("Today, 15 March 2025, Transport, €12.00"));
    QCOMPARE(iface->child(4)->text(QAccessible::Name),
             QString("Yesterday, 14 March 2025, Lunch, Uncategorized, €12.50"));
    QCOMPARE(iface->indexOfChild(coffee), 1);
    QCOMPARE(coffee->parent(), iface);
    const QPoint at = list->mapToGlobal(QPoint(kBodyX, MiddleOf(*list, 2)));
    QCOMPARE(iface->childAt(at.x(), at.y()), iface->child(2));

    // The selected row is the focused item while the list has the focus.
    // (The announcement itself, a selection and a focus event on the row,
    // only leaves the program where a platform accessibility bridge runs.)
    QVERIFY(ShowActiveWithFocusOn(host, list));
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->SelectedIndex(), 1);
    QVERIFY(coffee->state().selected);
    QVERIFY(coffee->state().focused);
    QTest::keyClick(list, Qt::Key_Down);
    QVERIFY(!coffee->state().selected);
    QVERIFY(iface->child(2)->state().focused);

    // An assistive tool selects an entry like a click; headers cannot be.
    QVERIFY(!header->actionInterface());
    iface->child(4)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(list->SelectedIndex(), 4);

    list->SetItems({});
    QCOMPARE(iface->childCount(), 0);
    QVERIFY(!coffee->isValid());
}

void TestExpenseList::selectionIsAnnouncedOnTheRows() {
    TSample sample;
    QWidget host;
    host.resize(kWidth, kHeight);
    auto* list = new TExpenseList(&host);
    list->resize(kWidth, kHeight);
    list->SetStore(&sample.Store);
    list->SetItems(sample.Entries);
    TAccessibleEvents events(list);

    // Without the focus the row that got the selection is named, and the
    // reader stays where it is.
    list->SelectIndex(2);
    QCOMPARE(events.Rows(QAccessible::Selection), (QList<int>{2}));
    QVERIFY(events.Rows(QAccessible::Focus).isEmpty());

    // With the focus the reader follows the keys, past the day header.
    QVERIFY(ShowActiveWithFocusOn(host, list));
    events.Forget();
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(events.Rows(QAccessible::Selection), (QList<int>{4}));
    QCOMPARE(events.Rows(QAccessible::Focus), (QList<int>{4}));

    // New rows that select another entry announce it on its new row.
    events.Forget();
    list->SetItems(sample.Entries, sample.Entries[0]);
    QCOMPARE(events.Rows(QAccessible::Selection), (QList<int>{1}));
    QCOMPARE(events.Rows(QAccessible::Focus), (QList<int>{1}));

    // Tabbing back into the list lands the reader on the selected row, once
    // Qt has named the list.
    auto* elsewhere = new QLineEdit(&host);
    elsewhere->show();
    elsewhere->setFocus();
    QVERIFY(!list->hasFocus());
    QCoreApplication::processEvents(); // what the first focus queued
    events.Forget();
    list->setFocus(Qt::TabFocusReason);
    QVERIFY(events.Rows(QAccessible::Focus).isEmpty());
    QTRY_COMPARE(events.Rows(QAccessible::Focus), (QList<int>{1}));
}

void TestExpenseList::rowActionsEditAndDelete() {
    TSample sample;
    QWidget host;
    host.resize(kWidth, kHeight);
    auto* list = new TExpenseList(&host);
    list->resize(kWidth, kHeight);
    list->SetStore(&sample.Store);
    list->SetItems(sample.Entries);
    QList<QPair<QString, const TExpense*>> requests;
    list->OnEditEntry = [&](QObject*, const TExpense& entry) { requests.append({"edit", &entry}); };
    list->OnDeleteEntry = [&](QObject*, const TExpense& entry) {
        requests.append({"delete", &entry});
    };
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
    QAccessibleActionInterface* lunch = iface->child(4)->actionInterface();
    QCOMPARE(lunch->actionNames(),
             (QStringList{QAccessibleActionInterface::pressAction(), "Edit", "Delete"}));

    // The request opens a dialog, so it waits for the tool's call to return,
    // and then comes for the row's own entry, selected as a click would.
    lunch->doAction("Edit");
    QVERIFY(requests.isEmpty());
    QTRY_COMPARE(requests.size(), 1);
    QCOMPARE(requests[0], qMakePair(QString("edit"), sample.Entries[2]));
    QCOMPARE(list->SelectedIndex(), 4);
    iface->child(1)->actionInterface()->doAction("Delete");
    QTRY_COMPARE(requests.size(), 2);
    QCOMPARE(requests[1], qMakePair(QString("delete"), sample.Entries[0]));

    // A row that shows another entry by the time the call runs asks nothing.
    lunch->doAction("Delete");
    list->SetItems(std::span(sample.Entries).first(1));
    QTest::qWait(20);
    QCOMPARE(requests.size(), 2);

    // The reader speaks the actions in the window's language.
    TLanguageScope albanian(lgAlbanian);
    list->SetItems(sample.Entries);
    QCOMPARE(iface->child(1)->actionInterface()->actionNames().mid(1),
             (QStringList{"Ndrysho", "Fshi"}));
}

void TestExpenseList::incomeSigns_data() {
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<bool>("income");
    QTest::addColumn<QString>("shown");
    QTest::newRow("income") << qint64(65228) << true << "+€652.28";
    QTest::newRow("negative income: one sign") << qint64(-65228) << true << "-€652.28";
    QTest::newRow("no income: no sign") << qint64(0) << true << "€0.00";
    QTest::newRow("expense") << qint64(65228) << false << "€652.28";
    QTest::newRow("negative expense") << qint64(-65228) << false << "-€652.28";
}

void TestExpenseList::incomeSigns() {
    // The entry's amount and its day's total, as the rows show and say them.
    QFETCH(qint64, amount);
    QFETCH(bool, income);
    QFETCH(QString, shown);
    TStore store("/nonexistent/data.json");
    const int32_t salary = store.AddCategory("Salary", "work", "", true).Id;
    const std::vector<const TExpense*> entries{
        &store.AddEntry(TDate{2025, 3, 15}, amount, salary, "Refund", income)};
    TExpenseList list;
    list.resize(kWidth, kHeight);
    list.SetStore(&store);
    list.SetItems(entries);
    QCOMPARE(list.RowText(0), "Today, 15 March 2025, " + shown);
    QCOMPARE(list.RowText(1), "Today, 15 March 2025, Refund, Salary, " + shown);
}

// In the Arabic window an English description reads "Home improvement!",
// not "!Home improvement", and an income's sum "+€3.50", not "€3.50+".
void TestExpenseList::textsKeepTheirOwnOrderRightToLeft() {
    const TUiLanguageScope arabic(lgArabic);
    const auto show = [](const std::string& description) {
        TStore store("/nonexistent/data.json");
        const int32_t salary = store.AddCategory("Salary", "salary", "", true).Id;
        std::vector<const TExpense*> entries{
            &store.AddEntry(TDate{2025, 3, 15}, 350, salary, description, true)};
        TExpenseList list;
        list.resize(kWidth, kHeight);
        list.SetStore(&store);
        list.SetItems(entries);
        return Render(&list);
    };
    // Left-to-right marks around it force the English order in any line,
    // without help from the list: the row must look exactly the same
    // without them (a row in the window's order shows "!Home improvement").
    const QImage shown = show("Home improvement!");
    QCOMPARE(shown, show("\u200EHome improvement!\u200E"));

    // The sum sits at the row's left end; its first glyph is the plus sign,
    // whose first columns hold only its short crossbar.
    const QColor background = At(shown, 1, 80);
    int first = -1;
    for (int x = 0; x < kWidth / 2 && first < 0; ++x)
        for (int y = 52; y < 114; ++y)
            if (Distance(At(shown, x, y), background) > 60) {
                first = x;
                break;
            }
    QVERIFY(first >= 0);
    int inkRows = 0;
    for (int y = 52; y < 114; ++y)
        inkRows += Distance(At(shown, first, y), background) > 60 ? 1 : 0;
    QVERIFY2(inkRows <= 3, qPrintable(QString::number(inkRows)));
}

void TestExpenseList::hugeDescriptionStaysInItsRow_data() {
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

void TestExpenseList::hugeDescriptionStaysInItsRow() {
    // A description of 10 MB (a hand-edited data file or an import can hold
    // one) on the first entry: a line break, then words. Laid out whole, a
    // line that long is wider than Qt's text measure holds and was drawn
    // over the rows around it.
    QFETCH(bool, rightToLeft);
    const TUiLanguageScope language(rightToLeft ? lgArabic : lgEnglish);
    std::string huge = "Market list:\n";
    while (huge.size() < 10'000'000)
        huge += "Market bread and coffee, the bakery on the corner ";
    struct TShown {
        QImage Image;
        QString Spoken;
    };
    const auto show = [](const std::string& description) {
        TSample sample;
        const_cast<TExpense*>(sample.Entries[0])->Description = description;
        TExpenseList list;
        list.resize(kWidth, kHeight);
        list.SetStore(&sample.Store);
        list.SetItems(sample.Entries);
        return TShown{Render(&list), list.RowText(1)};
    };
    const TShown whole = show(huge);

    // Outside its row (52 to 114) the list is what it is with a short one.
    const auto outsideRow = [](QImage image) {
        QPainter(&image).fillRect(QRect(0, 52, kWidth, 62), Qt::magenta);
        return image;
    };
    QCOMPARE(outsideRow(whole.Image), outsideRow(show("Tea").Image));
    // The row is elided where a few hundred characters of the same text
    // are, its line break drawn as a space.
    QCOMPARE(whole.Image, show(huge.substr(0, 300)).Image);
    // A screen reader hears the start of it.
    QString start = QString::fromStdString(huge.substr(0, 200));
    start.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QCOMPARE(whole.Spoken,
             QString("%1, %2\u2026, Food, %3")
                 .arg(Q(DayHeaderText(TDate{2025, 3, 15})), start, Q(MoneyText(350, "\u20AC"))));
}

QTEST_MAIN(TestExpenseList)
#include "tst_expenselist.moc"
