// SPDX-License-Identifier: GPL-3.0-or-later
// From rows to entries: categories by the user's rules (and a QIF's own
// category names), rules learned from a description, twins against the
// store and within the file, the import itself and the remembered mapping.

#include "StatementTestSupport.h"

#include "statement/CsvMapping.h"
#include "statement/ImportMemory.h"
#include "statement/StatementFile.h"
#include "statement/StatementImport.h"
#include "store/Store.h"
#include "tests/SettingScope.h"

#include <QTest>

namespace {

// Pins the clock the class-wide TClockScope installs, so imported entries get a known creation
// day; importAddsIncludedRowsOnly expects exactly 2025-06-01 as the Created date.
TDateTime FixedNow() {
    return {{2025, 6, 1}, 12, 0, 0};
}

// Builds a plain statement row with no Problem set; the texts go through fromUtf8 so that literals
// such as "Bäckerei" keep their letters.
TStatementRow Row(TDate date, int64_t amount, bool income, const char* description,
                  const char* category = "") {
    TStatementRow row;
    row.Date = date;
    row.Amount = amount;
    row.IsIncome = income;
    row.Description = QString::fromUtf8(description);
    row.CategoryName = QString::fromUtf8(category);
    return row;
}

// A store with Food and Fun (expenses) and Salary (income).
struct TFixtureStore {
    // The store gets an empty file name; nothing in this file loads or saves it, so it lives only
    // in memory.
    TStore Store{""};
    // Zero until the constructor fills each field with the id that AddCategory hands back.
    int32_t Food = 0, Fun = 0, Salary = 0;
    TFixtureStore() {
        // The last argument marks income, so Salary is the only income category; the rows about
        // "the other kind" depend on that.
        Food = Store.AddCategory("Food", "food", "", false).Id;
        Fun = Store.AddCategory("Fun", "other", "", false).Id;
        Salary = Store.AddCategory("Salary", "work", "", true).Id;
    }
};

} // namespace

// FClock is a member, so every slot, and every data row of it, runs under the fixed clock.
class TStatementImportTest : public QObject {
    Q_OBJECT

    const TClockScope FClock{FixedNow};

private slots:
    void categories_data();
    void categories();
    void proposedRuleText_data();
    void proposedRuleText();
    void learnedRuleAppliesNextTime();
    void duplicates();
    void importAddsIncludedRowsOnly();
    void rememberedMappingOpensReady();
};

// Each rule is written as "text=category". The rules are pushed in list order, so the order inside
// a row decides which rule is tried first.
void TStatementImportTest::categories_data() {
    QTest::addColumn<QStringList>("rules"); // "text=category"
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("income");
    QTest::addColumn<QString>("fileCategory");
    QTest::addColumn<QString>("category"); // empty: uncategorized
    QTest::newRow("contains, ignoring case")
        << QStringList{"tesco=Food"} << "CARD TESCO STORES 3021" << false << ""
        << "Food";
    QTest::newRow("the first rule that matches")
        << QStringList{"cinema=Fun", "tesco=Food"} << "Tesco cinema voucher" << false << ""
        << "Fun";
    // ACME matches both rules, but the row is income and Food is an expense category, so the plan
    // skips the first rule and takes Salary.
    QTest::newRow("a rule of the other kind is passed over")
        << QStringList{"acme=Food", "acme=Salary"} << "ACME PAYROLL" << true << ""
        << "Salary";
    QTest::newRow("no rule matches") << QStringList{"tesco=Food"} << "Shell" << false << ""
                                     << "";
    QTest::newRow("letters beyond ASCII fold too")
        << QStringList{"BÄCKEREI=Food"} << "Bäckerei Müller" << false << ""
        << "Food";
    // The file's own category "fun" finds the store's "Fun", so matching by name ignores case.
    QTest::newRow("the file's category by name") << QStringList{} << "Cinema" << false << "fun"
                                                 << "Fun";
    QTest::newRow("a rule wins over the file's category")
        << QStringList{"cinema=Food"} << "Cinema" << false << "Fun"
        << "Food";
    // The file names Salary, but the row is an expense, so the kinds differ and the row stays
    // uncategorized.
    QTest::newRow("the file's category of the other kind")
        << QStringList{} << "ACME" << false << "Salary"
        << "";
    // No category is called "Gone", so the loop below stores the rule with id 99, which no
    // category has; the plan must then leave the row uncategorized.
    QTest::newRow("a rule of a deleted category")
        << QStringList{"shell=Gone"} << "Shell" << false << ""
        << "";
}

void TStatementImportTest::categories() {
    QFETCH(QStringList, rules);
    QFETCH(QString, description);
    QFETCH(bool, income);
    QFETCH(QString, fileCategory);
    QFETCH(QString, category);
    TFixtureStore f;
    // Looks the rule's category name up among expense categories first and then among income ones.
    // section(u'=', 1) is the name and section(u'=', 0, 0) is the text to match.
    for (const QString& rule : rules) {
        const TCategory* c = f.Store.FindCategoryByName(rule.section(u'=', 1).toStdString(), false);
        if (!c)
            c = f.Store.FindCategoryByName(rule.section(u'=', 1).toStdString(), true);
        f.Store.CategoryRules.push_back({rule.section(u'=', 0, 0).toStdString(), c ? c->Id : 99});
    }
    // The description and the file category come from QString columns, so they are set after the
    // row is built rather than passed as char pointers.
    TStatementRow row = Row({2025, 5, 2}, 100, income, "");
    row.Description = description;
    row.CategoryName = fileCategory;
    // One row in, one plan row out; Rows[0] lines up with the single input row.
    const TImportPlan plan = PlanImport(f.Store, {row});
    // An uncategorized row's id finds no category here, and the null result maps to the empty
    // expected name.
    const TCategory* got = f.Store.FindCategory(plan.Rows[0].CategoryId);
    QCOMPARE(got ? QString::fromStdString(got->Name) : QString(), category);
}

// Worked cases: the proposed text stops before the first word that is a number ("3021"), at the "
// · " separator, or after three words. A description that starts with a number proposes nothing.
void TStatementImportTest::proposedRuleText_data() {
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("text");
    QTest::newRow("up to the shop number") << "TESCO STORES 3021"
                                           << "TESCO STORES";
    QTest::newRow("first part only") << "SHELL OIL 5551 · FUEL"
                                     << "SHELL OIL";
    QTest::newRow("three words at most") << "Bäckerei Müller am Markt GmbH"
                                         << "Bäckerei Müller am";
    QTest::newRow("nothing before a number") << "12345 REF"
                                             << "";
}

void TStatementImportTest::proposedRuleText() {
    QFETCH(QString, description);
    QFETCH(QString, text);
    QCOMPARE(ProposedRuleText(description), text);
}

void TStatementImportTest::learnedRuleAppliesNextTime() {
    TFixtureStore f;
    const TStatementRows rows = {Row({2025, 5, 2}, 2345, false, "TESCO STORES 3021"),
                                 Row({2025, 5, 9}, 1200, false, "TESCO STORES 0987")};
    // No rule exists yet, so the second Tesco row is uncategorized (id 0).
    QCOMPARE(PlanImport(f.Store, rows).Rows[1].CategoryId, 0);
    // Learns "TESCO STORES" from the first row. The second row has another shop number, so it is
    // categorized only if the rule text stops before the number.
    QVERIFY(RememberRule(f.Store, ProposedRuleText(rows[0].Description), f.Food));
    QCOMPARE(PlanImport(f.Store, rows).Rows[1].CategoryId, f.Food);
    // Teaching the same text again moves the rule, it adds none.
    QVERIFY(RememberRule(f.Store, "tesco stores", f.Fun));
    QCOMPARE(int(f.Store.CategoryRules.size()), 1);
    QCOMPARE(PlanImport(f.Store, rows).Rows[0].CategoryId, f.Fun);
    // Text that is only blanks is refused with false, and no rule is stored.
    QVERIFY(!RememberRule(f.Store, "  ", f.Fun));
}

// The twin key, as the rows below check it, is date, amount, kind and description with the outer
// blanks ignored. The category is not part of it.
void TStatementImportTest::duplicates() {
    TFixtureStore f;
    // Already in the store, in another category and with blanks around.
    f.Store.AddEntry(TDate{2025, 5, 2}, 2345, f.Food, " TESCO STORES ", false);
    // Set directly so the stored description really carries the blanks, whatever AddEntry does
    // with the text it is given.
    f.Store.EntryAt(0).Description = " TESCO STORES ";
    // Its date, amount and description match the last row, but it is marked unreadable.
    TStatementRow unreadable = Row({2025, 5, 3}, 0, false, "Balance");
    unreadable.Problem = rdBadDate;
    const TStatementRows rows = {
        Row({2025, 5, 2}, 2345, false, "TESCO STORES"), // twin of the store's entry
        Row({2025, 5, 2}, 2345, true, "TESCO STORES"),  // other kind
        Row({2025, 5, 3}, 2345, false, "TESCO STORES"), // other day
        Row({2025, 5, 2}, 2346, false, "TESCO STORES"), // other amount
        Row({2025, 5, 4}, 990, false, "Kiosk"),
        Row({2025, 5, 4}, 990, false, "Kiosk  "), // twin of the row before
        unreadable,
        Row({2025, 5, 3}, 0, false, "Balance"), // the same key as a row that did not read
    };
    // Each plan row lines up with the input row at the same index.
    const TImportPlan plan = PlanImport(f.Store, rows);
    QList<bool> duplicate;
    QList<bool> include;
    for (const TImportRow& r : plan.Rows) {
        duplicate.append(r.Duplicate);
        include.append(r.Include);
    }
    // Row 0 is a twin of the store's entry and row 5 a twin of row 4 within the file. The
    // unreadable row counts as no twin, and it leaves no key behind, so the last row is not a twin
    // either.
    QCOMPARE(duplicate, (QList<bool>{true, false, false, false, false, true, false, false}));
    // Twins and the unreadable row start out excluded; every other row starts included.
    QCOMPARE(include, (QList<bool>{false, true, true, true, true, false, false, true}));
}

void TStatementImportTest::importAddsIncludedRowsOnly() {
    TFixtureStore f;
    // The rule makes the statement's "PAYROLL ACME" row land in Salary.
    f.Store.CategoryRules.push_back({"acme", f.Salary});
    TStatementFile file;
    QString error;
    // QUORVEL_TEST_DATA is a string literal macro, joined with the file name by literal
    // concatenation.
    QVERIFY2(ReadStatementFile(QStringLiteral(QUORVEL_TEST_DATA "/statement-v1.ofx"), file, error),
             qPrintable(error));
    TImportPlan plan = PlanImport(f.Store, file.Rows);
    // Carries out the plan and reports counts. Newest is expected to be the latest date among the
    // rows that were added.
    TStatementCounts counts = ImportPlan(f.Store, plan);
    QCOMPARE(counts.Imported, 3);
    QCOMPARE(counts.DuplicatesSkipped, 0);
    QCOMPARE(counts.Newest, (TDate{2025, 6, 30}));
    QCOMPARE(f.Store.EntryCount(), 3);
    // Index 1 of the store's entry order holds the payroll row.
    const TExpense& salary = f.Store.EntryAt(1);
    QVERIFY(salary.IsIncome);
    QCOMPARE(salary.Amount, int64_t(150000));
    QCOMPARE(salary.CategoryId, f.Salary);
    QCOMPARE(salary.Description, std::string("PAYROLL ACME"));
    // The creation day comes from FixedNow, not from the statement's date.
    QCOMPARE(salary.Created.Date, (TDate{2025, 6, 1}));

    // The same statement again: every row a twin; one ticked goes in.
    plan = PlanImport(f.Store, file.Rows);
    // Ticks a twin by hand. The other two stay excluded and are reported as DuplicatesSkipped.
    plan.Rows[2].Include = true;
    counts = ImportPlan(f.Store, plan);
    QCOMPARE(counts.Imported, 1);
    QCOMPARE(counts.DuplicatesSkipped, 2);
    QCOMPARE(f.Store.EntryCount(), 4);

    // Unreadable rows are counted, never imported, even when ticked.
    TStatementRow bad = Row({2025, 1, 1}, 5, false, "x");
    bad.Problem = rdBadAmount;
    plan = PlanImport(f.Store, {bad});
    // Included is forced on; ImportPlan must still refuse the row because of its Problem.
    plan.Rows[0].Include = true;
    counts = ImportPlan(f.Store, plan);
    QCOMPARE(counts.Unreadable, 1);
    QCOMPARE(counts.Imported, 0);
    QCOMPARE(f.Store.EntryCount(), 4);
}

// A CSV mapping is remembered under the signature of the file's header, so a later file with the
// same header opens with the user's choices.
void TStatementImportTest::rememberedMappingOpensReady() {
    TStore store("");
    TStatementFile read;
    QString error;
    QVERIFY(
        ReadStatementFile(QStringLiteral(QUORVEL_TEST_DATA "/bank-de-cp1252.csv"), read, error));
    // Nothing is remembered yet, so the lookup gives nullptr.
    QCOMPARE(RememberedMapping(store, read.Mapping.Signature), nullptr);
    TCsvMapping chosen = read.Mapping;
    chosen.DescriptionColumns = {3};
    chosen.DateColumn = 1;
    RememberMapping(store, chosen);
    // Changes the choice so the second RememberMapping can be told apart from the first.
    chosen.DescriptionColumns = {3, 2};
    RememberMapping(store, chosen); // replaces, adds no second one
    QCOMPARE(int(store.CsvMappings.size()), 1);
    // The next statement of the same bank: other rows, the same header.
    TStatementFile next;
    QVERIFY(ReadStatementBytes(QByteArray("Buchungstag;Valuta;Empf\xe4nger;Verwendungszweck;"
                                          "Betrag (EUR)\n01.04.2025;02.04.2025;A;B;-1,00\n"),
                               next, error));
    // The header bytes match the file read above, so the signature finds the stored mapping.
    const TCsvMapping* remembered = RememberedMapping(store, next.Mapping.Signature);
    QVERIFY(remembered);
    // The whole mapping is compared, so the stored one must be the second choice with description
    // columns {3, 2}.
    QVERIFY(*remembered == chosen);
    // Worked example with zero-based columns: DateColumn 1 takes the second date, 02.04.2025.
    // Columns 3 and 2 give "B" and "A", joined in that order with " · ". The amount -1,00 becomes
    // an expense of 1.00.
    QCOMPARE(RowText(MapCsvRows(next.CsvRows, next.Layout, *remembered)[0]),
             u"2025-04-02 expense 1.00 B · A"_qs);
}

// Runs the slots inside a QCoreApplication with no GUI.
QTEST_GUILESS_MAIN(TStatementImportTest)
#include "tst_statementimport.moc"
