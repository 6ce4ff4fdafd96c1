// SPDX-License-Identifier: GPL-3.0-or-later
// The budgets in the main view: the sidebar's bars of this month's spending
// per category with the names they give the rows, the Total spent card's
// comparison with the total budget in a month and a year, and the budget a
// period stands against, in every language.

#include "lang/AmountText.h"
#include "lang/Language.h"
#include "store/Store.h"
#include "tests/LookScope.h"
#include "tests/view/ViewTestSupport.h"
#include "view/PeriodBudget.h"
#include "view/StatCards.h"
#include "view/ViewCache.h"
#include "view/ViewSlice.h"

#include <QtTest>

// These declarations let the enums serve as QTest data columns and be read back with QFETCH; TDate
// is already declared in the shared support header.
Q_DECLARE_METATYPE(TPeriodKind)
Q_DECLARE_METATYPE(TLanguage)

namespace {

// Food (a budget of 400.00), Car (none) and Pay (an income category).
struct TBudgetStore {
    TStore Store{"/nowhere/data.json"};
    // Members initialise in declaration order, so Store exists before these three AddCategory
    // calls use it. Each call returns the new category, whose Id is kept.
    int32_t Food = Store.AddCategory("Food", "food", "", false).Id;
    int32_t Car = Store.AddCategory("Car", "car", "", false).Id;
    int32_t Pay = Store.AddCategory("Pay", "work", "", true).Id;
    // Budgets are in cents: 40000 is the 400.00 that the row names print.
    TBudgetStore() { Store.SetBudget(Food, 40000); }
};

// Each call builds its own empty TViewCache, so nothing one slice computes is reused by the next.
TViewSlice Slice(const TStore& store, const TViewState& state) {
    TViewCache cache;
    return ComputeViewSlice(store, state, cache);
}

// Returns a pointer into nav.Rows, which is valid only while nav lives. It returns null when no
// caption matches, which the callers check with QVERIFY before using it.
const TCategoryNavRow* RowOf(const TCategoryNav& nav, const QString& caption) {
    for (const TCategoryNavRow& row : nav.Rows) {
        if (row.Caption == caption)
            return &row;
    }
    return nullptr;
}

// Strips the marks that keep the money pieces whole in right to left.
QString Plain(QString text) {
    // In Unicode's bidirectional rules 0x2066 opens a left-to-right isolate and 0x2069 closes any
    // isolate. Removing all four lets one expected string serve for every direction.
    for (const QChar mark : {QChar(0x2066), QChar(0x2067), QChar(0x2068), QChar(0x2069)})
        text.remove(mark);
    return text;
}

} // namespace

class TBudgetsTest : public QObject {
    Q_OBJECT
    TAppTestScope FScope;

private slots:
    void init() { StartAppTest(); } // 15 March 2025

    // A month keeps the monthly budget, a year multiplies it by twelve (40000 × 12 = 480000,
    // 200000 × 12 = 2400000), and all time stands against no budget.
    void periodBudget_data() {
        QTest::addColumn<TPeriodKind>("period");
        QTest::addColumn<qlonglong>("food");
        QTest::addColumn<qlonglong>("total");
        QTest::newRow("month") << pkMonth << 40000LL << 200000LL;
        QTest::newRow("year: twelve months") << pkYear << 480000LL << 2400000LL;
        QTest::newRow("all time: none") << pkAllTime << 0LL << 0LL;
    }
    void periodBudget() {
        QFETCH(TPeriodKind, period);
        QFETCH(qlonglong, food);
        QFETCH(qlonglong, total);
        TBudgetStore s;
        // kTotalBudget is used as the key of the overall budget, set through the same call as a
        // category's budget.
        s.Store.SetBudget(kTotalBudget, 200000);
        QCOMPARE(PeriodBudget(s.Store, s.Food, period), int64_t(food));
        QCOMPARE(PeriodBudget(s.Store, kTotalBudget, period), int64_t(total));
        QCOMPARE(PeriodBudget(s.Store, s.Car, period), int64_t(0));
        // The largest budget still fits twelve times.
        s.Store.SetBudget(s.Car, kMaxBudget);
        // Car had no budget before this line, so only the budget set here decides the expected
        // value.
        QCOMPARE(PeriodBudget(s.Store, s.Car, period), period == pkYear    ? 12 * kMaxBudget
                                                       : period == pkMonth ? kMaxBudget
                                                                           : 0);
    }

    void sidebarBarsShowThisMonth_data() {
        QTest::addColumn<TPeriodKind>("period");
        QTest::addColumn<QDate>("shown");
        // Whatever the sidebar's period, the bar is this month's spending.
        QTest::newRow("this month") << pkMonth << QDate(2025, 3, 1);
        // Even while November 2024 is shown, its 8000 stays out of the bar.
        QTest::newRow("an earlier month") << pkMonth << QDate(2024, 11, 1);
        QTest::newRow("this year") << pkYear << QDate(2025, 1, 1);
        QTest::newRow("all time") << pkAllTime << QDate(2025, 1, 1);
    }
    void sidebarBarsShowThisMonth() {
        QFETCH(TPeriodKind, period);
        QFETCH(QDate, shown);
        TBudgetStore s;
        TStore& store = s.Store;
        // Only the two March 2025 expenses count: 9000 + 3000 = 12000. The February entry, March
        // 2024, November 2024 and the income of 100 are all left out.
        store.AddEntry(TDate{2025, 3, 1}, 9000, s.Food, "", false);
        store.AddEntry(TDate{2025, 3, 14}, 3000, s.Food, "", false);
        store.AddEntry(TDate{2025, 2, 28}, 5000, s.Food, "", false); // last month
        store.AddEntry(TDate{2024, 3, 5}, 7000, s.Food, "", false);  // a year ago
        store.AddEntry(TDate{2024, 11, 5}, 8000, s.Food, "", false);
        store.AddEntry(TDate{2025, 3, 2}, 100, s.Food, "", true); // an income in it
        // Car's spending is added only to show that a category with no budget gets no bar and no
        // name.
        store.AddEntry(TDate{2025, 3, 2}, 2000, s.Car, "", false);
        TViewState state;
        state.Period = period;
        state.PeriodDate = {shown.year(), shown.month(), shown.day()};
        const TViewSlice slice = Slice(store, state);
        const TCategoryNavRow* food = RowOf(slice.Nav, "Food");
        QVERIFY(food);
        QCOMPARE(food->Budget, int64_t(40000));
        QCOMPARE(food->BudgetSpent, int64_t(12000));
        // 12000 and 40000 cents are formatted as money: €120.00 of €400.00.
        QCOMPARE(food->BudgetName, QString::fromUtf8("Food, €120.00 of €400.00"));
        const TCategoryNavRow* car = RowOf(slice.Nav, "Car");
        QVERIFY(car);
        QCOMPARE(car->Budget, int64_t(0));
        QVERIFY(car->BudgetName.isEmpty());
    }

    void incomeCategoriesAndTheTotalDrawNoBar() {
        TBudgetStore s;
        // Writing the map directly skips SetBudget, so an income category holds a budget. Food's
        // budget is then cleared with 0, and the only other budget set is the total.
        s.Store.Budgets[s.Pay] = 500; // as a hand-made store could hold it
        s.Store.SetBudget(kTotalBudget, 100000);
        s.Store.SetBudget(s.Food, 0);
        TViewState state;
        // Both tabs are checked: no row may carry a budget, neither the income category, the
        // total, nor Food after its budget was cleared.
        for (const bool income : {false, true}) {
            state.ShowIncome = income;
            for (const TCategoryNavRow& row : Slice(s.Store, state).Nav.Rows)
                QCOMPARE(row.Budget, int64_t(0));
        }
    }

    void budgetNameInEveryLanguage_data() {
        QTest::addColumn<TLanguage>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("English") << lgEnglish << QString::fromUtf8("Food, €120.00 of €400.00");
        QTest::newRow("Albanian") << lgAlbanian << QString::fromUtf8("Food, 120,00 € nga 400,00 €");
        // Albanian writes a decimal comma and puts the sign after the amount. Arabic keeps the
        // point, puts the sign after, and changes the joining words.
        QTest::newRow("Arabic") << lgArabic << QString::fromUtf8("Food، 120.00 € من 400.00 €");
    }
    void budgetNameInEveryLanguage() {
        QFETCH(TLanguage, language);
        QFETCH(QString, name);
        const TLanguageScope scope(language);
        TBudgetStore s;
        // The default view state holds this month, so the entry on 1 March gives the 120.00 spent.
        s.Store.AddEntry(TDate{2025, 3, 1}, 12000, s.Food, "", false);
        const TViewSlice slice = Slice(s.Store, TViewState());
        const TCategoryNavRow* food = RowOf(slice.Nav, "Food");
        QVERIFY(food);
        QCOMPARE(food->BudgetName, name);
    }

    void totalSpentCard_data() {
        QTest::addColumn<TLanguage>("language");
        QTest::addColumn<TPeriodKind>("period");
        QTest::addColumn<bool>("showIncome");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("subtitle");
        const auto row = [](const char* name, TLanguage language, TPeriodKind period,
                            bool showIncome, const char* filter, const char* search,
                            const char* subtitle) {
            QTest::newRow(name) << language << period << showIncome << QString(filter)
                                << QString(search) << QString::fromUtf8(subtitle);
        };
        // 1,488.79 spent this month, 2,150.00 this year; the budget is 2,000.00.
        row("month, left", lgEnglish, pkMonth, false, "all", "", "of €2,000.00 · €511.21 left");
        row("year, over twelve months", lgEnglish, pkYear, false, "all", "",
            "of €24,000.00 · €21,850.00 left");
        // Where no budget applies, the subtitle counts the expenses instead. All time has four,
        // because the income is not one.
        row("all time: the count", lgEnglish, pkAllTime, false, "all", "", "4 expenses");
        // The filter key cat:1 matches the two March Food entries. A search for "bus" finds only
        // the zero-amount Bus entry, which still counts.
        row("a category filter: the count", lgEnglish, pkMonth, false, "cat:1", "", "2 expenses");
        row("a search: the count", lgEnglish, pkMonth, false, "all", "bus", "1 expense");
        // On the incomes tab the card still compares the whole month's spending with the budget,
        // whatever the search.
        row("incomes tab: whole spending", lgEnglish, pkMonth, true, "all", "pay",
            "of €2,000.00 · €511.21 left");
        row("Albanian", lgAlbanian, pkMonth, false, "all", "", "nga 2 000,00 € · mbeten 511,21 €");
        row("Arabic", lgArabic, pkMonth, false, "all", "", "من 2,000.00 € · المتبقي 511.21 €");
    }
    void totalSpentCard() {
        QFETCH(TLanguage, language);
        QFETCH(TPeriodKind, period);
        QFETCH(bool, showIncome);
        QFETCH(QString, filter);
        QFETCH(QString, search);
        QFETCH(QString, subtitle);
        const TLanguageScope scope(language);
        TBudgetStore s;
        s.Store.SetBudget(kTotalBudget, 200000);
        s.Store.AddEntry(TDate{2025, 3, 1}, 120000, s.Food, "Rent", false);
        s.Store.AddEntry(TDate{2025, 3, 3}, 28879, s.Food, "Market", false);
        s.Store.AddEntry(TDate{2025, 3, 4}, 0, s.Car, "Bus", false);
        s.Store.AddEntry(TDate{2025, 1, 4}, 66121, s.Car, "Tyres", false);
        s.Store.AddEntry(TDate{2025, 3, 4}, 500000, s.Pay, "Pay", true);
        TViewState state;
        state.ShowIncome = showIncome;
        state.Period = period;
        state.PeriodDate = {2025, 3, 15};
        state.CategoryFilter = filter.toStdString();
        state.SearchText = search;
        const TViewSlice slice = Slice(s.Store, state);
        const TStatCards cards = BuildStatCards(slice, state, s.Store);
        // On the incomes tab the Total spent card sits second, so the index follows the tab.
        const TStatCardData& card = cards[showIncome ? 1 : 0];
        QCOMPARE(card.Title, Q(Tr(sTotalSpent)));
        QCOMPARE(Plain(card.Subtitle), subtitle);
        // In right to left each sum is one left-to-right piece.
        if (language == lgArabic) {
            // The scope forces right to left. The subtitle must then hold two left-to-right
            // isolates, one around each sum, and read the same once they are stripped.
            const TDirectionScope direction(true);
            const QString mirrored = BuildStatCards(slice, state, s.Store)[0].Subtitle;
            QCOMPARE(mirrored.count(QChar(0x2066)), 2);
            QCOMPARE(Plain(mirrored), subtitle);
        }
    }

    void overTheBudget_data() {
        QTest::addColumn<qlonglong>("spent");
        QTest::addColumn<QString>("subtitle");
        // Spending equal to the budget gives €0.00 left, and one more cent turns the word to over.
        // 1000000 − 200000 = 800000 gives €8,000.00 over.
        QTest::newRow("just within") << 200000LL << QString::fromUtf8("of €2,000.00 · €0.00 left");
        QTest::newRow("one cent over")
            << 200001LL << QString::fromUtf8("of €2,000.00 · €0.01 over");
        QTest::newRow("far over") << 1000000LL
                                  << QString::fromUtf8("of €2,000.00 · €8,000.00 over");
    }
    void overTheBudget() {
        QFETCH(qlonglong, spent);
        QFETCH(QString, subtitle);
        TBudgetStore s;
        s.Store.SetBudget(kTotalBudget, 200000);
        // The expense goes to Car, which has no budget of its own, yet it still counts against the
        // total budget.
        s.Store.AddEntry(TDate{2025, 3, 1}, spent, s.Car, "", false);
        const TViewState state = InitialViewState(); // March 2025
        const TStatCards cards = BuildStatCards(Slice(s.Store, state), state, s.Store);
        QCOMPARE(Plain(cards[0].Subtitle), subtitle);
    }
};

QTEST_MAIN(TBudgetsTest)
#include "tst_budgets.moc"
