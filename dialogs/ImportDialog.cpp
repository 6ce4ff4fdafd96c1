// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ImportDialog.h"

#include "theme/Icons.h"
#include "theme/UiLanguage.h"

#include <QFileInfo>
#include <QPointer>

namespace {

// The dialog keeps its height whatever the texts; the hint has room for
// three lines.
constexpr int kWidth = 480;
constexpr int kHeight = 400;
constexpr int kLeft = 28;
constexpr int kContentWidth = 424;
constexpr int kTitleSizePt = 14;
constexpr int kFileSizePt = 9;
constexpr int kSummarySizePt = 10;
constexpr int kHintSizePt = 9;

constexpr int kFileTop = 60;
constexpr int kFileHeight = 22;
constexpr int kSummaryTop = 84;
constexpr int kSummaryHeight = 40;
constexpr int kCaptionTop = 140;
// The two chips share one row.
constexpr int kChipTop = 164;
constexpr int kChipWidth = 207;
constexpr int kChipHeight = 40;
constexpr int kChipGap = 10;
constexpr int kReplaceLeft = kLeft + kChipWidth + kChipGap;
constexpr int kHintTop = 214;
constexpr int kHintHeight = 60;

TModernButton* AddChip(TThemedDialog* dialog, TStr caption, TIconKind icon, int left) {
    auto* chip = new TModernButton(UiText(caption), bkChip, dialog);
    chip->SetIcon(icon);
    chip->setGeometry(Scale(left), Scale(kChipTop), Scale(kChipWidth), Scale(kChipHeight));
    return chip;
}

} // namespace

TImportDialog::TImportDialog(QWidget* owner, const QString& fileName, const QString& summary)
    : TThemedDialog(owner, UiText(sImportData), kWidth, kHeight) {
    AddTitleLabel(UiText(sImportData), kContentWidth, kTitleSizePt);
    AddLabel(QFileInfo(fileName).fileName(), kLeft, kFileTop, kContentWidth, kFileHeight,
             TTextStyle(kFileSizePt, prTextMuted).Bold());
    AddLabel(summary, kLeft, kSummaryTop, kContentWidth, kSummaryHeight,
             TTextStyle(kSummarySizePt, prText).WordWrap());
    AddCaptionLine(UiText(sHowToImport), kCaptionTop, kContentWidth);

    FMergeButton = AddChip(this, sMerge, ikPlus, kLeft);
    FReplaceButton = AddChip(this, sReplaceAll, ikRefresh, kReplaceLeft);
    FMergeButton->setAccessibleDescription(UiText(sMergeHint));
    FReplaceButton->setAccessibleDescription(UiText(sReplaceHint));
    FMergeButton->OnClick = [this](QObject*) { SetMode(imMerge); };
    FReplaceButton->OnClick = [this](QObject*) { SetMode(imReplace); };

    FHintLabel = AddLabel(QString(), kLeft, kHintTop, kContentWidth, kHintHeight,
                          TTextStyle(kHintSizePt, prTextMuted).WordWrap());

    AddButtons(UiText(sImport), bkPrimary, nullptr, true);
    StyleOkButtonWithCheck();
    // Screen readers announce what is being imported along with the title.
    setAccessibleDescription(summary);
    ShowMode();
}

bool TImportDialog::Execute(QWidget* owner, const QString& fileName, const QString& summary,
                            TImportMode& mode) {
    // The owner may go away while the dialog runs and take it along.
    QPointer<TImportDialog> dialog = new TImportDialog(owner, fileName, summary);
    const bool accepted = dialog->exec() == mrOk && dialog;
    if (accepted)
        mode = dialog->Mode();
    delete dialog.data();
    return accepted;
}

void TImportDialog::SetMode(TImportMode mode) {
    if (mode == FMode)
        return;
    FMode = mode;
    ShowMode();
}

void TImportDialog::ShowMode() {
    const bool replace = FMode == imReplace;
    FMergeButton->SetChecked(!replace);
    FReplaceButton->SetChecked(replace);
    FHintLabel->SetCaption(UiText(replace ? sReplaceHint : sMergeHint));
    FHintLabel->SetColorRole(replace ? prDanger : prTextMuted);
    OkButton()->SetKind(replace ? bkDanger : bkPrimary);
}
