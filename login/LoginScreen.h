// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TLoginScreen: what the main window shows while nobody is signed in. A
// centred card holds the header, the user name and password fields (and, when
// the administrator is being created, a confirmation field with a strength
// meter), one error line, the submit button and three language chips; the
// maker's website link sits under the card.
//
// The screen only collects and checks the input. Creating the account,
// verifying the password, counting failures and the lock are its owner's:
// the owner answers OnSubmit and reports every refusal through ShowError.

#include "controls/FieldError.h"
#include "controls/Surface.h"
#include "lang/Language.h"

#include <QString>

#include <array>
#include <functional>

class QLineEdit;
class TInputFrame;
class TLoginHero;
class TModernButton;
class TStrengthBar;
class TTextLabel;
class TWebLink;

enum TLoginMode : int {
    lmSignIn = 0,      // an administrator exists: sign in
    lmCreateAdmin = 1, // first start: choose a user name and a password
};

// Raised by a valid submission: the trimmed user name, the password exactly
// as typed, and the mode the screen was in.
using TLoginSubmitEvent = std::function<void(QObject* sender, const QString& userName,
                                             const QString& password, TLoginMode mode)>;
// Raised by a language chip other than the current language's.
using TLanguageEvent = std::function<void(QObject* sender, TLanguage language)>;

class TLoginScreen : public TSurface {
    Q_OBJECT

public:
    // Builds every child in the current UI language; the mode is sign-in
    // with empty fields until the owner calls SetMode.
    explicit TLoginScreen(QWidget* parent = nullptr);

    TLoginSubmitEvent OnSubmit;
    TLanguageEvent OnLanguage;

    // Switches the header, the button and the fields to Mode. The user name
    // field gets "admin" when creating the administrator and UserName (the
    // stored administrator's) when signing in. Then the passwords and the
    // error line are cleared and the busy state ends.
    void SetMode(TLoginMode mode, const QString& userName);
    TLoginMode Mode() const { return FMode; }
    // Empties both password fields, masks them again and empties the meter.
    void ClearPasswords();
    // Shows Message on the error line, ends the busy state, and selects and
    // focuses the password (which is kept).
    void ShowError(const QString& message);
    // Focuses the user name when it is empty or when creating the
    // administrator, else the password.
    void FocusFirst();
    // While busy the button says "Please wait..." and it and the language
    // chips are disabled; the fields stay editable.
    void SetBusy(bool busy);
    bool IsBusy() const { return FBusy; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Checks the fields and raises OnSubmit (button click, or Enter in the
    // last field). Does nothing while busy.
    void Submit();
    void LanguageChipClicked(TLanguage language);
    void PasswordChanged();
    void UpdateSubmitCaption();
    void LayOut();
    // Places a card child given in left-to-right card coordinates.
    void PlaceInCard(QWidget* child, const QRect& leftToRight) const;

    TSurface* FCard;
    TLoginHero* FHero;
    TInputFrame* FUserEdit;
    TInputFrame* FPasswordEdit;
    TInputFrame* FConfirmEdit;
    TStrengthBar* FStrengthMeter;
    TTextLabel* FErrorLabel;
    TModernButton* FSubmitButton;
    std::array<TModernButton*, kLanguageCount> FLanguageButtons;
    TWebLink* FMakerLink;
    // The error line and the field whose description holds its message.
    TFieldError FFieldError;

    TLoginMode FMode = lmSignIn;
    bool FBusy = false;
};
