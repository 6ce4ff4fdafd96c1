// SPDX-License-Identifier: GPL-3.0-or-later
// The pure changes of the view state: Previous / Next with the day clipped,
// the tab resetting the filter, the period buttons jumping to today, and the
// period's header text.

#include "lang/Language.h"
#include "tests/view/ViewTestSupport.h"
#include "view/ViewState.h"

#include <QtTest>
#include <climits>

// Registering the two enums lets them serve as QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(TPeriodKind)
Q_DECLARE_METATYPE(TLanguage)

class TViewStateTest : public QObject {
    Q_OBJECT
    TAppTestScope FScope;

private slots:
    // QtTest calls init before every test function. The expectations below treat 15 March 2025 as
    // today.
    void init() { StartAppTest(); }

    void stepPeriod_data() {
        QTest::addColumn<TPeriodKind>("period");
        QTest::addColumn<TDate>("from");
        QTest::addColumn<int>("step");
        QTest::addColumn<TDate>("expected");
        // A month step keeps the day of the month unless the target month is shorter. In that case
        // the day is clipped to the month's last day, which is 29 in a leap February.
        QTest::newRow("31 March - 1 month, leap")
            << pkMonth << TDate{2024, 3, 31} << -1 << TDate{2024, 2, 29};
        QTest::newRow("31 March - 1 month")
            << pkMonth << TDate{2025, 3, 31} << -1 << TDate{2025, 2, 28};
        QTest::newRow("31 January + 1 month")
            << pkMonth << TDate{2025, 1, 31} << 1 << TDate{2025, 2, 28};
        QTest::newRow("31 May + 1 month")
            << pkMonth << TDate{2025, 5, 31} << 1 << TDate{2025, 6, 30};
        QTest::newRow("December + 1 month")
            << pkMonth << TDate{2024, 12, 15} << 1 << TDate{2025, 1, 15};
        QTest::newRow("January - 1 month")
            << pkMonth << TDate{2025, 1, 1} << -1 << TDate{2024, 12, 1};
        // A year step from 29 February clips to the 28th in a common year. Stepping on from the
        // 28th does not return to the 29th, because the clipped day is what is stored.
        QTest::newRow("29 February - 1 year")
            << pkYear << TDate{2024, 2, 29} << -1 << TDate{2023, 2, 28};
        QTest::newRow("29 February + 1 year")
            << pkYear << TDate{2024, 2, 29} << 1 << TDate{2025, 2, 28};
        QTest::newRow("28 February + 1 year")
            << pkYear << TDate{2023, 2, 28} << 1 << TDate{2024, 2, 28};
        // All time has no period to move by, so the step leaves the date as it is.
        QTest::newRow("all time stays")
            << pkAllTime << TDate{2025, 3, 31} << -1 << TDate{2025, 3, 31};
        // Dates at the ends of the int range stay put rather than wrap.
        QTest::newRow("last year + 1 year")
            << pkYear << TDate{INT_MAX, 6, 1} << 1 << TDate{INT_MAX, 6, 1};
        // December of year INT_MAX has no following month, so the date is kept unchanged.
        QTest::newRow("last month + 1 month")
            << pkMonth << TDate{INT_MAX, 12, 31} << 1 << TDate{INT_MAX, 12, 31};
        QTest::newRow("first month - 1 month")
            << pkMonth << TDate{INT_MIN, 1, 5} << -1 << TDate{INT_MIN, 1, 5};
        // Year 0 counts as an ordinary year, so one month back lands in December of year -1.
        QTest::newRow("year 0 - 1 month") << pkMonth << TDate{0, 1, 5} << -1 << TDate{-1, 12, 5};
    }
    // Each row also checks that stepping never changes the period kind.
    void stepPeriod() {
        QFETCH(TPeriodKind, period);
        QFETCH(TDate, from);
        QFETCH(int, step);
        QFETCH(TDate, expected);
        TViewState state;
        state.Period = period;
        state.PeriodDate = from;
        StepPeriod(state, step);
        QCOMPARE(state.PeriodDate, expected);
        QCOMPARE(state.Period, period);
    }

    // This test relies on InitialViewState opening on today's month with the expense tab shown.
    void tabResetsTheFilter() {
        TViewState state = InitialViewState();
        QCOMPARE(state.PeriodDate, (TDate{2025, 3, 15}));
        QCOMPARE(state.Period, pkMonth);
        QVERIFY(!state.ShowIncome);
        state.CategoryFilter = "cat:12";
        state.SearchText = QStringLiteral("milk");
        // Switching to income resets the category filter to "all" but keeps the search text.
        SelectTab(state, true);
        QVERIFY(state.ShowIncome);
        QCOMPARE(state.CategoryFilter, std::string("all"));
        QCOMPARE(state.SearchText, QStringLiteral("milk"));
        // The reset also happens when switching back to expenses, whatever the filter held.
        state.CategoryFilter = "none";
        SelectTab(state, false);
        QVERIFY(!state.ShowIncome);
        QCOMPARE(state.CategoryFilter, std::string("all"));
    }

    void periodButtons_data() {
        QTest::addColumn<TPeriodKind>("period");
        QTest::addColumn<TDate>("expected");
        QTest::newRow("month jumps to today") << pkMonth << TDate{2025, 3, 15};
        QTest::newRow("year jumps to today") << pkYear << TDate{2025, 3, 15};
        QTest::newRow("all time keeps the date") << pkAllTime << TDate{2019, 7, 4};
    }
    void periodButtons() {
        QFETCH(TPeriodKind, period);
        QFETCH(TDate, expected);
        TViewState state;
        // The state starts on a month in 2019. The first row shows that choosing month again still
        // jumps to today.
        state.Period = pkMonth;
        state.PeriodDate = {2019, 7, 4};
        SelectPeriod(state, period);
        QCOMPARE(state.Period, period);
        QCOMPARE(state.PeriodDate, expected);
    }

    void periodLabel_data() {
        QTest::addColumn<TLanguage>("language");
        QTest::addColumn<TPeriodKind>("period");
        QTest::addColumn<QString>("expected");
        QTest::newRow("month") << lgEnglish << pkMonth << QStringLiteral("February 2024");
        QTest::newRow("year") << lgEnglish << pkYear << QStringLiteral("2024");
        QTest::newRow("all time") << lgEnglish << pkAllTime << QStringLiteral("All time");
        QTest::newRow("month, Albanian") << lgAlbanian << pkMonth << QStringLiteral("Shkurt 2024");
    }
    void periodLabel() {
        QFETCH(TLanguage, language);
        QFETCH(TPeriodKind, period);
        QFETCH(QString, expected);
        TLanguageScope languageScope(language);
        TViewState state;
        state.Period = period;
        // Leap day 2024 checks that the label depends only on month and year: the month label is
        // "February 2024" and the year label is "2024".
        state.PeriodDate = {2024, 2, 29};
        // Month names follow the language the scope sets, which is why the Albanian row expects
        // "Shkurt".
        QCOMPARE(PeriodLabelText(state), expected);
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, so no GUI objects are created.
QTEST_GUILESS_MAIN(TViewStateTest)
#include "tst_viewstate.moc"
