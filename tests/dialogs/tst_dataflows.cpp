// SPDX-License-Identifier: GPL-3.0-or-later
// The export and import flows of the settings dialog, driven as the user
// goes through them: the file dialogs are answered through their seam, every
// box the flows open is noted and answered by the test, and the store and
// its data file are compared before and after.

#include "controls/Button.h"
#include "controls/TextLabel.h"
#include "dialogs/DataFlows.h"
#include "dialogs/ImportDialog.h"
#include "lang/Language.h"
#include "store/Store.h"
#include "tests/DialogAnswers.h"
#include "tests/LookScope.h"
#include "theme/Icons.h"
#include "theme/Palette.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <new>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

TDateTime FixedNow() {
    return {{2025, 3, 5}, 9, 30, 0};
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

std::string S(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

std::optional<QByteArray> FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Count entries "<prefix> <n>" in the named category (made when missing),
// amounts counting up from FirstAmount, spread over the month.
void AddEntries(TStore& store, const char* category, bool isIncome, const char* prefix, int count,
                int firstAmount) {
    const TCategory* c = store.FindCategoryByName(category, isIncome);
    if (!c)
        c = &store.AddCategory(category, "other", "", isIncome);
    const int32_t id = c->Id;
    for (int i = 0; i < count; ++i)
        store.AddEntry(TDate{2025, 3, 1 + i % 28}, firstAmount + i, id,
                       std::string(prefix) + " " + std::to_string(i), isIncome);
}

// The user's data: the expense categories Food and Rent, and Entries lunches
// in Food.
void FillCurrent(TStore& store, int entries) {
    store.AddCategory("Rent", "home", "", false);
    store.AddCategory("Food", "food", "", false);
    AddEntries(store, "Food", false, "Lunch", entries, 100);
}

// The file to import: the first four lunches of the user's data again, 20
// trips and 6 salaries: 24 expenses, 6 incomes, 3 categories (Food, Travel,
// Salary). Merged into the user's data, 26 are new and 2 categories missing.
void FillFile(TStore& store) {
    AddEntries(store, "Food", false, "Lunch", 4, 100);
    AddEntries(store, "Travel", false, "Trip", 20, 5000);
    AddEntries(store, "Salary", true, "Salary", 6, 250000);
}

enum TAnswer {
    anOk,      // the OK, action or Import button
    anCancel,  // the Cancel button
    anReplace, // in the import dialog: Replace all, then Import
};

// What a box showed: "title | text", with " | error" for an error box and
// " | danger" for a danger-coloured action button.
QString Describe(TThemedDialog* box) {
    QString line = box->windowTitle() + " | " + box->accessibleDescription();
    const auto labels = box->findChildren<TTextLabel*>();
    if (!labels.isEmpty() && labels.constFirst()->ColorRole() == prDanger)
        line += " | error";
    else if (box->OkButton() && box->OkButton()->Kind() == bkDanger)
        line += " | danger";
    return line;
}

void Answer(TThemedDialog* box, TAnswer answer) {
    if (answer == anReplace) {
        auto* import = qobject_cast<TImportDialog*>(box);
        if (!import) {
            static_cast<QDialog*>(box)->reject();
            QFAIL("the import dialog is not open");
        }
        QTest::mouseClick(import->ReplaceButton(), Qt::LeftButton);
    }
    QTest::mouseClick(answer == anCancel ? box->CancelButton() : box->OkButton(), Qt::LeftButton);
}

// Notes every box a flow opens and answers them in turn. A box beyond the
// answers is noted as "stray" and closed, so that it fails the comparison
// instead of hanging the test. Create it right before the flow runs.
class TBoxes {
public:
    explicit TBoxes(const QList<int>& answers = {}) : FLog(std::make_shared<TLog>()) {
        for (int answer : answers)
            FLog->Answers << TAnswer(answer);
        Arm(FLog, FGuard.get());
    }

    QStringList Seen() const { return FLog->Seen; }

private:
    struct TLog {
        QList<TAnswer> Answers;
        QStringList Seen;
    };

    static void Arm(const std::shared_ptr<TLog>& log, QObject* guard) {
        if (log->Answers.isEmpty()) {
            // Ends with the test (the guard), so it never sees a later one.
            QTimer::singleShot(0, guard, [log] {
                if (auto* stray = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                    log->Seen << "stray: " + stray->windowTitle();
                    stray->reject();
                }
            });
            return;
        }
        QPointer<QObject> next(guard);
        WhenModal<TThemedDialog>([log, next](TThemedDialog* box) {
            log->Seen << Describe(box);
            const TAnswer answer = log->Answers.takeFirst();
            if (next)
                Arm(log, next.data());
            Answer(box, answer);
        });
    }

    std::shared_ptr<TLog> FLog;
    std::unique_ptr<QObject> FGuard = std::make_unique<QObject>();
};

// The questions the flows asked the file dialogs, and one answer for all.
struct TFileAnswers {
    explicit TFileAnswers(QString path)
        : Scope([this, path](TFileDialogMode mode, const TFileQuestion& question) {
              Modes.push_back(mode);
              Questions.push_back(question);
              return path;
          }) {}

    std::vector<TFileDialogMode> Modes;
    std::vector<TFileQuestion> Questions;
    TFileDialogScope Scope;
};

const char* const kBadFile = "This file does not contain Quorvel data.";

} // namespace

class TestDataFlows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        SetTheme(false);
        SetUiRightToLeft(false);
    }
    void init() {
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
        FDataPath = FDir->filePath("data.json");
    }

    void exportFlow_data();
    void exportFlow();
    void exportRefused_data();
    void exportRefused();
    void cancelledFileDialogs();
    void importRefused_data();
    void importRefused();
    void importDialogModes();
    void importFlow_data();
    void importFlow();
    void importSaveFails();
    void importRunsOutOfMemory();

private:
    // The user's store, saved to its data file.
    std::unique_ptr<TStore> SavedCurrent(int entries) {
        auto store = std::make_unique<TStore>(S(FDataPath));
        FillCurrent(*store, entries);
        store->Save();
        return store;
    }

    TClockScope FClock{FixedNow};
    TLanguageScope FLanguage{lgEnglish};
    std::unique_ptr<QTemporaryDir> FDir;
    QString FDataPath;
    QWidget FOwner;
};

void TestDataFlows::exportFlow_data() {
    QTest::addColumn<bool>("empty");
    QTest::addColumn<QString>("done");
    QTest::newRow("an empty store") << true << "0 expenses, 0 incomes and 0 categories";
    QTest::newRow("a store with data") << false << "24 expenses, 6 incomes and 3 categories";
}

void TestDataFlows::exportFlow() {
    QFETCH(bool, empty);
    QFETCH(QString, done);
    TStore store(S(FDataPath));
    if (!empty)
        FillFile(store);
    const QString target = FDir->filePath("my export.json");

    TFileAnswers files(target);
    TBoxes boxes({anOk});
    RunExportFlow(&FOwner, store);

    QCOMPARE(files.Modes, std::vector<TFileDialogMode>{TFileDialogMode::Save});
    const TFileQuestion& asked = files.Questions.at(0);
    QCOMPARE(asked.Title, QString("Export data"));
    QCOMPARE(asked.Filter, QString("Quorvel (*.json)"));
    QCOMPARE(asked.DefaultSuffix, QString("json"));
    QCOMPARE(asked.ProposedName, QString("quorvel-data-2025-03-05.json"));
    QCOMPARE(boxes.Seen(), QStringList{"Data exported | " + done + " were saved to:\r\n" + target});

    // The document holds what the store holds, and the export leaves no
    // neighbour behind.
    TStore written(S(target));
    written.Load();
    QCOMPARE(written.EntryCount(), store.EntryCount());
    QCOMPARE(written.CategoryCount(), store.CategoryCount());
    QCOMPARE(QDir(FDir->path()).entryList(QDir::Files), QStringList{"my export.json"});
}

void TestDataFlows::exportRefused_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("message");
    const QString own = "Choose another file name than the app's own data file.";
    // The data file and its neighbours, by their paths and through links.
    for (const char* name : {"data.json", "data.json.bak", "data.json.tmp", "data.json.lock"}) {
        QTest::addRow("%s", name) << name << "" << own;
        QTest::addRow("symbolic link to %s", name) << name << "symlink" << own;
        QTest::addRow("hard link to %s", name) << name << "hardlink" << own;
    }
    // The file layer's reason, naming the file: no folder is made.
    QTest::newRow("a missing folder") << "missing/export.json"
                                      << ""
                                      << "";
    QTest::newRow("a file where the folder should be") << "blocked/export.json"
                                                       << ""
                                                       << "";
}

void TestDataFlows::exportRefused() {
    QFETCH(QString, target);
    QFETCH(QString, link);
    QFETCH(QString, message);
    WriteFile(FDir->filePath("blocked"), "x");
    std::unique_ptr<TStore> store = SavedCurrent(3);
    AddEntries(*store, "Food", false, "Dinner", 2, 700);
    store->Save(); // the first version is the backup now
    WriteFile(FDataPath + ".tmp", "left by a save cut short");
    WriteFile(FDataPath + ".lock", "");
    target = FDir->filePath(target);
    if (!link.isEmpty()) {
        QVERIFY(QDir(FDir->path()).mkdir("links"));
        const QString named = target;
        target = FDir->filePath("links/export.json");
        QCOMPARE(link == "symlink" ? ::symlink(S(named).c_str(), S(target).c_str())
                                   : ::link(S(named).c_str(), S(target).c_str()),
                 0);
    }
    const auto snapshot = [this] {
        QStringList state;
        for (const QString& name : QDir(FDir->path()).entryList(QDir::Files | QDir::Hidden))
            state << name + ": " + FileBytes(FDir->filePath(name)).value_or("?").toHex();
        return state;
    };
    const QStringList before = snapshot();

    TFileAnswers files(target);
    TBoxes boxes({anOk});
    RunExportFlow(&FOwner, *store);

    const QStringList seen = boxes.Seen();
    QCOMPARE(seen.size(), 1);
    QVERIFY2(seen[0].startsWith("Export failed | ") && seen[0].endsWith(" | error"),
             qPrintable(seen[0]));
    if (!message.isEmpty())
        QCOMPARE(seen[0], "Export failed | " + message + " | error");
    else // the file layer's reason, naming the file it could not write
        QVERIFY2(seen[0].contains(target), qPrintable(seen[0]));
    // Nothing written, moved or left behind, the data file's neighbours
    // included; no folder made.
    QCOMPARE(snapshot(), before);
    QVERIFY(!QFileInfo::exists(FDir->filePath("missing")));
}

void TestDataFlows::cancelledFileDialogs() {
    std::unique_ptr<TStore> store = SavedCurrent(3);
    const std::string before = store->BuildDocument(true);
    TFileAnswers files{QString()};
    {
        TBoxes boxes;
        RunExportFlow(&FOwner, *store);
        QCOMPARE(boxes.Seen(), QStringList());
    }
    {
        TBoxes boxes;
        QVERIFY(!RunImportFlow(&FOwner, *store));
        QCOMPARE(boxes.Seen(), QStringList());
    }
    QCOMPARE(store->BuildDocument(true), before);
    QCOMPARE(QDir(FDir->path()).entryList(QDir::Files), QStringList{"data.json"});
}

void TestDataFlows::importRefused_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("withReason");
    TStore emptyStore("");
    QTest::newRow("an empty export")
        << QByteArray::fromStdString(emptyStore.BuildDocument(false)) << false;
    QTest::newRow("a JSON object without categories and entries") << QByteArray("{}") << false;
    QTest::newRow("a text file that is not JSON")
        << QByteArray("Date;Amount\r\n2025-03-01;12.50\r\n") << true;
    QTest::newRow("a JSON array") << QByteArray("[{\"categories\": []}]") << true;
    QTest::newRow("a folder") << QByteArray() << true;
    // Neither may hang the window or exhaust the memory: each is refused
    // before a byte is read.
    QTest::newRow("a named pipe") << QByteArray() << true;
    QTest::newRow("/dev/zero") << QByteArray() << true;
    QTest::newRow("a sparse file over 1 GiB") << QByteArray() << true;
}

void TestDataFlows::importRefused() {
    QFETCH(QByteArray, content);
    QFETCH(bool, withReason);
    QString source = FDir->filePath("chosen.json");
    const QByteArray tag = QTest::currentDataTag();
    if (tag == "a folder") {
        QVERIFY(QDir(FDir->path()).mkdir("chosen.json"));
    } else if (tag == "a named pipe") {
        QCOMPARE(::mkfifo(S(source).c_str(), 0600), 0);
    } else if (tag == "/dev/zero") {
        source = "/dev/zero";
    } else if (tag == "a sparse file over 1 GiB") {
        WriteFile(source, "{\"categories\": [");
        QVERIFY(QFile::resize(source, (qint64(1) << 30) + 1));
    } else {
        WriteFile(source, content);
    }
    std::unique_ptr<TStore> store = SavedCurrent(3);
    const std::string before = store->BuildDocument(true);
    const std::optional<QByteArray> bytes = FileBytes(FDataPath);

    TFileAnswers files(source);
    TBoxes boxes({anOk});
    QVERIFY(!RunImportFlow(&FOwner, *store));

    QCOMPARE(files.Modes, std::vector<TFileDialogMode>{TFileDialogMode::Open});
    QCOMPARE(files.Questions.at(0).Title, QString("Import data"));
    QCOMPARE(files.Questions.at(0).Filter, QString("Quorvel (*.json);;*"));
    QString body = kBadFile;
    if (withReason) {
        // The second line is what the loader says about the file.
        QString reason;
        try {
            TStore probe(S(source));
            probe.Load();
        } catch (const std::exception& error) {
            reason = error.what();
        }
        QVERIFY(!reason.isEmpty());
        body += "\r\n" + reason;
    }
    QCOMPARE(boxes.Seen(), QStringList{"Import failed | " + body + " | error"});
    QCOMPARE(store->BuildDocument(true), before);
    QCOMPARE(FileBytes(FDataPath), bytes);
}

void TestDataFlows::importDialogModes() {
    const QString summary = "The file contains 24 expenses, 6 incomes and 3 categories.";
    TImportDialog dialog(&FOwner, "/home/user/Documents/quorvel-data-2025-03-05.json", summary);
    dialog.show();
    QCOMPARE(dialog.size(), QSize(Scale(480), Scale(400)));
    const auto labels = dialog.findChildren<TTextLabel*>();
    QCOMPARE(labels.at(1)->Caption(), QString("quorvel-data-2025-03-05.json"));
    QCOMPARE(labels.at(2)->Caption(), summary);
    QCOMPARE(labels.at(3)->Caption(), QString("HOW TO IMPORT"));
    TModernButton* merge = dialog.MergeButton();
    TModernButton* replace = dialog.ReplaceButton();
    TModernButton* ok = dialog.OkButton();
    QCOMPARE(merge->Kind(), bkChip);
    QCOMPARE(merge->Icon(), ikPlus);
    QCOMPARE(replace->Kind(), bkChip);
    QCOMPARE(replace->Icon(), ikRefresh);
    QCOMPARE(ok->Caption(), QString("Import"));
    QCOMPARE(ok->Icon(), ikCheck);
    QCOMPARE(dialog.CancelButton()->x() + dialog.CancelButton()->width() + Scale(10), ok->x());

    const QString mergeHint = Q(Tr(sMergeHint));
    const QString replaceHint = Q(Tr(sReplaceHint));
    auto expectMode = [&](TImportMode mode) {
        const bool isReplace = mode == imReplace;
        QCOMPARE(dialog.Mode(), mode);
        QCOMPARE(merge->Checked(), !isReplace);
        QCOMPARE(replace->Checked(), isReplace);
        QCOMPARE(dialog.HintLabel()->Caption(), isReplace ? replaceHint : mergeHint);
        QCOMPARE(dialog.HintLabel()->ColorRole(), isReplace ? prDanger : prTextMuted);
        QCOMPARE(ok->Kind(), isReplace ? bkDanger : bkPrimary);
        QCOMPARE(ok->Caption(), QString("Import"));
    };
    expectMode(imMerge);
    QTest::mouseClick(replace, Qt::LeftButton);
    expectMode(imReplace);
    QTest::mouseClick(replace, Qt::LeftButton); // choosing it again keeps it
    expectMode(imReplace);
    QTest::mouseClick(merge, Qt::LeftButton);
    expectMode(imMerge);
    replace->setFocus(Qt::TabFocusReason);
    QTest::keyClick(replace, Qt::Key_Space);
    expectMode(imReplace);
    QVERIFY(dialog.isVisible()); // choosing never closes the dialog

    // Assistive tools hear the dialog with what the file holds, and each
    // choice with its checked state and what it does.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&dialog);
    QCOMPARE(iface->role(), QAccessible::Dialog);
    QCOMPARE(iface->text(QAccessible::Name), QString("Import data"));
    QCOMPARE(iface->text(QAccessible::Description), summary);
    QAccessibleInterface* chip = QAccessible::queryAccessibleInterface(replace);
    QCOMPARE(chip->role(), QAccessible::Button);
    QCOMPARE(chip->text(QAccessible::Name), QString("Replace all"));
    QCOMPARE(chip->text(QAccessible::Description), replaceHint);
    QVERIFY(chip->state().checkable && chip->state().checked);
    QVERIFY(!QAccessible::queryAccessibleInterface(merge)->state().checked);
    QCOMPARE(QAccessible::queryAccessibleInterface(dialog.HintLabel())->text(QAccessible::Name),
             replaceHint);
}

void TestDataFlows::importFlow_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("categoriesOnly");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("entriesAfter");
    QTest::addColumn<int>("categoriesAfter");

    const QString dialog =
        "Import data | The file contains 24 expenses, 6 incomes and 3 categories.";
    const QString confirm12 =
        "Replace all data? | Your 12 entries will be replaced by the 30 entries in the file. This "
        "cannot be undone. Tip: export your current data first. | danger";
    const QString replaced =
        "Import finished | 30 entries imported, 0 already existed and were skipped, 3 categories "
        "created.";
    QTest::newRow("merge: saved and counted")
        << 12 << false << QList<int>{anOk, anOk} << true
        << QStringList{dialog, "Import finished | 26 entries imported, 4 already existed and were "
                               "skipped, 2 categories created."}
        << 38 << 4;
    QTest::newRow("a file with categories but no entries")
        << 12 << true << QList<int>{anOk, anOk} << true
        << QStringList{"Import data | The file contains 0 expenses, 0 incomes and 2 categories.",
                       "Import finished | 0 entries imported, 0 already existed and were skipped, "
                       "2 categories created."}
        << 12 << 4;
    QTest::newRow("replace with no current entries asks nothing")
        << 0 << false << QList<int>{anReplace, anOk} << true << QStringList{dialog, replaced} << 30
        << 3;
    QTest::newRow("replace with 12 current entries, confirmed")
        << 12 << false << QList<int>{anReplace, anOk, anOk} << true
        << QStringList{dialog, confirm12, replaced} << 30 << 3;
    QTest::newRow("replace with 12 current entries, Cancel at the confirmation")
        << 12 << false << QList<int>{anReplace, anCancel} << false << QStringList{dialog, confirm12}
        << 12 << 2;
    QTest::newRow("Cancel in the import dialog")
        << 12 << false << QList<int>{anCancel} << false << QStringList{dialog} << 12 << 2;
}

void TestDataFlows::importFlow() {
    QFETCH(int, current);
    QFETCH(bool, categoriesOnly);
    QFETCH(QList<int>, answers);
    QFETCH(bool, changed);
    QFETCH(QStringList, boxes);
    QFETCH(int, entriesAfter);
    QFETCH(int, categoriesAfter);

    const QString source = FDir->filePath("export.json");
    TStore file(S(FDir->filePath("elsewhere.json")));
    if (categoriesOnly) {
        file.AddCategory("Travel", "travel", "", false);
        file.AddCategory("Salary", "work", "", true);
    } else {
        FillFile(file);
    }
    file.ExportTo(S(source));
    std::unique_ptr<TStore> store = SavedCurrent(current);
    const std::string before = store->BuildDocument(true);
    const std::optional<QByteArray> bytes = FileBytes(FDataPath);

    TFileAnswers files(source);
    TBoxes shown(answers);
    QCOMPARE(RunImportFlow(&FOwner, *store), changed);

    QCOMPARE(shown.Seen(), boxes);
    QCOMPARE(store->EntryCount(), entriesAfter);
    QCOMPARE(store->CategoryCount(), categoriesAfter);
    if (!changed) {
        QCOMPARE(store->BuildDocument(true), before);
        QCOMPARE(FileBytes(FDataPath), bytes);
        return;
    }
    // Saved: the data file holds the imported data.
    TStore reloaded(S(FDataPath));
    reloaded.Load();
    QCOMPARE(reloaded.EntryCount(), entriesAfter);
    QCOMPARE(reloaded.CategoryCount(), categoriesAfter);
    QCOMPARE(reloaded.BuildDocument(true), store->BuildDocument(true));
}

void TestDataFlows::importSaveFails() {
    const QString source = FDir->filePath("export.json");
    TStore file(S(FDir->filePath("elsewhere.json")));
    FillFile(file);
    file.ExportTo(S(source));
    // The data file's folder is a plain file, so saving cannot succeed.
    WriteFile(FDir->filePath("blocked"), "x");
    TStore store(S(FDir->filePath("blocked/data.json")));
    FillCurrent(store, 12);

    TFileAnswers files(source);
    TBoxes boxes({anOk, anOk});
    // The store changed even though it could not be saved.
    QVERIFY(RunImportFlow(&FOwner, store));

    const QStringList seen = boxes.Seen();
    QCOMPARE(seen.size(), 2);
    QVERIFY2(seen[1].startsWith("Saving failed | ") && seen[1].endsWith(" | error") &&
                 seen[1].contains(FDir->filePath("blocked/data.json")),
             qPrintable(seen[1]));
    QCOMPARE(store.EntryCount(), 38);
}

// Memory running out while the file is read: the box says so in words (not
// the library's "std::bad_alloc", and without the bad-file lead, which would
// blame the file), and nothing changes.
void TestDataFlows::importRunsOutOfMemory() {
    const QString source = FDir->filePath("export.json");
    TStore file(S(FDir->filePath("elsewhere.json")));
    FillFile(file);
    file.ExportTo(S(source));
    std::unique_ptr<TStore> store = SavedCurrent(3);
    const std::string before = store->BuildDocument(true);
    const std::optional<QByteArray> bytes = FileBytes(FDataPath);

    TFileAnswers files(source);
    TBoxes boxes({anOk});
    {
        const TFileFaultScope faults([](TFileStep step, const std::string&) -> int {
            if (step == fsRead)
                throw std::bad_alloc();
            return 0;
        });
        QVERIFY(!RunImportFlow(&FOwner, *store));
    }
    QCOMPARE(boxes.Seen(),
             QStringList{"Import failed | There was not enough memory to finish this. | error"});
    QCOMPARE(store->BuildDocument(true), before);
    QCOMPARE(FileBytes(FDataPath), bytes);
}

QTEST_MAIN(TestDataFlows)
#include "tst_dataflows.moc"
