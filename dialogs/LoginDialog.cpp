// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/LoginDialog.h"
#include "theme/UiLanguage.h"

#include "controls/InputFrame.h"
#include "controls/StrengthBar.h"
#include "crypto/Bytes.h"
#include "dialogs/BusyCursor.h"
#include "dialogs/FailureText.h"
#include "dialogs/LoginDialog_p.h"
#include "dialogs/SecretText.h"
#include "lang/Language.h"
#include "store/Account.h"
#include "store/Store.h"
#include "theme/Icons.h"
#include "theme/PasswordStrength.h"

#include <QLineEdit>
#include <QPointer>

#include <algorithm>
#include <exception>
#include <string>

namespace {

// Design lengths (scaled by the base). Every field is as wide as the title
// and starts at the base's field edge; its caption line starts 2 further in.
constexpr int kClientWidth = 480;
constexpr int kProvisionalHeight = 560;
constexpr int kTitleSizePt = 14;
constexpr int kFieldLeft = 28;
constexpr int kFieldWidth = 424;
constexpr int kFieldHeight = 42;
constexpr int kCaptionIndent = 2;
constexpr int kCaptionToField = 22;
constexpr int kCurrentCaptionTop = 72;
constexpr int kUserCaptionTop = 152;
constexpr int kNewPasswordCaptionTop = 232;
constexpr int kMeterTop = 302;
constexpr int kMeterHeight = 20;
constexpr int kConfirmTop = 330;
constexpr int kErrorTop = 380;

// Characters as the user counts them: a pair of UTF-16 surrogates is one.
int CharacterCount(const QString& text) {
    return int(
        std::count_if(text.cbegin(), text.cend(), [](QChar c) { return !c.isLowSurrogate(); }));
}

// Empties a password field and wipes the text it held where that text has
// no other owner. setText rather than clear: it also drops the editor's undo
// history, which keeps every typed character.
void WipeField(TInputFrame* field) {
    field->SetRevealed(false);
    QString text = field->Text(); // shares the editor's buffer
    field->SetText(QString());
    if (!text.isEmpty() && text.isDetached())
        SecureZero(text.data(), size_t(text.size()) * sizeof(QChar));
}

} // namespace

TLoginDialog::TLoginDialog(QWidget* owner, TStore& store)
    : TThemedDialog(owner, UiText(sChangeLogin), kClientWidth, kProvisionalHeight), FStore(store) {
    AddTitleLabel(UiText(sChangeLogin), kFieldWidth, kTitleSizePt);

    // A field at Top, named for assistive tools by its caption (the
    // placeholder may be a hint instead).
    auto newField = [this](const char* name, int top, TIconKind icon, bool password,
                           TStr placeholder, TStr accessibleName) {
        auto* field = new TInputFrame(this, icon, password, false);
        field->setObjectName(name);
        field->setGeometry(Scale(kFieldLeft), Scale(top), Scale(kFieldWidth), Scale(kFieldHeight));
        field->SetPlaceholder(UiText(placeholder));
        field->Edit()->setAccessibleName(UiText(accessibleName));
        return field;
    };
    auto newCaption = [this](TStr caption, int top) {
        AddCaptionLine(UiText(caption), top, kFieldWidth - kCaptionIndent);
    };

    newCaption(sCurrentPassword, kCurrentCaptionTop);
    FCurrentEdit = newField(logindlgparts::kCurrentEdit, kCurrentCaptionTop + kCaptionToField,
                            ikLock, true, sCurrentPassword, sCurrentPassword);

    newCaption(sUsername, kUserCaptionTop);
    FUserEdit = newField(logindlgparts::kUserEdit, kUserCaptionTop + kCaptionToField, ikUser, false,
                         sUsername, sUsername);
    FUserEdit->SetText(QString::fromStdString(FStore.AdminUser));

    newCaption(sNewPassword, kNewPasswordCaptionTop);
    FNewPasswordEdit =
        newField(logindlgparts::kNewPasswordEdit, kNewPasswordCaptionTop + kCaptionToField, ikKey,
                 true, sNewPasswordHint, sNewPassword);
    FNewPasswordEdit->Edit()->setAccessibleDescription(
        RestingDescription(FNewPasswordEdit->Edit()));

    FStrengthMeter = new TStrengthBar(this);
    FStrengthMeter->setObjectName(logindlgparts::kStrengthMeter);
    FStrengthMeter->setGeometry(Scale(kFieldLeft + kCaptionIndent), Scale(kMeterTop),
                                Scale(kFieldWidth - kCaptionIndent), Scale(kMeterHeight));

    FConfirmEdit = newField(logindlgparts::kConfirmEdit, kConfirmTop, ikCheck, true,
                            sConfirmNewPassword, sConfirmNewPassword);

    FErrorLabel = AddErrorLabel(kErrorTop, kFieldWidth);
    FErrorLabel->setObjectName(logindlgparts::kErrorLabel);
    FFieldError.SetLabel(FErrorLabel);
    FFieldError.SetRestingDescription(
        [this](const QLineEdit* editor) { return RestingDescription(editor); });
    // Here the room of the button row is counted from the error line's top.
    FitClientHeight(kErrorTop);
    // The plain button row: no check icon on Save.
    AddButtons(
        UiText(sSave), bkPrimary, [this](QObject*) { Validate(); }, true);

    // Every edit empties the error line; the meter follows the new password.
    for (TInputFrame* field : {FCurrentEdit, FUserEdit, FNewPasswordEdit, FConfirmEdit})
        connect(field->Edit(), &QLineEdit::textChanged, this, [this] { FFieldError.Clear(); });
    connect(FNewPasswordEdit->Edit(), &QLineEdit::textChanged, this,
            [this] { NewPasswordChanged(); });

    // Taken when the dialog is shown and activated.
    FCurrentEdit->Edit()->setFocus(Qt::OtherFocusReason);
}

TLoginDialog::~TLoginDialog() {
    ClearPasswords();
}

bool TLoginDialog::Execute(QWidget* owner, TStore& store) {
    // Freed in every case, also when an exception passes. The owner may go
    // while the dialog runs and take it along, hence the guarded pointer.
    struct TRun {
        QPointer<TLoginDialog> Dialog;
        ~TRun() { delete Dialog.data(); }
    } run{new TLoginDialog(owner, store)};
    return run.Dialog->exec() == mrOk;
}

void TLoginDialog::done(int result) {
    TThemedDialog::done(result);
    ClearPasswords();
}

void TLoginDialog::Validate() {
    FFieldError.Clear();
    if (!CheckFields() || !ChangeAccount())
        return;
    done(mrOk);
}

bool TLoginDialog::CheckFields() {
    const std::string userName = FUserEdit->Text().toStdString();
    if (TrimName(userName).empty()) {
        FFieldError.Show(UiText(sErrEnterUser), FUserEdit);
        return false;
    }
    // An empty new password keeps the current one and is never too short.
    const QString newPassword = FNewPasswordEdit->Text();
    if (!newPassword.isEmpty() && CharacterCount(newPassword) < AccountMinPasswordLength) {
        FFieldError.Show(QString::fromStdString(TrFmt(sErrPwShort, AccountMinPasswordLength)),
                         FNewPasswordEdit);
        return false;
    }
    if (FConfirmEdit->Text() != newPassword) {
        FFieldError.Show(UiText(sErrPwMismatch), FConfirmEdit);
        return false;
    }
    if (FCurrentEdit->Text().isEmpty()) {
        FFieldError.Show(UiText(sErrEnterPassword), FCurrentEdit);
        return false;
    }
    return true;
}

bool TLoginDialog::ChangeAccount() {
    // Two full key derivations run on this thread: the hourglass meanwhile,
    // and the normal cursor again before anything is shown.
    TBusyCursor busy;
    try {
        if (!SetNewCredentials()) {
            busy.Release();
            FFieldError.Show(UiText(sErrCurrentPw), FCurrentEdit);
            return false;
        }
        FStore.Save();
    } catch (const std::exception& e) {
        // The store in memory may already hold the new credentials; the next
        // successful save of the main window writes them.
        busy.Release();
        ThemedMessage(this, UiText(sSaveFailed), FailureText(e), true);
        return false;
    }
    return true;
}

bool TLoginDialog::SetNewCredentials() {
    // The stored name, not the typed one: the password proves the account,
    // the typed name is what it becomes.
    const TSecretText current(FCurrentEdit->Text());
    if (!FStore.VerifyLogin(FStore.AdminUser, current.Get()))
        return false;
    const TSecretText typed(FNewPasswordEdit->Text());
    // A fresh salt even when the password stays the same.
    FStore.SetCredentials(FUserEdit->Text().toStdString(),
                          typed.Get().empty() ? current.Get() : typed.Get());
    return true;
}

void TLoginDialog::NewPasswordChanged() {
    const TSecretText utf8(FNewPasswordEdit->Text());
    FStrengthMeter->SetLevel(PasswordStrength(utf8.Get()));
}

QString TLoginDialog::RestingDescription(const QLineEdit* editor) const {
    // The new password's placeholder is a hint, not a name: it is said as
    // the field's description.
    return editor == FNewPasswordEdit->Edit() ? UiText(sNewPasswordHint) : QString();
}

void TLoginDialog::ClearPasswords() {
    for (TInputFrame* field : {FCurrentEdit, FNewPasswordEdit, FConfirmEdit})
        WipeField(field);
    FStrengthMeter->SetLevel(-1);
}
