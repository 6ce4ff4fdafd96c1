// SPDX-License-Identifier: GPL-3.0-or-later
// The import dialog in both modes (Merge as it opens, Replace all with the
// danger hint and button), in the light and the dark theme, left to right
// and (in Arabic) right to left, at twice the pixel density.

#include "tools/gallery/Gallery.h"
#include "tools/gallery/GallerySupport.h"
#include "tools/gallery/Modes.h"

#include "dialogs/ImportDialog.h"
#include "lang/Language.h"
#include "theme/UiLanguage.h"

#include <QDir>

#include <vector>

namespace {

QImage Shot(TImportMode mode) {
    const QString summary = QString::fromStdString(TrFmt(sImportSummary, 1204, 96, 14));
    TImportDialog dialog(nullptr, "/home/user/Documents/quorvel-data-2025-03-05.json", summary);
    dialog.SetMode(mode);
    return gallery::CaptureDialog(dialog, gallery::kDialogRatio);
}

void ImportPage(const QString& outDir) {
    for (const gallery::TMode& mode : gallery::kModes) {
        gallery::TModeScope scope(mode);
        ApplyUiLanguage(mode.RightToLeft ? lgArabic : lgEnglish);
        const std::vector<QImage> shots{Shot(imMerge), Shot(imReplace)};
        gallery::SaveDialogSheet(shots, 2, gallery::kDialogRatio,
                                 QDir(outDir).filePath(QString("import-%1.png").arg(mode.Name)));
        ApplyUiLanguage(lgEnglish);
    }
}

} // namespace

QUORVEL_GALLERY("import", ImportPage);
