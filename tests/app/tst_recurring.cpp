// SPDX-License-Identifier: GPL-3.0-or-later
// Recurring entries in the running window on the fake clock: the catch-up at
// sign-in and at the day change, its one save and its toast in three
// languages, exactly once even after a failed save and a restart, the
// question about a long absence, an entry saved with a repeat, and the
// manager reached from the sidebar.

#include "MainFormTestSupport.h"
#include "controls/Button.h"
#include "controls/ToastBar.h"
#include "dialogs/ExpenseDialog.h"
#include "dialogs/ExpenseDialog_p.h"
#include "dialogs/RecurringDialog.h"
#include "dialogs/RecurringDialog_p.h"
#include "dialogs/ThemedDialog.h"
#include "tests/DialogAnswers.h"
#include "tests/LookScope.h"
#include "tests/SettingScope.h"
#include "theme/UiLanguage.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <functional>
#include <memory>
#include <vector>

namespace {

// A data file with the account and one monthly template whose first entry
// is on 31 January 2025 (nothing else made yet).
void WriteFileWithTemplate(const TRepeatRule& rule = {ruMonth, 1}, TDate start = {2025, 1, 31},
                           const char* language = "en") {
    WriteAccountFile(false);
    TStore store(DataPath().toStdString());
    store.Load();
    store.Language = language;
    const TExpense& first = store.AddEntry(start, 90000, store.CategoryAt(0).Id, "Rent", false);
    store.AddRecurring(first, rule);
    store.Save();
}

std::vector<TDate> FileEntryDays() {
    TStore saved(DataPath().toStdString());
    saved.Load();
    std::vector<TDate> days;
    for (const TExpense& e : saved.Entries)
        days.push_back(e.Date);
    return days;
}

std::unique_ptr<TMainForm> SignedIn() {
    auto form = std::make_unique<TMainForm>(DataPath().toStdString());
    form->resize(1180, 760);
    SubmitSignIn(*form, QString::fromLatin1(kUser), QString::fromLatin1(kPassword));
    return form;
}

// Runs the action on the first modal box of that kind once one is open: the
// sign-in runs the event loop before its catch-up opens a box, so the box
// is waited for rather than expected at the first turn of the loop. Gives
// up after a few seconds (and the test fails on what it then finds).
template <typename T> void WhenOpen(const std::function<void(T*)>& action) {
    auto* poll = new QTimer(qApp);
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, tries, action] {
        if (auto* box = qobject_cast<T*>(QApplication::activeModalWidget())) {
            poll->deleteLater();
            poll->stop();
            action(box);
        } else if (++*tries > 500) {
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start(10);
}

QString ToastText(TMainForm& form) {
    return Part<TToastBar>(form, mainparts::kToast)->Text();
}

} // namespace

class TestRecurringCommands : public QObject {
    Q_OBJECT

    TWindowTestScope FScope;

private slots:
    void init() { StartWindowTest(); }

    void signInMakesTheDueEntriesInOneSave_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("toast");
        QTest::newRow("English") << "en"
                                 << "3 recurring entries added";
        QTest::newRow("Albanian") << "sq"
                                  << "U shtuan 3 regjistrime të përsëritura";
        QTest::newRow("Arabic") << "ar"
                                << "العناصر المتكررة المضافة: 3";
    }
    void signInMakesTheDueEntriesInOneSave() {
        QFETCH(QString, language);
        QFETCH(QString, toast);
        WriteFileWithTemplate({ruMonth, 1}, {2025, 1, 31}, qPrintable(language));
        gTestNow = {{2025, 5, 2}, 8, 0, 0};
        int saves = 0;
        const TFileFaultScope count([&saves](TFileStep step, const std::string& path) {
            saves += step == fsCreate && QString::fromStdString(path).endsWith(".tmp");
            return 0;
        });
        auto form = SignedIn();
        QVERIFY(form->SignedIn());
        QCOMPARE(saves, 1);
        QCOMPARE(FileEntryDays(),
                 (std::vector<TDate>{{2025, 1, 31}, {2025, 2, 28}, {2025, 3, 31}, {2025, 4, 30}}));
        QCOMPARE(ToastText(*form), toast);
        QCOMPARE(form->Store().Recurring[0].NextDue(), (std::optional<TDate>(TDate{2025, 5, 31})));
    }

    void nothingDueMeansNoSave() {
        WriteFileWithTemplate();
        gTestNow = {{2025, 2, 27}, 8, 0, 0};
        const QByteArray before = ReadAll(DataPath());
        auto form = SignedIn();
        QVERIFY(form->SignedIn());
        QCOMPARE(ReadAll(DataPath()), before);
    }

    void theDayChangeWhileRunning() {
        WriteFileWithTemplate();
        gTestNow = {{2025, 2, 27}, 23, 59, 0};
        auto form = SignedIn();
        QVERIFY(form->SignedIn());
        QCOMPARE(FileEntryDays().size(), size_t(1));
        gTestNow = {{2025, 2, 28}, 0, 0, 5};
        QTRY_COMPARE(FileEntryDays().size(), size_t(2));
        QCOMPARE(ToastText(*form), QStringLiteral("1 recurring entry added"));
        // Ticks of the same day make nothing more.
        QTest::qWait(700);
        QCOMPARE(FileEntryDays().size(), size_t(2));
        QCOMPARE(form->Store().EntryCount(), 2);
    }

    // The save at sign-in fails: the error is shown, and the next start
    // makes the same entries once, not twice.
    void exactlyOnceAfterAFailedSaveAndARestart() {
        WriteFileWithTemplate();
        gTestNow = {{2025, 5, 2}, 8, 0, 0};
        {
            const TFileFaultScope faults(
                [](TFileStep step, const std::string&) { return step == fsWrite ? ENOSPC : 0; });
            bool told = false;
            WhenOpen<TThemedDialog>([&told](TThemedDialog* box) {
                told = box->windowTitle() == UiText(sSaveFailed);
                box->done(mrOk);
            });
            auto form = SignedIn();
            QVERIFY(told);
            QCOMPARE(form->Store().EntryCount(), 4);
            // Later days of the same run do not make them again either.
            gTestNow = {{2025, 5, 3}, 8, 0, 0};
            QTest::qWait(700);
            QCOMPARE(form->Store().EntryCount(), 4);
        }
        QCOMPARE(FileEntryDays().size(), size_t(1));
        auto again = SignedIn();
        QVERIFY(again->SignedIn());
        QCOMPARE(FileEntryDays(),
                 (std::vector<TDate>{{2025, 1, 31}, {2025, 2, 28}, {2025, 3, 31}, {2025, 4, 30}}));
        again.reset();
        auto third = SignedIn();
        QCOMPARE(third->Store().EntryCount(), 4);
    }

    void aLongAbsenceAsksFirst_data() {
        QTest::addColumn<int>("answer"); // mrOk add all, mrAbort skip, mrCancel later
        QTest::addColumn<int>("entries");
        QTest::newRow("add all") << int(mrOk) << 1 + 791;
        QTest::newRow("skip them") << int(mrAbort) << 1;
        QTest::newRow("decide later") << int(mrCancel) << 1;
    }
    void aLongAbsenceAsksFirst() {
        QFETCH(int, answer);
        QFETCH(int, entries);
        WriteFileWithTemplate({ruWeek, 1}, {2010, 1, 4});
        gTestNow = {{2025, 3, 7}, 8, 0, 0};
        QString asked;
        const auto answerBox = [&](TThemedDialog* box) {
            asked = box->windowTitle();
            if (answer == mrAbort) {
                QCOMPARE(box->CancelButton()->Caption(), UiText(sSkipMissed));
                QTest::mouseClick(box->CancelButton(), Qt::LeftButton);
            } else if (answer == mrOk) {
                QCOMPARE(box->OkButton()->Caption(), UiText(sAddAll));
                QTest::mouseClick(box->OkButton(), Qt::LeftButton);
            } else {
                box->done(mrCancel);
            }
        };
        WhenOpen<TThemedDialog>(answerBox);
        auto form = SignedIn();
        QCOMPARE(asked, UiText(sManyMissedQ));
        QCOMPARE(int(FileEntryDays().size()), entries);
        const TRecurring& weekly = form->Store().Recurring[0];
        if (answer == mrCancel)
            QCOMPARE(weekly.Next, (TDate{2010, 1, 5}));
        else
            QCOMPARE(*weekly.NextDue(), (TDate{2025, 3, 10}));
    }

    // An entry of 15 March saved with a monthly repeat on 20 June: the April,
    // May and June entries come with it, in one save.
    void anEntrySavedWithARepeat() {
        WriteAccountFile(false);
        gTestNow = {{2025, 6, 20}, 9, 0, 0};
        auto form = SignedIn();
        QVERIFY(form->SignedIn());
        WhenModal<TExpenseDialog>([](TExpenseDialog* dialog) {
            auto* amount = dialog->findChild<TInputFrame*>(expensedialogparts::kAmountEdit);
            QTest::keyClicks(amount->Edit(), QStringLiteral("12"));
            auto* date = dialog->findChild<TInputFrame*>(expensedialogparts::kDateEdit);
            date->Edit()->selectAll();
            QTest::keyClicks(date->Edit(), QStringLiteral("15.03.2025"));
            QTest::mouseClick(dialog->findChild<TModernButton*>(
                                  QString::fromLatin1(expensedialogparts::kRepeatChipPrefix) + "2"),
                              Qt::LeftButton);
            QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
        });
        QTest::mouseClick(Part<TModernButton>(*form, mainparts::kAddButton), Qt::LeftButton);
        QCOMPARE(FileEntryDays(),
                 (std::vector<TDate>{{2025, 3, 15}, {2025, 4, 15}, {2025, 5, 15}, {2025, 6, 15}}));
        QCOMPARE(ToastText(*form), QStringLiteral("3 recurring entries added"));
        QCOMPARE(form->Store().Recurring.size(), size_t(1));
        QCOMPARE(*form->Store().Recurring[0].NextDue(), (TDate{2025, 7, 15}));
    }

    void theManagerFromTheSidebarSavesEachChange() {
        WriteFileWithTemplate();
        gTestNow = {{2025, 2, 1}, 8, 0, 0};
        auto form = SignedIn();
        QVERIFY(form->SignedIn());
        WhenModal<TRecurringDialog>([](TRecurringDialog* manager) {
            QTest::mouseClick(manager->findChild<TModernButton*>(
                                  QString::fromLatin1(recurringdialogparts::kPausePrefix) + "0"),
                              Qt::LeftButton);
            manager->done(mrOk);
        });
        QTest::mouseClick(Part<TModernButton>(*form, mainparts::kRecurringButton), Qt::LeftButton);
        TStore saved(DataPath().toStdString());
        saved.Load();
        QVERIFY(saved.Recurring[0].Paused);
        // Paused, the day change makes nothing.
        gTestNow = {{2025, 3, 1}, 8, 0, 0};
        QTest::qWait(700);
        QCOMPARE(form->Store().EntryCount(), 1);
    }
};

QTEST_MAIN(TestRecurringCommands)
#include "tst_recurring.moc"
