// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/DateText.h"
#include "lang/Language.h"
#include "support_lang.h"
#include "tests/SettingScope.h"

#include <QTest>

#include <climits>
#include <string>

// Registers TDate so that it can be used as a QTest data column and compared by QCOMPARE.
Q_DECLARE_METATYPE(TDate)

namespace {

// The clock scope reads "now" through FixedNow from this variable. init resets it before each
// test, so a test that moves it affects no later test.
TDateTime gNow;
TDateTime FixedNow() {
    return gNow;
}

// Late in the evening, so a day header must not depend on the time of day.
constexpr TDateTime kFridayEvening{{2025, 3, 7}, 23, 59, 0};

} // namespace

// Tests the date texts against a fixed clock held by the FClock member for the whole test object.
class TestDateText : public QObject {
    Q_OBJECT

    // Every test reads "now" from gNow.
    const TClockScope FClock{FixedNow};

private slots:
    // Runs before each test function, so every row starts at 23:59 on Friday 7 March 2025.
    void init() { gNow = kFridayEvening; }

    // Month numbers are 1-based. 0, 13, negative values and the int extremes give empty text, and
    // 11 is November.
    void monthNameOutOfRangeIsEmpty() {
        for (const int month : {0, 13, -1, INT_MIN, INT_MAX})
            QVERIFY(MonthName(month).empty());
        const TLanguageScope current(lgAlbanian);
        QCOMPARE(Q(MonthName(11)), QString("Nëntor"));
    }

    // Month and year headings use the capitalised month name, including in Albanian.
    void monthYearText_data() {
        QTest::addColumn<TLanguage>("language");
        QTest::addColumn<TDate>("date");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English") << lgEnglish << TDate{2025, 3, 7} << "March 2025";
        QTest::newRow("Albanian") << lgAlbanian << TDate{2025, 3, 7} << "Mars 2025";
        QTest::newRow("Albanian keeps the capital")
            << lgAlbanian << TDate{2025, 11, 1} << "Nëntor 2025";
        QTest::newRow("Arabic") << lgArabic << TDate{2025, 3, 7} << "مارس 2025";
    }
    void monthYearText() {
        QFETCH(TLanguage, language);
        QFETCH(TDate, date);
        QFETCH(QString, expected);
        const TLanguageScope current(language);
        QCOMPARE(Q(MonthYearText(date)), expected);
    }

    // With now at 7 March 2025, only today and yesterday get words of their own. Tomorrow and
    // earlier days get the weekday name. Albanian writes the month in lower case inside a day
    // header, unlike MonthYearText. Arabic joins the parts with the Arabic comma.
    void dayHeaderText_data() {
        QTest::addColumn<TLanguage>("language");
        QTest::addColumn<TDate>("date");
        QTest::addColumn<QString>("expected");
        const TDate today{2025, 3, 7};
        const TDate yesterday{2025, 3, 6};
        const TDate tomorrow{2025, 3, 8};
        QTest::newRow("today") << lgEnglish << today << "Today, 7 March 2025";
        QTest::newRow("yesterday") << lgEnglish << yesterday << "Yesterday, 6 March 2025";
        QTest::newRow("tomorrow is a weekday") << lgEnglish << tomorrow << "Saturday, 8 March 2025";
        QTest::newRow("two days ago")
            << lgEnglish << TDate{2025, 3, 5} << "Wednesday, 5 March 2025";
        QTest::newRow("Albanian today") << lgAlbanian << today << "Sot, 7 mars 2025";
        QTest::newRow("Albanian yesterday") << lgAlbanian << yesterday << "Dje, 6 mars 2025";
        QTest::newRow("Albanian weekday, lower-case month")
            << lgAlbanian << TDate{2025, 11, 7} << "E premte, 7 nëntor 2025";
        QTest::newRow("Albanian tomorrow") << lgAlbanian << tomorrow << "E shtunë, 8 mars 2025";
        QTest::newRow("Arabic today") << lgArabic << today << "اليوم، 7 مارس 2025";
        QTest::newRow("Arabic yesterday") << lgArabic << yesterday << "أمس، 6 مارس 2025";
        QTest::newRow("Arabic weekday")
            << lgArabic << TDate{2025, 2, 28} << "الجمعة، 28 فبراير 2025";
    }
    void dayHeaderText() {
        QFETCH(TLanguage, language);
        QFETCH(TDate, date);
        QFETCH(QString, expected);
        const TLanguageScope current(language);
        QCOMPARE(Q(DayHeaderText(date)), expected);
        // The time of day of the date plays no part.
        QCOMPARE(Q(DayHeaderText(TDateTime{date, 0, 0, 1})), expected);
    }

    // Midnight on 1 January makes "yesterday" cross a month and a year boundary at once. The zero
    // time also checks the first minute of the day.
    void yesterdayAcrossTheYear() {
        gNow = {{2025, 1, 1}, 0, 0, 0};
        QCOMPARE(Q(DayHeaderText(TDate{2024, 12, 31})), QString("Yesterday, 31 December 2024"));
        QCOMPARE(Q(DayHeaderText(TDate{2025, 1, 1})), QString("Today, 1 January 2025"));
    }

    // The day and month are padded to two digits and the year to four. The same text is expected
    // in every language.
    void shortDateText_data() {
        QTest::addColumn<TDate>("date");
        QTest::addColumn<QString>("expected");
        QTest::newRow("padded day and month") << TDate{2025, 1, 5} << "05.01.2025";
        QTest::newRow("two-digit fields") << TDate{2025, 12, 31} << "31.12.2025";
        QTest::newRow("year of four digits at least") << TDate{99, 3, 7} << "07.03.0099";
        QTest::newRow("last year") << TDate{9999, 12, 31} << "31.12.9999";
    }
    void shortDateText() {
        QFETCH(TDate, date);
        QFETCH(QString, expected);
        for (int language = 0; language < kLanguageCount; ++language) {
            const TLanguageScope current{TLanguage(language)};
            QCOMPARE(Q(ShortDateText(date)), expected);
        }
    }

    // Accepted input has exactly three numbers separated by any run of points, dashes, slashes and
    // spaces, with optional blanks or separators at either end. A year below 100 becomes 2000 plus
    // the year, so 99 becomes 2099 and 0 becomes 2000, while 100 stays 100. Any number of leading
    // zeros is ignored.
    void parseAccepted_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TDate>("expected");
        const TDate march7{2025, 3, 7};
        QTest::newRow("points") << "7.3.2025" << march7;
        QTest::newRow("dashes, leading zeros") << "07-03-2025" << march7;
        QTest::newRow("slashes, short year") << "7/3/25" << march7;
        QTest::newRow("spaced points") << "7 . 3 . 2025" << march7;
        QTest::newRow("mixed separators in a row") << " 7-/3..2025. " << march7;
        QTest::newRow("own short date text") << "07.03.2025" << march7;
        QTest::newRow("year 99 is 2099") << "1.1.99" << TDate{2099, 1, 1};
        QTest::newRow("year 0 is 2000") << "1.1.0" << TDate{2000, 1, 1};
        QTest::newRow("year 100 stays") << "1.1.100" << TDate{100, 1, 1};
        QTest::newRow("leap day") << "29.2.2024" << TDate{2024, 2, 29};
        QTest::newRow("last day") << "31.12.9999" << TDate{9999, 12, 31};
        QTest::newRow("many leading zeros")
            << QString(5000, '0') + "7.3." + QString(5000, '0') + "2025" << march7;
    }
    void parseAccepted() {
        QFETCH(QString, text);
        QFETCH(TDate, expected);
        TDate date;
        QVERIFY(ParseDateText(text.toStdString(), date));
        QCOMPARE(date, expected);
    }

    // Refused rows cover the wrong count of numbers, commas or tabs as separators, days that do
    // not exist (29 February in 2025), month 13 and years above 9999. They also cover numbers that
    // would wrap: 4294967303 is 2^32 + 7, so a day held in 32 bits would read as 7.
    void parseRefused_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("separators only") << " .-/ ";
        QTest::newRow("two numbers") << "7.3";
        QTest::newRow("four numbers") << "7.3.2025.1";
        QTest::newRow("commas") << "7,3,2025";
        QTest::newRow("no 31 February") << "31.2.2025";
        QTest::newRow("no 29 February 2025") << "29.2.2025";
        QTest::newRow("day 0") << "0.3.2025";
        QTest::newRow("month 13") << "7.13.2025";
        QTest::newRow("year 67561") << "7.3.67561";
        QTest::newRow("year 10000") << "1.1.10000";
        QTest::newRow("letter") << "7.3.2025a";
        QTest::newRow("tab") << "7\t3\t2025";
        QTest::newRow("Arabic-Indic digits") << "٧.٣.٢٠٢٥";
        QTest::newRow("day that wraps 32 bits to 7") << "4294967303.3.2025";
        QTest::newRow("year of 10000 digits") << "7.3." + QString(10000, '9');
        QTest::newRow("10000 digits only") << QString(10000, '1');
    }
    void parseRefused() {
        QFETCH(QString, text);
        // The date starts out valid, so the row proves that a refusal resets it to {0, 0, 0}.
        TDate date{2025, 3, 7};
        QVERIFY(!ParseDateText(text.toStdString(), date));
        QCOMPARE(date, (TDate{0, 0, 0}));
    }

    void parseRefusesEmbeddedNul() {
        TDate date;
        // The length of 9 keeps the trailing NUL inside the text, which must then be refused like
        // any other stray character.
        QVERIFY(!ParseDateText(std::string("7.3.2025\0", 9), date));
    }
};

QTEST_APPLESS_MAIN(TestDateText)
#include "tst_datetext.moc"
