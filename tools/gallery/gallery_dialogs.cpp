// SPDX-License-Identifier: GPL-3.0-or-later
// The themed message and confirmation boxes, and a small editing dialog
// built with the shared conventions, in the light and the dark theme, left to
// right and (in Arabic) right to left, at twice the pixel density. Each box
// is shown off screen once so the right-to-left mirroring happens as it does
// for the user.

#include "tools/gallery/Gallery.h"
#include "tools/gallery/GallerySupport.h"
#include "tools/gallery/Modes.h"

#include "controls/InputFrame.h"
#include "dialogs/ThemedDialog.h"
#include "lang/Language.h"
#include "theme/Icons.h"
#include "theme/Palette.h"
#include "theme/UiLanguage.h"

#include <QDir>
#include <QImage>

#include <vector>

namespace {

QImage Capture(TThemedDialog& dialog) {
    return gallery::CaptureDialog(dialog, gallery::kDialogRatio);
}

// An editing dialog laid out by the shared conventions: title, a captioned
// field, the error label with a message, the check-marked OK button.
std::unique_ptr<TThemedDialog> SampleEditingDialog() {
    auto dialog = std::make_unique<TThemedDialog>(nullptr, UiText(sNewCategory), 420, 100);
    dialog->AddTitleLabel(UiText(sNewCategory), 364);
    dialog->AddCaptionLine(UiText(sName), 72, 360);
    auto* field = new TInputFrame(dialog.get(), ikTag, false, false);
    field->setGeometry(Scale(28), Scale(94), Scale(364), Scale(42));
    field->SetPlaceholder(UiText(sCategoryNameHint));
    dialog->AddErrorLabel(144, 364)->SetCaption(UiText(sErrNameTaken));
    dialog->FitClientHeight(166);
    dialog->AddButtons(
        UiText(sSave), bkPrimary, [](QObject*) {}, true);
    dialog->StyleOkButtonWithCheck();
    return dialog;
}

void Sheet(const QString& outDir, const gallery::TMode& mode) {
    gallery::TModeScope scope(mode);
    ApplyUiLanguage(mode.RightToLeft ? lgArabic : lgEnglish);

    std::vector<QImage> shots;
    shots.push_back(Capture(*BuildMessageDialog(nullptr, UiText(sSaveFailed),
                                                "Could not write the file "
                                                "/home/user/.local/share/Quorvel/data.json.tmp",
                                                true)));
    shots.push_back(Capture(
        *BuildMessageDialog(nullptr, UiText(sImportDone),
                            QString::fromStdString(TrFmt(sImportDoneMsg, 42, 7, 3)), false)));
    shots.push_back(Capture(*BuildConfirmDialog(
        nullptr, UiText(sDeleteCategoryQ),
        QString::fromStdString(TrFmt(sDeleteCategoryMsg, "Food", 12)), UiText(sDelete), true)));
    shots.push_back(Capture(*BuildConfirmDialog(
        nullptr, UiText(sReplaceConfirmQ),
        QString::fromStdString(TrFmt(sReplaceConfirmMsg, 1204, 980)), UiText(sReplaceAll), false)));
    shots.push_back(Capture(*SampleEditingDialog()));

    gallery::SaveDialogSheet(shots, 2, gallery::kDialogRatio,
                             QDir(outDir).filePath(QString("dialogs-%1.png").arg(mode.Name)));
    SetCurrentLanguage(lgEnglish);
}

void DialogsPage(const QString& outDir) {
    for (const gallery::TMode& mode : gallery::kModes)
        Sheet(outDir, mode);
}

} // namespace

QUORVEL_GALLERY("dialogs", DialogsPage);
