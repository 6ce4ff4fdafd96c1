// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/InputFrame.h"
#include "controls/StrengthBar.h"
#include "controls/TextLabel.h"
#include "crypto/VaultRandom.h"
#include "dialogs/LoginDialog.h"
#include "dialogs/LoginDialog_p.h"
#include "lang/Language.h"
#include "store/Account.h"
#include "store/Store.h"
#include "tests/DialogAnswers.h"
#include "tests/SettingScope.h"
#include "theme/Icons.h"
#include "theme/Palette.h"
#include "theme/PasswordStrength.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <functional>
#include <memory>
#include <string>

namespace {

// The password the stored account is created with; the rows test variants of it, such as a
// trailing space, upper case or a last digit of 8 instead of 7, and expect each of them to be
// refused.
constexpr char kPassword[] = "orchid-lamp-7";
constexpr char kSalt[] = "00112233445566778899aabbccddeeff";
// The stored account is checked with few iterations, as an account from an
// older file would be; every new one the dialog sets gets the full count.
constexpr int32_t kQuickIterations = 1000;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The four fields of the account, to see whether anything changed.
struct TAccount {
    // The stored name, salt and hash, copied from the store as std::string so that the account can
    // be compared before and after the dialog runs.
    std::string User, Salt, Hash;
    int32_t Iterations = 0;
    explicit TAccount(const TStore& store)
        : User(store.AdminUser), Salt(store.Salt), Hash(store.Hash), Iterations(store.Iterations) {}
    // The defaulted equality compares all four fields, so a change to the name, the salt, the hash
    // or the iteration count makes a comparison fail.
    bool operator==(const TAccount&) const = default;
};

// A store with an account and no data file yet, in its own folder.
class TAccountStore {
public:
    // Points the store at data.json inside the temporary folder. FFolder is declared before
    // FStore, so the folder already exists when this initializer calls filePath. Nothing is saved
    // here, so FileWritten stays false until the dialog itself saves.
    explicit TAccountStore(const std::string& user = "admin")
        : FStore(FFolder.filePath("data.json").toStdString()) {
        FStore.AdminUser = user;
        FStore.Salt = kSalt;
        FStore.Iterations = kQuickIterations;
        // The hash is derived from kPassword with the quick count, so VerifyLogin with the stored
        // name and kPassword succeeds before the dialog runs.
        FStore.Hash = DeriveHash(kPassword, kSalt, uint32_t(kQuickIterations));
    }
    TStore& Store() { return FStore; }
    const TStore& Store() const { return FStore; }
    // True once any save has created the data file; the tests use it to tell a real save from a
    // change made only in memory.
    bool FileWritten() const { return QFile::exists(Q(FStore.FileName)); }

private:
    QTemporaryDir FFolder;
    TStore FStore;
};

// The dialog's children, found by their object names.
struct TParts {
    // Each pointer is null if no child has that object name and type, which layoutAndNames checks
    // before anything else uses the pointers.
    explicit TParts(TLoginDialog* dialog)
        : Current(Field(dialog, logindlgparts::kCurrentEdit)),
          User(Field(dialog, logindlgparts::kUserEdit)),
          NewPassword(Field(dialog, logindlgparts::kNewPasswordEdit)),
          Confirm(Field(dialog, logindlgparts::kConfirmEdit)),
          Meter(dialog->findChild<TStrengthBar*>(logindlgparts::kStrengthMeter)),
          Error(dialog->findChild<TTextLabel*>(logindlgparts::kErrorLabel)) {}
    static TInputFrame* Field(TLoginDialog* dialog, const char* name) {
        return dialog->findChild<TInputFrame*>(name);
    }
    TInputFrame* Current;
    TInputFrame* User;
    TInputFrame* NewPassword;
    TInputFrame* Confirm;
    TStrengthBar* Meter;
    TTextLabel* Error;
};

// Types Text into the field as key presses, one character (a surrogate pair
// included) per key, so non-ASCII text arrives as a keyboard would send it.
void Type(TInputFrame* field, const QString& text) {
    // Focus is set first because key events sent to an unfocused line edit still insert text, but
    // the dialog's focus checks depend on which field holds it.
    QLineEdit* edit = field->Edit();
    edit->setFocus(Qt::OtherFocusReason);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character outside the BMP takes two UTF-16 units. For example, "abcd" followed by the
        // key emoji has size 6 but is sent as 5 key events, and the last event carries both units.
        const qsizetype length = text.at(i).isHighSurrogate() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, text.mid(i, length),
                            Qt::NoModifier);
        // The loop's own ++i adds one more, so after a pair i has moved past both surrogate units.
        i += length - 1;
    }
}

// Replaces the field's text by typing: select all, then the new text.
void Retype(TInputFrame* field, const QString& text) {
    field->Edit()->setFocus(Qt::OtherFocusReason);
    // Backspace over the selection clears the text through key input, so the dialog sees an edit
    // just as it would from a user. On an already empty field it changes nothing.
    field->Edit()->selectAll();
    QTest::keyClick(field->Edit(), Qt::Key_Backspace);
    Type(field, text);
}

// Only the user field is retyped, because the dialog opens with the stored name already in it; the
// password fields open empty and are typed into directly.
void Fill(const TParts& parts, const QString& current, const QString& user,
          const QString& newPassword, const QString& confirm) {
    Type(parts.Current, current);
    Retype(parts.User, user);
    Type(parts.NewPassword, newPassword);
    Type(parts.Confirm, confirm);
}

// A meter level of -1 is what the strength meter shows for an empty new password, so this also
// checks that the meter was reset.
bool PasswordsEmpty(const TParts& parts) {
    return parts.Current->Text().isEmpty() && parts.NewPassword->Text().isEmpty() &&
           parts.Confirm->Text().isEmpty() && parts.Meter->Level() == -1;
}

// The cursor the application shows over everything now (none: the normal one).
Qt::CursorShape OverrideShape() {
    // With no override cursor set, this reports the normal arrow. That lets the tests check that a
    // wait cursor was set for slow work and removed again afterwards.
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

// The random source and the file hook take plain functions or note what
// they saw here: the cursor while the salt was drawn and the file written.
Qt::CursorShape gCursorAtRandom = Qt::ArrowCursor;
// Stands in for the random source. It records the cursor at the moment the salt is drawn and fills
// the buffer with 0x5a bytes, which makes the new salt predictable.
bool RecordingRandom(void* buffer, size_t count) {
    gCursorAtRandom = OverrideShape();
    std::fill_n(static_cast<unsigned char*>(buffer), count, 0x5a);
    return true;
}
// Reports failure without touching the buffer, which drives the failure path for the salt.
bool FailingRandom(void*, size_t) {
    return false;
}

// Declared first in an answer: a check that fails leaves the answer early,
// and the dialog it leaves open is cancelled instead of waiting forever.
class TCancelLeftOpen {
public:
    explicit TCancelLeftOpen(QDialog* dialog) : FDialog(dialog) {}
    // QPointer becomes null if the dialog is deleted, so only a live, still visible dialog is
    // rejected. Rejecting it ends its modal loop, so Execute can return.
    ~TCancelLeftOpen() {
        if (FDialog && FDialog->isVisible())
            FDialog->reject();
    }
    TCancelLeftOpen(const TCancelLeftOpen&) = delete;
    TCancelLeftOpen& operator=(const TCancelLeftOpen&) = delete;

private:
    QPointer<QDialog> FDialog;
};

QString Text(TStr id) {
    return Q(Tr(id));
}

// Opens the dialog as the program does, through Execute, answers it with
// Answer once its loop runs, and returns what Execute returned.
bool RunDialog(TStore& store, const std::function<void(TLoginDialog*)>& answer) {
    // The callback is registered before Execute, because Execute blocks in the dialog's loop until
    // the dialog closes.
    bool answered = false;
    WhenModal<TLoginDialog>([&](TLoginDialog* dialog) {
        // Built first, so it is destroyed last. A QVERIFY that fails returns only from this
        // lambda, and the guard then closes the dialog so the test does not hang.
        const TCancelLeftOpen guard(dialog);
        answered = true;
        answer(dialog);
    });
    const bool changed = TLoginDialog::Execute(nullptr, store);
    // If the callback never ran, the modal loop never started, so the result of Execute says
    // nothing and the test is failed explicitly.
    if (!answered)
        QTest::qFail("the dialog did not open", __FILE__, __LINE__);
    return changed;
}

// The account is as it was and no data file was written.
void ExpectKept(const TAccountStore& account, const TAccount& before) {
    // The account is still exactly as it was created and nothing was written to disk.
    QCOMPARE(TAccount(account.Store()), before);
    QVERIFY(!account.FileWritten());
}

} // namespace

class TestLoginDialog : public QObject {
    Q_OBJECT

private slots:
    // A fixed theme and the English language make the Text() captions and the pixel geometry below
    // the same on every run.
    void initTestCase() {
        SetTheme(false);
        SetCurrentLanguage(lgEnglish);
    }
    // Reset before each test function and each data row, so a cursor recorded by an earlier row
    // cannot pass a later check.
    void init() { gCursorAtRandom = Qt::ArrowCursor; }

    void layoutAndNames();
    void strengthMeterFollowsTheNewPassword();
    void validationOrder_data();
    void validationOrder();
    void accountChanged_data();
    void accountChanged();
    void wrongCurrentPasswordAnyNumberOfTimes();
    void closingLeavesTheAccount_data();
    void closingLeavesTheAccount();
    void failureKeepsTheDialogOpen_data();
    void failureKeepsTheDialogOpen();
};

// Takes the dialog straight from its constructor, without Execute, so that its layout and names
// can be read before it is shown.
void TestLoginDialog::layoutAndNames() {
    TAccountStore account("Admin");
    TLoginDialog dialog(nullptr, account.Store());
    const TParts parts(&dialog);
    QVERIFY(parts.Current && parts.User && parts.NewPassword && parts.Confirm && parts.Meter &&
            parts.Error);
    QCOMPARE(dialog.windowTitle(), Text(sChangeLogin));
    // The name field opens with the stored name exactly as stored, including its case.
    QCOMPARE(parts.User->Text(), QString("Admin"));
    QVERIFY(PasswordsEmpty(parts));
    QVERIFY(parts.Error->Caption().isEmpty());
    // Three masked password fields with the eye, and a plain name field.
    for (TInputFrame* field : {parts.Current, parts.NewPassword, parts.Confirm}) {
        QVERIFY(field->HasReveal());
        QCOMPARE(field->Edit()->echoMode(), QLineEdit::Password);
    }
    QVERIFY(!parts.User->HasReveal());
    QCOMPARE(parts.NewPassword->Placeholder(), Text(sNewPasswordHint));
    // The plain button row: Save without the check icon, and Cancel.
    QCOMPARE(dialog.OkButton()->Caption(), Text(sSave));
    QCOMPARE(dialog.OkButton()->Icon(), int(ikNone));
    QVERIFY(dialog.CancelButton());

    if (Scale(24) == 24) {
        QCOMPARE(dialog.size(), QSize(480, 472));
        QCOMPARE(parts.Current->geometry(), QRect(28, 94, 424, 42));
        QCOMPARE(parts.User->geometry(), QRect(28, 174, 424, 42));
        QCOMPARE(parts.NewPassword->geometry(), QRect(28, 254, 424, 42));
        QCOMPARE(parts.Meter->geometry(), QRect(30, 302, 422, 20));
        QCOMPARE(parts.Confirm->geometry(), QRect(28, 330, 424, 42));
        QCOMPARE(parts.Error->geometry(), QRect(28, 380, 424, 22));
    }

    // Every field is named by its caption for assistive tools; the new
    // password's hint is its description.
    const QList<std::pair<TInputFrame*, TStr>> names = {{parts.Current, sCurrentPassword},
                                                        {parts.User, sUsername},
                                                        {parts.NewPassword, sNewPassword},
                                                        {parts.Confirm, sConfirmNewPassword}};
    for (const auto& [field, name] : names) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field->Edit());
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::EditableText);
        QCOMPARE(iface->text(QAccessible::Name), Text(name));
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(parts.NewPassword->Edit())
                 ->text(QAccessible::Description),
             Text(sNewPasswordHint));
    QCOMPARE(QAccessible::queryAccessibleInterface(parts.Meter)->role(), QAccessible::ProgressBar);

    // Shown, the current password has the keyboard focus.
    dialog.open();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(QApplication::focusWidget(), parts.Current->Edit());
}

void TestLoginDialog::strengthMeterFollowsTheNewPassword() {
    TAccountStore account;
    TLoginDialog dialog(nullptr, account.Store());
    const TParts parts(&dialog);
    dialog.open();
    QApplication::setActiveWindow(&dialog);

    // A failure on the line, then typing in any field empties it again.
    QTest::keyClick(parts.Current->Edit(), Qt::Key_Return);
    QCOMPARE(parts.Error->Caption(), Text(sErrEnterPassword));
    Type(parts.NewPassword, "abcdefgh");
    QVERIFY(parts.Error->Caption().isEmpty());
    // The meter follows PasswordStrength of the full text. "abcdefgh" gives 1, and after "X7!kQ"
    // is appended the 13 mixed characters give 4.
    QCOMPARE(parts.Meter->Level(), PasswordStrength("abcdefgh"));
    QCOMPARE(parts.Meter->Level(), 1);
    Type(parts.NewPassword, "X7!kQ");
    QCOMPARE(parts.Meter->Level(), PasswordStrength("abcdefghX7!kQ"));
    QCOMPARE(parts.Meter->Level(), 4);
    parts.NewPassword->Edit()->selectAll();
    // Clearing the field brings the meter back to -1, the same value it shows when the dialog
    // first opens.
    QTest::keyClick(parts.NewPassword->Edit(), Qt::Key_Delete);
    QCOMPARE(parts.Meter->Level(), -1);
}

void TestLoginDialog::validationOrder_data() {
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<int>("message");
    QTest::addColumn<QString>("focus");
    const QString current = kPassword;
    // Each row is also wrong in every later check, so only the order can
    // pick its message.
    QTest::newRow("blank user name before everything")
        << ""
        << " \t "
        << "abc"
        << "x" << int(sErrEnterUser) << logindlgparts::kUserEdit;
    QTest::newRow("new password of 5 characters before the confirmation")
        << ""
        << "admin"
        << "abcde"
        << "zzz" << int(sErrPwShort) << logindlgparts::kNewPasswordEdit;
    // The key counts as one character, so five characters are still too short even though they
    // take six UTF-16 units.
    QTest::newRow("5 characters, one of them outside the BMP")
        << current << "admin" << QString::fromUtf8("abcd\U0001F511")
        << QString::fromUtf8("abcd\U0001F511") << int(sErrPwShort)
        << logindlgparts::kNewPasswordEdit;
    // An empty confirmation against "secret1" is a mismatch, and it is reported before the missing
    // current password.
    QTest::newRow("confirmation missing before a missing current password")
        << ""
        << "admin"
        << "secret1"
        << "" << int(sErrPwMismatch) << logindlgparts::kConfirmEdit;
    QTest::newRow("confirmation differing only in case")
        << ""
        << "admin"
        << "secret1"
        << "Secret1" << int(sErrPwMismatch) << logindlgparts::kConfirmEdit;
    // An empty new password with an empty confirmation passes those checks, so the current
    // password is reached and reported as missing.
    QTest::newRow("current password missing")
        << ""
        << "admin"
        << ""
        << "" << int(sErrEnterPassword) << logindlgparts::kCurrentEdit;
    QTest::newRow("current password wrong")
        << "orchid-lamp-8"
        << "admin"
        << ""
        << "" << int(sErrCurrentPw) << logindlgparts::kCurrentEdit;
    QTest::newRow("current password with a trailing space")
        << current + " "
        << "admin"
        << "secret12"
        << "secret12" << int(sErrCurrentPw) << logindlgparts::kCurrentEdit;
    QTest::newRow("current password in another case")
        << QString(kPassword).toUpper() << "admin"
        << ""
        << "" << int(sErrCurrentPw) << logindlgparts::kCurrentEdit;
}

void TestLoginDialog::validationOrder() {
    QFETCH(QString, current);
    QFETCH(QString, user);
    QFETCH(QString, newPassword);
    QFETCH(QString, confirm);
    QFETCH(int, message);
    QFETCH(QString, focus);
    // Only the short-password message takes a value, the minimum length, so it is formatted the
    // same way the dialog is expected to format it.
    const QString expected = message == sErrPwShort
                                 ? Q(TrFmt(sErrPwShort, AccountMinPasswordLength))
                                 : Text(TStr(message));
    TAccountStore account;
    const TAccount before(account.Store());
    const bool changed = RunDialog(account.Store(), [&](TLoginDialog* dialog) {
        const TParts parts(dialog);
        Fill(parts, current, user, newPassword, confirm);
        // Enter in a field validates like the Save button.
        QTest::keyClick(parts.Confirm->Edit(), Qt::Key_Return);
        QVERIFY(dialog->isVisible());
        QCOMPARE(parts.Error->Caption(), expected);
        // The focused widget is the QLineEdit inside a TInputFrame, so its parent's object name
        // identifies which field received the focus.
        QWidget* focused = dialog->focusWidget();
        QVERIFY(focused && focused->parentWidget());
        QCOMPARE(focused->parentWidget()->objectName(), focus);
        // The message is also set as the field's accessible description, so assistive tools read
        // the error with the field.
        QCOMPARE(focused->accessibleDescription(), expected);
        QCOMPARE(OverrideShape(), Qt::ArrowCursor);
        QCOMPARE(TAccount(account.Store()), before);
        // Escape cancels. The password fields are emptied on closing, so no secret stays in the
        // widgets.
        QTest::keyClick(parts.Confirm->Edit(), Qt::Key_Escape);
        QVERIFY(PasswordsEmpty(parts));
    });
    QVERIFY(!changed);
    ExpectKept(account, before);
}

void TestLoginDialog::accountChanged_data() {
    QTest::addColumn<QString>("storedUser");
    QTest::addColumn<QString>("typedUser");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("expectedUser");
    // The typed name differs from the stored one in every row: the current
    // password is verified against the stored name.
    QTest::newRow("only the user name; the password is kept") << "admin"
                                                              << "treasurer"
                                                              << ""
                                                              << "treasurer";
    QTest::newRow("Admin to admin changes only the case") << "Admin"
                                                          << "admin"
                                                          << ""
                                                          << "admin";
    QTest::newRow("a padded user name is trimmed") << "admin"
                                                   << "  boss\t"
                                                   << ""
                                                   << "boss";
    QTest::newRow("new password, name kept") << "admin"
                                             << "admin"
                                             << "tall-cedar-42"
                                             << "admin";
    QTest::newRow("non-ASCII password and name")
        << "admin" << QString::fromUtf8("Arbër") << QString::fromUtf8("fjalëkalim-عربي")
        << QString::fromUtf8("Arbër");
}

void TestLoginDialog::accountChanged() {
    QFETCH(QString, storedUser);
    QFETCH(QString, typedUser);
    QFETCH(QString, newPassword);
    QFETCH(QString, expectedUser);
    // The scope replaces the random source for this test only, so the new salt is the 0x5a pattern
    // and the cursor at the draw is recorded.
    const TRandomSourceScope random(RecordingRandom);
    TAccountStore account(storedUser.toStdString());
    TStore& store = account.Store();
    const bool changed = RunDialog(account.Store(), [&](TLoginDialog* dialog) {
        const TParts parts(dialog);
        // Always types kPassword as the current password and the same new password twice, so every
        // row passes validation; an empty new password keeps the old one.
        Fill(parts, kPassword, typedUser, newPassword, newPassword);
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QVERIFY(PasswordsEmpty(parts));
    });
    QVERIFY(changed);

    // With no new password typed, the account must still accept the old password under the new
    // name.
    const std::string password = newPassword.isEmpty() ? kPassword : newPassword.toStdString();
    QCOMPARE(Q(store.AdminUser), expectedUser);
    // Whatever count the account had before, each save sets AccountIterations rather than the
    // quick count.
    QCOMPARE(store.Iterations, AccountIterations);
    // A fresh salt, also when the password stayed the same.
    QCOMPARE(store.Salt, std::string("5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a"));
    QCOMPARE(gCursorAtRandom, Qt::WaitCursor);
    QCOMPARE(OverrideShape(), Qt::ArrowCursor);
    QVERIFY(store.VerifyLogin(expectedUser.toStdString(), password));
    if (!newPassword.isEmpty())
        QVERIFY(!store.VerifyLogin(store.AdminUser, kPassword));

    // Saved by the dialog itself.
    TStore reloaded(store.FileName);
    reloaded.Load();
    QCOMPARE(TAccount(reloaded), TAccount(store));
}

// Eight wrong tries in a row are all refused the same way, and the account is untouched after each
// one. The correct password is still accepted after them.
void TestLoginDialog::wrongCurrentPasswordAnyNumberOfTimes() {
    TAccountStore account;
    const TAccount before(account.Store());
    constexpr int kWrongTries = 8;
    const bool changed = RunDialog(account.Store(), [&](TLoginDialog* dialog) {
        const TParts parts(dialog);
        Fill(parts, "", "keeper", "", "");
        for (int i = 0; i < kWrongTries; ++i) {
            // Each guess replaces the previous one. A guess typed after the first would otherwise
            // be appended to the earlier text.
            Retype(parts.Current, QString("guess-%1").arg(i));
            QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
            QVERIFY(dialog->isVisible());
            QCOMPARE(parts.Error->Caption(), Text(sErrCurrentPw));
            // After each refusal the focus goes back to the current password field, ready for the
            // next try.
            QCOMPARE(dialog->focusWidget(), parts.Current->Edit());
            QCOMPARE(TAccount(account.Store()), before);
        }
        Retype(parts.Current, kPassword);
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
    });
    QVERIFY(changed);
    // The dialog closed with a changed name and the old password, because the new password fields
    // were left empty.
    QCOMPARE(account.Store().AdminUser, std::string("keeper"));
    QVERIFY(account.Store().VerifyLogin("keeper", kPassword));
}

void TestLoginDialog::closingLeavesTheAccount_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("the Cancel button") << "cancel";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("the window's close box") << "close";
}

void TestLoginDialog::closingLeavesTheAccount() {
    QFETCH(QString, way);
    TAccountStore account;
    const TAccount before(account.Store());
    const bool changed = RunDialog(account.Store(), [&](TLoginDialog* dialog) {
        const TParts parts(dialog);
        // Input that Save would accept.
        Fill(parts, kPassword, "other", "tall-cedar-42", "tall-cedar-42");
        // A meter level of 0 or more shows the new password was really typed, so the clearing
        // checked below is not trivially true.
        QVERIFY(parts.Meter->Level() >= 0);
        if (way == "cancel")
            QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
        else if (way == "escape")
            QTest::keyClick(parts.Confirm->Edit(), Qt::Key_Escape);
        else
            dialog->close();
        QVERIFY(!dialog->isVisible());
        QVERIFY(PasswordsEmpty(parts));
        // The name is left in its field after closing; only the password fields are cleared.
        QCOMPARE(parts.User->Text(), QString("other")); // not a secret
    });
    QVERIFY(!changed);
    ExpectKept(account, before);
}

void TestLoginDialog::failureKeepsTheDialogOpen_data() {
    QTest::addColumn<bool>("randomFails");
    QTest::addColumn<QString>("userAfter");
    QTest::addColumn<QString>("messagePart"); // of the error the box shows
    // A failed save leaves the new credentials in memory for the next save;
    // a failed salt changes nothing at all.
    QTest::newRow("the data file cannot be written") << false << "renamed"
                                                     << "data.json.tmp";
    // The expected text is whatever EVaultRandomError reports, so the row does not depend on its
    // exact wording.
    QTest::newRow("the random generator fails")
        << true << "admin" << QString(EVaultRandomError().what());
}

void TestLoginDialog::failureKeepsTheDialogOpen() {
    QFETCH(bool, randomFails);
    QFETCH(QString, userAfter);
    QFETCH(QString, messagePart);
    TAccountStore account;
    const TAccount before(account.Store());
    Qt::CursorShape cursorAtSave = Qt::ArrowCursor;
    // Records the cursor at each file step and refuses the create step with EACCES. The data file
    // is therefore never written, while the step is still reached.
    const TFileFaultScope faults([&](TFileStep step, const std::string&) {
        cursorAtSave = OverrideShape();
        return step == fsCreate ? EACCES : 0;
    });
    const TRandomSourceScope random(randomFails ? FailingRandom : RandomSource());
    bool boxSeen = false;
    QString boxText;
    const bool changed = RunDialog(account.Store(), [&](TLoginDialog* dialog) {
        const TParts parts(dialog);
        Fill(parts, kPassword, "renamed", "", "");
        // The callback is registered before the click, because the click opens the error box in
        // its own modal loop and blocks until that loop ends.
        WhenModal<TThemedDialog>([&](TThemedDialog* box) {
            const TCancelLeftOpen boxGuard(box);
            boxSeen = true;
            QCOMPARE(box->windowTitle(), Text(sSaveFailed));
            // The box must be parented to the login dialog, not shown on its own as a top-level
            // window.
            QVERIFY(box->parentWidget() == dialog);
            QCOMPARE(OverrideShape(), Qt::ArrowCursor);
            boxText = box->accessibleDescription();
            QTest::mouseClick(box->OkButton(), Qt::LeftButton);
        });
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
        QVERIFY(boxSeen);
        QVERIFY(dialog->isVisible());
        // mrNone shows that the failed save neither accepted nor rejected the dialog, which stays
        // open for another try.
        QCOMPARE(dialog->result(), int(mrNone));
        // The input stays for another try.
        QCOMPARE(parts.Current->Text(), QString(kPassword));
        QCOMPARE(OverrideShape(), Qt::ArrowCursor);
        QTest::keyClick(parts.Current->Edit(), Qt::Key_Escape);
    });
    QVERIFY(!changed);
    QVERIFY(boxSeen);
    QVERIFY(!account.FileWritten());
    // A failed write still leaves the new name in memory, but a failed salt changes nothing, not
    // even the name.
    QCOMPARE(Q(account.Store().AdminUser), userAfter);
    QVERIFY2(boxText.contains(messagePart), qPrintable(boxText));
    if (randomFails) {
        QCOMPARE(TAccount(account.Store()), before);
    } else {
        // The cursor recorded by the file hook proves that the write was attempted under the wait
        // cursor.
        QCOMPARE(cursorAtSave, Qt::WaitCursor);
        QVERIFY(account.Store().VerifyLogin("renamed", kPassword));
    }
}

QTEST_MAIN(TestLoginDialog)
#include "tst_logindialog.moc"
