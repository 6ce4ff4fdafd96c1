// The program entry: the self-test, then the one main window until it closes.

#include "app/AppIcon.h"
#include "app/MainForm.h"
#include "crypto/SelfTest.h"
#include "platform/DataPath.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>
#include <string>

namespace {

const char kAppTitle[] = "Quorvel";

void ShowStartupError(const QString& text) {
    QMessageBox::critical(nullptr, QString::fromUtf8(kAppTitle), text, QMessageBox::Ok);
}

} // namespace

int main(int argc, char** argv) {
    // The title names the data folder too, so it is set before anything else.
    QApplication::setApplicationName(QString::fromUtf8(kAppTitle));
    QApplication app(argc, argv);
    SetDesktopIdentity(); // every window, the error boxes too, shows the logo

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

    const std::string dataPath = DataFilePath(kAppTitle);
    if (dataPath.empty()) {
        ShowStartupError(QStringLiteral("Could not find the folder for the data file: "
                                        "neither XDG_DATA_HOME nor HOME is set."));
        return 1;
    }
    TMainForm form(dataPath);
    if (form.LoadFailed())
        return 1;
    form.show();
    return app.exec();
}
