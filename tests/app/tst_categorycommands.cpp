// SPDX-License-Identifier: GPL-3.0-or-later
// The category commands driven through the real window: the New category
// button, and Edit... and Delete... of the sidebar's category menu, with
// the dialogs they open answered as a user would.

#include "MainFormTestSupport.h"
#include "app/ExpenseList.h"
#include "app/MainForm.h"
#include "app/MainForm_p.h"
#include "controls/Button.h"
#include "controls/InputFrame.h"
#include "controls/NavList.h"
#include "controls/SwatchPicker.h"
#include "controls/TextLabel.h"
#include "controls/ToastBar.h"
#include "dialogs/CategoryDialog.h"
#include "dialogs/ThemedDialog.h"
#include "store/Store.h"
#include "tests/DialogAnswers.h"
#include "tests/LookScope.h"
#include "tests/controls/ControlTestSupport.h"
#include "tests/view/ViewTestSupport.h"
#include "theme/Palette.h"
#include "theme/UiLanguage.h"

#include <QAccessible>
#include <QMenu>
#include <QtTest>

#include <memory>

using namespace controltest;

namespace {

// The sample account's file, with three entries in Food.
void WriteFoodFile() {
    WriteAccountFile();
    TStore store(DataPath().toStdString());
    store.Load();
    const int32_t food = store.FindCategoryByName("Food", false)->Id;
    store.AddEntry(TDate{2025, 3, 4}, 300, food, "Milk", false);
    store.AddEntry(TDate{2025, 2, 20}, 990, food, "Cheese", false);
    store.AddEntry(TDate{2024, 12, 1}, 455, food, "Apples", false);
    store.Save();
}

// A signed-in window over that file.
std::unique_ptr<TMainForm> SignedInWindow() {
    WriteFoodFile();
    return ShownSignedInWindow();
}

int32_t FoodId(const TMainForm& form) {
    return form.Store().FindCategoryByName("Food", false)->Id;
}

QString Key(int32_t id) {
    return QString::fromStdString(CategoryKey(id));
}

// Opens the category menu of the row with Key by a right-click and clicks
// its item (0 Edit..., 1 Delete...), which runs the command.
void ChooseFromMenu(TMainForm& form, const QString& key, int item) {
    auto* nav = Part<TNavList>(form, mainparts::kCategoryNav);
    auto* menu = Part<QMenu>(form, mainparts::kCategoryMenu);
    QTest::mouseClick(nav, Qt::RightButton, {}, NavRowCentre(nav, key));
    QTRY_VERIFY(menu->isVisible());
    QAction* action = menu->actions()[item];
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
}

QString ToastText(TMainForm& form) {
    return Part<TToastBar>(form, mainparts::kToast)->Text();
}

// Types a name into the category dialog and presses Enter.
void SaveName(TCategoryDialog* dialog, const QString& name) {
    QLineEdit* edit = dialog->NameField()->Edit();
    edit->clear();
    QTest::keyClicks(edit, name);
    QTest::keyClick(edit, Qt::Key_Return);
}

// The body of a confirmation box: its word-wrapped label.
QString ConfirmBody(TThemedDialog* box) {
    for (const TTextLabel* label : box->findChildren<TTextLabel*>())
        if (label->WordWrap())
            return label->Caption();
    return QString();
}

} // namespace

class TestCategoryCommands : public QObject {
    Q_OBJECT

    TAppTestScope FScope;
    TThemeScope FTheme{false};
    TUiLanguageScope FLanguage{lgEnglish};

private slots:
    void initTestCase() {
        // The window writes its data file: never into the user's real folder.
        QVERIFY(!qEnvironmentVariableIsEmpty("XDG_DATA_HOME"));
    }
    void init() { StartAppTest(); }

    void newCategoryIsSelectedAndEmpty_data() {
        QTest::addColumn<bool>("income");
        QTest::newRow("Expenses tab") << false;
        QTest::newRow("Incomes tab") << true;
    }

    void newCategoryIsSelectedAndEmpty() {
        QFETCH(bool, income);
        const auto form = SignedInWindow();
        QVERIFY(form->SignedIn());
        if (income)
            QTest::mouseClick(Part<TModernButton>(*form, QByteArray(mainparts::kTabPrefix) + "1"),
                              Qt::LeftButton);
        QCOMPARE(form->View().ShowIncome, income);
        const int before = form->Store().CategoryCount();

        WhenModal<TCategoryDialog>([](TCategoryDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), UiText(sNewCategory));
            SaveName(dialog, QStringLiteral("  Pets "));
        });
        QTest::mouseClick(Part<TModernButton>(*form, mainparts::kNewCategoryButton),
                          Qt::LeftButton);

        QCOMPARE(form->Store().CategoryCount(), before + 1);
        const TCategory* pets = form->Store().FindCategoryByName("Pets", income);
        QVERIFY(pets);
        QCOMPARE(pets->Name, std::string("Pets"));
        QCOMPARE(pets->Icon, std::string("food"));
        QCOMPARE(pets->Color, std::string("#6366F1"));
        // Saved, selected in the sidebar, and the list shows its empty state.
        TStore reloaded(DataPath().toStdString());
        reloaded.Load();
        QVERIFY(reloaded.FindCategoryByName("Pets", income));
        QCOMPARE(form->View().CategoryFilter, CategoryKey(pets->Id));
        QCOMPARE(Part<TNavList>(*form, mainparts::kCategoryNav)->SelectedKey(), Key(pets->Id));
        QVERIFY(Part<TExpenseList>(*form, mainparts::kEntryList)->Rows().empty());
        QCOMPARE(ToastText(*form), UiText(sCategorySaved));
    }

    void cancelledDialogsWriteNothing_data() {
        QTest::addColumn<int>("command"); // -1 New category, 0 Edit..., 1 Delete...
        QTest::newRow("new") << -1;
        QTest::newRow("edit") << 0;
        QTest::newRow("delete") << 1;
    }

    void cancelledDialogsWriteNothing() {
        QFETCH(int, command);
        const auto form = SignedInWindow();
        const QByteArray file = ReadAll(DataPath());
        const int categories = form->Store().CategoryCount();
        const QString food = Key(FoodId(*form));

        if (command == 1) {
            WhenModal<TThemedDialog>(
                [](TThemedDialog* box) { QTest::mouseClick(box->CancelButton(), Qt::LeftButton); });
        } else {
            WhenModal<TCategoryDialog>([](TCategoryDialog* dialog) {
                QTest::keyClicks(dialog->NameField()->Edit(), "Changed");
                QTest::keyClick(dialog->NameField()->Edit(), Qt::Key_Escape);
            });
        }
        if (command < 0)
            QTest::mouseClick(Part<TModernButton>(*form, mainparts::kNewCategoryButton),
                              Qt::LeftButton);
        else
            ChooseFromMenu(*form, food, command);

        QCOMPARE(ReadAll(DataPath()), file);
        QCOMPARE(form->Store().CategoryCount(), categories);
        QCOMPARE(form->Store().FindCategory(FoodId(*form))->Name, std::string("Food"));
        QVERIFY(ToastText(*form) != UiText(sCategorySaved));
        QVERIFY(ToastText(*form) != UiText(sCategoryDeleted));
    }

    void budgetFromTheDialogShowsInTheSidebar() {
        const auto form = SignedInWindow();
        const int32_t food = FoodId(*form);
        auto* nav = Part<TNavList>(*form, mainparts::kCategoryNav);
        const auto row = [&]() -> const TNavItem* {
            for (const TNavItem& item : nav->Items())
                if (item.Key == Key(food))
                    return &item;
            return nullptr;
        };
        QCOMPARE(row()->Budget.Limit, int64_t(0));

        // 3.00 of Food is spent this month (March 2025).
        WhenModal<TCategoryDialog>([](TCategoryDialog* dialog) {
            QTest::keyClicks(dialog->BudgetField()->Edit(), QStringLiteral("3.5"));
            QTest::keyClick(dialog->BudgetField()->Edit(), Qt::Key_Return);
        });
        ChooseFromMenu(*form, Key(food), 0);
        QCOMPARE(form->Store().BudgetOf(food), int64_t(350));
        QCOMPARE(row()->Budget.Limit, int64_t(350));
        QCOMPARE(row()->Budget.Spent, int64_t(300));
        QCOMPARE(row()->Budget.Name, QString::fromUtf8("Food, €3.00 of €3.50"));
        QCOMPARE(TNavList::BudgetRole(row()->Budget), prWarning);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(nav);
        const int index = int(row() - nav->Items().data());
        QCOMPARE(iface->child(index)->text(QAccessible::Name), row()->Budget.Name);
        TStore saved(DataPath().toStdString());
        saved.Load();
        QCOMPARE(saved.BudgetOf(food), int64_t(350));

        // Deleting the category takes its budget along, in the file too.
        WhenModal<TThemedDialog>(
            [](TThemedDialog* box) { QTest::mouseClick(box->OkButton(), Qt::LeftButton); });
        ChooseFromMenu(*form, Key(food), 1);
        QVERIFY(form->Store().Budgets.empty());
        saved.Load();
        QVERIFY(saved.Budgets.empty());
    }

    void editRenamesAndResorts() {
        const auto form = SignedInWindow();
        const int32_t food = FoodId(*form);

        WhenModal<TCategoryDialog>([](TCategoryDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), UiText(sEditCategory));
            QCOMPARE(dialog->NameField()->Text(), QStringLiteral("Food"));
            dialog->SwatchPicker()->SetItemIndex(7);
            SaveName(dialog, QStringLiteral("Zucchini"));
        });
        ChooseFromMenu(*form, Key(food), 0);

        const TCategory* renamed = form->Store().FindCategory(food);
        QCOMPARE(renamed->Name, std::string("Zucchini"));
        QCOMPARE(renamed->Color, std::string("#10B981"));
        // The list is in name order again: Zucchini is now the last expense
        // category, and the sidebar shows it so.
        int lastExpense = -1;
        for (int i = 0; i < form->Store().CategoryCount(); ++i)
            if (!form->Store().CategoryAt(i).IsIncome)
                lastExpense = form->Store().CategoryAt(i).Id;
        QCOMPARE(lastExpense, food);
        auto* nav = Part<TNavList>(*form, mainparts::kCategoryNav);
        QString lastRow;
        for (const TNavItem& item : nav->Items())
            if (item.Key.startsWith(QStringLiteral("cat:")))
                lastRow = item.Caption;
        QCOMPARE(lastRow, QStringLiteral("Zucchini"));
        QCOMPARE(nav->SelectedKey(), Key(food));
        TStore reloaded(DataPath().toStdString());
        reloaded.Load();
        QCOMPARE(reloaded.FindCategory(food)->Name, std::string("Zucchini"));
        QCOMPARE(ToastText(*form), UiText(sCategorySaved));
    }

    void deleteKeepsTheEntriesUncategorized() {
        const auto form = SignedInWindow();
        const int32_t food = FoodId(*form);
        QCOMPARE(form->Store().CountInCategory(food), 3);

        QString body;
        WhenModal<TThemedDialog>([&](TThemedDialog* box) {
            QCOMPARE(box->windowTitle(), UiText(sDeleteCategoryQ));
            body = ConfirmBody(box);
            QCOMPARE(box->OkButton()->Caption(), UiText(sDelete));
            QTest::mouseClick(box->OkButton(), Qt::LeftButton);
        });
        // The right-click put the filter on Food.
        ChooseFromMenu(*form, Key(food), 1);

        QCOMPARE(body, QString::fromStdString(TrFmt(sDeleteCategoryMsg, "Food", 3)));
        QVERIFY(!form->Store().FindCategory(food));
        QCOMPARE(form->View().CategoryFilter, std::string(kFilterAll));
        QCOMPARE(Part<TNavList>(*form, mainparts::kCategoryNav)->SelectedKey(),
                 QString::fromLatin1(kFilterAll));
        TStore reloaded(DataPath().toStdString());
        reloaded.Load();
        QVERIFY(!reloaded.FindCategory(food));
        // With Taxi and Salary, which were uncategorized already.
        QCOMPARE(reloaded.CountInCategory(0), 5);
        // The list shows them as Uncategorized, with Taxi. All time shows
        // every one.
        QTest::mouseClick(Part<TModernButton>(*form, QByteArray(mainparts::kPeriodPrefix) +
                                                         char('0' + pkAllTime)),
                          Qt::LeftButton);
        auto* list = Part<TExpenseList>(*form, mainparts::kEntryList);
        int uncategorized = 0;
        for (int row = 0; row < int(list->Rows().size()); ++row) {
            const TExpense* entry = list->Rows()[size_t(row)].Entry;
            if (entry && entry->CategoryId == food)
                QFAIL("an entry still names the deleted category");
            if (entry && list->RowText(row).contains(UiText(sUncategorized)))
                ++uncategorized;
        }
        QCOMPARE(uncategorized, 4);
        QCOMPARE(ToastText(*form), UiText(sCategoryDeleted));
    }
};

QTEST_MAIN(TestCategoryCommands)
#include "tst_categorycommands.moc"
