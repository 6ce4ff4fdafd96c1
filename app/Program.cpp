// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Program.h"

#include "app/MainForm.h"
#include "crypto/SelfTest.h"
#include "lang/Language.h"
#include "platform/DataPath.h"
#include "platform/FolderLock.h"
#include "store/Store.h"

#include "lang/Version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>

#include <cstdio>
#include <exception>
#include <string>

namespace {

const char kAppTitle[] = "Quorvel";
// The command's name, as the package installs it, in messages and usage.
const char kCommandName[] = "quorvel";

QString CommandError(const QString& text) {
    return QString::fromLatin1(kCommandName) + QStringLiteral(": ") + text + QLatin1Char('\n');
}

// QCommandLineParser's help names the executable as the application object
// was started, or a placeholder before there is one: the usage line is ours.
QString HelpText(const QCommandLineParser& parser) {
    QString text = parser.helpText();
    text.remove(0, text.indexOf(QLatin1Char('\n')) + 1);
    return QStringLiteral("Usage: %1 [options]\n").arg(QLatin1String(kCommandName)) + text +
           QStringLiteral("\nThe manual page quorvel(1) describes the data folder's files and "
                          "the exit codes.\n");
}

// The reason, then the usage when the command line itself was wrong.
TCommandLine Refusal(const QString& reason, const QString& usage = QString()) {
    return {saRefuse, QString(), CommandError(reason) + usage};
}

// "~" and "~/..." stand for the home folder also where the shell leaves them
// alone, as in --data-folder=~/Quorvel; anything else is taken as written,
// a relative name from the current folder.
bool AbsoluteFolder(const QString& given, QString& folder, QString& problem) {
    QString path = given;
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/"))) {
        const std::string home = HomeFolder();
        if (home.empty()) {
            problem = QStringLiteral("cannot tell which folder '%1' means: the home folder is "
                                     "unknown (HOME is not set).")
                          .arg(given);
            return false;
        }
        path.replace(0, 1, QFile::decodeName(home.c_str()));
    }
    // Empty steps and "." go; ".." stays, as after a link it means what the
    // system makes of it, not the step before it in the text.
    QStringList steps = QDir::current().absoluteFilePath(path).split(QLatin1Char('/'));
    steps.removeAll(QString());
    steps.removeAll(QStringLiteral("."));
    folder = QLatin1Char('/') + steps.join(QLatin1Char('/'));
    return true;
}

// Why the data cannot be kept in the folder; empty when it can. A folder
// that does not exist yet is fine when the program can make it, that is
// when the nearest folder above it that exists lets it add one. A folder
// that exists but cannot be written to is fine too: it may be a data set
// to look at, and every save says why it fails.
QString FolderProblem(const QString& folder) {
    const QFileInfo info(folder);
    if (info.exists()) { // through links
        if (info.isDir())
            return QString();
        return QStringLiteral("'%1' is not a folder; --data-folder names the folder that "
                              "holds %2.")
            .arg(folder, QLatin1String(kDataFileName));
    }
    QString path = folder;
    for (;;) {
        const QFileInfo step(path);
        if (step.isSymLink() && !step.exists())
            return QStringLiteral("cannot make the data folder '%1': '%2' is a link to "
                                  "nothing.")
                .arg(folder, path);
        if (step.exists()) {
            if (!step.isDir())
                return QStringLiteral("cannot make the data folder '%1': '%2' is not a folder.")
                    .arg(folder, path);
            if (!step.isWritable() || !step.isExecutable())
                return QStringLiteral("cannot make the data folder '%1': no permission to add a "
                                      "folder to '%2'.")
                    .arg(folder, path);
            return QString();
        }
        path = step.path(); // "/" exists, so this ends
    }
}

void ShowStartupError(const QString& text, Qt::LayoutDirection direction = Qt::LeftToRight) {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kAppTitle), text, QMessageBox::Ok);
    box.setLayoutDirection(direction);
    box.exec();
}

// Before the data file is read, the language the user chose there is not
// known: the system's own decides, among the program's three.
TLanguage SystemLanguage() {
    switch (QLocale::system().language()) {
    case QLocale::Albanian:
        return lgAlbanian;
    case QLocale::Arabic:
        return lgArabic;
    default:
        return lgEnglish;
    }
}

} // namespace

TCommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Single-dash long options, as Qt programs take them, are read as long
    // options, so "-platform" is one unknown option and not eight letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Quorvel records one person's expenses and incomes on their own computer."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and ends."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version and ends."));
    const QCommandLineOption dataFolder(
        QStringLiteral("data-folder"),
        QStringLiteral("Keeps the data in <folder> instead of $XDG_DATA_HOME/Quorvel or "
                       "~/.local/share/Quorvel. A folder that does not exist is made."),
        QStringLiteral("folder"));
    parser.addOptions({help, version, dataFolder});

    if (!parser.parse(arguments))
        return Refusal(parser.errorText(), HelpText(parser));
    if (!parser.positionalArguments().isEmpty())
        return Refusal(QStringLiteral("unexpected argument '%1'.")
                           .arg(parser.positionalArguments().constFirst()),
                       HelpText(parser));
    const QStringList folders = parser.values(dataFolder);
    if (folders.size() > 1)
        return Refusal(QStringLiteral("--data-folder is given more than once."), HelpText(parser));
    if (parser.isSet(help))
        return {saShowHelp, QString(), HelpText(parser)};
    if (parser.isSet(version))
        return {
            saShowVersion, QString(),
            QStringLiteral("%1 %2\n").arg(QLatin1String(kAppTitle), QLatin1String(kAppVersion))};
    if (folders.isEmpty())
        return {saRun, QString(), QString()};

    if (folders.constFirst().isEmpty())
        return Refusal(QStringLiteral("--data-folder needs the name of a folder, not an empty "
                                      "text."));
    QString folder, problem;
    if (!AbsoluteFolder(folders.constFirst(), folder, problem))
        return Refusal(problem);
    problem = FolderProblem(folder);
    if (!problem.isEmpty())
        return Refusal(problem);
    return {saRun, folder, QString()};
}

int FinishWithoutRunning(const TCommandLine& commandLine) {
    const QByteArray text = commandLine.Text.toLocal8Bit();
    const bool refused = commandLine.Action == saRefuse;
    std::FILE* stream = refused ? stderr : stdout;
    std::fwrite(text.constData(), 1, size_t(text.size()), stream);
    // A full disk or a closed pipe must not pass for a version that was shown.
    if (std::fflush(stream) != 0 && !refused)
        return 1;
    return refused ? kExitBadCommandLine : 0;
}

int RunProgram(const QString& dataFolder) {
    std::string failedCase;
    bool selfTestPassed = false;
    try {
        selfTestPassed = RunSelfTest(failedCase);
    } catch (const std::exception& e) {
        failedCase = e.what();
    }
    if (!selfTestPassed) {
        ShowStartupError(QStringLiteral("Self-test failed: ") + QString::fromStdString(failedCase));
        return 1;
    }

    const std::string dataPath =
        dataFolder.isEmpty() ? DataFilePath(kAppTitle)
                             : QFile::encodeName(dataFolder).toStdString() + "/" + kDataFileName;
    if (dataPath.empty()) {
        ShowStartupError(QStringLiteral("Could not find the folder for the data file: "
                                        "neither XDG_DATA_HOME nor HOME is set. Start Quorvel "
                                        "with --data-folder to name one."));
        return 1;
    }
    // Held until the process ends. A folder where no lock can be made (read
    // only, say) is used without one: its saves fail and say so anyway.
    TFolderLock lock;
    if (lock.Acquire(dataPath + kLockSuffix) == lrHeldElsewhere) {
        const TLanguage language = SystemLanguage();
        ShowStartupError(QString::fromStdString(Tr(sAlreadyOpen, language)),
                         language == lgArabic ? Qt::RightToLeft : Qt::LeftToRight);
        return 0;
    }
    TMainForm form(dataPath);
    if (form.LoadFailed())
        return 1;
    form.show();
    return QApplication::exec();
}
