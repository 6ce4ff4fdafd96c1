// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry: the command line, then the application object, then the
// program until it ends.

#include "app/AppIcon.h"
#include "app/Application.h"
#include "app/Program.h"

#include <QFile>
#include <QStringList>

int main(int argc, char** argv) {
    // Read before the application object exists: that one needs a display,
    // and --version or --help must work in a terminal without one.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    const TCommandLine commandLine = ParseCommandLine(arguments);
    if (commandLine.Action != saRun)
        return FinishWithoutRunning(commandLine);

    // The application object gets no arguments: every one was read above,
    // and Qt's own (-platform, -reverse, ...) were refused there, so none is
    // read twice with two meanings. Their environment variables still work.
    int qtArgc = 1;
    // The title names the data folder too, so it is set before anything else.
    TApplication::setApplicationName(QStringLiteral("Quorvel"));
    TApplication app(qtArgc, argv);
    SetDesktopIdentity(); // every window, the error boxes too, shows the logo
    return RunProgram(commandLine.DataFolder);
}
