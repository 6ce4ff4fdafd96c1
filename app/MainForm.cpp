// SPDX-License-Identifier: GPL-3.0-or-later
// The window's lifecycle: loading the store, the sign-in gate with its lock,
// sign-out, language and theme switches and saving.

#include "app/MainForm.h"

#include "app/ExpenseList.h"
#include "app/MainForm_p.h"
#include "controls/Brand.h"
#include "controls/InputFrame.h"
#include "dialogs/BusyCursor.h"
#include "dialogs/FailureText.h"
#include "dialogs/SecretText.h"
#include "dialogs/ThemedDialog.h"
#include "theme/Palette.h"
#include "theme/Scale.h"
#include "theme/UiLanguage.h"
#include "theme/Window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <exception>

namespace {

// When set, TickCount reads this instead of the steady clock.
TTickFn gTickClock = nullptr;

uint64_t SteadyTicks() {
    using namespace std::chrono;
    // Milliseconds from a monotonic clock, so changes to the wall clock do not move the sign-in
    // lock.
    return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Design sizes of the window.
constexpr int kWidth = 1180;
constexpr int kHeight = 760;
constexpr int kMinWidth = 1000;
constexpr int kMinHeight = 600;
// The interval at which the timer calls TimerTick.
constexpr int kTimerMs = 300;

// Failed sign-ins before the lock starts, and its growth and ceiling.
constexpr int kFreeFailures = 2;
// Each failure past the free ones adds this much lock time, up to kLockMaxSeconds.
constexpr int64_t kLockStepSeconds = 5;
constexpr int64_t kLockMaxSeconds = 60;
constexpr uint64_t kMsPerSecond = 1000;

const char kLoadHint[] =
    "The file was not changed. A copy of the previous version may be in data.json.bak.";

} // namespace

void SetTickClock(TTickFn clock) {
    gTickClock = clock;
}

TTickFn TickClock() {
    return gTickClock;
}

uint64_t TickCount() {
    return gTickClock ? gTickClock() : SteadyTicks();
}

// If loading throws, the constructor returns with FLoadFailed set and no UI, timer or event
// filter.
TMainForm::TMainForm(const std::string& dataPath, QWidget* parent)
    : QWidget(parent), FStore(dataPath) {
    try {
        FStore.Load();
    } catch (const std::exception& e) {
        FLoadFailed = true;
        ReportLoadFailure(FailureText(e));
        return;
    }
    // Language, contrast and theme come from the loaded store before BuildUI, so the widgets are
    // built in them.
    ApplyUiLanguage(LanguageFromCode(FStore.Language));
    SetHighContrast(FStore.HighContrast);
    SetTheme(FStore.Dark);
    FView = InitialViewState();
    FLastCategoryId = 0;

    setWindowTitle(UiText(sAppName));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Palette(prPage));
    setPalette(colours);

    // The designed size where the screen has room for it, else the screen's
    // free area, never below the minimum.
    const QSize minimum(Scale(kMinWidth), Scale(kMinHeight));
    setMinimumSize(minimum);
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, an empty rectangle is passed as the free area.
    const QRect start = StartGeometry(QSize(Scale(kWidth), Scale(kHeight)), minimum,
                                      screen ? screen->availableGeometry() : QRect());
    resize(start.size());
    move(start.topLeft());

    // Key preview: the shortcuts work whatever child has the focus.
    qApp->installEventFilter(this);

    // The form owns the timer as its Qt parent.
    FTimer = new QTimer(this);
    FTimer->setInterval(kTimerMs);
    connect(FTimer, &QTimer::timeout, this, [this] { TimerTick(); });
    FTimer->start();

    // ShowLogin uses FRoot and FLogin, which BuildUI creates.
    BuildUI();
    ShowLogin();
}

TMainForm::~TMainForm() {
    // The application object may already be gone when the form is destroyed.
    if (qApp)
        qApp->removeEventFilter(this);
    // The list points into the store: it goes first.
    DestroyUI();
}

void TMainForm::ReportLoadFailure(const QString& message) {
    QMessageBox::critical(nullptr, UiText(sAppName),
                          message + QStringLiteral("\n\n") + QString::fromLatin1(kLoadHint),
                          QMessageBox::Ok);
}

// A failed save is reported in a themed message and goes no further. The data in memory stays as
// it is.
void TMainForm::SaveStore() {
    try {
        FStore.Save();
    } catch (const std::exception& e) {
        ThemedMessage(this, UiText(sSaveFailed), FailureText(e), true);
    }
}

void TMainForm::ShowLogin() {
    FSignedIn = false;
    FRoot->hide();
    // With no account yet the gate creates the administrator. The stored user name is filled in
    // either way.
    FLogin->SetMode(FStore.HasAccount() ? lmSignIn : lmCreateAdmin,
                    QString::fromStdString(FStore.AdminUser));
    FLogin->show();
    // A hidden form gets its focus from showEvent instead.
    if (isVisible())
        QueueFocusFirst();
}

void TMainForm::LoginSubmit(const QString& userName, const QString& password, TLoginMode mode) {
    if (mode == lmCreateAdmin)
        CreateAdmin(userName, password);
    else
        SignIn(userName, password);
}

void TMainForm::CreateAdmin(const QString& userName, const QString& password) {
    const TSecretText secret(password);
    try {
        const TBusyCursor busy;
        FStore.SetCredentials(userName.toStdString(), secret.Get());
    } catch (const std::exception& e) {
        // The random generator failed: nothing was stored, the screen stays.
        FLogin->ShowError(FailureText(e));
        return;
    }
    // The seeding and the language are stored only after the credentials succeed, all in one save.
    FStore.SeedExpenseCategories();
    FStore.SeedIncomeCategories();
    FStore.Language = LanguageCodes[ActiveLanguage()];
    SaveStore();
    FSignedIn = true;
    ShowMain();
}

void TMainForm::SignIn(const QString& userName, const QString& password) {
    const uint64_t now = TickCount();
    // During a lock nothing is verified. The seconds left round up, so 1500 ms left shows 2.
    if (now < FLockUntil) {
        const uint64_t remaining = (FLockUntil - now) / kMsPerSecond + 1;
        FLogin->ShowError(QString::fromStdString(TrFmt(sErrWait, remaining)));
        return;
    }
    bool verified = false;
    {
        const TSecretText secret(password);
        const TBusyCursor busy;
        verified = FStore.VerifyLogin(userName.toStdString(), secret.Get());
    }
    if (verified) {
        FFailedLogins = 0;
        // IncomeDefaults being false before seeding is taken to mean the seeding may add
        // categories. The store is saved only if it became true, or if recurring entries were
        // made.
        const bool seeded = !FStore.IncomeDefaults;
        FStore.SeedIncomeCategories();
        FSignedIn = true;
        ShowMain();
        // The recurring entries due since the last run, in the same save as
        // the seeded categories.
        const int made = CreateDueRecurring();
        if ((seeded && FStore.IncomeDefaults) || made > 0)
            SaveStore();
        // ShowMain's refresh came before the new recurring entries, so the view is refreshed
        // again.
        if (made > 0) {
            Refresh();
            ShowRecurringToast(made);
        }
        return;
    }
    // The cap keeps the counter from overflowing. Only a successful sign-in resets it.
    if (FFailedLogins < INT32_MAX)
        ++FFailedLogins;
    if (FFailedLogins <= kFreeFailures) {
        FLogin->ShowError(UiText(sErrLogin));
        return;
    }
    const int64_t seconds =
        std::min(int64_t(FFailedLogins - kFreeFailures) * kLockStepSeconds, kLockMaxSeconds);
    FLockUntil = now + uint64_t(seconds) * kMsPerSecond;
    FLogin->ShowError(QString::fromStdString(TrFmt(sErrWait, seconds)));
}

void TMainForm::ShowMain() {
    FLogin->hide();
    FLogin->ClearPasswords();
    FRoot->show();
    FBrand->SetSubtitle(QString::fromStdString(TrFmt(sSignedInAs, FStore.AdminUser)));
    FThemeButton->SetCaption(ThemeCaption());
    Refresh();
    ShowStatusLine();
    QueueFocusFirst();
}

void TMainForm::FocusFirst() {
    // FLogin is null when loading failed and no UI was built.
    if (!FLogin)
        return;
    if (FLogin->isVisible())
        FLogin->FocusFirst();
    else if (QWidget* view = FList ? ContentView() : nullptr;
             view && view->isVisible() && view->isEnabled() && view->focusPolicy() != Qt::NoFocus)
        view->setFocus(Qt::OtherFocusReason);
}

void TMainForm::QueueFocusFirst() {
    // Queued, the focus is set once control is back in the event loop, after pending show events.
    QMetaObject::invokeMethod(
        this, [this] { FocusFirst(); }, Qt::QueuedConnection);
}

void TMainForm::CmdLogOut() {
    // The list is emptied on sign-out so no entries remain in it.
    FList->SetItems({});
    {
        // Nobody is signed in any more: the emptied box needs no refresh.
        const QSignalBlocker quiet(FSearch->Edit());
        FSearch->Clear();
    }
    FView.SearchText.clear();
    ShowLogin();
}

void TMainForm::RequestLanguage(TLanguage language) {
    FPendingLanguage = language;
    // Queued, the rebuild runs after the current handler has returned, not inside the widget that
    // asked for it.
    QMetaObject::invokeMethod(
        this, [this] { ApplyLanguage(); }, Qt::QueuedConnection);
}

void TMainForm::ApplyLanguage() {
    // The search text is kept across DestroyUI and BuildUI and put back without signals.
    const QString search = FSearch ? FSearch->Text() : QString();
    ApplyUiLanguage(FPendingLanguage);
    FStore.Language = LanguageCodes[FPendingLanguage];
    SaveStore();

    // Updates stay off while the UI is rebuilt.
    setUpdatesEnabled(false);
    DestroyUI();
    BuildUI();
    setUpdatesEnabled(true);

    if (FSignedIn) {
        {
            const QSignalBlocker quiet(FSearch->Edit());
            FSearch->SetText(search);
        }
        ShowMain();
    } else {
        ShowLogin();
    }
    QueueFocusFirst();
}

QString TMainForm::ThemeCaption() const {
    return UiText(IsDarkTheme() ? sLightMode : sDarkMode);
}

void TMainForm::ApplyTheme() {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Palette(prPage));
    setPalette(colours);
    if (FThemeButton)
        FThemeButton->SetCaption(ThemeCaption());
    ApplyDarkTitleBar(this);
    // The cards' accents are palette colours taken when they were filled.
    Refresh();
    RepaintTree(this);
}

void TMainForm::CmdToggleTheme() {
    // The new theme is stored and saved before the widgets are recoloured.
    SetTheme(!IsDarkTheme());
    FStore.Dark = IsDarkTheme();
    SaveStore();
    ApplyTheme();
}

void TMainForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The title bar is set again each time the window is shown.
    ApplyDarkTitleBar(this);
    QueueFocusFirst();
}
