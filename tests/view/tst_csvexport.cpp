// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV file's bytes: quoting, the formula guard, the order and the slice
// of the view (tab, period, category filter, search), the current language's
// header and decimal separator, and the proposed file name.

#include "store/Store.h"
#include "tests/view/ViewTestSupport.h"
#include "view/CsvExport.h"
#include "view/ViewCache.h"

#include <QtTest>

namespace {

// The byte order mark that every exported file must begin with, even one with no entries.
const QByteArray kBom("\xEF\xBB\xBF");

// March 2025 on the Expenses tab: four visible entries and two that are
// not (an income, and an expense of April).
void FillStore(TStore& store) {
    const int32_t food = store.AddCategory("Food", "food", "", false).Id;
    const int32_t salary = store.AddCategory("Salary", "work", "", true).Id;
    // The quotes in this description must come out doubled inside its quoted field.
    store.AddEntry(TDate{2025, 3, 3}, 1250, food, "Bread \"fresh\"", false);
    // Category id 0 is exported with the category name Uncategorized.
    store.AddEntry(TDate{2025, 3, 5}, 400, 0, "Taxi; airport", false);
    // A negative amount stays a bare number (−300 becomes -3.00), and the bare line feed is kept
    // inside the quoted field.
    store.AddEntry(TDate{2025, 3, 5}, -300, food, "Refund\nsecond line", false);
    // A description starting with = is written with an apostrophe before it, so a spreadsheet
    // reads it as text.
    store.AddEntry(TDate{2025, 3, 10}, 990, food, "=HYPERLINK(\"x\")", false);
    store.AddEntry(TDate{2025, 3, 10}, 250000, salary, "March pay", true);
    store.AddEntry(TDate{2025, 4, 1}, 700, food, "Next month", false);
}

// The view shows the month around 15 March 2025, on the Expenses tab by default.
TViewState March() {
    TViewState state;
    state.Period = pkMonth;
    state.PeriodDate = {2025, 3, 15};
    return state;
}

// When lines is given, it receives csv.EntryLines. Callers preset it to -1, so a count that is
// never written shows up.
QByteArray Csv(const TStore& store, const TViewState& state, int* lines = nullptr) {
    TViewCache cache;
    const TCsvText csv = BuildCsvText(store, state, cache);
    if (lines)
        *lines = csv.EntryLines;
    return QByteArray::fromStdString(csv.Bytes);
}

} // namespace

class TestCsvExport : public QObject {
    Q_OBJECT

    TAppTestScope FScope;

private slots:
    void init() { StartAppTest(); }

    void smallSliceByteForByte() {
        TStore store("/nonexistent/data.json");
        FillStore(store);
        int lines = -1;
        const QByteArray csv = Csv(store, March(), &lines);
        // Newest first; of the two on 5 March the later added comes first.
        const QByteArray expected =
            kBom + "\"Date\";\"Type\";\"Category\";\"Description\";\"Amount\";\"Currency\"\r\n"
                   "\"10.03.2025\";\"Expense\";\"Food\";\"'=HYPERLINK(\"\"x\"\")\";9.90;"
                   "\"\xE2\x82\xAC\"\r\n"
                   "\"05.03.2025\";\"Expense\";\"Food\";\"Refund\nsecond line\";-3.00;"
                   "\"\xE2\x82\xAC\"\r\n"
                   "\"05.03.2025\";\"Expense\";\"Uncategorized\";\"Taxi; airport\";4.00;"
                   "\"\xE2\x82\xAC\"\r\n"
                   "\"03.03.2025\";\"Expense\";\"Food\";\"Bread \"\"fresh\"\"\";12.50;"
                   "\"\xE2\x82\xAC\"\r\n";
        // Text fields are quoted and amounts are unquoted with two decimals. Each entry ends with
        // CR LF, while the line feed inside the Refund field stays bare.
        QCOMPARE(csv, expected);
        QCOMPARE(lines, 4);
        QVERIFY(csv.startsWith(kBom));
        QVERIFY(csv.endsWith("\r\n"));
    }

    void albanianHeaderAndDecimalComma() {
        const TLanguageScope language(lgAlbanian);
        TStore store("/nonexistent/data.json");
        // The store's currency text fills the Currency column in place of the default sign.
        store.Currency = "Lek";
        FillStore(store);
        TViewState state = March();
        // With incomes shown only the salary is exported. 250000 cents becomes 2500,00, with
        // Albanian's decimal comma.
        state.ShowIncome = true;
        const QByteArray csv = Csv(store, state);
        QCOMPARE(csv, kBom + "\"Data\";\"Lloji\";\"Kategoria\";\"P\xC3\xABrshkrimi\";"
                             "\"Shuma\";\"Monedha\"\r\n"
                             "\"10.03.2025\";\"E ardhur\";\"Salary\";\"March pay\";2500,00;"
                             "\"Lek\"\r\n");
        state.ShowIncome = false;
        // kFilterNone keeps only entries without a category, so only the taxi ride is left, under
        // the Albanian word for it.
        state.CategoryFilter = kFilterNone;
        QCOMPARE(Csv(store, state),
                 kBom + "\"Data\";\"Lloji\";\"Kategoria\";\"P\xC3\xABrshkrimi\";"
                        "\"Shuma\";\"Monedha\"\r\n"
                        "\"05.03.2025\";\"Shpenzim\";\"Pa kategori\";\"Taxi; airport\";4,00;"
                        "\"Lek\"\r\n");
    }

    // The file holds what the list shows: the same filters, the search
    // through description, category name and amount text included.
    void sliceOfTheView_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("filter"); // "food" stands for Food's key
        QTest::addColumn<int>("period");
        QTest::addColumn<QStringList>("descriptions");
        // The search is trimmed and ignores case, so "  TAXI " finds "Taxi; airport".
        QTest::newRow("search in descriptions")
            << "  TAXI "
            << "all" << int(pkMonth) << QStringList{"Taxi; airport"};
        // "uncat" matches the category name Uncategorized, not any description.
        QTest::newRow("search in category names")
            << "uncat"
            << "all" << int(pkMonth) << QStringList{"Taxi; airport"};
        // "12.5" matches the amount text 12.50 of the bread entry.
        QTest::newRow("search in amount texts")
            << "12.5"
            << "all" << int(pkMonth) << QStringList{"Bread \"fresh\""};
        QTest::newRow("nothing matches") << "zzz"
                                         << "all" << int(pkMonth) << QStringList{};
        QTest::newRow("category filter")
            << ""
            << "food" << int(pkMonth)
            << QStringList{"=HYPERLINK(\"x\")", "Refund\nsecond line", "Bread \"fresh\""};
        // An unknown category key exports as if every category were allowed. Over all time this
        // adds April's entry, and the income stays out on this tab.
        QTest::newRow("a deleted category's filter falls back to all")
            << ""
            << "cat:999" << int(pkAllTime)
            << QStringList{"Next month", "=HYPERLINK(\"x\")", "Refund\nsecond line",
                           "Taxi; airport", "Bread \"fresh\""};
        // "month" finds only the April entry's description.
        QTest::newRow("all time with a search")
            << "month"
            << "all" << int(pkAllTime) << QStringList{"Next month"};
    }
    void sliceOfTheView() {
        QFETCH(QString, search);
        QFETCH(QString, filter);
        QFETCH(int, period);
        QFETCH(QStringList, descriptions);
        TStore store("/nonexistent/data.json");
        FillStore(store);
        TViewState state = March();
        state.Period = TPeriodKind(period);
        state.SearchText = search;
        // Food's key is built from its id at run time, since the data table cannot know that id
        // beforehand.
        state.CategoryFilter = filter == "food"
                                   ? CategoryKey(store.FindCategoryByName("Food", false)->Id)
                                   : filter.toStdString();
        int lines = -1;
        const QByteArray csv = Csv(store, state, &lines);
        QCOMPARE(lines, int(descriptions.size()));
        // Every description is quoted, and only one line of the fixture
        // holds a line break: count the lines by their CR LF ends.
        QCOMPARE(csv.count("\r\n"), lines + 1);
        int from = 0;
        for (const QString& description : descriptions) {
            // Rebuilds the field the way the export writes it: quotes doubled, and an apostrophe
            // before a leading =.
            QByteArray quoted = description.toUtf8().replace("\"", "\"\"");
            if (quoted.startsWith('='))
                quoted.prepend('\'');
            const int at = int(csv.indexOf(";\"" + quoted + "\";", from));
            QVERIFY2(at >= from, qPrintable(description));
            // The search restarts past the last match, so the descriptions must appear in the
            // listed order, newest first.
            from = at + 1;
        }
    }

    void quotedField_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("field");
        // Every field is quoted, even an empty one.
        QTest::newRow("empty") << QByteArray("") << QByteArray("\"\"");
        QTest::newRow("plain") << QByteArray("Bread") << QByteArray("\"Bread\"");
        QTest::newRow("quotes doubled")
            << QByteArray("say \"hi\"") << QByteArray("\"say \"\"hi\"\"\"");
        QTest::newRow("semicolon and line breaks kept")
            << QByteArray("a;b\r\nc") << QByteArray("\"a;b\r\nc\"");
        // A leading formula character gets an apostrophe; elsewhere it is text.
        QTest::newRow("equals") << QByteArray("=1+1") << QByteArray("\"'=1+1\"");
        QTest::newRow("plus") << QByteArray("+1") << QByteArray("\"'+1\"");
        QTest::newRow("minus") << QByteArray("-2+3") << QByteArray("\"'-2+3\"");
        QTest::newRow("at") << QByteArray("@SUM(A1)") << QByteArray("\"'@SUM(A1)\"");
        // Tab and carriage return count as formula starts too, so they get the apostrophe.
        QTest::newRow("tab") << QByteArray("\t=1") << QByteArray("\"'\t=1\"");
        QTest::newRow("carriage return") << QByteArray("\r=1") << QByteArray("\"'\r=1\"");
        // A field starting with a quote is not guarded, because its first character is the quote
        // and not =.
        QTest::newRow("quote then equals") << QByteArray("\"=1\"") << QByteArray("\"\"\"=1\"\"\"");
        QTest::newRow("formula inside") << QByteArray("a=1") << QByteArray("\"a=1\"");
        // A leading line feed is not among the guarded characters and stays as it is.
        QTest::newRow("line feed first") << QByteArray("\nx") << QByteArray("\"\nx\"");
    }
    void quotedField() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, field);
        // The "x;" prefix checks that AppendCsvField adds to the end of the string and keeps what
        // is already there.
        std::string out = "x;";
        AppendCsvField(out, text.toStdString());
        QCOMPARE(QByteArray::fromStdString(out), "x;" + field);
    }

    // Crafted data reaches every text column: category names and the
    // currency are guarded like descriptions; the amount stays a number.
    void formulaGuardOnEveryTextColumn() {
        TStore store("/nonexistent/data.json");
        store.Currency = "=C1";
        const int32_t id = store.AddCategory("@cmd", "food", "", false).Id;
        // AddEntry returns the new entry, so its description can be replaced with the tab-led text
        // after it is added. The amount −5 is written as -0.05.
        store.AddEntry(TDate{2025, 3, 1}, -5, id, "x", false).Description = "\t+1";
        // Splitting on line feeds leaves the CR at the end of each piece; index 1 is the first
        // entry after the header.
        QCOMPARE(Csv(store, March()).split('\n').at(1),
                 QByteArray("\"01.03.2025\";\"Expense\";\"'@cmd\";\"'\t+1\";-0.05;\"'=C1\"\r"));
    }

    void hugeDescriptionWrittenWhole() {
        // However little of a description of 10 MB the list shows, the file
        // holds all of it.
        std::string description = "Receipt:\n";
        // 10 << 20 is 10,485,760 bytes, so the description grows just past 10 MB before "end"
        // closes it.
        while (description.size() < (size_t(10) << 20))
            description += "bread, milk, eggs, ";
        description += "end";
        TStore store("/nonexistent/data.json");
        store.AddEntry(TDate{2025, 3, 3}, 1250, 0, description, false);
        const QByteArray csv = Csv(store, March());
        const QByteArray line = "\"03.03.2025\";\"Expense\";\"Uncategorized\";\"" +
                                QByteArray::fromStdString(description) +
                                "\";12.50;\"\xE2\x82\xAC\"\r\n";
        QVERIFY(csv.endsWith(line));
    }

    void idWithoutCategoryIsUncategorized() {
        // Id 0 and an id that names no category are alike: both lines say
        // Uncategorized, and the filter "none" exports both.
        TStore store("/nonexistent/data.json");
        const int32_t food = store.AddCategory("Food", "food", "", false).Id;
        store.AddEntry(TDate{2025, 3, 3}, 600, food, "Bread", false);
        store.AddEntry(TDate{2025, 3, 4}, 500, 0, "Taxi", false);
        // Id 777 names no category, so the export treats it like id 0.
        store.AddEntry(TDate{2025, 3, 5}, 400, 777, "Kiosk", false);
        TViewState state = March();
        state.CategoryFilter = kFilterNone;
        int lines = -1;
        const QByteArray csv = Csv(store, state, &lines);
        // Food's bread entry is filtered out. The two uncategorized entries come newest first:
        // Kiosk on the 5th, then Taxi on the 4th.
        QCOMPARE(lines, 2);
        QVERIFY(csv.endsWith("\"05.03.2025\";\"Expense\";\"Uncategorized\";\"Kiosk\";4.00;"
                             "\"\xE2\x82\xAC\"\r\n"
                             "\"04.03.2025\";\"Expense\";\"Uncategorized\";\"Taxi\";5.00;"
                             "\"\xE2\x82\xAC\"\r\n"));
    }

    void emptySliceHasTheHeaderOnly() {
        TStore store("/nonexistent/data.json");
        int lines = -1;
        // With no entries the file is the byte order mark and the header line, and the count is 0.
        QCOMPARE(Csv(store, March(), &lines),
                 kBom + "\"Date\";\"Type\";\"Category\";\"Description\";\"Amount\";"
                        "\"Currency\"\r\n");
        QCOMPARE(lines, 0);
    }

    void fileName_data() {
        QTest::addColumn<QString>("appName");
        QTest::addColumn<TDate>("day");
        QTest::addColumn<QString>("name");
        // The name is lowered, then given the day with month and day padded to two digits.
        QTest::newRow("Quorvel") << "Quorvel" << TDate{2026, 6, 5} << "quorvel-2026-06-05.csv";
        // Only A to Z are lowered, so ÉLAN becomes Élan while É and Δ stay. The spaces are kept as
        // they are.
        QTest::newRow("only A to Z are lowered") << "\u00C9LAN \u0394 App" << TDate{2025, 12, 31}
                                                 << "\u00C9lan \u0394 app-2025-12-31.csv";
    }
    void fileName() {
        QFETCH(QString, appName);
        QFETCH(TDate, day);
        QFETCH(QString, name);
        QCOMPARE(Q(CsvFileName(appName.toStdString(), day)), name);
    }
};

QTEST_MAIN(TestCsvExport)
#include "tst_csvexport.moc"
