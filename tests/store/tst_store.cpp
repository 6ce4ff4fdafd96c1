// SPDX-License-Identifier: GPL-3.0-or-later
// The domain model: ids, trimming, name comparison, lookups over short and
// long lists and after in-place renames, category deletion, counts, copies
// and the default categories.

#include "lang/Language.h"
#include "store/Store.h"
#include "tests/SettingScope.h"

#include <QtTest>
#include <unordered_set>

namespace {

// Fixed moment that the class-wide clock scope returns, so Created stamps can be compared exactly.
// It differs from the day and time given to the entry in addEntryKeepsOnlyTheDay, so that test can
// tell the two apart.
TDateTime FixedNow() {
    return {{2025, 3, 7}, 14, 30, 15};
}

// A long list: more than a person keeps, as an import may bring.
constexpr int kManyCategories = 200;

// Rows for lookups over a short list and a long one.
void PaddingRows() {
    QTest::addColumn<int>("padding"); // extra categories before the ones looked up
    QTest::newRow("short") << 0;
    // With 200 categories ahead of them, the looked-up categories sit deep in the list, so each
    // lookup test runs both on a few items and on a list as long as an import can bring.
    QTest::newRow("long") << kManyCategories;
}

// The same for both kinds of category.
void PaddingAndKindRows() {
    QTest::addColumn<int>("padding");
    QTest::addColumn<bool>("income");
    // Four rows, named for example "expense, long", so every lookup case runs for expense and
    // income categories at both list lengths.
    for (const bool income : {false, true}) {
        const char* kind = income ? "income" : "expense";
        QTest::addRow("%s, short", kind) << 0 << income;
        QTest::addRow("%s, long", kind) << kManyCategories << income;
    }
}

// The extra categories, of both kinds.
void AddPadding(TStore& store, int count) {
    // Even indexes become income and odd ones expense, so 200 pads give 100 of each kind. The
    // names "pad 0" to "pad 199" are all distinct, and none equals a name looked up later.
    for (int i = 0; i < count; ++i)
        store.AddCategory("pad " + std::to_string(i), "", "", i % 2 == 0);
}

// Finds a category by its address, not its name, so two categories with the same name or id can
// still be told apart. Returns -1 when the pointer is not one of the store's categories.
int PositionOf(const TStore& store, const TCategory* category) {
    for (int i = 0; i < store.CategoryCount(); ++i) {
        if (&store.CategoryAt(i) == category)
            return i;
    }
    return -1;
}

// True when every adjacent pair is in non-decreasing CompareNames order. An empty or one-item list
// therefore counts as sorted.
bool SortedByName(const TStore& store) {
    for (int i = 1; i < store.CategoryCount(); ++i) {
        if (CompareNames(store.CategoryAt(i - 1).Name, store.CategoryAt(i).Name) > 0)
            return false;
    }
    return true;
}

} // namespace

// FClock is a member, so the fixed clock is in force for every test function from the object's
// construction to its destruction.
class TStoreTest : public QObject {
    Q_OBJECT

    const TClockScope FClock{FixedNow};

private slots:
    // Constructing a store only records the path: nothing at "/nowhere" is read or needed, and
    // both lists start empty.
    void freshStoreHasTheDefaults() {
        TStore store("/nowhere/data.json");
        QCOMPARE(store.FileName, std::string("/nowhere/data.json"));
        QCOMPARE(store.CategoryCount(), 0);
        QCOMPARE(store.EntryCount(), 0);
        QCOMPARE(store.NextId, 1);
        QVERIFY(store.AdminUser.empty() && store.Salt.empty() && store.Hash.empty());
        QCOMPARE(store.Iterations, 0);
        QCOMPARE(store.Language, std::string("en"));
        QCOMPARE(store.Currency, std::string("\u20AC"));
        QVERIFY(store.Dark);
        QVERIFY(!store.IncomeDefaults);
    }

    // Categories and entries draw ids from one sequence. The category takes 1 and the entry 2,
    // then AllocateId hands out 3 and moves NextId to 4.
    void oneCounterServesCategoriesAndEntries() {
        TStore store("");
        const TCategory& food = store.AddCategory("Food", "food", "#F97316", false);
        const TExpense& entry = store.AddEntry(TDate{2025, 3, 1}, 100, food.Id, "x", false);
        QCOMPARE(food.Id, 1);
        QCOMPARE(entry.Id, 2);
        QCOMPARE(store.NextId, 3);
        QCOMPARE(store.AllocateId(), 3);
        QCOMPARE(store.NextId, 4);
    }

    // Once NextId reaches INT32_MAX it is not advanced further, so it cannot overflow into a
    // negative value.
    void counterAtTheTopNeverWrapsNegative() {
        TStore store("");
        store.NextId = INT32_MAX - 1;
        QCOMPARE(store.AddCategory("A", "", "", false).Id, INT32_MAX - 1);
        QCOMPARE(store.NextId, INT32_MAX);
        // Exhausted: the lowest id nobody uses, still positive and unique.
        QCOMPARE(store.AddCategory("B", "", "", false).Id, 1);
        // A holds INT32_MAX - 1 and B holds 1, so the lowest free id is now 2. An entry and a
        // category draw from the same search.
        QCOMPARE(store.AddEntry(TDate{2025, 1, 1}, 1, 0, "", false).Id, 2);
        QCOMPARE(store.NextId, INT32_MAX);
    }

    void exhaustedCounterFillsGapsUniquelyAndFast() {
        // A store whose file carried the top id: ids 1, 3, 5, ... are taken.
        TStore store("");
        store.NextId = 1;
        // Each round adds an entry with an odd id and burns the following even one. This leaves
        // entries 1, 3, ..., 1999 and NextId 2001. The burned ids are recorded nowhere, so later
        // they count as free.
        for (int i = 0; i < 1000; ++i) {
            store.AddEntry(TDate{2025, 1, 1}, 1, 0, "", false);
            store.AllocateId(); // leaves a gap
        }
        store.NextId = INT32_MAX;
        // 50,000 allocations must each find the next free id without
        // re-sorting every id (that made imports into such a store take minutes).
        std::unordered_set<int32_t> seen;
        // Seed the set with the ids already held, so the check fails on a new id that equals an
        // old entry's, not only on one repeated among the new ones.
        for (const TExpense& e : store.Entries)
            seen.insert(e.Id);
        for (int i = 0; i < 50000; ++i) {
            const int32_t id = store.AddEntry(TDate{2025, 1, 2}, 1, 0, "", false).Id;
            QVERIFY(id > 0);
            QVERIFY2(seen.insert(id).second, "id handed out twice");
        }
        // NextId stays pinned at INT32_MAX; filling gaps does not move it.
        QCOMPARE(store.NextId, INT32_MAX);
        // The first gaps are filled in order.
        QCOMPARE(store.Entries[1000].Id, 2);
        // The free ids are 2, 4, ..., 1998, then 2000 and every id from 2001 up, so the first two
        // additions take 2 and 4.
        QCOMPARE(store.Entries[1001].Id, 4);
    }

    // The rows show what trimming removes: ASCII whitespace and control characters below 0x20 at
    // either end. It keeps DEL (0x7f), a no-break space and anything inside the text. A name of
    // only blanks becomes empty and is still accepted.
    void addTrimsAndKeepsTheRest_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("stored");
        QTest::newRow("spaces") << "  Food  "
                                << "Food";
        QTest::newRow("tabs and line breaks") << "\t\r\nFood\n"
                                              << "Food";
        QTest::newRow("inner spaces stay") << " Eating  out "
                                           << "Eating  out";
        QTest::newRow("control characters")
            << QString::fromUtf8("\x01\x1f Food \x7f") << QString::fromUtf8("Food \x7f");
        QTest::newRow("non-breaking space stays")
            << QString::fromUtf8("\u00a0Food") << QString::fromUtf8("\u00a0Food");
        QTest::newRow("only blanks") << "   "
                                     << "";
    }
    void addTrimsAndKeepsTheRest() {
        QFETCH(QString, given);
        QFETCH(QString, stored);
        TStore store("");
        // toStdString yields UTF-8, so the multi-byte rows reach the store as UTF-8 bytes.
        const std::string text = given.toStdString();
        // The icon and colour are given with blanks and the kind is income, to show that only the
        // name is trimmed and that the kind flag is kept.
        const TCategory& c = store.AddCategory(text, " food ", " #F97316", true);
        QCOMPARE(QString::fromStdString(c.Name), stored);
        QCOMPARE(c.Icon, std::string(" food ")); // stored unchanged
        QCOMPARE(c.Color, std::string(" #F97316"));
        QVERIFY(c.IsIncome);
        // Category 99 does not exist, and AddEntry accepts it anyway. The description is trimmed
        // the same way as a category name.
        const TExpense& e = store.AddEntry(TDate{2025, 3, 1}, -7, 99, text, true);
        QCOMPARE(QString::fromStdString(e.Description), stored);
        QCOMPARE(e.Amount, int64_t(-7)); // any value is accepted
        QCOMPARE(e.CategoryId, 99);
    }

    // AddEntry takes a full date and time but keeps only the day in Date. Created comes from the
    // clock, not from the argument.
    void addEntryKeepsOnlyTheDay() {
        TStore store("");
        const TExpense& e =
            store.AddEntry(TDateTime{{2025, 2, 28}, 14, 30, 0}, 1250, 0, "Lunch", false);
        QCOMPARE(e.Date, (TDate{2025, 2, 28}));
        QCOMPARE(e.Created, FixedNow());
        // The returned reference is the stored entry itself, not a copy.
        QCOMPARE(&store.EntryAt(0), &e);
    }

    void compareNames_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("sign");
        QTest::newRow("ASCII case folds") << "FOOD"
                                          << "food" << 0;
        QTest::newRow("prefix first") << "Food"
                                      << "food court" << -1;
        // The expected signs fit ASCII letters being folded to upper case before a byte
        // comparison. 'Z' (0x5A) precedes '~' (0x7E), and 'A' (0x41) precedes '_' (0x5F), where a
        // raw 'a' (0x61) would follow it.
        QTest::newRow("letters before tilde") << "zebra"
                                              << "~" << -1;
        QTest::newRow("underscore after folded letters") << "a"
                                                         << "_" << -1;
        // Only ASCII case folds. In UTF-8, 'Ç' is C3 87 and 'ç' is C3 A7, so the capital sorts
        // first and the two never compare equal.
        QTest::newRow("C-cedilla case differs")
            << QString::fromUtf8("Çaj") << QString::fromUtf8("çaj") << -1;
        QTest::newRow("Arabic equal")
            << QString::fromUtf8("طعام") << QString::fromUtf8("طعام") << 0;
        // The empty string sorts before any non-empty name, being a prefix of it.
        QTest::newRow("empty first") << ""
                                     << "a" << -1;
    }
    void compareNames() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, sign);
        const int result = CompareNames(a.toStdString(), b.toStdString());
        // Only the sign is checked, mapped to -1, 0 or 1. Comparing in both orders checks that
        // swapping the arguments flips it.
        QCOMPARE((result > 0) - (result < 0), sign);
        const int reverse = CompareNames(b.toStdString(), a.toStdString());
        QCOMPARE((reverse > 0) - (reverse < 0), -sign);
    }

    void categoriesStaySortedByName() {
        TStore store("");
        // Added in scrambled order; the list comes out sorted by name regardless of ASCII case.
        for (const char* name : {"transport", "Bills", "food", "Zoo", "apple"})
            store.AddCategory(name, "", "", false);
        QStringList names;
        for (const TCategory& c : store.Categories)
            names << QString::fromStdString(c.Name);
        QCOMPARE(names, QStringList({"apple", "Bills", "food", "transport", "Zoo"}));

        // A caller renames in place and re-sorts.
        store.FindCategoryByName("apple", false)->Name = "zucchini";
        store.SortCategories();
        QCOMPARE(QString::fromStdString(store.CategoryAt(store.CategoryCount() - 1).Name),
                 "zucchini");
        store.AddCategory("Car", "", "", false);
        // After the rename the list is Bills, food, transport, Zoo, zucchini. Car ending up at
        // index 1 shows the list is sorted again after AddCategory.
        QCOMPARE(QString::fromStdString(store.CategoryAt(1).Name), "Car");
    }

    void findCategoryByName_data() { PaddingRows(); }
    void findCategoryByName() {
        QFETCH(int, padding);
        TStore store("");
        AddPadding(store, padding);
        // These references are held across later additions, a sort and a deletion. Every check
        // compares addresses, so each category must stay at one address throughout.
        TCategory& food = store.AddCategory("Food", "food", "", false);
        TCategory& incomeFood = store.AddCategory("Food", "gift", "", true);
        TCategory& cedilla = store.AddCategory("Çaj", "", "", false);

        QCOMPARE(store.FindCategoryByName("food", false), &food);
        // The query is trimmed and its ASCII case folded before matching.
        QCOMPARE(store.FindCategoryByName("  FOOD \t", false), &food);
        // The same name in the other kind is a separate category; the kind flag picks which one
        // answers.
        QCOMPARE(store.FindCategoryByName("food", true), &incomeFood);
        QCOMPARE(store.FindCategoryByName("Çaj", false), &cedilla);
        // Non-ASCII case is not folded, so the lower-case cedilla finds nothing.
        QCOMPARE(store.FindCategoryByName("çaj", false), nullptr);
        // A prefix of a name does not match it.
        QCOMPARE(store.FindCategoryByName("Foo", false), nullptr);

        QCOMPARE(store.FindCategory(food.Id), &food);
        QCOMPARE(store.FindCategory(incomeFood.Id), &incomeFood);
        // Neither 0 nor a negative id belongs to any category here, and neither finds one.
        QCOMPARE(store.FindCategory(0), nullptr);
        QCOMPARE(store.FindCategory(-5), nullptr);

        // After a rename and re-sort the lookups follow the new name.
        food.Name = "Groceries";
        store.SortCategories();
        QCOMPARE(store.FindCategoryByName("groceries", false), &food);
        QCOMPARE(store.FindCategoryByName("food", false), nullptr);

        store.DeleteCategory(incomeFood.Id);
        // Deleting the income Food removes it from the name lookup as well.
        QCOMPARE(store.FindCategoryByName("food", true), nullptr);
    }

    void lookupsGiveTheFirstInListOrder_data() { PaddingRows(); }
    void lookupsGiveTheFirstInListOrder() {
        QFETCH(int, padding);
        TStore store("");
        AddPadding(store, padding);
        // Same id twice and the same name twice, as a hand-edited file can hold.
        TCategory& first = store.AddCategory("Same", "1", "", false);
        TCategory& second = store.AddCategory(" same ", "2", "", false);
        // Forcing the ids equal makes two categories answer to one id as well as to one folded
        // name.
        second.Id = first.Id;
        store.SortCategories();
        // The order the sort gives to these two is not asserted, so the expected answer is read
        // from their actual positions.
        const TCategory* earlier =
            PositionOf(store, &first) < PositionOf(store, &second) ? &first : &second;
        QCOMPARE(store.FindCategory(first.Id), earlier);
        QCOMPARE(store.FindCategoryByName("SAME", false), earlier);
    }

    // The category command renames in place (through FindCategory or
    // CategoryAt) and sorts only afterwards; nothing may answer from the
    // names as they were.
    void inPlaceRenamesKeepEveryLookupRight_data() { PaddingAndKindRows(); }
    void inPlaceRenamesKeepEveryLookupRight() {
        QFETCH(int, padding);
        QFETCH(bool, income);
        TStore store("");
        AddPadding(store, padding);
        TCategory& food = store.AddCategory("Food", "food", "", income);
        TCategory& rent = store.AddCategory("Rent", "bills", "", income);
        TCategory& zoo = store.AddCategory("Zoo", "", "", income);
        TCategory& otherKind = store.AddCategory("Food", "", "", !income);
        // Looked up once before, as the views do.
        QCOMPARE(store.FindCategoryByName("food", income), &food);
        QCOMPARE(store.FindCategory(rent.Id), &rent);

        // Renamed through the pointer FindCategory returns, with no sort afterwards. The new name
        // must be found and the old one no longer, while the other kind's Food is unaffected.
        store.FindCategory(food.Id)->Name = "Travel";
        QCOMPARE(store.FindCategoryByName(" TRAVEL ", income), &food);
        QCOMPARE(store.FindCategoryByName("food", income), nullptr);
        QCOMPARE(store.FindCategoryByName("food", !income), &otherKind);

        // Renamed through CategoryAt to a name that belongs at the front, so the list is now out
        // of order.
        store.CategoryAt(PositionOf(store, &rent)).Name = "Aardvark";
        QCOMPARE(store.FindCategoryByName("aardvark", income), &rent);
        QCOMPARE(store.FindCategoryByName("rent", income), nullptr);

        // Two of one name: the first in list order answers.
        zoo.Name = "travel";
        const TCategory* earlier =
            PositionOf(store, &food) < PositionOf(store, &zoo) ? &food : &zoo;
        QCOMPARE(store.FindCategoryByName("Travel", income), earlier);

        // An addition to the list left unsorted sorts it.
        TCategory& moon = store.AddCategory(" Moon ", "", "", income);
        QVERIFY(SortedByName(store));
        QCOMPARE(store.FindCategoryByName("moon", income), &moon);
        QCOMPARE(store.FindCategoryByName("aardvark", income), &rent);
        // After the sort the addition caused, each id still resolves to the same object.
        for (TCategory* c : {&food, &rent, &zoo, &otherKind, &moon})
            QCOMPARE(store.FindCategory(c->Id), c);

        // An import after a rename maps onto the new name and creates the old.
        moon.Name = "Zebra";
        TStore source("");
        const int32_t zebra = source.AddCategory("zebra", "", "", income).Id;
        source.AddCategory("moon", "", "", income);
        source.AddEntry(TDate{2025, 3, 1}, 5, zebra, "", income);
        // The source's zebra matches the renamed Moon by folded name, so its entry joins that
        // category. The source's moon now matches nothing and is the one category created.
        const TImportCounts counts = store.ImportFrom(source, false);
        QCOMPARE(counts.Created, 1);
        QCOMPARE(store.EntryAt(store.EntryCount() - 1).CategoryId, moon.Id);
        QVERIFY(SortedByName(store));
        const TCategory* created = store.FindCategoryByName("MOON", income);
        // The created Moon is a new object, distinct from the renamed one, and it can also be
        // reached by its id.
        QVERIFY(created && created != &moon);
        QCOMPARE(store.FindCategory(created->Id), created);
    }

    void deleteCategoryLeavesItsEntriesUncategorized() {
        TStore store("");
        const int32_t food = store.AddCategory("Food", "", "", false).Id;
        const int32_t car = store.AddCategory("Car", "", "", false).Id;
        for (int i = 0; i < 3; ++i)
            store.AddEntry(TDate{2025, 3, 1}, 100 + i, food, "", false);
        // An income entry in another category, which the deletion must leave alone.
        store.AddEntry(TDate{2025, 3, 1}, 5, car, "", true);

        // Deleting Food keeps all four entries; its three entries move to category 0.
        store.DeleteCategory(food);
        QCOMPARE(store.EntryCount(), 4);
        QCOMPARE(store.CountInCategory(food), 0);
        QCOMPARE(store.CountInCategory(0), 3);
        QCOMPARE(store.CategoryCount(), 1);
        QVERIFY(!store.FindCategory(food));

        store.DeleteCategory(12345); // unknown: nothing changes
        QCOMPARE(store.CategoryCount(), 1);
        QCOMPARE(store.CountInCategory(car), 1);
    }

    void budgetsBelongToExpenseCategories_data() {
        QTest::addColumn<QString>("target"); // "food", "pay", "total" or "unknown"
        QTest::addColumn<qlonglong>("amount");
        QTest::addColumn<qlonglong>("kept");
        QTest::newRow("expense category") << "food" << 40000LL << 40000LL;
        QTest::newRow("total") << "total" << 200000LL << 200000LL;
        QTest::newRow("held at the largest")
            << "food" << qlonglong(kMaxBudget + 1) << qlonglong(kMaxBudget);
        QTest::newRow("zero removes") << "food" << 0LL << 0LL;
        QTest::newRow("negative removes") << "total" << -1LL << 0LL;
        // A budget can be set only on an expense category or on the total. For an income or
        // unknown id, the call leaves no budget at all.
        QTest::newRow("income category") << "pay" << 40000LL << 0LL;
        QTest::newRow("unknown category") << "unknown" << 40000LL << 0LL;
    }
    void budgetsBelongToExpenseCategories() {
        QFETCH(QString, target);
        QFETCH(qlonglong, amount);
        QFETCH(qlonglong, kept);
        TStore store("");
        const int32_t food = store.AddCategory("Food", "", "", false).Id;
        const int32_t pay = store.AddCategory("Pay", "", "", true).Id;
        const int32_t id = target == "food"    ? food
                           : target == "pay"   ? pay
                           : target == "total" ? kTotalBudget
                                               : 999;
        // A stale value is stored first, so each row also shows that SetBudget replaces it. A
        // rejected or non-positive amount removes the key rather than leaving 7.
        store.Budgets[id] = 7; // as a hand-made store could hold it
        store.SetBudget(id, amount);
        QCOMPARE(store.BudgetOf(id), int64_t(kept));
        // The key is present exactly when the kept amount is non-zero.
        QCOMPARE(store.Budgets.count(id), size_t(kept != 0));
    }

    void deletingACategoryDropsItsBudget() {
        TStore store("");
        const int32_t food = store.AddCategory("Food", "", "", false).Id;
        const int32_t car = store.AddCategory("Car", "", "", false).Id;
        store.SetBudget(food, 100);
        store.SetBudget(car, 200);
        store.SetBudget(kTotalBudget, 300);
        store.DeleteCategory(food);
        // Not waiting for a new category with that id.
        QCOMPARE(store.Budgets, (std::map<int32_t, int64_t>{{kTotalBudget, 300}, {car, 200}}));
        store.DeleteCategory(kTotalBudget); // names no category: the total stays
        QCOMPARE(store.BudgetOf(kTotalBudget), int64_t(300));
    }

    void countsAndRemoval() {
        TStore store("");
        TExpense& a = store.AddEntry(TDate{2025, 3, 1}, 1, 0, "", false);
        store.AddEntry(TDate{2025, 3, 1}, 2, 77, "", true); // no such category
        store.AddEntry(TDate{2025, 3, 1}, 3, 0, "", false);
        // CountByKind counts entries by their IsIncome flag, whether or not their category exists.
        QCOMPARE(store.CountByKind(false), 2);
        QCOMPARE(store.CountByKind(true), 1);
        QCOMPARE(store.CountByKind(false) + store.CountByKind(true), store.EntryCount());
        QCOMPARE(store.CountInCategory(77), 1);

        TStore other("");
        const TExpense& foreign = other.AddEntry(TDate{2025, 3, 1}, 1, 0, "", false);
        // A pointer to an entry of another store and a null pointer both leave this store
        // unchanged.
        store.RemoveEntry(&foreign);
        store.RemoveEntry(nullptr);
        QCOMPARE(store.EntryCount(), 3);
        // Removing the first entry leaves amounts 2 and 3, in that order.
        store.RemoveEntry(&a);
        QCOMPARE(store.EntryCount(), 2);
        QCOMPARE(store.EntryAt(0).Amount, int64_t(2)); // insertion order kept
    }

    void assignCopiesEveryField() {
        TCategory c;
        // Every field is set before Assign, so a field that Assign skipped would fail its
        // comparison below.
        c.Id = 4;
        c.Name = "Food";
        c.Icon = "food";
        c.Color = "#F97316";
        c.IsIncome = true;
        TCategory copy;
        copy.Assign(c);
        QCOMPARE(copy.Id, 4);
        QCOMPARE(copy.Name, c.Name);
        QCOMPARE(copy.Icon, c.Icon);
        QCOMPARE(copy.Color, c.Color);
        QVERIFY(copy.IsIncome);

        TExpense e;
        e.Id = 9;
        e.Date = {2024, 2, 29};
        e.Amount = -12;
        e.CategoryId = 4;
        e.Description = "x";
        e.Created = FixedNow();
        e.IsIncome = true;
        TExpense ecopy;
        ecopy.Assign(e);
        QCOMPARE(ecopy.Id, 9);
        QCOMPARE(ecopy.Date, e.Date);
        QCOMPARE(ecopy.Amount, e.Amount);
        QCOMPARE(ecopy.CategoryId, 4);
        QCOMPARE(ecopy.Description, e.Description);
        QCOMPARE(ecopy.Created, e.Created);
        QVERIFY(ecopy.IsIncome);
    }

    void seedsInTheCurrentLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("firstExpenseName");
        QTest::newRow("English") << int(lgEnglish) << "Food";
        QTest::newRow("Albanian") << int(lgAlbanian) << "Ushqim";
        // The Arabic name is taken from the translation table rather than written out, so the row
        // checks only that seeding uses the current language.
        QTest::newRow("Arabic") << int(lgArabic) << QString::fromStdString(Tr(sCatFood, lgArabic));
    }
    void seedsInTheCurrentLanguage() {
        QFETCH(int, language);
        QFETCH(QString, firstExpenseName);
        // The scope sets the current language for the rest of the function.
        const TLanguageScope current{TLanguage(language)};
        TStore store("");
        store.SeedExpenseCategories();
        store.SeedIncomeCategories();
        // Seven expense defaults plus the four income defaults that seedsOnlyWhenAllowed counts.
        QCOMPARE(store.CategoryCount(), 11);
        QVERIFY(store.IncomeDefaults);
        // Ids keep the seeding order; the list itself is sorted by name.
        const TCategory* first = store.FindCategory(1);
        QVERIFY(first);
        QCOMPARE(QString::fromStdString(first->Name), firstExpenseName);
        QCOMPARE(first->Icon, std::string("food"));
        QCOMPARE(first->Color, std::string("#F97316"));
        // Seven expense seeds take ids 1 to 7, so id 8 is the first income seed: the salary
        // category.
        const TCategory* salary = store.FindCategory(8);
        QVERIFY(salary && salary->IsIncome);
        QCOMPARE(salary->Name, Tr(sCatSalary, TLanguage(language)));
        QCOMPARE(salary->Icon, std::string("work"));
        for (int i = 1; i < store.CategoryCount(); ++i)
            QVERIFY(CompareNames(store.CategoryAt(i - 1).Name, store.CategoryAt(i).Name) <= 0);
        // A later change of language renames nothing.
        SetCurrentLanguage(lgEnglish);
        QCOMPARE(QString::fromStdString(store.FindCategory(1)->Name), firstExpenseName);
    }

    void seedsOnlyWhenAllowed() {
        TStore store("");
        store.AddCategory("Tips", "", "", true);
        store.SeedExpenseCategories(); // a store with any category gets none
        QCOMPARE(store.CategoryCount(), 1);
        store.SeedIncomeCategories(); // an income category exists: none added, flag set
        QCOMPARE(store.CategoryCount(), 1);
        QVERIFY(store.IncomeDefaults);

        TStore seeded("");
        seeded.SeedIncomeCategories();
        // CountByKind counts entries, not categories, so it gives 0 here; the four seeds show in
        // CategoryCount.
        QCOMPARE(seeded.CountByKind(true), 0);
        QCOMPARE(seeded.CategoryCount(), 4);
        // Delete every category. Only IncomeDefaults now records that income seeding already
        // happened.
        while (seeded.CategoryCount() > 0)
            seeded.DeleteCategory(seeded.CategoryAt(0).Id);
        seeded.SeedIncomeCategories(); // once only
        QCOMPARE(seeded.CategoryCount(), 0);
    }

    void referencesSurviveGrowth() {
        TStore store("");
        TExpense& first = store.AddEntry(TDate{2025, 1, 1}, 1, 0, "first", false);
        TCategory& cat = store.AddCategory("M", "", "", false);
        // A thousand additions to each list. If either list moved its items as it grew, the
        // references taken before would dangle.
        for (int i = 0; i < 1000; ++i) {
            store.AddEntry(TDate{2025, 1, 1}, i, 0, "", false);
            store.AddCategory("c" + std::to_string(i), "", "", false);
        }
        QCOMPARE(first.Description, std::string("first"));
        QCOMPARE(store.FindCategoryByName("m", false), &cat);
    }
};

// Generates a main that runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TStoreTest)
#include "tst_store.moc"
