// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/SettingsDialog.h"

#include "controls/InputFrame.h"
#include "controls/Toggle.h"
#include "dialogs/BudgetText.h"
#include "dialogs/DataFlows.h"
#include "dialogs/LoginDialog.h"
#include "dialogs/SettingsDialog_p.h"
#include "lang/AmountText.h"
#include "lang/Version.h"
#include "lang/Website.h"
#include "store/Store.h"
#include "theme/Scale.h"
#include "theme/UiLanguage.h"

#include <QLineEdit>
#include <QPointer>

#include <algorithm>

namespace {

// Design lengths (scaled at use); y positions run down the dialog.
constexpr int kWidth = 480;
constexpr int kProvisionalHeight = 560;
constexpr int kContentLeft = 28;
constexpr int kContentWidth = 424;
constexpr int kTextLeft = 30; // the account, hint and version lines
constexpr int kFirstCaptionTop = 74;
constexpr int kCaptionToField = 22;

constexpr int kChipStep = 144;
constexpr int kChipWidth = 136;
constexpr int kChipHeight = 36;
constexpr int kCurrencyWidth = 200;
constexpr int kCurrencyMaxLength = 8;

constexpr int kToggleHeight = 28;
// The two toggles share a row, each in half of it.
constexpr int kToggleWidth = 200;
constexpr int kSecondToggleLeft = kContentLeft + kContentWidth - kToggleWidth;
// The total budget beside the currency; its caption lines up as the
// first's does (2 in from the field), its error in the gap below it.
constexpr int kSecondCaptionLeft = kSecondToggleLeft + 2;
constexpr int kBudgetErrorOffset = 43;
constexpr int kBudgetErrorHeight = 17;
constexpr int kBudgetErrorSizePt = 8;
constexpr int kAccountHeight = 22;
constexpr int kActionHeight = 40;
constexpr int kActionGap = 10; // between the export and import buttons
constexpr int kHintHeight = 36;
constexpr int kVersionHeight = 20;

constexpr int kAccountSizePt = 10;
constexpr int kHintSizePt = 9;
constexpr int kVersionSizePt = 8;

// Between the program's part and the maker's part of the version line.
const QString kVersionSeparator = QStringLiteral("  \u00B7  ");

// "Quorvel 1.0.0  ·  Zelvane (zelvane.example)".
QString VersionLine() {
    return UiText(sAppName) + QLatin1Char(' ') + QString::fromLatin1(kAppVersion) +
           kVersionSeparator + QString::fromLatin1(kMakerName) + QStringLiteral(" (") +
           QString::fromLatin1(kWebsiteHost) + QLatin1Char(')');
}

QString SignedInAs(const TStore& store) {
    return QString::fromStdString(TrFmt(sSignedInAs, store.AdminUser));
}

// A secondary action button with an icon, 40 high and as wide as its content.
TModernButton* AddActionButton(QWidget* dialog, const char* name, TIconKind icon, TStr caption,
                               int left, int top) {
    auto* button = new TModernButton(UiText(caption), bkSecondary, dialog);
    button->setObjectName(QString::fromLatin1(name));
    button->SetIcon(icon);
    button->resize(button->width(), Scale(kActionHeight));
    button->AutoWidth();
    button->move(Scale(left), Scale(top));
    return button;
}

// A field half the content wide, named for its caption line: the
// placeholder only gives an example.
TInputFrame* AddHalfField(QWidget* dialog, const char* name, TIconKind icon, int left, int top,
                          TStr placeholder, TStr caption) {
    auto* field = new TInputFrame(dialog, icon, false, false);
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(Scale(left), Scale(top), Scale(kCurrencyWidth), field->height());
    field->SetPlaceholder(UiText(placeholder));
    field->Edit()->setAccessibleName(UiText(caption));
    return field;
}

} // namespace

TSettingsDialog::TSettingsDialog(QWidget* owner, TStore& store, const TSettingsChoice& choice)
    : TThemedDialog(owner, UiText(sSettings), kWidth, kProvisionalHeight), FStore(store),
      FLanguage(choice.Language) {
    AddTitleLabel(UiText(sSettings), kContentWidth);
    int y = kFirstCaptionTop;

    AddCaptionLine(UiText(sLanguage), y, kContentWidth);
    y += 24;
    for (int i = 0; i < kLanguageCount; ++i) {
        const auto chipLanguage = TLanguage(i);
        auto* chip = new TModernButton(QString::fromUtf8(LanguageNames[i]), bkChip, this);
        chip->setObjectName(QString::fromLatin1(settingsparts::kLanguageChipPrefix) +
                            QString::number(i));
        chip->setGeometry(Scale(kContentLeft + i * kChipStep), Scale(y), Scale(kChipWidth),
                          Scale(kChipHeight));
        // Each chip is named by its language; the group's purpose goes with it.
        chip->setAccessibleDescription(UiText(sLanguage));
        chip->SetChecked(chipLanguage == choice.Language);
        chip->OnClick = [this, chipLanguage](QObject*) { LanguageChipClicked(chipLanguage); };
        FLanguageButtons[size_t(i)] = chip;
    }
    y += 56;

    // The currency and the total budget share a row, each in half of it.
    AddCaptionLine(UiText(sCurrency), y, kToggleWidth);
    AddCaptionLine(UiText(sTotalMonthlyBudget), y, kToggleWidth)
        ->move(Scale(kSecondCaptionLeft), Scale(y));
    y += kCaptionToField;
    FCurrencyEdit = AddHalfField(this, settingsparts::kCurrencyEdit, ikWallet, kContentLeft, y,
                                 sCurrencyHint, sCurrency);
    const QString incoming = QString::fromStdString(choice.Currency);
    // A longer symbol can only come from the file; cutting it here would
    // change it on Save although the user never touched it.
    FCurrencyEdit->Edit()->setMaxLength(std::max(kCurrencyMaxLength, int(incoming.size())));
    FCurrencyEdit->SetText(incoming);

    FBudgetEdit = AddHalfField(this, settingsparts::kBudgetEdit, ikChart, kSecondToggleLeft, y,
                               sNoBudget, sTotalMonthlyBudget);
    ShowTotalBudget(choice.TotalBudget);
    // Its error stands in the gap below it.
    TTextLabel* budgetError =
        AddLabel(QString(), kSecondToggleLeft, y + kBudgetErrorOffset, kToggleWidth,
                 kBudgetErrorHeight, TTextStyle(kBudgetErrorSizePt, prDanger));
    budgetError->setObjectName(QString::fromLatin1(settingsparts::kBudgetError));
    FBudgetError.SetLabel(budgetError);
    connect(FBudgetEdit->Edit(), &QLineEdit::textEdited, this, [this] { FBudgetError.Clear(); });
    y += 62;

    FDarkToggle = new TToggleSwitch(UiText(sDarkTheme), this);
    FDarkToggle->setObjectName(QString::fromLatin1(settingsparts::kDarkToggle));
    FDarkToggle->setGeometry(Scale(kContentLeft), Scale(y), Scale(kToggleWidth),
                             Scale(kToggleHeight));
    FDarkToggle->SetChecked(choice.Dark);
    FHighContrastToggle = new TToggleSwitch(UiText(sHighContrast), this);
    FHighContrastToggle->setObjectName(QString::fromLatin1(settingsparts::kHighContrastToggle));
    FHighContrastToggle->setGeometry(Scale(kSecondToggleLeft), Scale(y), Scale(kToggleWidth),
                                     Scale(kToggleHeight));
    FHighContrastToggle->setAccessibleDescription(UiText(sHighContrastHint));
    FHighContrastToggle->setToolTip(UiText(sHighContrastHint));
    FHighContrastToggle->SetChecked(choice.HighContrast);
    y += 50;

    AddCaptionLine(UiText(sAccount), y, kContentWidth);
    y += kCaptionToField;
    // The name as it is now; a change made from here shows in its own box.
    AddLabel(SignedInAs(store), kTextLeft, y, kContentWidth, kAccountHeight,
             TTextStyle(kAccountSizePt, prText))
        ->setObjectName(QString::fromLatin1(settingsparts::kAccountLabel));
    y += 28;
    AddActionButton(this, settingsparts::kChangeLoginButton, ikKey, sChangeLogin, kContentLeft, y)
        ->OnClick = [this](QObject*) { ChangeLoginClicked(); };
    y += 62;

    AddCaptionLine(UiText(sData), y, kContentWidth);
    y += kCaptionToField;
    AddLabel(UiText(sDataHint), kTextLeft, y, kContentWidth, kHintHeight,
             TTextStyle(kHintSizePt, prTextMuted).WordWrap());
    y += 40;
    TModernButton* exportButton = AddActionButton(this, settingsparts::kExportButton, ikDownload,
                                                  sExportData, kContentLeft, y);
    exportButton->OnClick = [this](QObject*) { RunExportFlow(this, FStore); };
    const int importLeft = kContentLeft + DesignPixels(exportButton->width()) + kActionGap;
    AddActionButton(this, settingsparts::kImportButton, ikFolder, sImportData, importLeft, y)
        ->OnClick = [this](QObject*) { ImportClicked(); };
    y += 64;

    AddLabel(VersionLine(), kTextLeft, y, kContentWidth, kVersionHeight,
             TTextStyle(kVersionSizePt, prTextFaint))
        ->setObjectName(QString::fromLatin1(settingsparts::kVersionLabel));
    y += 90;

    // The version line sits closer to the button row than the fit of the
    // other dialogs would put it.
    setFixedHeight(Scale(y));
    AddButtons(
        UiText(sSave), bkPrimary, [this](QObject*) { SaveClicked(); }, true);
    StyleOkButtonWithCheck();
    FCurrencyEdit->Edit()->setFocus(Qt::OtherFocusReason);
}

bool TSettingsDialog::Execute(QWidget* owner, TStore& store, TSettingsChoice& choice,
                              bool& dataChanged) {
    // The owner takes the dialog with it should it go first; the guard
    // frees it in every other case, also when an exception passes.
    struct TGuard {
        QPointer<TSettingsDialog> Dialog;
        ~TGuard() { delete Dialog.data(); }
    } guard{new TSettingsDialog(owner, store, choice)};
    const bool saved = guard.Dialog->exec() == mrOk;
    if (!guard.Dialog)
        return false;
    dataChanged = guard.Dialog->DataChanged();
    if (!saved)
        return false;
    choice = guard.Dialog->Choice();
    return true;
}

TSettingsChoice TSettingsDialog::Choice() const {
    return {FLanguage, Currency(), FDarkToggle->Checked(), FHighContrastToggle->Checked(),
            TotalBudget().value_or(0)};
}

std::optional<int64_t> TSettingsDialog::TotalBudget() const {
    return TypedBudget(FBudgetEdit->Text());
}

std::string TSettingsDialog::Currency() const {
    return std::string(TrimName(FCurrencyEdit->Text().toStdString()));
}

void TSettingsDialog::LanguageChipClicked(TLanguage language) {
    FLanguage = language;
    for (int i = 0; i < kLanguageCount; ++i)
        FLanguageButtons[size_t(i)]->SetChecked(i == int(language));
}

void TSettingsDialog::SaveClicked() {
    if (Currency().empty()) {
        FCurrencyEdit->FocusEditor();
        return;
    }
    if (!TotalBudget()) {
        FBudgetError.Show(UiText(sErrAmount), FBudgetEdit);
        return;
    }
    done(mrOk);
}

void TSettingsDialog::ChangeLoginClicked() {
    if (!TLoginDialog::Execute(this, FStore))
        return;
    ThemedMessage(this, UiText(sLoginChanged), SignedInAs(FStore), false);
}

void TSettingsDialog::ImportClicked() {
    if (!RunImportFlow(this, FStore))
        return;
    FDataChanged = true;
    // A merge may have brought a total budget and a replace taken the
    // file's: Save keeps what the import left unless the user types again.
    ShowTotalBudget(FStore.BudgetOf(kTotalBudget));
}

void TSettingsDialog::ShowTotalBudget(int64_t budget) {
    FBudgetEdit->SetText(budget > 0 ? QString::fromStdString(AmountText(budget)) : QString());
    FBudgetError.Clear();
}
