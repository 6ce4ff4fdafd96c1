// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV export as the user runs it: the export button, the save dialog's
// question, the file of the rows the list shows, the toast, cancelling, and
// the error box when the file cannot be written.

#include "MainFormTestSupport.h"
#include "app/ExpenseList.h"
#include "app/MainForm.h"
#include "app/MainForm_p.h"
#include "controls/Button.h"
#include "controls/InputFrame.h"
#include "controls/TextLabel.h"
#include "controls/ToastBar.h"
#include "dialogs/ThemedDialog.h"
#include "platform/FileIo_p.h"
#include "tests/DialogAnswers.h"
#include "tests/LookScope.h"
#include "tests/controls/ControlTestSupport.h"
#include "tests/view/ViewTestSupport.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace controltest;

namespace {

// What the file dialog was asked, and the answer it gives.
struct TAsked {
    // Stays empty until the answerer runs, so a test can tell a dialog that was never asked apart
    // from any mode it was asked in.
    std::optional<TFileDialogMode> Mode;
    TFileQuestion Question;
    // How many times the dialog was asked; the tests expect exactly 1, or 0 when the command must
    // stop before reaching the dialog.
    int Count = 0;
};

// Builds the answerer that records the mode and question into asked and hands back path, where an
// empty path is the cancelled answer (see cancelWritesNothing). asked is captured by reference, so
// it has to outlive the scope that holds the answerer; path is captured by value.
TFileDialogAnswerer Answer(TAsked& asked, const QString& path) {
    return [&asked, path](TFileDialogMode mode, const TFileQuestion& question) {
        asked.Mode = mode;
        asked.Question = question;
        ++asked.Count;
        return path;
    };
}

// Keeps only the permission bits, e.g. a regular file with st_mode 0100600 gives 0600; a failed
// stat gives 0.
mode_t ModeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

// The exact bytes every export starts with: the six column names quoted and separated by
// semicolons, the line ended by CRLF. An export of no rows is this alone.
const QByteArray kHeader("\xEF\xBB\xBF\"Date\";\"Type\";\"Category\";\"Description\";\"Amount\";"
                         "\"Currency\"\r\n");

} // namespace

class TestCsvCommand : public QObject {
    Q_OBJECT

    TAppTestScope FScope;
    TThemeScope FTheme{false};
    TDirectionScope FDirection{false};
    TUiLanguageScope FUiLanguage{lgEnglish};
    std::unique_ptr<QTemporaryDir> FDir; // where the exports go
    // Declared last, so it is destroyed before the scopes above it; cleanup also resets it after
    // each test.
    std::unique_ptr<TMainForm> FForm;

    // The account file has to be written before the signed-in window is built, since that window
    // loads it.
    void SignIn() {
        WriteAccountFile();
        FForm = ShownSignedInWindow();
        QVERIFY(FForm->SignedIn());
    }
    void ClickExport() {
        QTest::mouseClick(Part<TModernButton>(*FForm, mainparts::kExportButton), Qt::LeftButton);
    }
    QString ToastText() { return Part<TToastBar>(*FForm, mainparts::kToast)->Text(); }

private slots:
    // Every test needs XDG_DATA_HOME set; without it the whole case stops here.
    void initTestCase() { QVERIFY(!qEnvironmentVariableIsEmpty("XDG_DATA_HOME")); }

    // Runs before each test: a fresh QTemporaryDir replaces the previous one, whose directory goes
    // with it, so each test exports into an empty folder.
    void init() {
        StartAppTest();
        RemoveDataFiles();
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
    }
    void cleanup() { FForm.reset(); }

    // With "TAX" typed the list holds two rows, yet the file gets one data line and the toast
    // counts 1, so rows shown and expenses exported are not counted the same way.
    void exportsTheRowsTheListShows() {
        SignIn();
        QTest::keyClicks(Part<TInputFrame>(*FForm, mainparts::kSearch)->Edit(), "TAX");
        QCOMPARE(Part<TExpenseList>(*FForm, mainparts::kEntryList)->Rows().size(), size_t(2));
        const QString path = FDir->filePath("march.csv");
        TAsked asked;
        const TFileDialogScope answer(Answer(asked, path));
        ClickExport();

        QCOMPARE(asked.Count, 1);
        QVERIFY(asked.Mode == TFileDialogMode::Save);
        QCOMPARE(asked.Question.Title, QString("Export CSV"));
        QCOMPARE(asked.Question.Filter, QString("CSV (*.csv)"));
        QCOMPARE(asked.Question.DefaultSuffix, QString("csv"));
        // The proposed name carries the date the app takes as today, 15 March 2025 in these tests.
        QCOMPARE(asked.Question.ProposedName, QString("quorvel-2025-03-15.csv"));
        QCOMPARE(ReadAll(path), kHeader +
                                    "\"15.03.2025\";\"Expense\";\"Uncategorized\";\"Taxi\";40.00;"
                                    "\"\xE2\x82\xAC\"\r\n");
        // The export is created readable and writable by its owner only.
        QCOMPARE(ModeOf(path), mode_t(0600));
        QCOMPARE(ToastText(), QString("1 expenses exported"));
        QCOMPARE(Part<TToastBar>(*FForm, mainparts::kToast)->Kind(), tkSuccess);
    }

    void emptySliceIsNoError() {
        SignIn();
        QTest::keyClicks(Part<TInputFrame>(*FForm, mainparts::kSearch)->Edit(), "nothing");
        const QString path = FDir->filePath("empty.csv");
        TAsked asked;
        const TFileDialogScope answer(Answer(asked, path));
        ClickExport();
        // A search that matches nothing still writes a file: the header with no data lines, and a
        // success toast counting 0.
        QCOMPARE(ReadAll(path), kHeader);
        QCOMPARE(ToastText(), QString("0 expenses exported"));
    }

    void cancelWritesNothing() {
        SignIn();
        const QString before = ToastText();
        TAsked asked;
        // An empty answer is a cancelled dialog.
        const TFileDialogScope answer(Answer(asked, QString()));
        ClickExport();
        QCOMPARE(asked.Count, 1);
        // Hidden entries are listed too, so no temporary file may be left behind either.
        QCOMPARE(
            QDir(FDir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{});
        QCOMPARE(ToastText(), before);
    }

    // A form that was never signed in or shown; the command is called directly, since there is no
    // visible button to click.
    void nothingBeforeSignIn() {
        WriteAccountFile();
        TMainForm form(DataPath().toStdString());
        TAsked asked;
        const TFileDialogScope answer(Answer(asked, FDir->filePath("x.csv")));
        form.CmdExportCsv();
        // The command stops before the dialog is asked.
        QCOMPARE(asked.Count, 0);
        QVERIFY(!QFile::exists(FDir->filePath("x.csv")));
    }

    // Confirming the overwrite question on data.json used to destroy the
    // data file; a CSV over the backup, the only older version.
    void dataFileAndNeighboursAreRefused_data() {
        // Three targets times three ways to reach them give nine rows, named e.g. "data.json.bak
        // symlink" or "data.json by path".
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("link");
        for (const char* suffix : {"", ".bak", ".tmp"}) {
            for (const char* link : {"", "symlink", "hardlink"})
                QTest::addRow("data.json%s %s", suffix, *link ? link : "by path") << suffix << link;
        }
    }
    void dataFileAndNeighboursAreRefused() {
        QFETCH(QString, suffix);
        QFETCH(QString, link);
        SignIn();
        FForm->CmdToggleTheme(); // a second save: data.json.bak exists now
        FForm->CmdToggleTheme();
        {
            // A leftover .tmp is made by hand, so all three neighbours exist when the export runs.
            QFile leftover(DataPath() + ".tmp");
            QVERIFY(leftover.open(QIODevice::WriteOnly));
            leftover.write("left by a save cut short");
        }
        const QStringList names = {DataPath(), DataPath() + ".bak", DataPath() + ".tmp"};
        // Reads the bytes of the three files in order; two equal snapshots mean none of them
        // changed.
        const auto snapshot = [&names] {
            QList<QByteArray> state;
            for (const QString& name : names)
                state << ReadAll(name);
            return state;
        };
        const QList<QByteArray> before = snapshot();
        // The backup must exist, or its row would only show that a missing file stays missing.
        QVERIFY(!before[1].isEmpty());

        QString target = DataPath() + suffix;
        // With a link, the dialog returns a name inside the export folder that reaches the data
        // file only through the link, so comparing path names alone cannot pass these rows.
        if (!link.isEmpty()) {
            const QString named = target;
            target = FDir->filePath("export.csv");
            const QByteArray from = QFile::encodeName(named), to = QFile::encodeName(target);
            // Both calls return 0 on success; any other result ends the row here.
            QCOMPARE(link == "symlink" ? ::symlink(from, to) : ::link(from, to), 0);
        }
        const QString toast = ToastText();
        TAsked asked;
        const TFileDialogScope answer(Answer(asked, target));
        QString shown;
        // Registered before the click because the box is modal and would block ClickExport; it
        // collects each label's caption followed by "|" and presses OK.
        WhenModal<TThemedDialog>([&](TThemedDialog* box) {
            const auto labels = box->findChildren<TTextLabel*>();
            for (const TTextLabel* label : labels)
                shown += label->Caption() + "|";
            QTest::mouseClick(box->OkButton(), Qt::LeftButton);
        });
        ClickExport();
        QCOMPARE(shown,
                 QString("Export failed|Choose another file name than the app's own data file.|"));
        // All three files keep their bytes, and no toast reports the export.
        QCOMPARE(snapshot(), before);
        QCOMPARE(ToastText(), toast);
        RemoveDataFiles();
    }

    // The disk refuses the new file: the box names the file and the cause,
    // the file there before is untouched and no toast claims success.
    void failureShowsTheErrorBox() {
        SignIn();
        const QString path = FDir->filePath("kept.csv");
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        const QString before = ToastText();
        TAsked asked;
        const TFileDialogScope answer(Answer(asked, path));
        // The sync step fails with EIO; every other step gets 0 and goes through.
        const TFileFaultScope faults(
            [](TFileStep step, const std::string&) { return step == fsSyncFile ? EIO : 0; });
        bool seen = false;
        WhenModal<TThemedDialog>([&](TThemedDialog* box) {
            seen = true;
            const auto labels = box->findChildren<TTextLabel*>();
            QCOMPARE(labels.size(), 2);
            QCOMPARE(labels[0]->Caption(), QString("Export failed"));
            QCOMPARE(labels[0]->ColorRole(), prDanger);
            // The second label names the full path and the system's text for EIO.
            QCOMPARE(labels[1]->Caption(),
                     "Cannot write the file " + path + ": Input/output error");
            QTest::mouseClick(box->OkButton(), Qt::LeftButton);
        });
        ClickExport();
        QVERIFY(seen);
        QCOMPARE(ReadAll(path), QByteArray("old"));
        // Only the old file remains, so nothing written before the failed sync is left behind.
        QCOMPARE(QDir(FDir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.csv"});
        QCOMPARE(ToastText(), before);
    }
};

// Builds the application object and runs each private slot, with init and cleanup around every
// test.
QTEST_MAIN(TestCsvCommand)
#include "tst_csvcommand.moc"
