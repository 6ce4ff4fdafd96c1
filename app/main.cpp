// The program entry: the application object, then the program until it ends.

#include "app/AppIcon.h"
#include "app/Application.h"
#include "app/Program.h"

int main(int argc, char** argv) {
    // The title names the data folder too, so it is set before anything else.
    TApplication::setApplicationName(QStringLiteral("Quorvel"));
    TApplication app(argc, argv);
    SetDesktopIdentity(); // every window, the error boxes too, shows the logo
    return RunProgram();
}
