// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the benchmarks of the signed-in window share: the bench account in a
// data file and the sign-in through the login screen.

#include "app/MainForm.h"
#include "controls/Button.h"
#include "controls/InputFrame.h"
#include "login/LoginScreen_p.h"
#include "store/Account.h"
#include "store/Store.h"

#include <QCoreApplication>

#include <cstdint>

namespace bench {

inline constexpr char kUser[] = "bench";
inline constexpr char kPassword[] = "bench password";
inline constexpr char kSalt[] = "0123456789abcdef0123456789abcdef";
inline constexpr uint32_t kIterations = 1000; // the sign-in is not what is measured

// The bench account and the light theme, for a store about to be saved.
inline void SetBenchAccount(TStore& store) {
    store.AdminUser = kUser;
    store.Salt = kSalt;
    store.Iterations = int32_t(kIterations);
    store.Hash = DeriveHash(kPassword, kSalt, kIterations);
    store.Dark = false;
}

// Types the bench password into the login screen and submits it.
inline void SignIn(TMainForm& form) {
    auto* password = form.findChild<TInputFrame*>(QString::fromLatin1(loginparts::kPasswordEdit));
    auto* submit = form.findChild<TModernButton*>(QString::fromLatin1(loginparts::kSubmitButton));
    password->SetText(QString::fromLatin1(kPassword));
    submit->Click();
}

// Shows the window over a data file of Count entries and signs in; false
// when the file did not load as written or the account did not sign in.
inline bool OpenSignedIn(TMainForm& form, long count) {
    if (form.LoadFailed() || form.Store().EntryCount() != count)
        return false;
    form.show();
    QCoreApplication::processEvents();
    SignIn(form);
    return form.SignedIn();
}

} // namespace bench
