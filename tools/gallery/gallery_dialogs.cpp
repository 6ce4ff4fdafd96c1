// The themed message and confirmation boxes, and a small editing dialog
// built with the shared conventions, in the light and the dark theme, left to
// right and (in Arabic) right to left, at twice the pixel density. Each box
// is shown off screen once so the right-to-left mirroring happens as it does
// for the user.

#include "tools/gallery/Gallery.h"
#include "tools/gallery/Modes.h"

#include "controls/InputFrame.h"
#include "dialogs/ThemedDialog.h"
#include "lang/Language.h"
#include "theme/Icons.h"
#include "theme/Palette.h"
#include "theme/UiLanguage.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <vector>

namespace {

constexpr qreal kRatio = 2.0;
constexpr int kGap = 20;

QImage Capture(TThemedDialog& dialog) {
    dialog.setAttribute(Qt::WA_DontShowOnScreen);
    dialog.show();
    QImage image(dialog.size() * kRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kRatio);
    dialog.render(&image);
    dialog.hide();
    return image;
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

    // Two columns on a neutral backdrop.
    int width = 0;
    int height = kGap;
    for (size_t i = 0; i < shots.size(); i += 2) {
        int rowWidth = kGap;
        int rowHeight = 0;
        for (size_t j = i; j < std::min(i + 2, shots.size()); ++j) {
            const QSize size = shots[j].deviceIndependentSize().toSize();
            rowWidth += size.width() + kGap;
            rowHeight = std::max(rowHeight, size.height());
        }
        width = std::max(width, rowWidth);
        height += rowHeight + kGap;
    }
    QImage sheet(QSize(width, height) * kRatio, QImage::Format_ARGB32_Premultiplied);
    sheet.setDevicePixelRatio(kRatio);
    sheet.fill(QColor(0x80, 0x80, 0x88));
    QPainter painter(&sheet);
    int y = kGap;
    for (size_t i = 0; i < shots.size(); i += 2) {
        int x = kGap;
        int rowHeight = 0;
        for (size_t j = i; j < std::min(i + 2, shots.size()); ++j) {
            const QSize size = shots[j].deviceIndependentSize().toSize();
            painter.drawImage(QPoint(x, y), shots[j]);
            x += size.width() + kGap;
            rowHeight = std::max(rowHeight, size.height());
        }
        y += rowHeight + kGap;
    }
    painter.end();
    sheet.save(QDir(outDir).filePath(QString("dialogs-%1.png").arg(mode.Name)));
    SetCurrentLanguage(lgEnglish);
}

void DialogsPage(const QString& outDir) {
    for (const gallery::TMode& mode : gallery::kModes)
        Sheet(outDir, mode);
}

} // namespace

QUORVEL_GALLERY("dialogs", DialogsPage);
