// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program does from its command line to the end of the event loop:
// the options, the self-test, the data folder, its lock, the main window.
// The entry (main.cpp) reads the command line before anything else, so that
// --version and --help work without a display, then makes the application
// object and calls RunProgram; tests call both under their own application
// object.

#include <QString>
#include <QStringList>

// The process's exit code when the command line cannot be followed: an
// unknown option, a missing or unusable value.
inline constexpr int kExitBadCommandLine = 2;

// What the command line asks for.
enum TStartAction {
    saRun,         // open the window on DataFolder
    saShowHelp,    // print Text on standard output, exit code 0
    saShowVersion, // print Text on standard output, exit code 0
    saRefuse,      // print Text on standard error, exit code kExitBadCommandLine
};

struct TCommandLine {
    TStartAction Action = saRun;
    // With saRun: the data folder as an absolute path, or empty for the
    // user's default one ($XDG_DATA_HOME/Quorvel, else ~/.local/share/Quorvel).
    QString DataFolder;
    // With the other actions: what to print, ending in a line break.
    QString Text;
};

// Reads the arguments, the program's own name first. Writes nothing; with
// --data-folder it asks the file system whether the folder exists or could
// be made, but only when the program is to run.
TCommandLine ParseCommandLine(const QStringList& arguments);

// For every action but saRun: prints the text where it belongs and gives the
// process's exit code.
int FinishWithoutRunning(const TCommandLine& commandLine);

// The process's exit code: 0 after a normal close, and also when another
// running program has the data folder (it is told in the platform's box and
// nothing is read or written); 1 when the self-test fails, when no data
// folder can be found or the data file cannot be loaded. An empty folder
// means the user's default one; a folder that does not exist yet is made
// (mode 0700) when the program takes its lock.
int RunProgram(const QString& dataFolder = QString());
