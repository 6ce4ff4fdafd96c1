// SPDX-License-Identifier: GPL-3.0-or-later
// One program per data folder: the lock is exclusive, is given up when its
// holder ends however it ends, never waits, and is not inherited by the
// programs its holder starts.

#include "platform/FolderLock.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(TFolderLockResult)

namespace {

std::string S(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

} // namespace

class TestFolderLock : public QObject {
    Q_OBJECT

    QTemporaryDir FDir;

    std::string PathOf(const QString& name) const { return S(FDir.filePath(name)); }

private slots:
    void initTestCase() { QVERIFY(FDir.isValid()); }

    void secondHolderIsTurnedAwayUntilTheFirstLetsGo() {
        const std::string path = PathOf("a/Quorvel/data.json.lock");
        TFolderLock first;
        QCOMPARE(first.Acquire(path), lrLocked);
        QVERIFY(first.Held());
        // Made with its folders, private to the user.
        QCOMPARE(ModeOf(path), mode_t(0600));
        QCOMPARE(ModeOf(PathOf("a/Quorvel")), mode_t(0700));

        // Locks of separate opens exclude each other within one process as
        // between processes.
        TFolderLock second;
        QCOMPARE(second.Acquire(path), lrHeldElsewhere);
        QVERIFY(!second.Held());
        first.Release();
        QCOMPARE(second.Acquire(path), lrLocked);
        QCOMPARE(first.Acquire(path), lrHeldElsewhere);
    }

    // The browser the website link opens must not keep the lock after the
    // program has closed.
    void programsStartedByTheHolderDoNotInheritIt() {
        const std::string path = PathOf("child/data.json.lock");
        auto holder = std::make_unique<TFolderLock>();
        QCOMPARE(holder->Acquire(path), lrLocked);
        QProcess child;
        child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(child.waitForStarted());
        holder.reset();
        TFolderLock next;
        QCOMPARE(next.Acquire(path), lrLocked);
        child.kill();
        child.waitForFinished();
    }

    void aLockPathThatIsNoFileIsUnavailableAtOnce_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "fifo";
        QTest::newRow("folder") << "folder";
        QTest::newRow("symbolic link") << "symlink";
    }
    void aLockPathThatIsNoFileIsUnavailableAtOnce() {
        QFETCH(QString, kind);
        const std::string path = PathOf("odd-" + kind);
        if (kind == "fifo")
            QCOMPARE(::mkfifo(path.c_str(), 0600), 0);
        else if (kind == "folder")
            QCOMPARE(::mkdir(path.c_str(), 0700), 0);
        else
            QCOMPARE(::symlink(PathOf("elsewhere").c_str(), path.c_str()), 0);
        TFolderLock lock;
        QCOMPARE(lock.Acquire(path), lrUnavailable);
        QVERIFY(!lock.Held());
        QVERIFY(!QFile::exists(FDir.filePath("elsewhere")));
    }
};

QTEST_GUILESS_MAIN(TestFolderLock)
#include "tst_folderlock.moc"
