// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlTestSupport.h"
#include "controls/Button.h"
#include "controls/InputFrame.h"
#include "controls/StrengthBar.h"
#include "controls/TextLabel.h"
#include "controls/WebLink.h"
#include "lang/Language.h"
#include "login/LoginHero.h"
#include "login/LoginScreen.h"
#include "login/LoginScreen_p.h"
#include "tests/LookScope.h"
#include "theme/Icons.h"
#include "theme/Palette.h"
#include "theme/PasswordStrength.h"
#include "theme/Text.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace controltest;

namespace {

// Gives the identifier's text in the current UI language as a QString, for comparison with widget
// texts.
QString Text(TStr id) {
    return QString::fromStdString(Tr(id));
}

// Holds one call of OnSubmit as the screen made it.
struct TSubmission {
    QObject* Sender;
    QString UserName;
    QString Password;
    TLoginMode Mode;
};

// A login screen as the main window shows it: a window of its own, active,
// in the given mode, with the children the tests drive at hand.
class TScreen {
public:
    // Children are looked up by their object names from loginparts, so a renamed part leaves its
    // pointer null and Complete false. OnSubmit records each call and then runs WhileSubmitting,
    // if set, so a test can inspect the screen while the handler is still running.
    explicit TScreen(TLoginMode mode, const QString& userName = QStringLiteral("owner"),
                     QSize size = QSize(900, 700)) {
        Screen.resize(size);
        Screen.SetMode(mode, userName);
        Card = Find<TSurface>(loginparts::kCard);
        Hero = Find<TLoginHero>(loginparts::kHero);
        User = Find<TInputFrame>(loginparts::kUserEdit);
        Password = Find<TInputFrame>(loginparts::kPasswordEdit);
        Confirm = Find<TInputFrame>(loginparts::kConfirmEdit);
        Meter = Find<TStrengthBar>(loginparts::kStrengthMeter);
        Error = Find<TTextLabel>(loginparts::kErrorLabel);
        Submit = Find<TModernButton>(loginparts::kSubmitButton);
        // Chip object names are the prefix followed by the language number, so Chips[i] is the
        // chip for TLanguage(i).
        for (int i = 0; i < kLanguageCount; ++i)
            Chips[i] = Find<TModernButton>(QByteArray(loginparts::kLanguageChipPrefix) +
                                           QByteArray::number(i));
        Link = Find<TWebLink>(loginparts::kMakerLink);
        Screen.OnSubmit = [this](QObject* sender, const QString& userName, const QString& password,
                                 TLoginMode submittedMode) {
            // Recorded before WhileSubmitting runs, so the list already holds the current call
            // inside it.
            Submissions.append({sender, userName, password, submittedMode});
            if (WhileSubmitting)
                WhileSubmitting();
        };
    }

    // Every child was found.
    bool Complete() const {
        bool chips = true;
        // Folds every chip pointer into one flag: a single missing chip makes Complete false.
        for (auto* chip : Chips)
            chips = chips && chip;
        return Card && Hero && User && Password && Confirm && Meter && Error && Submit && chips &&
               Link;
    }

    // Shows the screen as an active window with the focus on the user name.
    bool Show() { return ShowActiveWithFocusOn(Screen, User->Edit()); }

    // The card's height in design pixels (Scale is 1 at the test's 96 DPI).
    int CardHeight() const { return Card->height(); }

    TLoginScreen Screen;
    TSurface* Card = nullptr;
    TLoginHero* Hero = nullptr;
    TInputFrame* User = nullptr;
    TInputFrame* Password = nullptr;
    TInputFrame* Confirm = nullptr;
    TStrengthBar* Meter = nullptr;
    TTextLabel* Error = nullptr;
    TModernButton* Submit = nullptr;
    TModernButton* Chips[kLanguageCount] = {};
    TWebLink* Link = nullptr;
    QList<TSubmission> Submissions;
    std::function<void()> WhileSubmitting;

private:
    // findChild searches all descendants, so parts nested inside the card are found too.
    template <typename T> T* Find(const QByteArray& name) {
        return Screen.findChild<T*>(QString::fromLatin1(name));
    }
};

// Types Text into the field with real key events, replacing what it held.
// A character outside the BMP comes as one key event carrying both halves,
// as a keyboard or an input method sends it.
void Type(TInputFrame* field, const QString& text) {
    // Select-all and Delete empty the field through key events, so the screen reacts as it would
    // to a user's edit.
    QLineEdit* edit = field->Edit();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high surrogate with a unit after it is sent together with that unit in one key event.
        // keyClicks would send each half separately. A high surrogate at the very end is sent
        // alone.
        if (text[i].isHighSurrogate() && i + 1 < text.size()) {
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, text.mid(i, 2),
                                Qt::NoModifier);
            ++i;
        } else {
            QTest::keyClicks(edit, text.mid(i, 1));
        }
    }
}

void ClickCentre(QWidget* widget) {
    // Clicking at the centre lands on the widget itself and not on a border or a neighbour.
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

QAccessibleInterface* Ai(QWidget* widget) {
    // Accessibility tests use this interface to read the roles, names, descriptions, states and
    // actions that assistive tools see.
    return QAccessible::queryAccessibleInterface(widget);
}

} // namespace

// Registers both enums as QTest data columns.
Q_DECLARE_METATYPE(TLoginMode)
Q_DECLARE_METATYPE(TLanguage)

class TestLoginScreen : public QObject {
    Q_OBJECT

    const TThemeScope FTheme{false};
    // Every test starts in English unless it opens a scope of its own.
    const TUiLanguageScope FLanguage{lgEnglish};

private slots:
    // Each *_data slot fills the rows for the slot of the same name, which fetches them column by
    // column.
    void modes_data();
    void modes();
    void constructedInSignInMode();
    void cardPlacement_data();
    void cardPlacement();
    void fieldChecks_data();
    void fieldChecks();
    void enterRouting_data();
    void enterRouting();
    void busyWhileTheOwnerWorks();
    void showErrorEndsBusyAndKeepsPassword();
    void typingClearsErrorAndRatesPassword();
    void clearPasswords();
    void focusFirst_data();
    void focusFirst();
    void languageChips();
    void rightToLeftLayout();
    void accessibility();
    void heroPaintsDiscAndTexts_data();
    void heroPaintsDiscAndTexts();
    void longTitleShrinksToFit_data();
    void longTitleShrinksToFit();
};

// Create mode always shows "admin", whatever name is passed, while sign-in shows the stored name.
// The card is 532 high in create mode and 456 in sign-in, 76 pixels apart, because only create
// mode shows the confirmation field and the meter.
void TestLoginScreen::modes_data() {
    QTest::addColumn<TLoginMode>("mode");
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("shownUser");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("cardHeight");
    QTest::newRow("create: admin, whatever name is passed")
        << lmCreateAdmin << "owner"
        << "admin" << Text(sCreateAdmin) << Text(sCreateAdminHint) << Text(sCreateAccount)
        << int(ikShield) << 532;
    QTest::newRow("sign in: the stored name") << lmSignIn << "owner"
                                              << "owner" << Text(sWelcomeBack) << Text(sSignInHint)
                                              << Text(sSignIn) << int(ikUnlock) << 456;
}

void TestLoginScreen::modes() {
    QFETCH(TLoginMode, mode);
    QFETCH(QString, userName);
    QFETCH(QString, shownUser);
    QFETCH(QString, title);
    QFETCH(QString, subtitle);
    QFETCH(QString, caption);
    QFETCH(int, icon);
    QFETCH(int, cardHeight);
    // Start from the other mode with leftovers: passwords, an error, busy.
    const TLoginMode other = mode == lmSignIn ? lmCreateAdmin : lmSignIn;
    // Starting in the other mode with passwords, a revealed field, an error and the busy state set
    // proves that SetMode clears every one of them.
    TScreen s(other);
    QVERIFY(s.Complete());
    QVERIFY(s.Show());
    s.Password->SetText("secret1");
    s.Confirm->SetText("secret1");
    s.Password->SetRevealed(true);
    s.Screen.ShowError("Wrong username or password.");
    s.Screen.SetBusy(true);

    s.Screen.SetMode(mode, userName);
    QCOMPARE(s.Screen.Mode(), mode);
    QCOMPARE(s.User->Text(), shownUser);
    QCOMPARE(s.Hero->Title(), title);
    QCOMPARE(s.Hero->Subtitle(), subtitle);
    QCOMPARE(s.Submit->Caption(), caption);
    QCOMPARE(int(s.Submit->Icon()), icon);
    QCOMPARE(s.CardHeight(), cardHeight);
    const bool create = mode == lmCreateAdmin;
    QCOMPARE(s.Confirm->isVisible(), create);
    QCOMPARE(s.Meter->isVisible(), create);
    QVERIFY(s.Password->Text().isEmpty());
    QVERIFY(s.Confirm->Text().isEmpty());
    QVERIFY(!s.Password->Revealed());
    QVERIFY(s.Error->Caption().isEmpty());
    QVERIFY(!s.Screen.IsBusy());
    QVERIFY(s.Submit->isEnabled());
    // The link sits under the card.
    QCOMPARE(s.Link->y(), s.Card->geometry().bottom() + 1 + 14);
}

// A fresh screen on which SetMode was never called is already in sign-in mode, not busy, with the
// confirmation hidden. isHidden works without showing the window.
void TestLoginScreen::constructedInSignInMode() {
    TLoginScreen screen;
    QCOMPARE(screen.Mode(), lmSignIn);
    QVERIFY(!screen.IsBusy());
    auto* confirm = screen.findChild<TInputFrame*>(loginparts::kConfirmEdit);
    QVERIFY(confirm);
    QVERIFY(confirm->isHidden());
}

// Worked through the formula. Sign in, roomy: left (1000 - 410) / 2 = 295 and top (800 - 456 - 36)
// / 2 - 10 = 144. Create: (800 - 532 - 36) / 2 - 10 = 106. At 400 wide in right to left, x = -26
// puts the card's right edge 16 from the right. At 1001 wide, (1001 - 410) / 2 rounds down to 295,
// the same as left to right. Mirroring would give 296.
void TestLoginScreen::cardPlacement_data() {
    QTest::addColumn<TLoginMode>("mode");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QPoint>("cardAt");
    // Centred: left (W - 410) / 2; top (H - card - 36) / 2 - 10.
    QTest::newRow("sign in, roomy") << lmSignIn << false << QSize(1000, 800) << QPoint(295, 144);
    QTest::newRow("create, roomy")
        << lmCreateAdmin << false << QSize(1000, 800) << QPoint(295, 106);
    // Too small to centre: 16 from the edges the reading starts at.
    QTest::newRow("sign in, small") << lmSignIn << false << QSize(400, 300) << QPoint(16, 16);
    QTest::newRow("create, small, right to left")
        << lmCreateAdmin << true << QSize(400, 300) << QPoint(400 - 410 - 16, 16);
    QTest::newRow("roomy, right to left")
        << lmSignIn << true << QSize(1001, 800) << QPoint(295, 144);
}

void TestLoginScreen::cardPlacement() {
    QFETCH(TLoginMode, mode);
    QFETCH(bool, rightToLeft);
    QFETCH(QSize, screen);
    QFETCH(QPoint, cardAt);
    const TUiLanguageScope language(rightToLeft ? lgArabic : lgEnglish);
    // Built large and resized only after showing, so the rows test a new layout on resize, not the
    // first layout.
    TScreen s(mode, "owner", QSize(1200, 900));
    QVERIFY(s.Complete());
    ShowOffscreen(s.Screen);
    // Resizing the screen lays it out again.
    s.Screen.resize(screen);
    // The new layout may come with later events, so the check waits for it.
    QTRY_COMPARE(s.Card->pos(), cardAt);
    QCOMPARE(s.Card->width(), 410);
    // The link is centred across the screen. When it is wider than the screen, it aligns to the
    // edge where reading starts: x 0 in left to right, and its right edge on the screen's right in
    // right to left.
    const int linkLeft = (screen.width() - s.Link->width()) / 2;
    QCOMPARE(s.Link->x(), linkLeft >= 0 ? linkLeft
                          : rightToLeft ? screen.width() - s.Link->width()
                                        : 0);
    QCOMPARE(s.Link->y(), cardAt.y() + s.CardHeight() + 14);
    QCOMPARE(s.Link->height(), 22);
}

// Per row: the typed fields, the expected error (empty means the form was submitted), the field
// that should have the focus after a refusal, and the name that should be submitted. Signing in
// sets no minimum, so five characters pass. Creating needs six characters: three emoji are six
// UTF-16 units but are still refused, so characters are counted. Matching is case-sensitive. The
// user name is trimmed at both ends only, and the password is never trimmed.
void TestLoginScreen::fieldChecks_data() {
    QTest::addColumn<TLoginMode>("mode");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<QString>("error");   // empty: submitted
    QTest::addColumn<QString>("focused"); // after a refusal, the field with the focus
    QTest::addColumn<QString>("submittedUser");

    const QString user = loginparts::kUserEdit, password = loginparts::kPasswordEdit,
                  confirm = loginparts::kConfirmEdit;
    const QString shortPw = "The password needs at least 6 characters.";
    QTest::newRow("blank user name") << lmSignIn << "   "
                                     << "secret"
                                     << "" << Text(sErrEnterUser) << user << "";
    QTest::newRow("empty password") << lmSignIn << "owner"
                                    << ""
                                    << "" << Text(sErrEnterPassword) << password << "";
    QTest::newRow("sign in: five characters pass, name trimmed") << lmSignIn << "  owner  "
                                                                 << "abcde"
                                                                 << ""
                                                                 << "" << password << "owner";
    QTest::newRow("sign in: inner blanks stay") << lmSignIn << " Ana Li "
                                                << " pw "
                                                << ""
                                                << "" << password << "Ana Li";
    QTest::newRow("create: blank user name") << lmCreateAdmin << " "
                                             << "abcdef"
                                             << "abcdef" << Text(sErrEnterUser) << user << "";
    QTest::newRow("create: empty password") << lmCreateAdmin << "admin"
                                            << ""
                                            << "" << Text(sErrEnterPassword) << password << "";
    QTest::newRow("create: five characters") << lmCreateAdmin << "admin"
                                             << "abcde"
                                             << "abcde" << shortPw << password << "";
    QTest::newRow("create: three emoji are three characters")
        << lmCreateAdmin << "admin" << QString::fromUtf8("😀😀😀") << QString::fromUtf8("😀😀😀")
        << shortPw << password << "";
    QTest::newRow("create: confirmation differs in case")
        << lmCreateAdmin << "admin"
        << "abcdef"
        << "abcdeF" << Text(sErrPwMismatch) << confirm << "";
    QTest::newRow("create: six characters, matching") << lmCreateAdmin << " admin "
                                                      << "abcdef"
                                                      << "abcdef"
                                                      << "" << confirm << "admin";
}

void TestLoginScreen::fieldChecks() {
    QFETCH(TLoginMode, mode);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, confirm);
    QFETCH(QString, error);
    QFETCH(QString, focused);
    QFETCH(QString, submittedUser);
    TScreen s(mode);
    QVERIFY(s.Complete());
    QVERIFY(s.Show());
    // Typing with key events runs the screen's text-change handling, as for a user.
    Type(s.User, user);
    Type(s.Password, password);
    if (mode == lmCreateAdmin)
        Type(s.Confirm, confirm);
    // A stale message goes with every new submission.
    s.Error->SetCaption("stale");
    ClickCentre(s.Submit);

    // A new submission replaces the error line, so passing rows expect "stale" to be gone and
    // refused rows expect their message.
    QCOMPARE(s.Error->Caption(), error);
    // Nothing the user typed is thrown away.
    QCOMPARE(s.Password->Text(), password);
    // In sign-in mode the hidden confirmation stays empty.
    QCOMPARE(s.Confirm->Text(), mode == lmCreateAdmin ? confirm : QString());
    if (!error.isEmpty()) {
        auto* field = s.Screen.findChild<TInputFrame*>(focused);
        QVERIFY(field);
        // The focus may move through queued events, so the check waits for it.
        QTRY_VERIFY(field->Edit()->hasFocus());
        QVERIFY(s.Submissions.isEmpty());
        QVERIFY(!s.Screen.IsBusy());
        // A refused password is selected, to be typed over.
        if (field == s.Password)
            QCOMPARE(s.Password->Edit()->selectedText(), password);
        return;
    }
    // A valid form calls OnSubmit exactly once, with the screen as sender. The screen stays busy
    // until its owner answers.
    QCOMPARE(s.Submissions.size(), 1);
    QCOMPARE(s.Submissions[0].Sender, &s.Screen);
    QCOMPARE(s.Submissions[0].UserName, submittedUser);
    QCOMPARE(s.Submissions[0].Password, password);
    QCOMPARE(s.Submissions[0].Mode, mode);
    QVERIFY(s.Screen.IsBusy());
}

// Enter moves to the next visible field and submits from the last one. Keypad Enter acts like
// Return. In sign-in mode the password is the last field, because the confirmation is hidden.
void TestLoginScreen::enterRouting_data() {
    QTest::addColumn<TLoginMode>("mode");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to"); // empty: submitted
    const QString user = loginparts::kUserEdit, password = loginparts::kPasswordEdit,
                  confirm = loginparts::kConfirmEdit;
    QTest::newRow("sign in: user name to password")
        << lmSignIn << user << int(Qt::Key_Return) << password;
    QTest::newRow("sign in: password submits") << lmSignIn << password << int(Qt::Key_Return) << "";
    QTest::newRow("sign in: keypad Enter submits")
        << lmSignIn << password << int(Qt::Key_Enter) << "";
    QTest::newRow("create: user name to password")
        << lmCreateAdmin << user << int(Qt::Key_Return) << password;
    QTest::newRow("create: password to confirmation")
        << lmCreateAdmin << password << int(Qt::Key_Return) << confirm;
    QTest::newRow("create: confirmation submits")
        << lmCreateAdmin << confirm << int(Qt::Key_Enter) << "";
}

void TestLoginScreen::enterRouting() {
    QFETCH(TLoginMode, mode);
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    TScreen s(mode);
    QVERIFY(s.Complete());
    QVERIFY(s.Show());
    // Valid passwords are set first, so a submission from the last field passes every check.
    s.Password->SetText("abcdef");
    s.Confirm->SetText("abcdef");
    auto* source = s.Screen.findChild<TInputFrame*>(from);
    QVERIFY(source);
    source->FocusEditor();
    QTRY_VERIFY(source->Edit()->hasFocus());
    const QString before = source->Text();
    QTest::keyClick(source->Edit(), Qt::Key(key));
    // The key is consumed: no line break, no text change.
    QCOMPARE(source->Text(), before);
    if (to.isEmpty()) {
        QCOMPARE(s.Submissions.size(), 1);
        QCOMPARE(s.Submissions[0].Password, QStringLiteral("abcdef"));
        return;
    }
    QVERIFY(s.Submissions.isEmpty());
    auto* target = s.Screen.findChild<TInputFrame*>(to);
    QVERIFY(target);
    QTRY_VERIFY(target->Edit()->hasFocus());
}

void TestLoginScreen::busyWhileTheOwnerWorks() {
    TScreen s(lmSignIn);
    QVERIFY(s.Complete());
    QVERIFY(s.Show());
    Type(s.Password, "secret");

    // Posted before the click: processed before the owner's handler runs,
    // as the repaint showing "Please wait..." is.
    bool postedRan = false;
    // A zero-delay timer posted before the click must have run before the handler. This proves
    // that the screen lets pending events run between turning busy and calling OnSubmit.
    QTimer::singleShot(0, &s.Screen, [&] { postedRan = true; });
    bool postedBeforeSubmit = false;
    // The state seen from inside the handler: busy, the wait caption, the button and every chip
    // disabled, while both editors stay enabled.
    s.WhileSubmitting = [&] {
        postedBeforeSubmit = postedRan;
        QVERIFY(s.Screen.IsBusy());
        QCOMPARE(s.Submit->Caption(), Text(sPleaseWait));
        QVERIFY(!s.Submit->isEnabled());
        for (auto* chip : s.Chips)
            QVERIFY(!chip->isEnabled());
        QVERIFY(s.User->Edit()->isEnabled());
        QVERIFY(s.Password->Edit()->isEnabled());
    };
    ClickCentre(s.Submit);
    QCOMPARE(s.Submissions.size(), 1);
    QVERIFY(postedBeforeSubmit);

    // While the owner is still at work nothing submits again: not the
    // button, not Enter in the password.
    s.WhileSubmitting = nullptr;
    // A second click and Enter in the password while busy must add no submission.
    ClickCentre(s.Submit);
    s.Password->FocusEditor();
    QTRY_VERIFY(s.Password->Edit()->hasFocus());
    QTest::keyClick(s.Password->Edit(), Qt::Key_Return);
    QCOMPARE(s.Submissions.size(), 1);
    QCOMPARE(s.Submit->Caption(), Text(sPleaseWait));

    // The next SetMode (the screen shown again) ends the busy state.
    s.Screen.SetMode(lmSignIn, "owner");
    // SetMode is one way out of the busy state; ShowError, in the next test, is the other.
    QVERIFY(!s.Screen.IsBusy());
    QCOMPARE(s.Submit->Caption(), Text(sSignIn));
    QVERIFY(s.Submit->isEnabled());
    for (auto* chip : s.Chips)
        QVERIFY(chip->isEnabled());
}

// ShowError ends the busy state, restores the mode's caption, shows the message, and puts the
// focus on the password with all its text selected. The next click submits again.
void TestLoginScreen::showErrorEndsBusyAndKeepsPassword() {
    TScreen s(lmCreateAdmin);
    QVERIFY(s.Complete());
    QVERIFY(s.Show());
    Type(s.Password, "abcdef");
    Type(s.Confirm, "abcdef");
    ClickCentre(s.Submit);
    QVERIFY(s.Screen.IsBusy());
    s.Screen.ShowError("The random generator failed.");
    QVERIFY(!s.Screen.IsBusy());
    QCOMPARE(s.Submit->Caption(), Text(sCreateAccount));
    QVERIFY(s.Submit->isEnabled());
    QCOMPARE(s.Error->Caption(), QStringLiteral("The random generator failed."));
    QTRY_VERIFY(s.Password->Edit()->hasFocus());
    QCOMPARE(s.Password->Text(), QStringLiteral("abcdef"));
    QCOMPARE(s.Password->Edit()->selectedText(), QStringLiteral("abcdef"));
    // A second attempt goes through again.
    ClickCentre(s.Submit);
    QCOMPARE(s.Submissions.size(), 2);
}

// The error is shown before typing, so the first key must clear it. After each edit the meter
// level equals PasswordStrength of the current text, which is 3 for the sample. After switching to
// sign-in, typing leaves the meter at -1, its unrated level.
void TestLoginScreen::typingClearsErrorAndRatesPassword() {
    TScreen s(lmCreateAdmin);
    QVERIFY(s.Complete());
    QVERIFY(s.Show());
    s.Screen.ShowError(Text(sErrEnterPassword));
    QTRY_VERIFY(s.Password->Edit()->hasFocus());
    QTest::keyClicks(s.Password->Edit(), "Tr0ub4dor&3x");
    QVERIFY(s.Error->Caption().isEmpty());
    QCOMPARE(s.Meter->Level(), PasswordStrength("Tr0ub4dor&3x"));
    QCOMPARE(s.Meter->Level(), 3);
    Type(s.Password, "aaaaaa");
    QCOMPARE(s.Meter->Level(), PasswordStrength("aaaaaa"));

    // Signing in rates nothing; the meter is not shown there.
    s.Screen.SetMode(lmSignIn, "owner");
    s.Password->FocusEditor();
    QTRY_VERIFY(s.Password->Edit()->hasFocus());
    QTest::keyClicks(s.Password->Edit(), "Tr0ub4dor&3x");
    QCOMPARE(s.Meter->Level(), -1);
}

void TestLoginScreen::clearPasswords() {
    TScreen s(lmCreateAdmin);
    QVERIFY(s.Complete());
    QVERIFY(s.Show());
    Type(s.User, "root");
    Type(s.Password, "abc123XYZ");
    Type(s.Confirm, "abc123XYZ");
    // Reveal both with the eye, as the user would.
    for (auto* field : {s.Password, s.Confirm}) {
        // The eye is clicked 10 pixels inside the right edge and 22 down, at the middle of the
        // 44-pixel field.
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() - 10, 22));
        QVERIFY(field->Revealed());
    }
    QVERIFY(s.Meter->Level() >= 0);
    // ClearPasswords empties both fields, hides them again in Password echo mode and resets the
    // meter to -1. It leaves the user name alone.
    s.Screen.ClearPasswords();
    for (auto* field : {s.Password, s.Confirm}) {
        QVERIFY(field->Text().isEmpty());
        QVERIFY(!field->Revealed());
        QCOMPARE(field->Edit()->echoMode(), QLineEdit::Password);
    }
    QCOMPARE(s.Meter->Level(), -1);
    QCOMPARE(s.User->Text(), QStringLiteral("root"));
}

// The focus goes to the first field left to fill: the password when a stored name is shown,
// otherwise the user name. In create mode it always goes to the user name.
void TestLoginScreen::focusFirst_data() {
    QTest::addColumn<TLoginMode>("mode");
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("focused");
    QTest::newRow("create") << lmCreateAdmin << "" << loginparts::kUserEdit;
    QTest::newRow("sign in with a name") << lmSignIn << "owner" << loginparts::kPasswordEdit;
    QTest::newRow("sign in without a name") << lmSignIn << "" << loginparts::kUserEdit;
}

void TestLoginScreen::focusFirst() {
    QFETCH(TLoginMode, mode);
    QFETCH(QString, userName);
    QFETCH(QString, focused);
    TScreen s(mode, userName);
    QVERIFY(s.Complete());
    // The focus starts on the submit button, so FocusFirst must move it.
    QVERIFY(ShowActiveWithFocusOn(s.Screen, s.Submit));
    s.Screen.FocusFirst();
    auto* field = s.Screen.findChild<TInputFrame*>(focused);
    QVERIFY(field);
    QTRY_VERIFY(field->Edit()->hasFocus());
}

// Under Albanian, the Albanian chip is checked and holds the only tab stop in the row. Chips are
// 108 wide and start 34 in, each 116 further along: 108 plus the gap of 8.
void TestLoginScreen::languageChips() {
    const TUiLanguageScope albanian(lgAlbanian);
    TScreen s(lmSignIn);
    QVERIFY(s.Complete());
    QVERIFY(s.Show());
    QList<TLanguage> requested;
    QObject* sender = nullptr;
    s.Screen.OnLanguage = [&](QObject* from, TLanguage language) {
        sender = from;
        requested << language;
    };
    for (int i = 0; i < kLanguageCount; ++i) {
        QCOMPARE(s.Chips[i]->Caption(), QString::fromUtf8(LanguageNames[i]));
        QCOMPARE(s.Chips[i]->Kind(), bkChip);
        QCOMPARE(s.Chips[i]->FontSize(), 9);
        QCOMPARE(s.Chips[i]->Checked(), i == lgAlbanian);
        QCOMPARE(s.Chips[i]->toolTip(), QString::fromStdString(Tr(sLanguage, lgAlbanian)));
        // One tab stop for the row, on the chip of the current language.
        QCOMPARE(s.Chips[i]->focusPolicy(), i == lgAlbanian ? Qt::TabFocus : Qt::NoFocus);
        QCOMPARE(s.Chips[i]->height(), 30);
    }
    // Left to right in language order, 8 apart, over the inner width.
    QCOMPARE(s.Chips[0]->x(), 34);
    QCOMPARE(s.Chips[0]->width(), 108);
    QCOMPARE(s.Chips[1]->x(), 34 + 116);
    QCOMPARE(s.Chips[2]->x(), 34 + 232);

    // Clicking the language already in use requests nothing. Clicking another language requests it
    // once, with the screen as sender.
    ClickCentre(s.Chips[lgAlbanian]);
    QVERIFY(requested.isEmpty());
    ClickCentre(s.Chips[lgArabic]);
    QCOMPARE(requested, QList<TLanguage>{lgArabic});
    QCOMPARE(sender, &s.Screen);
    // The focus stays in the field.
    QVERIFY(s.User->Edit()->hasFocus());

    // By keyboard: Tab reaches the row on the current language; the arrows
    // move along it without choosing (a language rebuilds the window), and
    // Space chooses.
    s.Submit->setFocus(Qt::TabFocusReason);
    // Tab from the button lands on the current language's chip. The arrow key moves the focus
    // only. Space asks for Arabic again, because the handler here never switches the language.
    // removeLast drops that second request for the busy check.
    QTest::keyClick(s.Submit, Qt::Key_Tab);
    QTRY_VERIFY(s.Chips[lgAlbanian]->hasFocus());
    QTest::keyClick(s.Chips[lgAlbanian], Qt::Key_Right);
    QVERIFY(s.Chips[lgArabic]->hasFocus());
    QCOMPARE(requested.size(), 1);
    QTest::keyClick(s.Chips[lgArabic], Qt::Key_Space);
    QCOMPARE(requested, (QList<TLanguage>{lgArabic, lgArabic}));
    requested.removeLast();
    // The focus goes back to the user name before typing the password.
    s.User->Edit()->setFocus(Qt::OtherFocusReason);

    // Busy: the chips are disabled and request nothing.
    Type(s.Password, "secret");
    ClickCentre(s.Submit);
    QVERIFY(s.Screen.IsBusy());
    // While busy, a click on a chip adds nothing to the one request left.
    ClickCentre(s.Chips[lgEnglish]);
    QCOMPARE(requested.size(), 1);
}

void TestLoginScreen::rightToLeftLayout() {
    const TUiLanguageScope arabic(lgArabic);
    TScreen s(lmCreateAdmin);
    QVERIFY(s.Complete());
    ShowOffscreen(s.Screen);
    QCOMPARE(s.CardHeight(), 532);
    QVERIFY(s.Chips[lgArabic]->Checked());
    // English stands rightmost, Arabic leftmost: x' = 410 - x - width.
    QCOMPARE(s.Chips[lgEnglish]->x(), 410 - 34 - 108);
    QCOMPARE(s.Chips[lgAlbanian]->x(), 410 - 150 - 108);
    QCOMPARE(s.Chips[lgArabic]->x(), 410 - 266 - 108);
    // The symmetric rows stay; the meter's indent moves to the right edge.
    QCOMPARE(s.User->geometry(), QRect(34, 198, 342, 44));
    QCOMPARE(s.Confirm->geometry(), QRect(34, 306, 342, 44));
    QCOMPARE(s.Meter->geometry(), QRect(34, 358, 340, 20));
    QCOMPARE(s.Error->geometry(), QRect(34, 382, 342, 22));
    QCOMPARE(s.Submit->geometry(), QRect(34, 410, 342, 46));
    // Arabic texts, and the editors read right to left.
    QCOMPARE(s.Hero->Title(), QString::fromStdString(Tr(sCreateAdmin, lgArabic)));
    QCOMPARE(s.User->Edit()->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(s.Link->Prefix(), QString::fromStdString(Tr(sMadeBy, lgArabic)));
}

void TestLoginScreen::accessibility() {
    TScreen s(lmCreateAdmin);
    QVERIFY(s.Complete());
    QVERIFY(s.Show());
    // Pairs each editor with the identifier its accessible name must come from.
    const struct {
        TInputFrame* Field;
        TStr Name;
    } fields[] = {{s.User, sUsername}, {s.Password, sPassword}, {s.Confirm, sConfirmPassword}};
    for (const auto& f : fields) {
        QAccessibleInterface* edit = Ai(f.Field->Edit());
        QVERIFY(edit);
        QCOMPARE(edit->role(), QAccessible::EditableText);
        QCOMPARE(edit->text(QAccessible::Name), Text(f.Name));
        // The frame around it is not named alike.
        QCOMPARE(Ai(f.Field)->text(QAccessible::Name), QString());
    }
    // The password editor reports the passwordEdit state.
    QVERIFY(Ai(s.Password->Edit())->state().passwordEdit);

    QAccessibleInterface* button = Ai(s.Submit);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), Text(sCreateAccount));
    // Chips are checkable buttons, named with the language's own name and described by the
    // Language label. Only English is checked under the default scope.
    for (int i = 0; i < kLanguageCount; ++i) {
        QAccessibleInterface* chip = Ai(s.Chips[i]);
        QCOMPARE(chip->role(), QAccessible::Button);
        QCOMPARE(chip->text(QAccessible::Name), QString::fromUtf8(LanguageNames[i]));
        QCOMPARE(chip->text(QAccessible::Description), Text(sLanguage));
        QVERIFY(chip->state().checkable);
        QCOMPARE(bool(chip->state().checked), i == lgEnglish);
    }
    // The hero is a heading, named by the title and described by the subtitle. The card takes the
    // title as its name.
    QCOMPARE(Ai(s.Hero)->role(), QAccessible::Heading);
    QCOMPARE(Ai(s.Hero)->text(QAccessible::Name), Text(sCreateAdmin));
    QCOMPARE(Ai(s.Hero)->text(QAccessible::Description), Text(sCreateAdminHint));
    QCOMPARE(Ai(s.Card)->text(QAccessible::Name), Text(sCreateAdmin));
    QCOMPARE(Ai(s.Link)->role(), QAccessible::Link);

    // A refused field carries the message, so it is read with the field the
    // focus moves to; typing takes it away with the error line.
    Type(s.Password, "abcdef");
    Type(s.Confirm, "abcdeg");
    // A mismatch refusal writes the message both into the confirmation editor's description and
    // into the error label's name. A single key in the password clears both.
    ClickCentre(s.Submit);
    QCOMPARE(Ai(s.Confirm->Edit())->text(QAccessible::Description), Text(sErrPwMismatch));
    QCOMPARE(Ai(s.Error)->text(QAccessible::Name), Text(sErrPwMismatch));
    s.Password->FocusEditor();
    QTRY_VERIFY(s.Password->Edit()->hasFocus());
    QTest::keyClick(s.Password->Edit(), Qt::Key_X);
    QVERIFY(Ai(s.Confirm->Edit())->text(QAccessible::Description) != Text(sErrPwMismatch));
    QCOMPARE(Ai(s.Error)->text(QAccessible::Name), QString());

    // Pressing the chip through assistive technology requests the language.
    QList<TLanguage> requested;
    s.Screen.OnLanguage = [&](QObject*, TLanguage language) { requested << language; };
    // Presses the chip through its accessible action. The request may arrive later, so the check
    // waits for it.
    QAccessibleActionInterface* press = Ai(s.Chips[lgArabic])->actionInterface();
    QVERIFY(press);
    press->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(requested, QList<TLanguage>{lgArabic});
}

void TestLoginScreen::heroPaintsDiscAndTexts_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("rightToLeft");
    // Two rows, light left to right and dark right to left, so the theme and the direction are
    // both covered.
    QTest::newRow("light") << false << false;
    QTest::newRow("dark, right to left") << true << true;
}

void TestLoginScreen::heroPaintsDiscAndTexts() {
    QFETCH(bool, dark);
    QFETCH(bool, rightToLeft);
    const TThemeScope theme(dark);
    const TUiLanguageScope language(rightToLeft ? lgArabic : lgEnglish);
    TScreen s(lmSignIn);
    QVERIFY(s.Complete());
    ShowOffscreen(s.Screen);
    const QImage hero = Render(s.Hero);
    // 342 is the card's width of 410 less 34 on each side, and half of it, 171, is the horizontal
    // centre.
    QCOMPARE(hero.size(), QSize(342, 160));
    const int half = 171;
    // The disc left and right of the logo, the card's colour beyond it.
    QCOMPARE(At(hero, half - 36, 38), Palette(prAccentSoft));
    QCOMPARE(At(hero, half + 36, 38), Palette(prAccentSoft));
    QCOMPARE(At(hero, half - 45, 38), Palette(prSurface));
    // The logo's violet tile at the centre of the disc.
    QVERIFY(Distance(At(hero, half - 26, 14), Hex("#6358F0")) < 8);
    // Title ink in its band, centred: as far from the left as from the right.
    const auto title = InkColumns(hero, QRect(0, 90, 342, 26), [](const QColor& c) {
        return Distance(c, Palette(prText)) < 60;
    });
    QVERIFY(title.first > 0);
    QVERIFY(qAbs(title.first - (341 - title.second)) <= 3);
    // For the subtitle only the presence of ink is checked, not its centring.
    const auto subtitle = InkColumns(hero, QRect(0, 122, 342, 36), [](const QColor& c) {
        return Distance(c, Palette(prTextMuted)) < 60;
    });
    QVERIFY(subtitle.first > 0);
}

// Only the Albanian create title is too wide at 16 points; the other titles keep the full size.
void TestLoginScreen::longTitleShrinksToFit_data() {
    QTest::addColumn<TLanguage>("language");
    QTest::addColumn<TLoginMode>("mode");
    QTest::addColumn<bool>("shrinks");
    QTest::newRow("English sign in") << lgEnglish << lmSignIn << false;
    QTest::newRow("English create") << lgEnglish << lmCreateAdmin << false;
    QTest::newRow("Albanian create") << lgAlbanian << lmCreateAdmin << true;
    QTest::newRow("Arabic create") << lgArabic << lmCreateAdmin << false;
}

void TestLoginScreen::longTitleShrinksToFit() {
    QFETCH(TLanguage, language);
    QFETCH(TLoginMode, mode);
    QFETCH(bool, shrinks);
    const TUiLanguageScope scope(language);
    TScreen s(mode);
    QVERIFY(s.Complete());
    ShowOffscreen(s.Screen);
    // A size below 16 points means the title was shrunk.
    const int size = s.Hero->TitleSizePt();
    QCOMPARE(size < 16, shrinks);
    // Whole, never cut short by an ellipsis, on the header's one line.
    QVERIFY(MeasureText(s.Hero->Title(), TTextFont(size).Bold()) <= s.Hero->width());
    if (shrinks)
        QVERIFY(MeasureText(s.Hero->Title(), TTextFont(size + 1).Bold()) > s.Hero->width());
}

// QTEST_MAIN creates a QApplication, which these widget tests need.
QTEST_MAIN(TestLoginScreen)
#include "tst_loginscreen.moc"
