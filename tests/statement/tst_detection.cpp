// SPDX-License-Identifier: GPL-3.0-or-later
// Each property of a bank file read from its values alone: the encoding,
// the delimiter and quoting, the header row, the decimal mark and the date
// order, ambiguous columns included.

#include "statement/CsvLayout.h"
#include "statement/TextDecoding.h"

#include <QStringEncoder>
#include <QTest>

// Lets the enum types serve as data-table columns.
Q_DECLARE_METATYPE(TTextEncoding)
Q_DECLARE_METATYPE(TDateOrder)

namespace {

// The detection functions take a std::vector of values, so the list's entries are copied into one.
std::vector<QString> Values(const QStringList& list) {
    return std::vector<QString>(list.begin(), list.end());
}

// No byte order mark is written with the default flags, so the rows below prepend the mark
// themselves where one is wanted.
QByteArray Encoded(const QString& text, const char* name) {
    QStringEncoder encoder(name);
    return encoder.encode(text);
}

} // namespace

class TDetectionTest : public QObject {
    Q_OBJECT

private slots:
    void encoding_data();
    void encoding();
    void dialect_data();
    void dialect();
    void headerRow_data();
    void headerRow();
    void numberFormat_data();
    void numberFormat();
    void amountValue_data();
    void amountValue();
    void dateOrder_data();
    void dateOrder();
    void dateValue_data();
    void dateValue();
};

// The same text, with non-ASCII letters and a currency sign, is encoded each way, so the encodings
// give different bytes.
void TDetectionTest::encoding_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TTextEncoding>("encoding");
    const QString text = u"Datum;Empfänger;Betrag\n03.03.2025;Café €;-4,80\n"_qs;
    QTest::newRow("UTF-8") << text.toUtf8() << teUtf8;
    QTest::newRow("UTF-8 with mark") << "\xEF\xBB\xBF" + text.toUtf8() << teUtf8Bom;
    QTest::newRow("UTF-16LE with mark") << "\xFF\xFE" + Encoded(text, "UTF-16LE") << teUtf16Le;
    QTest::newRow("UTF-16LE without mark") << Encoded(text, "UTF-16LE") << teUtf16Le;
    QTest::newRow("UTF-16BE without mark") << Encoded(text, "UTF-16BE") << teUtf16Be;
    QTest::newRow("Windows-1252") << Encoded(text, "windows-1252") << teWindows1252;
    // Bytes that are all ASCII are valid UTF-8, and UTF-8 is the expected result.
    QTest::newRow("ASCII is UTF-8") << QByteArray("a;b\n1;2\n") << teUtf8;
}

void TDetectionTest::encoding() {
    QFETCH(QByteArray, bytes);
    QFETCH(TTextEncoding, encoding);
    const TDecodedText decoded = DecodeText(bytes);
    QCOMPARE(decoded.Encoding, encoding);
    // The decoded text is compared for every row except the plain-ASCII one. That row is teUtf8
    // and only 8 bytes long, while the full UTF-8 text is longer than 10.
    if (encoding != teUtf8 || bytes.size() > 10)
        QCOMPARE(decoded.Text, u"Datum;Empfänger;Betrag\n03.03.2025;Café €;-4,80\n"_qs);
}

void TDetectionTest::dialect_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<bool>("quoted");
    QTest::newRow("comma") << "Date,Text,Amount\n2025-01-02,Shop,-3.50\n2025-01-03,Bar,-1\n"
                           << "," << false;
    // Commas appear in decimal amounts and in a description, yet the semicolon must still be found
    // as the delimiter.
    QTest::newRow("semicolon beats the decimal commas")
        << "Datum;Text;Betrag\n02.01.2025;Laden;-3,50\n03.01.2025;Bar, Café;-1,00\n"
        << ";" << false;
    QTest::newRow("tab") << "Date\tText\tAmount\n02/01/2025\tShop, big\t3.50\n"
                         << "\t" << false;
    QTest::newRow("bar") << "Date|Text|Amount\n02/01/2025|Shop; A|3.50\n03/01/2025|B|1.00\n"
                         << "|" << false;
    QTest::newRow("quoted commas inside fields")
        << "\"Date\",\"Text\",\"Amount\"\n\"2025-01-02\",\"Shop, big; red\",\"-1,234.50\"\n"
        << "," << true;
    // The preamble lines have 2, 5 and 0 fields, unlike the table's 4, and must not mislead the
    // detection.
    QTest::newRow("preamble of other widths")
        << "Account;123\nOwner;Ana;x;y;z\n\nDate;Text;In;Out\n01.02.2025;a;1;\n02.02.2025;b;;2\n"
        << ";" << false;
}

void TDetectionTest::dialect() {
    QFETCH(QString, text);
    QFETCH(QString, delimiter);
    QFETCH(bool, quoted);
    const TCsvDialect dialect = DetectCsvDialect(text);
    QCOMPARE(QString(dialect.Delimiter), delimiter);
    QCOMPARE(dialect.Quoted, quoted);
}

// A headerRow of -1 means no header row. Without one, the first column is expected to be named
// "1".
void TDetectionTest::headerRow_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("headerRow");
    QTest::addColumn<int>("firstDataRow");
    QTest::addColumn<QString>("firstHeader");
    QTest::newRow("header on top") << "Date;Text;Amount\n01.02.2025;a;1\n02.02.2025;b;2\n"
                                   << 0 << 1 << "Date";
    QTest::newRow("no header") << "01.02.2025;a;1\n02.02.2025;b;2\n" << -1 << 0 << "1";
    QTest::newRow("preamble with a period line")
        << "IBAN;DE00 1234;;\nPeriod;01.02.2025 - 28.02.2025;;\nDate;Text;Amount;Cur\n"
           "01.02.2025;a;1;EUR\n02.02.2025;b;2;EUR\n"
        << 2 << 3 << "Date";
    QTest::newRow("one transaction") << "Date;Text;Amount\n01.02.2025;a;1\n" << 0 << 1 << "Date";
    // The quoted field spans two text lines but is one row, so the first data row stays at index
    // 1.
    QTest::newRow("line break inside a quoted field")
        << "Date;Text;Amount\n01.02.2025;\"two\nlines\";1\n02.02.2025;b;2\n"
        << 0 << 1 << "Date";
}

void TDetectionTest::headerRow() {
    QFETCH(QString, text);
    QFETCH(int, headerRow);
    QFETCH(int, firstDataRow);
    QFETCH(QString, firstHeader);
    // The dialect is given directly, so only the layout detection is under test. Every row has
    // dates in the first column, hence ckDate.
    const TCsvRows rows = SplitCsv(text, u';');
    const TCsvLayout layout = DetectCsvLayout(rows, TCsvDialect{u';', false});
    QCOMPARE(layout.HeaderRow, headerRow);
    QCOMPARE(layout.FirstDataRow, firstDataRow);
    // QList::value returns an empty string for an empty list instead of reading out of range.
    QCOMPARE(layout.Headers.value(0), firstHeader);
    QCOMPARE(layout.Kinds[0], ckDate);
}

void TDetectionTest::numberFormat_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("thousands");
    QTest::newRow("comma decimal, dot groups") << QStringList{"-4,80", "2.450,00", "1.234"} << "."
                                               << ","
                                               << ".";
    QTest::newRow("dot decimal, comma groups") << QStringList{"1,850.00", "23.45", "120"} << ","
                                               << "."
                                               << ",";
    // A mark that appears twice in one value can only separate groups, so the comma becomes the
    // decimal mark.
    QTest::newRow("repeated mark is a grouping") << QStringList{"1.234.567", "12"} << "."
                                                 << ","
                                                 << ".";
    QTest::newRow("blank groups") << QStringList{"1 234,50", "-3,10"} << "."
                                  << ","
                                  << " ";
    QTest::newRow("apostrophe groups") << QStringList{"1'234.50", "-3.10"} << ","
                                       << "."
                                       << "'";
    // Values such as "1,234" read either way. The fallback '.' decides the decimal mark, and no
    // grouping is expected.
    QTest::newRow("three decimals only: the fallback decides")
        << QStringList{"1,234", "5,678"} << "."
        << "."
        << "";
    QTest::newRow("no marks at all") << QStringList{"12", "-7"} << ","
                                     << ","
                                     << "";
}

void TDetectionTest::numberFormat() {
    QFETCH(QStringList, values);
    QFETCH(QString, fallback);
    QFETCH(QString, decimal);
    QFETCH(QString, thousands);
    const std::optional<TNumberFormat> format = DetectNumberFormat(Values(values), fallback[0]);
    QVERIFY(format);
    QCOMPARE(QString(format->Decimal), decimal);
    // A null Thousands is turned into an empty string. Without this, QString(QChar()) would hold
    // one NUL character and never equal "".
    QCOMPARE(format->Thousands.isNull() ? QString() : QString(format->Thousands), thousands);
}

void TDetectionTest::amountValue_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("decimal");
    // Amounts are in hundredths, so "-1.234,56" with decimal ',' is -123456.
    QTest::addColumn<qint64>("amount"); // hundredths; LLONG_MIN: refused
    const qint64 refused = std::numeric_limits<qint64>::min();
    QTest::newRow("plain") << "12.5"
                           << "." << qint64(1250);
    QTest::newRow("grouped") << "-1.234,56"
                             << "," << qint64(-123456);
    QTest::newRow("trailing minus") << "45,00-"
                                    << "," << qint64(-4500);
    QTest::newRow("parentheses") << "(19.99)"
                                 << "." << qint64(-1999);
    QTest::newRow("currency sign and code") << "EUR 1 234,50 €"
                                            << "," << qint64(123450);
    QTest::newRow("plus") << "+7"
                          << "." << qint64(700);
    // Trailing zeros past two decimals are accepted, but "3.501" below is refused because a third
    // decimal would be lost.
    QTest::newRow("zero decimals beyond two") << "3.5000"
                                              << "." << qint64(350);
    QTest::newRow("a third decimal") << "3.501"
                                     << "." << refused;
    // With '.' as the decimal mark, the comma is read as grouping, and a group of two digits is
    // refused.
    QTest::newRow("wrong decimal mark read as grouping") << "12,50"
                                                         << "." << refused;
    QTest::newRow("group of two") << "1.23,00"
                                  << "," << refused;
    QTest::newRow("two decimal marks") << "1,2,3"
                                       << "," << refused;
    QTest::newRow("thirteen digits") << "1234567890123"
                                     << "." << refused;
    // Twelve integer digits are accepted: 123456789012.34 becomes 12345678901234 hundredths.
    // Thirteen digits, above, are refused.
    QTest::newRow("twelve digits") << "123456789012.34"
                                   << "." << qint64(12345678901234);
    QTest::newRow("text") << "Endsaldo"
                          << "," << refused;
    QTest::newRow("two signs") << "--5"
                               << "." << refused;
    QTest::newRow("a reference is no amount") << "Ref 96854"
                                              << "." << refused;
    QTest::newRow("lower-case code") << "eur 5"
                                     << "." << refused;
}

void TDetectionTest::amountValue() {
    QFETCH(QString, value);
    QFETCH(QString, decimal);
    QFETCH(qint64, amount);
    TNumberFormat format;
    // Only the decimal mark is set; every other field of TNumberFormat keeps its default.
    format.Decimal = decimal[0];
    const std::optional<int64_t> read = ParseStatementAmount(value, format);
    if (amount == std::numeric_limits<qint64>::min()) {
        // The message shows the value that was wrongly accepted.
        QVERIFY2(!read, qPrintable(QString::number(read.value_or(0))));
        return;
    }
    QVERIFY(read);
    QCOMPARE(qint64(*read), amount);
}

void TDetectionTest::dateOrder_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<TDateOrder>("order");
    QTest::addColumn<bool>("ambiguous");
    QTest::newRow("dd.mm.yyyy") << QStringList{"03.03.2025", "28.02.2025"} << doDayMonthYear
                                << false;
    QTest::newRow("dd/mm/yy") << QStringList{"03/04/25", "15/04/25"} << doDayMonthYear << false;
    QTest::newRow("mm/dd/yyyy") << QStringList{"04/03/2025", "04/15/2025"} << doMonthDayYear
                                << false;
    QTest::newRow("yyyy-mm-dd") << QStringList{"2025-05-02", "2025-05-10 14:22"} << doYearMonthDay
                                << false;
    QTest::newRow("compact") << QStringList{"20250502", "20250510"} << doYearMonthDay << false;
    // 13 cannot be a month, so this one value settles the column as day first.
    QTest::newRow("one late day settles the column")
        << QStringList{"04/05/2025", "06/05/2025", "07/05/2025", "13/05/2025"} << doDayMonthYear
        << false;
    // Read month first, the values are 1 Mar, 2 Mar, 1 Apr, 2 Apr, which ascend. Read day first,
    // they give 3 Jan, 3 Feb, 4 Jan, 4 Feb, which do not.
    QTest::newRow("ambiguous, in order as month first")
        << QStringList{"03/01/2025", "03/02/2025", "04/01/2025", "04/02/2025"} << doMonthDayYear
        << true;
    // Read day first, they give 2 Apr, 1 Apr, 2 Mar, 1 Mar, which descend steadily. Month first
    // they jump back and forth, so the day-first order is expected.
    QTest::newRow("ambiguous, in order as day first")
        << QStringList{"02/04/2025", "01/04/2025", "02/03/2025", "01/03/2025"} << doDayMonthYear
        << true;
    // Identical values favour neither order, and day first is expected.
    QTest::newRow("ambiguous either way: day first")
        << QStringList{"04/05/2025", "04/05/2025"} << doDayMonthYear << true;
    // "Total" and the empty value are not dates, yet they do not stop the order from being found.
    QTest::newRow("a summary line among them")
        << QStringList{"15.01.2025", "16.01.2025", "Total", ""} << doDayMonthYear << false;
}

void TDetectionTest::dateOrder() {
    QFETCH(QStringList, values);
    QFETCH(TDateOrder, order);
    QFETCH(bool, ambiguous);
    const std::optional<TDateFormat> format = DetectDateFormat(Values(values));
    QVERIFY(format);
    QCOMPARE(format->Order, order);
    QCOMPARE(format->Ambiguous, ambiguous);
}

void TDetectionTest::dateValue_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<TDateOrder>("order");
    QTest::addColumn<QString>("date"); // empty: refused
    // The two rows together expect "25" to be read as 2025 and "99" as 1999.
    QTest::newRow("two-digit year, this century") << "31.01.25" << doDayMonthYear << "2025-01-31";
    QTest::newRow("two-digit year, last century") << "31.01.99" << doDayMonthYear << "1999-01-31";
    QTest::newRow("time after it") << "2025-01-31T10:00:00" << doYearMonthDay << "2025-01-31";
    QTest::newRow("leap day") << "02/29/2024" << doMonthDayYear << "2024-02-29";
    QTest::newRow("no leap day") << "02/29/2025" << doMonthDayYear << "";
    QTest::newRow("mixed separators") << "01.02/2025" << doDayMonthYear << "";
    QTest::newRow("three-digit year") << "01.02.202" << doDayMonthYear << "";
    QTest::newRow("digits after it") << "01.02.20251" << doDayMonthYear << "";
    QTest::newRow("empty") << "" << doDayMonthYear << "";
    QTest::newRow("month 13") << "2025-13-01" << doYearMonthDay << "";
}

void TDetectionTest::dateValue() {
    QFETCH(QString, value);
    QFETCH(TDateOrder, order);
    QFETCH(QString, date);
    const std::optional<TDate> read = ParseStatementDate(value, order);
    if (date.isEmpty()) {
        QVERIFY(!read);
        return;
    }
    QVERIFY(read);
    // The year is not padded, while month and day get two digits, matching the expected strings.
    QCOMPARE(QStringLiteral("%1-%2-%3")
                 .arg(read->Year)
                 .arg(read->Month, 2, 10, QChar(u'0'))
                 .arg(read->Day, 2, 10, QChar(u'0')),
             date);
}

// Runs with a core application only, no GUI.
QTEST_GUILESS_MAIN(TDetectionTest)
#include "tst_detection.moc"
