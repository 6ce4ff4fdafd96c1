// SPDX-License-Identifier: GPL-3.0-or-later
// The change-login dialog with a new password typed, so the strength meter
// shows a level, and a confirmation that does not match it, so the error
// line and the focused confirmation show: in the light and the dark theme,
// in English left to right and in Arabic right to left, at both densities.
// The dialog is shown off screen once so the mirroring happens as it does
// for the user.

#include "tools/gallery/Gallery.h"
#include "tools/gallery/Modes.h"

#include "controls/InputFrame.h"
#include "dialogs/LoginDialog.h"
#include "dialogs/LoginDialog_p.h"
#include "lang/Language.h"
#include "store/Store.h"
#include "theme/PasswordStrength.h"
#include "theme/UiLanguage.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>

namespace {

void Sheet(const QString& outDir, const gallery::TMode& mode) {
    const gallery::TModeScope scope(mode);
    ApplyUiLanguage(mode.RightToLeft ? lgArabic : lgEnglish);
    // The meter names its level in the UI language, as after a language
    // change of the main window.
    const auto englishLabels = StrengthLabels;
    for (size_t i = 0; i < StrengthLabels.size(); ++i)
        StrengthLabels[i] = Tr(TStr(sStrength0 + int(i)));

    TStore store("unused-data.json"); // the dialog is never saved here
    store.AdminUser = "admin";
    TLoginDialog dialog(nullptr, store);
    dialog.setAttribute(Qt::WA_DontShowOnScreen);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    auto text = [&dialog](const char* field, const char* value) {
        dialog.findChild<TInputFrame*>(field)->SetText(QString::fromUtf8(value));
    };
    text(logindlgparts::kCurrentEdit, "orchid-lamp-7");
    text(logindlgparts::kNewPasswordEdit, "Tall-cedar-42");
    text(logindlgparts::kConfirmEdit, "Tall-cedar-4");
    // Save: the confirmation is refused before the current password is
    // checked, so no key is derived.
    dialog.OkButton()->Click();

    for (const qreal ratio : gallery::kSheetRatios) {
        gallery::RenderAt(&dialog, ratio)
            .save(QDir(outDir).filePath(gallery::SheetName("logindialog", mode, ratio) + ".png"));
    }
    dialog.hide();
    StrengthLabels = englishLabels;
    ApplyUiLanguage(lgEnglish);
}

void LoginDialogPage(const QString& outDir) {
    for (const gallery::TMode& mode : gallery::kModes)
        Sheet(outDir, mode);
}

} // namespace

QUORVEL_GALLERY("logindialog", LoginDialogPage);
