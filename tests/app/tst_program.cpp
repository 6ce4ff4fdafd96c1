// SPDX-License-Identifier: GPL-3.0-or-later
// The program from its command line to its end, as the entry runs it. The
// command line: what each option gives, in-process and from the real
// program, which must answer --version, --help and mistakes without a
// display and without touching any data folder. The data folder: a second
// program on a folder that a running one holds ends at once with exit code
// 0 and writes nothing; once the running one is killed, the folder is free
// again; another folder is free all along.

#include "app/MainForm.h"
#include "app/Program.h"
#include "lang/Language.h"
#include "lang/Version.h"
#include "platform/DataPath.h"
#include "tests/SettingScope.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

Q_DECLARE_METATYPE(TStartAction)

namespace {

// Relative data folders are taken from the current folder.
using TCurrentFolderScope = TSettingScope<&QDir::currentPath, &QDir::setCurrent>;

QString DataFolder() {
    return QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath(QStringLiteral("Quorvel"));
}

QString LockIn(const QString& folder) {
    return folder + QStringLiteral("/data.json.lock");
}

// Whether the process holds a flock on the lock file, as /proc/locks says:
// asking by taking the lock would race with the program taking it.
bool HoldsLock(const QString& lockPath, qint64 pid) {
    struct stat st {};
    if (::stat(QFile::encodeName(lockPath).constData(), &st) != 0)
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

// Every file and folder below the folder with its bytes.
QStringList Snapshot(const QString& folder) {
    QStringList state;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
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

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot |
                                  QDir::System);
}

int Mode(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// The real program ends with the test, also when a failed check or a
// sanitizer ends the test early: else it would go on holding its lock, and
// the output that ctest waits for.
void EndWithTest(QProcess& program) {
    program.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

// Once the program's box is up, notes its text and closes it.
void AnswerNextBox(QString& shown) {
    QTimer::singleShot(0, [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
}

// Once the main window is up, notes that and closes it.
void CloseNextWindow(bool& shown) {
    QTimer::singleShot(0, [&shown] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* form = qobject_cast<TMainForm*>(window); form && form->isVisible()) {
                shown = true;
                form->close();
            }
        }
    });
}

const QString kUsage = QStringLiteral("Usage: quorvel [options]\n");
const QString kVersionLine = QStringLiteral("Quorvel %1\n").arg(QLatin1String(kAppVersion));

} // namespace

class TestProgram : public QObject {
    Q_OBJECT

    TLanguageScope FLanguage{lgEnglish};
    // A file, a folder, a link to it and a link to nothing, for the
    // command line's folder checks.
    QTemporaryDir FPlaces;

    QString Place(const QString& name) const { return FPlaces.filePath(name); }

    // The real program with a display nowhere in reach and its own empty
    // XDG_DATA_HOME: it may only print and end.
    struct TRun {
        int ExitCode = -1;
        QString Out, Err;
    };
    TRun RunHeadless(const QStringList& arguments, const QString& xdgDataHome) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), xdgDataHome);
        QProcess program;
        EndWithTest(program);
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QUORVEL_APP_BINARY), arguments);
        TRun run;
        if (!program.waitForFinished(30000) || program.exitStatus() != QProcess::NormalExit)
            return run;
        run.ExitCode = program.exitCode();
        run.Out = QString::fromLocal8Bit(program.readAllStandardOutput());
        run.Err = QString::fromLocal8Bit(program.readAllStandardError());
        return run;
    }

private slots:
    void initTestCase() {
        QVERIFY(!qEnvironmentVariableIsEmpty("XDG_DATA_HOME"));
        QVERIFY(FPlaces.isValid());
        QFile file(Place("file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(QDir(FPlaces.path()).mkdir("folder"));
        QVERIFY(QFile::link(Place("folder"), Place("linked")));
        QVERIFY(QFile::link(Place("missing"), Place("dangling")));
    }

    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<TStartAction>("action");
        QTest::addColumn<QString>("folder"); // with saRun
        QTest::addColumn<QString>("text");   // what the text starts with

        const QString help = kUsage;
        const QString home = QFile::decodeName(HomeFolder().c_str());
        QTest::addRow("nothing: the default folder") << QStringList{} << saRun << ""
                                                     << "";
        QTest::addRow("--version")
            << QStringList{"--version"} << saShowVersion << "" << kVersionLine;
        QTest::addRow("-v") << QStringList{"-v"} << saShowVersion << "" << kVersionLine;
        QTest::addRow("--help") << QStringList{"--help"} << saShowHelp << "" << help;
        QTest::addRow("-h") << QStringList{"-h"} << saShowHelp << "" << help;
        QTest::addRow("help before version")
            << QStringList{"--version", "--help"} << saShowHelp << "" << help;
        // --version never looks at the folder, however wrong it is.
        QTest::addRow("version with a file for a folder")
            << QStringList{"--data-folder", Place("file"), "--version"} << saShowVersion << ""
            << kVersionLine;

        // Mistakes in the command line itself: the reason, then the usage.
        QTest::addRow("unknown option") << QStringList{"--bogus"} << saRefuse << ""
                                        << "quorvel: Unknown option 'bogus'.\n" + help;
        QTest::addRow("unknown option beats --version")
            << QStringList{"--version", "--bogus"} << saRefuse << ""
            << "quorvel: Unknown option 'bogus'.\n" + help;
        QTest::addRow("Qt's own option") << QStringList{"-platform", "offscreen"} << saRefuse << ""
                                         << "quorvel: Unknown option 'platform'.\n" + help;
        QTest::addRow("missing value") << QStringList{"--data-folder"} << saRefuse << ""
                                       << "quorvel: Missing value after '--data-folder'.\n" + help;
        QTest::addRow("argument") << QStringList{"data.json"} << saRefuse << ""
                                  << "quorvel: unexpected argument 'data.json'.\n" + help;
        QTest::addRow("option after --") << QStringList{"--", "--version"} << saRefuse << ""
                                         << "quorvel: unexpected argument '--version'.\n" + help;
        QTest::addRow("two folders")
            << QStringList{"--data-folder", Place("folder"), "--data-folder=" + Place("linked")}
            << saRefuse << ""
            << "quorvel: --data-folder is given more than once.\n" + help;

        // Folders: absolute, from the current folder, from home.
        QTest::addRow("folder") << QStringList{"--data-folder", Place("folder")} << saRun
                                << Place("folder") << "";
        QTest::addRow("folder after =") << QStringList{"--data-folder=" + Place("folder") + "/"}
                                        << saRun << Place("folder") << "";
        QTest::addRow("link to a folder")
            << QStringList{"--data-folder", Place("linked")} << saRun << Place("linked") << "";
        QTest::addRow("new folder") << QStringList{"--data-folder", Place("folder/a/b")} << saRun
                                    << Place("folder/a/b") << "";
        QTest::addRow("relative") << QStringList{"--data-folder", "new"} << saRun << Place("new")
                                  << "";
        QTest::addRow("relative with ./")
            << QStringList{"--data-folder=./folder//"} << saRun << Place("folder") << "";
        QTest::addRow(".. kept") << QStringList{"--data-folder", "folder/../new"} << saRun
                                 << Place("folder/../new") << "";
        QTest::addRow("~/ after =")
            << QStringList{"--data-folder=~/Quorvel-2"} << saRun << home + "/Quorvel-2"
            << "";
        QTest::addRow("~ alone") << QStringList{"--data-folder", "~"} << saRun << home << "";
        QTest::addRow("~user is a name")
            << QStringList{"--data-folder", "~user"} << saRun << Place("~user") << "";

        // Folders that cannot hold the data: the reason alone.
        QTest::addRow("empty") << QStringList{"--data-folder="} << saRefuse << ""
                               << "quorvel: --data-folder needs the name of a folder, not an "
                                  "empty text.\n";
        QTest::addRow("empty, separate")
            << QStringList{"--data-folder", ""} << saRefuse << ""
            << "quorvel: --data-folder needs the name of a folder, not an empty text.\n";
        QTest::addRow("a file")
            << QStringList{"--data-folder", "file"} << saRefuse << ""
            << "quorvel: '" + Place("file") +
                   "' is not a folder; --data-folder names the folder that holds data.json.\n";
        QTest::addRow("below a file")
            << QStringList{"--data-folder", Place("file/sub/sub")} << saRefuse << ""
            << "quorvel: cannot make the data folder '" + Place("file/sub/sub") + "': '" +
                   Place("file") + "' is not a folder.\n";
        QTest::addRow("link to nothing")
            << QStringList{"--data-folder", Place("dangling")} << saRefuse << ""
            << "quorvel: cannot make the data folder '" + Place("dangling") + "': '" +
                   Place("dangling") + "' is a link to nothing.\n";
        QTest::addRow("below a link to nothing")
            << QStringList{"--data-folder", Place("dangling/sub")} << saRefuse << ""
            << "quorvel: cannot make the data folder '" + Place("dangling/sub") + "': '" +
                   Place("dangling") + "' is a link to nothing.\n";
    }
    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(TStartAction, action);
        QFETCH(QString, folder);
        QFETCH(QString, text);
        const TCurrentFolderScope current(FPlaces.path());
        const QStringList before = Snapshot(FPlaces.path());

        const TCommandLine line =
            ParseCommandLine(QStringList{QStringLiteral("/usr/bin/quorvel")} + arguments);
        QCOMPARE(line.Action, action);
        QCOMPARE(line.DataFolder, folder);
        if (action == saRun)
            QCOMPARE(line.Text, QString());
        else
            QVERIFY2(line.Text.startsWith(text) && line.Text.endsWith(QLatin1Char('\n')),
                     qPrintable(line.Text));
        // Reading the command line makes no folder and no file.
        QCOMPARE(Snapshot(FPlaces.path()), before);
    }

    void helpNamesEveryOption() {
        const QString help = ParseCommandLine({"quorvel", "--help"}).Text;
        for (const char* option : {"-h, --help", "-v, --version", "--data-folder <folder>"})
            QVERIFY2(help.contains(QLatin1String(option)), option);
    }

    void folderWithoutPermission() {
        if (::geteuid() == 0)
            QSKIP("root may add a folder anywhere");
        const QString locked = Place("locked");
        QVERIFY(QDir().mkpath(locked));
        QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
        const TCommandLine line = ParseCommandLine({"quorvel", "--data-folder", locked + "/new"});
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(line.Action, saRefuse);
        QCOMPARE(line.Text, "quorvel: cannot make the data folder '" + locked +
                                "/new': no permission to add a folder to '" + locked + "'.\n");
    }

    // The real program: the answer on the right stream with the right exit
    // code, no display needed, and no data folder or lock file made.
    void realCommandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out"); // what standard output starts with
        QTest::addColumn<QString>("err"); // what standard error starts with

        QTest::addRow("--version") << QStringList{"--version"} << 0 << kVersionLine << "";
        QTest::addRow("-v") << QStringList{"-v"} << 0 << kVersionLine << "";
        QTest::addRow("--help") << QStringList{"--help"} << 0 << kUsage << "";
        QTest::addRow("unknown option") << QStringList{"--bogus"} << kExitBadCommandLine << ""
                                        << "quorvel: Unknown option 'bogus'.\n" + kUsage;
        QTest::addRow("missing value")
            << QStringList{"--data-folder"} << kExitBadCommandLine << ""
            << "quorvel: Missing value after '--data-folder'.\n" + kUsage;
        QTest::addRow("argument") << QStringList{"extra"} << kExitBadCommandLine << ""
                                  << "quorvel: unexpected argument 'extra'.\n" + kUsage;
        QTest::addRow("empty folder") << QStringList{"--data-folder="} << kExitBadCommandLine << ""
                                      << "quorvel: --data-folder needs the name of a folder";
        QTest::addRow("a file for a folder")
            << QStringList{"--data-folder", Place("file")} << kExitBadCommandLine << ""
            << "quorvel: '" + Place("file") + "' is not a folder";
    }
    void realCommandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QTemporaryDir xdg;
        QVERIFY(xdg.isValid());

        const TRun run = RunHeadless(arguments, xdg.path());
        QCOMPARE(run.ExitCode, exitCode);
        // The answer goes to one stream, the other stays empty.
        for (const auto& [stream, start] : {std::pair{run.Out, out}, std::pair{run.Err, err}}) {
            if (start.isEmpty())
                QCOMPARE(stream, QString());
            else
                QVERIFY2(stream.startsWith(start), qPrintable(stream));
        }
        if (out == kVersionLine)
            QCOMPARE(run.Out, kVersionLine); // that one line alone
        QCOMPARE(Entries(xdg.path()), QStringList());
    }

    void oneProgramPerDataFolder() {
        QDir(DataFolder()).removeRecursively();
        // The real program, as a user starts it, sits on its first screen.
        QProcess first;
        EndWithTest(first);
        first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        first.start(QStringLiteral(QUORVEL_APP_BINARY), {});
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(HoldsLock(LockIn(DataFolder()), first.processId()), 30000);
        const QStringList before = Snapshot(DataFolder());

        // A second start on the same folder: the box, exit code 0, nothing written.
        QString shown;
        AnswerNextBox(shown);
        QCOMPARE(RunProgram(), 0);
        QCOMPARE(shown, QStringLiteral("Quorvel is already open for this data folder."));
        QCOMPARE(Snapshot(DataFolder()), before);
        QVERIFY(first.state() == QProcess::Running);

        // Killed, the first program leaves no lock behind: the next start
        // opens its window.
        first.kill(); // SIGKILL: no clean-up of its own
        QVERIFY(first.waitForFinished());
        bool windowShown = false;
        CloseNextWindow(windowShown);
        QCOMPARE(RunProgram(), 0);
        QVERIFY(windowShown);
        // Its first screen wrote nothing but the lock file.
        QCOMPARE(Entries(DataFolder()), QStringList{"data.json.lock"});
    }

    // --data-folder, relative and not there yet: the real program makes it
    // as private as the default one and locks it alone. The default folder
    // stays free, and a second start on the given folder is refused.
    void dataFolderOfItsOwn() {
        QDir(DataFolder()).removeRecursively();
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString second = root.filePath(QStringLiteral("sets/second"));
        QProcess program;
        EndWithTest(program);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.setWorkingDirectory(root.path());
        program.start(QStringLiteral(QUORVEL_APP_BINARY), {"--data-folder", "sets/second"});
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(HoldsLock(LockIn(second), program.processId()), 30000);
        QCOMPARE(Mode(root.filePath(QStringLiteral("sets"))), 0700);
        QCOMPARE(Mode(second), 0700);
        QCOMPARE(Mode(LockIn(second)), 0600);
        QCOMPARE(Entries(second), QStringList{"data.json.lock"});
        QVERIFY(!QFileInfo::exists(DataFolder()));

        QString shown;
        AnswerNextBox(shown);
        QCOMPARE(RunProgram(second), 0);
        QCOMPARE(shown, QStringLiteral("Quorvel is already open for this data folder."));

        bool windowShown = false;
        CloseNextWindow(windowShown);
        QCOMPARE(RunProgram(), 0);
        QVERIFY(windowShown);
        QVERIFY(HoldsLock(LockIn(second), program.processId()));

        program.kill();
        QVERIFY(program.waitForFinished());
        QCOMPARE(Entries(root.path()), QStringList{"sets"});
        QCOMPARE(Entries(second), QStringList{"data.json.lock"});
    }
};

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
