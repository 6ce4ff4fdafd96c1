// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a whole file over a target: the new file is private, and a
// failure at any step leaves an existing target as it was and no temporary
// file behind.

#include "platform/FileIo_p.h"
#include "platform/WholeFile.h"
#include "tests/SettingScope.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sys/stat.h>
#include <system_error>

// Registers TFileStep with Qt's meta-type system so that it can be a column type in a data table
// and be read back with QFETCH.
Q_DECLARE_METATYPE(TFileStep)

namespace {

// Keeps only the permission bits, so a regular file whose st_mode is 0100644 gives 0644. A failed
// stat gives 0, which can never equal the 0600 or 0644 the tests expect.
mode_t ModeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

// Answers "(none)" when the file cannot be opened, so a missing file and an empty file compare
// differently.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// A failed QVERIFY or QCOMPARE returns from this helper only. The failure is recorded, but the
// calling test runs on.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// Each test works in its own temporary folder and checks the target's content, its mode and the
// folder's file list. Faults are injected into WriteWholeFile at a chosen step through
// TFileFaultScope.
class TestWholeFile : public QObject {
    Q_OBJECT

    // A fresh folder for every test function.
    std::unique_ptr<QTemporaryDir> FDir;

    // Valid only after init has created FDir.
    QString PathOf(const QString& name) const { return FDir->filePath(name); }
    // Lists plain files, hidden ones included, sorted by name. A leftover temporary file would
    // show up here, but subfolders never do.
    QStringList Names() const {
        return QDir(FDir->path())
            .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

private slots:
    // Qt runs init before every test function. Assigning a new QTemporaryDir destroys the previous
    // one, which removes its folder.
    void init() {
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
    }

    void newAndReplacedFilesArePrivate_data() {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("name");
        QTest::newRow("new file") << false << "out.csv";
        QTest::newRow("over a readable file") << true << "out.csv";
        // 254 bytes: the temporary name beside it must still fit.
        QTest::newRow("name near the limit") << true << QString(250, 'n') + ".csv";
    }
    void newAndReplacedFilesArePrivate() {
        QFETCH(bool, exists);
        QFETCH(QString, name);
        const QString path = PathOf(name);
        if (exists) {
            WriteAll(path, "a longer old content");
            // With 0644 on the old file, a result of 0600 shows that the old mode was not carried
            // over.
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                            QFile::ReadOther);
            QCOMPARE(ModeOf(path), mode_t(0644));
        }
        // Even a umask that would leave the owner without rights.
        const mode_t saved = ::umask(0777);
        // The umask is restored before rethrowing, so a failure here does not leave later tests
        // running under umask 0777.
        try {
            WriteWholeFile(QFile::encodeName(path).toStdString(), "new");
        } catch (...) {
            ::umask(saved);
            throw;
        }
        ::umask(saved);
        QCOMPARE(ReadAll(path), QByteArray("new"));
        QCOMPARE(ModeOf(path), mode_t(0600));
        // Exactly one name means no temporary file was left beside the target.
        QCOMPARE(Names(), QStringList{name});
    }

    // Each row makes one step of the write fail. The last row has no target, so it shows that a
    // failed rename creates none.
    void failureLeavesTheTargetAsItWas_data() {
        QTest::addColumn<TFileStep>("step");
        QTest::addColumn<bool>("exists");
        QTest::newRow("create") << fsCreate << true;
        QTest::newRow("write") << fsWrite << true;
        QTest::newRow("sync") << fsSyncFile << true;
        QTest::newRow("close") << fsClose << true;
        QTest::newRow("rename") << fsRename << true;
        QTest::newRow("rename, no target yet") << fsRename << false;
    }
    void failureLeavesTheTargetAsItWas() {
        QFETCH(TFileStep, step);
        QFETCH(bool, exists);
        const QString path = PathOf("out.csv");
        if (exists)
            WriteAll(path, "old");
        const QStringList before = Names();
        int calls = 0;
        QString message;
        {
            // The hook answers 0 for every other step and EACCES for the chosen one, counting its
            // calls. The inner braces end the scope before the checks below read the folder.
            const TFileFaultScope faults([&](TFileStep s, const std::string&) {
                if (s != step)
                    return 0;
                ++calls;
                return EACCES;
            });
            // If nothing is thrown, message stays empty and the comparison of the message below
            // fails.
            try {
                WriteWholeFile(QFile::encodeName(path).toStdString(), "new content");
            } catch (const std::system_error& e) {
                QCOMPARE(e.code().value(), EACCES);
                message = QString::fromUtf8(e.what());
            }
        }
        // One call means the failing step was reached once and was not retried.
        QCOMPARE(calls, 1);
        // The target, not the temporary file, and the cause.
        QCOMPARE(message, "Cannot write the file " + path + ": Permission denied");
        // When no target existed, "(none)" confirms that none was created.
        QCOMPARE(ReadAll(path), exists ? QByteArray("old") : QByteArray("(none)"));
        // The same names as before the write: nothing new and no temporary file remains.
        QCOMPARE(Names(), before);
    }

    // A name taken by something else is never opened; the next one is used.
    void takenTemporaryNamesAreSkipped() {
        const QString path = PathOf("out.csv");
        int refused = 0;
        const TFileFaultScope faults([&](TFileStep s, const std::string&) {
            // The left side of && is checked first, so refused grows only on create calls. Calls
            // with refused at 0, 1 and 2 get EEXIST; the fourth sees 3, gets 0 and still
            // increments, so refused ends at 4.
            return s == fsCreate && refused++ < 3 ? EEXIST : 0;
        });
        WriteWholeFile(QFile::encodeName(path).toStdString(), "new");
        QCOMPARE(refused, 4);
        QCOMPARE(ReadAll(path), QByteArray("new"));
        QCOMPARE(Names(), QStringList{"out.csv"});
    }

    void folderTargetOrMissingFolderFails_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("in a missing folder") << "missing/out.csv";
    }
    void folderTargetOrMissingFolderFails() {
        QFETCH(QString, name);
        // The folder exists in both rows. In the first row it is the target; in the second, the
        // target's parent "missing" does not exist.
        QVERIFY(QDir(FDir->path()).mkdir("folder"));
        const QString path = PathOf(name);
        QVERIFY_THROWS_EXCEPTION(std::system_error,
                                 WriteWholeFile(QFile::encodeName(path).toStdString(), "x"));
        QVERIFY(QFileInfo(PathOf("folder")).isDir());
        // Names lists files only, so an empty list means no plain file was left; the folder itself
        // is checked separately.
        QCOMPARE(Names(), QStringList{});
        // Nothing, hidden entries included, was written inside the folder either.
        QCOMPARE(QDir(PathOf("folder"))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{});
    }
};

// No application object is created, since these tests need no event loop or GUI.
QTEST_APPLESS_MAIN(TestWholeFile)
#include "tst_wholefile.moc"
