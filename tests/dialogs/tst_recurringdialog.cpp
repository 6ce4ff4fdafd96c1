// SPDX-License-Identifier: GPL-3.0-or-later
// The recurring manager driven as a user drives it: its rows and their
// texts in three languages, the pager, Pause and Resume, Delete after the
// confirmation (the entries stay), Edit through the entry dialog, the
// keyboard, the names assistive tools read, and the mirrored layout.

#include "controls/Button.h"
#include "controls/InputFrame.h"
#include "controls/Surface.h"
#include "controls/TextLabel.h"
#include "dialogs/ExpenseDialog.h"
#include "dialogs/ExpenseDialog_p.h"
#include "dialogs/RecurringDialog.h"
#include "dialogs/RecurringDialog_p.h"
#include "store/Store.h"
#include "tests/DialogAnswers.h"
#include "tests/LookScope.h"
#include "tests/SettingScope.h"
#include "theme/UiLanguage.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QtTest>

#include <memory>

// Drives the recurring-template manager dialog as a user would, over a fresh store built in init
// for each test function. The clock is fixed at 15 March 2025 10:00, and English and the light
// theme hold unless a test opens its own scope. Add records a first entry under the Rent category
// and turns it into a template. The dialog is then built over the store, and each row widget is
// found by object name: a part prefix followed by the row's slot. Modal boxes are answered by
// WhenModal handlers registered before the click that opens them, OnChange counts each reported
// change, and TRepeatRule is declared a metatype so QTest data columns can carry it.
Q_DECLARE_METATYPE(TRepeatRule)

namespace parts = recurringdialogparts;

namespace {

// The fixed now for every test; next due dates and the Paused and Ended states are judged against
// this moment.
TDateTime FixedNow() {
    return {{2025, 3, 15}, 10, 0, 0};
}

// Slot 0 is the first row shown on the current page, not the first template in the store;
// findChild gives null when no child has that name, and every caller dereferences the result.
template <typename T> T* Part(QWidget* dialog, const char* prefix, int slot) {
    return dialog->findChild<T*>(QString::fromLatin1(prefix) + QString::number(slot));
}

// A row's line: 0 the title, 1 the details, 2 the amount.
QString Caption(TRecurringDialog& dialog, int slot, int line) {
    // The array order is the line number, so a line outside 0 to 2 would read past it.
    const char* const prefixes[] = {parts::kTitlePrefix, parts::kDetailsPrefix,
                                    parts::kAmountPrefix};
    return Part<TTextLabel>(&dialog, prefixes[line], slot)->Caption();
}

// Reads the name assistive tools receive, which can differ from the visible caption: an Edit
// button's name includes its row's title.
QString NameOf(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

} // namespace

// Qt Test calls init before each private slot, so every test function starts from a new store that
// holds only the Rent category.
class TestRecurringDialog : public QObject {
    Q_OBJECT

    TClockScope FClock{FixedNow};
    // English unless a test opens its own language scope; a scope restores the previous language
    // when it ends.
    TUiLanguageScope FLanguage{lgEnglish};
    // false selects the light theme.
    TThemeScope FTheme{false};
    std::unique_ptr<TStore> FStore;
    // Id of the Rent category; it is reassigned in init because each test gets a new store.
    int32_t FRent = 0;

    // Every template shares the first entry date of 31 January 2025 and the Rent category, so the
    // next due dates depend only on the rule: monthly gives 28 February 2025, because February has
    // no 31st.
    TRecurring& Add(int64_t amount, const char* text, TRepeatRule rule) {
        const TExpense& first = FStore->AddEntry(TDate{2025, 1, 31}, amount, FRent, text, false);
        return FStore->AddRecurring(first, rule);
    }

private slots:
    void init() {
        // The path lies under a directory that does not exist; emptyManagerSaysHowToMakeOne relies
        // on this store starting with no templates.
        FStore = std::make_unique<TStore>("/nonexistent/quorvel-test/data.json");
        FRent = FStore->AddCategory("Rent", "home", "", false).Id;
    }

    // Each language is checked with an interval of 1 and with a larger one, because the two
    // captions are worded differently, as "Every month" and "Every 3 weeks" show; the language
    // goes in as an int and is cast back in the test.
    void captionsInEveryLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<TRepeatRule>("rule");
        QTest::addColumn<QString>("caption");
        QTest::newRow("en monthly") << int(lgEnglish) << TRepeatRule{ruMonth, 1} << "Every month";
        QTest::newRow("en 3 weeks") << int(lgEnglish) << TRepeatRule{ruWeek, 3} << "Every 3 weeks";
        QTest::newRow("sq yearly") << int(lgAlbanian) << TRepeatRule{ruYear, 1} << "Çdo vit";
        QTest::newRow("sq 2 months") << int(lgAlbanian) << TRepeatRule{ruMonth, 2} << "Çdo 2 muaj";
        QTest::newRow("ar weekly") << int(lgArabic) << TRepeatRule{ruWeek, 1} << "كل أسبوع";
        QTest::newRow("ar 4 years")
            << int(lgArabic) << TRepeatRule{ruYear, 4} << "الفاصل بالسنوات: 4";
    }
    void captionsInEveryLanguage() {
        QFETCH(int, language);
        QFETCH(TRepeatRule, rule);
        QFETCH(QString, caption);
        // The scope changes the language RuleCaption uses for this row only.
        const TUiLanguageScope scope{TLanguage(language)};
        QCOMPARE(RuleCaption(rule), caption);
    }

    void rowsShowTheTemplates() {
        TRecurring& rent = Add(90000, "Flat", {ruMonth, 1});
        // An empty description, so the row's title falls back to the category name.
        TRecurring& gym = Add(3000, "", {ruWeek, 2});
        gym.Paused = true;
        TRecurring& done = Add(100, "Once more", {ruYear, 1});
        // With a first entry on 31 January 2025 and a yearly rule, the next occurrence would be 31
        // January 2026, which is after this end date. The row is therefore expected to read Ended,
        // even though the end itself lies after the fixed now.
        done.End = TDate{2025, 6, 1};
        (void)rent;
        TRecurringDialog dialog(nullptr, *FStore);
        QCOMPARE(Caption(dialog, 0, 0), QStringLiteral("Flat"));
        QCOMPARE(Caption(dialog, 0, 1),
                 QStringLiteral("Rent \u00B7 Every month \u00B7 Next: 28.02.2025"));
        // Amounts are in hundredths: 90000 shows as 900.00 with the euro sign.
        QCOMPARE(Caption(dialog, 0, 2), QString::fromUtf8("€900.00"));
        // Without a description the category names the row.
        QCOMPARE(Caption(dialog, 1, 0), QStringLiteral("Rent"));
        QCOMPARE(Caption(dialog, 1, 1), QStringLiteral("Rent \u00B7 Every 2 weeks \u00B7 Paused"));
        // A paused row offers Resume in place of Pause.
        QCOMPARE(Part<TModernButton>(&dialog, parts::kPausePrefix, 1)->Caption(), UiText(sResume));
        QCOMPARE(Caption(dialog, 2, 1), QStringLiteral("Rent \u00B7 Every year \u00B7 Ended"));
        // Only three templates exist, so the fourth slot's row stays hidden.
        QVERIFY(!Part<TSurface>(&dialog, parts::kRowPrefix, 3)->isVisibleTo(&dialog));
        QVERIFY(!dialog.findChild<TTextLabel*>(parts::kEmptyLabel)->isVisibleTo(&dialog));
        QVERIFY(!dialog.findChild<TModernButton*>(parts::kNextPage)->isVisibleTo(&dialog));
    }

    void emptyManagerSaysHowToMakeOne() {
        TRecurringDialog dialog(nullptr, *FStore);
        QVERIFY(dialog.findChild<TTextLabel*>(parts::kEmptyLabel)->isVisibleTo(&dialog));
        QVERIFY(!Part<TSurface>(&dialog, parts::kRowPrefix, 0)->isVisibleTo(&dialog));
    }

    // Fourteen templates at six rows a page, as the 1–6 / 14 caption shows, so pages start at 0, 6
    // and 12.
    void pagerWalksThePages() {
        for (int i = 0; i < 14; ++i)
            Add(100 + i, qPrintable(QStringLiteral("T%1").arg(i)), {ruMonth, 1});
        TRecurringDialog dialog(nullptr, *FStore);
        auto* next = dialog.findChild<TModernButton*>(parts::kNextPage);
        auto* previous = dialog.findChild<TModernButton*>(parts::kPreviousPage);
        auto* page = dialog.findChild<TTextLabel*>(parts::kPageLabel);
        QVERIFY(next->isVisibleTo(&dialog) && next->isEnabled() && !previous->isEnabled());
        QVERIFY(page->Caption().contains(QStringLiteral("1\u20136 / 14")));
        QTest::mouseClick(next, Qt::LeftButton);
        QTest::mouseClick(next, Qt::LeftButton);
        // Two Next clicks move from 0 to 6 to 12. The last page holds only T12 and T13, so slot 1
        // shows T13 and slot 2 is hidden.
        QCOMPARE(dialog.FirstShown(), 12);
        QVERIFY(!next->isEnabled());
        QCOMPARE(Caption(dialog, 1, 0), QStringLiteral("T13"));
        QVERIFY(!Part<TSurface>(&dialog, parts::kRowPrefix, 2)->isVisibleTo(&dialog));
        // Deleting the last of a page goes back to the page before.
        FStore->RemoveRecurring(&FStore->Recurring[13]);
        FStore->RemoveRecurring(&FStore->Recurring[12]);
        dialog.ShowTemplates();
        QCOMPARE(dialog.FirstShown(), 6);
    }

    void pauseAndResume() {
        TRecurring& rent = Add(90000, "Flat", {ruMonth, 1});
        TRecurringDialog dialog(nullptr, *FStore);
        int changes = 0;
        // Counts each change the dialog reports; every pause, resume, delete or edit should add
        // exactly one.
        dialog.OnChange = [&changes](QObject*) { ++changes; };
        auto* pause = Part<TModernButton>(&dialog, parts::kPausePrefix, 0);
        QCOMPARE(pause->Caption(), UiText(sPause));
        QTest::mouseClick(pause, Qt::LeftButton);
        QVERIFY(rent.Paused);
        QCOMPARE(changes, 1);
        QCOMPARE(pause->Caption(), UiText(sResume));
        QVERIFY(Caption(dialog, 0, 1).endsWith(UiText(sRecurringPaused)));
        // Resumed on 15 March: what fell due while paused is not made up.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        pause->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(pause->hasFocus());
        QTest::keyClick(pause, Qt::Key_Space);
        QVERIFY(!rent.Paused);
        QCOMPARE(changes, 2);
        // From 31 January the monthly dates run 28 February, then 31 March. 28 February passed
        // before the resume on 15 March, so the next due date is 31 March and no February entry is
        // made up.
        QCOMPARE(*rent.NextDue(), (TDate{2025, 3, 31}));
    }

    void deleteAsksAndKeepsTheEntries_data() {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("confirmed") << true;
        QTest::newRow("cancelled") << false;
    }
    void deleteAsksAndKeepsTheEntries() {
        QFETCH(bool, confirmed);
        Add(90000, "Flat", {ruMonth, 1});
        TRecurringDialog dialog(nullptr, *FStore);
        int changes = 0;
        dialog.OnChange = [&changes](QObject*) { ++changes; };
        QString message;
        // Registered before the click that opens the confirmation. It gathers the text of every
        // label in the box, then answers Ok or Cancel according to the data row.
        WhenModal<TThemedDialog>([&](TThemedDialog* box) {
            for (auto* label : box->findChildren<TTextLabel*>())
                message += label->Caption();
            box->done(confirmed ? mrOk : mrCancel);
        });
        QTest::mouseClick(Part<TModernButton>(&dialog, parts::kDeletePrefix, 0), Qt::LeftButton);
        QVERIFY(message.contains(QStringLiteral("will stop repeating")));
        QCOMPARE(FStore->Recurring.empty(), confirmed);
        QCOMPARE(changes, confirmed ? 1 : 0);
        // The entry made by Add survives in both rows; deleting ends only the template.
        QCOMPARE(FStore->EntryCount(), 1);
        // Once the only template is gone, the empty-state label takes the list's place.
        QCOMPARE(dialog.findChild<TTextLabel*>(parts::kEmptyLabel)->isVisibleTo(&dialog),
                 confirmed);
    }

    void editGoesThroughTheEntryDialog() {
        TRecurring& rent = Add(90000, "Flat", {ruMonth, 1});
        TRecurringDialog dialog(nullptr, *FStore);
        int changes = 0;
        dialog.OnChange = [&changes](QObject*) { ++changes; };
        // Replaces the whole interval text with 3 and confirms; the unit stays months, so the rule
        // becomes every 3 months.
        WhenModal<TExpenseDialog>([](TExpenseDialog* editor) {
            QLineEdit* every =
                editor->findChild<TInputFrame*>(expensedialogparts::kIntervalEdit)->Edit();
            every->selectAll();
            QTest::keyClicks(every, QStringLiteral("3"));
            QTest::mouseClick(editor->OkButton(), Qt::LeftButton);
        });
        QTest::mouseClick(Part<TModernButton>(&dialog, parts::kEditPrefix, 0), Qt::LeftButton);
        QVERIFY(rent.Rule == (TRepeatRule{ruMonth, 3}));
        QCOMPARE(changes, 1);
        // The row caption is rebuilt after the edit, without reopening the dialog.
        QVERIFY(Caption(dialog, 0, 1).contains(QStringLiteral("Every 3 months")));
    }

    // The dialog is shown so that accessibility interfaces and focus work on a real window.
    void namesForAssistiveTools() {
        Add(90000, "Flat", {ruMonth, 1});
        TRecurringDialog dialog(nullptr, *FStore);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Each button's name joins its action with the row's title, so a list of buttons can still
        // be told apart.
        QCOMPARE(NameOf(Part<TModernButton>(&dialog, parts::kEditPrefix, 0)),
                 QStringLiteral("Edit Flat"));
        QCOMPARE(NameOf(Part<TModernButton>(&dialog, parts::kPausePrefix, 0)),
                 QStringLiteral("Pause Flat"));
        QCOMPARE(NameOf(Part<TModernButton>(&dialog, parts::kDeletePrefix, 0)),
                 QStringLiteral("Delete Flat"));
        // The row surface's name also carries the amount and the rule, not only the title.
        const QString row = Part<TSurface>(&dialog, parts::kRowPrefix, 0)->accessibleName();
        QVERIFY(row.contains(QString::fromUtf8("€900.00")));
        QVERIFY(row.contains(QStringLiteral("Every month")));
        // Tab walks a row's buttons in their reading order.
        auto* edit = Part<TModernButton>(&dialog, parts::kEditPrefix, 0);
        auto* pause = Part<TModernButton>(&dialog, parts::kPausePrefix, 0);
        edit->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(edit->hasFocus());
        // Tab must move Edit, then Pause, then Delete, matching their reading order.
        QTest::keyClick(edit, Qt::Key_Tab);
        QTRY_VERIFY(pause->hasFocus());
        QTest::keyClick(pause, Qt::Key_Tab);
        QVERIFY(Part<TModernButton>(&dialog, parts::kDeletePrefix, 0)->hasFocus());
    }

    // Arabic text and a right-to-left direction, both restored when the scopes end.
    void rightToLeftMirrorsTheRows() {
        const TUiLanguageScope arabic(lgArabic);
        const TDirectionScope direction(true);
        Add(90000, "Flat", {ruMonth, 1});
        TRecurringDialog dialog(nullptr, *FStore);
        dialog.show();
        QVERIFY(dialog.Mirrored());
        auto* edit = Part<TModernButton>(&dialog, parts::kEditPrefix, 0);
        auto* remove = Part<TModernButton>(&dialog, parts::kDeletePrefix, 0);
        // Delete comes last in reading order, so when mirrored it must stand left of Edit and in
        // the dialog's left half.
        QVERIFY(remove->x() < edit->x());
        QVERIFY(remove->x() < dialog.width() / 2);
        QVERIFY(Caption(dialog, 0, 1).contains(QStringLiteral("كل شهر")));
    }
};

QTEST_MAIN(TestRecurringDialog)
#include "tst_recurringdialog.moc"
