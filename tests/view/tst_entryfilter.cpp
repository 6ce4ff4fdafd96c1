// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces under the slice that must agree with their plain definitions on
// any data: the category lookup (first match in list order, like the store's)
// and the newest-first order, sorted directly or picked from the cache's
// order of all entries, also after entries changed in place and on crafted
// dates that do not fit the compact sort key.

#include "store/Store.h"
#include "tests/view/ViewTestSupport.h"
#include "view/EntryFilter.h"
#include "view/EntryOrder.h"
#include "view/ViewCache.h"
#include "view/ViewSlice.h"

#include <QtTest>
#include <algorithm>
#include <climits>
#include <random>

Q_DECLARE_METATYPE(TPeriodKind)

namespace {

// The plain definition: the visible entries of the state, sorted with std::sort.
std::vector<const TExpense*> ExpectedOrder(const TStore& store, const TViewState& state) {
    TEntryFilter filter(store, state);
    std::vector<const TExpense*> entries;
    for (int i = 0; i < store.EntryCount(); ++i) {
        if (filter.Matches(size_t(i)))
            entries.push_back(&store.EntryAt(i));
    }
    std::sort(entries.begin(), entries.end(),
              [](const TExpense* a, const TExpense* b) { return CompareEntries(*a, *b); });
    return entries;
}

} // namespace

class TEntryFilterTest : public QObject {
    Q_OBJECT
    TAppTestScope FScope;

private slots:
    void init() { StartAppTest(); }

    void categoryLookupMatchesTheStore() {
        TStore store("/nowhere/data.json");
        const int32_t ids[] = {INT32_MIN, -7, 0, 1, 2, 3, 64, 65, 1024, 99999, INT32_MAX};
        std::mt19937 rng(7);
        for (int i = 0; i < 600; ++i) {
            TCategory& c = store.AddCategory("c" + std::to_string(i), "", "", i % 2 == 0);
            // Many repeated and colliding ids, some at the ends of the range.
            c.Id = i % 3 == 0 ? ids[size_t(i) % std::size(ids)] : int32_t(rng() % 5000) * 64;
        }
        TViewState state;
        const TEntryFilter filter(store, state);
        for (int32_t probe = -100; probe < 5000 * 64; probe += 13)
            QCOMPARE(filter.CategoryOf(probe), store.FindCategory(probe));
        for (const int32_t probe : ids)
            QCOMPARE(filter.CategoryOf(probe), store.FindCategory(probe));
        for (const TCategory& c : store.Categories)
            QCOMPARE(filter.CategoryOf(c.Id), store.FindCategory(c.Id));
    }

    void duplicateCategoryIds() {
        TStore store("/nowhere/data.json");
        TCategory& first = store.AddCategory("Aaa", "food", "", false);
        TCategory& second = store.AddCategory("Bbb", "car", "", false);
        second.Id = first.Id;
        store.AddEntry(TDate{2025, 3, 2}, 700, first.Id, "", false);
        TViewState state;
        state.PeriodDate = {2025, 3, 1};
        TViewCache cache;
        const TViewSlice slice = ComputeViewSlice(store, state, cache);
        QCOMPARE(slice.TopName, QStringLiteral("Aaa"));
        // Both rows carry the id's sum; the first one is selected by its key.
        QCOMPARE(slice.Nav.Rows[2].Badge, QStringLiteral("€7.00"));
        QCOMPARE(slice.Nav.Rows[3].Badge, QStringLiteral("€7.00"));
    }

    void orderMatchesCompareEntries_data() {
        QTest::addColumn<TPeriodKind>("period");
        QTest::addColumn<bool>("crafted");
        QTest::newRow("all time") << pkAllTime << false;
        QTest::newRow("one month (few entries)") << pkMonth << false;
        QTest::newRow("all time, crafted dates") << pkAllTime << true;
        QTest::newRow("one month, crafted dates") << pkMonth << true;
    }
    void orderMatchesCompareEntries() {
        QFETCH(TPeriodKind, period);
        QFETCH(bool, crafted);
        TStore store("/nowhere/data.json");
        std::mt19937 rng(11);
        for (int i = 0; i < 2000; ++i) {
            TExpense& e = store.AddEntry(
                TDate{2024 + int(rng() % 2), 1 + int(rng() % 12), 1 + int(rng() % 3)}, 1, 0, "",
                false);
            // Few distinct moments, so every tie-break is exercised.
            e.Created = {{2025, 1, 1 + int(rng() % 2)}, int(rng() % 2), 0, int(rng() % 2)};
        }
        if (crafted) {
            store.EntryAt(5).Date = {-3, 1, 2};
            store.EntryAt(6).Created.Hour = 99;
            store.EntryAt(7).Date = {2024, 1, 40};
            store.EntryAt(8).Id = INT32_MIN;
        }
        TViewState state;
        state.Period = period;
        state.PeriodDate = {2024, 1, 1};
        TViewCache cache;
        QVERIFY(ComputeViewSlice(store, state, cache).Visible == ExpectedOrder(store, state));
        // Entries edited in place (no list change) must be re-sorted.
        for (int i = 0; i < 50; ++i) {
            TExpense& e = store.EntryAt(int(rng() % 2000));
            e.Date.Day = 1 + int(rng() % 28);
            e.Created.Second = int(rng() % 60);
        }
        QVERIFY(ComputeViewSlice(store, state, cache).Visible == ExpectedOrder(store, state));
        store.RemoveEntry(&store.EntryAt(0));
        store.AddEntry(TDate{2024, 1, 2}, 1, 0, "", false);
        QVERIFY(ComputeViewSlice(store, state, cache).Visible == ExpectedOrder(store, state));
    }
};

QTEST_GUILESS_MAIN(TEntryFilterTest)
#include "tst_entryfilter.moc"
