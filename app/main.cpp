// The program entry. The main window is not built yet, so a start runs the
// steps that exist and ends: the self-test, locating and loading the data
// file, and taking the language and theme from its settings.

#include "app/AppIcon.h"
#include "crypto/SelfTest.h"
#include "crypto/VaultRandom.h"
#include "lang/Language.h"
#include "platform/DataPath.h"
#include "store/Store.h"
#include "theme/Palette.h"
#include "theme/UiLanguage.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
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
    TStore store(dataPath);
    try {
        store.Load();
    } catch (const std::exception& e) {
        ShowStartupError(QString::fromStdString(e.what()) +
                         QStringLiteral("\n\nThe file was not changed. A copy of the previous "
                                        "version may be in data.json.bak."));
        return 1;
    }
    ApplyUiLanguage(LanguageFromCode(store.Language));
    SetTheme(store.Dark);

    std::fprintf(stderr,
                 "Quorvel: self-test passed and %s loaded (%d categories, %d entries); "
                 "the main window is not built yet.\n",
                 dataPath.c_str(), store.CategoryCount(), store.EntryCount());
    return 0;
}
