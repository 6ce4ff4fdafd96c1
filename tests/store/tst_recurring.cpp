// SPDX-License-Identifier: GPL-3.0-or-later
// Recurring templates: the days their occurrences fall on, checked against
// Qt's own calendar arithmetic from the start day; the catch-up over days,
// long absences, pauses and a failed save; the data file's "recurring"
// member; the merge and the replace of templates.

#include "platform/FileIo_p.h"
#include "store/DocumentReader.h"
#include "store/Store.h"
#include "support_files.h"
#include "tests/SettingScope.h"

#include <QDate>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <set>
#include <system_error>
#include <vector>

// Registers TRepeatRule with Qt's meta-type system, so QTest::addColumn<TRepeatRule> and QFETCH
// can carry a rule as a data column. Without it the data functions below would not compile.
Q_DECLARE_METATYPE(TRepeatRule)

namespace {

// The clock the tests move; the day is what the program reads as today.
TDate gToday{2025, 3, 7};
// The clock function handed to TClockScope in the test class. It always answers noon on gToday, so
// assigning gToday is all a test does to move the program's today. The time of day never changes.
TDateTime MovableNow() {
    return {gToday, 12, 0, 0};
}

// Copies the fields as they are, with no check. A TDate that is not a real day gives an invalid
// QDate.
QDate ToQDate(const TDate& d) {
    return QDate(d.Year, d.Month, d.Day);
}
TDate FromQDate(const QDate& d) {
    return {d.year(), d.month(), d.day()};
}

// The model: occurrence n is the start moved by n times the interval with
// Qt's own calendar, which holds the start's day at a shorter month's end.
TDate ModelOccurrence(const TRepeatRule& rule, const TDate& start, int n) {
    // Each occurrence is computed from the start, not from the previous occurrence. So monthly
    // from 2023-01-31 gives 2023-02-28 for n = 1 and 2023-03-31 for n = 2, rather than drifting to
    // the 28th.
    const QDate from = ToQDate(start);
    switch (rule.Unit) {
    case ruWeek:
        // The product is formed in 64 bits, so a large n times the interval times seven cannot
        // overflow int.
        return FromQDate(from.addDays(qint64(n) * rule.Every * 7));
    case ruMonth:
        return FromQDate(from.addMonths(n * rule.Every));
    case ruYear:
        return FromQDate(from.addYears(n * rule.Every));
    }
    // A unit the switch does not name yields a default TDate.
    return {};
}

// The model's occurrences after the first (which the entry itself is) up to
// and including the day.
std::vector<TDate> ModelDaysAfterFirst(const TRepeatRule& rule, const TDate& start,
                                       const TDate& until) {
    // n starts at 1 because occurrence 0 is the start day, which the hand-made entry already
    // covers.
    std::vector<TDate> days;
    for (int n = 1;; ++n) {
        const TDate day = ModelOccurrence(rule, start, n);
        // Only operator< is used, so the day equal to until is kept. Monthly from 2023-12-31 until
        // 2024-03-07 gives 2024-01-31 and 2024-02-29, then stops at 2024-03-31.
        if (until < day)
            return days;
        days.push_back(day);
    }
}

// Keeps the order of store.Entries, so comparing against an expected list also checks that entries
// are oldest first.
std::vector<TDate> EntryDays(const TStore& store) {
    std::vector<TDate> days;
    for (const TExpense& e : store.Entries)
        days.push_back(e.Date);
    return days;
}

// Joins ISO dates with spaces, so a failing QCOMPARE prints both whole lists as readable text.
QString DaysText(const std::vector<TDate>& days) {
    QStringList texts;
    for (const TDate& d : days)
        texts << ToQDate(d).toString(Qt::ISODate);
    return texts.join(' ');
}

// The store's entry made by hand and its template, as the entry dialog
// records them.
TRecurring& AddRepeating(TStore& store, const TDate& day, const TRepeatRule& rule,
                         int64_t amount = 1000) {
    // The hand-made entry always has category 0 and the description "Rent". Its template is then
    // made from it, so the entry is occurrence 0 of the rule.
    const TExpense& first = store.AddEntry(day, amount, 0, "Rent", false);
    return store.AddRecurring(first, rule);
}

// The end of the document that fileWithTemplatesRoundTripsExactly writes.
const char kTemplatesText[] = R"(  ],
  "recurring": [
    {
      "id": 3,
      "type": "expense",
      "amount": 90000,
      "category": 1,
      "description": "Flat\tA",
      "rule": "P2Y",
      "start": "2024-02-29",
      "end": "2030-01-01",
      "next": "2024-03-01",
      "paused": true
    },
    {
      "id": 5,
      "type": "income",
      "amount": 250000,
      "category": 0,
      "description": "Salary",
      "rule": "P3W",
      "start": "2025-01-31",
      "end": null,
      "next": "2025-02-01",
      "paused": false
    }
  ]
})";

// Rules with an interval of one for each unit, shared by the data rows and the tests.
const TRepeatRule kWeekly{ruWeek, 1};
const TRepeatRule kMonthly{ruMonth, 1};
const TRepeatRule kYearly{ruYear, 1};

} // namespace

// Each test function works in a fresh temporary folder and starts with the clock on 2025-03-07.
// Both are set by init.
class TRecurringTest : public QObject {
    Q_OBJECT

    const TClockScope FClock{MovableNow};
    // Held by pointer so init can replace it before every test. The old folder is destroyed with
    // its contents, since QTemporaryDir removes itself by default.
    std::unique_ptr<QTemporaryDir> FDir;

    // Only valid after init has created FDir.
    std::string PathOf(const char* name) const { return FDir->filePath(name).toStdString(); }

private slots:
    // QTest runs this before every test function and every data row. Resetting gToday keeps one
    // test's clock moves from leaking into the next.
    void init() {
        gToday = {2025, 3, 7};
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
    }

    // Rows are starts where the calendar has to clamp: the 29th to 31st, leap days and year ends.
    // Every 4 years from 1896-02-29 must give 1900-02-28, because 1900 is not a leap year.
    void occurrencesFollowTheModel_data() {
        QTest::addColumn<TRepeatRule>("rule");
        QTest::addColumn<QDate>("start");
        QTest::newRow("monthly from the 31st") << kMonthly << QDate(2023, 1, 31);
        QTest::newRow("monthly from the 30th") << kMonthly << QDate(2024, 1, 30);
        QTest::newRow("monthly from 29 February") << kMonthly << QDate(2024, 2, 29);
        QTest::newRow("every 2 months from the 31st")
            << TRepeatRule{ruMonth, 2} << QDate(2023, 8, 31);
        QTest::newRow("every 5 months from the 31st")
            << TRepeatRule{ruMonth, 5} << QDate(2023, 3, 31);
        QTest::newRow("yearly from 29 February") << kYearly << QDate(2024, 2, 29);
        QTest::newRow("every 4 years from 29 February")
            << TRepeatRule{ruYear, 4} << QDate(1896, 2, 29);
        QTest::newRow("every 3 years from 31 December")
            << TRepeatRule{ruYear, 3} << QDate(2020, 12, 31);
        QTest::newRow("weekly across year ends") << kWeekly << QDate(2020, 12, 28);
        QTest::newRow("every 3 weeks from 31 December")
            << TRepeatRule{ruWeek, 3} << QDate(2024, 12, 31);
        QTest::newRow("every 99 weeks") << TRepeatRule{ruWeek, 99} << QDate(1999, 2, 28);
    }
    // Checks Occurrence against the model for 400 steps. Then it checks FirstOccurrenceFrom for
    // every day over nine years.
    void occurrencesFollowTheModel() {
        QFETCH(TRepeatRule, rule);
        QFETCH(QDate, start);
        const TDate from = FromQDate(start);
        for (int n = 0; n < 400; ++n) {
            const std::optional<TDate> day = Occurrence(rule, from, n);
            // None of the first 400 occurrences of these rows may fall off the calendar.
            QVERIFY(day);
            QCOMPARE(ToQDate(*day), ToQDate(ModelOccurrence(rule, from, n)));
        }
        // Every day of a few years finds the first occurrence on or after it.
        int n = 0;
        // Starting three days before the start checks that such days map to occurrence 0. Because
        // days only grow, n only moves forward, so the model search stays linear.
        for (QDate day = start.addDays(-3); day < start.addYears(9); day = day.addDays(1)) {
            while (ToQDate(ModelOccurrence(rule, from, n)) < day)
                ++n;
            // Monthly from 2023-01-31 and the day 2023-02-01: occurrence 0 is before that day and
            // occurrence 1 (2023-02-28) is not, so 1 is expected.
            const std::optional<int64_t> first = FirstOccurrenceFrom(rule, from, FromQDate(day));
            QVERIFY(first);
            QCOMPARE(*first, int64_t(n));
        }
    }

    void occurrencesStopAtTheCalendarsEnd() {
        const TDate start{9999, 1, 31};
        // 9999-12-31 is still a result, but one month further would be in year 10000, so
        // Occurrence gives nothing.
        QCOMPARE(Occurrence(kMonthly, start, 11), (std::optional<TDate>(TDate{9999, 12, 31})));
        QVERIFY(!Occurrence(kMonthly, start, 12));
        QVERIFY(!Occurrence(kYearly, start, 1));
        QVERIFY(!Occurrence(kWeekly, TDate{9999, 12, 30}, 1));
        // Even the largest n must give an empty result, for months and for weeks alike.
        QVERIFY(!Occurrence(kMonthly, start, INT64_MAX));
        QVERIFY(!Occurrence(kWeekly, start, INT64_MAX));
        // The first yearly day on or after 9999-06-01 would be 10000-05-05, so there is none.
        QVERIFY(!FirstOccurrenceFrom(kYearly, TDate{2000, 5, 5}, TDate{9999, 6, 1}));
        TStore store(PathOf("data.json"));
        // Its next occurrence lies past the calendar. The catch-up therefore makes nothing and the
        // template counts as ended.
        AddRepeating(store, TDate{9999, 12, 31}, kMonthly);
        gToday = {9999, 12, 31};
        QCOMPARE(store.CreateDueEntries(gToday), 0);
        QVERIFY(store.Recurring[0].Ended());
    }

    // Valid texts are P, a number from 1 to 99 and W, M or Y, in either case. Every invalid row
    // expects the rule to stay kMonthly.
    void ruleTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<TRepeatRule>("rule");
        QTest::newRow("monthly") << "P1M" << true << kMonthly;
        QTest::newRow("every 2 weeks") << "P2W" << true << TRepeatRule{ruWeek, 2};
        QTest::newRow("every 99 years") << "P99Y" << true << TRepeatRule{ruYear, 99};
        QTest::newRow("lower case") << "p3m" << true << TRepeatRule{ruMonth, 3};
        QTest::newRow("zero") << "P0M" << false << kMonthly;
        QTest::newRow("100") << "P100M" << false << kMonthly;
        QTest::newRow("days") << "P1D" << false << kMonthly;
        QTest::newRow("no number") << "PM" << false << kMonthly;
        QTest::newRow("sign") << "P-1M" << false << kMonthly;
        QTest::newRow("empty") << "" << false << kMonthly;
    }
    void ruleTexts() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(TRepeatRule, rule);
        // The test relies on a default TRepeatRule equal to kMonthly. A failed read must leave it
        // that way.
        TRepeatRule read;
        QCOMPARE(ReadRuleText(text.toStdString(), read), valid);
        QVERIFY(read == rule);
        // RuleText writes upper case, so "p3m" reads as every 3 months and writes back as "P3M".
        if (valid)
            QCOMPARE(QString::fromStdString(RuleText(rule)), text.toUpper());
    }

    // Sign-ins on the given days, a pause and a resume: the entries are the
    // model's occurrences up to the last sign-in, less those between the
    // pause and the resume, each once and oldest first.
    void catchUpOverTime_data() {
        // Each row is a start, the days on which the program runs, and an optional pause day and
        // resume day.
        QTest::addColumn<TRepeatRule>("rule");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QList<QDate>>("signIns");
        QTest::addColumn<QDate>("pauseOn");  // null: never
        QTest::addColumn<QDate>("resumeOn"); // null: never
        // A null QDate marks "never" for the pause and resume columns.
        const QDate none;
        QList<QDate> daily;
        // One sign-in for every day from 2023-12-01 to 2025-03-31. The first days come before some
        // starts, where nothing can be due yet.
        for (QDate d(2023, 12, 1); d <= QDate(2025, 3, 31); d = d.addDays(1))
            daily << d;
        QTest::newRow("monthly from the 31st, every day")
            << kMonthly << QDate(2023, 12, 31) << daily << none << none;
        QTest::newRow("weekly across the year end, every day")
            << kWeekly << QDate(2023, 12, 29) << daily << none << none;
        // The model gives 2017-02-28 to 2019-02-28, then 2020-02-29. So the sign-in on 2020-02-28
        // makes three entries, and the one the next day makes the leap day.
        QTest::newRow("yearly from 29 February, once a year")
            << kYearly << QDate(2016, 2, 29)
            << QList<QDate>{QDate(2017, 3, 1), QDate(2020, 2, 28), QDate(2020, 2, 29),
                            QDate(2025, 3, 7)}
            << none << none;
        QTest::newRow("every 2 months, a long absence")
            << TRepeatRule{ruMonth, 2} << QDate(2019, 10, 31)
            << QList<QDate>{QDate(2019, 11, 1), QDate(2025, 3, 7)} << none << none;
        // 2024-12-30 plus 21 days is 2025-01-20, and 21 more is 2025-02-10. An occurrence due on
        // the day of the sign-in must be made that same day.
        QTest::newRow("every 3 weeks, signed in on the due days")
            << TRepeatRule{ruWeek, 3} << QDate(2024, 12, 30)
            << QList<QDate>{QDate(2025, 1, 20), QDate(2025, 2, 10), QDate(2025, 2, 11)} << none
            << none;
        // Paused after the catch-up of 2024-04-20 and resumed on 2024-07-15. So 2024-04-15 and
        // 2024-07-15 are made, while 2024-05-15 and 2024-06-15 are not.
        QTest::newRow("monthly, paused for a quarter")
            << kMonthly << QDate(2024, 1, 15) << daily << QDate(2024, 4, 20) << QDate(2024, 7, 15);
        // The resume on 2024-03-04 only takes effect at the sign-in of 2024-06-01. The Mondays
        // 2024-02-05 to 2024-02-26 are skipped, but 2024-03-04 onward are made.
        QTest::newRow("weekly, paused and resumed between sign-ins")
            << kWeekly << QDate(2024, 1, 1)
            << QList<QDate>{QDate(2024, 1, 3), QDate(2024, 2, 1), QDate(2024, 6, 1)}
            << QDate(2024, 2, 1) << QDate(2024, 3, 4);
    }
    void catchUpOverTime() {
        QFETCH(TRepeatRule, rule);
        QFETCH(QDate, start);
        QFETCH(QList<QDate>, signIns);
        QFETCH(QDate, pauseOn);
        QFETCH(QDate, resumeOn);
        TStore store(PathOf("data.json"));
        // The template is created while today is its own start day.
        gToday = FromQDate(start);
        TRecurring& recurring = AddRepeating(store, FromQDate(start), rule);
        for (const QDate& day : signIns) {
            gToday = FromQDate(day);
            // The resume is applied with resumeOn, not today. A late sign-in still makes the
            // occurrences from the resume day onward.
            if (recurring.Paused && day >= resumeOn)
                TStore::SetPaused(recurring, false, FromQDate(resumeOn));
            store.CreateDueEntries(Today());
            // The pause comes after that day's catch-up, so an occurrence due on the pause day
            // itself is still made.
            if (day == pauseOn)
                TStore::SetPaused(recurring, true, Today());
        }
        // The hand-made entry is the first expected day. Both bounds of the pause are exclusive.
        std::vector<TDate> expected{FromQDate(start)};
        for (const TDate& day : ModelDaysAfterFirst(rule, FromQDate(start), gToday)) {
            const QDate q = ToQDate(day);
            if (!(pauseOn.isValid() && q > pauseOn && q < resumeOn))
                expected.push_back(day);
        }
        QCOMPARE(DaysText(EntryDays(store)), DaysText(expected));
        // After a catch-up, the next due day is always after today.
        QVERIFY(recurring.NextDue());
        QVERIFY(gToday < *recurring.NextDue());
        // Nothing more is due the same day.
        QCOMPARE(store.CreateDueEntries(gToday), 0);
    }

    void catchUpKeepsDayOrderAcrossTemplates() {
        TStore store(PathOf("data.json"));
        // All three starts lie after today, so nothing is due until the clock moves.
        gToday = {2024, 1, 1};
        AddRepeating(store, TDate{2024, 1, 20}, kMonthly, 1);
        AddRepeating(store, TDate{2024, 1, 5}, TRepeatRule{ruWeek, 2}, 2);
        // The padded description must come out trimmed on the entry and on every occurrence made
        // from it.
        const TExpense& income = store.AddEntry(TDate{2024, 1, 31}, 3, 0, " Salary ", true);
        TRecurring& salary = store.AddRecurring(income, kMonthly);
        // The salary's end is 2024-03-30, so 2024-02-29 is made but 2024-03-31 is not.
        salary.End = TDate{2024, 3, 30};
        gToday = {2024, 4, 30};
        const int before = store.EntryCount();
        // Monthly from 01-20 gives 02-20, 03-20 and 04-20. Every 2 weeks from 01-05 gives eight
        // days, from 01-19 to 04-26. The salary gives one day.
        QCOMPARE(store.CreateDueEntries(gToday), 3 + 8 + 1);
        const std::vector<TDate> days = EntryDays(store);
        const std::vector<TDate> made(days.begin() + before, days.end());
        // Only the entries made by this catch-up are checked for order. They must be sorted across
        // all three templates.
        QVERIFY(std::is_sorted(made.begin(), made.end()));
        // The biweekly template's 2024-04-26 is the latest of all the made days.
        QCOMPARE(store.EntryAt(store.EntryCount() - 1).Date, (TDate{2024, 4, 26}));
        // The income ended on its end day: only 29 February came after the start.
        QVERIFY(salary.Ended());
        int incomes = 0;
        for (const TExpense& e : store.Entries) {
            if (e.IsIncome) {
                ++incomes;
                QCOMPARE(e.Description, std::string("Salary"));
                QCOMPARE(e.Amount, int64_t(3));
            }
        }
        // The hand-made income plus the single made one.
        QCOMPARE(incomes, 2);
    }

    void templateAfterTodayWaits() {
        TStore store(PathOf("data.json"));
        gToday = {2025, 3, 7};
        // The start is after today, so the start entry waits. The next due day is one interval
        // after the start.
        TRecurring& r = AddRepeating(store, TDate{2025, 6, 15}, kMonthly);
        QCOMPARE(store.CreateDueEntries(gToday), 0);
        QCOMPARE(*r.NextDue(), (TDate{2025, 7, 15}));
    }

    // From 2010-01-04 to 2025-03-07 the weekly template misses 791 days and the monthly one misses
    // 182 (15 years times 12, plus 2).
    void longAbsenceBeyondTheLimitAsks() {
        TStore store(PathOf("data.json"));
        gToday = {2010, 1, 4};
        TRecurring& weekly = AddRepeating(store, gToday, kWeekly);
        TRecurring& monthly = AddRepeating(store, gToday, kMonthly);
        gToday = {2025, 3, 7};
        // 791 weeks went by: too many to make without asking; the monthly
        // one (182) is made.
        QCOMPARE(store.TemplatesOverLimit(gToday), std::vector<TRecurring*>{&weekly});
        // Without named ids, only templates under the limit are caught up. The weekly one stays
        // over the limit.
        QCOMPARE(store.CreateDueEntries(gToday), 182);
        QCOMPARE(store.TemplatesOverLimit(gToday), std::vector<TRecurring*>{&weekly});
        QCOMPARE(monthly.DueCount(gToday, 1000), 0);

        // Told so, all of them are made.
        TStore all(PathOf("all.json"));
        TRecurring& allWeekly = AddRepeating(all, TDate{2010, 1, 4}, kWeekly);
        // Naming the template's id lets it exceed the limit. Its last day is Monday 2025-03-03,
        // the last Monday before 2025-03-07.
        QCOMPARE(all.CreateDueEntries(gToday, {allWeekly.Id}), 791);
        QCOMPARE(all.EntryAt(all.EntryCount() - 1).Date, (TDate{2025, 3, 3}));

        // Or the missed ones are left out and the template goes on.
        TStore::SkipMissed(weekly, gToday);
        QVERIFY(store.TemplatesOverLimit(gToday).empty());
        QCOMPARE(store.CreateDueEntries(gToday), 0);
        QCOMPARE(*weekly.NextDue(), (TDate{2025, 3, 10}));
        gToday = {2025, 3, 10};
        QCOMPARE(store.CreateDueEntries(gToday), 1);
    }

    // The catch-up's entries and the templates' next days reach the file in
    // the same save, so a save that fails and a restart make every
    // occurrence exactly once.
    void exactlyOnceAfterAFailedSaveAndARestart_data() {
        // The steps are stored as int and cast back in the fault callback.
        QTest::addColumn<int>("failingStep");
        QTest::newRow("writing the temporary file") << int(fsWrite);
        QTest::newRow("moving the data file aside") << int(fsRename);
        QTest::newRow("syncing the folder") << int(fsSyncFolder);
    }
    void exactlyOnceAfterAFailedSaveAndARestart() {
        QFETCH(int, failingStep);
        // Monthly from 2025-01-31. On 2025-05-02, the days 02-28, 03-31 and 04-30 are due.
        gToday = {2025, 1, 31};
        {
            TStore store(PathOf("data.json"));
            AddRepeating(store, gToday, kMonthly);
            store.Save();
        }
        gToday = {2025, 5, 2};
        {
            TStore store(PathOf("data.json"));
            store.Load();
            QCOMPARE(store.CreateDueEntries(gToday), 3);
            {
                // Only the chosen step fails with EIO; every other step returns 0 and goes
                // through. The scope ends at the closing brace, so the later saves run normally.
                const TFileFaultScope faults([failingStep](TFileStep step, const std::string&) {
                    return step == TFileStep(failingStep) ? EIO : 0;
                });
                // The failed save must throw.
                QVERIFY_THROWS_EXCEPTION(std::exception, store.Save());
            }
            // Still running: the next day change makes nothing twice.
            QCOMPARE(store.CreateDueEntries(gToday), 0);
        }
        // The restart.
        TStore store(PathOf("data.json"));
        store.Load();
        const int made = store.CreateDueEntries(gToday);
        QCOMPARE(DaysText(EntryDays(store)),
                 DaysText({{2025, 1, 31}, {2025, 2, 28}, {2025, 3, 31}, {2025, 4, 30}}));
        // A failing folder sync comes after the rename, so the new file with the three entries and
        // the advanced template is already on disk. The other two steps leave the old file, so the
        // restart makes the three days again.
        QCOMPARE(made == 0, failingStep == fsSyncFolder); // the rename had been done
        // The save after the restart must not create any entry a second time, on this run or the
        // next.
        store.Save();
        TStore again(PathOf("data.json"));
        again.Load();
        QCOMPARE(again.CreateDueEntries(gToday), 0);
        QCOMPARE(again.EntryCount(), 4);
    }

    void deletingACategoryUncategorizesTemplates() {
        TStore store(PathOf("data.json"));
        const TCategory& rent = store.AddCategory("Rent", "home", "", false);
        const int32_t rentId = rent.Id;
        TExpense& first = store.AddEntry(gToday, 50000, rentId, "Flat", false);
        TRecurring& r = store.AddRecurring(first, kMonthly);
        // Deleting the category must clear it from the template and from the entry made by hand.
        store.DeleteCategory(rentId);
        QCOMPARE(r.CategoryId, 0);
        QCOMPARE(first.CategoryId, 0);
    }

    void removingATemplateKeepsItsEntries() {
        TStore store(PathOf("data.json"));
        gToday = {2025, 1, 1};
        TRecurring& r = AddRepeating(store, gToday, kWeekly);
        gToday = {2025, 2, 1};
        // Weekly from 2025-01-01 until 2025-02-01 makes 01-08, 01-15, 01-22 and 01-29.
        QCOMPARE(store.CreateDueEntries(gToday), 4);
        // The five entries stay after the template goes, and no later day makes more.
        store.RemoveRecurring(&r);
        QVERIFY(store.Recurring.empty());
        QCOMPARE(store.EntryCount(), 5);
        QCOMPARE(store.CreateDueEntries(AddDays(gToday, 30)), 0);
    }

    void idsComeFromTheOneCounter() {
        TStore store(PathOf("data.json"));
        TRecurring& r = AddRepeating(store, gToday, kMonthly);
        // The entry takes id 1 and its template id 2. Entries, templates and categories all draw
        // from one counter.
        QCOMPARE(r.Id, 2);
        QCOMPARE(store.AddCategory("After", "other", "", false).Id, 3);
        // An exhausted counter hands out ids no template uses or names.
        store.NextId = INT32_MAX;
        r.CategoryId = 4;
        QCOMPARE(store.AllocateId(), 5);
    }

    // ----- The data file -----

    void fileWithTemplatesRoundTripsExactly() {
        TStore store(PathOf("data.json"));
        const TCategory& rent = store.AddCategory("Rent", "home", "", false);
        TExpense& first = store.AddEntry(TDate{2024, 2, 29}, 90000, rent.Id, "Flat\tA", false);
        // Ids come out as 1 for the category, 2 and 4 for the entries, and 3 and 5 for the
        // templates. The expected text also shows each template's next day one day after its
        // start.
        TRecurring& r = store.AddRecurring(first, TRepeatRule{ruYear, 2});
        r.End = TDate{2030, 1, 1};
        r.Paused = true;
        const TExpense& salary = store.AddEntry(TDate{2025, 1, 31}, 250000, 0, "Salary", true);
        store.AddRecurring(salary, TRepeatRule{ruWeek, 3});
        store.Save();
        // The save must have written the file, so the optional text is dereferenced without a
        // check.
        const std::string text = *ReadTextFile(store.FileName);
        QVERIFY(text.find(kTemplatesText) != std::string::npos);
        QVERIFY(store.BuildDocument(false).find(R"("rule": "P3W")") != std::string::npos);

        TStore loaded(store.FileName);
        loaded.Load();
        QCOMPARE(int(loaded.Recurring.size()), 2);
        const TRecurring& back = loaded.Recurring[0];
        QCOMPARE(back.Id, r.Id);
        QVERIFY(back.Rule == r.Rule);
        QCOMPARE(back.Start, r.Start);
        QCOMPARE(back.End, r.End);
        QCOMPARE(back.Next, r.Next);
        QVERIFY(back.Paused);
        QCOMPARE(back.Description, r.Description);
        QCOMPARE(loaded.NextId, store.NextId);
        loaded.Save();
        // Loading and saving again must reproduce the same bytes.
        QCOMPARE(*ReadTextFile(loaded.FileName), text);
    }

    void fileWithoutTemplatesHasNoMember() {
        TStore store(PathOf("data.json"));
        store.AddEntry(gToday, 1, 0, "x", false);
        // The "recurring" member must be absent, not an empty array, whenever there are no
        // templates. This holds even after the only template is removed.
        QVERIFY(store.BuildDocument(true).find("recurring") == std::string::npos);
        QVERIFY(store.BuildDocument(false).find("recurring") == std::string::npos);
        TRecurring& r = AddRepeating(store, gToday, kMonthly);
        store.RemoveRecurring(&r);
        QVERIFY(store.BuildDocument(true).find("recurring") == std::string::npos);
    }

    // Each member is read on its own. A wrong type or unreadable text falls back to id 0, P1M,
    // start today, no end, next equal to start and not paused.
    void templateMembers_data() {
        QTest::addColumn<QString>("element");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QDate>("next");
        QTest::addColumn<bool>("paused");
        const QDate today(2025, 3, 7);
        const QDate none;
        QTest::newRow("complete")
            << R"({"id": 7, "rule": "P2W", "start": "2024-01-05", "end": "2026-01-01",
                   "next": "2025-03-08", "paused": true})"
            << 7 << "P2W" << QDate(2024, 1, 5) << QDate(2026, 1, 1) << QDate(2025, 3, 8) << true;
        QTest::newRow("empty object: starts today, nothing made yet")
            << "{}" << 0 << "P1M" << today << none << today << false;
        QTest::newRow("without next: from the start")
            << R"({"start": "2024-01-05"})" << 0 << "P1M" << QDate(2024, 1, 5) << none
            << QDate(2024, 1, 5) << false;
        QTest::newRow("wrong types")
            << R"({"id": "7", "rule": 1, "start": 5, "end": true, "next": [], "paused": "yes"})"
            << 0 << "P1M" << today << none << today << false;
        // 2023-02-29 is not a day because 2023 is not a leap year, and month 13 does not exist.
        QTest::newRow("bad texts")
            << R"({"rule": "P0W", "start": "2023-02-29", "end": "soon", "next": "2025-13-01"})" << 0
            << "P1M" << today << none << today << false;
        QTest::newRow("end null") << R"({"end": null, "start": "2024-01-05"})" << 0 << "P1M"
                                  << QDate(2024, 1, 5) << none << QDate(2024, 1, 5) << false;
        // When a member is repeated, the first value counts, so the rule is yearly and paused is
        // true.
        QTest::newRow("first of repeated members counts")
            << R"({"rule": "P1Y", "rule": "P1W", "paused": true, "paused": false})" << 0 << "P1Y"
            << today << none << today << true;
        // The "rule" nested in an unknown member must not be read as the template's own.
        QTest::newRow("unknown members skipped")
            << R"({"x": {"rule": "P1W"}, "id": 3, "y": [1, 2]})" << 3 << "P1M" << today << none
            << today << false;
    }
    void templateMembers() {
        QFETCH(QString, element);
        QFETCH(int, id);
        QFETCH(QString, rule);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QDate, next);
        QFETCH(bool, paused);
        TStore store(PathOf("data.json"));
        // The element is wrapped in a document with one entry, and the document is written as the
        // data file.
        WriteTextFile(store.FileName,
                      R"({"expenses": [{"id": 1}], "recurring": [)" + element.toStdString() + "]}");
        store.Load();
        QCOMPARE(store.EntryCount(), 1);
        QCOMPARE(int(store.Recurring.size()), 1);
        const TRecurring& r = store.Recurring[0];
        QCOMPARE(r.Id, id);
        QCOMPARE(QString::fromStdString(RuleText(r.Rule)), rule);
        QCOMPARE(ToQDate(r.Start), start);
        QCOMPARE(r.End ? ToQDate(*r.End) : QDate(), end);
        QCOMPARE(ToQDate(r.Next), next);
        QCOMPARE(r.Paused, paused);
    }

    // A "recurring" member that is not an array is dropped alone. Inside an array, only the object
    // elements become templates.
    void damagedMemberLosesOnlyItself_data() {
        QTest::addColumn<QString>("recurring");
        QTest::addColumn<int>("templates");
        QTest::newRow("an object") << R"({"id": 5})" << 0;
        QTest::newRow("a text") << R"("P1M")" << 0;
        QTest::newRow("null") << "null" << 0;
        QTest::newRow("elements of other types") << R"([1, "x", null, [], {"id": 9}])" << 1;
    }
    void damagedMemberLosesOnlyItself() {
        QFETCH(QString, recurring);
        QFETCH(int, templates);
        TStore store(PathOf("data.json"));
        WriteTextFile(store.FileName, R"({"nextId": 3, "categories": [{"id": 1, "name": "A"}],
            "expenses": [{"id": 2}], "recurring": )" +
                                          recurring.toStdString() +
                                          R"(, "settings": {"currency": "Lek"}})");
        // Categories, entries and settings load as if the damaged member were absent.
        store.Load();
        QCOMPARE(store.CategoryCount(), 1);
        QCOMPARE(store.EntryCount(), 1);
        QCOMPARE(store.Currency, std::string("Lek"));
        QCOMPARE(int(store.Recurring.size()), templates);
    }

    void nextIdRisesPastTemplates() {
        TStore store(PathOf("data.json"));
        WriteTextFile(store.FileName,
                      R"({"nextId": 2, "recurring": [{"id": 40}, {"id": 3, "category": 77}]})");
        store.Load();
        // NextId must rise past every template id and every category id a template names: 77 + 1 =
        // 78.
        QCOMPARE(store.NextId, 78);
    }

    // A large file with templates is still read in pieces, and reads the same.
    void largeFileWithTemplatesLoadsInPieces() {
        // 300 entries and five templates make the file large enough to be split.
        TStore written(PathOf("data.json"));
        gToday = {2020, 1, 1};
        for (int i = 0; i < 300; ++i)
            written.AddEntry(gToday, i, 0, "entry", false);
        for (int i = 0; i < 5; ++i)
            AddRepeating(written, TDate{2020, 1, 1 + i}, kMonthly, i);
        written.Save();
        const std::string text = *ReadTextFile(written.FileName);
        TStore whole(written.FileName);
        // Loaded with the first field 1 and, below, with 4. The document must confirm more than
        // one piece and five templates. Both loads must rebuild exactly the text that was saved.
        whole.Parallel = {1, 64};
        whole.Load();
        QCOMPARE(whole.BuildDocument(true), text);
        const std::optional<TDocument> doc = ReadDocument(written.FileName, {4, 64});
        QVERIFY(doc);
        QVERIFY(doc->Pieces > 1);
        QCOMPARE(int(doc->Recurring.size()), 5);
        TStore pieces(written.FileName);
        pieces.Parallel = {4, 64};
        pieces.Load();
        QCOMPARE(pieces.BuildDocument(true), text);
    }

    // ----- Import -----

    void mergeAddsOnlyMissingTemplates() {
        // The source has a Flat template in category "Rent" and a weekly Gym template.
        gToday = {2025, 1, 1};
        TStore source(PathOf("source.json"));
        const TCategory& rent = source.AddCategory("Rent", "home", "", false);
        const int32_t rentId = rent.Id;
        TExpense& flat = source.AddEntry(gToday, 500, rentId, "Flat", false);
        source.AddRecurring(flat, kMonthly).Next = TDate{2025, 3, 1};
        TExpense& gym = source.AddEntry(gToday, 30, 0, "Gym", false);
        source.AddRecurring(gym, kWeekly);

        TStore store(PathOf("data.json"));
        // The store's category is named "rent" in lower case, yet its Flat template must count as
        // the same as the source's.
        const TCategory& own = store.AddCategory("rent", "home", "", false);
        const int32_t ownId = own.Id;
        TExpense& mine = store.AddEntry(gToday, 500, ownId, "Flat", false);
        TRecurring& same = store.AddRecurring(mine, kMonthly); // only its next day differs
        TExpense& other = store.AddEntry(gToday, 30, 0, "Gym", false);
        // The same Gym description but every 2 weeks, so the source's weekly Gym template is new.
        store.AddRecurring(other, TRepeatRule{ruWeek, 2}); // another rule

        const TImportCounts counts = store.ImportFrom(source, false);
        QCOMPARE(counts.Templates, 1);
        QCOMPARE(int(store.Recurring.size()), 3);
        // A matching template keeps its own next day, not the source's 2025-03-01.
        QCOMPARE(same.Next, (TDate{2025, 1, 2}));
        const TRecurring& added = store.Recurring[2];
        QVERIFY(added.Rule == kWeekly);
        QCOMPARE(added.Description, std::string("Gym"));
        // The added template takes the newest id from the counter.
        QCOMPARE(added.Id, store.NextId - 1);
        // Again: nothing new.
        QCOMPARE(store.ImportFrom(source, false).Templates, 0);
    }

    // Templates compare as the store sees them: descriptions trimmed, an id
    // that names no category as none, and those the same merge added
    // included.
    void mergeComparesTemplatesAsTheStoreSeesThem_data() {
        QTest::addColumn<QString>("stored"); // the store's template; none when empty
        QTest::addColumn<int>("storedCategory");
        QTest::addColumn<QStringList>("imported"); // the file's templates, as written
        QTest::addColumn<bool>("importedPaused");
        QTest::addColumn<int>("added");
        // The second padded Gym template matches the first one added by the same merge, so only
        // one is added.
        QTest::newRow("twins within the file")
            << "" << 0 << QStringList{"Gym", " Gym "} << false << 1;
        QTest::newRow("padded description") << "Gym" << 0 << QStringList{"  Gym\t"} << false << 0;
        // Category 999 names nothing, so it compares as 0 with the source's template.
        QTest::newRow("unknown category") << "Gym" << 999 << QStringList{"Gym"} << false << 0;
        // The description's case counts, so "gym" is a different template.
        QTest::newRow("description's case") << "Gym" << 0 << QStringList{"gym"} << false << 1;
        // A different paused state alone makes the template new.
        QTest::newRow("paused") << "Gym" << 0 << QStringList{"Gym"} << true << 1;
    }
    void mergeComparesTemplatesAsTheStoreSeesThem() {
        QFETCH(QString, stored);
        QFETCH(int, storedCategory);
        QFETCH(QStringList, imported);
        QFETCH(bool, importedPaused);
        QFETCH(int, added);
        gToday = {2025, 1, 1};
        TStore store(PathOf("data.json"));
        if (!stored.isEmpty()) {
            TExpense& first = store.AddEntry(gToday, 30, 0, stored.toStdString(), false);
            store.AddRecurring(first, kWeekly).CategoryId = storedCategory;
        }
        TStore source(PathOf("source.json"));
        for (const QString& description : imported) {
            // The entry's description is left empty; only the template carries the description
            // under test.
            TExpense& first = source.AddEntry(gToday, 30, 0, "", false);
            TRecurring& r = source.AddRecurring(first, kWeekly);
            r.Description = description.toStdString(); // untrimmed, as a file may hold it
            r.Paused = importedPaused;
        }
        const int before = int(store.Recurring.size());
        QCOMPARE(store.ImportFrom(source, false).Templates, added);
        QCOMPARE(int(store.Recurring.size()), before + added);
    }

    void replaceTakesTheTemplatesOfTheFile() {
        gToday = {2025, 1, 1};
        TStore source(PathOf("source.json"));
        const TCategory& rent = source.AddCategory("Rent", "home", "", false);
        TExpense& flat = source.AddEntry(gToday, 500, rent.Id, "Flat", false);
        TRecurring& from = source.AddRecurring(flat, kMonthly);
        from.Next = TDate{2025, 3, 1};
        from.Paused = true;

        // The two extra categories take ids, so the imported category cannot keep the source's id
        // unchanged.
        TStore store(PathOf("data.json"));
        store.AddCategory("Other", "other", "", false);
        store.AddCategory("Other2", "other", "", false);
        AddRepeating(store, gToday, kWeekly);
        // Replace drops the store's weekly template and takes the source's, with its next day and
        // pause.
        const TImportCounts counts = store.ImportFrom(source, true);
        QCOMPARE(counts.Templates, 1);
        QCOMPARE(int(store.Recurring.size()), 1);
        const TRecurring& r = store.Recurring[0];
        QCOMPARE(r.Next, from.Next);
        QVERIFY(r.Paused);
        QVERIFY(store.FindCategory(r.CategoryId));
        QCOMPARE(store.FindCategory(r.CategoryId)->Name, std::string("Rent"));
        // The imported entry and template must point to the same new id for "Rent".
        QCOMPARE(store.EntryAt(0).CategoryId, r.CategoryId);
    }
};

// Runs the tests without creating any Qt application object.
QTEST_APPLESS_MAIN(TRecurringTest)
#include "tst_recurring.moc"
