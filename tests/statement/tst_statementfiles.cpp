// SPDX-License-Identifier: GPL-3.0-or-later
// Bank files in the styles banks write them, each read from disk to the
// exact entries it holds: what is found about the file and every row,
// readable or not.

#include "StatementTestSupport.h"

#include "statement/CsvMapping.h"
#include "statement/StatementFile.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Lets both enums serve as data-table columns.
Q_DECLARE_METATYPE(TStatementFormat)
Q_DECLARE_METATYPE(TTextEncoding)

namespace {

QString Fixture(const char* name) {
    // The macro is joined to "/" as adjacent literals, so it must expand to a string literal.
    return QStringLiteral(QUORVEL_TEST_DATA "/") + QLatin1String(name);
}

// A failed read only logs the error and returns a default file, so the test's own comparisons then
// report the failure.
TStatementFile Read(const QString& path) {
    TStatementFile file;
    QString error;
    if (!ReadStatementFile(path, file, error))
        qWarning("%s", qPrintable(error));
    return file;
}

TStatementRows RowsOf(const TStatementFile& file) {
    // CSV files keep their raw rows and must be mapped to entries; other formats already carry
    // their entries in Rows.
    return file.Format == sfCsv ? MapCsvRows(file.CsvRows, file.Layout, file.Mapping) : file.Rows;
}

} // namespace

class TStatementFilesTest : public QObject {
    Q_OBJECT

private slots:
    void readsFixture_data();
    void readsFixture();
    void csvLayoutOfFixture_data();
    void csvLayoutOfFixture();
    void qifSplitsAreCounted();
    void mappingChosenByUserApplies();
    void refusesWhatIsNoStatementFile_data();
    void refusesWhatIsNoStatementFile();
};

// Each expected entry is one RowText line. Unreadable rows appear as their line and problem
// number.
void TStatementFilesTest::readsFixture_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<TStatementFormat>("format");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("semicolon, comma decimal, Windows-1252, closing balance")
        << Fixture("bank-de-cp1252.csv") << sfCsv
        << QStringList{
               u"2025-03-03 expense 4.80 Bäckerei Müller · Brötchen"_qs,
               u"2025-03-05 income 2450.00 Arbeitgeber GmbH · Gehalt März"_qs,
               u"2025-03-14 expense 1234.56 TESCO Café · Einkauf; Filiale 12"_qs,
               u"2025-03-28 expense 89.10 Stadtwerke · Strom € Abschlag"_qs,
               u"line 9: problem 2"_qs, // the closing balance has no date
           };
    QTest::newRow("UTF-16 tabs, paid out and paid in")
        << Fixture("bank-uk-utf16.txt") << sfCsv
        << QStringList{
               u"2025-04-02 expense 23.45 TESCO STORES 3021"_qs,
               u"2025-04-03 income 1850.00 SALARY ACME LTD"_qs,
               u"2025-04-15 expense 120.00 COUNCIL TAX"_qs,
               u"2025-04-15 expense 3.10 CAFÉ NERO"_qs,
           };
    QTest::newRow("ISO dates, quoted, sign column")
        << Fixture("card-iso-sign.csv") << sfCsv
        << QStringList{
               u"2025-05-02 expense 45.90 Coop · Groceries, week 18"_qs,
               u"2025-05-06 income 19.99 Refund \"Zalando\" · Return 1234"_qs,
               u"2025-05-09 expense 2.50 Kiosk"_qs,
               u"line 5: problem 7"_qs, // "X" is neither debit nor credit
           };
    QTest::newRow("OFX 1 (SGML)") << Fixture("statement-v1.ofx") << sfOfx
                                  << QStringList{
                                         u"2025-06-03 expense 54.21 SHELL OIL 5551 · FUEL"_qs,
                                         u"2025-06-05 income 1500.00 PAYROLL ACME"_qs,
                                         u"2025-06-30 expense 12.50 TESCO EXPRESS"_qs,
                                     };
    QTest::newRow("OFX 2 (XML), credit card")
        << Fixture("statement-v2.ofx") << sfOfx
        << QStringList{
               u"2025-07-02 expense 19.99 Spotify · Premium"_qs,
               u"2025-07-14 income 250.00 Payment received"_qs,
           };
    QTest::newRow("QIF with splits and a transfer")
        << Fixture("splits.qif") << sfQif
        << QStringList{
               u"2025-01-15 expense 45.20 TESCO STORES · Weekly shop [Food]"_qs,
               u"2025-01-31 income 2100.00 ACME PAYROLL [Salary]"_qs,
               u"2025-02-01 expense 1234.56 Landlord · February"_qs,
               u"2025-02-03 expense 10.00 [Savings]"_qs,
               u"line 28: problem 4"_qs, // no amount
           };
}

void TStatementFilesTest::readsFixture() {
    QFETCH(QString, file);
    QFETCH(TStatementFormat, format);
    QFETCH(QStringList, rows);
    const TStatementFile read = Read(file);
    QCOMPARE(read.Format, format);
    QCOMPARE(RowTexts(RowsOf(read)), rows);
}

// The date order and amount mode are stored as ints and cast back in the comparisons.
void TStatementFilesTest::csvLayoutOfFixture_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<TTextEncoding>("encoding");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<bool>("quoted");
    QTest::addColumn<int>("headerRow");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<int>("dateOrder");
    QTest::addColumn<int>("mode");

    QTest::newRow("German") << Fixture("bank-de-cp1252.csv") << teWindows1252 << ";" << true << 2
                            << "," << int(doDayMonthYear) << int(amSigned);
    QTest::newRow("British") << Fixture("bank-uk-utf16.txt") << teUtf16Le << "\t" << false << 0
                             << "." << int(doDayMonthYear) << int(amDebitCredit);
    QTest::newRow("card") << Fixture("card-iso-sign.csv") << teUtf8 << "," << true << 0 << "."
                          << int(doYearMonthDay) << int(amSignColumn);
}

void TStatementFilesTest::csvLayoutOfFixture() {
    QFETCH(QString, file);
    QFETCH(TTextEncoding, encoding);
    QFETCH(QString, delimiter);
    QFETCH(bool, quoted);
    QFETCH(int, headerRow);
    QFETCH(QString, decimal);
    QFETCH(int, dateOrder);
    QFETCH(int, mode);
    const TStatementFile read = Read(file);
    QCOMPARE(read.Encoding, encoding);
    QCOMPARE(QString(read.Layout.Dialect.Delimiter), delimiter);
    QCOMPARE(read.Layout.Dialect.Quoted, quoted);
    QCOMPARE(read.Layout.HeaderRow, headerRow);
    QCOMPARE(QString(read.Layout.NumberFormat.Decimal), decimal);
    // DateFormats is indexed by the mapping's date column, which must be a valid column index
    // here.
    QCOMPARE(int(read.Layout.DateFormats[size_t(read.Mapping.DateColumn)].Order), dateOrder);
    QVERIFY(!read.Layout.DateFormats[size_t(read.Mapping.DateColumn)].Ambiguous);
    QCOMPARE(int(read.Mapping.Mode), mode);
    // The detected mapping must be complete for the file's column count.
    QVERIFY(MappingComplete(read.Mapping, read.Layout.ColumnCount));
}

void TStatementFilesTest::qifSplitsAreCounted() {
    const TStatementFile read = Read(Fixture("splits.qif"));
    // The QIF fixture holds one split transaction, and its dates are read month first.
    QCOMPARE(read.SplitTransactions, 1);
    QCOMPARE(int(read.QifDates.Order), int(doMonthDayYear));
}

void TStatementFilesTest::mappingChosenByUserApplies() {
    // The purpose alone as the description, and the value date instead of
    // the booking date.
    TStatementFile read = Read(Fixture("bank-de-cp1252.csv"));
    read.Mapping.DescriptionColumns = {3};
    read.Mapping.DateColumn = 1;
    const TStatementRows rows = MapCsvRows(read.CsvRows, read.Layout, read.Mapping);
    // rows[2] is the third data row. With only column 3 as the description, its other text is
    // gone.
    QCOMPARE(RowText(rows[2]), u"2025-03-14 expense 1234.56 Einkauf; Filiale 12"_qs);
    // Columns past a row's end: the row does not read, the rest does.
    read.Mapping.DescriptionColumns = {7};
    // Column 7 lies beyond ColumnCount, so the mapping is incomplete.
    QVERIFY(!MappingComplete(read.Mapping, read.Layout.ColumnCount));
    read.Mapping.DescriptionColumns = {2};
    read.Mapping.AmountColumn = 4;
    // Dropping the last field of the first data row is expected to make that row, mapped as entry
    // 0, short.
    read.CsvRows[size_t(read.Layout.FirstDataRow)].Fields.removeLast();
    QCOMPARE(MapCsvRows(read.CsvRows, read.Layout, read.Mapping)[0].Problem, rdShortRow);
}

void TStatementFilesTest::refusesWhatIsNoStatementFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder") << "folder"
                            << "it is a folder, not a file";
    QTest::newRow("pipe") << "pipe"
                          << "it is not a regular file";
    QTest::newRow("device") << "/dev/zero"
                            << "it is not a regular file";
    // The expected reason for a missing file is the system's own message.
    QTest::newRow("missing") << "missing.csv"
                             << "No such file";
    QTest::newRow("too large") << "large.csv"
                               << "larger than 64 MiB";
    QTest::newRow("no table") << "note.csv"
                              << "holds no table";
    QTest::newRow("OFX without statement") << "empty.ofx"
                                           << "holds no statement";
}

void TStatementFilesTest::refusesWhatIsNoStatementFile() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    // Creates a named pipe, which exists on disk but is not a regular file.
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
    {
        QFile large(dir.filePath("large.csv"));
        QVERIFY(large.open(QIODevice::WriteOnly));
        // Resizing one byte past kMaxStatementBytes makes the file just too large without writing
        // its content.
        QVERIFY(large.resize(qint64(kMaxStatementBytes) + 1)); // sparse, costs nothing
        QFile note(dir.filePath("note.csv"));
        QVERIFY(note.open(QIODevice::WriteOnly));
        note.write("just a line of text\n");
        QFile ofx(dir.filePath("empty.ofx"));
        QVERIFY(ofx.open(QIODevice::WriteOnly));
        ofx.write("OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\n\n<OFX>\n</OFX>\n");
    }
    // An absolute name such as /dev/zero is used as it stands; all others lie in the temporary
    // folder.
    const QString path = name.startsWith(u'/') ? name : dir.filePath(name);
    TStatementFile file;
    QString error;
    QVERIFY(!ReadStatementFile(path, file, error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    // A refused file is expected to hold no rows of either kind.
    QVERIFY(file.Rows.empty() && file.CsvRows.empty());
}

QTEST_GUILESS_MAIN(TStatementFilesTest)
#include "tst_statementfiles.moc"
