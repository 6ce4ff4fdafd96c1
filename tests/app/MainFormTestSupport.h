// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers shared by the tests that drive the whole main window: its data
// file, an administrator quick to verify, signing in through the login
// screen, the fake monotonic clock and the window's named children.

#include "app/MainForm.h"
#include "app/MainForm_p.h"
#include "controls/InputFrame.h"
#include "controls/NavList.h"
#include "login/LoginScreen_p.h"
#include "store/Account.h"
#include "store/Store.h"
#include "tests/LookScope.h"
#include "tests/controls/ControlTestSupport.h"
#include "tests/view/ViewTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QtTest>

#include <memory>

// The fake monotonic clock the lock and the toasts read.
inline uint64_t gTicks = 1000000;
inline uint64_t TestTicks() {
    return gTicks;
}
using TTickScope = TSettingScope<&TickClock, &SetTickClock>;

inline const char kUser[] = "owner";
inline const char kPassword[] = "correct horse";
// Few iterations keep the many sign-ins of the lock test fast; the window
// verifies with whatever count the file holds.
inline constexpr uint32_t kTestIterations = 1000;
inline const char kSalt[] = "00112233445566778899aabbccddeeff";

inline QString DataPath() {
    return QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath(QStringLiteral("data.json"));
}

// Each test starts without a data file or its neighbours.
inline void RemoveDataFiles() {
    for (const char* suffix : {"", ".bak", ".tmp"})
        QFile::remove(DataPath() + QLatin1String(suffix));
}

inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A data file with an administrator (quick to verify) and a few entries.
inline void WriteAccountFile(bool withEntries = true) {
    TStore store(DataPath().toStdString());
    store.AdminUser = kUser;
    store.Salt = kSalt;
    store.Iterations = int32_t(kTestIterations);
    store.Hash = DeriveHash(kPassword, kSalt, kTestIterations);
    store.Dark = false;
    store.SeedExpenseCategories();
    store.SeedIncomeCategories();
    if (withEntries) {
        const int32_t food = store.CategoryAt(0).Id;
        store.AddEntry(TDate{2025, 3, 3}, 1250, food, "Bread", false);
        store.AddEntry(TDate{2025, 3, 15}, 4000, 0, "Taxi", false);
        store.AddEntry(TDate{2025, 3, 10}, 250000, 0, "Salary", true);
    }
    store.Save();
}

template <typename T> T* Part(QWidget& window, const QByteArray& name) {
    return window.findChild<T*>(QString::fromLatin1(name));
}

inline QLineEdit* LoginEdit(QWidget& window, const char* name) {
    auto* frame = Part<TInputFrame>(window, name);
    return frame ? frame->Edit() : nullptr;
}

// Types into the login screen and presses Enter in the password field.
inline void SubmitSignIn(TMainForm& form, const QString& user, const QString& password) {
    QLineEdit* userEdit = LoginEdit(form, loginparts::kUserEdit);
    QLineEdit* passwordEdit = LoginEdit(form, loginparts::kPasswordEdit);
    userEdit->clear();
    QTest::keyClicks(userEdit, user);
    passwordEdit->clear();
    QTest::keyClicks(passwordEdit, password);
    QTest::keyClick(passwordEdit, Qt::Key_Return);
}

// A window on the data file at the tests' usual size, shown off screen and
// signed in as the administrator; SignedIn() tells whether that took.
inline std::unique_ptr<TMainForm> ShownSignedInWindow() {
    auto form = std::make_unique<TMainForm>(DataPath().toStdString());
    form->resize(1180, 760);
    controltest::ShowOffscreen(*form);
    SubmitSignIn(*form, QString::fromLatin1(kUser), QString::fromLatin1(kPassword));
    return form;
}

// The middle of the sidebar row with that key, or (-1, -1).
inline QPoint NavRowCentre(const TNavList* nav, const QString& key) {
    for (int i = 0; i < nav->Count(); ++i)
        if (nav->Items()[size_t(i)].Key == key)
            return QPoint(nav->width() / 2, nav->ItemTop(i) + nav->ItemHeight(i) / 2);
    return QPoint(-1, -1);
}

inline void DrainQueue() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Held by each window test class: the fixed clocks, English, the light
// theme, left to right.
struct TWindowTestScope {
    TAppTestScope App;
    TThemeScope Theme{false};
    TDirectionScope Direction{false};
    TUiLanguageScope UiLanguage{lgEnglish};
    TTickScope Ticks{TestTicks};
};
// Every window test starts at 10:00 on 15 March 2025 without a data file.
inline void StartWindowTest() {
    StartAppTest();
    gTicks = 1000000;
    RemoveDataFiles();
}
