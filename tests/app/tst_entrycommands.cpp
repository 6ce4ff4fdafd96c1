// SPDX-License-Identifier: GPL-3.0-or-later
// The entry commands driven through the real window: adding with the button
// and Ctrl+N, the category a new entry starts in, the view following a
// saved entry, the search, the three ways to edit and to delete, the
// confirmation, the toasts and the data file.

#include "MainFormTestSupport.h"
#include "app/ExpenseList.h"
#include "controls/Button.h"
#include "controls/NavList.h"
#include "controls/TextLabel.h"
#include "controls/ToastBar.h"
#include "dialogs/ExpenseDialog.h"
#include "dialogs/ExpenseDialog_p.h"
#include "dialogs/ThemedDialog.h"
#include "tests/DialogAnswers.h"
#include "tests/LookScope.h"
#include "tests/controls/ControlTestSupport.h"
#include "theme/UiLanguage.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

#include <memory>

using namespace controltest;
namespace entryparts = expensedialogparts;

namespace {

// Looks up the UI text for an id, so expectations follow the text the app itself uses instead of
// repeating English strings.
QString Ui(TStr id) {
    return UiText(id);
}

// The window signed in on this month's expenses, shown and active with the
// focus on the entry list.
std::unique_ptr<TMainForm> SignedInWindow() {
    auto form = std::make_unique<TMainForm>(DataPath().toStdString());
    form->resize(1180, 760);
    SubmitSignIn(*form, QString::fromLatin1(kUser), QString::fromLatin1(kPassword));
    // Either failure returns nullptr, which each test's QVERIFY(form) turns into a failed test.
    if (!form->SignedIn())
        return nullptr;
    if (!ShowActiveWithFocusOn(*form, Part<TExpenseList>(*form, mainparts::kEntryList)))
        return nullptr;
    return form;
}

// Extra entries of the data file: one named by its category only, one by
// nothing at all.
void WriteAccountFileWithUnnamedEntries() {
    // Amounts are in cents: 990 is shown as €9.90 and 770 as €7.70. Category id 0 is the
    // uncategorized one, as the delete message for 770 in deleteWays shows.
    WriteAccountFile();
    TStore store(DataPath().toStdString());
    store.Load();
    store.AddEntry(TDate{2025, 3, 4}, 990, store.FindCategoryByName("Food", false)->Id, "", false);
    store.AddEntry(TDate{2025, 3, 5}, 770, 0, "", false);
    // Saved before any window opens, so the window loads these two entries along with the rest.
    store.Save();
}

// Gives -1 when no category of that kind has the name; SaveEntry also reads -1 as "leave the chip
// alone".
int32_t CategoryNamed(const TMainForm& form, const char* name, bool isIncome = false) {
    const TCategory* category = form.Store().FindCategoryByName(name, isIncome);
    return category ? category->Id : -1;
}

// Returns the store's own record rather than a copy, so tests can compare addresses to see that an
// edit changed the same record. Gives nullptr when no entry has the amount, and the first match
// when several do.
const TExpense* EntryOf(const TMainForm& form, int64_t amount) {
    for (const TExpense& entry : form.Store().Entries)
        if (entry.Amount == amount)
            return &entry;
    return nullptr;
}

// The same entry as the data file holds it now.
bool FileHasEntryOf(int64_t amount) {
    // A separate store loaded from disk, so the answer reflects what was saved and not the
    // window's memory.
    TStore saved(DataPath().toStdString());
    saved.Load();
    for (const TExpense& entry : saved.Entries)
        if (entry.Amount == amount)
            return true;
    return false;
}

TExpenseList* List(TMainForm& form) {
    return Part<TExpenseList>(form, mainparts::kEntryList);
}

// Rows are matched by the address of their entry; -1 means the entry isn't shown in the list right
// now.
int RowOf(TExpenseList* list, const TExpense* entry) {
    for (int i = 0; i < int(list->Rows().size()); ++i)
        if (list->Rows()[size_t(i)].Entry == entry)
            return i;
    return -1;
}

QLineEdit* SearchEdit(TMainForm& form) {
    return Part<TInputFrame>(form, mainparts::kSearch)->Edit();
}

TToastBar* Toast(TMainForm& form) {
    return Part<TToastBar>(form, mainparts::kToast);
}

// Selects the sidebar item whose key equals key; with no match the filter stays as it was.
void SelectFilter(TMainForm& form, const std::string& key) {
    auto* nav = Part<TNavList>(form, mainparts::kCategoryNav);
    for (int i = 0; i < nav->Count(); ++i)
        if (nav->Items()[size_t(i)].Key.toStdString() == key)
            nav->SetItemIndex(i);
}

void ClickPart(TMainForm& form, const QByteArray& name) {
    QTest::mouseClick(Part<TModernButton>(form, name), Qt::LeftButton);
}

QLineEdit* Field(TExpenseDialog* dialog, const char* name) {
    return dialog->findChild<TInputFrame*>(QString::fromLatin1(name))->Edit();
}

void Retype(QLineEdit* edit, const QString& text) {
    // Clearing first makes the typed text replace the field's content instead of being added to
    // it.
    edit->selectAll();
    edit->del();
    QTest::keyClicks(edit, text);
}

// The chip's object name is the prefix followed by the category id in decimal.
void ClickChip(TExpenseDialog* dialog, int32_t categoryId) {
    QTest::mouseClick(
        dialog->findChild<TModernButton*>(QString::fromLatin1(entryparts::kCategoryChipPrefix) +
                                          QString::number(categoryId)),
        Qt::LeftButton);
}

// Fills the entry dialog and saves: the amount, then the date and the
// category when given.
void SaveEntry(TExpenseDialog* dialog, const QString& amount, const QString& date = QString(),
               int32_t categoryId = -1, const QString& description = QString()) {
    // An empty date or description, or a categoryId of -1, keeps what the dialog started with, so
    // callers can check its defaults after saving.
    Retype(Field(dialog, entryparts::kAmountEdit), amount);
    if (!date.isEmpty())
        Retype(Field(dialog, entryparts::kDateEdit), date);
    if (categoryId >= 0)
        ClickChip(dialog, categoryId);
    if (!description.isEmpty())
        Retype(Field(dialog, entryparts::kDescriptionEdit), description);
    QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
}

// Runs Command and tells whether any modal window opened meanwhile (it is
// cancelled at once).
bool OpensAModalWindow(const std::function<void()>& command) {
    bool opened = false;
    // A zero timer fires on the next turn of an event loop: inside the modal's own loop if command
    // opens one, or in processEvents below if it doesn't. Cancelling the modal lets command
    // return.
    QTimer::singleShot(0, [&opened] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            opened = true;
            modal->done(mrCancel);
        }
    });
    command();
    // Gives the timer its turn when command opened nothing, so it can't fire later in another step
    // of the test.
    QCoreApplication::processEvents();
    return opened;
}

} // namespace

class TestEntryCommands : public QObject {
    Q_OBJECT

    TWindowTestScope FScope;

private slots:
    void initTestCase() { QVERIFY(!qEnvironmentVariableIsEmpty("XDG_DATA_HOME")); }

    void init() { StartWindowTest(); }

    void addWithButtonOrCtrlN_data();
    void addWithButtonOrCtrlN();
    void preselectedCategory();
    void noCategoryOfTheKindSavesUncategorized();
    void viewFollowsTheNewEntry_data();
    void viewFollowsTheNewEntry();
    void searchClearedOnAddKeptOnEdit();
    void editWays_data();
    void editWays();
    void deleteWays_data();
    void deleteWays();
    void longDescriptionEditedAndDeleted();
    void cancelWritesNothing_data();
    void cancelWritesNothing();
    void onlyTheStoresOwnEntriesWhenSignedIn();
};

void TestEntryCommands::addWithButtonOrCtrlN_data() {
    // Every row types "7,5": the comma is read as the decimal separator and the amount is shown as
    // €7.50, and an income's toast adds a "+".
    QTest::addColumn<bool>("shortcut");
    QTest::addColumn<bool>("income");
    QTest::addColumn<QString>("toast");
    QTest::newRow("expense, add button") << false << false << "Expense added: \u20AC7.50";
    QTest::newRow("expense, Ctrl+N") << true << false << "Expense added: \u20AC7.50";
    QTest::newRow("income, Ctrl+N") << true << true << "Income added: +\u20AC7.50";
}

void TestEntryCommands::addWithButtonOrCtrlN() {
    QFETCH(bool, shortcut);
    QFETCH(bool, income);
    QFETCH(QString, toast);
    WriteAccountFile();
    const auto form = SignedInWindow();
    QVERIFY(form);
    // Tab 1 is the income tab.
    if (income)
        ClickPart(*form, mainparts::kTabPrefix + QByteArray("1"));
    const int before = form->Store().EntryCount();
    // A new entry starts today, in the kind's first category by name.
    const int32_t first = CategoryNamed(*form, income ? "Business" : "Bills", income);
    bool seen = false;
    WhenModal<TExpenseDialog>([&](TExpenseDialog* dialog) {
        seen = true;
        QCOMPARE(dialog->windowTitle(), Ui(income ? sNewIncome : sNewExpense));
        QCOMPARE(Field(dialog, entryparts::kDateEdit)->text(), QStringLiteral("15.03.2025"));
        QVERIFY(Field(dialog, entryparts::kAmountEdit)->text().isEmpty());
        QCOMPARE(dialog->CategoryId(), first);
        SaveEntry(dialog, QStringLiteral("7,5"), QString(), -1, QStringLiteral(" Tea "));
    });
    // Ctrl+N goes to the focused widget, which SignedInWindow left on the entry list.
    if (shortcut)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
    else
        ClickPart(*form, mainparts::kAddButton);
    QVERIFY(seen);

    QCOMPARE(form->Store().EntryCount(), before + 1);
    // The new entry is appended after all earlier ones, at index before.
    const TExpense& added = form->Store().EntryAt(before);
    QCOMPARE(added.Amount, 750);
    QCOMPARE(added.Date, (TDate{2025, 3, 15}));
    // The typed " Tea " is stored trimmed.
    QCOMPARE(added.Description, std::string("Tea"));
    QCOMPARE(added.IsIncome, income);
    QCOMPARE(added.CategoryId, first);
    QVERIFY(FileHasEntryOf(750));
    // The list selects the entry just added.
    QCOMPARE(List(*form)->SelectedEntry(), &added);
    QCOMPARE(Toast(*form)->Text(), toast);
    QCOMPARE(Toast(*form)->Kind(), tkSuccess);
}

void TestEntryCommands::preselectedCategory() {
    WriteAccountFile();
    const auto form = SignedInWindow();
    QVERIFY(form);
    const int32_t bills = CategoryNamed(*form, "Bills");
    const int32_t food = CategoryNamed(*form, "Food");
    const int32_t health = CategoryNamed(*form, "Health");
    // What the dialog of the next addition starts with; the dialog is cancelled.
    const auto startsIn = [&form] {
        // -2 is neither a category id, -1 nor 0, so a dialog that never opened shows up as a
        // mismatch.
        int32_t id = -2;
        WhenModal<TExpenseDialog>([&id](TExpenseDialog* dialog) {
            id = dialog->CategoryId();
            // Cancelled, so probing the starting category adds nothing.
            dialog->done(mrCancel);
        });
        form->CmdAddEntry();
        return id;
    };

    // The sidebar's category wins.
    SelectFilter(*form, CategoryKey(food));
    QCOMPARE(startsIn(), food);
    // "Uncategorized" is no category: nothing added yet, so the first by name.
    SelectFilter(*form, kFilterNone);
    // Checks that the filter really changed before probing.
    QCOMPARE(form->View().CategoryFilter, std::string(kFilterNone));
    QCOMPARE(startsIn(), bills);

    // After an addition, its category.
    SelectFilter(*form, kFilterAll);
    // Saves an expense in Health while the sidebar shows all, so only the last addition can
    // explain the next start.
    WhenModal<TExpenseDialog>(
        [health](TExpenseDialog* dialog) { SaveEntry(dialog, "5", QString(), health); });
    form->CmdAddEntry();
    QCOMPARE(startsIn(), health);
    // ... but only on its own tab: an income starts in the first income category.
    ClickPart(*form, mainparts::kTabPrefix + QByteArray("1"));
    QCOMPARE(startsIn(), CategoryNamed(*form, "Business", true));
}

void TestEntryCommands::noCategoryOfTheKindSavesUncategorized() {
    WriteAccountFile();
    {
        TStore store(DataPath().toStdString());
        store.Load();
        // Goes backwards because deleting a category shifts the later indices down; going forward
        // would skip the one after each deleted category.
        for (int i = store.CategoryCount() - 1; i >= 0; --i)
            if (store.CategoryAt(i).IsIncome)
                store.DeleteCategory(store.CategoryAt(i).Id);
        store.Save();
    }
    const auto form = SignedInWindow();
    QVERIFY(form);
    ClickPart(*form, mainparts::kTabPrefix + QByteArray("1"));
    WhenModal<TExpenseDialog>([](TExpenseDialog* dialog) {
        QCOMPARE(dialog->CategoryId(), 0);
        SaveEntry(dialog, QStringLiteral("12"));
    });
    form->CmdAddEntry();
    const TExpense* added = EntryOf(*form, 1200);
    QVERIFY(added);
    QCOMPARE(added->CategoryId, 0);
    // Saved uncategorized, yet still an income, since it was added on the income tab.
    QVERIFY(added->IsIncome);
}

void TestEntryCommands::viewFollowsTheNewEntry_data() {
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("filter"); // "all", "none" or "food"
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("chip"); // the category chosen
    QTest::addColumn<TDate>("periodDate");
    QTest::addColumn<QString>("filterAfter");
    // Today is 15 March 2025 in every row; rows whose view should stay put expect this date.
    const TDate today{2025, 3, 15};
    // Each row gives the period kind, the filter before, the date typed, the chip picked, the
    // period date expected after and the filter expected after.
    QTest::newRow("month view: another month is shown") << int(pkMonth) << "all"
                                                        << "10.01.2025"
                                                        << "Food" << TDate{2025, 1, 10} << "all";
    QTest::newRow("month view: the same month stays") << int(pkMonth) << "all"
                                                      << "01.03.2025"
                                                      << "Food" << today << "all";
    QTest::newRow("year view: another year is shown") << int(pkYear) << "all"
                                                      << "05.06.2024"
                                                      << "Food" << TDate{2024, 6, 5} << "all";
    QTest::newRow("year view: the same year stays") << int(pkYear) << "all"
                                                    << "05.06.2025"
                                                    << "Food" << today << "all";
    // In the all-time view no date, not even one from 1999, moves the period.
    QTest::newRow("all time: nothing moves") << int(pkAllTime) << "all"
                                             << "05.06.1999"
                                             << "Food" << today << "all";
    QTest::newRow("filter on another category: reset to all") << int(pkMonth) << "food"
                                                              << "15.03.2025"
                                                              << "Transport" << today << "all";
    QTest::newRow("filter on the entry's category: kept") << int(pkMonth) << "food"
                                                          << "15.03.2025"
                                                          << "Food" << today << "food";
    QTest::newRow("filter on uncategorized: reset to all") << int(pkMonth) << "none"
                                                           << "15.03.2025"
                                                           << "Food" << today << "all";
}

void TestEntryCommands::viewFollowsTheNewEntry() {
    QFETCH(int, period);
    QFETCH(QString, filter);
    QFETCH(QString, date);
    QFETCH(QString, chip);
    QFETCH(TDate, periodDate);
    QFETCH(QString, filterAfter);
    WriteAccountFile();
    const auto form = SignedInWindow();
    QVERIFY(form);
    // Period buttons are named by the prefix followed by the period kind's number.
    ClickPart(*form, mainparts::kPeriodPrefix + QByteArray::number(period));
    const std::string foodKey = CategoryKey(CategoryNamed(*form, "Food"));
    // "food" stands for the Food category's real key, known only once the window has loaded the
    // store; "all" and "none" are used as keys unchanged.
    const auto key = [&foodKey](const QString& name) {
        return name == QLatin1String("food") ? foodKey : name.toStdString();
    };
    SelectFilter(*form, key(filter));
    QCOMPARE(form->View().CategoryFilter, key(filter));

    const int32_t category = CategoryNamed(*form, chip.toLatin1().constData());
    WhenModal<TExpenseDialog>(
        [&](TExpenseDialog* dialog) { SaveEntry(dialog, QStringLiteral("66"), date, category); });
    ClickPart(*form, mainparts::kAddButton);
    // The typed "66" is stored as 6600 cents.
    const TExpense* added = EntryOf(*form, 6600);
    QVERIFY(added);
    QCOMPARE(form->View().PeriodDate, periodDate);
    QCOMPARE(form->View().Period, TPeriodKind(period));
    QCOMPARE(form->View().CategoryFilter, key(filterAfter));
    // Shown and selected.
    QCOMPARE(List(*form)->SelectedEntry(), added);
}

void TestEntryCommands::searchClearedOnAddKeptOnEdit() {
    WriteAccountFile();
    const auto form = SignedInWindow();
    QVERIFY(form);
    TExpenseList* list = List(*form);
    // "tax" matches two rows before anything is added.
    QTest::keyClicks(SearchEdit(*form), QStringLiteral("tax"));
    QCOMPARE(list->Rows().size(), size_t(2));

    WhenModal<TExpenseDialog>([](TExpenseDialog* dialog) {
        SaveEntry(dialog, QStringLiteral("3"), QString(), -1, QStringLiteral("Tea"));
    });
    ClickPart(*form, mainparts::kAddButton);
    // Adding cleared the search text.
    QVERIFY(SearchEdit(*form)->text().isEmpty());
    const TExpense* tea = EntryOf(*form, 300);
    QCOMPARE(list->SelectedEntry(), tea);
    // Bread doesn't match "tax", so its row is visible again only because the search was cleared.
    QVERIFY(RowOf(list, EntryOf(*form, 1250)) >= 0); // Bread is back in view

    // Editing keeps the search, so an entry that no longer matches leaves.
    QTest::keyClicks(SearchEdit(*form), QStringLiteral("tea"));
    QCOMPARE(list->Rows().size(), size_t(2));
    // Of the two rows shown for "tea", index 1 is the Tea entry, as the check on its description
    // below confirms.
    list->SelectIndex(1);
    list->setFocus();
    WhenModal<TExpenseDialog>([](TExpenseDialog* dialog) {
        SaveEntry(dialog, QStringLiteral("3"), QString(), -1, QStringLiteral("Coffee"));
    });
    // Enter on the list edits the selected entry.
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(tea->Description, std::string("Coffee"));
    QCOMPARE(SearchEdit(*form)->text(), QStringLiteral("tea"));
    // "Coffee" no longer matches "tea", so the edited entry leaves the list and nothing is shown.
    QVERIFY(list->Rows().empty());
    QCOMPARE(Toast(*form)->Text(), Ui(sChangesSaved));
}

void TestEntryCommands::editWays_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("filterOnCategory"); // the sidebar on Bread's category
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("chip");
    QTest::addColumn<TDate>("periodDate");
    QTest::addColumn<bool>("filterReset");
    // Each row gives how the edit is opened, whether the sidebar first filters on Bread's
    // category, the new date, a chip to pick ("" keeps the category), the period date expected
    // after and whether the filter falls back to all.
    const TDate today{2025, 3, 15};
    QTest::newRow("pencil") << "pencil" << false << "04.03.2025"
                            << "" << today << false;
    // 20 February lies outside March, so the view moves to February.
    QTest::newRow("double-click, moved to February") << "double-click" << false << "20.02.2025"
                                                     << "" << TDate{2025, 2, 20} << false;
    // Choosing Food takes Bread out of the filtered category, so the filter is reset to all.
    QTest::newRow("Enter, moved to another category") << "enter" << true << "04.03.2025"
                                                      << "Food" << today << true;
    QTest::newRow("Enter, category kept") << "enter" << true << "04.03.2025"
                                          << "" << today << false;
}

void TestEntryCommands::editWays() {
    QFETCH(QString, way);
    QFETCH(bool, filterOnCategory);
    QFETCH(QString, date);
    QFETCH(QString, chip);
    QFETCH(TDate, periodDate);
    QFETCH(bool, filterReset);
    WriteAccountFile();
    const auto form = SignedInWindow();
    QVERIFY(form);
    // Bread is the entry of 1250 cents, which the dialog shows as 12.50.
    const TExpense* bread = EntryOf(*form, 1250);
    const int32_t id = bread->Id;
    // The id and the creation time are read before the edit and compared after it.
    const TDateTime created = bread->Created;
    const std::string breadKey = CategoryKey(bread->CategoryId);
    if (filterOnCategory)
        SelectFilter(*form, breadKey);
    TExpenseList* list = List(*form);
    const int row = RowOf(list, bread);
    QVERIFY(row >= 0);

    // Any non-empty chip picks Food; -1 keeps Bread's category.
    const int32_t category = chip.isEmpty() ? -1 : CategoryNamed(*form, "Food");
    bool seen = false;
    WhenModal<TExpenseDialog>([&](TExpenseDialog* dialog) {
        seen = true;
        QCOMPARE(dialog->windowTitle(), Ui(sEditExpense));
        QCOMPARE(Field(dialog, entryparts::kAmountEdit)->text(), QStringLiteral("12.50"));
        QCOMPARE(Field(dialog, entryparts::kDescriptionEdit)->text(), QStringLiteral("Bread"));
        SaveEntry(dialog, QStringLiteral("13"), date, category);
    });
    if (way == QLatin1String("pencil")) {
        // Clicks the centre of the row's pencil button.
        QTest::mouseClick(list, Qt::LeftButton, {}, list->EditButtonRect(row).center());
    } else if (way == QLatin1String("double-click")) {
        const QPoint body(list->width() / 2, int(list->Rows()[size_t(row)].Top) + 20);
        // The pointer is moved onto the row first, then the click and the double-click land at the
        // same point.
        MoveMouse(list, body);
        // As the platform delivers it: a click, then the double-click.
        QTest::mouseClick(list, Qt::LeftButton, {}, body);
        QTest::mouseDClick(list, Qt::LeftButton, {}, body);
    } else {
        // Enter acts on the selected row.
        list->SelectIndex(row);
        QTest::keyClick(list, Qt::Key_Return);
    }
    QVERIFY(seen);

    // The same record, changed in place.
    QCOMPARE(EntryOf(*form, 1300), bread);
    QCOMPARE(bread->Id, id);
    QCOMPARE(bread->Created, created);
    // The description was not retyped, so it stays as it was.
    QCOMPARE(bread->Description, std::string("Bread"));
    QVERIFY(FileHasEntryOf(1300));
    QVERIFY(!FileHasEntryOf(1250));
    QCOMPARE(form->View().PeriodDate, periodDate);
    // The filter stays on Bread's category only when it was set and the chip didn't move Bread
    // away; otherwise it shows all.
    QCOMPARE(form->View().CategoryFilter,
             filterOnCategory && !filterReset ? breadKey : std::string(kFilterAll));
    QCOMPARE(list->SelectedEntry(), bread);
    QCOMPARE(Toast(*form)->Text(), Ui(sChangesSaved));
    QCOMPARE(Toast(*form)->Kind(), tkSuccess);
}

void TestEntryCommands::deleteWays_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<qint64>("amount"); // picks the entry
    QTest::addColumn<bool>("income");
    QTest::addColumn<QString>("message");
    // As the rows show, the message quotes the description, else the category name, else
    // "Uncategorized"; 250000 cents reads €2,500.00.
    QTest::newRow("trash button: named by its description")
        << "trash" << qint64(1250) << false
        << "\"Bread\" (\u20AC12.50) will be removed. This cannot be undone.";
    QTest::newRow("Delete key: named by its category")
        << "key" << qint64(990) << false
        << "\"Food\" (\u20AC9.90) will be removed. This cannot be undone.";
    QTest::newRow("the dialog's Delete: uncategorized")
        << "dialog" << qint64(770) << false
        << "\"Uncategorized\" (\u20AC7.70) will be removed. This cannot be undone.";
    QTest::newRow("an income") << "trash" << qint64(250000) << true
                               << "\"Salary\" (\u20AC2,500.00) will be removed. This cannot be "
                                  "undone.";
}

void TestEntryCommands::deleteWays() {
    QFETCH(QString, way);
    QFETCH(qint64, amount);
    QFETCH(bool, income);
    QFETCH(QString, message);
    // Adds the 990 and 770 entries that the middle rows delete.
    WriteAccountFileWithUnnamedEntries();
    const auto form = SignedInWindow();
    QVERIFY(form);
    if (income)
        ClickPart(*form, mainparts::kTabPrefix + QByteArray("1"));
    const int before = form->Store().EntryCount();
    TExpenseList* list = List(*form);
    const int row = RowOf(list, EntryOf(*form, amount));
    QVERIFY(row >= 0);

    bool confirmed = false;
    // Checks the confirmation's title, message and danger-kind Delete button, then confirms.
    const auto confirm = [&](TThemedDialog* box) {
        confirmed = true;
        QCOMPARE(box->windowTitle(), Ui(income ? sDeleteIncomeQ : sDeleteExpenseQ));
        QCOMPARE(box->accessibleDescription(), message);
        QCOMPARE(box->OkButton()->Caption(), Ui(sDelete));
        QCOMPARE(box->OkButton()->Kind(), bkDanger);
        QTest::mouseClick(box->OkButton(), Qt::LeftButton);
    };
    // The entry dialog is modal, so the confirmation handler is registered from inside its
    // handler, just before the dialog's Delete button is pressed.
    if (way == QLatin1String("dialog")) {
        WhenModal<TExpenseDialog>([&](TExpenseDialog* dialog) {
            WhenModal<TThemedDialog>(confirm);
            QTest::mouseClick(
                dialog->findChild<TModernButton*>(QString::fromLatin1(entryparts::kDeleteButton)),
                Qt::LeftButton);
        });
        // Enter opens the entry dialog on the selected row.
        list->SelectIndex(row);
        QTest::keyClick(list, Qt::Key_Return);
    } else {
        WhenModal<TThemedDialog>(confirm);
        if (way == QLatin1String("trash")) {
            // Clicks the centre of the row's trash button.
            QTest::mouseClick(list, Qt::LeftButton, {}, list->DeleteButtonRect(row).center());
        } else {
            list->SelectIndex(row);
            QTest::keyClick(list, Qt::Key_Delete);
        }
    }
    QVERIFY(confirmed);

    QCOMPARE(form->Store().EntryCount(), before - 1);
    QVERIFY(!EntryOf(*form, amount));
    QVERIFY(!FileHasEntryOf(amount));
    // Nothing stays selected after the delete.
    QVERIFY(!list->SelectedEntry());
    QCOMPARE(Toast(*form)->Text(), Ui(income ? sIncomeDeleted : sExpenseDeleted));
    // A delete gets an info toast, not the success kind that adds and edits get.
    QCOMPARE(Toast(*form)->Kind(), tkInfo);
}

void TestEntryCommands::longDescriptionEditedAndDeleted() {
    // A description of 10 MB, as only an import or a hand-edited data file
    // holds one: editing the amount keeps it whole in the store and the
    // file; the delete confirmation quotes its start.
    WriteAccountFile();
    // Appends until at least 10 MiB, 10 << 20 = 10,485,760 bytes, then adds "end" so the tail can
    // be checked too.
    std::string description = "Receipt:\n";
    while (description.size() < (size_t(10) << 20))
        description += "bread, milk, eggs, coffee, ";
    description += "end";
    {
        TStore store(DataPath().toStdString());
        store.Load();
        store.AddEntry(TDate{2025, 3, 6}, 330, store.FindCategoryByName("Food", false)->Id,
                       description, false);
        store.Save();
    }
    const auto form = SignedInWindow();
    QVERIFY(form);
    TExpenseList* list = List(*form);
    const TExpense* receipt = EntryOf(*form, 330);
    QVERIFY(receipt);

    // "3,40" is read with a decimal comma, so the amount becomes 340 cents.
    WhenModal<TExpenseDialog>([](TExpenseDialog* dialog) {
        SaveEntry(dialog, QStringLiteral("3,40"));
        if (dialog->isVisible()) // refused: the check below fails instead of hanging
            dialog->done(mrCancel);
    });
    list->SelectIndex(RowOf(list, receipt));
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(receipt->Amount, 340);
    // The whole text, tail included, must survive the edit.
    QVERIFY(receipt->Description == description);
    {
        TStore saved(DataPath().toStdString());
        saved.Load();
        const auto found = std::find_if(saved.Entries.begin(), saved.Entries.end(),
                                        [](const TExpense& entry) { return entry.Amount == 340; });
        QVERIFY(found != saved.Entries.end());
        QVERIFY(found->Description == description);
    }

    // The confirmation quotes the first 60 bytes, all ASCII here, with the newline after
    // "Receipt:" shown as a space, then an ellipsis.
    QString start = QString::fromStdString(description.substr(0, 60));
    start.replace(QLatin1Char('\n'), QLatin1Char(' '));
    bool confirmed = false;
    WhenModal<TThemedDialog>([&](TThemedDialog* box) {
        confirmed = true;
        QCOMPARE(box->accessibleDescription(),
                 "\"" + start + "\u2026\" (\u20AC3.40) will be removed. This cannot be undone.");
        QTest::mouseClick(box->OkButton(), Qt::LeftButton);
    });
    // The receipt is still selected after the edit, so Delete acts on it.
    QTest::keyClick(list, Qt::Key_Delete);
    QVERIFY(confirmed);
    QVERIFY(!EntryOf(*form, 340));
    QVERIFY(!FileHasEntryOf(340));
}

void TestEntryCommands::cancelWritesNothing_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("adding, Escape with input typed") << "add";
    QTest::newRow("editing, Cancel with changes typed") << "edit";
    QTest::newRow("trash, confirmation cancelled") << "trash";
    QTest::newRow("the dialog's Delete, confirmation escaped") << "dialog";
}

void TestEntryCommands::cancelWritesNothing() {
    QFETCH(QString, way);
    WriteAccountFile();
    const auto form = SignedInWindow();
    QVERIFY(form);
    // The file bytes, toast text and entry count are kept to compare after the cancel.
    const QByteArray file = ReadAll(DataPath());
    const QString status = Toast(*form)->Text();
    const int count = form->Store().EntryCount();
    TExpenseList* list = List(*form);
    const TExpense* bread = EntryOf(*form, 1250);
    const int row = RowOf(list, bread);
    bool answered = false;

    if (way == QLatin1String("add")) {
        WhenModal<TExpenseDialog>([&](TExpenseDialog* dialog) {
            answered = true;
            QLineEdit* amount = Field(dialog, entryparts::kAmountEdit);
            QTest::keyClicks(amount, QStringLiteral("5"));
            // Escape in the amount field closes the dialog even with "5" typed.
            QTest::keyClick(amount, Qt::Key_Escape);
        });
        ClickPart(*form, mainparts::kAddButton);
    } else if (way == QLatin1String("edit")) {
        WhenModal<TExpenseDialog>([&](TExpenseDialog* dialog) {
            answered = true;
            Retype(Field(dialog, entryparts::kAmountEdit), QStringLiteral("99"));
            Retype(Field(dialog, entryparts::kDescriptionEdit), QStringLiteral("Cake"));
            QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
        });
        QTest::mouseClick(list, Qt::LeftButton, {}, list->EditButtonRect(row).center());
    } else if (way == QLatin1String("trash")) {
        WhenModal<TThemedDialog>([&](TThemedDialog* box) {
            answered = true;
            QTest::mouseClick(box->CancelButton(), Qt::LeftButton);
        });
        QTest::mouseClick(list, Qt::LeftButton, {}, list->DeleteButtonRect(row).center());
    } else {
        WhenModal<TExpenseDialog>([&](TExpenseDialog* dialog) {
            WhenModal<TThemedDialog>([&](TThemedDialog* box) {
                answered = true;
                QTest::keyClick(box, Qt::Key_Escape);
            });
            QTest::mouseClick(
                dialog->findChild<TModernButton*>(QString::fromLatin1(entryparts::kDeleteButton)),
                Qt::LeftButton);
        });
        QTest::mouseClick(list, Qt::LeftButton, {}, list->EditButtonRect(row).center());
    }
    QVERIFY(answered);
    QCOMPARE(ReadAll(DataPath()), file);
    // No backup file appears beside the data file either.
    QVERIFY(!QFile::exists(DataPath() + QStringLiteral(".bak")));
    QCOMPARE(form->Store().EntryCount(), count);
    // bread points at the store's own record, so its amount and description show that the typed
    // changes were dropped.
    QCOMPARE(bread->Amount, 1250);
    QCOMPARE(bread->Description, std::string("Bread"));
    QCOMPARE(Toast(*form)->Text(), status);
}

void TestEntryCommands::onlyTheStoresOwnEntriesWhenSignedIn() {
    WriteAccountFile();
    auto form = std::make_unique<TMainForm>(DataPath().toStdString());
    // On the login screen nothing opens.
    QVERIFY(!OpensAModalWindow([&] { form->CmdAddEntry(); }));
    SubmitSignIn(*form, QString::fromLatin1(kUser), QString::fromLatin1(kPassword));
    QVERIFY(form->SignedIn());
    // A copy of a record is not the record: nothing opens, nothing changes.
    TExpense copy;
    // Assign copies the fields into a separate object, which the store does not hold.
    copy.Assign(*EntryOf(*form, 1250));
    QVERIFY(!OpensAModalWindow([&] { form->CmdEditEntry(copy); }));
    QVERIFY(!OpensAModalWindow([&] { form->CmdDeleteEntry(copy); }));
    // The real record opens the confirmation, which OpensAModalWindow cancels, so the count stays
    // at 3.
    QVERIFY(OpensAModalWindow([&] { form->CmdDeleteEntry(*EntryOf(*form, 1250)); }));
    QCOMPARE(form->Store().EntryCount(), 3);
}

// Builds the application object and runs each private slot, with init before every test.
QTEST_MAIN(TestEntryCommands)
#include "tst_entrycommands.moc"
