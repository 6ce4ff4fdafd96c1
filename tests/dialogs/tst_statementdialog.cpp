// SPDX-License-Identifier: GPL-3.0-or-later
// The statement import as the user goes through it: the file dialog
// answered through its seam, the real mapping dialog driven with keys and
// clicks, the summary box answered, and the store and its data file
// compared afterwards. Also the dialog alone: twins ticked, the columns
// changed, the rules list, and the window mirrored in Arabic.

#include "controls/Button.h"
#include "controls/TextLabel.h"
#include "dialogs/RulesDialog.h"
#include "dialogs/StatementDialog.h"
#include "dialogs/StatementFlow.h"
#include "lang/Language.h"
#include "store/Store.h"
#include "tests/AccessibleEventLog.h"
#include "tests/DialogAnswers.h"
#include "tests/LookScope.h"

#include <QAccessible>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The moment FClock installs for every test: 1 April 2025, 09:30:00. Every dated row of the
// statement falls in March 2025, so all of them lie before this clock.
TDateTime FixedNow() {
    return {{2025, 4, 1}, 9, 30, 0};
}

// A German bank's export, as the bank writes it.
QByteArray GermanCsv(const char* firstPurpose = "Brötchen") {
    // A preamble row, a header row, four booked rows and a closing balance row with no date. The
    // dialog must find the header below the preamble, read dd.mm.yyyy dates and read German
    // amounts: "-1.234,56" is 123456 cents. The balance row is the one the tests count as
    // unreadable. %1 changes only the first row's purpose, so a second statement with "Kuchen"
    // differs from the first in that row alone.
    const QString text = QStringLiteral("Kontonummer;DE12 3456;;;\r\n"
                                        "Buchungstag;Valuta;Empfänger;Verwendungszweck;Betrag\r\n"
                                        "03.03.2025;03.03.2025;Bäckerei Müller;%1;-4,80\r\n"
                                        "05.03.2025;05.03.2025;Arbeitgeber GmbH;Gehalt;2.450,00\r\n"
                                        "14.03.2025;14.03.2025;TESCO Café;Einkauf;-1.234,56\r\n"
                                        "28.03.2025;28.03.2025;Stadtwerke;Strom;-89,10\r\n"
                                        ";;;Endsaldo;1.121,54\r\n")
                             .arg(QString::fromUtf8(firstPurpose));
    // Encoded as Windows-1252, so ä, ö, ü and é are single bytes rather than UTF-8. The dialog has
    // to recognise the encoding, and the first test checks that it names it.
    QStringEncoder encoder("windows-1252");
    return encoder.encode(text);
}

// Truncate lets a later statement written to the same path replace the earlier one wholly;
// flowRemembersTheColumns depends on this. A failed QVERIFY here ends only this helper.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QString Caption(const TTextLabel* label) {
    return label->Caption();
}

} // namespace

class TestStatementDialog : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function, so each one starts with its own folder and a store holding
    // Food, Rent and Salary. Only Salary is added with true as the last argument.
    void init() {
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
        // encodeName turns the path into the local 8-bit file name encoding that TStore is given.
        FStore =
            std::make_unique<TStore>(QFile::encodeName(FDir->filePath("data.json")).toStdString());
        FStore->AddCategory("Food", "food", "", false);
        FStore->AddCategory("Rent", "home", "", false);
        FStore->AddCategory("Salary", "work", "", true);
        // Saving here leaves a data file on disk before any flow runs; cancelKeepsStoreAndRules
        // compares its bytes.
        FStore->Save();
    }

    void flowImportsWhatThePreviewShows();
    void flowRemembersTheColumns();
    void flowRefusesWhatIsNoStatement();
    void cancelKeepsStoreAndRules();
    void twinsAreTickedToImport();
    void previewRowsAreAccessible();
    void columnChipsCloseUp();
    void rulesListDeletes();
    void arabicMirrors();

private:
    // Each call writes to the same statement.csv in the test's folder, so the newest call's bytes
    // are what the next flow reads.
    QString Statement(const QByteArray& bytes) {
        const QString path = FDir->filePath("statement.csv");
        WriteFile(path, bytes);
        return path;
    }

    // These scopes are members, so they are built with the test object and hold for every test
    // function.
    TClockScope FClock{FixedNow};
    TLanguageScope FLanguage{lgEnglish};
    TThemeScope FTheme{false};
    TDirectionScope FDirection{false};
    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<TStore> FStore;
    // Parent for the flows and dialogs; it is never shown.
    QWidget FOwner;
};

void TestStatementDialog::flowImportsWhatThePreviewShows() {
    const QString path = Statement(GermanCsv());
    QList<TFileQuestion> asked;
    // Every file question is answered with the statement's path and recorded, so the test can
    // check afterwards that exactly one question was asked.
    TFileDialogScope files([&](TFileDialogMode, const TFileQuestion& q) {
        asked.append(q);
        return path;
    });
    QString summary;
    // WhenModal must be registered before RunStatementFlow, because the flow blocks inside the
    // dialog until the handler closes it.
    WhenModal<TStatementDialog>([&summary](TStatementDialog* dialog) {
        // The four booked rows are to be imported and the balance row is unreadable. Nothing is in
        // the store yet, so no row is a duplicate.
        QCOMPARE(Caption(dialog->CountsLabel()),
                 QString("4 to import · 0 duplicates skipped · 1 unreadable"));
        QVERIFY(Caption(dialog->FoundLabel()).contains("Windows-1252"));
        QVERIFY(Caption(dialog->FoundLabel()).contains("dd.mm.yyyy"));
        TStatementPreview* preview = dialog->Preview();
        // Row 4 is the balance line: its date cell is empty.
        QCOMPARE(preview->StatusText(4), QString("No date"));
        // The bakery's row: C gives it the first expense category, and the
        // rule from its description is offered and taken.
        preview->setFocus();
        QTest::keyClick(preview, Qt::Key_Home);
        QTest::keyClick(preview, Qt::Key_C);
        QCOMPARE(preview->StatusText(0), QString("Food"));
        QVERIFY(dialog->RememberButton()->isVisibleTo(dialog));
        QCOMPARE(dialog->RememberButton()->Caption(),
                 QString("Remember: “Bäckerei Müller” → Food"));
        dialog->RememberButton()->Click();
        QVERIFY(!dialog->RememberButton()->isVisibleTo(dialog));
        // Registered before OK is clicked, because clicking OK opens the summary box. Every
        // label's caption is joined with "|" so the text can be searched afterwards.
        WhenModal<TThemedDialog>([&summary](TThemedDialog* box) {
            const auto labels = box->findChildren<TTextLabel*>();
            for (const TTextLabel* label : labels)
                summary += label->Caption() + "|";
            box->OkButton()->Click();
        });
        dialog->OkButton()->Click();
    });
    // Returns only after the dialog and the summary box have both closed.
    const TStatementFlowResult result = RunStatementFlow(&FOwner, *FStore);

    QCOMPARE(asked.size(), 1);
    QVERIFY(asked[0].Filter.contains("*.qif"));
    QVERIFY(result.Changed && result.Imported);
    // Newest is the latest date among the imported rows: 28.03.2025.
    QCOMPARE(result.Newest, (TDate{2025, 3, 28}));
    QVERIFY(summary.contains("4 entries imported, 0 duplicates skipped, 1 unreadable rows."));
    // One save with all of it: the entries, the rule and the bank's columns.
    TStore saved(FStore->FileName);
    saved.Load();
    QCOMPARE(saved.EntryCount(), 4);
    // Empfänger and Verwendungszweck are joined with " · ". The amount is stored in cents without
    // its sign: -4,80 becomes 480.
    QCOMPARE(saved.EntryAt(0).Description, std::string("Bäckerei Müller · Brötchen"));
    QCOMPARE(saved.EntryAt(0).Amount, int64_t(480));
    QCOMPARE(saved.EntryAt(0).CategoryId, FStore->FindCategoryByName("Food", false)->Id);
    // The sign is carried by IsIncome instead: the salary row, +2.450,00, is income.
    QVERIFY(saved.EntryAt(1).IsIncome);
    QCOMPARE(saved.CategoryRules.size(), size_t(1));
    QCOMPARE(saved.CategoryRules[0].Text, std::string("Bäckerei Müller"));
    // The bank's columns are kept as one mapping; the next test depends on it being reused.
    QCOMPARE(saved.CsvMappings.size(), size_t(1));
}

void TestStatementDialog::flowRemembersTheColumns() {
    // The same path is answered on both runs; the file behind it is rewritten between them.
    TFileDialogScope files(
        [this](TFileDialogMode, const TFileQuestion&) { return FDir->filePath("statement.csv"); });
    Statement(GermanCsv());
    WhenModal<TStatementDialog>([](TStatementDialog* dialog) {
        // The purpose alone as the description: its chip cycles to column 4.
        dialog->DescriptionButton()->Click();
        QCOMPARE(dialog->DescriptionButton()->Caption(), QString("Description: Verwendungszweck"));
        // The second description column cycles through the columns to none.
        for (int i = 0; i < 6 && dialog->AlsoButton()->Caption() != "Also: None"; ++i)
            dialog->AlsoButton()->Click();
        QCOMPARE(dialog->AlsoButton()->Caption(), QString("Also: None"));
        WhenModal<TThemedDialog>([](TThemedDialog* box) { box->OkButton()->Click(); });
        dialog->OkButton()->Click();
    });
    RunStatementFlow(&FOwner, *FStore);
    // With Also set to None, only the purpose column forms the description.
    QCOMPARE(FStore->EntryAt(0).Description, std::string("Brötchen"));

    // The next month's statement of the same bank opens with those columns;
    // the rows already imported are twins.
    Statement(GermanCsv("Kuchen"));
    // The mapping saved by the first run is applied when this dialog opens. Three rows match
    // entries already stored, and only the changed first row is new.
    WhenModal<TStatementDialog>([](TStatementDialog* dialog) {
        QCOMPARE(dialog->DescriptionButton()->Caption(), QString("Description: Verwendungszweck"));
        QCOMPARE(Caption(dialog->CountsLabel()),
                 QString("1 to import · 3 duplicates skipped · 1 unreadable"));
        WhenModal<TThemedDialog>([](TThemedDialog* box) { box->OkButton()->Click(); });
        dialog->OkButton()->Click();
    });
    RunStatementFlow(&FOwner, *FStore);
    // 4 entries from the first run plus the one new row.
    QCOMPARE(FStore->EntryCount(), 5);
    QCOMPARE(FStore->EntryAt(4).Description, std::string("Kuchen"));
}

void TestStatementDialog::flowRefusesWhatIsNoStatement() {
    // The answer is the temporary folder itself, so the flow refuses it and shows an error box
    // instead of the statement dialog.
    TFileDialogScope files([this](TFileDialogMode, const TFileQuestion&) { return FDir->path(); });
    QString shown;
    WhenModal<TThemedDialog>([&shown](TThemedDialog* box) {
        for (const TTextLabel* label : box->findChildren<TTextLabel*>())
            shown += label->Caption() + "|";
        box->OkButton()->Click();
    });
    const TStatementFlowResult result = RunStatementFlow(&FOwner, *FStore);
    // Nothing changed and no entries were added: the error stopped the flow before any import.
    QVERIFY(!result.Changed);
    QVERIFY2(shown.contains("The statement could not be read") &&
                 shown.contains("it is a folder, not a file"),
             qPrintable(shown));
    QCOMPARE(FStore->EntryCount(), 0);
}

void TestStatementDialog::cancelKeepsStoreAndRules() {
    const QString path = Statement(GermanCsv());
    TFileDialogScope files([path](TFileDialogMode, const TFileQuestion&) { return path; });
    // The data file's bytes as init saved them, read before the flow runs.
    const QByteArray before = [this] {
        QFile f(QString::fromStdString(FStore->FileName));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    WhenModal<TStatementDialog>([](TStatementDialog* dialog) {
        // The same steps as C and the remember button in the first test, here called directly;
        // Escape then cancels them.
        dialog->NextCategory();
        dialog->RememberOfferedRule();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    // Neither the rule nor any entry may reach the store, and the file must be byte for byte as it
    // was, so nothing was saved.
    QVERIFY(!RunStatementFlow(&FOwner, *FStore).Changed);
    QVERIFY(FStore->CategoryRules.empty());
    QCOMPARE(FStore->EntryCount(), 0);
    QFile after(QString::fromStdString(FStore->FileName));
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);
}

void TestStatementDialog::twinsAreTickedToImport() {
    // Same date, 123456 cents and joined description as the TESCO row, which makes row 2 a twin of
    // a stored entry.
    FStore->AddEntry(TDate{2025, 3, 14}, 123456, 0, "TESCO Café · Einkauf", false);
    TStatementFile file;
    QString error;
    // Reads the bytes directly, and the dialog is built without the flow or a modal loop, so the
    // test can drive it step by step.
    QVERIFY(ReadStatementBytes(GermanCsv(), file, error));
    TStatementDialog dialog(&FOwner, *FStore, file, "statement.csv");
    QCOMPARE(Caption(dialog.CountsLabel()),
             QString("3 to import · 1 duplicates skipped · 1 unreadable"));
    TStatementPreview* preview = dialog.Preview();
    QCOMPARE(preview->StatusText(2), QString("Uncategorized"));
    // A twin starts unticked: it is marked Duplicate and not included.
    QVERIFY(dialog.Plan().Rows[2].Duplicate && !dialog.Plan().Rows[2].Include);
    preview->SelectRow(2);
    // Space on the selected twin includes it, so one row moves from duplicates skipped to import.
    QTest::keyClick(preview, Qt::Key_Space);
    QVERIFY(dialog.Plan().Rows[2].Include);
    QCOMPARE(Caption(dialog.CountsLabel()),
             QString("4 to import · 0 duplicates skipped · 1 unreadable"));
    // Space on a row that is no twin, or does not read, changes nothing.
    preview->SelectRow(4);
    QTest::keyClick(preview, Qt::Key_Space);
    preview->SelectRow(0);
    QTest::keyClick(preview, Qt::Key_Space);
    QVERIFY(dialog.Plan().Rows[0].Include);
    QCOMPARE(Caption(dialog.CountsLabel()),
             QString("4 to import · 0 duplicates skipped · 1 unreadable"));
    // The debit-and-credit reading of a one-amount file reads nothing.
    dialog.SetMode(amDebitCredit);
    QCOMPARE(Caption(dialog.CountsLabel()),
             QString("0 to import · 0 duplicates skipped · 5 unreadable"));
    // With nothing to import, OK is disabled; going back to the signed reading enables it again.
    QVERIFY(!dialog.OkButton()->isEnabled());
    dialog.SetMode(amSigned);
    QVERIFY(dialog.OkButton()->isEnabled());
    QCOMPARE(dialog.Preview()->accessibleName(), QString("Rows to import"));
}

void TestStatementDialog::previewRowsAreAccessible() {
    FStore->AddEntry(TDate{2025, 3, 14}, 123456, 0, "TESCO Café · Einkauf", false);
    TStatementFile file;
    QString error;
    QVERIFY(ReadStatementBytes(GermanCsv(), file, error));
    TStatementDialog dialog(&FOwner, *FStore, file, "statement.csv");
    // Shown and exposed, so the accessibility interfaces and the global row positions tested below
    // refer to a real window.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(dialog.Preview());
    QVERIFY(rows);
    QCOMPARE(rows->role(), QAccessible::List);
    QCOMPARE(rows->text(QAccessible::Name), QString("Rows to import"));
    QCOMPARE(rows->childCount(), 5);
    // Each row as the table shows it; an unreadable one says why.
    QAccessibleInterface* bakery = rows->child(0);
    QCOMPARE(bakery->role(), QAccessible::ListItem);
    QCOMPARE(bakery->text(QAccessible::Name),
             QString("03.03.2025, Bäckerei Müller · Brötchen, -4.80, Uncategorized"));
    // Row 0 starts selected. It is no twin, so it cannot be ticked.
    QVERIFY(bakery->state().selected && !bakery->state().checkable);
    QCOMPARE(rows->child(1)->text(QAccessible::Name),
             QString("05.03.2025, Arbeitgeber GmbH · Gehalt, +2450.00, Uncategorized"));
    QCOMPARE(rows->child(4)->text(QAccessible::Name), QString("Endsaldo, No date"));
    QVERIFY(rows->child(4)->actionInterface()->actionNames().size() == 1); // the press alone

    // The twin carries its tick, and the tick action flips it.
    QAccessibleInterface* twin = rows->child(2);
    QVERIFY(twin->text(QAccessible::Name).endsWith(", Duplicate"));
    QVERIFY(twin->state().checkable && !twin->state().checked);
    QCOMPARE(twin->actionInterface()->actionNames(),
             QStringList(
                 {QAccessibleActionInterface::pressAction(), "Tick or untick", "Change category"}));
    // Records the preview's accessibility events by row number.
    TAccessibleEvents events(dialog.Preview());
    twin->actionInterface()->doAction("Tick or untick");
    QVERIFY(twin->state().checked && dialog.Plan().Rows[2].Include);
    // Only the twin's row reports a state change.
    QCOMPARE(events.Rows(QAccessible::StateChanged), QList<int>{2});
    QCOMPARE(Caption(dialog.CountsLabel()),
             QString("4 to import · 0 duplicates skipped · 1 unreadable"));

    // Changing the category runs once the call returned, on the row named,
    // selecting it; each changed row tells its new name.
    bakery->actionInterface()->doAction("Change category");
    // Right after the call, the bakery's status is still unchanged.
    QCOMPARE(dialog.Preview()->StatusText(0), QString("Uncategorized"));
    rows->child(3)->actionInterface()->doAction("Change category");
    // QTRY_COMPARE keeps the event loop running until both queued changes have run: rows 0 and 3
    // each become Food, in that order.
    QTRY_COMPARE(dialog.Preview()->StatusText(3), QString("Food"));
    QCOMPARE(dialog.Preview()->SelectedRow(), 3);
    QCOMPARE(events.Rows(QAccessible::Selection), QList<int>({0, 3}));
    QCOMPARE(dialog.Preview()->StatusText(0), QString("Food"));
    QCOMPARE(events.Rows(QAccessible::NameChanged), QList<int>({0, 3}));
    QVERIFY(rows->child(3)->state().selected && !bakery->state().selected);
    // childAt takes global coordinates; the centre of row 1 has to map back to row 1's interface.
    QCOMPARE(
        rows->childAt(dialog.Preview()->mapToGlobal(dialog.Preview()->RowRect(1).center()).x(),
                      dialog.Preview()->mapToGlobal(dialog.Preview()->RowRect(1).center()).y()),
        rows->child(1));
    dialog.hide();
}

void TestStatementDialog::columnChipsCloseUp() {
    TStatementFile file;
    QString error;
    QVERIFY(ReadStatementBytes(GermanCsv(), file, error));
    for (const bool arabic : {false, true}) {
        // These scopes are local to each pass, so the English pass and the Arabic pass each build
        // a dialog under their own settings.
        TUiLanguageScope language(arabic ? lgArabic : lgEnglish);
        TDirectionScope direction(arabic);
        TStatementDialog dialog(&FOwner, *FStore, file, "statement.csv");
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The gap between two chips in reading order, whichever way it runs.
        const auto gap = [arabic](const QWidget* first, const QWidget* next) {
            return arabic ? first->geometry().left() - next->geometry().right()
                          : next->geometry().left() - first->geometry().right();
        };
        // Minus as an expense has no mark column: the description follows
        // the amount, and the mark's chip takes its place when chosen.
        QVERIFY(!dialog.SecondAmountButton()->isVisible());
        const int usual = gap(dialog.AmountButton(), dialog.DescriptionButton());
        // The reference gap must be a real space, between 1 and 19 pixels.
        QVERIFY2(usual > 0 && usual < 20, qPrintable(QString::number(usual)));
        // With a sign column, the mark's chip appears between the amount and the description, and
        // every gap keeps the reference width.
        dialog.SetMode(amSignColumn);
        QVERIFY(dialog.SecondAmountButton()->isVisible());
        QCOMPARE(gap(dialog.AmountButton(), dialog.SecondAmountButton()), usual);
        QCOMPARE(gap(dialog.SecondAmountButton(), dialog.DescriptionButton()), usual);
        QCOMPARE(gap(dialog.DescriptionButton(), dialog.AlsoButton()), usual);
        dialog.SetMode(amSigned);
        // Back to signed amounts, the hidden mark chip leaves no hole behind.
        QCOMPARE(gap(dialog.AmountButton(), dialog.DescriptionButton()), usual);
        dialog.hide();
    }
}

void TestStatementDialog::rulesListDeletes() {
    const int32_t food = FStore->FindCategoryByName("Food", false)->Id;
    for (int i = 0; i < 10; ++i)
        FStore->CategoryRules.push_back({"shop " + std::to_string(i), food});
    TRulesDialog dialog(&FOwner, *FStore);
    QCOMPARE(dialog.RuleLabels()[0]->Caption(), QString("Contains “shop 0” → Food"));
    // Deleting the second rule removes "shop 1" from the store itself, and the labels move up one
    // place.
    dialog.DeleteButtons()[1]->Click();
    QCOMPARE(FStore->CategoryRules.size(), size_t(9));
    QCOMPARE(dialog.RuleLabels()[1]->Caption(), QString("Contains “shop 2” → Food"));
    QVERIFY(dialog.Changed());
    QCOMPARE(dialog.DeleteButtons()[0]->accessibleName(), QString("Delete rule"));
    // A short list makes a short dialog; a long one pages.
    FStore->CategoryRules.resize(2);
    TRulesDialog few(&FOwner, *FStore);
    QCOMPARE(few.RuleLabels().size(), size_t(2));
    // Two rules give a lower dialog than ten.
    QVERIFY(few.height() < dialog.height());
}

void TestStatementDialog::arabicMirrors() {
    TUiLanguageScope language(lgArabic);
    TDirectionScope direction(true);
    TStatementFile file;
    QString error;
    QVERIFY(ReadStatementBytes(GermanCsv(), file, error));
    TStatementDialog dialog(&FOwner, *FStore, file, "statement.csv");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The dialog mirrors its layout once it is shown under right to left.
    QVERIFY(dialog.Mirrored());
    // The first chip of a row stands at the right end.
    QVERIFY(dialog.DateButton()->x() > dialog.width() / 2);
    // The rules button, which is not first in its row, is placed on the left half.
    QVERIFY(dialog.RulesButton()->x() < dialog.width() / 2);
    // The counts label is translated as well as mirrored.
    QVERIFY(dialog.CountsLabel()->Caption().contains(u"للاستيراد"));
    dialog.hide();
}

QTEST_MAIN(TestStatementDialog)
#include "tst_statementdialog.moc"
