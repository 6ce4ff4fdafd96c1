// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog in the light and the dark theme, left to right and (in
// Arabic) right to left, where the Import button stands to the left of the
// Export button. The dialog is shown off screen once so the mirroring
// happens as it does for the user.

#include "tools/gallery/Gallery.h"
#include "tools/gallery/Modes.h"

#include "dialogs/SettingsDialog.h"
#include "lang/Language.h"
#include "store/Store.h"
#include "theme/UiLanguage.h"

namespace {

void SettingsPage(const QString& outDir) {
    for (const gallery::TMode& mode : gallery::kModes) {
        gallery::TModeScope scope(mode);
        ApplyUiLanguage(mode.RightToLeft ? lgArabic : lgEnglish);
        // Never saved: the dialog only reads the account's name.
        TStore store("gallery-data.json");
        store.AdminUser = "admin";
        TSettingsDialog dialog(nullptr, store, {ActiveLanguage(), "\u20AC", mode.Dark, false});
        dialog.setAttribute(Qt::WA_DontShowOnScreen);
        dialog.show();
        for (const qreal ratio : gallery::kSheetRatios)
            gallery::SaveWidget(&dialog, outDir, gallery::SheetName("settings", mode, ratio),
                                ratio);
        dialog.hide();
    }
    SetCurrentLanguage(lgEnglish);
}

} // namespace

QUORVEL_GALLERY("settings", SettingsPage);
