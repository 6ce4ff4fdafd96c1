// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/AmountText.h"
#include "lang/Language.h"
#include "support_lang.h"
#include "tests/SettingScope.h"

#include <QTest>

#include <cstdint>
#include <string>

class TestAmountText : public QObject {
    Q_OBJECT

private slots:
    // Rows split digits into threes from the right: "1234567" becomes 1 / 234 / 567 joined by the
    // separator. Three digits or fewer, and the empty string, come back unchanged. The separator
    // is passed as a string, so the space row uses the same path as the comma rows.
    void groupThousands_data() {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("expected");
        QTest::newRow("seven digits") << "1234567"
                                      << ","
                                      << "1,234,567";
        QTest::newRow("six digits") << "123456"
                                    << ","
                                    << "123,456";
        QTest::newRow("four digits, space") << "1234"
                                            << " "
                                            << "1 234";
        QTest::newRow("three digits unchanged") << "123"
                                                << ","
                                                << "123";
        QTest::newRow("empty") << ""
                               << ","
                               << "";
    }
    void groupThousands() {
        QFETCH(QString, digits);
        QFETCH(QString, separator);
        QFETCH(QString, expected);
        QCOMPARE(Q(GroupThousands(digits.toStdString(), separator.toStdString())), expected);
    }

    // Amounts are integer hundredths: 1250 reads as 12.50, and 5 reads as 0.05 with a padded
    // fraction. The decimal mark follows the language, a comma for Albanian. AmountText never
    // groups thousands, as the 123456 row shows with "1234,56". The INT64_MIN row checks that the
    // magnitude is formed without overflow: 9223372036854775808 hundredths gives
    // 92233720368547758.08.
    void amountText_data() {
        QTest::addColumn<TLanguage>("language");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English") << lgEnglish << qint64(1250) << "12.50";
        QTest::newRow("Albanian") << lgAlbanian << qint64(1250) << "12,50";
        QTest::newRow("Arabic") << lgArabic << qint64(1250) << "12.50";
        QTest::newRow("hundredths only") << lgEnglish << qint64(5) << "0.05";
        QTest::newRow("no grouping") << lgAlbanian << qint64(123456) << "1234,56";
        QTest::newRow("zero") << lgEnglish << qint64(0) << "0.00";
        QTest::newRow("negative") << lgEnglish << qint64(-5) << "-0.05";
        QTest::newRow("largest") << lgEnglish << qint64(INT64_MAX) << "92233720368547758.07";
        QTest::newRow("most negative") << lgEnglish << qint64(INT64_MIN) << "-92233720368547758.08";
    }
    // The scope holds the row's language while AmountText runs, so the decimal mark comes from it.
    void amountText() {
        QFETCH(TLanguage, language);
        QFETCH(qint64, amount);
        QFETCH(QString, expected);
        const TLanguageScope current(language);
        QCOMPARE(Q(AmountText(amount)), expected);
    }

    // Rows show that MoneyText adds grouping and the currency. English puts a one-character symbol
    // (€, $, £) before the number, with the minus sign ahead of the symbol. Multi-character
    // currencies such as Lek, EUR, zł and "€€" go after the number with a space, even in English.
    // Albanian and Arabic always put the currency after. Albanian groups with spaces and English
    // and Arabic with commas. An empty currency gives only the grouped number.
    void moneyText_data() {
        QTest::addColumn<TLanguage>("language");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("expected");
        // 123456789 hundredths is 1234567.89, which is enough digits for two group separators.
        const qint64 big = 123456789;
        QTest::newRow("English euro before") << lgEnglish << big << "€"
                                             << "€1,234,567.89";
        QTest::newRow("Albanian after, space groups") << lgAlbanian << big << "€"
                                                      << "1 234 567,89 €";
        QTest::newRow("Arabic after") << lgArabic << big << "€"
                                      << "1,234,567.89 €";
        QTest::newRow("English negative dollar") << lgEnglish << qint64(-1250) << "$"
                                                 << "-$12.50";
        QTest::newRow("Albanian negative") << lgAlbanian << qint64(-1250) << "€"
                                           << "-12,50 €";
        QTest::newRow("Arabic negative") << lgArabic << qint64(-1250) << "$"
                                         << "-12.50 $";
        QTest::newRow("zero, no currency") << lgEnglish << qint64(0) << ""
                                           << "0.00";
        QTest::newRow("Albanian no currency") << lgAlbanian << qint64(100000) << ""
                                              << "1 000,00";
        QTest::newRow("pound before") << lgEnglish << qint64(1250) << "£"
                                      << "£12.50";
        QTest::newRow("Lek after") << lgEnglish << qint64(1250) << "Lek"
                                   << "12.50 Lek";
        QTest::newRow("EUR after") << lgEnglish << qint64(1250) << "EUR"
                                   << "12.50 EUR";
        QTest::newRow("zł after") << lgEnglish << qint64(1250) << "zł"
                                  << "12.50 zł";
        QTest::newRow("long symbol after") << lgEnglish << qint64(1250) << "€€"
                                           << "12.50 €€";
        QTest::newRow("Albanian Lek") << lgAlbanian << qint64(1250) << "Lek"
                                      << "12,50 Lek";
        QTest::newRow("most negative") << lgEnglish << qint64(INT64_MIN) << "$"
                                       << "-$92,233,720,368,547,758.08";
        QTest::newRow("largest Albanian") << lgAlbanian << qint64(INT64_MAX) << ""
                                          << "92 233 720 368 547 758,07";
    }
    void moneyText() {
        QFETCH(TLanguage, language);
        QFETCH(qint64, amount);
        QFETCH(QString, currency);
        QFETCH(QString, expected);
        const TLanguageScope current(language);
        QCOMPARE(Q(MoneyText(amount, currency.toStdString())), expected);
    }

    // Parsing does not depend on the language. A point or a comma may be the decimal mark. A mark
    // followed by three or more digits counts as grouping: "1.234" gives 1234.00 and "1,2345"
    // gives 12345.00. With several marks, as in "1.2.3", the last one is decimal and the result is
    // 12.30. Blanks are dropped anywhere. A missing fraction or a missing whole part reads as
    // zero. Twelve integer digits are the most that are accepted.
    void parseAccepted_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("comma decimal") << "12,50" << qint64(1250);
        QTest::newRow("one decimal") << "12.5" << qint64(1250);
        QTest::newRow("points group, comma decimal") << "1.234,56" << qint64(123456);
        QTest::newRow("commas group, point decimal") << "1,234.56" << qint64(123456);
        QTest::newRow("three after the mark groups") << "1.234" << qint64(123400);
        QTest::newRow("space groups") << "1 000" << qint64(100000);
        QTest::newRow("tabs and spaces dropped") << "\t1 234,5 " << qint64(123450);
        QTest::newRow("mark at the end") << "12." << qint64(1200);
        QTest::newRow("fraction only") << ",5" << qint64(50);
        QTest::newRow("zero") << "0" << qint64(0);
        QTest::newRow("mark only") << "." << qint64(0);
        QTest::newRow("several marks") << "1.2.3" << qint64(1230);
        QTest::newRow("four after the mark groups") << "1,2345" << qint64(1234500);
        QTest::newRow("twelve digits") << "999999999999" << qint64(99999999999900);
        QTest::newRow("twelve digits and cents") << "999.999.999.999,99" << qint64(99999999999999);
    }
    void parseAccepted() {
        QFETCH(QString, text);
        QFETCH(qint64, expected);
        // Starting at -1 proves that ParseAmountText writes the result and does not leave the
        // variable as it was.
        int64_t amount = -1;
        QVERIFY(ParseAmountText(text.toStdString(), amount));
        QCOMPARE(qint64(amount), expected);
    }

    // Refused rows cover signs, letters, currency, exponents and non-ASCII digits. A thirteenth
    // integer digit is refused even when it is a leading zero, so the limit counts digits, not
    // value. The very long rows check that sheer length is refused as well.
    void parseRefused_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks only") << " \t ";
        QTest::newRow("minus") << "-5";
        QTest::newRow("plus") << "+5";
        QTest::newRow("letter") << "12a";
        QTest::newRow("currency") << "12 €";
        QTest::newRow("exponent") << "1e5";
        QTest::newRow("thirteen digits") << "1234567890123";
        QTest::newRow("thirteen digits with a leading zero") << "0123456789012";
        QTest::newRow("thirteen digits grouped") << "1.234.567.890.123,45";
        QTest::newRow("ten thousand digits") << QString(10000, '9');
        QTest::newRow("a million digits and cents") << QString(1000000, '9') + ",99";
        QTest::newRow("Arabic-Indic digits") << "١٢";
    }
    void parseRefused() {
        QFETCH(QString, text);
        int64_t amount = -1;
        QVERIFY(!ParseAmountText(text.toStdString(), amount));
        // A refusal also writes 0 into the output, so the -1 set before the call must be gone.
        QCOMPARE(qint64(amount), qint64(0));
    }

    void parseRefusesEmbeddedNul() {
        int64_t amount = -1;
        // The explicit length of 3 keeps the NUL byte inside the string. Built from the literal
        // alone, the string would end before it.
        QVERIFY(!ParseAmountText(std::string("12\0", 3), amount));
    }

    // What the entry dialog shows in its amount field must read back the same.
    void amountTextReadsBack() {
        // Runs the check in every language, because the decimal mark differs between them. The
        // largest amount, 999999999999.99, uses all twelve integer digits the parser allows.
        for (int language = 0; language < kLanguageCount; ++language) {
            const TLanguageScope current{TLanguage(language)};
            for (const int64_t amount : {0LL, 5LL, 1250LL, 123456LL, 99999999999999LL}) {
                int64_t back = -1;
                QVERIFY(ParseAmountText(AmountText(amount), back));
                QCOMPARE(back, amount);
            }
        }
    }
};

// Runs without a QApplication; nothing here needs widgets or an event loop.
QTEST_APPLESS_MAIN(TestAmountText)
#include "tst_amounttext.moc"
