// SPDX-License-Identifier: GPL-3.0-or-later
// The Insights figures against a model written apart from them: random
// stores and view states summed entry by entry (slices, shares, changes,
// bars, totals), and tables for the period compared, the shares that must
// add to 100, the comparison line, negative amounts and sums beyond 64 bits.

#include "lang/AmountText.h"
#include "lang/Language.h"
#include "store/Store.h"
#include "tests/view/ViewTestSupport.h"
#include "view/EntryFilter.h"
#include "view/Insights.h"
#include "view/ViewCache.h"
#include "view/ViewSlice.h"

#include <QRandomGenerator>
#include <QtTest>
#include <algorithm>
#include <limits>
#include <map>

Q_DECLARE_METATYPE(TPeriodKind)

namespace {

// Entries given this id belong to no category of the store FillRandomStore builds, whose picks use
// ids 1 to kCategories + 2. KeyOf therefore files them under "none", together with id 0.
constexpr int32_t kMissingId = 999;
// The income categories follow the expense ones, so FillRandomStore addresses them as kCategories
// + 1 and kCategories + 2 (12 and 13, the "cat:12" row of againstTheModel).
constexpr int kCategories = 11; // more than a donut shows
// The largest int64 amount. Two or more of them push a sum past 64 bits, as in sharesOfHugeSums,
// the change rows and the clamped comparison line.
constexpr int64_t kMaxAmount = std::numeric_limits<int64_t>::max();

// Picked at random for each entry, the empty one included, so the searched rows of againstTheModel
// meet both text that contains "b" and text that does not.
const char* const kDescriptions[] = {"Bread", "Rent", "bus ticket", "Coffee beans", ""};

// Only the tab, period and period date are set; category filter, search text and the rest keep
// TViewState's defaults.
TViewState StateOf(TPeriodKind period, TDate date, bool showIncome = false) {
    TViewState state;
    state.ShowIncome = showIncome;
    state.Period = period;
    state.PeriodDate = date;
    return state;
}

// A new cache per call, so no result computed earlier in the same test can be reused here.
TInsights Compute(const TStore& store, const TViewState& state) {
    TViewCache cache;
    return ComputeInsights(store, state, cache);
}

// --- The model: plain loops over the entries, one question at a time. ---

struct TModelSlice {
    std::string Key;
    // The period's matching amounts for this key; negative refunds lower it.
    TAmountSum Sum = 0;
    // The same key's amounts over the previous range, which PreviousRange may cut short (same days
    // of the month before).
    TAmountSum Previous = 0;
    int Order = 0; // the category's place in the store; uncategorized last
};

struct TModel {
    // Entries that match the state's filter; compared with TInsights::EntryCount.
    int64_t Count = 0;
    TAmountSum Total = 0;
    TAmountSum PreviousTotal = 0;
    std::vector<TModelSlice> Slices; // folded like the donut
    // One pair per step (day, month or year): the step's first date and the sum of the shown
    // entries that fall in it.
    std::vector<std::pair<TDate, TAmountSum>> Bars;
    // Parallel to Bars. It is filled from non-income entries only on the Incomes tab, and is zero
    // otherwise.
    std::vector<TAmountSum> BarExpenses;
};

// Scans the categories in list order and takes the first with the entry's id, so a duplicate id
// counts as the earlier category. Order gets that index, or INT_MAX when none matches, which puts
// "none" after every category of equal sum in Model's sort.
std::string KeyOf(const TStore& store, const TExpense& entry, int& order) {
    for (int i = 0; i < store.CategoryCount(); ++i) {
        if (store.Categories[size_t(i)].Id == entry.CategoryId) {
            order = i;
            return "cat:" + std::to_string(entry.CategoryId);
        }
    }
    order = std::numeric_limits<int>::max();
    return "none";
}

// Inclusive at both ends and written with operator< alone. For first = 1 Feb and last = 15 Feb,
// both days themselves are in range.
bool InRange(const TDate& date, const TDate& first, const TDate& last) {
    return !(date < first) && !(last < date);
}

// Computes the Insights figures by brute force. One pass over all entries feeds the count, total
// and per-key sums of the current state, and the previous sums of entries that match the state
// stepped back one period and lie in PreviousRange. Slices are then sorted and folded, and bars
// built from the kept current entries.
TModel Model(const TStore& store, const TViewState& state, const TDate& today) {
    TModel model;
    // The same filter ComputeInsights's figures should follow: period, tab, category filter and
    // search text of the state.
    const TEntryFilter current(store, state);
    TDate prevFirst, prevLast;
    // False for all time. Then no previous sums are gathered and PreviousTotal stays 0.
    const bool hasPrevious = PreviousRange(state, today, prevFirst, prevLast);
    // A copy moved one period back keeps the category filter and search text. Its filter picks the
    // earlier period's entries, and InRange trims them to the compared days, e.g. 1–15 February
    // when today is 15 March.
    TViewState before = state;
    StepPeriod(before, -1);
    const TEntryFilter previous(store, before);
    // Ordered by key text only for convenience; the slices are re-sorted below.
    std::map<std::string, TModelSlice> byKey;
    std::vector<const TExpense*> shown;
    // Indexed, because TEntryFilter::Matches takes the entry's position in the store.
    for (size_t i = 0; i < size_t(store.EntryCount()); ++i) {
        const TExpense& entry = store.EntryAt(int(i));
        int order = 0;
        const std::string key = KeyOf(store, entry, order);
        if (current.Matches(i)) {
            ++model.Count;
            model.Total += entry.Amount;
            // Creates the key's slice on first use. Key and Order are set here, so only keys met
            // in the current period get a non-empty Key.
            TModelSlice& slice = byKey[key];
            slice.Key = key;
            slice.Order = order;
            slice.Sum += entry.Amount;
            shown.push_back(&entry);
        }
        if (hasPrevious && previous.Matches(i) && InRange(entry.Date, prevFirst, prevLast)) {
            model.PreviousTotal += entry.Amount;
            // This may create a slice for a key seen only in the previous range. Its Key stays
            // empty, and the loop below leaves it out.
            byKey[key].Previous += entry.Amount;
        }
    }
    // Keys that had only previous amounts take no slice. Their previous sums count in
    // PreviousTotal alone.
    std::vector<TModelSlice> slices;
    for (const auto& [key, slice] : byKey)
        if (!slice.Key.empty()) // met in the period itself
            slices.push_back(slice);
    // Largest sum first; equal sums follow the category's place in the store, with uncategorized
    // last.
    std::sort(slices.begin(), slices.end(), [](const TModelSlice& a, const TModelSlice& b) {
        return a.Sum != b.Sum ? a.Sum > b.Sum : a.Order < b.Order;
    });
    // Keeps the top eight and sums the rest, previous sums too, into one slice with an empty Key
    // and Order 0. In the folding test, eleven keys become C9…C2 plus one slice of 200 + 100 + 50.
    // CheckAgainstModel then expects ComputeInsights's folded slice to carry an empty Key as well.
    if (slices.size() > 8) {
        TModelSlice other;
        for (size_t k = 8; k < slices.size(); ++k) {
            other.Sum += slices[k].Sum;
            other.Previous += slices[k].Previous;
        }
        slices.resize(8);
        slices.push_back(other);
    }
    model.Slices = slices;

    // Bars: every day, month or year of the period, or of the data.
    std::vector<TDate> starts;
    // Whether a date falls in the step starting at step: same year, same year and month, or the
    // very day.
    auto sameStep = [&](const TDate& a, const TDate& step, bool byYear, bool byMonth) {
        if (byYear)
            return a.Year == step.Year;
        if (byMonth)
            return a.Year == step.Year && a.Month == step.Month;
        return a == step;
    };
    bool byYear = false, byMonth = false;
    const TDate& p = state.PeriodDate;
    // One bar per day, with DaysInMonth giving the length: February 2024 gives 29 bars, March 31.
    if (state.Period == pkMonth) {
        for (int d = 1; d <= DaysInMonth(p.Year, p.Month); ++d)
            starts.push_back({p.Year, p.Month, d});
    } else if (state.Period == pkYear) {
        byMonth = true;
        for (int m = 1; m <= 12; ++m)
            starts.push_back({p.Year, m, 1});
    } else {
        // The Incomes tab's steps take in the spending too.
        std::vector<const TExpense*> spanned = shown;
        for (const TExpense& e : store.Entries)
            if (state.ShowIncome && !e.IsIncome)
                spanned.push_back(&e);
        // No data at all leaves Bars empty, as emptyPeriod expects of an empty store over all
        // time.
        if (spanned.empty())
            return model;
        TDate lo = spanned[0]->Date, hi = spanned[0]->Date;
        for (const TExpense* e : spanned) {
            lo = std::min(lo, e->Date);
            hi = std::max(hi, e->Date);
        }
        // Inclusive month count. April 2023 to March 2025 gives 2·12 + 3 − 4 + 1 = 24, so months;
        // March 2023 to March 2025 gives 25, so years (the allTimeSteps rows).
        const int months = (hi.Year - lo.Year) * 12 + hi.Month - lo.Month + 1;
        if (months <= 24) {
            byMonth = true;
            // Walks from lo's month to hi's month inclusive, wrapping December into January of the
            // next year.
            for (TDate m{lo.Year, lo.Month, 1}; !(TDate{hi.Year, hi.Month, 1} < m);) {
                starts.push_back(m);
                m = m.Month == 12 ? TDate{m.Year + 1, 1, 1} : TDate{m.Year, m.Month + 1, 1};
            }
        } else {
            // Every year between the extremes gets a bar, even one with no entries.
            byYear = true;
            for (int y = lo.Year; y <= hi.Year; ++y)
                starts.push_back({y, 1, 1});
        }
    }
    // Each step sums the shown entries inside it, so every shown entry lands in exactly one bar.
    for (const TDate& start : starts) {
        TAmountSum value = 0, expense = 0;
        for (const TExpense* e : shown)
            if (sameStep(e->Date, start, byYear, byMonth))
                value += e->Amount;
        // The Incomes tab's spending beside each bar: all non-income entries of the step, with no
        // category or search filter applied.
        if (state.ShowIncome) {
            for (const TExpense& e : store.Entries)
                if (!e.IsIncome && sameStep(e.Date, start, byYear, byMonth))
                    expense += e.Amount;
        }
        model.Bars.push_back({start, value});
        model.BarExpenses.push_back(expense);
    }
    return model;
}

// A store of three years of entries in random order, in eleven expense
// categories, two income ones, none and a deleted one.
void FillRandomStore(TStore& store, QRandomGenerator& random, int entries) {
    // Added in this order, the picks below address the expense categories as ids 1 to kCategories
    // and the income ones as kCategories + 1 and + 2, as the folding test's "cat:10" for the tenth
    // category also shows.
    for (int i = 0; i < kCategories; ++i)
        store.AddCategory("Cat " + std::to_string(i), "food", "", false);
    store.AddCategory("Salary", "work", "", true);
    store.AddCategory("Gifts", "gift", "", true);
    for (int i = 0; i < entries; ++i) {
        // Years 2023 to 2025; the day is then drawn within the month's real length, so 29 February
        // appears only in 2024.
        const TDate date{2023 + int(random.bounded(3)), 1 + int(random.bounded(12)), 1};
        const TDate day{date.Year, date.Month,
                        1 + int(random.bounded(DaysInMonth(date.Year, date.Month)))};
        // One entry in five is an income.
        const bool income = random.bounded(5) == 0;
        int32_t category = 0;
        // pick runs from 0 to kCategories + 2. For an income, a multiple of 3 gives no category,
        // and otherwise one of the two income ids. For an expense, 0–10 give ids 1–11, 11 gives
        // the missing id, and 12–13 give none.
        const int pick = int(random.bounded(kCategories + 3));
        if (income)
            category = pick % 3 == 0 ? 0 : kCategories + 1 + pick % 2;
        else if (pick < kCategories)
            category = pick + 1;
        else if (pick == kCategories)
            category = kMissingId;
        // Mostly small amounts, a few refunds below zero.
        int64_t amount = 1 + int64_t(random.bounded(20000)) * (1 + pick);
        // About one entry in twelve turns negative, a refund. Amounts reach at most 1 + 19999 · 14
        // = 279987 before the sign.
        if (random.bounded(12) == 0)
            amount = -amount;
        // Each pick of random is made in argument order within this call only as the compiler
        // evaluates it; the descriptions are not used by the model beyond filtering.
        store.AddEntry(day, amount, category,
                       kDescriptions[random.bounded(int(std::size(kDescriptions)))], income);
    }
}

// Compares ComputeInsights with Model field by field. A failing QCOMPARE returns from here only,
// which is why againstTheModel checks currentTestFailed afterwards.
void CheckAgainstModel(const TStore& store, const TViewState& state, const TDate& today) {
    const TInsights insights = Compute(store, state);
    const TModel model = Model(store, state, today);
    QCOMPARE(insights.EntryCount, model.Count);
    QVERIFY(insights.Total == model.Total);
    // HasPrevious depends on the period alone: true for a month or year even with nothing before
    // it (January 2023), false for all time.
    QCOMPARE(insights.HasPrevious, state.Period != pkAllTime);
    if (insights.HasPrevious)
        QVERIFY(insights.PreviousTotal == model.PreviousTotal);

    // Same count and same order, so ties and folding must match the model's rule.
    QCOMPARE(insights.Slices.size(), model.Slices.size());
    int64_t shares = 0;
    bool anyPositive = false;
    for (size_t k = 0; k < model.Slices.size(); ++k) {
        const TInsightSlice& slice = insights.Slices[k];
        QCOMPARE(slice.Key, model.Slices[k].Key);
        QVERIFY(slice.Sum == model.Slices[k].Sum);
        if (insights.HasPrevious) {
            QVERIFY(slice.PreviousSum == model.Slices[k].Previous);
            // Recomputed from the slice's own sums, so only the kind is checked here; the change
            // rows test the percent and text.
            const TInsightChange change = ChangeBetween(slice.Sum, slice.PreviousSum);
            QCOMPARE(slice.Change.Kind, change.Kind);
        }
        shares += slice.Share;
        anyPositive = anyPositive || slice.Sum > 0;
        // A slice of zero or negative sum takes no share.
        if (slice.Sum <= 0)
            QCOMPARE(slice.Share, int64_t(0));
    }
    // Shares of all slices add to exactly 100 once any slice is positive, and to 0 otherwise.
    QCOMPARE(shares, anyPositive ? int64_t(100) : int64_t(0));

    QCOMPARE(insights.Bars.size(), model.Bars.size());
    for (size_t k = 0; k < model.Bars.size(); ++k) {
        QCOMPARE(insights.Bars[k].First, model.Bars[k].first);
        QVERIFY(insights.Bars[k].Value == model.Bars[k].second);
        // Expense is filled only on the Incomes tab; on the expense tab it must stay 0.
        if (state.ShowIncome)
            QVERIFY(insights.Bars[k].Expense == model.BarExpenses[k]);
        else
            QVERIFY(insights.Bars[k].Expense == 0);
    }
}

} // namespace

class TInsightsTest : public QObject {
    Q_OBJECT
    TAppTestScope FScope;

private slots:
    // QTest runs init before every test function, so each starts from StartAppTest's state.
    void init() { StartAppTest(); }

    // One food budget of 40000 per month. A month shows it as is, a year twelve times over
    // (480000), and all time or the Incomes tab show none.
    void budgetsStandBesideTheirCategories_data() {
        QTest::addColumn<TPeriodKind>("period");
        QTest::addColumn<bool>("showIncome");
        QTest::addColumn<qint64>("budget");
        QTest::newRow("a month: the monthly budget") << pkMonth << false << qint64(40000);
        QTest::newRow("a year: twelve of it") << pkYear << false << qint64(480000);
        QTest::newRow("all time: none") << pkAllTime << false << qint64(0);
        QTest::newRow("incomes: none") << pkMonth << true << qint64(0);
    }
    // Only Food has a budget; every other slice, Bills and any income slice, must show 0.
    void budgetsStandBesideTheirCategories() {
        QFETCH(TPeriodKind, period);
        QFETCH(bool, showIncome);
        QFETCH(qint64, budget);
        TStore store("/nonexistent/data.json");
        const int32_t food = store.AddCategory("Food", "food", "", false).Id;
        const int32_t bills = store.AddCategory("Bills", "bills", "", false).Id;
        const int32_t salary = store.AddCategory("Salary", "work", "", true).Id;
        store.SetBudget(food, 40000);
        store.AddEntry(TDate{2025, 3, 10}, 12000, food, "Bread", false);
        store.AddEntry(TDate{2025, 3, 11}, 5000, bills, "Water", false);
        store.AddEntry(TDate{2025, 3, 12}, 90000, salary, "March", true);
        const TInsights insights = Compute(store, StateOf(period, TDate{2025, 3, 15}, showIncome));
        for (const TInsightSlice& slice : insights.Slices) {
            const bool isFood = slice.Key == "cat:" + std::to_string(food);
            QCOMPARE(slice.Budget, isFood ? int64_t(budget) : int64_t(0));
        }
    }

    // For the month or year that holds today, the compared range stops at today's day, clamped to
    // the earlier month's length: 30 May gives 30 April, 31 March gives 28 February. A past or
    // future period compares the whole period before. The shown date may be any day of its month.
    void previousRange_data() {
        QTest::addColumn<TPeriodKind>("period");
        QTest::addColumn<TDate>("shown");
        QTest::addColumn<TDate>("today");
        QTest::addColumn<TDate>("first");
        QTest::addColumn<TDate>("last");
        QTest::newRow("this month, half way") << pkMonth << TDate{2025, 3, 1} << TDate{2025, 3, 15}
                                              << TDate{2025, 2, 1} << TDate{2025, 2, 15};
        QTest::newRow("31 March: all of February")
            << pkMonth << TDate{2025, 3, 1} << TDate{2025, 3, 31} << TDate{2025, 2, 1}
            << TDate{2025, 2, 28};
        QTest::newRow("29 March of a leap year: all of February")
            << pkMonth << TDate{2024, 3, 1} << TDate{2024, 3, 29} << TDate{2024, 2, 1}
            << TDate{2024, 2, 29};
        QTest::newRow("30 May: 30 April") << pkMonth << TDate{2025, 5, 2} << TDate{2025, 5, 30}
                                          << TDate{2025, 4, 1} << TDate{2025, 4, 30};
        QTest::newRow("31 May: all of April") << pkMonth << TDate{2025, 5, 31} << TDate{2025, 5, 31}
                                              << TDate{2025, 4, 1} << TDate{2025, 4, 30};
        QTest::newRow("this January: December before")
            << pkMonth << TDate{2025, 1, 1} << TDate{2025, 1, 10} << TDate{2024, 12, 1}
            << TDate{2024, 12, 10};
        QTest::newRow("a past March: all of February, leap")
            << pkMonth << TDate{2024, 3, 31} << TDate{2025, 3, 15} << TDate{2024, 2, 1}
            << TDate{2024, 2, 29};
        QTest::newRow("a future month is no current one")
            << pkMonth << TDate{2025, 4, 1} << TDate{2025, 3, 15} << TDate{2025, 3, 1}
            << TDate{2025, 3, 31};
        QTest::newRow("this year up to today") << pkYear << TDate{2025, 6, 1} << TDate{2025, 3, 15}
                                               << TDate{2024, 1, 1} << TDate{2024, 3, 15};
        QTest::newRow("29 February: 28 February of the year before")
            << pkYear << TDate{2024, 1, 1} << TDate{2024, 2, 29} << TDate{2023, 1, 1}
            << TDate{2023, 2, 28};
        QTest::newRow("1 March of a leap year: 1 March before")
            << pkYear << TDate{2024, 1, 1} << TDate{2024, 3, 1} << TDate{2023, 1, 1}
            << TDate{2023, 3, 1};
        QTest::newRow("a past year: all of the one before")
            << pkYear << TDate{2024, 7, 7} << TDate{2025, 3, 15} << TDate{2023, 1, 1}
            << TDate{2023, 12, 31};
    }
    // Every month and year row must report a range, and all time never does.
    void previousRange() {
        QFETCH(TPeriodKind, period);
        QFETCH(TDate, shown);
        QFETCH(TDate, today);
        QFETCH(TDate, first);
        QFETCH(TDate, last);
        TDate gotFirst, gotLast;
        QVERIFY(PreviousRange(StateOf(period, shown), today, gotFirst, gotLast));
        QCOMPARE(gotFirst, first);
        QCOMPARE(gotLast, last);
        QVERIFY(!PreviousRange(StateOf(pkAllTime, shown), today, gotFirst, gotLast));
    }

    // Percentages of the sum of the positive slices, rounded so they add to 100. In the
    // eight-slice row the total is 10000: seven 12.65% shares and one 11.45% share round to 7 · 13
    // + 11 = 102, so two of the 12.65 ones lose a point.
    void shares_data() {
        QTest::addColumn<QList<qint64>>("sums");
        QTest::addColumn<QList<qint64>>("shares");
        QTest::newRow("rounded shares that add up stay as the cards round them")
            << QList<qint64>{625, 250, 125} << QList<qint64>{62, 25, 13};
        QTest::newRow("three thirds: a tie: the last one moves")
            << QList<qint64>{1, 1, 1} << QList<qint64>{33, 33, 34};
        QTest::newRow("too much after rounding: the one nearest below gives")
            << QList<qint64>{1265, 1265, 1265, 1265, 1265, 1265, 1265, 1145}
            << QList<qint64>{13, 13, 13, 13, 13, 12, 12, 11};
        // 300 and 100 make a positive total of 400, giving 75 and 25; the −500 is left out.
        QTest::newRow("a negative sum takes no share; the rest add to 100")
            << QList<qint64>{300, -500, 100} << QList<qint64>{75, 0, 25};
        QTest::newRow("nothing positive, nothing shared")
            << QList<qint64>{0, -5} << QList<qint64>{0, 0};
        QTest::newRow("one slice is all of it") << QList<qint64>{42} << QList<qint64>{100};
        QTest::newRow("a tiny part still rounds to nothing")
            << QList<qint64>{100000, 1} << QList<qint64>{100, 0};
    }
    // Converted through QList because the data columns hold qint64 while SharesOf takes
    // TAmountSum.
    void shares() {
        QFETCH(QList<qint64>, sums);
        QFETCH(QList<qint64>, shares);
        std::vector<TAmountSum> in(sums.begin(), sums.end());
        const std::vector<int64_t> out = SharesOf(in);
        QCOMPARE(QList<qint64>(out.begin(), out.end()), shares);
    }

    // Sums past 2^63: every amount at the limit, and the shares still exact.
    void sharesOfHugeSums() {
        // The total is four times the int64 maximum, so it only fits in TAmountSum; the exact
        // shares are still 3/4 and 1/4.
        std::vector<TAmountSum> sums = {TAmountSum(kMaxAmount) * 3, TAmountSum(kMaxAmount)};
        const std::vector<int64_t> shares = SharesOf(sums);
        QCOMPARE(shares[0], int64_t(75));
        QCOMPARE(shares[1], int64_t(25));
    }

    // The percent is the change over the previous sum. 112 against 100 is up 12%, and −50 against
    // 100 is down 150%. Half percents go to the even neighbour: 0.5% gives 0 and 1.5% gives 2. A
    // previous sum of zero or below gives "new", and nothing at all gives an empty text.
    void change_data() {
        QTest::addColumn<qint64>("current");
        QTest::addColumn<qint64>("previous");
        QTest::addColumn<QString>("text");
        QTest::newRow("up") << qint64(112) << qint64(100) << "\u25B2 12%";
        QTest::newRow("down") << qint64(70) << qint64(100) << "\u25BC 30%";
        QTest::newRow("half a percent rounds to even") << qint64(1005) << qint64(1000) << "0%";
        QTest::newRow("one and a half rounds up") << qint64(1015) << qint64(1000) << "\u25B2 2%";
        QTest::newRow("nothing before") << qint64(5) << qint64(0) << "new";
        QTest::newRow("less than nothing before") << qint64(5) << qint64(-3) << "new";
        QTest::newRow("nothing now or before") << qint64(0) << qint64(0) << "";
        QTest::newRow("a refund now") << qint64(-50) << qint64(100) << "\u25BC 150%";
        // The exact percent, (max − 1) · 100, exceeds 64 bits; the expected text shows the int64
        // maximum.
        QTest::newRow("at the 64-bit limits")
            << qint64(kMaxAmount) << qint64(1) << "\u25B2 9223372036854775807%";
    }
    void change() {
        QFETCH(qint64, current);
        QFETCH(qint64, previous);
        QFETCH(QString, text);
        QCOMPARE(ChangeText(ChangeBetween(current, previous)), text);
    }

    // Each row runs over three random stores. Filters are "all", "none" or "cat:" with a category
    // id, and "cat:12" is the income category Salary. Data starts in 2023, so January 2023 has
    // nothing before it, and June 2026 has no entries at all.
    void againstTheModel_data() {
        QTest::addColumn<TPeriodKind>("period");
        QTest::addColumn<TDate>("shown");
        QTest::addColumn<bool>("showIncome");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("search");
        const TDate march{2025, 3, 1};
        for (bool income : {false, true}) {
            const char* tab = income ? "incomes" : "expenses";
            QTest::addRow("%s, this month", tab) << pkMonth << march << income << "all"
                                                 << "";
            QTest::addRow("%s, February 2024", tab)
                << pkMonth << TDate{2024, 2, 9} << income << "all"
                << "";
            QTest::addRow("%s, January 2023 (nothing before)", tab)
                << pkMonth << TDate{2023, 1, 9} << income << "all"
                << "";
            QTest::addRow("%s, this year", tab) << pkYear << march << income << "all"
                                                << "";
            QTest::addRow("%s, 2024", tab) << pkYear << TDate{2024, 5, 5} << income << "all"
                                           << "";
            QTest::addRow("%s, all time", tab) << pkAllTime << march << income << "all"
                                               << "";
            QTest::addRow("%s, uncategorized", tab) << pkYear << march << income << "none"
                                                    << "";
            QTest::addRow("%s, searched", tab) << pkYear << march << income << "all"
                                               << "b";
            QTest::addRow("%s, empty future month", tab)
                << pkMonth << TDate{2026, 6, 1} << income << "all"
                << "";
        }
        QTest::newRow("one category, year") << pkYear << march << false << "cat:3"
                                            << "";
        QTest::newRow("one category, all time, searched") << pkAllTime << march << false << "cat:5"
                                                          << "rent";
        QTest::newRow("one income category") << pkAllTime << march << true << "cat:12"
                                             << "";
    }
    void againstTheModel() {
        QFETCH(TPeriodKind, period);
        QFETCH(TDate, shown);
        QFETCH(bool, showIncome);
        QFETCH(QString, filter);
        QFETCH(QString, search);
        // Each seed rebuilds the same store, so the seed named in the warning reproduces a
        // failure.
        for (quint32 seed : {1u, 2u, 3u}) {
            QRandomGenerator random(seed);
            TStore store("/nowhere/data.json");
            FillRandomStore(store, random, 3000);
            TViewState state = StateOf(period, shown, showIncome);
            state.CategoryFilter = filter.toStdString();
            state.SearchText = search;
            // Model needs today for PreviousRange and takes it from gTestNow.
            CheckAgainstModel(store, state, gTestNow.Date);
            if (QTest::currentTestFailed())
                qWarning("seed %u", seed);
        }
    }

    // All time counts months while the data spans at most 24 of them, years
    // beyond that, and a span no calendar holds keeps only the years with data.
    void allTimeSteps_data() {
        // The step is compared as an int since the enum is not registered as a data type here.
        QTest::addColumn<QList<TDate>>("days");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("bars");
        QTest::addColumn<QString>("firstLabel");
        QTest::newRow("one month") << QList<TDate>{{2025, 3, 4}} << int(isMonth) << 1 << "Mar 25";
        QTest::newRow("24 months")
            << QList<TDate>{{2023, 4, 30}, {2025, 3, 1}} << int(isMonth) << 24 << "Apr 23";
        QTest::newRow("25 months")
            << QList<TDate>{{2023, 3, 31}, {2025, 3, 1}} << int(isYear) << 3 << "2023";
        // Years from INT_MIN to INT_MAX, yet only three bars: one for each year that holds an
        // entry.
        QTest::newRow("the int range")
            << QList<TDate>{{-2147483647 - 1, 1, 1}, {2147483647, 12, 31}, {2025, 1, 1}}
            << int(isYear) << 3 << "-2147483648";
    }
    void allTimeSteps() {
        QFETCH(QList<TDate>, days);
        QFETCH(int, step);
        QFETCH(int, bars);
        QFETCH(QString, firstLabel);
        TStore store("/nowhere/data.json");
        for (const TDate& day : days)
            store.AddEntry(day, 100, 0, "", false);
        const TInsights insights = Compute(store, StateOf(pkAllTime, {2025, 3, 1}));
        QCOMPARE(int(insights.Step), step);
        QCOMPARE(int(insights.Bars.size()), bars);
        QCOMPARE(insights.Bars.front().Label, firstLabel);
        TAmountSum total = 0;
        for (const TInsightBar& bar : insights.Bars)
            total += bar.Value;
        // Every entry of 100 must land in one bar, so the bars add to 100 per entry.
        QVERIFY(total == 100 * days.size());
    }

    void folding() {
        TStore store("/nowhere/data.json");
        for (int i = 0; i < 10; ++i)
            store.AddCategory("C" + std::to_string(i), "food", "", false);
        // C0 spends 100, C1 200 ... C9 1000; and 50 uncategorized.
        for (int i = 0; i < 10; ++i)
            store.AddEntry(TDate{2025, 3, 2}, 100 * (i + 1), i + 1, "", false);
        store.AddEntry(TDate{2025, 3, 2}, 50, 0, "", false);
        const TInsights insights = Compute(store, StateOf(pkMonth, {2025, 3, 1}));
        // Eleven keys (ten categories and none) give the eight largest plus the folded slice.
        QCOMPARE(insights.Slices.size(), size_t(9));
        QCOMPARE(insights.Slices[0].Name, QStringLiteral("C9"));
        QCOMPARE(insights.Slices[0].Key, std::string("cat:10"));
        // The eighth largest is C2 with 300; C1, C0 and the 50 uncategorized are folded.
        QCOMPARE(insights.Slices[7].Name, QStringLiteral("C2"));
        const TInsightSlice& other = insights.Slices[8];
        QVERIFY(other.IsOther());
        QCOMPARE(other.Name, QStringLiteral("Other categories"));
        QVERIFY(other.Sum == 100 + 200 + 50);
        // 5550 in all: the top share is the top card's.
        TViewCache cache;
        const TViewSlice slice = ComputeViewSlice(store, StateOf(pkMonth, {2025, 3, 1}), cache);
        // 1000 / 5550 is about 18%, and the Insights top slice must agree with the card.
        QCOMPARE(insights.Slices[0].Share, slice.Share);
        int64_t sum = 0;
        for (const TInsightSlice& s : insights.Slices)
            sum += s.Share;
        QCOMPARE(sum, int64_t(100));
    }

    // Amounts are hundredths: 148879 shows as €1,488.79. Against 1690.00 that is 11.9% less, shown
    // as 12%. In the second row the 900 of 16 February falls after the compared days and the 100
    // of 15 February stays, as in the "this year" row, where 16 March 2024 is left out.
    void comparisonLine_data() {
        QTest::addColumn<TPeriodKind>("period");
        QTest::addColumn<TDate>("shown");
        QTest::addColumn<QString>("entries"); // amount@y/m/d;...
        QTest::addColumn<QString>("line");
        QTest::newRow("this month, less")
            << pkMonth << TDate{2025, 3, 1} << "148879@2025/3/3;169000@2025/2/10"
            << "€1,488.79 this month \u2014 12% less than the same days of February (€1,690.00)";
        QTest::newRow("after today's day of the month before: not counted")
            << pkMonth << TDate{2025, 3, 1} << "100@2025/3/3;100@2025/2/15;900@2025/2/16"
            << "€1.00 this month \u2014 about the same as the same days of February (€1.00)";
        QTest::newRow("a past month, more")
            << pkMonth << TDate{2024, 12, 1} << "200@2024/12/3;100@2024/11/30"
            << "€2.00 in December 2024 \u2014 100% more than November (€1.00)";
        QTest::newRow("January against December of the year before")
            << pkMonth << TDate{2024, 1, 1} << "200@2024/1/3"
            << "€2.00 in January 2024 \u2014 nothing in December 2023 to compare with";
        QTest::newRow("a past year") << pkYear << TDate{2024, 1, 1} << "300@2024/1/3;400@2023/12/31"
                                     << "€3.00 in 2024 \u2014 25% less than 2023 (€4.00)";
        QTest::newRow("this year") << pkYear << TDate{2025, 1, 1} << "300@2025/1/3;400@2024/3/16"
                                   << "€3.00 this year \u2014 nothing in the same days of 2024 "
                                      "to compare with";
        // A previous total below zero gives no percent, only the amount beside it.
        QTest::newRow("refunds before")
            << pkYear << TDate{2024, 1, 1} << "300@2024/1/3;-400@2023/12/31"
            << "€3.00 in 2024 \u2014 against 2023 (-€4.00)";
        QTest::newRow("all time") << pkAllTime << TDate{2024, 1, 1} << "300@2024/1/3;400@2020/12/31"
                                  << "€7.00 over all time";
        // Two maximal amounts exceed 64 bits; the line shows the int64 maximum as the total.
        QTest::newRow("sums past 64 bits show clamped")
            << pkAllTime << TDate{2024, 1, 1}
            << "9223372036854775807@2024/1/3;9223372036854775807@2020/12/31"
            << "€92,233,720,368,547,758.07 over all time";
    }
    // Every entry is an uncategorized expense in euros, parsed from the "amount@y/m/d" items.
    void comparisonLine() {
        QFETCH(TPeriodKind, period);
        QFETCH(TDate, shown);
        QFETCH(QString, entries);
        QFETCH(QString, line);
        TStore store("/nowhere/data.json");
        store.Currency = "\u20AC";
        for (const QString& item : entries.split(u';')) {
            const QStringList parts = item.split(u'@');
            const QStringList ymd = parts[1].split(u'/');
            store.AddEntry(TDate{ymd[0].toInt(), ymd[1].toInt(), ymd[2].toInt()},
                           parts[0].toLongLong(), 0, "", false);
        }
        QCOMPARE(Compute(store, StateOf(period, shown)).Comparison, line);
    }

    // February 2024 has 29 days, so 29 bars, the last labelled "29". The daily average is 2900 /
    // 29 = 100, and the income on 1 February is left out of the expense tab.
    void monthBarsAndAverage() {
        TStore store("/nowhere/data.json");
        store.AddEntry(TDate{2024, 2, 29}, 2900, 0, "", false);
        store.AddEntry(TDate{2024, 2, 1}, 100, 0, "", true);
        TViewState state = StateOf(pkMonth, {2024, 2, 1}, false);
        const TInsights insights = Compute(store, state);
        QCOMPARE(insights.Bars.size(), size_t(29));
        QVERIFY(insights.Bars[28].Value == 2900);
        QCOMPARE(insights.Bars[28].Label, QStringLiteral("29"));
        QVERIFY(insights.HasAverage);
        QVERIFY(insights.DailyAverage == 100);
        // The Incomes tab sets the spending beside the incomes.
        state.ShowIncome = true;
        const TInsights incomes = Compute(store, state);
        QVERIFY(incomes.Bars[0].Value == 100);
        QVERIFY(incomes.Bars[28].Expense == 2900);
        // Balance is the income value minus the spending: 0 − 2900 on 29 February.
        QVERIFY(incomes.Bars[28].Balance() == -2900);
        QVERIFY(!Compute(store, StateOf(pkYear, {2024, 2, 1})).HasAverage);
    }

    // March has no entries, but February had 500, so the change is down 100% and the month still
    // shows its 31 empty day bars.
    void emptyPeriod() {
        TStore store("/nowhere/data.json");
        store.AddEntry(TDate{2025, 2, 3}, 500, 0, "", false);
        const TInsights insights = Compute(store, StateOf(pkMonth, {2025, 3, 1}));
        QVERIFY(insights.Empty());
        QVERIFY(insights.Slices.empty());
        QCOMPARE(insights.Bars.size(), size_t(31));
        QCOMPARE(insights.Change.Kind, ckDown);
        QCOMPARE(insights.Change.Percent, int64_t(100));
        // An empty store over all time has no span, so no bars and no change.
        const TInsights all = Compute(TStore("/nowhere/data.json"), StateOf(pkAllTime, {}));
        QVERIFY(all.Empty());
        QVERIFY(all.Bars.empty());
        QCOMPARE(all.Change.Kind, ckNone);
    }
};

QTEST_GUILESS_MAIN(TInsightsTest)
#include "tst_insights.moc"
