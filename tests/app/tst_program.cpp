// The program from its start to its end, as the entry runs it: a second
// program on a data folder that a running one holds ends at once with exit
// code 0 and writes nothing; once the running one is killed, the folder is
// free again.

#include "app/MainForm.h"
#include "app/Program.h"
#include "lang/Language.h"
#include "tests/SettingScope.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>

namespace {

QString DataFolder() {
    return QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath(QStringLiteral("Quorvel"));
}

QString LockPath() {
    return DataFolder() + QStringLiteral("/data.json.lock");
}

// Whether the process holds a flock on the lock file, as /proc/locks says:
// asking by taking the lock would race with the program taking it.
bool HoldsLock(qint64 pid) {
    struct stat st {};
    if (::stat(QFile::encodeName(LockPath()).constData(), &st) != 0)
        return false;
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return false;
    const QByteArray inode = ':' + QByteArray::number(qulonglong(st.st_ino)) + ' ';
    const QByteArray owner = ' ' + QByteArray::number(pid) + ' ';
    for (const QByteArray& line : locks.readAll().split('\n')) {
        if (line.contains("FLOCK") && line.contains(inode) && line.contains(owner))
            return true;
    }
    return false;
}

// Every file and folder below the data folder with its bytes.
QStringList Snapshot() {
    QStringList state;
    QDirIterator it(DataFolder(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        state << path + ": " +
                     (file.open(QIODevice::ReadOnly) ? file.readAll().toHex() : QByteArray("-"));
    }
    state.sort();
    return state;
}

} // namespace

class TestProgram : public QObject {
    Q_OBJECT

    TLanguageScope FLanguage{lgEnglish};

private slots:
    void initTestCase() { QVERIFY(!qEnvironmentVariableIsEmpty("XDG_DATA_HOME")); }

    void oneProgramPerDataFolder() {
        QDir(DataFolder()).removeRecursively();
        // The real program, as a user starts it, sits on its first screen.
        QProcess first;
        first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        first.start(QStringLiteral(QUORVEL_APP_BINARY), {});
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(HoldsLock(first.processId()), 30000);
        const QStringList before = Snapshot();

        // A second start on the same folder: the box, exit code 0, nothing written.
        QString shown;
        QTimer::singleShot(0, [&shown] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        QCOMPARE(RunProgram(), 0);
        QCOMPARE(shown, QStringLiteral("Quorvel is already open for this data folder."));
        QCOMPARE(Snapshot(), before);
        QVERIFY(first.state() == QProcess::Running);

        // Killed, the first program leaves no lock behind: the next start
        // opens its window.
        first.kill(); // SIGKILL: no clean-up of its own
        QVERIFY(first.waitForFinished());
        bool windowShown = false;
        QTimer::singleShot(0, [&windowShown] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* form = qobject_cast<TMainForm*>(window); form && form->isVisible()) {
                    windowShown = true;
                    form->close();
                }
            }
        });
        QCOMPARE(RunProgram(), 0);
        QVERIFY(windowShown);
        // Its first screen wrote nothing but the lock file.
        QCOMPARE(
            QDir(DataFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"data.json.lock"});
    }
};

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
