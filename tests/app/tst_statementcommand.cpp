// SPDX-License-Identifier: GPL-3.0-or-later
// The bank button in the running window: the file asked for, the statement
// imported through the real dialog in one save, and the list moved to the
// month of the newest imported entry; cancelled, nothing moves or changes.

#include "MainFormTestSupport.h"
#include "app/ExpenseList.h"
#include "controls/Button.h"
#include "controls/ToastBar.h"
#include "dialogs/StatementDialog.h"
#include "dialogs/ThemedDialog.h"
#include "tests/DialogAnswers.h"
#include "tests/LookScope.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A bank's statement with ISO dates, older than the window's March 2025.
const QByteArray kStatement("Date,Payee,Amount\n"
                            "2025-01-05,Corner Café,-3.50\n"
                            "2025-02-20,Bookshop,-12.00\n"
                            "2025-02-03,Refund,7.25\n");

} // namespace

// Each test gets its own temporary folder and window; the window is owned here and is dropped in
// cleanup.
class TestStatementCommand : public QObject {
    Q_OBJECT

    TAppTestScope FScope;
    TThemeScope FTheme{false};
    TDirectionScope FDirection{false};
    TUiLanguageScope FUiLanguage{lgEnglish};
    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<TMainForm> FForm;

    QString WriteStatement() {
        const QString path = FDir->filePath("bank.csv");
        QFile file(path);
        // An empty path is returned if the file cannot be opened or is not written in full, and
        // the tests check for it.
        if (!file.open(QIODevice::WriteOnly) || file.write(kStatement) != kStatement.size())
            return QString();
        return path;
    }
    void SignIn() {
        WriteAccountFile();
        FForm = ShownSignedInWindow();
        QVERIFY(FForm->SignedIn());
    }
    void ClickBank() {
        QTest::mouseClick(Part<TModernButton>(*FForm, mainparts::kStatementButton), Qt::LeftButton);
    }
    QStringList ListedEntries() {
        QStringList names;
        const auto* list = Part<TExpenseList>(*FForm, mainparts::kEntryList);
        for (size_t i = 0; i < list->Rows().size(); ++i) {
            // Rows without an entry are skipped, so only the entries' descriptions are collected.
            if (const TExpense* entry = list->Rows()[i].Entry)
                names << QString::fromStdString(entry->Description);
        }
        return names;
    }

private slots:
    void initTestCase() { QVERIFY(!qEnvironmentVariableIsEmpty("XDG_DATA_HOME")); }
    void init() {
        StartWindowTest();
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
    }
    // The window is destroyed after each test, before the next init starts a new window test.
    void cleanup() { FForm.reset(); }

    void importMovesToTheNewestMonth() {
        SignIn();
        const QString path = WriteStatement();
        QVERIFY(!path.isEmpty());
        int asked = 0;
        // Every file question gets the statement's path, and asked counts how many times the
        // import asked.
        const TFileDialogScope files([&asked, path](TFileDialogMode, const TFileQuestion&) {
            ++asked;
            return path;
        });
        QString summary;
        WhenModal<TStatementDialog>([&summary](TStatementDialog* dialog) {
            // The answer for the summary box is registered inside the statement dialog, before its
            // OK is clicked, so it is waiting when that box opens.
            WhenModal<TThemedDialog>([&summary](TThemedDialog* box) {
                summary = box->windowTitle();
                box->OkButton()->Click();
            });
            dialog->OkButton()->Click();
        });
        ClickBank();

        QCOMPARE(asked, 1);
        QCOMPARE(summary, QString("Statement imported"));
        QCOMPARE(FForm->View().Period, pkMonth);
        QCOMPARE(FForm->View().PeriodDate.Year, 2025);
        // The newest imported date is 20 February 2025, so the view moves to month 2 of 2025.
        QCOMPARE(FForm->View().PeriodDate.Month, 2);
        // The expenses tab shows February's expense; the refund is an income.
        QCOMPARE(ListedEntries(), QStringList{"Bookshop"});
        // The status line counts the imported entries at once.
        QCOMPARE(Part<TToastBar>(*FForm, mainparts::kToast)->Text(),
                 QString("Signed in as owner  ·  4 expenses  ·  2 incomes"));
        // Saved at once, with the bank's columns remembered.
        TStore saved(DataPath().toStdString());
        saved.Load();
        // Six entries: the three from the account file and the three imported from the statement.
        QCOMPARE(saved.EntryCount(), 6);
        QCOMPARE(saved.CsvMappings.size(), size_t(1));
    }

    void cancelLeavesAllAsItWas() {
        SignIn();
        const QString path = WriteStatement();
        const TFileDialogScope files(
            [path](TFileDialogMode, const TFileQuestion&) { return path; });
        const TViewState before = FForm->View();
        const QStringList listed = ListedEntries();
        const QByteArray file = ReadAll(DataPath());
        WhenModal<TStatementDialog>(
            [](TStatementDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        ClickBank();
        QCOMPARE(FForm->View().Period, before.Period);
        QCOMPARE(FForm->View().PeriodDate, before.PeriodDate);
        QCOMPARE(ListedEntries(), listed);
        // The data file is left byte for byte as it was.
        QCOMPARE(ReadAll(DataPath()), file);
    }

    void buttonIsNamed() {
        SignIn();
        auto* button = Part<TModernButton>(*FForm, mainparts::kStatementButton);
        QVERIFY(button && button->isVisible());
        // The button has no text to read, so it is checked by its accessible name.
        QCOMPARE(button->accessibleName(), QString("Import bank statement"));
    }
};

QTEST_MAIN(TestStatementCommand)
#include "tst_statementcommand.moc"
