// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file on disk: a failure injected at each step of the write
// sequence leaves exactly the files it should; Load recovers the data that an
// interrupted save left in the temporary or backup file; the file layer's
// renames never overwrite and its files and folders are private.

#include "platform/FileBuffer.h"
#include "platform/FileIo.h"
#include "store/Store.h"
#include "support_files.h"
#include "tests/SettingScope.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sys/stat.h>
#include <system_error>

namespace {

// File contents in the table: "-" means no file.
constexpr const char* kNone = "-";

// Reads a file into the form the tables use: its text, or "-" when ReadTextFile returns no value,
// as for a missing file.
QString Content(const std::string& path) {
    const auto text = ReadTextFile(path);
    return text ? QString::fromStdString(*text) : QString(kNone);
}

// Returns the permission bits only, masked with 0777 to drop the file type, or 0 when stat fails.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

// Two minimal documents that Load tells apart by currency and by entry count: one entry in A, two
// in B.
const char* const kDocA = R"({"settings": {"currency": "A"}, "expenses": [{"id": 1}]})";
const char* const kDocB = R"({"settings": {"currency": "B"}, "expenses": [{"id": 1}, {"id": 2}]})";

} // namespace

// Registers TFileStep with the meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(TFileStep)

class TWriteFileSafelyTest : public QObject {
    Q_OBJECT

    // A fresh folder for every test function.
    std::unique_ptr<QTemporaryDir> FDir;

    // Absolute path of a name inside the current test's folder.
    std::string PathOf(const QString& name) const { return FDir->filePath(name).toStdString(); }

private slots:
    void init() {
        // Runs before every test function. Replacing the pointer destroys the previous
        // QTemporaryDir, which removes its folder.
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
    }

    void failureAtEachStep_data() {
        QTest::addColumn<bool>("keepBackup");
        QTest::addColumn<TFileStep>("step");
        QTest::addColumn<QString>("stepPath"); // the step fails only on this file
        QTest::addColumn<QString>("error");    // "file layer", or the EStoreError message
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("backup");
        QTest::addColumn<QString>("temporary");

        const QString fileLayer = "file layer";
        const QString noBackup = "Could not create the backup file %1/data.json.bak";
        const QString noWrite = "Could not write the file %1/data.json";
        const QString noReplace = "Could not replace the file %1/data.json";
        // Before every row: data.json holds "old", data.json.bak holds "older";
        // the save writes "new".
        QTest::newRow("no failure") << true << fsCreateFolder << ""
                                    << ""
                                    << "new"
                                    << "old" << kNone;
        // A failure while the temporary is being made comes out of the file layer unwrapped, and
        // it leaves no temporary behind.
        QTest::newRow("temporary cannot be created")
            << true << fsCreate << "data.json.tmp" << fileLayer << "old"
            << "older" << kNone;
        QTest::newRow("temporary cannot be written")
            << true << fsWrite << "data.json.tmp" << fileLayer << "old"
            << "older" << kNone;
        QTest::newRow("temporary cannot be flushed")
            << true << fsSyncFile << "data.json.tmp" << fileLayer << "old"
            << "older" << kNone;
        QTest::newRow("temporary cannot be closed")
            << true << fsClose << "data.json.tmp" << fileLayer << "old"
            << "older" << kNone;
        // From here on the temporary is complete and keeps "new", so an interrupted save leaves
        // the newest text for Load to recover.
        QTest::newRow("old backup cannot be deleted")
            << true << fsDelete << "data.json.bak" << noBackup << "old"
            << "older"
            << "new";
        // The old backup is already deleted when this rename fails, so no backup survives. The old
        // text stays in the data file and the new text in the temporary.
        QTest::newRow("data file cannot become the backup")
            << true << fsRename << "data.json" << noBackup << "old" << kNone << "new";
        // data.json has already become the backup, so no data file exists; Load would then take
        // the temporary.
        QTest::newRow("final rename fails")
            << true << fsRename << "data.json.tmp" << noWrite << kNone << "old"
            << "new";
        // Every file is already in its final state, yet the failed folder flush is still reported
        // as a failed write.
        QTest::newRow("folder cannot be flushed") << true << fsSyncFolder << "" << noWrite << "new"
                                                  << "old" << kNone;

        // Without a backup, the existing data.json.bak is never touched. The old data file is
        // deleted, rather than renamed, before the final rename.
        QTest::newRow("without backup: no failure") << false << fsCreateFolder << ""
                                                    << ""
                                                    << "new"
                                                    << "older" << kNone;
        QTest::newRow("without backup: temporary cannot be flushed")
            << false << fsSyncFile << "data.json.tmp" << fileLayer << "old"
            << "older" << kNone;
        QTest::newRow("without backup: target cannot be deleted")
            << false << fsDelete << "data.json" << noReplace << "old"
            << "older"
            << "new";
        // After data.json is deleted, the failed rename leaves the new text only in the temporary.
        QTest::newRow("without backup: final rename fails")
            << false << fsRename << "data.json.tmp" << noWrite << kNone << "older"
            << "new";
    }
    void failureAtEachStep() {
        QFETCH(bool, keepBackup);
        QFETCH(TFileStep, step);
        QFETCH(QString, stepPath);
        QFETCH(QString, error);
        QFETCH(QString, data);
        QFETCH(QString, backup);
        QFETCH(QString, temporary);

        const std::string path = PathOf("data.json");
        WriteTextFile(path, "old");
        WriteTextFile(path + ".bak", "older");
        const bool fails = !error.isEmpty();
        const std::string failing = stepPath.isEmpty() ? "" : PathOf(stepPath);
        int calls = 0;
        QString raised;
        {
            // The hook returns 0 to let a step proceed, or an errno value to make it fail. It
            // fires only for the chosen step, and only on the chosen file when one is named.
            const TFileFaultScope faults([&](TFileStep s, const std::string& p) {
                if (!fails || s != step || (!failing.empty() && p != failing))
                    return 0;
                // Counting the firings shows that the failing step is attempted exactly once, with
                // no retry.
                ++calls;
                return EIO;
            });
            try {
                TStore::WriteFileSafely(path, "new", keepBackup);
            } catch (const EStoreError& e) {
                raised = QString::fromUtf8(e.what());
            } catch (const std::system_error& e) {
                QCOMPARE(e.code().value(), EIO);
                raised = "file layer";
            }
        }
        // The hook's scope has ended, so the reads below run without faults. The messages name the
        // folder's absolute path, which is substituted for %1.
        QCOMPARE(raised, error.contains("%1") ? error.arg(FDir->path()) : error);
        QCOMPARE(calls, fails ? 1 : 0);
        QCOMPARE(Content(path), data);
        QCOMPARE(Content(path + ".bak"), backup);
        QCOMPARE(Content(path + ".tmp"), temporary);
    }

    void largeSaveFailingMidwayLeavesTheDataFile() {
        const std::string path = PathOf("data.json");
        TStore store(path);
        // A first save into an empty folder, so a data file now exists and there was no older one
        // to back up.
        store.Save();
        const QString before = Content(path);
        // Several pieces of the streamed document reach the file before the
        // third write fails.
        for (int i = 0; i < 30000; ++i)
            store.AddEntry(TDate{2025, 1, 1}, i, 0, "a description of some length", false);
        int writes = 0;
        {
            const TFileFaultScope faults([&](TFileStep s, const std::string&) {
                // Fails the third write call on any file with ENOSPC and lets every other step
                // through.
                return s == fsWrite && ++writes == 3 ? ENOSPC : 0;
            });
            QVERIFY_THROWS_EXCEPTION(std::system_error, store.Save());
        }
        QCOMPARE(writes, 3);
        // The save stopped while writing the temporary. The data file is unchanged, the partial
        // temporary is gone, and no backup was made.
        QCOMPARE(Content(path), before);
        QVERIFY(!PathExists(path + ".tmp"));
        QVERIFY(!PathExists(path + ".bak"));

        // With the hook gone, the same store saves, and loading that file gives back all 30000
        // entries and the same document.
        store.Save();
        TStore loaded(path);
        loaded.Load();
        QCOMPARE(loaded.EntryCount(), 30000);
        QCOMPARE(loaded.BuildDocument(true), store.BuildDocument(true));
    }

    void firstSaveCreatesPrivateFolderAndFile() {
        // Three folder levels that do not exist yet. Each created folder must get mode 0700 and
        // the data file 0600.
        const std::string folder = PathOf("a/b/Quorvel");
        const std::string path = folder + "/data.json";
        TStore store(path);
        store.Save();
        QCOMPARE(ModeOf(folder), mode_t(0700));
        QCOMPARE(ModeOf(PathOf("a")), mode_t(0700));
        QCOMPARE(ModeOf(path), mode_t(0600));
        // A first save has no older data file, so it leaves no backup.
        QVERIFY(!PathExists(path + ".bak"));
        QVERIFY(!PathExists(path + ".tmp"));
    }

    void folderThatCannotBeCreatedFailsAtTheTemporaryFile() {
        const std::string path = PathOf("missing/data.json");
        const TFileFaultScope faults(
            [](TFileStep s, const std::string&) { return s == fsCreateFolder ? EACCES : 0; });
        QVERIFY_THROWS_EXCEPTION(std::system_error, TStore::WriteFileSafely(path, "x", true));
        QVERIFY(!PathExists(PathOf("missing")));
    }

    void twoSavesKeepOneBackupGeneration() {
        TStore store(PathOf("data.json"));
        store.Currency = "A";
        store.Save();
        store.Currency = "B";
        store.Save();
        store.Currency = "C";
        // After three saves the backup holds B, the version before the latest; A is no longer kept
        // anywhere.
        store.Save();
        TStore data(store.FileName);
        data.Load();
        QCOMPARE(data.Currency, std::string("C"));
        TStore backup(store.FileName + ".bak");
        backup.Load();
        QCOMPARE(backup.Currency, std::string("B"));
        QVERIFY(!PathExists(store.FileName + ".tmp"));
        // The backup is the renamed former data file and keeps its 0600 mode.
        QCOMPARE(ModeOf(store.FileName + ".bak"), mode_t(0600));
    }

    void leftoverTemporaryBecomesPrivate() {
        const std::string path = PathOf("data.json");
        WriteTextFile(path + ".tmp", "stale");
        ::chmod((path + ".tmp").c_str(), 0644);
        TStore::WriteFileSafely(path, "{}", true);
        QCOMPARE(ModeOf(path), mode_t(0600));
    }

    void loadFallsBackWhenTheDataFileIsMissing_data() {
        QTest::addColumn<QString>("temporary");
        QTest::addColumn<QString>("backup");
        QTest::addColumn<QString>("currency"); // "" = an empty store
        QTest::newRow("temporary preferred") << kDocB << kDocA << "B";
        // A temporary that does not parse, or parses to something other than an object, is passed
        // over in favour of the backup.
        QTest::newRow("damaged temporary, backup taken") << "{\"cut" << kDocA << "A";
        QTest::newRow("temporary not an object") << "[1]" << kDocA << "A";
        QTest::newRow("only a backup") << kNone << kDocA << "A";
        QTest::newRow("only a temporary") << kDocB << kNone << "B";
        // An empty temporary and a backup holding JSON null are both unusable, so Load leaves an
        // empty store.
        QTest::newRow("both damaged: empty store") << ""
                                                   << "null"
                                                   << "";
        QTest::newRow("neither: empty store") << kNone << kNone << "";
    }
    void loadFallsBackWhenTheDataFileIsMissing() {
        QFETCH(QString, temporary);
        QFETCH(QString, backup);
        QFETCH(QString, currency);
        const std::string path = PathOf("data.json");
        if (temporary != kNone)
            WriteTextFile(path + ".tmp", temporary.toStdString());
        if (backup != kNone)
            WriteTextFile(path + ".bak", backup.toStdString());
        TStore store(path);
        store.Load();
        // An empty currency column means the defaults of a fresh store: the euro sign and no
        // entries.
        if (currency.isEmpty()) {
            QCOMPARE(store.Currency, std::string("\u20AC"));
            QCOMPARE(store.EntryCount(), 0);
        } else {
            QCOMPARE(QString::fromStdString(store.Currency), currency);
            // B holds two entries and A one, so the count shows which file was read.
            QCOMPARE(store.EntryCount(), currency == "B" ? 2 : 1);
            QCOMPARE(store.FileName, path); // still saves to the data file
        }
        // Loading wrote nothing.
        QVERIFY(!PathExists(path));
    }

    void saveAfterAnInterruptedSaveLosesNothing() {
        const std::string path = PathOf("data.json");
        TStore store(path);
        store.Currency = "A";
        store.Save();
        store.Currency = "B";
        {
            // Only the final rename of the temporary fails, which the save reports as EStoreError.
            const TFileFaultScope faults([&](TFileStep s, const std::string& p) {
                return s == fsRename && p == path + ".tmp" ? EIO : 0;
            });
            QVERIFY_THROWS_EXCEPTION(EStoreError, store.Save());
        }

        // The program starts again: the newest text comes back from .tmp.
        TStore restarted(path);
        // At this point data.json is missing, data.json.bak holds A, and data.json.tmp holds B.
        restarted.Load();
        QCOMPARE(restarted.Currency, std::string("B"));
        restarted.Currency = "C";
        restarted.Save();
        // The recovered version became the data file before C was written,
        // so it is the backup now: the version before the latest save.
        QCOMPARE(Content(path + ".bak").contains("\"B\""), true);
        TStore again(path);
        again.Load();
        QCOMPARE(again.Currency, std::string("C"));
    }

    void unreadableLeftoverIsNeitherSkippedNorReplaced() {
        // The temporary file may be the newest version: a read error must
        // neither make Load take the older backup nor let a save replace it.
        const std::string path = PathOf("data.json");
        WriteTextFile(path + ".tmp", kDocB);
        WriteTextFile(path + ".bak", kDocA);
        {
            const TFileFaultScope faults([&](TFileStep s, const std::string& p) {
                return s == fsOpenRead && p == path + ".tmp" ? EIO : 0;
            });
            TStore store(path);
            // A read error on the temporary propagates from Load instead of falling back to the
            // backup, and Save throws too.
            QVERIFY_THROWS_EXCEPTION(std::system_error, store.Load());
            QVERIFY_THROWS_EXCEPTION(std::system_error, store.Save());
        }
        // All three files are as before: no data file was written, and the temporary and backup
        // are untouched.
        QCOMPARE(Content(path), QString(kNone));
        QCOMPARE(Content(path + ".tmp"), QString(kDocB));
        QCOMPARE(Content(path + ".bak"), QString(kDocA));
    }

    void damagedDataFileIsNotReplacedByAFallback() {
        const std::string path = PathOf("data.json");
        WriteTextFile(path, "{");
        WriteTextFile(path + ".bak", kDocA);
        TStore store(path);
        // A data file that exists but does not parse is an error. The backup serves as a fallback
        // only when the data file is missing.
        QVERIFY_THROWS_EXCEPTION(EStoreError, store.Load());
    }

    void renameNeverOverwrites() {
        const std::string a = PathOf("a");
        const std::string b = PathOf("b");
        WriteTextFile(a, "A");
        WriteTextFile(b, "B");
        const bool renamed = RenameNoReplace(a, b);
        // errno is read at once, before later calls can change it.
        const int error = errno;
        QVERIFY(!renamed);
        QCOMPARE(error, EEXIST);
        QCOMPARE(Content(a), QString("A"));
        QCOMPARE(Content(b), QString("B"));
        // Once the target has been deleted, the same rename succeeds.
        QVERIFY(DeleteFile(b));
        QVERIFY(RenameNoReplace(a, b));
        QCOMPARE(Content(b), QString("A"));
        QVERIFY(!PathExists(a));
        // Deleting a file that no longer exists returns false.
        QVERIFY(!DeleteFile(a));
    }

    void fileBufferHoldsTheWholeFileAndPadding_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << 0;
        QTest::newRow("small") << 100;
        // Just over 5 MiB, the size this row names as mapped. The empty row checks that the
        // padding is present even with no content.
        QTest::newRow("large, mapped") << (5 << 20) + 7;
    }
    void fileBufferHoldsTheWholeFileAndPadding() {
        QFETCH(int, size);
        const std::string path = PathOf("f");
        std::string text(size_t(size), 'x');
        // Letters are placed every 4093 bytes, a stride that is not a multiple of 4096, so a chunk
        // copied to the wrong offset changes the text.
        for (size_t i = 0; i < text.size(); i += 4093)
            text[i] = char('a' + i % 26);
        WriteTextFile(path, text);
        // Asks for 16 bytes of padding past the end, each of which must read as zero.
        TFileBuffer buffer = TFileBuffer::Read(path, 16);
        QCOMPARE(buffer.Size(), text.size());
        QVERIFY(std::string_view(buffer.Data(), buffer.Size()) == text);
        for (size_t i = 0; i < 16; ++i)
            QCOMPARE(buffer.Data()[buffer.Size() + i], '\0');
    }

    void fileBufferReadsFilesWithoutASize() {
        // Files of /proc report no size; the buffer grows as it reads.
        TFileBuffer buffer = TFileBuffer::Read("/proc/self/maps", 16);
        QVERIFY(buffer.Size() > 0);
        QCOMPARE(buffer.Data()[buffer.Size()], '\0');
        // A missing file throws std::system_error rather than giving an empty buffer.
        QVERIFY_THROWS_EXCEPTION(std::system_error, TFileBuffer::Read(PathOf("missing"), 16));
    }

    void pathHelpers_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::newRow("nested") << "/a/b/data.json"
                                << "/a/b";
        // The root keeps its slash, and a bare name has no folder, giving an empty string.
        QTest::newRow("in the root") << "/data.json"
                                     << "/";
        QTest::newRow("bare name") << "data.json"
                                   << "";
        QTest::newRow("relative") << "x/data.json"
                                  << "x";
    }
    void pathHelpers() {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QCOMPARE(QString::fromStdString(FolderOf(path.toStdString())), folder);
    }

    void sameFileThroughOtherSpellings() {
        const std::string path = PathOf("data.json");
        WriteTextFile(path, "{}");
        // The sub folder does not exist, so the . and .. must resolve from the spelling alone.
        QVERIFY(SameFile(path, FDir->path().toStdString() + "/./sub/../data.json"));
        // new.json does not exist either; a doubled slash still names the same path.
        QVERIFY(SameFile(PathOf("new.json"), FDir->path().toStdString() + "//new.json"));
        QVERIFY(!SameFile(path, PathOf("other.json")));
        // Neither x nor y.json exists, yet both spellings give one absolute path.
        QCOMPARE(AbsolutePath(FDir->path().toStdString() + "/x/../y.json"),
                 AbsolutePath(PathOf("y.json")));
    }
};

// Generates a main that runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TWriteFileSafelyTest)
#include "tst_writefilesafely.moc"
