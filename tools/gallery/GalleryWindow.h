// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the gallery pages of the whole window share: its designed and least
// sizes, the sample account, the look the window changes process-wide kept
// and put back, the sign-in, and the look's part of a picture's name.

#include "app/MainForm.h"
#include "controls/Button.h"
#include "controls/InputFrame.h"
#include "lang/Language.h"
#include "login/LoginScreen_p.h"
#include "store/Account.h"
#include "store/Store.h"
#include "theme/Palette.h"
#include "theme/PasswordStrength.h"
#include "theme/UiLanguage.h"

#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <string>

namespace gallery {

inline const QSize kDesignedSize(1180, 760);
inline const QSize kLeastSize(1000, 600);
inline constexpr char kSampleUser[] = "Ana";
inline constexpr char kSamplePassword[] = "gallery password";
inline constexpr char kSampleSalt[] = "00112233445566778899aabbccddeeff";
inline constexpr uint32_t kSampleIterations = 1000; // the pages show no key derivation

// The look a window is shot in.
struct TWindowMode {
    TLanguage Language;
    bool Dark;
    bool HighContrast;
};

// The sample account and the look, for a store about to be saved.
inline void SetSampleAccount(TStore& store, const TWindowMode& mode) {
    store.AdminUser = kSampleUser;
    store.Salt = kSampleSalt;
    store.Iterations = int32_t(kSampleIterations);
    store.Hash = DeriveHash(kSamplePassword, kSampleSalt, kSampleIterations);
    store.Language = LanguageCodes[mode.Language];
    store.Dark = mode.Dark;
    store.HighContrast = mode.HighContrast;
}

// Everything the window changes process-wide, put back afterwards.
class TWindowLook {
public:
    TWindowLook()
        : FLanguage(ActiveLanguage()), FDark(IsDarkTheme()), FHighContrast(IsHighContrast()),
          FLabels(StrengthLabels) {}
    ~TWindowLook() {
        StrengthLabels = FLabels;
        ApplyUiLanguage(FLanguage);
        SetHighContrast(FHighContrast);
        SetTheme(FDark);
    }
    TWindowLook(const TWindowLook&) = delete;
    TWindowLook& operator=(const TWindowLook&) = delete;

private:
    TLanguage FLanguage;
    bool FDark;
    bool FHighContrast;
    std::array<std::string, 5> FLabels;
};

// Signs the sample account in through the login screen.
inline void SignIn(TMainForm& form) {
    form.findChild<TInputFrame*>(QString::fromLatin1(loginparts::kPasswordEdit))
        ->SetText(QString::fromLatin1(kSamplePassword));
    form.findChild<TModernButton*>(QString::fromLatin1(loginparts::kSubmitButton))->Click();
}

// "-en-light", "-ar-dark-hc": the look in a picture's name.
inline QString ModeSuffix(const TWindowMode& mode) {
    return QStringLiteral("-%1-%2%3")
        .arg(LanguageCodes[mode.Language], mode.Dark ? "dark" : "light",
             mode.HighContrast ? "-hc" : "");
}

} // namespace gallery
