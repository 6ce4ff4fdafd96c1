// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven as a user drives it: the first start, signing in,
// the lock after failed sign-ins, a damaged data file, a language switch
// and the card row's layout.

#include "MainFormTestSupport.h"
#include "app/ExpenseList.h"
#include "app/MainForm.h"
#include "app/MainForm_p.h"
#include "controls/Button.h"
#include "controls/InputFrame.h"
#include "controls/NavList.h"
#include "controls/StatCard.h"
#include "controls/Surface.h"
#include "controls/TextLabel.h"
#include "controls/ToastBar.h"
#include "login/LoginScreen_p.h"
#include "store/Account.h"
#include "store/Store.h"
#include "tests/LookScope.h"
#include "tests/controls/ControlTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

using namespace controltest;

namespace {

// Returns an empty text when the login screen has no error label, so a check that the line is not
// empty also proves the label is there.
QString ErrorLine(QWidget& window) {
    auto* label = Part<TTextLabel>(window, loginparts::kErrorLabel);
    return label ? label->Caption() : QString();
}

// Builds the lock message for the given number of seconds with TrFmt, in the language that is
// active at the call. This lets the checks follow a language switch.
QString Wait(int seconds) {
    return QString::fromStdString(TrFmt(sErrWait, seconds));
}

} // namespace

// Each private slot drives a real TMainForm built on DataPath(). FScope lives as long as the test
// object does, so whatever it sets up spans every test function.
class TestMainForm : public QObject {
    Q_OBJECT

    TWindowTestScope FScope;

private slots:
    // If this check fails, the whole case stops before any window is built.
    void initTestCase() {
        // The window writes its data file: never into the user's real folder.
        QVERIFY(!qEnvironmentVariableIsEmpty("XDG_DATA_HOME"));
    }

    // Qt runs this before every test function, so each function starts from the state that
    // StartWindowTest leaves.
    void init() { StartWindowTest(); }

    // Each row runs the first start once. The language travels as an int: it indexes LanguageCodes
    // and is cast back to TLanguage for the category name.
    void firstStartCreatesAccount_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(lgEnglish);
        QTest::newRow("Albanian") << int(lgAlbanian);
    }
    void firstStartCreatesAccount() {
        QFETCH(int, language);
        TMainForm form(DataPath().toStdString());
        QVERIFY(!form.LoadFailed());
        auto* login = Part<TLoginScreen>(form, mainparts::kLogin);
        QVERIFY(login && login->isVisibleTo(&form));
        QCOMPARE(login->Mode(), lmCreateAdmin);
        // English is the start language, so only other languages need a click on the chip. Each
        // chip's object name is the prefix plus the language's number.
        if (language != lgEnglish) {
            Part<TModernButton>(form,
                                loginparts::kLanguageChipPrefix + QByteArray::number(language))
                ->Click();
            // ActiveLanguage is compared only after DrainQueue, so whatever the click posted has
            // already run.
            DrainQueue();
            QCOMPARE(int(ActiveLanguage()), language);
        }
        // Enter moves from the password to the confirmation, which submits.
        QLineEdit* password = LoginEdit(form, loginparts::kPasswordEdit);
        QTest::keyClicks(password, QString::fromLatin1(kPassword));
        QTest::keyClick(password, Qt::Key_Return);
        QVERIFY(!form.SignedIn());
        QLineEdit* confirm = LoginEdit(form, loginparts::kConfirmEdit);
        QTest::keyClicks(confirm, QString::fromLatin1(kPassword));
        QTest::keyClick(confirm, Qt::Key_Return);
        QVERIFY(form.SignedIn());
        QVERIFY(Part<TSurface>(form, mainparts::kRoot)->isVisibleTo(&form));

        // A second TStore reads the file back. This proves the account and the seeded categories
        // reached the disk, not only the form's memory.
        TStore saved(DataPath().toStdString());
        saved.Load();
        QVERIFY(saved.HasAccount());
        QCOMPARE(saved.AdminUser, std::string("admin"));
        QVERIFY(saved.VerifyLogin("admin", kPassword));
        QCOMPARE(saved.Language, std::string(LanguageCodes[language]));
        // There are no expenses yet, 11 categories, and 4 of them are income, which leaves 7
        // expense categories.
        QCOMPARE(saved.CountByKind(false), 0);
        QCOMPARE(saved.CategoryCount(), 11);
        int incomes = 0;
        for (int i = 0; i < saved.CategoryCount(); ++i)
            incomes += saved.CategoryAt(i).IsIncome ? 1 : 0;
        QCOMPARE(incomes, 4);
        // The food category carries its name in the chosen language, so the defaults were seeded
        // in that language and not always in English.
        QVERIFY(saved.FindCategoryByName(Tr(sCatFood, TLanguage(language)), false));
        QVERIFY(saved.IncomeDefaults);
    }

    // For as long as the scope lives, every request for random bytes returns false. Creating the
    // admin must then fail with an error line and no busy state, and it must leave no account and
    // no data file.
    void failingRandomGeneratorStaysOnTheLoginScreen() {
        const TRandomSourceScope source([](void*, size_t) { return false; });
        TMainForm form(DataPath().toStdString());
        auto* login = Part<TLoginScreen>(form, mainparts::kLogin);
        for (const char* field : {loginparts::kPasswordEdit, loginparts::kConfirmEdit})
            QTest::keyClicks(LoginEdit(form, field), QString::fromLatin1(kPassword));
        QTest::keyClick(LoginEdit(form, loginparts::kConfirmEdit), Qt::Key_Return);
        QVERIFY(!form.SignedIn());
        QVERIFY(!form.Store().HasAccount());
        QVERIFY(!ErrorLine(form).isEmpty());
        QVERIFY(!login->IsBusy());
        QVERIFY(!QFile::exists(DataPath()));
    }

    void signInWithEnter() {
        WriteAccountFile();
        TMainForm form(DataPath().toStdString());
        auto* login = Part<TLoginScreen>(form, mainparts::kLogin);
        QCOMPARE(login->Mode(), lmSignIn);
        QCOMPARE(LoginEdit(form, loginparts::kUserEdit)->text(), QString::fromLatin1(kUser));
        // Enter in the user name only moves on.
        QTest::keyClick(LoginEdit(form, loginparts::kUserEdit), Qt::Key_Return);
        QVERIFY(!form.SignedIn());
        SubmitSignIn(form, QString::fromLatin1(kUser), QString::fromLatin1(kPassword));
        QVERIFY(form.SignedIn());
        QVERIFY(!login->isVisibleTo(&form));
        QVERIFY(LoginEdit(form, loginparts::kPasswordEdit)->text().isEmpty());
        // The March view of the expenses: two entries, 12.50 and 40.00.
        auto* list = Part<TExpenseList>(form, mainparts::kEntryList);
        // There are two day rows and two entry rows, which makes four rows in all.
        QCOMPARE(list->Rows().size(), size_t(4)); // two days, one entry each
        QCOMPARE(Part<TTextLabel>(form, mainparts::kPeriodLabel)->Caption(),
                 QStringLiteral("March 2025"));
        // Card 0 shows the sum of the two March expenses: 12.50 + 40.00 = 52.50.
        QVERIFY(Part<TStatCard>(form, QByteArray(mainparts::kCardPrefix) + "0")
                    ->Value()
                    .contains(QStringLiteral("52.50")));

        // Log out keeps the view state and empties the list and the search.
        Part<TModernButton>(form, mainparts::kPeriodPrefix + QByteArray("1"))->Click();
        Part<TModernButton>(form, mainparts::kLogOutButton)->Click();
        QVERIFY(!form.SignedIn());
        QVERIFY(list->Rows().empty());
        QVERIFY(login->isVisibleTo(&form));
        QCOMPARE(form.View().Period, pkYear);
    }

    // The lock grows with the failures. The third failure locks for 5 s, the fourth for 10 s, and
    // by the fourteenth the lock is 60 s. gTicks is the clock the form reads, so the test moves
    // time forward by hand.
    void lockSequence() {
        WriteAccountFile(false);
        TMainForm form(DataPath().toStdString());
        const QString wrong = QStringLiteral("wrong");
        const QString user = QString::fromLatin1(kUser);
        const QString refused = QString::fromStdString(Tr(sErrLogin));
        // The first two failures only show the plain refusal, and each one raises the count by
        // one.
        for (int failure = 1; failure <= 2; ++failure) {
            SubmitSignIn(form, user, wrong);
            QCOMPARE(ErrorLine(form), refused);
            QCOMPARE(form.FailedLogins(), failure);
        }
        // The third failure starts the 5 s lock.
        SubmitSignIn(form, user, wrong);
        QCOMPARE(ErrorLine(form), Wait(5));
        // 2.5 s into the 5 s lock: 2 whole seconds left, shown as 3; even
        // the right password is not checked and nothing is counted.
        gTicks += 2500;
        SubmitSignIn(form, user, QString::fromLatin1(kPassword));
        QCOMPARE(ErrorLine(form), Wait(3));
        QCOMPARE(form.FailedLogins(), 3);
        QVERIFY(!form.SignedIn());
        // The clock now stands at 5000 ms, just past the lock, so this wrong password is checked
        // again. It counts as the fourth failure and starts a 10 s lock.
        gTicks += 2500;
        SubmitSignIn(form, user, wrong);
        QCOMPARE(ErrorLine(form), Wait(10));
        // A 60 s step outlasts every lock these rows reach, so each wrong password is counted. The
        // count goes from 5 to 14.
        for (int failure = 5; failure <= 14; ++failure) {
            gTicks += 60000;
            SubmitSignIn(form, user, wrong);
            QCOMPARE(form.FailedLogins(), failure);
        }
        QCOMPARE(ErrorLine(form), Wait(60)); // the 14th
        // At 1 ms before the 60 s lock ends, the rest still shows as a whole second.
        gTicks += 59999;
        SubmitSignIn(form, user, QString::fromLatin1(kPassword));
        QCOMPARE(ErrorLine(form), Wait(1));
        // At exactly 60000 ms the lock is over: the right password signs in and the count drops to
        // 0.
        gTicks += 1;
        SubmitSignIn(form, user, QString::fromLatin1(kPassword));
        QVERIFY(form.SignedIn());
        QCOMPARE(form.FailedLogins(), 0);

        // After the success the count starts again from the beginning.
        form.CmdLogOut();
        SubmitSignIn(form, user, wrong);
        QCOMPARE(ErrorLine(form), refused);
        QCOMPARE(form.FailedLogins(), 1);
    }

    void signInSeedsIncomeCategoriesOnce() {
        {
            // A file from before the income categories: expense ones only.
            WriteAccountFile(false);
            // The block closes this store before the form opens the same file.
            TStore store(DataPath().toStdString());
            store.Load();
            // The loop walks backwards, so deleting a category never shifts an index that is still
            // to be visited.
            for (int i = store.CategoryCount() - 1; i >= 0; --i)
                if (store.CategoryAt(i).IsIncome)
                    store.DeleteCategory(store.CategoryAt(i).Id);
            store.IncomeDefaults = false;
            store.Save();
        }
        TMainForm form(DataPath().toStdString());
        SubmitSignIn(form, QString::fromLatin1(kUser), QString::fromLatin1(kPassword));
        QVERIFY(form.SignedIn());
        TStore saved(DataPath().toStdString());
        saved.Load();
        QVERIFY(saved.IncomeDefaults);
        // The four income categories are back beside the seven expense ones, 11 in all.
        QCOMPARE(saved.CategoryCount(), 11);
        // The next sign-in has nothing to seed and writes nothing.
        const QByteArray before = ReadAll(DataPath());
        form.CmdLogOut();
        SubmitSignIn(form, QString::fromLatin1(kUser), QString::fromLatin1(kPassword));
        QVERIFY(form.SignedIn());
        QCOMPARE(ReadAll(DataPath()), before);
    }

    void toastGivesWayToStatusLine() {
        WriteAccountFile();
        TMainForm form(DataPath().toStdString());
        SubmitSignIn(form, QString::fromLatin1(kUser), QString::fromLatin1(kPassword));
        auto* toast = Part<TToastBar>(form, mainparts::kToast);
        // With no toast showing, the bar holds the status line: the user, the expense count and
        // the income count.
        const QString status = toast->Text();
        QCOMPARE(status,
                 QStringLiteral("Signed in as owner  \u00B7  2 expenses  \u00B7  1 income"));
        form.ShowToast(QStringLiteral("Saved"), tkSuccess);
        QCOMPARE(toast->Kind(), tkSuccess);
        // At 3000 ticks the toast is still shown. One tick later the status line comes back, so a
        // toast lasts longer than 3000 ticks.
        gTicks += 3000;
        QTest::qWait(400); // at least one tick of the 300 ms timer
        QCOMPARE(toast->Text(), QStringLiteral("Saved"));
        gTicks += 1;
        // QTRY waits for the timer, because the change shows only on its next tick.
        QTRY_COMPARE(toast->Text(), status);
        QCOMPARE(toast->Kind(), tkInfo);
    }

    void themeToggleIsSaved() {
        WriteAccountFile(false);
        TMainForm form(DataPath().toStdString());
        SubmitSignIn(form, QString::fromLatin1(kUser), QString::fromLatin1(kPassword));
        auto* theme = Part<TModernButton>(form, mainparts::kThemeButton);
        // The button names the theme that a click switches to, so after the click it names the
        // light one.
        QCOMPARE(theme->Caption(), QString::fromStdString(Tr(sDarkMode)));
        theme->Click();
        QVERIFY(IsDarkTheme());
        QCOMPARE(theme->Caption(), QString::fromStdString(Tr(sLightMode)));
        TStore saved(DataPath().toStdString());
        saved.Load();
        QVERIFY(saved.Dark);
    }

    void damagedFileIsReportedAndKept() {
        // A JSON text that is cut off, so the loader must fail.
        const QByteArray damaged = "{\"categories\": [ {\"id\": 1, ";
        {
            QFile file(DataPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(damaged);
        }
        QString shown;
        // The form's constructor blocks in the modal box. A zero-delay timer runs inside that
        // box's event loop, so it can read the box and close it. If no box comes up, shown stays
        // empty and the endsWith check fails.
        QTimer::singleShot(0, [&shown] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown = box->text();
            box->accept();
        });
        TMainForm form(DataPath().toStdString());
        QVERIFY(form.LoadFailed());
        QVERIFY(shown.endsWith(QStringLiteral("\n\nThe file was not changed. A copy of the "
                                              "previous version may be in data.json.bak.")));
        QVERIFY(shown.size() > 90); // the loader's own message comes first
        QCOMPARE(ReadAll(DataPath()), damaged);
        // A failed load makes no backup: the damaged file stays as it was, and no .bak is created.
        QVERIFY(!QFile::exists(DataPath() + QStringLiteral(".bak")));
    }

    // A data file that is no file ends the start with the load box at once:
    // a pipe used to block the start for good in open().
    void dataFileThatIsNoFileIsRefused_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("named pipe") << "fifo"
                                    << "it is not a regular file";
        QTest::newRow("folder") << "folder"
                                << "it is a folder, not a file";
    }
    void dataFileThatIsNoFileIsRefused() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QByteArray path = QFile::encodeName(DataPath());
        // A pipe with owner-only read and write, or a folder, at the very path of the data file.
        if (kind == "fifo")
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        else
            QVERIFY(QDir().mkpath(DataPath()));
        QString shown;
        QTimer::singleShot(0, [&shown] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        {
            TMainForm form(DataPath().toStdString());
            QVERIFY(form.LoadFailed());
        }
        QVERIFY2(shown.startsWith("Cannot open the file " + DataPath() + ": " + reason),
                 qPrintable(shown));
        // The pipe or folder is removed, so the next row and the next test start with no data
        // file.
        if (kind == "fifo")
            QVERIFY(QFile::remove(DataPath()));
        else
            QVERIFY(QDir().rmdir(DataPath()));
    }

    void languageSwitchKeepsTheView() {
        WriteAccountFile();
        TMainForm form(DataPath().toStdString());
        form.resize(1180, 760);
        SubmitSignIn(form, QString::fromLatin1(kUser), QString::fromLatin1(kPassword));
        QVERIFY(form.SignedIn());
        Part<TModernButton>(form, mainparts::kTabPrefix + QByteArray("1"))->Click();
        Part<TModernButton>(form, mainparts::kPeriodPrefix + QByteArray("1"))->Click();
        auto* nav = Part<TNavList>(form, mainparts::kCategoryNav);
        // The loop keeps the last index whose key is "none". Requiring salary > 0 shows that the
        // row exists and is not the first one.
        int salary = -1;
        for (int i = 0; i < nav->Count(); ++i)
            if (nav->Items()[size_t(i)].Key == QLatin1String("none"))
                salary = i;
        QVERIFY(salary > 0);
        nav->SetItemIndex(salary);
        QCOMPARE(form.View().CategoryFilter, std::string("none"));
        QTest::keyClicks(Part<TInputFrame>(form, mainparts::kSearch)->Edit(),
                         QStringLiteral("sal"));
        // A copy of the view state taken before the switch, so that PeriodDate can be compared
        // afterwards.
        const TViewState before = form.View();

        form.RequestLanguage(lgArabic);
        DrainQueue();
        QCOMPARE(ActiveLanguage(), lgArabic);
        QVERIFY(UiRightToLeft());
        QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
        QVERIFY(form.SignedIn());
        QCOMPARE(Part<TInputFrame>(form, mainparts::kSearch)->Text(), QStringLiteral("sal"));
        QCOMPARE(form.View().ShowIncome, true);
        QCOMPARE(form.View().Period, pkYear);
        QCOMPARE(form.View().PeriodDate, before.PeriodDate);
        QCOMPARE(form.View().CategoryFilter, std::string("none"));
        // The "sal" search together with the category filter leaves two rows after the rebuild.
        QCOMPARE(Part<TExpenseList>(form, mainparts::kEntryList)->Rows().size(), size_t(2));
        // Rebuilt mirrored: the sidebar on the right, the nav named for its purpose.
        auto* sidebar = Part<TSurface>(form, mainparts::kSidebar);
        // In a right-to-left layout the sidebar's right edge is the window's last pixel column,
        // width - 1.
        QCOMPARE(sidebar->geometry().right(), form.width() - 1);
        QCOMPARE(Part<TNavList>(form, mainparts::kCategoryNav)->accessibleName(),
                 QString::fromStdString(Tr(sCategories)));
        TStore saved(DataPath().toStdString());
        saved.Load();
        QCOMPARE(saved.Language, std::string("ar"));
    }

    void cardsRow_data() {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }
    void cardsRow() {
        QFETCH(bool, rightToLeft);
        WriteAccountFile(false);
        const TUiLanguageScope language(rightToLeft ? lgArabic : lgEnglish);
        {
            TStore store(DataPath().toStdString());
            store.Load();
            // The stored language is made to match the one the scope set, so the form opens in
            // that language.
            store.Language = LanguageCodes[ActiveLanguage()];
            store.Save();
        }
        TMainForm form(DataPath().toStdString());
        // Clearing the minimum size lets the 1000 by 700 resize take effect as given.
        form.setMinimumSize(0, 0);
        form.resize(1000, 700);
        ShowOffscreen(form);
        SubmitSignIn(form, QString::fromLatin1(kUser), QString::fromLatin1(kPassword));
        QVERIFY(form.SignedIn());
        QCOMPARE(Part<TSurface>(form, mainparts::kContent)->width(), 740);
        QCOMPARE(Part<TSurface>(form, mainparts::kCardsRow)->width(), 684);
        // The cards sit 174 px apart, which is their width of 160 plus a 14 px gap. In
        // right-to-left the order is reversed, so card 0 sits at 522.
        const int expected[] = {0, 174, 348, 522};
        for (int i = 0; i < 4; ++i) {
            auto* card = Part<TStatCard>(form, mainparts::kCardPrefix + QByteArray::number(i));
            QCOMPARE(card->width(), 160);
            QCOMPARE(card->x(), expected[rightToLeft ? 3 - i : i]);
        }
    }

    void categoryMenuOpensOnCategoryRowsOnly() {
        // A right-click selects the row and, on a category, opens the menu
        // with Edit... and Delete... for that category; "all" has no menu.
        WriteAccountFile();
        TMainForm form(DataPath().toStdString());
        form.resize(1180, 760);
        ShowOffscreen(form);
        SubmitSignIn(form, QString::fromLatin1(kUser), QString::fromLatin1(kPassword));
        QVERIFY(form.SignedIn());
        auto* nav = Part<TNavList>(form, mainparts::kCategoryNav);
        auto* menu = form.findChild<QMenu*>(QString::fromLatin1(mainparts::kCategoryMenu));
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 2);
        QCOMPARE(menu->actions()[0]->text(), QString::fromStdString(Tr(sMenuEdit)));
        QCOMPARE(menu->actions()[1]->text(), QString::fromStdString(Tr(sMenuDelete)));
        // Gives the centre of the row with this key, or (-1, -1) when no row has that key.
        const auto rowCentre = [&](const QString& key) {
            for (int i = 0; i < nav->Count(); ++i)
                if (nav->Items()[size_t(i)].Key == key)
                    return QPoint(nav->width() / 2, nav->ItemTop(i) + nav->ItemHeight(i) / 2);
            return QPoint(-1, -1);
        };

        // A right-click on "all" opens no menu and leaves no context category, which stays at -1.
        QTest::mouseClick(nav, Qt::RightButton, {}, rowCentre(QStringLiteral("all")));
        QVERIFY(!menu->isVisible());
        QCOMPARE(form.ContextCategoryId(), -1);

        // Category rows are keyed "cat:" followed by the category id. The right-click both selects
        // the row, which sets the filter, and records the id for the menu.
        const TCategory& food = form.Store().CategoryAt(0);
        const QString key = QStringLiteral("cat:%1").arg(food.Id);
        QTest::mouseClick(nav, Qt::RightButton, {}, rowCentre(key));
        QCOMPARE(form.ContextCategoryId(), food.Id);
        QCOMPARE(form.View().CategoryFilter, key.toStdString());
        // The popup may appear only after the event loop runs, so QTRY waits for it. Hiding it
        // afterwards keeps it from outliving the test.
        QTRY_VERIFY(menu->isVisible());
        menu->hide();
    }

    void searchKeysAndShortcuts() {
        WriteAccountFile();
        TMainForm form(DataPath().toStdString());
        SubmitSignIn(form, QString::fromLatin1(kUser), QString::fromLatin1(kPassword));
        auto* list = Part<TExpenseList>(form, mainparts::kEntryList);
        QVERIFY(ShowActiveWithFocusOn(form, list));
        // Ctrl+F reaches the search box from the list; Ctrl+Shift+F does not.
        QTest::keyClick(list, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(list->hasFocus());
        QTest::keyClick(list, Qt::Key_F, Qt::ControlModifier);
        QLineEdit* search = Part<TInputFrame>(form, mainparts::kSearch)->Edit();
        QVERIFY(search->hasFocus());
        QTest::keyClicks(search, QStringLiteral("TAX"));
        QCOMPARE(list->Rows().size(), size_t(2)); // every keystroke refreshes
        // Escape clears the search, and the list comes back to all four rows.
        QTest::keyClick(search, Qt::Key_Escape);
        QVERIFY(search->text().isEmpty());
        QCOMPARE(list->Rows().size(), size_t(4));
        // Down in the search box hands the focus back to the list.
        QTest::keyClick(search, Qt::Key_Down);
        QVERIFY(list->hasFocus());
    }
};

// QTEST_MAIN creates the QApplication and runs every private slot of TestMainForm, with the
// data-driven ones once per row.
QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
