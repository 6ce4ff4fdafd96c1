#pragma once
// The main window's tests share these: a data file with an administrator,
// signing in through the login screen, and reaching the window's parts by
// their object names (app/MainForm_p.h).

#include "app/MainForm.h"
#include "controls/InputFrame.h"
#include "controls/NavList.h"
#include "login/LoginScreen_p.h"
#include "store/Account.h"
#include "store/Store.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QtTest>

inline constexpr char kUser[] = "owner";
inline constexpr char kPassword[] = "correct horse";
// Few iterations keep the many sign-ins of the lock test fast; the window
// verifies with whatever count the file holds.
inline constexpr uint32_t kTestIterations = 1000;
inline constexpr char kSalt[] = "00112233445566778899aabbccddeeff";

inline QString DataPath() {
    return QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath(QStringLiteral("data.json"));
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

// The middle of the sidebar row with that key, or (-1, -1).
inline QPoint NavRowCentre(const TNavList* nav, const QString& key) {
    for (int i = 0; i < nav->Count(); ++i)
        if (nav->Items()[size_t(i)].Key == key)
            return QPoint(nav->width() / 2, nav->ItemTop(i) + nav->ItemHeight(i) / 2);
    return QPoint(-1, -1);
}
