// SPDX-License-Identifier: GPL-3.0-or-later
// The day texts of the data file: which texts read as a day, and the
// moment written into an export.

#include "store/DayText.h"

#include <QtTest>

class TDayTextTest : public QObject {
    Q_OBJECT

private slots:
    void dayText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("day"); // invalid: not a day text
        QTest::newRow("plain") << "2025-03-07" << QDate(2025, 3, 7);
        QTest::newRow("slashes") << "2025/03/07" << QDate(2025, 3, 7);
        // Only the first ten characters count, so a trailing time still reads as its day.
        QTest::newRow("time after the tenth character")
            << "2025-03-07T14:30:00" << QDate(2025, 3, 7);
        QTest::newRow("leap day") << "2024-02-29" << QDate(2024, 2, 29);
        QTest::newRow("year 1") << "0001-01-01" << QDate(1, 1, 1);
        QTest::newRow("year 9999") << "9999-12-31" << QDate(9999, 12, 31);
        QTest::newRow("30 February") << "2025-02-30" << QDate();
        QTest::newRow("29 February, no leap year") << "2025-02-29" << QDate();
        // Year 0 is rejected even though its month and day are in range.
        QTest::newRow("year 0") << "0000-01-01" << QDate();
        QTest::newRow("month 13") << "2025-13-01" << QDate();
        QTest::newRow("day 0") << "2025-03-00" << QDate();
        QTest::newRow("shorter than ten") << "2025-3-7" << QDate();
        // A sign in place of a year digit keeps the text at ten characters but must still fail.
        QTest::newRow("sign in the year") << "+025-03-07" << QDate();
        QTest::newRow("space in the month") << "2025- 3-07" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }
    void dayText() {
        QFETCH(QString, text);
        QFETCH(QDate, day);
        // The sentinel date {1, 2, 3} matches no row's day, so the comparison below shows that a
        // rejected text leaves the output untouched.
        TDate read{1, 2, 3};
        const bool ok = ReadDayText(text.toStdString(), read);
        // An invalid QDate in a row stands for rejection, so success must match exactly the rows
        // whose day Qt accepts.
        QCOMPARE(ok, day.isValid());
        if (ok)
            QCOMPARE(read, (TDate{day.year(), day.month(), day.day()}));
        else
            QCOMPARE(read, (TDate{1, 2, 3}));
    }

    void exportStamp_data() {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("stamp");
        QTest::newRow("morning") << 9 << 5 << "2025-03-07 09:05";
        QTest::newRow("midnight") << 0 << 0 << "2025-03-07 00:00";
        QTest::newRow("evening") << 23 << 59 << "2025-03-07 23:59";
    }
    void exportStamp() {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QString, stamp);
        // The seconds, 30, never reach the stamp, and hours and minutes are padded to two digits,
        // so 9:05 gives "09:05".
        QCOMPARE(QString::fromStdString(ExportStampText({{2025, 3, 7}, hour, minute, 30})), stamp);
    }
};

QTEST_APPLESS_MAIN(TDayTextTest)
#include "tst_daytext.moc"
