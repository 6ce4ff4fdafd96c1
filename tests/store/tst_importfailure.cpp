// SPDX-License-Identifier: GPL-3.0-or-later
// An import that runs out of memory part way leaves the store exactly as it
// was. Every allocation of this test program goes through the operators
// below, which can be told to fail from the n-th allocation on; the test
// makes the import fail at each of its allocations in turn.

#include "store/Store.h"
#include "tests/SettingScope.h"

#include <QTest>

#include <cstdlib>
#include <new>
#include <string>

namespace {

// Allocations still allowed before every further one fails; -1: no limit.
long gAllocationsLeft = -1;

void* Allocate(size_t size) {
    if (gAllocationsLeft == 0)
        throw std::bad_alloc();
    if (gAllocationsLeft > 0)
        --gAllocationsLeft;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void* AllocateOrNull(size_t size) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}

} // namespace

void* operator new(size_t size) {
    return Allocate(size);
}
void* operator new[](size_t size) {
    return Allocate(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    return AllocateOrNull(size);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    return AllocateOrNull(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace {

// A store with a few categories and entries of both kinds, some of which
// the source repeats, so that a merge both skips and adds.
void Fill(TStore& store, bool isSource) {
    store.AddCategory("Food", "food", "#F97316", false);
    store.AddCategory(isSource ? "Travel" : "Rent", "travel", "", false);
    store.AddCategory("Salary", "salary", "", true);
    if (isSource)
        store.AddCategory("Gifts", "gift", "#10B981", true);
    const int32_t food = store.FindCategoryByName("Food", false)->Id;
    const int32_t salary = store.FindCategoryByName("Salary", true)->Id;
    store.AddEntry(TDate{2025, 3, 1}, 1250, food, "Lunch", false);
    store.AddEntry(TDate{2025, 3, 1}, 250000, salary, "March", true);
    // Budgets that a merge keeps, adds and a replace takes over.
    store.SetBudget(food, isSource ? 600 : 500);
    if (!isSource)
        return;
    store.SetBudget(store.FindCategoryByName("Travel", false)->Id, 700);
    store.SetBudget(kTotalBudget, 800);
    for (int day = 2; day <= 12; ++day)
        store.AddEntry(TDate{2025, 3, day}, 100 * day, day % 2 ? food : 0,
                       "Day " + std::to_string(day), false);
}

} // namespace

class TestImportFailure : public QObject {
    Q_OBJECT

    const TClockScope FClock{[] { return TDateTime{{2025, 4, 2}, 10, 0, 0}; }};

private slots:
    void importFailingAtAnyAllocationChangesNothing_data() {
        QTest::addColumn<bool>("replace");
        QTest::addColumn<bool>("itself");
        QTest::newRow("merge") << false << false;
        QTest::newRow("replace") << true << false;
        QTest::newRow("merge of the store into itself") << false << true;
        QTest::newRow("replace by the store itself") << true << true;
    }
    void importFailingAtAnyAllocationChangesNothing() {
        QFETCH(bool, replace);
        QFETCH(bool, itself);
        long failures = 0;
        for (long allowed = 0;; ++allowed) {
            TStore store("unused.json");
            Fill(store, false);
            TStore other("unused-source.json");
            Fill(other, true);
            const TStore& source = itself ? store : other;
            const std::string before = store.BuildDocument(true);
            const int32_t nextId = store.NextId;

            bool failed = false;
            gAllocationsLeft = allowed;
            try {
                store.ImportFrom(source, replace);
            } catch (const std::bad_alloc&) {
                failed = true;
            }
            gAllocationsLeft = -1;
            if (!failed)
                break;
            ++failures;
            QCOMPARE(store.BuildDocument(true), before);
            QCOMPARE(store.NextId, nextId);
            // And the store still works as before.
            const TExpense& added = store.AddEntry(TDate{2025, 4, 1}, 1, 0, "After", false);
            QCOMPARE(added.Id, nextId);
        }
        // The import allocates many times; each of them was made to fail.
        QVERIFY(failures > 10);
    }
};

QTEST_GUILESS_MAIN(TestImportFailure)
#include "tst_importfailure.moc"
