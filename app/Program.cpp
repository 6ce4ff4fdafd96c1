#include "app/Program.h"

#include "app/MainForm.h"
#include "crypto/SelfTest.h"
#include "lang/Language.h"
#include "platform/DataPath.h"
#include "platform/FolderLock.h"
#include "store/Store.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>

#include <exception>
#include <string>

namespace {

const char kAppTitle[] = "Quorvel";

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

int RunProgram() {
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
