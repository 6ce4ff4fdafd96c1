// SPDX-License-Identifier: GPL-3.0-or-later
// The entry dialog driven as a user drives it: texts typed into the amount
// and date fields, the date buttons, the category chips and their rows,
// Save, Enter, Escape and Delete, and what reaches the caller's entry.

#include "controls/Button.h"
#include "controls/InputFrame.h"
#include "controls/TextLabel.h"
#include "dialogs/ExpenseDialog.h"
#include "dialogs/ExpenseDialog_p.h"
#include "lang/Language.h"
#include "store/Store.h"
#include "tests/DialogAnswers.h"
#include "tests/LookScope.h"
#include "tests/SettingScope.h"
#include "theme/Icons.h"
#include "theme/Scale.h"
#include "theme/UiLanguage.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QtTest>

#include <functional>
#include <memory>

// Drives the expense and income entry dialog the way a user does, through synthetic keystrokes and
// mouse clicks, then checks its layout, captions, focus order, accessible texts and what reaches
// the caller's entry, repeat rule or template. Cases either build a TExpenseDialog directly to
// inspect it without a modal loop, or go through Run or WhenModal, which queue an action for the
// moment the modal dialog opens and cancel it if it is still visible, so Execute always returns.
// Parts are found by the object names in the dialog's private parts namespace, with a category id
// or date step appended for chips and date buttons. The fixture pins the clock, the UI language
// and the theme for every case and fills a shared store with three categories once. TDate is
// registered as a metatype so it can be a QTest data column.
Q_DECLARE_METATYPE(TDate)

namespace parts = expensedialogparts;

namespace {

// The pinned clock reads 15 March 2025 at 10:00:00, so Today() is that day in every case and the
// date button rows can name exact days such as 14.03.2025 and 16.03.2025.
TDateTime FixedNow() {
    return {{2025, 3, 15}, 10, 0, 0};
}

} // namespace

// Lets QCOMPARE print a date that differs.
char* toString(const TDate& date) {
    // QtTest frees the returned buffer with delete[], hence qstrdup. Parts are not zero-padded, so
    // 5 March 2024 prints as 2024-3-5.
    return qstrdup(
        QStringLiteral("%1-%2-%3").arg(date.Year).arg(date.Month).arg(date.Day).toUtf8());
}

namespace {

// Expected texts are looked up by string id instead of written out, so they follow the language
// the active scope sets; albanianAmounts relies on this for its title.
QString Ui(TStr id) {
    return UiText(id);
}

template <typename T> T* Part(QWidget* dialog, const QString& name) {
    // findChild searches the whole widget tree and returns null when no child has the name;
    // several cases use that null to prove a part is absent, such as the Delete button when
    // adding.
    return dialog->findChild<T*>(name);
}

QLineEdit* Editor(QWidget* dialog, const char* name) {
    auto* frame = Part<TInputFrame>(dialog, QString::fromLatin1(name));
    // Keys and focus checks go to the QLineEdit inside the frame; a missing frame gives null
    // rather than a crash here.
    return frame ? frame->Edit() : nullptr;
}

QString ErrorText(QWidget* dialog) {
    // No null check: every dialog has the error label. An empty caption means no error is shown.
    return Part<TTextLabel>(dialog, QString::fromLatin1(parts::kErrorLabel))->Caption();
}

TModernButton* DateButton(QWidget* dialog, TDateStep step) {
    // The name is the prefix followed by the step's numeric enum value.
    return Part<TModernButton>(dialog, QString::fromLatin1(parts::kDateButtonPrefix) +
                                           QString::number(step));
}

TModernButton* Chip(QWidget* dialog, int32_t id) {
    // The name is the prefix followed by the category id, so a lookup by an id whose chip is not
    // shown, such as FSalary on an expense, returns null.
    return Part<TModernButton>(dialog, QString::fromLatin1(parts::kCategoryChipPrefix) +
                                           QString::number(id));
}

// The category chips in creation order.
QList<TModernButton*> Chips(QWidget* dialog) {
    QList<TModernButton*> chips;
    // Only direct children are scanned, in Qt's child order, and the name prefix keeps every other
    // button out; chips[0] is therefore the first chip laid out.
    for (auto* button : dialog->findChildren<TModernButton*>(Qt::FindDirectChildrenOnly))
        if (button->objectName().startsWith(QLatin1String(parts::kCategoryChipPrefix)))
            chips.push_back(button);
    return chips;
}

// Types Text key by key into Widget, as the keyboard would (any character,
// the euro sign too).
void Type(QWidget* widget, const QString& text) {
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Replaces the field's text by typing.
void Retype(QLineEdit* edit, const QString& text) {
    // Selecting everything and pressing Backspace clears the field through the same editing path
    // as typing, unlike setText, so the dialog's reaction to edits (clearing the error) runs. An
    // empty Text leaves the field empty.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    Type(edit, text);
}

void ClickSave(TExpenseDialog* dialog) {
    // Save runs the validation; when a field is refused the dialog stays open, which the cases
    // check with isVisible.
    QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
}

// Execute on Entry with Action run on the open dialog; a dialog Action
// leaves open is cancelled afterwards, so a failed check cannot hang.
TExpenseDialogResult Run(const TStore& store, TExpense& entry, bool isNew,
                         const std::function<void(TExpenseDialog*)>& action) {
    // The action must be queued before Execute, because Execute blocks in the modal loop. A failed
    // QVERIFY returns only from the action, so the dialog is cancelled afterwards and Execute
    // returns erCancelled instead of waiting forever.
    WhenModal<TExpenseDialog>([action](TExpenseDialog* dialog) {
        action(dialog);
        if (dialog->isVisible())
            dialog->done(mrCancel);
    });
    // A null parent is passed; the entry is written to only when the dialog saves, as the
    // cancelled cases check.
    return TExpenseDialog::Execute(nullptr, store, entry, isNew);
}

QRect DesignRect(int x, int y, int w, int h) {
    // Design coordinates are for 96 DPI; initTestCase skips when Scale is not the identity, but
    // going through Scale keeps the comparisons in the same units the dialog uses.
    return QRect(Scale(x), Scale(y), Scale(w), Scale(h));
}

} // namespace

// One test object holds the scopes and the store for all cases. Members are built in declaration
// order, so the clock, language and theme are in place before initTestCase creates the store, and
// they stay in effect until the object is destroyed.
class TestExpenseDialog : public QObject {
    Q_OBJECT

    TClockScope FClock{FixedNow};
    // English for every case; albanianAmounts opens its own scope on top of this one.
    TUiLanguageScope FLanguage{lgEnglish};
    TThemeScope FTheme{false};
    // Created in initTestCase, after the DPI check, and shared by every case that does not build
    // its own store.
    std::unique_ptr<TStore> FStore;
    // Filled with the ids the store hands out; 0 stands for no category in the cases that clear
    // CategoryId.
    int32_t FFood = 0, FTransport = 0, FSalary = 0;

    // An expense of 12.50 on 3 March 2025 in Food, as a store would hold it.
    TExpense Bread() const {
        TExpense entry;
        // A non-zero id and a creation time let typedTexts prove that saving leaves both as the
        // caller set them.
        entry.Id = 7;
        entry.Date = {2025, 3, 3};
        // Amounts are kept in hundredths: 1250 is shown as 12.50, or 12,50 in Albanian.
        entry.Amount = 1250;
        entry.CategoryId = FFood;
        entry.Description = "Bread";
        entry.Created = {{2025, 3, 3}, 9, 30, 0};
        return entry;
    }
    // A new entry as the add command prepares it.
    TExpense Draft(bool isIncome = false) const {
        TExpense entry;
        // The amount is left at its default, which opens as an empty field, so saving a draft
        // untouched shows the amount error; dateButtons, enterValidatesLikeSave and
        // typingClearsTheError depend on this.
        entry.Date = Today();
        entry.IsIncome = isIncome;
        // Salary is the store's only income category and Food one of its two expense categories,
        // so both kinds start with a chip checked.
        entry.CategoryId = isIncome ? FSalary : FFood;
        return entry;
    }

private slots:
    void initTestCase() {
        // The geometry cases compare against raw 96-DPI numbers, so every case is skipped when
        // scaling is not 1:1.
        if (Scale(24) != 24)
            QSKIP("the geometry cases are written for 96 DPI");
        FStore = std::make_unique<TStore>("/nonexistent/quorvel-test/data.json");
        // Transport is added before Food, yet Food's chip comes first, which proves the chips
        // follow the store's order by name rather than the order of adding.
        FTransport = FStore->AddCategory("Transport", "car", "", false).Id;
        FFood = FStore->AddCategory("Food", "food", "", false).Id;
        // The only income category, so an income entry shows exactly one chip and an expense entry
        // never shows it.
        FSalary = FStore->AddCategory("Salary", "work", "", true).Id;
    }

    // Each _data function supplies the rows for the slot of the same name without the suffix.
    void layoutAndTitles_data();
    void layoutAndTitles();
    void typedTexts_data();
    void typedTexts();
    void dateButtons_data();
    void dateButtons();
    void zeroAmountOpensEmpty();
    void keyboardReachesTheDayButtonsAndTheChips();
    void chipsOfTheEntrysKindOnly();
    void categoryMustBeChosen_data();
    void categoryMustBeChosen();
    void chipsWrapAndTheDialogGrows_data();
    void chipsWrapAndTheDialogGrows();
    void deleteOnlyWhenEditing();
    void descriptionTrimmedAndLimited();
    void longDescriptionKeptWhole_data();
    void longDescriptionKeptWhole();
    void enterValidatesLikeSave();
    void escapeCancelsWithInvalidInput();
    void typingClearsTheError();
    void albanianAmounts();
    void accessibility();
    void repeatRow_data();
    void repeatRow();
    void templateForm_data();
    void templateForm();
};

void TestExpenseDialog::layoutAndTitles_data() {
    // Title and icon are stored as int columns and cast back with TStr and TIconKind in the case.
    QTest::addColumn<bool>("isIncome");
    QTest::addColumn<bool>("isNew");
    QTest::addColumn<int>("title");
    QTest::addColumn<int>("icon");
    // Only the entry's kind changes the icon (wallet or trend); both kind and isNew change the
    // title.
    QTest::newRow("new expense") << false << true << int(sNewExpense) << int(ikWallet);
    QTest::newRow("edit expense") << false << false << int(sEditExpense) << int(ikWallet);
    QTest::newRow("new income") << true << true << int(sNewIncome) << int(ikTrend);
    QTest::newRow("edit income") << true << false << int(sEditIncome) << int(ikTrend);
}

void TestExpenseDialog::layoutAndTitles() {
    QFETCH(bool, isIncome);
    QFETCH(bool, isNew);
    QFETCH(int, title);
    QFETCH(int, icon);
    TExpense entry = Draft(isIncome);
    TExpenseDialog dialog(nullptr, *FStore, entry, isNew);
    // The window title and the header label carry the same string.
    QCOMPARE(dialog.windowTitle(), Ui(TStr(title)));
    QCOMPARE(Part<TTextLabel>(&dialog, parts::kTitle)->Caption(), Ui(TStr(title)));
    // One row of chips: the description caption 50 below its top (264),
    // the error label 50 below the description, the client 92 below that.
    QCOMPARE(dialog.size(), QSize(540, 386 + 92));
    auto* amount = Part<TInputFrame>(&dialog, parts::kAmountEdit);
    // Amount field 394 wide at x 28 leaves a 10-pixel gap before the 80-wide currency label at x
    // 432, which ends at 512, the same right edge as the description and the chip column.
    QCOMPARE(amount->geometry(), DesignRect(28, 94, 394, 52));
    QCOMPARE(amount->Icon(), TIconKind(icon));
    QCOMPARE(amount->Placeholder(), QStringLiteral("0.00"));
    QVERIFY(amount->Edit()->font().bold());
    // The amount is set bold at 15 points, larger than the other fields.
    QCOMPARE(amount->Edit()->font().pointSize(), 15);
    auto* currency = Part<TTextLabel>(&dialog, parts::kCurrencyLabel);
    QCOMPARE(currency->geometry(), DesignRect(432, 94, 80, 52));
    // The currency label shows the store's currency text unchanged.
    QCOMPARE(currency->Caption(), QString::fromStdString(FStore->Currency));
    QCOMPARE(currency->ColorRole(), prTextMuted);
    auto* date = Part<TInputFrame>(&dialog, parts::kDateEdit);
    QCOMPARE(date->geometry(), DesignRect(28, 184, 170, 40));
    QCOMPARE(date->Placeholder(), QStringLiteral("dd.mm.yyyy"));
    QCOMPARE(DateButton(&dialog, dsPrevious)->geometry(), DesignRect(204, 184, 40, 40));
    QCOMPARE(DateButton(&dialog, dsNext)->geometry(), DesignRect(248, 184, 40, 40));
    // The 30-high Today and Yesterday buttons sit at y 189, 5 below the 40-high step buttons at
    // 184, so all four share one vertical centre: 184 + (40 - 30) / 2 = 189.
    QCOMPARE(DateButton(&dialog, dsToday)->geometry(), DesignRect(300, 189, 100, 30));
    QCOMPARE(DateButton(&dialog, dsYesterday)->geometry(), DesignRect(406, 189, 106, 30));
    QCOMPARE(DateButton(&dialog, dsToday)->Caption(), Ui(sToday));
    // The day's buttons are one tab stop, on the first of them.
    for (TDateStep step : {dsPrevious, dsNext, dsToday, dsYesterday})
        QCOMPARE(DateButton(&dialog, step)->focusPolicy(),
                 step == dsPrevious ? Qt::TabFocus : Qt::NoFocus);
    // The first chip starts the chip column at x 28, y 264; chipsWrapAndTheDialogGrows measures
    // every row from this point.
    QCOMPARE(Chips(&dialog).first()->pos(), QPoint(Scale(28), Scale(264)));
    auto* description = Part<TInputFrame>(&dialog, parts::kDescriptionEdit);
    QCOMPARE(description->geometry(), DesignRect(28, 336, 484, 42));
    // The description's hint differs between income and expense entries.
    QCOMPARE(description->Placeholder(), Ui(isIncome ? sIncomeDescHint : sDescriptionHint));
    QCOMPARE(Part<TTextLabel>(&dialog, parts::kErrorLabel)->geometry(),
             DesignRect(28, 386, 484, 22));
    QCOMPARE(dialog.OkButton()->Caption(), Ui(sSave));
    QCOMPARE(dialog.OkButton()->Icon(), ikCheck);
}

void TestExpenseDialog::typedTexts_data() {
    // What is typed into the two fields (the other one holds a good value),
    // and either the error shown or the amount and day saved.
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("date");
    // Rows that save carry -1 here and the amount and day expected in the entry; refused rows
    // carry the message id and unused zero values.
    QTest::addColumn<int>("error"); // a TStr, or -1 when saved
    QTest::addColumn<qint64>("savedAmount");
    QTest::addColumn<TDate>("savedDate");
    const QString day = QStringLiteral("05.03.2025");
    const TDate march5{2025, 3, 5};
    // A lone comma with one or two digits after it is read as the decimal mark: 12,5 becomes 1250
    // hundredths.
    QTest::newRow("12,5") << "12,5" << day << -1 << qint64(1250) << march5;
    // With both separators, the last one is the decimal mark in either order, so both rows read
    // 1234.56, that is 123456 hundredths.
    QTest::newRow("1.234,56") << "1.234,56" << day << -1 << qint64(123456) << march5;
    QTest::newRow("1,234.56") << "1,234.56" << day << -1 << qint64(123456) << march5;
    // A lone separator followed by exactly three digits groups thousands: 1.234 becomes 1234,
    // stored as 123400.
    QTest::newRow("1.234: three digits make a thousands separator")
        << "1.234" << day << -1 << qint64(123400) << march5;
    QTest::newRow("1 000") << "1 000" << day << -1 << qint64(100000) << march5;
    // A missing whole part or a missing fraction is still accepted: .5 gives 50 and 5. gives 500.
    QTest::newRow(".5") << ".5" << day << -1 << qint64(50) << march5;
    QTest::newRow("5.") << "5." << day << -1 << qint64(500) << march5;
    // Twelve whole digits are the most accepted: 123456789012 becomes 12345678901200 hundredths,
    // while the 13-digit row below is refused.
    QTest::newRow("12 digits") << "123456789012" << day << -1 << qint64(12345678901200) << march5;
    const int amountError = int(sErrAmount);
    // Zero, a bare separator, a sign, a currency symbol and an empty field are all refused with
    // the amount message.
    QTest::newRow("0") << "0" << day << amountError << qint64(0) << TDate();
    QTest::newRow("0,00") << "0,00" << day << amountError << qint64(0) << TDate();
    QTest::newRow("a lone comma") << "," << day << amountError << qint64(0) << TDate();
    QTest::newRow("-5") << "-5" << day << amountError << qint64(0) << TDate();
    QTest::newRow("5 euro") << QString::fromUtf8("5 €") << day << amountError << qint64(0)
                            << TDate();
    QTest::newRow("13 digits") << "1234567890123" << day << amountError << qint64(0) << TDate();
    QTest::newRow("empty amount") << "" << day << amountError << qint64(0) << TDate();

    const TDate expected{2024, 3, 5};
    // Day and month may be one digit, and a two-digit year is read as 20xx, so 5.3.24 is 5 March
    // 2024.
    QTest::newRow("5.3.24: a two-digit year") << "10"
                                              << "5.3.24" << -1 << qint64(1000) << expected;
    // Slash, hyphen and space work as separators as well as the dot, always in day, month, year
    // order.
    QTest::newRow("5/3/2024") << "10"
                              << "5/3/2024" << -1 << qint64(1000) << expected;
    QTest::newRow("5-3-2024") << "10"
                              << "5-3-2024" << -1 << qint64(1000) << expected;
    QTest::newRow("5 3 2024") << "10"
                              << "5 3 2024" << -1 << qint64(1000) << expected;
    const int dateError = int(sErrDate);
    // Year-first text is refused even though it names a real day.
    QTest::newRow("2024-03-05") << "10"
                                << "2024-03-05" << dateError << qint64(0) << TDate();
    // A day the month does not have is refused rather than rolled over into March.
    QTest::newRow("31.02.2024") << "10"
                                << "31.02.2024" << dateError << qint64(0) << TDate();
    QTest::newRow("empty date") << "10"
                                << "" << dateError << qint64(0) << TDate();
    // With both fields wrong, only the amount message is shown and the focus goes to the amount
    // field.
    QTest::newRow("both wrong: the amount is named first")
        << "-5"
        << "" << amountError << qint64(0) << TDate();
}

void TestExpenseDialog::typedTexts() {
    QFETCH(QString, amount);
    QFETCH(QString, date);
    QFETCH(int, error);
    QFETCH(qint64, savedAmount);
    QFETCH(TDate, savedDate);
    const TExpense before = Bread();
    TExpense entry = Bread();
    // Set at the end of the action, so a case whose dialog never opened, or whose checks failed
    // early, fails at the QVERIFY below.
    bool checked = false;
    const TExpenseDialogResult result = Run(*FStore, entry, false, [&](TExpenseDialog* dialog) {
        QLineEdit* amountEdit = Editor(dialog, parts::kAmountEdit);
        QLineEdit* dateEdit = Editor(dialog, parts::kDateEdit);
        Retype(amountEdit, amount);
        Retype(dateEdit, date);
        ClickSave(dialog);
        if (error >= 0) {
            QVERIFY(dialog->isVisible());
            QCOMPARE(ErrorText(dialog), Ui(TStr(error)));
            // On refusal the focus moves to the field that was refused, so the user can retype at
            // once.
            QCOMPARE(dialog->focusWidget(), error == sErrAmount ? amountEdit : dateEdit);
        }
        checked = true;
    });
    QVERIFY(checked);
    // Run cancelled the still-open dialog, and the entry keeps its original amount and date.
    if (error >= 0) {
        QCOMPARE(result, erCancelled);
        QCOMPARE(entry.Amount, before.Amount); // nothing written back
        QCOMPARE(entry.Date, before.Date);
        return;
    }
    QCOMPARE(result, erSaved);
    QCOMPARE(entry.Amount, savedAmount);
    QCOMPARE(entry.Date, savedDate);
    // Kind, id and creation time stay the caller's.
    QCOMPARE(entry.Id, before.Id);
    QCOMPARE(entry.Created, before.Created);
    QCOMPARE(entry.IsIncome, before.IsIncome);
    QCOMPARE(entry.CategoryId, before.CategoryId);
}

void TestExpenseDialog::dateButtons_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("written");
    // Today is 15 March 2025.
    QTest::newRow("Next on an empty field: tomorrow") << "" << int(dsNext) << "16.03.2025";
    // A field whose text is not a valid date counts as empty, so Next and Previous step from
    // today, 15 March.
    QTest::newRow("Next on an invalid date: tomorrow")
        << "31.02.2025" << int(dsNext) << "16.03.2025";
    QTest::newRow("Previous on text: yesterday") << "soon" << int(dsPrevious) << "14.03.2025";
    // The step reads a short typed date and writes it back in full form: 28.2.24 is 28 February
    // 2024, and the next day is the leap day 29.02.2024.
    QTest::newRow("Next from a typed day") << "28.2.24" << int(dsNext) << "29.02.2024";
    // Stepping back from the 1st crosses into the previous month, here February 2025 with 28 days.
    QTest::newRow("Previous across a month") << "01.03.2025" << int(dsPrevious) << "28.02.2025";
    QTest::newRow("Today") << "01.01.2020" << int(dsToday) << "15.03.2025";
    QTest::newRow("Yesterday") << "" << int(dsYesterday) << "14.03.2025";
    // 31.12.9999 is the last day that can be typed; Next leaves it unchanged instead of going past
    // it.
    QTest::newRow("Next past the last day that can be typed stays")
        << "31.12.9999" << int(dsNext) << "31.12.9999";
}

void TestExpenseDialog::dateButtons() {
    QFETCH(QString, typed);
    QFETCH(int, step);
    QFETCH(QString, written);
    TExpense entry = Draft();
    TExpenseDialog dialog(nullptr, *FStore, entry, true);
    dialog.show();
    QLineEdit* date = Editor(&dialog, parts::kDateEdit);
    // The typed date is set first, then Save shows the empty-amount error, so the final check can
    // prove that a date button also clears it.
    Retype(date, typed);
    ClickSave(&dialog); // the empty amount shows an error
    QVERIFY(!ErrorText(&dialog).isEmpty());
    QTest::mouseClick(DateButton(&dialog, TDateStep(step)), Qt::LeftButton);
    // Each button writes its date into the field in dd.mm.yyyy form.
    QCOMPARE(date->text(), written);
    QVERIFY(ErrorText(&dialog).isEmpty());
}

void TestExpenseDialog::zeroAmountOpensEmpty() {
    TExpense entry = Bread();
    // A stored amount of 0 opens as an empty field showing the placeholder, not as 0.00, while the
    // other fields still show the entry's values.
    entry.Amount = 0;
    const TExpenseDialogResult result = Run(*FStore, entry, false, [](TExpenseDialog* dialog) {
        QLineEdit* amount = Editor(dialog, parts::kAmountEdit);
        QVERIFY(amount->text().isEmpty());
        QCOMPARE(Editor(dialog, parts::kDateEdit)->text(), QStringLiteral("03.03.2025"));
        QCOMPARE(Editor(dialog, parts::kDescriptionEdit)->text(), QStringLiteral("Bread"));
        ClickSave(dialog);
        QCOMPARE(ErrorText(dialog), Ui(sErrAmount));
        // Typing 7 into the empty field and saving stores 700 hundredths.
        Type(amount, QStringLiteral("7"));
        ClickSave(dialog);
    });
    QCOMPARE(result, erSaved);
    QCOMPARE(entry.Amount, 700);

    // An amount above 0 opens as its plain text, selected, with the focus.
    TExpense bread = Bread();
    // Only the opening state is checked; the result is ignored, since Run cancels the still-open
    // dialog.
    Run(*FStore, bread, false, [](TExpenseDialog* dialog) {
        QLineEdit* amount = Editor(dialog, parts::kAmountEdit);
        // The amount opens in dot form with two decimals, all of it selected, so the first
        // keystroke replaces it.
        QCOMPARE(amount->text(), QStringLiteral("12.50"));
        QCOMPARE(amount->selectedText(), QStringLiteral("12.50"));
        QCOMPARE(dialog->focusWidget(), amount);
    });
}

// A keyboard alone reaches every part: Tab goes from the date to the day's
// buttons, to the category chips (on the checked one) and on to the
// description; the arrows walk each row, and on the chips they choose.
void TestExpenseDialog::keyboardReachesTheDayButtonsAndTheChips() {
    TExpense bread = Bread();
    Run(*FStore, bread, false, [&](TExpenseDialog* dialog) {
        QLineEdit* date = Editor(dialog, parts::kDateEdit);
        // The focus starts on the date field with a tab reason, as if tabbed into.
        date->setFocus(Qt::TabFocusReason);
        QTest::keyClick(date, Qt::Key_Tab);
        // QTRY_VERIFY waits while the focus change is processed; Tab lands on Previous, the row's
        // only tab stop.
        QTRY_VERIFY(DateButton(dialog, dsPrevious)->hasFocus());
        // The arrows move the focus inside the row, even onto buttons that take no tab focus.
        QTest::keyClick(DateButton(dialog, dsPrevious), Qt::Key_Right);
        QVERIFY(DateButton(dialog, dsNext)->hasFocus());
        const QString before = date->text();
        // Space presses the focused Next button, stepping the date by one day.
        QTest::keyClick(DateButton(dialog, dsNext), Qt::Key_Space);
        QVERIFY(date->text() != before); // the next day

        const QList<TModernButton*> chips = Chips(dialog);
        // Tab from the date row goes to the chips and lands on the checked one, Food, which is
        // chips[0].
        QTest::keyClick(DateButton(dialog, dsNext), Qt::Key_Tab);
        QVERIFY(chips[0]->hasFocus() && chips[0]->Checked());
        // On the chips an arrow moves the focus and also chooses that category, so CategoryId
        // changes before any Save.
        QTest::keyClick(chips[0], Qt::Key_Right);
        QVERIFY(chips[1]->hasFocus());
        QCOMPARE(dialog->CategoryId(), FTransport);
        QTest::keyClick(chips[1], Qt::Key_Tab);
        QVERIFY(Editor(dialog, parts::kDescriptionEdit)->hasFocus());
        ClickSave(dialog);
    });
    // The category chosen by the arrow reaches the entry on Save.
    QCOMPARE(bread.CategoryId, FTransport);
}

void TestExpenseDialog::chipsOfTheEntrysKindOnly() {
    TExpense bread = Bread();
    // Built without a modal loop, so its chips can be examined directly.
    TExpenseDialog expense(nullptr, *FStore, bread, false);
    const QList<TModernButton*> chips = Chips(&expense);
    // The store's order (by name), this kind only; the entry's category checked.
    QCOMPARE(chips.size(), 2);
    QCOMPARE(chips[0]->Caption(), QStringLiteral("Food"));
    QCOMPARE(chips[0]->Icon(), ikFood);
    QCOMPARE(chips[1]->Caption(), QStringLiteral("Transport"));
    QVERIFY(!Chip(&expense, FSalary));
    QVERIFY(chips[0]->Checked() && !chips[1]->Checked());
    for (TModernButton* chip : chips) {
        QCOMPARE(chip->Kind(), bkChip);
        QCOMPARE(chip->height(), Scale(32));
        QCOMPARE(chip->FontSize(), 9);
        // One tab stop for the row, on the checked chip.
        QCOMPARE(chip->focusPolicy(), chip->Checked() ? Qt::TabFocus : Qt::NoFocus);
    }
    // Chips in a row are 8 apart.
    QCOMPARE(chips[1]->x(), chips[0]->x() + chips[0]->width() + Scale(8));

    // The dialog is shown before the chips are clicked, as the user sees it.
    expense.show();
    // A click on a chip checks it and unchecks the other, leaving one chip checked.
    QTest::mouseClick(chips[1], Qt::LeftButton);
    QCOMPARE(expense.CategoryId(), FTransport);
    QVERIFY(!chips[0]->Checked() && chips[1]->Checked());

    TExpense salary = Draft(true);
    // An income draft shows only Salary, already checked.
    TExpenseDialog income(nullptr, *FStore, salary, true);
    QCOMPARE(Chips(&income).size(), 1);
    QVERIFY(Chip(&income, FSalary)->Checked());
}

void TestExpenseDialog::categoryMustBeChosen_data() {
    // Whether the case's own store has an income category; without one, an income entry shows no
    // chips.
    QTest::addColumn<bool>("incomeCategories"); // does the store have any?
    // Which category the income draft starts with, mapped to a real id below.
    QTest::addColumn<int>("startCategory");     // 0 none, 1 an expense one, 2 an income one
    QTest::addColumn<bool>("saved");
    QTest::newRow("no category chosen") << true << 0 << false;
    QTest::newRow("an existing category of the other kind: kept") << true << 1 << true;
    QTest::newRow("chosen") << true << 2 << true;
    QTest::newRow("no income category at all: saved uncategorized") << false << 0 << true;
}

void TestExpenseDialog::categoryMustBeChosen() {
    QFETCH(bool, incomeCategories);
    QFETCH(int, startCategory);
    QFETCH(bool, saved);
    // A fresh store per row, so the income category can be left out.
    TStore store("/nonexistent/quorvel-test/data.json");
    const int32_t rent = store.AddCategory("Rent", "home", "", false).Id;
    // 0 when the store has no income category; the chip lookup by salary is only reached when one
    // exists.
    const int32_t salary = incomeCategories ? store.AddCategory("Salary", "work", "", true).Id : 0;
    TExpense entry = Draft(true);
    // 0 maps to no category, 1 to Rent (an expense category on an income entry) and 2 to Salary.
    entry.CategoryId = startCategory == 0 ? 0 : startCategory == 1 ? rent : salary;
    const int32_t start = entry.CategoryId;
    const TExpenseDialogResult result = Run(store, entry, true, [&](TExpenseDialog* dialog) {
        QLineEdit* amount = Editor(dialog, parts::kAmountEdit);
        Type(amount, QStringLiteral("2500"));
        amount->setFocus();
        // Return in the amount field saves, as Save does.
        QTest::keyClick(amount, Qt::Key_Return);
        // The dialog is already closed on a successful save, so the action ends here.
        if (saved)
            return;
        QCOMPARE(ErrorText(dialog), Ui(sErrCategory));
        // No field is refused, so the focus stays where it was rather than moving to the chips.
        QCOMPARE(dialog->focusWidget(), amount); // the focus stays
        // Choosing a chip clears the category message at once.
        QTest::mouseClick(Chip(dialog, salary), Qt::LeftButton);
        QVERIFY(ErrorText(dialog).isEmpty());
        ClickSave(dialog);
    });
    QCOMPARE(result, erSaved);
    QCOMPARE(entry.Amount, 250000);
    // A saved entry keeps its starting category even when it is an expense category or 0; only the
    // refused row ends with the clicked Salary chip.
    QCOMPARE(entry.CategoryId, saved ? start : salary);
}

void TestExpenseDialog::chipsWrapAndTheDialogGrows_data() {
    QTest::addColumn<int>("categories");
    QTest::newRow("none: no row") << 0;
    QTest::newRow("one row") << 3;
    QTest::newRow("several rows") << 24;
}

void TestExpenseDialog::chipsWrapAndTheDialogGrows() {
    QFETCH(int, categories);
    TStore store("/nonexistent/quorvel-test/data.json");
    // Names run from Category 100 upward in steps of 7, all the same length, so several chips fit
    // a row and the rows wrap.
    for (int i = 0; i < categories; ++i)
        store.AddCategory("Category " + std::to_string(100 + i * 7), "food", "", false);
    // A name wider than the whole column keeps to it.
    if (categories > 3)
        store.AddCategory(std::string(120, 'W'), "", "", false);
    TExpense entry = Draft();
    // No category chosen, so no chip is checked.
    entry.CategoryId = 0;
    TExpenseDialog dialog(nullptr, store, entry, true);
    const QList<TModernButton*> chips = Chips(&dialog);
    // Every category in this store is an expense one, so each gets a chip.
    QCOMPARE(chips.size(), store.CategoryCount());

    // Rows from y 264, 40 apart; a row holds chips while they end by x 512,
    // 8 apart, and a new row starts at x 28.
    int rows = 0;
    int right = 0;
    for (int i = 0; i < chips.size(); ++i) {
        const QRect r = chips[i]->geometry();
        // QRect::right is x + width - 1, so this holds a chip that ends exactly at x 512.
        QVERIFY(r.right() < Scale(512));
        // A chip whose y differs from the previous one starts a new row.
        if (i == 0 || r.y() != chips[i - 1]->y()) {
            QCOMPARE(r.topLeft(), QPoint(Scale(28), Scale(264 + 40 * rows)));
            if (i > 0) // it did not fit after the previous one
                QVERIFY(right + Scale(8) + r.width() > Scale(512));
            ++rows;
        } else {
            // In a row each chip starts 8 after the previous one ends.
            QCOMPARE(r.x(), right + Scale(8));
        }
        right = r.x() + r.width();
    }
    if (categories > 3)
        QVERIFY(rows >= 3);
    // One row: 478; none: 46 less; each further row: 40 more.
    const int expected = rows == 0 ? 478 - 46 : 478 + 40 * (rows - 1);
    QCOMPARE(dialog.height(), Scale(expected));
    auto* error = Part<TTextLabel>(&dialog, parts::kErrorLabel);
    // Everything below the chips moves with them: the error label stays 92 above the bottom and
    // the buttons 64 above it.
    QCOMPARE(error->y() + Scale(92), dialog.height());
    QCOMPARE(dialog.OkButton()->y(), dialog.height() - Scale(64));
}

void TestExpenseDialog::deleteOnlyWhenEditing() {
    TExpense draft = Draft();
    TExpenseDialog adding(nullptr, *FStore, draft, true);
    // A new entry has nothing to delete, so the button is not created.
    QVERIFY(!Part<TModernButton>(&adding, parts::kDeleteButton));

    const TExpense before = Bread();
    TExpense entry = Bread();
    const TExpenseDialogResult result = Run(*FStore, entry, false, [](TExpenseDialog* dialog) {
        auto* remove = Part<TModernButton>(dialog, parts::kDeleteButton);
        QVERIFY(remove);
        QCOMPARE(remove->Kind(), bkDangerGhost);
        QCOMPARE(remove->Icon(), ikTrash);
        QCOMPARE(remove->Caption(), Ui(sDelete));
        // Delete sits at the left edge (x 24), on the same line as Save.
        QCOMPARE(remove->geometry().topLeft(), QPoint(Scale(24), dialog->OkButton()->y()));
        QCOMPARE(remove->height(), Scale(40));
        // Typed changes are not written back: the caller deletes.
        Retype(Editor(dialog, parts::kAmountEdit), QStringLiteral("99"));
        QTest::mouseClick(remove, Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        // Delete closes the dialog with mrAbort, which Execute reports as erDeleteRequested.
        QCOMPARE(dialog->result(), int(mrAbort));
    });
    QCOMPARE(result, erDeleteRequested);
    // The typed 99 is thrown away along with the rest of the form.
    QCOMPARE(entry.Amount, before.Amount);
}

void TestExpenseDialog::descriptionTrimmedAndLimited() {
    TExpense entry = Bread();
    Run(*FStore, entry, false, [](TExpenseDialog* dialog) {
        // Leading and trailing spaces and tabs are removed on save; inner spaces stay.
        Retype(Editor(dialog, parts::kDescriptionEdit), QStringLiteral("  Rye bread \t "));
        ClickSave(dialog);
    });
    QCOMPARE(entry.Description, std::string("Rye bread"));

    Run(*FStore, entry, false, [](TExpenseDialog* dialog) {
        // A description of blanks only is saved as empty.
        Retype(Editor(dialog, parts::kDescriptionEdit), QStringLiteral("    "));
        ClickSave(dialog);
    });
    QCOMPARE(entry.Description, std::string());

    // At most 200 characters are typed; a longer one from an import is kept
    // whole when the entry is edited for something else.
    Run(*FStore, entry, false, [](TExpenseDialog* dialog) {
        // Ten of the 210 characters are dropped by the field, so 200 are saved.
        Type(Editor(dialog, parts::kDescriptionEdit), QString(210, QLatin1Char('x')));
        ClickSave(dialog);
    });
    QCOMPARE(entry.Description, std::string(200, 'x'));
    // Set directly, past the 200 the field takes; the next run only changes the amount.
    entry.Description = std::string(300, 'y');
    Run(*FStore, entry, false, [](TExpenseDialog* dialog) {
        Retype(Editor(dialog, parts::kAmountEdit), QStringLiteral("3"));
        ClickSave(dialog);
    });
    QCOMPARE(entry.Amount, 300);
    // The description was not edited, so all 300 characters are saved as they were.
    QCOMPARE(entry.Description, std::string(300, 'y'));
}

void TestExpenseDialog::longDescriptionKeptWhole_data() {
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("kept");
    // Up to 8192 bytes the description is shown in the field and can be edited; one byte more and
    // it is shown cut short and read-only.
    QTest::newRow("8 KB: in the field") << 8192 << false;
    QTest::newRow("one byte more: its start, read-only") << 8193 << true;
    QTest::newRow("10 MB: its start, read-only") << (10 << 20) << true;
}

void TestExpenseDialog::longDescriptionKeptWhole() {
    // A description only an import or a hand-edited data file can make.
    // Whatever the field shows, saving a change of the amount leaves it as
    // it is.
    QFETCH(int, bytes);
    QFETCH(bool, kept);
    std::string description = "Shopping list:\n";
    // Chunks are added until the text is at least the asked length, then it is cut to one byte
    // short and a dot appended; for 8192 this gives 8191 characters plus the dot, exactly 8192
    // bytes.
    while (description.size() < size_t(bytes))
        description += "bread, milk, eggs, ";
    description.resize(size_t(bytes) - 1);
    description += '.';
    TExpense entry = Bread();
    entry.Description = description;
    Run(*FStore, entry, false, [&](TExpenseDialog* dialog) {
        // DescriptionKept tells whether the dialog will save the description as it was instead of
        // the field's text.
        QCOMPARE(dialog->DescriptionKept(), kept);
        QLineEdit* field = Editor(dialog, parts::kDescriptionEdit);
        QCOMPARE(field->isReadOnly(), kept);
        if (kept) {
            // The field shows the first 1000 characters, with the line break turned into a space
            // and an ellipsis after them.
            QString start = QString::fromStdString(description.substr(0, 1000));
            start.replace(QLatin1Char('\n'), QLatin1Char(' '));
            QCOMPARE(field->text(), start + QChar(0x2026));
            // The cursor is at 0, so the start of the text is in view rather than its end.
            QCOMPARE(field->cursorPosition(), 0); // the start is in view
            // It says why it takes no typing.
            QCOMPARE(field->accessibleDescription(),
                     QStringLiteral("Too long to edit here. It is kept whole when you save."));
            // Typing changes nothing.
            Type(field, QStringLiteral("x"));
            QCOMPARE(field->text(), start + QChar(0x2026));
        } else {
            QCOMPARE(field->text(), QString::fromStdString(description));
        }
        // Changing the amount and saving must leave even a 10 MB description byte for byte the
        // same.
        Retype(Editor(dialog, parts::kAmountEdit), QStringLiteral("3"));
        ClickSave(dialog);
    });
    QCOMPARE(entry.Amount, 300);
    QVERIFY(entry.Description == description);
}

void TestExpenseDialog::enterValidatesLikeSave() {
    // The same run for the amount, date and description fields: Enter in any of them saves as Save
    // does.
    for (const char* field : {parts::kAmountEdit, parts::kDateEdit, parts::kDescriptionEdit}) {
        TExpense entry = Draft();
        const TExpenseDialogResult result = Run(*FStore, entry, true, [&](TExpenseDialog* dialog) {
            QLineEdit* edit = Editor(dialog, field);
            edit->setFocus();
            // The draft's empty amount refuses the first Return, keeping the dialog open.
            QTest::keyClick(edit, Qt::Key_Return);
            QVERIFY(dialog->isVisible());
            QCOMPARE(ErrorText(dialog), Ui(sErrAmount));
            // 4,20 gives 420; the focus goes back to the field under test before the second key.
            Type(Editor(dialog, parts::kAmountEdit), QStringLiteral("4,20"));
            edit->setFocus();
            // Key_Enter, the keypad key, saves as Return does.
            QTest::keyClick(edit, Qt::Key_Enter);
        });
        QCOMPARE(result, erSaved);
        QCOMPARE(entry.Amount, 420);
    }
}

void TestExpenseDialog::escapeCancelsWithInvalidInput() {
    TExpense entry = Bread();
    const TExpenseDialogResult result = Run(*FStore, entry, false, [this](TExpenseDialog* dialog) {
        Retype(Editor(dialog, parts::kAmountEdit), QStringLiteral("-5"));
        Retype(Editor(dialog, parts::kDateEdit), QStringLiteral("31.02.2024"));
        QTest::mouseClick(Chip(dialog, FTransport), Qt::LeftButton);
        // Escape closes the dialog without validating, even with a refused amount and date.
        QTest::keyClick(Editor(dialog, parts::kAmountEdit), Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
    });
    // None of the changes, the clicked chip included, reach the entry.
    QCOMPARE(result, erCancelled);
    const TExpense before = Bread();
    QCOMPARE(entry.Amount, before.Amount);
    QCOMPARE(entry.Date, before.Date);
    QCOMPARE(entry.CategoryId, before.CategoryId);
    QCOMPARE(entry.Description, before.Description);
}

void TestExpenseDialog::typingClearsTheError() {
    TExpense entry = Draft();
    TExpenseDialog dialog(nullptr, *FStore, entry, true);
    dialog.show();
    ClickSave(&dialog);
    QCOMPARE(ErrorText(&dialog), Ui(sErrAmount));
    // Typing in the description leaves the message; the amount clears it.
    Type(Editor(&dialog, parts::kDescriptionEdit), QStringLiteral("Tea"));
    QCOMPARE(ErrorText(&dialog), Ui(sErrAmount));
    // Typing in the refused amount clears the message at once, before any new Save.
    Type(Editor(&dialog, parts::kAmountEdit), QStringLiteral("2"));
    QVERIFY(ErrorText(&dialog).isEmpty());
    Retype(Editor(&dialog, parts::kDateEdit), QStringLiteral("x"));
    ClickSave(&dialog);
    // Once the amount is valid, the next refusal is the date, and typing in the date clears that
    // message.
    QCOMPARE(ErrorText(&dialog), Ui(sErrDate));
    Type(Editor(&dialog, parts::kDateEdit), QStringLiteral("y"));
    QVERIFY(ErrorText(&dialog).isEmpty());
}

void TestExpenseDialog::albanianAmounts() {
    // The amount is shown and its placeholder given with the language's
    // decimal comma; both separators are still read.
    const TUiLanguageScope albanian(lgAlbanian);
    TExpense entry = Bread();
    const TExpenseDialogResult result = Run(*FStore, entry, false, [](TExpenseDialog* dialog) {
        QCOMPARE(dialog->windowTitle(), QString::fromStdString(Tr(sEditExpense, lgAlbanian)));
        auto* amount = dialog->findChild<TInputFrame*>(QString::fromLatin1(parts::kAmountEdit));
        QCOMPARE(amount->Placeholder(), QStringLiteral("0,00"));
        // The stored 1250 is shown with the decimal comma, and the placeholder is 0,00.
        QCOMPARE(amount->Text(), QStringLiteral("12,50"));
        // Dot for thousands and comma for decimals: 1.234,5 is 1234.50, stored as 123450.
        Retype(amount->Edit(), QStringLiteral("1.234,5"));
        ClickSave(dialog);
    });
    QCOMPARE(result, erSaved);
    QCOMPARE(entry.Amount, 123450);
}

void TestExpenseDialog::accessibility() {
    TExpense entry = Bread();
    TExpenseDialog dialog(nullptr, *FStore, entry, false);
    dialog.show();
    const auto nameOf = [](QWidget* widget) {
        // Reads the accessible name that screen readers use for the widget.
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    // The fields are named by their captions, not by their examples.
    QCOMPARE(nameOf(Editor(&dialog, parts::kAmountEdit)), Ui(sAmount));
    QCOMPARE(nameOf(Editor(&dialog, parts::kDateEdit)), Ui(sDate));
    QCOMPARE(nameOf(Editor(&dialog, parts::kDescriptionEdit)), Ui(sDescription));
    QCOMPARE(nameOf(DateButton(&dialog, dsPrevious)), Ui(sPrevious));
    QCOMPARE(nameOf(DateButton(&dialog, dsNext)), Ui(sNext));

    // Each chip is a checkable button named by its category, described as a category, and checked
    // only for the entry's own category.
    QAccessibleInterface* food = QAccessible::queryAccessibleInterface(Chip(&dialog, FFood));
    QCOMPARE(food->role(), QAccessible::Button);
    QCOMPARE(food->text(QAccessible::Name), QStringLiteral("Food"));
    QCOMPARE(food->text(QAccessible::Description), Ui(sCategory));
    QVERIFY(food->state().checkable && food->state().checked);
    QVERIFY(!QAccessible::queryAccessibleInterface(Chip(&dialog, FTransport))->state().checked);

    // A refused field carries the message until the user types in it.
    QLineEdit* amount = Editor(&dialog, parts::kAmountEdit);
    // 0 is refused, so the amount field's accessible description carries the error message.
    Retype(amount, QStringLiteral("0"));
    ClickSave(&dialog);
    QCOMPARE(QAccessible::queryAccessibleInterface(amount)->text(QAccessible::Description),
             Ui(sErrAmount));
    // Typing in the refused field removes the message from its description as well as from the
    // label.
    Type(amount, QStringLiteral("1"));
    QCOMPARE_NE(QAccessible::queryAccessibleInterface(amount)->text(QAccessible::Description),
                Ui(sErrAmount));
}

// The Repeat row of an entry: never by default, the chip chosen by mouse or
// by the arrows (one tab stop), and the choice handed back on Save only.
void TestExpenseDialog::repeatRow_data() {
    // Repeat chip index: 0 never, 1 week, 2 month, 3 year.
    QTest::addColumn<int>("chip"); // 0 never, 1 week, 2 month, 3 year
    QTest::addColumn<bool>("byKeyboard");
    QTest::addColumn<bool>("saved");
    QTest::newRow("never") << 0 << false << true;
    QTest::newRow("every week") << 1 << false << true;
    QTest::newRow("every month by the arrows") << 2 << true << true;
    QTest::newRow("every year") << 3 << false << true;
    // Same choice as the row above, but the dialog is cancelled instead of saved.
    QTest::newRow("every year, cancelled") << 3 << false << false;
}

void TestExpenseDialog::repeatRow() {
    QFETCH(int, chip);
    QFETCH(bool, byKeyboard);
    QFETCH(bool, saved);
    TExpense entry = Bread();
    // Passed to Execute, which fills it only on Save with a choice other than never.
    std::optional<TRepeatRule> repeat;
    const auto check = [&](TExpenseDialog* dialog) {
        const auto chipAt = [dialog](int i) {
            return Part<TModernButton>(dialog, QString::fromLatin1(parts::kRepeatChipPrefix) +
                                                   QString::number(i));
        };
        QVERIFY(chipAt(0)->Checked());
        // An entry's Repeat row has no interval field; only the template form shows one.
        QVERIFY(!Part<TInputFrame>(dialog, QString::fromLatin1(parts::kIntervalEdit)));
        // Each repeat chip is described by the row caption for screen readers.
        QCOMPARE(QAccessible::queryAccessibleInterface(chipAt(1))->text(QAccessible::Description),
                 Ui(sRepeat));
        if (byKeyboard) {
            // The row's tab stop is on the checked chip, Never; each Right arrow moves the focus
            // to the next chip and checks it.
            chipAt(0)->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(chipAt(0)->hasFocus());
            for (int i = 0; i < chip; ++i) {
                QTest::keyClick(chipAt(i), Qt::Key_Right);
                QVERIFY(chipAt(i + 1)->hasFocus());
            }
        } else {
            QTest::mouseClick(chipAt(chip), Qt::LeftButton);
        }
        // Exactly one repeat chip is checked, the one chosen.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(chipAt(i)->Checked(), i == chip);
        if (saved)
            ClickSave(dialog);
    };
    // A failed check leaves the lambda early: the dialog is closed anyway.
    WhenModal<TExpenseDialog>([&](TExpenseDialog* dialog) {
        check(dialog);
        if (dialog->isVisible())
            dialog->done(mrCancel);
    });
    const TExpenseDialogResult result =
        TExpenseDialog::Execute(nullptr, *FStore, entry, false, &repeat);
    QCOMPARE(result, saved ? erSaved : erCancelled);
    if (!saved || chip == 0) {
        QVERIFY(!repeat);
        return;
    }
    QVERIFY(repeat);
    // Chips 1 to 3 map to Unit values 0 to 2, week, month and year, each every 1.
    QCOMPARE(int(repeat->Unit), chip - 1);
    QCOMPARE(repeat->Every, 1);
}

// A template's form: its start as the day, the interval typed (1 to 99),
// no "never" and no Delete; Save writes the fields and the rule back.
void TestExpenseDialog::templateForm_data() {
    QTest::addColumn<QString>("interval");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("3") << "3" << true;
    QTest::newRow("99") << "99" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("letters") << "x" << false;
}

void TestExpenseDialog::templateForm() {
    QFETCH(QString, interval);
    QFETCH(bool, accepted);
    TRecurring recurring;
    // 90000 is 900.00, a rent every 2 weeks starting 31 January 2025 with the next due day 1
    // February.
    recurring.Amount = 90000;
    recurring.CategoryId = FFood;
    recurring.Description = "Rent";
    recurring.Rule = {ruWeek, 2};
    recurring.Start = {2025, 1, 31};
    recurring.Next = {2025, 2, 1};
    bool refused = false;
    const auto edit = [&](TExpenseDialog* dialog) {
        QCOMPARE(dialog->windowTitle(), Ui(sEditRecurring));
        QVERIFY(!Part<TModernButton>(dialog, QString::fromLatin1(parts::kDeleteButton)));
        // The template form has no Never chip and no Delete, since a template always repeats.
        QVERIFY(!Part<TModernButton>(dialog, QString::fromLatin1(parts::kRepeatChipPrefix) + "0"));
        // The day field shows the template's start, not its next due day.
        QCOMPARE(Editor(dialog, parts::kDateEdit)->text(), QStringLiteral("31.01.2025"));
        QLineEdit* every = Editor(dialog, parts::kIntervalEdit);
        // The interval field shows the rule's Every.
        QCOMPARE(every->text(), QStringLiteral("2"));
        // Chip 2 chooses a monthly rule.
        QTest::mouseClick(
            Part<TModernButton>(dialog, QString::fromLatin1(parts::kRepeatChipPrefix) + "2"),
            Qt::LeftButton);
        Retype(every, interval);
        Retype(Editor(dialog, parts::kAmountEdit), QStringLiteral("950"));
        ClickSave(dialog);
        // A refused interval leaves the dialog open, which counts as refused here.
        refused = dialog->isVisible();
        if (refused)
            QCOMPARE(ErrorText(dialog), QStringLiteral("Enter a number from 1 to 99."));
    };
    WhenModal<TExpenseDialog>([&](TExpenseDialog* dialog) {
        edit(dialog);
        if (dialog->isVisible())
            dialog->done(mrCancel);
    });
    // ExecuteTemplate returns true only when the form was saved.
    QCOMPARE(TExpenseDialog::ExecuteTemplate(nullptr, *FStore, recurring), accepted);
    QCOMPARE(refused, !accepted);
    // 950 becomes 95000 hundredths, written back only when the form is saved.
    QCOMPARE(recurring.Amount, accepted ? 95000 : 90000);
    // On save the rule becomes monthly with the typed interval; when refused the weekly rule of 2
    // stays.
    QVERIFY(recurring.Rule ==
            (accepted ? TRepeatRule{ruMonth, interval.toInt()} : TRepeatRule{ruWeek, 2}));
    QCOMPARE(recurring.Next, (TDate{2025, 2, 1})); // the catch-up's to move
}

// Creates the application object and runs each private slot as a test case, the _data ones
// supplying rows.
QTEST_MAIN(TestExpenseDialog)
#include "tst_expensedialog.moc"
