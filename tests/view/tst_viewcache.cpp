// SPDX-License-Identifier: GPL-3.0-or-later
// The view cache's kept work against doing it afresh: the order merged after
// entries were added, edited or removed equals a new sort, and search texts
// lowered in idle time, also while the store changed between the slices,
// find what a fresh cache finds.

#include "store/Store.h"
#include "tests/view/ViewTestSupport.h"
#include "view/EntryOrder.h"
#include "view/ViewCache.h"
#include "view/ViewSlice.h"

#include <QtTest>
#include <algorithm>
#include <functional>
#include <random>
#include <vector>

namespace {

using TChange = std::function<void(TStore&)>;

// Count entries over a few days, with repeated days and Created times, so
// that ties fall to the later fields; ids repeat where every ninth entry
// copies the one before.
void Fill(TStore& store, int count) {
    // A fixed seed makes every run build the same store. Days 1..6 of March put many entries on
    // one day, so the order has to fall back to Created and the fields after it.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> day(1, 6);
    // Mixed case, accents, Arabic script and an empty text. Entry i takes texts[i % 6], so each
    // text comes back every sixth entry.
    const char* const texts[] = {"Café ROMA", "bread", "ÇAJ", "خبز", "Qumësht", ""};
    for (int i = 0; i < count; ++i) {
        TExpense& e = store.AddEntry(TDate{2025, 3, day(rng)}, 100 + i, 0, texts[i % 6], false);
        // Created cycles through only three values with i % 3, so entries of one day still tie on
        // Created and reach the fields after it.
        e.Created = {{2025, 3, 1}, i % 3, 0, 0};
        // Entries 8, 17, 26 and so on take the id of the entry just before them, so equal ids meet
        // in the order.
        if (i % 9 == 8)
            e.Id = store.EntryAt(i - 1).Id;
    }
}

// The store's positions sorted afresh by CompareEntries; entries equal in
// every field it reads come later position first, as in the kept order.
std::vector<uint32_t> FreshOrder(const TStore& store) {
    std::vector<uint32_t> order(size_t(store.EntryCount()));
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = uint32_t(i);
    // When CompareEntries puts neither entry first, the larger position comes first. For example,
    // positions 3 and 5 that are equal in every field it reads sort as 5, 3. The result is one
    // exact sequence for the kept order to match, ties included.
    std::sort(order.begin(), order.end(), [&store](uint32_t a, uint32_t b) {
        const TExpense& x = store.EntryAt(int(a));
        const TExpense& y = store.EntryAt(int(b));
        if (CompareEntries(x, y) || CompareEntries(y, x))
            return CompareEntries(x, y);
        return a > b;
    });
    return order;
}

// All time with only a search text set, so which entries are visible depends on matching alone.
TViewSlice SearchSlice(const TStore& store, TViewCache& cache, const QString& text) {
    TViewState state;
    state.Period = pkAllTime;
    state.SearchText = text;
    return ComputeViewSlice(store, state, cache);
}

} // namespace

// Registers the change type so QTest data columns can carry it.
Q_DECLARE_METATYPE(TChange)

class TViewCacheTest : public QObject {
    Q_OBJECT
    TAppTestScope FScope;

private slots:
    // QtTest calls init before each test function, so each one starts from a new app test state.
    void init() { StartAppTest(); }

    // Each row gives the store's size before the cache builds its first order, and a change made
    // to the store after that build.
    void keptOrderEqualsAFreshSort_data() {
        QTest::addColumn<int>("entries");
        QTest::addColumn<TChange>("change");
        // Adds count entries spread over days 1..7 of March by i % 7. Those days overlap Fill's
        // days 1..6, so new entries land among the old ones.
        const auto add = [](int count) {
            return TChange([count](TStore& s) {
                for (int i = 0; i < count; ++i)
                    s.AddEntry(TDate{2025, 3, 1 + i % 7}, 5, 0, "new", false);
            });
        };
        // Removes the entry at the given position; the rows pick the first, a middle, the last and
        // the only one.
        const auto remove = [](int position) {
            return TChange([position](TStore& s) { s.RemoveEntry(&s.EntryAt(position)); });
        };
        QTest::newRow("nothing changed") << 300 << TChange([](TStore&) {});
        QTest::newRow("one added") << 300 << add(1);
        QTest::newRow("a few added") << 300 << add(5);
        QTest::newRow("more added than are merged") << 300 << add(400);
        // From an empty store the first order is empty, and the three added entries make up the
        // whole second one.
        QTest::newRow("into an empty store") << 0 << add(3);
        QTest::newRow("first removed") << 300 << remove(0);
        QTest::newRow("one in the middle removed") << 300 << remove(150);
        QTest::newRow("last removed") << 300 << remove(299);
        // Removing the single entry leaves an empty store, which must give an empty order.
        QTest::newRow("the only one removed") << 1 << remove(0);
        QTest::newRow("day edited") << 300 << TChange([](TStore& s) {
            s.EntryAt(17).Date = TDate{2024, 12, 31};
        });
        QTest::newRow("two days edited far apart") << 300 << TChange([](TStore& s) {
            s.EntryAt(3).Date = TDate{2026, 1, 1};
            s.EntryAt(290).Date = TDate{2025, 3, 4};
        });
        // Only Created moves, so the entry changes place among the entries of its own day.
        QTest::newRow("created edited")
            << 300 << TChange([](TStore& s) { s.EntryAt(40).Created.Hour = 23; });
        // Makes two ids equal, as Fill does, but only after the order was built.
        QTest::newRow("id made equal to another")
            << 300 << TChange([](TStore& s) { s.EntryAt(100).Id = s.EntryAt(101).Id; });
        QTest::newRow("removed and added") << 300 << TChange([](TStore& s) {
            s.RemoveEntry(&s.EntryAt(10));
            s.AddEntry(TDate{2025, 3, 3}, 9, 0, "again", false);
        });
        // An amount change alone; the kept order must still equal a fresh sort.
        QTest::newRow("amount edited only")
            << 300 << TChange([](TStore& s) { s.EntryAt(5).Amount = -1; });
    }
    // Builds the order, changes the store, then asks again. The order the cache returns must match
    // FreshOrder exactly, ties included.
    void keptOrderEqualsAFreshSort() {
        QFETCH(int, entries);
        QFETCH(TChange, change);
        TStore store("");
        Fill(store, entries);
        TViewCache cache;
        // The first call builds the order that the change is later merged into.
        QVERIFY(cache.EntryOrder(store));
        change(store);
        const std::vector<uint32_t>* kept = cache.EntryOrder(store);
        QVERIFY(kept);
        QCOMPARE(*kept, FreshOrder(store));
        // And once more, after a second change on top of the merged order.
        store.AddEntry(TDate{2025, 3, 2}, 1, 0, "last", false);
        QCOMPARE(*cache.EntryOrder(store), FreshOrder(store));
    }

    // A date that no order key can hold makes EntryOrder return null instead of an order. Putting
    // the year back must give a full order equal to a fresh sort.
    void orderOfCraftedFieldsFallsBack() {
        TStore store("");
        Fill(store, 20);
        TViewCache cache;
        QVERIFY(cache.EntryOrder(store));
        store.EntryAt(3).Date.Year = -1; // no order key holds it
        QVERIFY(!cache.EntryOrder(store));
        store.EntryAt(3).Date.Year = 2025;
        // After the fall-back, the order is available again and sorted exactly as a fresh one.
        QCOMPARE(*cache.EntryOrder(store), FreshOrder(store));
    }

    // Each row changes the store between the first warming slice and the rest of the slices.
    void warmedTextsFindWhatFreshOnesFind_data() {
        QTest::addColumn<TChange>("change");
        QTest::newRow("no change") << TChange([](TStore&) {});
        QTest::newRow("description edited") << TChange([](TStore& s) {
            s.EntryAt(2).Description = "NEW ROMA";
            s.EntryAt(200).Description = "roma";
        });
        QTest::newRow("entry removed before the warmed ones")
            << TChange([](TStore& s) { s.RemoveEntry(&s.EntryAt(0)); });
        QTest::newRow("entries added") << TChange([](TStore& s) {
            for (int i = 0; i < 50; ++i)
                s.AddEntry(TDate{2025, 3, 9}, 1, 0, "Roma ÇAJ", false);
        });
        // Empties the store, so the remaining slices of warming meet no entries.
        QTest::newRow("all removed") << TChange([](TStore& s) {
            while (s.EntryCount() > 0)
                s.RemoveEntry(&s.EntryAt(0));
        });
    }
    void warmedTextsFindWhatFreshOnesFind() {
        QFETCH(TChange, change);
        TStore store("");
        Fill(store, 240);
        // WarmSearchTexts takes a store and a slice size. Here it must return false after 120 of
        // the 240 entries, and the loop below ends only when it returns true.
        TViewCache warmed;
        // Half warmed, then the store changes, then the rest.
        QVERIFY(!warmed.WarmSearchTexts(store, 120));
        change(store);
        // Slices of 7 until the call reports the work done; the call itself does the work, so the
        // loop body stays empty.
        while (!warmed.WarmSearchTexts(store, 7)) {
        }
        // Queries in other cases and scripts than Fill's texts: lower case, Arabic, and upper case
        // with a diaeresis.
        for (const QString& text : {QStringLiteral("roma"), QStringLiteral("çaj"),
                                    QStringLiteral("خبز"), QStringLiteral("QUMËSHT")}) {
            // A new cache per query lowers the texts from the store as it stands now, and serves
            // as the reference for the warmed cache.
            TViewCache fresh;
            QCOMPARE(SearchSlice(store, warmed, text).Visible,
                     SearchSlice(store, fresh, text).Visible);
        }
    }

    // Rows give the store's size and how many event-loop turns pass before the store changes.
    void idleTimeSortsTheOrder_data() {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("turnsBeforeTheChange"); // -1: no change
        QTest::newRow("one run") << 3000 << -1;
        QTest::newRow("runs merged") << 21000 << -1;
        QTest::newRow("store changed early") << 21000 << 2;
        QTest::newRow("store changed while merging") << 21000 << 40;
    }
    void idleTimeSortsTheOrder() {
        QFETCH(int, entries);
        QFETCH(int, turnsBeforeTheChange);
        TStore store("");
        Fill(store, entries);
        TViewCache cache;
        // Warming moves on only as the event loop turns, here by processEvents and later while
        // QTRY waits.
        cache.WarmInIdleTime(store);
        for (int turn = 0; turn < turnsBeforeTheChange; ++turn)
            QCoreApplication::processEvents();
        if (turnsBeforeTheChange >= 0) {
            // An edit far out of order plus a new entry, made after the row's number of turns.
            store.EntryAt(7).Date = TDate{2030, 1, 1};
            store.AddEntry(TDate{2025, 3, 2}, 1, 0, "late", false);
        }
        // QTRY keeps processing events while it waits, so the idle work can run to its end, for up
        // to 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!cache.Warming(), 20000);
        const std::vector<uint32_t>* order = cache.EntryOrder(store);
        QVERIFY(order);
        // The order left by the idle work, with the change merged in, must equal a fresh sort.
        QCOMPARE(*order, FreshOrder(store));
    }

    // 5000 entries, an edit during warming and a removal after it. Searches with the warmed cache
    // must still find what a new cache finds.
    void idleTimeWarmsEveryEntry() {
        TStore store("");
        Fill(store, 5000);
        TViewCache cache;
        cache.WarmInIdleTime(store);
        // Starting must leave the cache warming; the work does not finish inside the call.
        QVERIFY(cache.Warming());
        // Changes while the slices run are picked up by the search itself.
        store.EntryAt(4000).Description = "Late ROMA";
        QTRY_VERIFY(!cache.Warming());
        // Removing after warming shifts the positions behind entry 1 and lowers the count.
        store.RemoveEntry(&store.EntryAt(1));
        TViewCache fresh;
        QCOMPARE(SearchSlice(store, cache, QStringLiteral("roma")).Visible,
                 SearchSlice(store, fresh, QStringLiteral("roma")).Visible);
        // A new count starts a new round; the same count has nothing to do.
        cache.WarmInIdleTime(store);
        QVERIFY(cache.Warming());
        QTRY_VERIFY(!cache.Warming());
        // The count is the same as in the round just finished, so there is nothing to do and
        // warming does not start.
        cache.WarmInIdleTime(store);
        QVERIFY(!cache.Warming());
        // Clear must leave nothing warming.
        cache.Clear();
        QVERIFY(!cache.Warming());
    }
};

// Runs the test class under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TViewCacheTest)
#include "tst_viewcache.moc"
