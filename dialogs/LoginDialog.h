// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TLoginDialog: changes the administrator's user name, password or both,
// after the current password was proved, and saves the data file itself.
// An empty new password keeps the current one, which is then stored under a
// fresh salt like any new one.

#include "controls/FieldError.h"
#include "dialogs/ThemedDialog.h"

class QLineEdit;
class TInputFrame;
class TStore;
class TStrengthBar;

class TLoginDialog : public TThemedDialog {
    Q_OBJECT

public:
    // Builds the dialog over Store's account; the user name field starts
    // with the stored name. Execute is how the program opens it.
    TLoginDialog(QWidget* owner, TStore& store);
    ~TLoginDialog() override;

    // True when the credentials were changed and saved.
    static bool Execute(QWidget* owner, TStore& store);

    // Closes with Result and empties the three password fields, whichever
    // way the dialog closes.
    void done(int result) override;

private:
    // The Save button's handler (also Enter in a field): checks the fields in
    // order, stopping at the first failure, then verifies the current
    // password, sets the new credentials and saves.
    void Validate();
    // The checks that need no key derivation; false after showing a failure.
    bool CheckFields();
    // Changes and saves the account; false when the current password is
    // wrong or the change could not be made or saved.
    bool ChangeAccount();
    // Verifies the current password and sets the new credentials; false when
    // the password is wrong. The password copies are wiped when it returns.
    bool SetNewCredentials();
    void NewPasswordChanged();
    // The description an editor has while no error is shown on it.
    QString RestingDescription(const QLineEdit* editor) const;
    // Empties the password fields, wiping what can be reached of their text,
    // masks them again and empties the meter.
    void ClearPasswords();

    TStore& FStore;
    TInputFrame* FCurrentEdit;
    TInputFrame* FUserEdit;
    TInputFrame* FNewPasswordEdit;
    TInputFrame* FConfirmEdit;
    TStrengthBar* FStrengthMeter;
    TTextLabel* FErrorLabel;
    // The error line and the field whose description holds its message.
    TFieldError FFieldError;
};
