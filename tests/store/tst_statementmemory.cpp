// SPDX-License-Identifier: GPL-3.0-or-later
// The statement import's members of the data file: the category rules and
// the remembered CSV mappings. Written only when they hold something, read
// with the same value rules as every other member, and a file without them
// comes back byte for byte.

#include "store/Store.h"
#include "support_files.h"
#include "tests/SettingScope.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// A fixed time that FClock installs as the clock, so every run of these tests sees the same
// current time.
TDateTime FixedNow() {
    return {{2025, 3, 7}, 9, 5, 42};
}

// A whole data file up to its last member, with one category and no expenses. It is left open,
// without the closing brace, so each row can append either the statement members or just "\n}";
// the byte-for-byte test expects a save to write exactly this layout back.
const char kHead[] = R"({
  "format": 1,
  "app": "Quorvel",
  "nextId": 3,
  "settings": {
    "language": "en",
    "dark": true,
    "incomeDefaults": false,
    "currency": "€"
  },
  "categories": [
    {
      "id": 1,
      "type": "expense",
      "name": "Food",
      "icon": "food",
      "color": "#F97316"
    }
  ],
  "expenses": [])";

// Starts with the comma that continues kHead. It holds two rules, one with non-ASCII text and
// category 0, and one mapping whose "header" member is read into the mapping's Signature.
const char kMembers[] = R"(,
  "categoryRules": [
    {
      "text": "TESCO",
      "category": 1
    },
    {
      "text": "Bäckerei Müller",
      "category": 0
    }
  ],
  "statementMappings": [
    {
      "header": ";date|amount|",
      "mode": "debitCredit",
      "date": 0,
      "amount": -1,
      "sign": -1,
      "debit": 3,
      "credit": 4,
      "description": [
        2,
        1
      ]
    }
  ])";

// Builds the mapping a row expects after loading. The signature is always "sig", matching the
// "header" the valueRules texts give.
TCsvMapping Mapping(int date, TAmountMode mode, int amount, int sign, int debit, int credit,
                    std::vector<int32_t> description) {
    TCsvMapping m;
    m.Signature = "sig";
    m.DateColumn = date;
    m.Mode = mode;
    m.AmountColumn = amount;
    m.SignColumn = sign;
    m.DebitColumn = debit;
    m.CreditColumn = credit;
    m.DescriptionColumns = std::move(description);
    return m;
}

} // namespace

// Lets these vectors be columns of QTest data rows and be fetched with QFETCH.
Q_DECLARE_METATYPE(std::vector<TCategoryRule>)
Q_DECLARE_METATYPE(std::vector<TCsvMapping>)

class TStatementMemoryTest : public QObject {
    Q_OBJECT

    const TClockScope FClock{FixedNow};
    std::unique_ptr<QTemporaryDir> FDir;

    std::string DataPath() const { return FDir->filePath("data.json").toStdString(); }

private slots:
    // Runs before each test function and each of its data rows, so every row starts in a new,
    // empty folder and no data file carries over.
    void init() {
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
    }

    void loadAndSaveKeepTheFileByteForByte_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rules");
        QTest::addColumn<int>("mappings");
        QTest::newRow("without the members")
            << QString::fromUtf8(std::string(kHead) + "\n}") << 0 << 0;
        QTest::newRow("with both members")
            << QString::fromUtf8(std::string(kHead) + kMembers + "\n}") << 2 << 1;
    }
    // Loads a hand-written file, checks how many rules and mappings it read, saves it, and
    // compares the result with the original text. The row without the members shows that empty
    // lists are not written at all.
    void loadAndSaveKeepTheFileByteForByte() {
        QFETCH(QString, text);
        QFETCH(int, rules);
        QFETCH(int, mappings);
        TStore store(DataPath());
        WriteTextFile(store.FileName, text.toStdString());
        store.Load();
        QCOMPARE(int(store.CategoryRules.size()), rules);
        QCOMPARE(int(store.CsvMappings.size()), mappings);
        store.Save();
        // A missing file turns into an empty string, so the comparison fails rather than throwing.
        QCOMPARE(QString::fromStdString(ReadTextFile(store.FileName).value_or("")), text);
        // An export carries neither: they are this computer's habits.
        QVERIFY(store.BuildDocument(false).find("categoryRules") == std::string::npos);
        QVERIFY(store.BuildDocument(false).find("statementMappings") == std::string::npos);
    }

    void valueRules_data() {
        QTest::addColumn<QString>("members");
        QTest::addColumn<std::vector<TCategoryRule>>("rules");
        QTest::addColumn<std::vector<TCsvMapping>>("mappings");
        // A mapping with every field valid, used as the part that survives next to damaged
        // elements.
        const TCsvMapping full = Mapping(0, amSignColumn, 3, 4, -1, -1, {1, 2});
        const std::string fullText =
            R"({"header": "sig", "mode": "signColumn", "date": 0, "amount": 3, "sign": 4,
                "debit": -1, "credit": -1, "description": [1, 2]})";
        // An object and a number where arrays belong both give empty lists, while the check at the
        // end of valueRules shows the rest of the file still loads.
        QTest::newRow("lists of the wrong type")
            << R"("categoryRules": {"text": "A", "category": 1}, "statementMappings": 7)"
            << std::vector<TCategoryRule>{} << std::vector<TCsvMapping>{};
        QTest::newRow("elements that are no objects are skipped")
            << QString::fromStdString(
                   R"("categoryRules": [1, "x", [], {"text": "A", "category": 1}],
                "statementMappings": [null, )" +
                   fullText + "]")
            << std::vector<TCategoryRule>{{"A", 1}} << std::vector<TCsvMapping>{full};
        // Rule "A" keeps its text but gets category 0 because "1" is a string. The rule with text
        // 5 and the rule without text are dropped. In the repeated key the first "B" counts. The
        // mapping's date "0" becomes -1, and its description keeps only 1 and 2.
        QTest::newRow("a damaged value loses only itself")
            << R"("categoryRules": [{"text": "A", "category": "1"}, {"text": 5, "category": 2},
                                    {"category": 3}, {"text": "B", "category": 4, "text": "C"}],
                  "statementMappings": [{"header": "sig", "mode": "signColumn", "date": "0",
                  "amount": 3, "sign": 4, "debit": -1, "credit": -1, "description": [1, "x", 2, {}]}])"
            << std::vector<TCategoryRule>{{"A", 0}, {"B", 4}}
            << std::vector<TCsvMapping>{Mapping(-1, amSignColumn, 3, 4, -1, -1, {1, 2})};
        // The unknown mode falls back to amSigned. A date beyond the int range, the negative
        // amount, and the string or boolean columns all become -1. A number in place of a
        // description list gives an empty list.
        QTest::newRow("an unknown mode and columns out of range")
            << R"("statementMappings": [{"header": "sig", "mode": "sideways", "date": 99999999999,
                  "amount": -5, "sign": -1, "debit": "1", "credit": true, "description": 3}])"
            << std::vector<TCategoryRule>{}
            << std::vector<TCsvMapping>{Mapping(-1, amSigned, -1, -1, -1, -1, {})};
        // Each member is taken from its first occurrence: the mappings keep `full`, and the rules
        // stay empty from the first, empty array.
        QTest::newRow("the first of repeated members counts")
            << QString::fromStdString(R"("statementMappings": [)" + fullText +
                                      R"(], "statementMappings": [], "categoryRules": [],
                "categoryRules": [{"text": "A", "category": 1}])")
            << std::vector<TCategoryRule>{} << std::vector<TCsvMapping>{full};
    }
    void valueRules() {
        QFETCH(QString, members);
        QFETCH(std::vector<TCategoryRule>, rules);
        QFETCH(std::vector<TCsvMapping>, mappings);
        TStore store(DataPath());
        // Joins the head, a comma and the row's members, then closes the object.
        WriteTextFile(store.FileName, std::string(kHead) + ",\n" + members.toStdString() + "}");
        store.Load();
        // The rest of the file is read as ever.
        QCOMPARE(store.CategoryCount(), 1);
        QCOMPARE(store.Currency, std::string("€"));
        QVERIFY(store.CategoryRules == rules);
        // Mappings are compared field by field so that a failure names the field that differs.
        QCOMPARE(int(store.CsvMappings.size()), int(mappings.size()));
        for (size_t i = 0; i < mappings.size(); ++i) {
            const TCsvMapping& m = store.CsvMappings[i];
            QCOMPARE(m.DateColumn, mappings[i].DateColumn);
            QCOMPARE(int(m.Mode), int(mappings[i].Mode));
            QCOMPARE(m.AmountColumn, mappings[i].AmountColumn);
            QCOMPARE(m.SignColumn, mappings[i].SignColumn);
            QCOMPARE(m.DebitColumn, mappings[i].DebitColumn);
            QCOMPARE(m.CreditColumn, mappings[i].CreditColumn);
            QVERIFY(m.DescriptionColumns == mappings[i].DescriptionColumns);
            QCOMPARE(m.Signature, mappings[i].Signature);
        }
    }

    void roundTrip() {
        TStore store(DataPath());
        // Quotes, a newline, non-ASCII letters and category 0 all have to survive the trip through
        // the file.
        store.CategoryRules = {{"Tesco", 4}, {"Ürün \"x\"\n", 0}};
        store.CsvMappings = {Mapping(0, amDebitCredit, -1, -1, 2, 3, {1}),
                             Mapping(2, amSigned, 1, -1, -1, -1, {})};
        // The explicit length keeps all four bytes, control characters and a quote among them, and
        // they must come back unchanged.
        store.CsvMappings[1].Signature = std::string("\x1f\t;\"", 4);
        store.Save();
        TStore loaded(DataPath());
        loaded.Load();
        QVERIFY(loaded.CategoryRules == store.CategoryRules);
        QVERIFY(loaded.CsvMappings == store.CsvMappings);
    }
};

QTEST_GUILESS_MAIN(TStatementMemoryTest)
#include "tst_statementmemory.moc"
