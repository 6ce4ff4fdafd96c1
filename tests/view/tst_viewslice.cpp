// SPDX-License-Identifier: GPL-3.0-or-later
// The main view's slice computed from a store and a view state: the figures,
// the daily-average days, the top category and its share, the search, the
// category filter with its fall-back, the sidebar rows and the four cards of
// both tabs, also with amounts at the ends of the 64-bit range.

#include "lang/AmountText.h"
#include "lang/Language.h"
#include "store/Store.h"
#include "tests/view/ViewTestSupport.h"
#include "theme/Color.h"
#include "theme/Icons.h"
#include "theme/Palette.h"
#include "view/StatCards.h"
#include "view/ViewCache.h"
#include "view/ViewSlice.h"

#include <QtTest>
#include <climits>
#include <cstdint>
#include <limits>

// Registered so QTest data columns can hold period kinds and languages.
Q_DECLARE_METATYPE(TPeriodKind)
Q_DECLARE_METATYPE(TLanguage)

namespace {

// The ends of qint64, used to push sums past the 64-bit range.
constexpr qint64 kMaxAmount = std::numeric_limits<qint64>::max();
constexpr qint64 kMinAmount = std::numeric_limits<qint64>::min();

// Categories named after the letters the entry lists below use.
const char* const kCategoryNames[] = {"Alpha", "Bravo",   "Charlie", "Delta",
                                      "Echo",  "Foxtrot", "Golf",    "Hotel"};
// 8, the number of letters; amountsAtTheLimits cycles category ids 1..8 with it.
constexpr int kCategoryLetters = int(std::size(kCategoryNames));
// An id no category has (a category deleted behind the entries' back).
constexpr int32_t kMissingId = 999;

// Adds an entry with defaults: uncategorized (id 0), an empty description, and an expense rather
// than an income.
TExpense& Add(TStore& store, TDate date, int64_t amount, int32_t categoryId = 0,
              std::string_view description = {}, bool isIncome = false) {
    return store.AddEntry(date, amount, categoryId, description, isIncome);
}

// Expense categories Alpha .. Hotel with ids 1 .. 8.
void AddLetterCategories(TStore& store) {
    for (const char* name : kCategoryNames)
        store.AddCategory(name, "food", "", false);
}

// Entries written "A:500@2025/3/2;U:-3" — a letter A..H names a category of
// AddLetterCategories, U is uncategorized (id 0), X an id without category;
// the date defaults to 2 March 2025.
void AddEntries(TStore& store, const QString& list) {
    // Splits the list at ';' and skips empty items, then splits at '@' for an optional date and at
    // ':' for letter and amount. For example, "B:-3@2024/2/3" adds -3 in category 2 on 3 February
    // 2024, and an empty list adds nothing.
    for (const QString& item : list.split(u';', Qt::SkipEmptyParts)) {
        const QStringList dated = item.split(u'@');
        const QStringList parts = dated[0].split(u':');
        const QChar letter = parts[0].at(0);
        int32_t id = 0;
        if (letter == u'X')
            id = kMissingId;
        else if (letter != u'U')
            id = letter.unicode() - u'A' + 1;
        TDate date{2025, 3, 2};
        if (dated.size() > 1) {
            const QStringList ymd = dated[1].split(u'/');
            // Read as year, month, day; toInt reads "-2147483648" as the smallest int, which
            // dailyAverage uses.
            date = {ymd[0].toInt(), ymd[1].toInt(), ymd[2].toInt()};
        }
        // Amounts are read as 64-bit numbers, so negative and large values pass unchanged.
        Add(store, date, parts[1].toLongLong(), id);
    }
}

// A view of the period holding date, left at the state's default period, on the income tab when
// showIncome is set. The tests read the default period as the month, as the label March 2025
// shows.
TViewState MonthOf(TDate date, bool showIncome = false) {
    TViewState state;
    state.ShowIncome = showIncome;
    state.PeriodDate = date;
    return state;
}

// A new cache each time, so nothing kept from earlier calls can affect the slice.
TViewSlice Slice(const TStore& store, const TViewState& state) {
    TViewCache cache;
    return ComputeViewSlice(store, state, cache);
}

// Cards for the tab the state shows, formatted in the store's currency.
TStatCards Cards(const TStore& store, const TViewState& state) {
    return BuildStatCards(Slice(store, state), state.ShowIncome, store.Currency);
}

// Formats an amount with the euro sign as the cards do, giving expected texts at the 64-bit ends.
QString Money(int64_t amount) {
    return Q(MoneyText(amount, "\u20AC"));
}

} // namespace

class TViewSliceTest : public QObject {
    Q_OBJECT
    TAppTestScope FScope;

private slots:
    // QtTest calls init before every test function.
    void init() { StartAppTest(); }

    // The March 2025 expenses are 100 + 200 + 300 + 50 = 650. The income of 1000, the February 999
    // and the 2024 777 stay out of the month's expense list.
    void figuresOfTheSlice() {
        TStore store("/nowhere/data.json");
        AddLetterCategories(store);
        TExpense& e1 = Add(store, {2025, 3, 10}, 100, 1);
        const TExpense& e2 = Add(store, {2025, 3, 12}, 200, 2);
        const TExpense& e3 = Add(store, {2025, 3, 10}, 300, 1);
        const TExpense& e4 = Add(store, {2025, 3, 15}, 50, 0);
        Add(store, {2025, 3, 11}, 1000, 0, "", true);
        Add(store, {2025, 2, 1}, 999, 1);
        Add(store, {2024, 3, 10}, 777, 1);
        // Same day as e3 but created later, so it sorts first despite its lower id.
        e1.Created = {{2025, 3, 15}, 12, 0, 0};

        // Visible runs newest day first: e4 on the 15th, e2 on the 12th, then the two entries of
        // the 10th.
        const TViewSlice slice = Slice(store, MonthOf({2025, 3, 1}));
        const std::vector<const TExpense*> order{&e4, &e2, &e1, &e3};
        QVERIFY(slice.Visible == order);
        QVERIFY(slice.Total == 650);
        // Only e4 falls on today, which these expectations take as 15 March 2025, hence 50 and one
        // entry.
        QVERIFY(slice.TodayTotal == 50);
        QCOMPARE(slice.TodayCount, 1);
        // FirstDay and LastDay span the visible entries, 10 to 15 March.
        QCOMPARE(slice.FirstDay, (TDate{2025, 3, 10}));
        QCOMPARE(slice.LastDay, (TDate{2025, 3, 15}));
        // PeriodIncome counts the month's income even though the expense tab is shown.
        QVERIFY(slice.PeriodIncome == 1000);
        QVERIFY(slice.PeriodExpense == 650);
        // First met walking the store: Alpha, Bravo, then uncategorized.
        QCOMPARE(slice.CategorySums.size(), size_t(3));
        // Alpha holds e1 and e3: 100 + 300 = 400.
        QCOMPARE(slice.CategorySums[0].CategoryId, 1);
        QVERIFY(slice.CategorySums[0].Sum == 400);
        QCOMPARE(slice.CategorySums[1].CategoryId, 2);
        QCOMPARE(slice.CategorySums[2].CategoryId, 0);
        QCOMPARE(slice.PeriodLabel, QStringLiteral("March 2025"));
        QVERIFY(slice.StepButtonsVisible);
        QCOMPARE(slice.AddCaption, QStringLiteral("Add expense"));
        QCOMPARE(slice.EmptyTitle, QStringLiteral("No expenses here yet"));
        QCOMPARE(slice.EmptyHint,
                 QStringLiteral("Click \"Add expense\" to record what you spent."));

        // The year 2025 adds the February 999 to March's four expenses, giving 5 entries; the 2024
        // entry and the income stay out.
        TViewState year = MonthOf({2025, 3, 1});
        year.Period = pkYear;
        QCOMPARE(Slice(store, year).Visible.size(), size_t(5));
        // All time on the income tab shows the one income, with no step buttons since there is no
        // period to step.
        TViewState all = MonthOf({2025, 3, 1}, true);
        all.Period = pkAllTime;
        const TViewSlice incomes = Slice(store, all);
        QCOMPARE(incomes.Visible.size(), size_t(1));
        QVERIFY(!incomes.StepButtonsVisible);
        QCOMPARE(incomes.PeriodLabel, QStringLiteral("All time"));
        QCOMPARE(incomes.AddCaption, QStringLiteral("Add income"));
        QCOMPARE(incomes.EmptyTitle, QStringLiteral("No incomes here yet"));
        QCOMPARE(incomes.EmptyHint,
                 QStringLiteral("Click \"Add income\" to record money you received."));
        // PeriodExpense counts the expenses of the whole period even on the income tab: 650 + 999
        // + 777 = 2426.
        QVERIFY(incomes.PeriodExpense == 650 + 999 + 777);
    }

    // Rows give the period kind, a date inside the shown period, today, the entries, the expected
    // day count and the average card's text. A month or year holding today counts up to today,
    // while a past or future one counts whole. All time spans the first to the last visible day.
    void dailyAverage_data() {
        QTest::addColumn<TPeriodKind>("period");
        QTest::addColumn<TDate>("shown");
        QTest::addColumn<TDate>("today");
        QTest::addColumn<QString>("entries");
        QTest::addColumn<qint64>("days");
        QTest::addColumn<QString>("average");
        const TDate march15{2025, 3, 15};
        // 1500 cents over 15 days (1 to 15 March) gives 100 cents, shown as €1.00.
        QTest::newRow("this month on the 15th") << pkMonth << TDate{2025, 3, 1} << march15
                                                << "A:1500@2025/3/2" << qint64(15) << "€1.00";
        QTest::newRow("February of a leap year") << pkMonth << TDate{2024, 2, 10} << march15
                                                 << "A:2900@2024/2/3" << qint64(29) << "€1.00";
        QTest::newRow("next April")
            << pkMonth << TDate{2025, 4, 1} << march15 << "" << qint64(30) << "€0.00";
        // On 1 January the year so far is one day: 700 / 1 = €7.00.
        QTest::newRow("this year on 1 January") << pkYear << TDate{2025, 1, 1} << TDate{2025, 1, 1}
                                                << "A:700@2025/1/1" << qint64(1) << "€7.00";
        // The shown June lies in today's year, which is counted to 15 March: 31 + 28 + 15 = 74
        // days, and 7400 / 74 = €1.00.
        QTest::newRow("this year on 15 March")
            << pkYear << TDate{2025, 6, 1} << march15 << "A:7400@2025/1/1" << qint64(74) << "€1.00";
        QTest::newRow("past leap year") << pkYear << TDate{2024, 6, 1} << march15
                                        << "A:36600@2024/12/31" << qint64(366) << "€1.00";
        QTest::newRow("past common year") << pkYear << TDate{2023, 6, 1} << march15
                                          << "A:36500@2023/12/31" << qint64(365) << "€1.00";
        // All time spans 1 to 10 May inclusive: 10 days.
        QTest::newRow("all time 1 to 10 May")
            << pkAllTime << TDate{2025, 3, 1} << march15 << "A:500@2025/5/1;B:500@2025/5/10"
            << qint64(10) << "€1.00";
        // With nothing visible the day count is 1, not 0, so the average divides by one.
        QTest::newRow("all time, nothing visible")
            << pkAllTime << TDate{2025, 3, 1} << march15 << "" << qint64(1) << "€0.00";
        // 1000 / 3 = 333.33 cents, shown as €3.33.
        QTest::newRow("1000 over 3 days")
            << pkAllTime << TDate{2025, 3, 1} << march15 << "A:400@2025/5/3;A:600@2025/5/5"
            << qint64(3) << "€3.33";
        // -1000 / 3 = -333.33 gives -333 and not -334, because the division truncates toward zero.
        QTest::newRow("negative truncates toward zero")
            << pkAllTime << TDate{2025, 3, 1} << march15 << "A:-1000@2025/5/3;A:0@2025/5/5"
            << qint64(3) << "-€3.33";
        // Entries at both ends of the int year range give a day count beyond 32 bits, hence
        // qint64, and 2 cents that average to 0.
        QTest::newRow("all time across the whole int range")
            << pkAllTime << TDate{2025, 3, 1} << march15
            << "A:1@-2147483648/1/1;A:1@2147483647/12/31" << qint64(1568704592610) << "€0.00";
    }
    void dailyAverage() {
        QFETCH(TPeriodKind, period);
        QFETCH(TDate, shown);
        QFETCH(TDate, today);
        QFETCH(QString, entries);
        QFETCH(qint64, days);
        QFETCH(QString, average);
        // Fixes today for this row, since the month and year day counts depend on it.
        gTestNow.Date = today;
        TStore store("/nowhere/data.json");
        AddLetterCategories(store);
        AddEntries(store, entries);
        TViewState state = MonthOf(shown);
        state.Period = period;
        const TViewSlice slice = Slice(store, state);
        QCOMPARE(slice.AverageDays, days);
        // The third card of the expense tab holds the daily average.
        const TStatCardData card = BuildStatCards(slice, false, store.Currency)[2];
        QCOMPARE(card.Title, QStringLiteral("Daily average"));
        QCOMPARE(card.Value, average);
        QCOMPARE(card.Subtitle, QStringLiteral("over %1 days").arg(days));
    }

    // The top category card shows the largest category sum and its share of the total, rounded
    // half to even. When no sum is positive it shows Nothing yet with no subtitle.
    void topCategory_data() {
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("subtitle");
        // With equal sums the category met first in the store wins, and 500 of 1000 is 50%.
        QTest::newRow("tie: the earlier entry wins") << "B:500;A:500"
                                                     << "Bravo"
                                                     << "€5.00  ·  50% of the total";
        QTest::newRow("tie in the other order") << "A:500;B:500"
                                                << "Alpha"
                                                << "€5.00  ·  50% of the total";
        // 600 / 1100 = 54.5%, shown as 55.
        QTest::newRow("a later larger sum wins") << "A:500;B:600"
                                                 << "Bravo"
                                                 << "€6.00  ·  55% of the total";
        // Eight equal sums are 12.5% each, which rounds to the even 12; the first one met wins.
        QTest::newRow("12.5 % gives 12") << "A:100;B:100;C:100;D:100;E:100;F:100;G:100;H:100"
                                         << "Alpha"
                                         << "€1.00  ·  12% of the total";
        // The total is 200, and 27 / 200 = 13.5% rounds to the even 14.
        QTest::newRow("13.5 % gives 14") << "A:27;B:26;C:26;D:26;E:26;F:26;G:26;H:17"
                                         << "Alpha"
                                         << "€0.27  ·  14% of the total";
        // Id 0 counts as the category Uncategorized: 300 / 400 = 75%.
        QTest::newRow("uncategorized") << "U:300;A:100"
                                       << "Uncategorized"
                                       << "€3.00  ·  75% of the total";
        QTest::newRow("an id without category") << "X:300"
                                                << "Uncategorized"
                                                << "€3.00  ·  100% of the total";
        // Id 0 and the missing id merge: 500 + 400 = 900 beats Alpha's 600, and 900 / 1500 = 60%.
        QTest::newRow("0 and an id without category together") << "A:600;U:500;X:400"
                                                               << "Uncategorized"
                                                               << "€9.00  ·  60% of the total";
        QTest::newRow("one hundredth") << "A:1"
                                       << "Alpha"
                                       << "€0.01  ·  100% of the total";
        // A negative entry lowers the total to 100, so Alpha's 200 is 200% of it.
        QTest::newRow("more than the total") << "A:200;B:-100"
                                             << "Alpha"
                                             << "€2.00  ·  200% of the total";
        // The total is -200, negative, so the share shows 0%.
        QTest::newRow("negative total: no share") << "A:100;B:-300"
                                                  << "Alpha"
                                                  << "€1.00  ·  0% of the total";
        QTest::newRow("nothing") << ""
                                 << "Nothing yet"
                                 << "";
        // A top sum of zero or below does not count as a top category.
        QTest::newRow("zero") << "A:0"
                              << "Nothing yet"
                              << "";
        QTest::newRow("negative") << "A:-100"
                                  << "Nothing yet"
                                  << "";
    }
    void topCategory() {
        QFETCH(QString, entries);
        QFETCH(QString, value);
        QFETCH(QString, subtitle);
        TStore store("/nowhere/data.json");
        AddLetterCategories(store);
        AddEntries(store, entries);
        // The fourth card of the expense tab is the top category.
        const TStatCardData card = Cards(store, MonthOf({2025, 3, 1}))[3];
        QCOMPARE(card.Icon, ikStar);
        QCOMPARE(card.Title, QStringLiteral("Top category"));
        QCOMPARE(card.Value, value);
        QCOMPARE(card.Subtitle, subtitle);
    }

    void idWithoutCategoryIsUncategorized() {
        // Food 6.00, an entry of id 0 at 5.00 and one of id 777, which names
        // no category, at 4.00: the two are one uncategorized 9.00
        // everywhere.
        gTestNow.Date = {2025, 3, 2};
        TStore store("/nowhere/data.json");
        // The category id comes back from the store, and the entries use it as returned.
        const int32_t food = store.AddCategory("Food", "food", "", false).Id;
        Add(store, {2025, 3, 2}, 600, food);
        Add(store, {2025, 3, 2}, 500, 0);
        Add(store, {2025, 3, 2}, 400, 777);
        TViewState state = MonthOf({2025, 3, 1});

        const TStatCards cards = Cards(store, state);
        QCOMPARE(cards[3].Value, QStringLiteral("Uncategorized"));
        QCOMPARE(cards[3].Subtitle, QStringLiteral("€9.00  ·  60% of the total"));
        // All three entries fall on today, 2 March, so total spent and today both come to 600 +
        // 500 + 400 = 1500.
        QCOMPARE(cards[0].Value, QStringLiteral("€15.00"));
        QCOMPARE(cards[1].Value, QStringLiteral("€15.00"));
        QCOMPARE(cards[2].Value, QStringLiteral("€7.50")); // over 2 days
        const TViewSlice slice = Slice(store, state);
        // Food plus one uncategorized sum that merges 500 + 400.
        QCOMPARE(slice.CategorySums.size(), size_t(2));
        QVERIFY(slice.CategorySums[1].Sum == 900);
        // The sidebar's last row is the uncategorized one, badged with the merged sum.
        const TCategoryNavRow& last = slice.Nav.Rows.back();
        QCOMPARE(last.Key, QStringLiteral("none"));
        QCOMPARE(last.Badge, QStringLiteral("€9.00"));

        // The filter "none" shows both, and only them.
        state.CategoryFilter = kFilterNone;
        // kFilterNone keeps the id 0 entry and the id 777 entry, 900 in all, so the top share
        // becomes 100%.
        const TViewSlice none = Slice(store, state);
        QCOMPARE(none.Visible.size(), size_t(2));
        QVERIFY(none.Total == 900);
        QCOMPARE(Cards(store, state)[3].Subtitle, QStringLiteral("€9.00  ·  100% of the total"));
    }

    // ShareOfTotal gives a whole percent rounded half to even, and a zero total gives 0.
    void shareRoundsHalfToEven_data() {
        QTest::addColumn<qint64>("part");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("share");
        QTest::newRow("12.5") << qint64(1) << qint64(8) << qint64(12);
        QTest::newRow("13.5") << qint64(27) << qint64(200) << qint64(14);
        // 0.5% rounds to the even 0, and 1.5% rounds to the even 2.
        QTest::newRow("0.5") << qint64(1) << qint64(200) << qint64(0);
        QTest::newRow("1.5") << qint64(3) << qint64(200) << qint64(2);
        // 2501 / 20000 = 12.505%, just above a half, so it rounds up to 13.
        QTest::newRow("just above a half") << qint64(2501) << qint64(20000) << qint64(13);
        QTest::newRow("zero total") << qint64(5) << qint64(0) << qint64(0);
        QTest::newRow("zero part") << qint64(0) << qint64(5) << qint64(0);
    }
    void shareRoundsHalfToEven() {
        QFETCH(qint64, part);
        QFETCH(qint64, total);
        QFETCH(qint64, share);
        QCOMPARE(ShareOfTotal(part, total), share);
    }

    // Each row gives a language, a query, one entry's description, amount and category, and
    // whether that entry matches. Amounts are searched as the language writes them, without
    // grouping. The uncategorized label, the category name and the description are searched in any
    // case.
    void search_data() {
        QTest::addColumn<TLanguage>("language");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("description");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("category"); // empty: uncategorized
        QTest::addColumn<bool>("matches");
        // 1250 cents is 12.50 in English, which contains 12.5. Albanian writes 12,50, so only 12,5
        // matches there.
        QTest::newRow("English amount 12.5") << lgEnglish << "12.5"
                                             << "Lunch" << qint64(1250) << "Food" << true;
        QTest::newRow("Albanian amount 12.5") << lgAlbanian << "12.5"
                                              << "Lunch" << qint64(1250) << "Food" << false;
        QTest::newRow("Albanian amount 12,5") << lgAlbanian << "12,5"
                                              << "Lunch" << qint64(1250) << "Food" << true;
        // 123456 cents reads 1234.56 without grouping separators, so 1234 matches.
        QTest::newRow("no grouping in the amount") << lgEnglish << "1234"
                                                   << "Rent" << qint64(123456) << "Food" << true;
        // -5 cents reads -0.05, which contains -0.0.
        QTest::newRow("negative amount") << lgEnglish << "-0.0"
                                         << "Refund" << qint64(-5) << "Food" << true;
        // UNCAT matches the uncategorized label in any case, but only for an entry without a
        // category.
        QTest::newRow("UNCAT") << lgEnglish << "UNCAT"
                               << "Lunch" << qint64(100) << "" << true;
        QTest::newRow("UNCAT with a category") << lgEnglish << "UNCAT"
                                               << "Lunch" << qint64(100) << "Food" << false;
        QTest::newRow("Albanian uncategorized") << lgAlbanian << "PA KAT"
                                                << "Lunch" << qint64(100) << "" << true;
        QTest::newRow("category name") << lgEnglish << "foo"
                                       << "Lunch" << qint64(100) << "Food" << true;
        QTest::newRow("description, any case") << lgEnglish << "LUN"
                                               << "Lunch" << qint64(100) << "Food" << true;
        // Blanks, a tab, a control character and a no-break space at the ends are dropped before
        // matching.
        QTest::newRow("trimmed") << lgEnglish << " \t lunch\x01 \u00A0"
                                 << "Lunch" << qint64(100) << "Food" << true;
        // A blank inside the query is kept, so lu nch does not match Lunch.
        QTest::newRow("inner blank kept") << lgEnglish << "lu nch"
                                          << "Lunch" << qint64(100) << "Food" << false;
        QTest::newRow("Unicode upper case") << lgEnglish << "ÇAJ"
                                            << "Çaj me sheqer" << qint64(100) << "Food" << true;
        QTest::newRow("Unicode in the description")
            << lgEnglish << "gjellë"
            << "GJELLË e ditës" << qint64(100) << "Food" << true;
        QTest::newRow("Unicode category name") << lgEnglish << "ushqim"
                                               << "x" << qint64(100) << "USHQİM" << false;
        // The lower-case σ finds the capital Σ.
        QTest::newRow("Greek") << lgEnglish << "σ"
                               << "ΣΑΛΑΤΑ" << qint64(100) << "Food" << true;
        QTest::newRow("Arabic") << lgArabic << "طعام"
                                << "طعام الغداء" << qint64(100) << "Food" << true;
        QTest::newRow("no match") << lgEnglish << "xyz"
                                  << "Lunch" << qint64(100) << "Food" << false;
        // A query of blanks only is no search at all, so both entries stay visible.
        QTest::newRow("blanks only search nothing") << lgEnglish << " \t "
                                                    << "Lunch" << qint64(100) << "Food" << true;
    }
    void search() {
        QFETCH(TLanguage, language);
        QFETCH(QString, query);
        QFETCH(QString, description);
        QFETCH(qint64, amount);
        QFETCH(QString, category);
        QFETCH(bool, matches);
        // Switches to the row's language, which decides the decimal sign and the uncategorized
        // label.
        TLanguageScope languageScope(language);
        TStore store("/nowhere/data.json");
        int32_t id = 0;
        // An empty category column leaves the entry uncategorized, with id 0.
        if (!category.isEmpty())
            id = store.AddCategory(category.toStdString(), "food", "", false).Id;
        Add(store, {2025, 3, 2}, amount, id, description.toStdString());
        // Another entry, in a category of its own, that no search above
        // matches, so a filter that lets everything through shows.
        const int32_t other = store.AddCategory("Other", "other", "", false).Id;
        Add(store, {2025, 3, 3}, 7, other, "zzz");
        TViewState state = MonthOf({2025, 3, 1});
        state.SearchText = query;
        const TViewSlice slice = Slice(store, state);
        const size_t expected = matches ? 1 : 0;
        // A blank query filters nothing, so both entries show; otherwise only the row's entry can
        // match.
        if (query.trimmed().isEmpty())
            QCOMPARE(slice.Visible.size(), size_t(2));
        else
            QCOMPARE(slice.Visible.size(), expected);
    }

    // Rows hold the last word of a 10 MB description, once in ASCII and once in upper case that
    // needs Unicode lowering.
    void searchReadsAHugeDescriptionToItsEnd_data() {
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("query");
        QTest::newRow("ASCII") << "Zanzibar"
                               << "zanzibar";
        QTest::newRow("Unicode lower case") << "ÇAJ"
                                            << "çaj";
    }
    void searchReadsAHugeDescriptionToItsEnd() {
        // A description of 10 MB (an import can hold one) is searched whole,
        // however little of it the list shows.
        QFETCH(QString, last);
        QFETCH(QString, query);
        std::string description;
        // Repeats a short line until the text reaches at least 10 << 20 = 10485760 bytes, then
        // puts the sought word at the very end.
        while (description.size() < (size_t(10) << 20))
            description += "bread and milk\n";
        description += last.toStdString();
        TStore store("/nowhere/data.json");
        const TExpense& huge = Add(store, {2025, 3, 2}, 100, 0, description);
        Add(store, {2025, 3, 3}, 200, 0, "Lunch");
        TViewState state = MonthOf({2025, 3, 1});
        state.SearchText = query;
        const TViewSlice slice = Slice(store, state);
        // Only the huge entry matches, since Lunch contains neither word.
        QCOMPARE(slice.Visible.size(), size_t(1));
        QCOMPARE(slice.Visible[0], &huge);
    }

    // The no-matches hint quotes the query with its outer blanks trimmed and its case kept.
    void noMatchesQuotesTheTypedText() {
        TStore store("/nowhere/data.json");
        Add(store, {2025, 3, 2}, 100, 0, "Lunch");
        TViewState state = MonthOf({2025, 3, 1});
        state.SearchText = QStringLiteral("  XyZ\t");
        const TViewSlice slice = Slice(store, state);
        QVERIFY(slice.Visible.empty());
        QCOMPARE(slice.EmptyTitle, QStringLiteral("No matches"));
        QCOMPARE(slice.EmptyHint, QStringLiteral("Nothing matches \"XyZ\"."));
        // The title is the same on the income tab.
        state.ShowIncome = true;
        QCOMPARE(Slice(store, state).EmptyTitle, QStringLiteral("No matches"));
    }

    // The cache is kept across refreshes, as the window keeps it; edits in
    // place must still be seen.
    void cacheFollowsTheStore() {
        // One cache is reused by every call below.
        TStore store("/nowhere/data.json");
        TCategory& food = store.AddCategory("Food", "food", "", false);
        TExpense& bread = Add(store, {2025, 3, 2}, 100, food.Id, "Bread");
        TViewCache cache;
        TViewState state = MonthOf({2025, 3, 1});
        state.SearchText = QStringLiteral("milk");
        // "milk" misses Bread at first, and editing the description in place must make the next
        // slice find it.
        QCOMPARE(ComputeViewSlice(store, state, cache).Visible.size(), size_t(0));
        bread.Description = "Milk";
        QCOMPARE(ComputeViewSlice(store, state, cache).Visible.size(), size_t(1));
        state.SearchText = QStringLiteral("groc");
        QCOMPARE(ComputeViewSlice(store, state, cache).Visible.size(), size_t(0));
        // A category renamed in place must be seen too, so Groceries now matches groc.
        food.Name = "Groceries";
        QCOMPARE(ComputeViewSlice(store, state, cache).Visible.size(), size_t(1));
        // Positions shift when an entry goes; the texts must follow.
        Add(store, {2025, 3, 3}, 200, 0, "Grocery list");
        // Both the Food entry, matched through its renamed category, and the new entry match groc.
        QCOMPARE(ComputeViewSlice(store, state, cache).Visible.size(), size_t(2));
        store.RemoveEntry(&bread);
        state.SearchText = QStringLiteral("milk");
        // With Bread gone, milk finds nothing, and list must still find the new entry at its
        // shifted position.
        QCOMPARE(ComputeViewSlice(store, state, cache).Visible.size(), size_t(0));
        state.SearchText = QStringLiteral("list");
        QCOMPARE(ComputeViewSlice(store, state, cache).Visible.size(), size_t(1));
    }

    // Rows give the filter key set, the shown month, the key the slice keeps after checking it and
    // how many entries stay visible. An invalid or unusable key falls back to all.
    void categoryFilter_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<TDate>("shown");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("visible");
        const TDate march{2025, 3, 1};
        // March shows five expenses: 100 and 200 in Food, 400 at id 0, 500 at the missing id and
        // 600 in category 4; the income stays out.
        QTest::newRow("all") << "all" << march << "all" << 5;
        QTest::newRow("one category") << "cat:1" << march << "cat:1" << 2;
        // A valid category with no entries keeps its key and shows nothing.
        QTest::newRow("a category without entries") << "cat:2" << march << "cat:2" << 0;
        // Id 0 and the missing id hold 400 and 500.
        QTest::newRow("uncategorized: 0 and a missing id") << "none" << march << "none" << 2;
        // Category 7 is deleted, so its key falls back to all.
        QTest::newRow("deleted category") << "cat:7" << march << "all" << 5;
        // Category 3 is an income category, which is not valid on the expense tab.
        QTest::newRow("the other tab's category") << "cat:3" << march << "all" << 5;
        // April holds only the Food 50, so with no uncategorized entry there, none falls back to
        // all.
        QTest::newRow("none without uncategorized entries")
            << "none" << TDate{2025, 4, 1} << "all" << 1;
        // Only the plain decimal form of an id is accepted, so 01, +1 and an empty id fall back.
        QTest::newRow("leading zero") << "cat:01" << march << "all" << 5;
        QTest::newRow("plus sign") << "cat:+1" << march << "all" << 5;
        QTest::newRow("garbage") << "cat:" << march << "all" << 5;
        // Keys are matched exactly, so All with a capital letter falls back.
        QTest::newRow("unknown key") << "All" << march << "all" << 5;
    }
    void categoryFilter() {
        QFETCH(QString, filter);
        QFETCH(TDate, shown);
        QFETCH(QString, expected);
        QFETCH(int, visible);
        TStore store("/nowhere/data.json");
        store.AddCategory("Food", "food", "", false);     // 1
        store.AddCategory("Transport", "car", "", false); // 2
        store.AddCategory("Salary", "work", "", true);    // 3
        for (int i = 4; i <= 7; ++i)
            store.AddCategory("Spare " + std::to_string(i), "", "", false);
        Add(store, {2025, 3, 2}, 100, 1);
        Add(store, {2025, 3, 3}, 200, 1);
        Add(store, {2025, 3, 4}, 400, 0);
        Add(store, {2025, 3, 5}, 500, 7); // about to lose its category
        Add(store, {2025, 3, 6}, 600, 4);
        Add(store, {2025, 3, 7}, 1000, 3, "", true);
        Add(store, {2025, 4, 1}, 50, 1);
        // The fourth entry, the one in category 7, now carries an id that no category has.
        store.Entries[3].CategoryId = kMissingId;
        store.DeleteCategory(7);

        TViewState state = MonthOf(shown);
        state.CategoryFilter = filter.toStdString();
        const TViewSlice slice = Slice(store, state);
        // The slice and the sidebar both hold the key left after the fall-back.
        QCOMPARE(Q(slice.CategoryFilter), expected);
        QCOMPARE(Q(slice.Nav.SelectedKey), expected);
        QCOMPARE(int(slice.Visible.size()), visible);
    }

    // Sidebar rows for March: All, a header, the categories, then Uncategorized, each badged with
    // a sum over the month.
    void sidebarRows() {
        TStore store("/nowhere/data.json");
        const int32_t food = store.AddCategory("Food", "FOOD", "#F97316", false).Id;
        const int32_t zeta = store.AddCategory("Zeta", "nonsense", "", false).Id;
        const int32_t salary = store.AddCategory("Salary", "work", "#10B981", true).Id;
        store.AddCategory("Bonus", "", "", true);
        // Food's badge is 1250 + the 100 income = 1350, All expenses is 1250 + 300 + 200 = 1750
        // and Uncategorized is 300 + 200 = 500; the April 999 stays out.
        Add(store, {2025, 3, 2}, 1250, food);
        Add(store, {2025, 3, 3}, 100, food, "", true); // counted in Food's badge too
        Add(store, {2025, 3, 4}, 300, 0);
        Add(store, {2025, 3, 5}, 200, kMissingId);
        Add(store, {2025, 3, 6}, 5000, salary, "", true);
        Add(store, {2025, 4, 1}, 999, food);

        TViewState state = MonthOf({2025, 3, 1});
        state.SearchText = QStringLiteral("no entry matches this"); // badges ignore the search
        // Zeta has no entries but is a valid expense category, so it stays selected.
        state.CategoryFilter = "cat:" + std::to_string(zeta);
        TCategoryNav nav = Slice(store, state).Nav;
        QCOMPARE(nav.Rows.size(), size_t(5));
        const TCategoryNavRow& all = nav.Rows[0];
        QVERIFY(!all.IsHeader);
        QCOMPARE(all.Caption, QStringLiteral("All expenses"));
        QCOMPARE(all.Key, QStringLiteral("all"));
        QCOMPARE(all.Icon, ikGrid);
        QCOMPARE(all.Badge, QStringLiteral("€17.50"));
        QVERIFY(!all.HasMenu);
        QVERIFY(!all.Color.isValid());
        QVERIFY(nav.Rows[1].IsHeader);
        QCOMPARE(nav.Rows[1].Caption, QStringLiteral("Categories"));
        const TCategoryNavRow& foodRow = nav.Rows[2];
        QCOMPARE(foodRow.Caption, QStringLiteral("Food"));
        QCOMPARE(foodRow.Key, QStringLiteral("cat:%1").arg(food));
        // The icon key FOOD matches in any case, and the color is read from #F97316.
        QCOMPARE(foodRow.Icon, ikFood);
        QCOMPARE(foodRow.Badge, QStringLiteral("€13.50"));
        QVERIFY(foodRow.HasMenu);
        QCOMPARE(foodRow.Color, QColor(0xF9, 0x73, 0x16));
        const TCategoryNavRow& zetaRow = nav.Rows[3];
        QCOMPARE(zetaRow.Caption, QStringLiteral("Zeta"));
        // An unknown icon key gives ikTag, and an empty color gives a color derived from the name.
        QCOMPARE(zetaRow.Icon, ikTag);
        QCOMPARE(zetaRow.Badge, QStringLiteral("€0.00"));
        QCOMPARE(zetaRow.Color, NameColor(std::string_view("Zeta")));
        const TCategoryNavRow& uncategorized = nav.Rows[4];
        QCOMPARE(uncategorized.Caption, QStringLiteral("Uncategorized"));
        QCOMPARE(uncategorized.Key, QStringLiteral("none"));
        QCOMPARE(uncategorized.Icon, ikInbox);
        QCOMPARE(uncategorized.Badge, QStringLiteral("€5.00"));
        QVERIFY(!uncategorized.HasMenu);
        QVERIFY(!uncategorized.Color.isValid());
        QCOMPARE(Q(nav.SelectedKey), QStringLiteral("cat:%1").arg(zeta));

        // Incomes: categories in name order, no uncategorized row.
        SelectTab(state, true);
        // All incomes counts 5000 + the 100 Food income = 5100.
        nav = Slice(store, state).Nav;
        // All, the header, Bonus and Salary; Bonus comes first by name though it was added later.
        QCOMPARE(nav.Rows.size(), size_t(4));
        QCOMPARE(nav.Rows[0].Caption, QStringLiteral("All incomes"));
        QCOMPARE(nav.Rows[0].Badge, QStringLiteral("€51.00"));
        QCOMPARE(nav.Rows[2].Caption, QStringLiteral("Bonus"));
        // Bonus has no icon key, so it gets ikTag.
        QCOMPARE(nav.Rows[2].Icon, ikTag);
        QCOMPARE(nav.Rows[3].Caption, QStringLiteral("Salary"));
        QCOMPARE(nav.Rows[3].Icon, ikBriefcase);
        QCOMPARE(nav.Rows[3].Badge, QStringLiteral("€50.00"));
    }

    // On the expense tab: a total of 2000, today's 1250, 2000 / 15 days = 133.33 cents shown as
    // €1.33, and Food at 100%. On the income tab: 5000 income, 2000 spent, a balance of 3000 shown
    // with a plus, and Salary at 100%.
    void cardsOfBothTabs() {
        TStore store("/nowhere/data.json");
        const int32_t food = store.AddCategory("Food", "food", "", false).Id;
        const int32_t salary = store.AddCategory("Salary", "work", "", true).Id;
        Add(store, {2025, 3, 15}, 1250, food);
        Add(store, {2025, 3, 2}, 750, food);
        Add(store, {2025, 3, 3}, 5000, salary, "", true);

        TViewState state = MonthOf({2025, 3, 1});
        const TStatCards expenses = Cards(store, state);
        struct TExpected {
            TIconKind Icon;
            // A palette role when the card takes its accent from the palette; otherwise nullopt
            // and a fixed color.
            std::optional<TPaletteRole> Role;
            QColor Color;
            const char* Title;
            QString Value;
            QString Subtitle;
        };
        const QColor none;
        const TExpected expenseCards[] = {
            {ikWallet, prAccent, none, "Total spent", "€20.00", "2 expenses"},
            {ikCalendar, std::nullopt, QColor(0x0E, 0xA5, 0xE9), "Today", "€12.50", "1 expense"},
            {ikChart, std::nullopt, QColor(0x10, 0xB9, 0x81), "Daily average", "€1.33",
             "over 15 days"},
            {ikStar, std::nullopt, QColor(0xF5, 0x9E, 0x0B), "Top category", "Food",
             "€20.00  ·  100% of the total"},
        };
        SelectTab(state, true);
        const TStatCards incomes = Cards(store, state);
        const TExpected incomeCards[] = {
            {ikTrend, prSuccess, none, "Total income", "+€50.00", "1 income"},
            {ikWallet, prAccent, none, "Total spent", "€20.00", "Expenses"},
            {ikChart, prSuccess, none, "Balance", "+€30.00", "Income minus expenses"},
            {ikStar, std::nullopt, QColor(0xF5, 0x9E, 0x0B), "Top source", "Salary",
             "€50.00  ·  100% of the total"},
        };
        for (int tab = 0; tab < 2; ++tab) {
            for (int i = 0; i < kStatCardCount; ++i) {
                const TStatCardData& card = tab == 0 ? expenses[size_t(i)] : incomes[size_t(i)];
                const TExpected& want = tab == 0 ? expenseCards[i] : incomeCards[i];
                QCOMPARE(card.Icon, want.Icon);
                QCOMPARE(card.AccentRole, want.Role);
                // Accent() resolves the role through the palette, or else returns the fixed color.
                QCOMPARE(card.Accent(), want.Role ? Palette(*want.Role) : want.Color);
                QCOMPARE(card.Title, QString::fromUtf8(want.Title));
                QCOMPARE(card.Value, want.Value);
                QCOMPARE(card.Subtitle, want.Subtitle);
            }
        }

        // Nothing in view: zero counts read "0 ...".
        state = MonthOf({2025, 6, 1});
        // June has no entries, so the counts read 0.
        QCOMPARE(Cards(store, state)[0].Subtitle, QStringLiteral("0 expenses"));
        QCOMPARE(Cards(store, state)[1].Subtitle, QStringLiteral("0 expenses"));
        SelectTab(state, true);
        QCOMPARE(Cards(store, state)[0].Subtitle, QStringLiteral("0 incomes"));
        // No income is neither gained nor lost: no sign.
        QCOMPARE(Cards(store, state)[0].Value, QStringLiteral("€0.00"));
    }

    // Rows give an amount and an extra that TAmountSum adds past the qint64 range. Then come
    // income or not, the language, the currency and the expected text. Positive incomes carry a
    // plus, and a sum past either end shows that end of qint64.
    void signedMoney_data() {
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<int>("extra"); // added to the amount beyond the 64-bit range
        QTest::addColumn<bool>("income");
        QTest::addColumn<TLanguage>("language");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("shown");
        QTest::newRow("income") << qint64(65228) << 0 << true << lgEnglish << "€"
                                << "+€652.28";
        // A negative income shows only the minus, not a plus as well.
        QTest::newRow("negative income: one sign")
            << qint64(-65228) << 0 << true << lgEnglish << "€"
            << "-€652.28";
        QTest::newRow("no income: no sign") << qint64(0) << 0 << true << lgEnglish << "€"
                                            << "€0.00";
        QTest::newRow("one hundredth") << qint64(1) << 0 << true << lgEnglish << "€"
                                       << "+€0.01";
        QTest::newRow("minus one hundredth") << qint64(-1) << 0 << true << lgEnglish << "€"
                                             << "-€0.01";
        QTest::newRow("expense") << qint64(65228) << 0 << false << lgEnglish << "€"
                                 << "€652.28";
        QTest::newRow("negative expense") << qint64(-65228) << 0 << false << lgEnglish << "€"
                                          << "-€652.28";
        // Albanian puts the currency after the number and writes a decimal comma.
        QTest::newRow("currency after the number")
            << qint64(65228) << 0 << true << lgAlbanian << "Lek"
            << "+652,28 Lek";
        QTest::newRow("currency after, negative")
            << qint64(-65228) << 0 << true << lgAlbanian << "Lek"
            << "-652,28 Lek";
        QTest::newRow("no currency") << qint64(-65228) << 0 << true << lgEnglish << ""
                                     << "-652.28";
        // kMaxAmount + 1 cent shows as kMaxAmount, 92,233,720,368,547,758.07.
        QTest::newRow("a sum beyond the largest amount")
            << kMaxAmount << 1 << true << lgEnglish << "€"
            << "+€92,233,720,368,547,758.07";
        // kMinAmount - 1 cent shows as kMinAmount.
        QTest::newRow("a sum beyond the smallest amount")
            << kMinAmount << -1 << true << lgEnglish << "€"
            << "-€92,233,720,368,547,758.08";
    }
    void signedMoney() {
        QFETCH(qint64, amount);
        QFETCH(int, extra);
        QFETCH(bool, income);
        QFETCH(TLanguage, language);
        QFETCH(QString, currency);
        QFETCH(QString, shown);
        const TLanguageScope languageScope(language);
        // The extra is added inside TAmountSum, so the sum can pass the 64-bit range before it is
        // formatted.
        const TAmountSum sum = TAmountSum(amount) + extra;
        const std::string money = currency.toStdString();
        QCOMPARE(EntryMoneyText(sum, income, money), shown);
        // For incomes, SignedSumMoneyText must give the same text.
        if (income)
            QCOMPARE(SignedSumMoneyText(sum, money), shown);
    }

    // One income of -652.28 and no expenses, so total and balance both show a single minus.
    void negativeIncomeCardsShowOneSign() {
        // A refund booked as a negative income (an import can carry one).
        TStore store("/nowhere/data.json");
        const int32_t salary = store.AddCategory("Salary", "work", "", true).Id;
        Add(store, {2025, 3, 2}, -65228, salary, "Refund", true);
        TViewState state = MonthOf({2025, 3, 1}, true);
        const TStatCards cards = Cards(store, state);
        QCOMPARE(cards[0].Title, QStringLiteral("Total income"));
        QCOMPARE(cards[0].Value, QStringLiteral("-€652.28"));
        QCOMPARE(cards[2].Title, QStringLiteral("Balance"));
        QCOMPARE(cards[2].Value, QStringLiteral("-€652.28"));
    }

    // Rows give one March income and one March expense, the balance text and its palette role:
    // success at zero or above, danger below zero.
    void balance_data() {
        QTest::addColumn<qint64>("income");
        QTest::addColumn<qint64>("expense");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("role");
        QTest::newRow("zero") << qint64(1000) << qint64(1000) << "€0.00" << int(prSuccess);
        QTest::newRow("minus one hundredth") << qint64(0) << qint64(1) << "-€0.01" << int(prDanger);
        QTest::newRow("positive") << qint64(2000) << qint64(500) << "+€15.00" << int(prSuccess);
        // kMax - kMin lies far past qint64, so the text is clamped to the largest amount with a
        // plus.
        QTest::newRow("beyond the largest amount")
            << kMaxAmount << kMinAmount << "+" + Money(kMaxAmount) << int(prSuccess);
        // kMin - kMax shows as the smallest amount.
        QTest::newRow("beyond the smallest amount")
            << kMinAmount << kMaxAmount << Money(kMinAmount) << int(prDanger);
    }
    void balance() {
        QFETCH(qint64, income);
        QFETCH(qint64, expense);
        QFETCH(QString, value);
        QFETCH(int, role);
        TStore store("/nowhere/data.json");
        const int32_t salary = store.AddCategory("Salary", "work", "", true).Id;
        Add(store, {2025, 3, 2}, income, salary, "pay", true);
        Add(store, {2025, 3, 3}, expense, 0, "bill");
        // The February entry lies outside the shown month and stays out of the balance.
        Add(store, {2025, 2, 3}, 12345, 0, "another month");
        // The balance ignores the category filter and the search.
        TViewState state = MonthOf({2025, 3, 1}, true);
        state.CategoryFilter = "cat:" + std::to_string(salary);
        state.SearchText = QStringLiteral("nothing like this");
        const TStatCardData card = Cards(store, state)[2];
        QCOMPARE(card.Title, QStringLiteral("Balance"));
        QCOMPARE(card.Value, value);
        // The balance card must take a palette role in each row here.
        QVERIFY(card.AccentRole);
        QCOMPARE(int(*card.AccentRole), role);
    }

    // Sums of amounts at the ends of the 64-bit range neither overflow nor
    // saturate on the way: only the shown text is clamped.
    void amountsAtTheLimits_data() {
        // Each amount is added twice, as an expense in category i % 8 + 1 and as an uncategorized
        // income, so incomes and expenses sum alike.
        QTest::addColumn<QList<qint64>>("amounts");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("top");
        // Two largest amounts go in Alpha and Bravo, tied with Alpha first. The total of 2 × max
        // shows clamped, and each holds 50%.
        QTest::newRow("largest twice") << QList<qint64>{kMaxAmount, kMaxAmount} << Money(kMaxAmount)
                                       << Money(kMaxAmount) + "  ·  50% of the total";
        // The sum is negative, so there is no top category and the subtitle is empty.
        QTest::newRow("smallest twice")
            << QList<qint64>{kMinAmount, kMinAmount} << Money(kMinAmount) << "";
        // max + min = -1, so the total is -€0.01; the total is negative, so Alpha's share is 0%.
        QTest::newRow("largest and smallest") << QList<qint64>{kMaxAmount, kMinAmount} << "-€0.01"
                                              << Money(kMaxAmount) + "  ·  0% of the total";
        // max + 1 - 1 returns to max only if the middle step neither overflows nor saturates,
        // since saturating would end at max - 1. Alpha holds max, 100% of the total.
        QTest::newRow("over and back") << QList<qint64>{kMaxAmount, 1, -1} << Money(kMaxAmount)
                                       << Money(kMaxAmount) + "  ·  100% of the total";
        // min - 1 + 1 returns to min. The top is Charlie's 1 cent, at 0% because the total is
        // negative.
        QTest::newRow("under and back")
            << QList<qint64>{kMinAmount, -1, 1} << Money(kMinAmount) << "€0.01  ·  0% of the total";
    }
    void amountsAtTheLimits() {
        QFETCH(QList<qint64>, amounts);
        QFETCH(QString, total);
        QFETCH(QString, top);
        TStore store("/nowhere/data.json");
        AddLetterCategories(store);
        for (int i = 0; i < amounts.size(); ++i) {
            Add(store, {2025, 3, 15}, amounts[i], int32_t(i % kCategoryLetters) + 1);
            Add(store, {2025, 3, 15}, amounts[i], 0, "", true);
        }
        for (const bool showIncome : {false, true}) {
            TViewState state = MonthOf({2025, 3, 1}, showIncome);
            // All time with every entry on 15 March spans one day, so the daily average equals the
            // total.
            state.Period = pkAllTime;
            const TStatCards cards = Cards(store, state);
            if (showIncome) {
                // Incomes carry a "+" unless the total is negative.
                QCOMPARE(cards[0].Value, total.startsWith(u'-') ? total : "+" + total);
                QCOMPARE(cards[1].Value, total);
                // Incomes equal expenses, so the balance is zero.
                QCOMPARE(cards[2].Value, QStringLiteral("€0.00"));
            } else {
                QCOMPARE(cards[0].Value, total);
                QCOMPARE(cards[1].Value, total);
                // Today's card and the one-day average both equal the total.
                QCOMPARE(cards[2].Value, total);
                QCOMPARE(cards[3].Subtitle, top);
            }
        }
    }
};

// Runs the test class under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TViewSliceTest)
#include "tst_viewslice.moc"
