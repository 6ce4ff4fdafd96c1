// SPDX-License-Identifier: GPL-3.0-or-later
#include "theme/PasswordStrength.h"

#include <QtTest>

class TestPasswordStrength : public QObject {
    Q_OBJECT
private slots:
    // Each row's bit count is its length times log2 of its character pool: "abcdefgh" is 8 ×
    // log2(26) = 37.6, and all four classes give a pool of 95, so eleven bytes make 11 × 6.57 =
    // 72.3. The rows pin the levels: 28.2 bits is 0, 33.2 is 1, 50.4 is 2, 72.3 is 3, 85.4 is 4,
    // and empty input is -1.
    void levels_data() {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<int>("level");
        QTest::newRow("empty") << QByteArray() << -1;
        QTest::newRow("eight distinct lower-case, 37.6 bits") << QByteArray("abcdefgh") << 1;
        // With fewer than half the bytes distinct, the bits are scaled by 0.6, as both penalised
        // rows show: 56.4 becomes 33.8 here, and 42.3 becomes 25.4 below.
        QTest::newRow("twelve times one letter, 56.4 bits cut to 33.8") << QByteArray(12, 'a') << 1;
        QTest::newRow("six lower-case, 28.2 bits") << QByteArray("qwerty") << 0;
        QTest::newRow("eleven of all four classes, 72.3 bits") << QByteArray("Ab1!cD2@eF3") << 3;
        QTest::newRow("thirteen of all four classes, 85.4 bits")
            << QByteArray("Ab1!cD2@eF3#g") << 4;
        QTest::newRow("ten distinct digits, 33.2 bits") << QByteArray("0123456789") << 1;
        // Five Arabic letters are ten bytes, all symbols: pool 33, 50.4 bits.
        QTest::newRow("five-letter Arabic word")
            << QByteArray("\xd9\x83\xd8\xaa\xd8\xa7\xd8\xa8\xd8\xa9") << 2;
        QTest::newRow("one byte still has the minimum pool") << QByteArray("a") << 0;
        QTest::newRow("embedded NUL counts as a symbol") << QByteArray("ab\0cd", 5) << 0;
        // Four distinct letters: 8 bytes (37.6 bits) are not penalised, 9 bytes
        // (42.3 bits) are, down to 25.4.
        QTest::newRow("exactly half distinct, not penalised") << QByteArray("abcdabcd") << 1;
        QTest::newRow("under half distinct, penalised") << QByteArray("abcdabcda") << 0;
    }
    void levels() {
        QFETCH(QByteArray, password);
        QFETCH(int, level);
        // The size is passed with the data, so the string_view keeps any bytes after an embedded
        // NUL.
        QCOMPARE(PasswordStrength(std::string_view(password.constData(), password.size())), level);
    }

    void labelsStartInEnglish() {
        // Five labels, as many as the levels 0 to 4 that the rows above expect.
        QCOMPARE(StrengthLabels.size(), size_t(5));
        QVERIFY(StrengthLabels[0] == "Very weak");
        QVERIFY(StrengthLabels[2] == "Fair");
        QVERIFY(StrengthLabels[4] == "Very strong");
    }
};

QTEST_GUILESS_MAIN(TestPasswordStrength)
#include "tst_passwordstrength.moc"
