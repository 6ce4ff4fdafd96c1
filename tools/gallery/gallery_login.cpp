// SPDX-License-Identifier: GPL-3.0-or-later
// The login screen as the main window shows it: creating the administrator
// (with a fair and a very weak password typed, so the strength meter shows
// its names) and signing in (after
// a refused attempt, so the error line and the focused password show), in
// the light and the dark theme, in English, Albanian and Arabic (mirrored),
// and once while the owner checks the password.

#include "tools/gallery/Gallery.h"
#include "tools/gallery/Modes.h"

#include "controls/InputFrame.h"
#include "lang/Language.h"
#include "login/LoginScreen.h"
#include "login/LoginScreen_p.h"
#include "theme/Palette.h"
#include "theme/PasswordStrength.h"
#include "theme/UiLanguage.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>

namespace {

constexpr qreal kRatio = 2.0;
const QSize kScreenSize(620, 680);

// Applies a UI language with its direction and the meter's level names, as
// the main window does, and puts all of it back afterwards.
class TLanguageLook {
public:
    explicit TLanguageLook(TLanguage language)
        : FLanguage(ActiveLanguage()), FLabels(StrengthLabels) {
        ApplyUiLanguage(language);
        for (size_t i = 0; i < StrengthLabels.size(); ++i)
            StrengthLabels[i] = Tr(TStr(sStrength0 + int(i)));
    }
    ~TLanguageLook() {
        StrengthLabels = FLabels;
        ApplyUiLanguage(FLanguage);
    }
    TLanguageLook(const TLanguageLook&) = delete;
    TLanguageLook& operator=(const TLanguageLook&) = delete;

private:
    TLanguage FLanguage;
    std::array<std::string, 5> FLabels;
};

TInputFrame* Field(TLoginScreen& screen, const char* name) {
    return screen.findChild<TInputFrame*>(QString::fromLatin1(name));
}

// A very weak password shows the longest strength name of some languages
// ("Shumë i dobët").
enum TShot { shCreateTyped, shCreateWeak, shSignInRefused, shSignInBusy };

void Shoot(const QString& outDir, TShot shot, TLanguage language, bool dark) {
    const gallery::TMode mode{dark, IsRightToLeft(language), dark ? "dark" : "light"};
    const gallery::TModeScope look(mode);
    const TLanguageLook texts(language);

    TLoginScreen screen;
    screen.resize(kScreenSize);
    screen.OnSubmit = [](QObject*, const QString&, const QString&, TLoginMode) {};
    TInputFrame* password = Field(screen, loginparts::kPasswordEdit);
    QString name;
    switch (shot) {
    case shCreateTyped:
        screen.SetMode(lmCreateAdmin, QString());
        password->SetText("Tr0ub4dor");
        Field(screen, loginparts::kConfirmEdit)->SetText("Tr0ub4do");
        gallery::Focus(&screen, Field(screen, loginparts::kConfirmEdit)->Edit());
        name = "login-create";
        break;
    case shCreateWeak:
        screen.SetMode(lmCreateAdmin, QString());
        password->SetText("abc");
        gallery::Focus(&screen, password->Edit());
        name = "login-create-weak";
        break;
    case shSignInRefused:
        screen.SetMode(lmSignIn, "Ana");
        password->SetText("wrong-guess");
        gallery::Focus(&screen, password->Edit());
        screen.ShowError(QString::fromStdString(Tr(sErrLogin)));
        name = "login-signin";
        break;
    case shSignInBusy:
        screen.SetMode(lmSignIn, "Ana");
        password->SetText("secret");
        gallery::Focus(&screen, password->Edit());
        screen.SetBusy(true);
        name = "login-busy";
        break;
    }
    name += QStringLiteral("-%1-%2").arg(LanguageCodes[language], mode.Name);
    gallery::RenderAt(&screen, kRatio).save(QDir(outDir).filePath(name + ".png"));
}

void LoginPage(const QString& outDir) {
    for (const TLanguage language : {lgEnglish, lgAlbanian, lgArabic})
        for (const bool dark : {false, true})
            for (const TShot shot : {shCreateTyped, shCreateWeak, shSignInRefused})
                Shoot(outDir, shot, language, dark);
    Shoot(outDir, shSignInBusy, lgEnglish, false);
    Shoot(outDir, shSignInBusy, lgArabic, true);
}

} // namespace

QUORVEL_GALLERY("login", LoginPage);
