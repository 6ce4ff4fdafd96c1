// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/IconPicker.h"
#include "controls/InputFrame.h"
#include "controls/SwatchPicker.h"
#include "controls/TextLabel.h"
#include "dialogs/CategoryDialog.h"
#include "dialogs/CategoryPreview.h"
#include "lang/Language.h"
#include "store/Store.h"
#include "tests/DialogAnswers.h"
#include "tests/LookScope.h"
#include "theme/Palette.h"
#include "theme/UiLanguage.h"

#include <QLineEdit>
#include <QPointer>
#include <QtTest>

namespace {

// A store with the expense categories Food and Éclair and the income
// category Salary.
struct TSampleStore {
    TStore Store{"unused.json"};
    int32_t FoodId;
    int32_t SalaryId;

    TSampleStore() {
        // The new category's Id is kept for later lookups and budgets.
        FoodId = Store.AddCategory("Food", "food", "#F97316", false).Id;
        // An expense with a non-ASCII first letter and no colour.
        Store.AddCategory("\xC3\x89"
                          "clair",
                          "coffee", "", false);
        SalaryId = Store.AddCategory("Salary", "work", "#10B981", true).Id;
    }
};

// Cancels the dialog when an answer leaves it open, also when a failed
// check left the answer early, so the command under test returns.
class TCloseWhenDone {
public:
    // The QPointer becomes null if the dialog is destroyed, so the destructor never touches a
    // deleted dialog.
    explicit TCloseWhenDone(QDialog* dialog) : FDialog(dialog) {}
    ~TCloseWhenDone() {
        // Only a dialog still shown is rejected, which ends its modal loop so that Execute returns
        // even after a failed check left the answer early.
        if (FDialog && FDialog->isVisible())
            FDialog->reject();
    }
    TCloseWhenDone(const TCloseWhenDone&) = delete;
    TCloseWhenDone& operator=(const TCloseWhenDone&) = delete;

private:
    QPointer<QDialog> FDialog;
};

// Replaces the name field's text by typing, as the user would.
void TypeName(TCategoryDialog* dialog, const QString& text) {
    QLineEdit* edit = dialog->NameField()->Edit();
    // Clears the old text by keys, so that the dialog sees the change as an edit.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // QTest types ASCII only; other letters arrive as key events with text.
    for (const QChar ch : text) {
        // ASCII goes through keyClick; any other character is sent as a key event that carries the
        // character as its text.
        if (ch.unicode() < 128)
            QTest::keyClick(edit, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// Pixels of the preview's text area within a few units of Colour.
int TextPixelsNear(TCategoryPreview* preview, const QColor& colour) {
    // Renders the preview into an image off screen so its pixels can be read.
    QImage image(preview->size(), QImage::Format_ARGB32_Premultiplied);
    preview->render(&image);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Columns from Scale(68) to Scale(12) before the right edge, which leaves the left part of
        // the preview out of the count.
        for (int x = Scale(68); x < image.width() - Scale(12); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The sum of the red, green and blue differences must be under 12: a pixel off by 5, 4
            // and 2 (11) counts, one off by 6, 4 and 2 (12) does not.
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) <
                12)
                ++count;
        }
    }
    return count;
}

} // namespace

class TestCategoryDialog : public QObject {
    Q_OBJECT

    // Every test runs in the light theme and in English unless it says.
    const TThemeScope FTheme{false};
    const TUiLanguageScope FLanguage{lgEnglish};

private slots:
    void nameRule_data();
    void nameRule();
    void newCategoryStartsOnTheFirstSwatch();
    void foreignColourOpensOnAutomaticAndSavesTheNameColour();
    void previewFollowsTheName();
    void nameHoldsFortyCharacters();
    void longerStoredNameIsKept();
    void layout_data();
    void layout();
    void budgetRule_data();
    void budgetRule();
    void incomeCategoryHasNoBudget();
};

void TestCategoryDialog::nameRule_data() {
    QTest::addColumn<QString>("edit"); // "" for a new category, else whose copy
    QTest::addColumn<bool>("income");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enter");    // Enter in the field rather than a click on Save
    QTest::addColumn<QString>("error"); // empty when saved
    QTest::addColumn<QString>("saved");
    // The texts are taken in the current UI language, so the rows compare against what the dialog
    // shows.
    const QString taken = UiText(sErrNameTaken);
    const QString empty = UiText(sCannotBeEmpty);
    // Names are compared ignoring case and surrounding blanks, and only within the same kind:
    // income and expense names do not clash.
    QTest::newRow("food taken by an expense") << "" << false << "food" << false << taken << "";
    QTest::newRow("FOOD taken") << "" << false << "FOOD" << true << taken << "";
    QTest::newRow("padded Food taken") << "" << false << "  Food\t " << false << taken << "";
    QTest::newRow("Food free for an income") << "" << true << "Food" << false << ""
                                             << "Food";
    QTest::newRow("Salary taken for an income") << "" << true << "salary" << true << taken << "";
    QTest::newRow("Salary free for an expense") << "" << false << "Salary" << false << ""
                                                << "Salary";
    // When editing, the category's own name does not count as taken, so a change of case alone is
    // saved.
    QTest::newRow("own name in another case") << "food" << false << "FOOD" << true << ""
                                              << "FOOD";
    QTest::newRow("own name padded") << "food" << false << " Food " << false << ""
                                     << "Food";
    // Ignoring case makes ÉCLAIR match Éclair.
    QTest::newRow("another's name") << "food" << false
                                    << QString::fromUtf8("\xC3\x89"
                                                         "CLAIR")
                                    << false << taken << "";
    // Yet é and É count as different letters, so éclair is free.
    QTest::newRow("É and é differ") << "" << false
                                    << QString::fromUtf8("\xC3\xA9"
                                                         "clair")
                                    << false << ""
                                    << QString::fromUtf8("\xC3\xA9"
                                                         "clair");
    // An empty name is refused whether Return or Save is used.
    QTest::newRow("empty") << "" << false << "" << true << empty << "";
    QTest::newRow("blanks only") << "food" << false << "   " << false << empty << "";
}

void TestCategoryDialog::nameRule() {
    QFETCH(QString, edit);
    QFETCH(bool, income);
    QFETCH(QString, typed);
    QFETCH(bool, enter);
    QFETCH(QString, error);
    QFETCH(QString, saved);
    TSampleStore sample;
    TCategory category;
    // "food" edits a copy of the stored Food; any other value starts a new category with Id -1.
    if (edit == "food")
        category.Assign(*sample.Store.FindCategory(sample.FoodId));
    else {
        category.Id = -1;
        category.Icon = "tag";
        category.IsIncome = income;
    }
    // Kept to show that a refused dialog leaves the caller's category untouched.
    const std::string nameBefore = category.Name;

    bool stayedOpen = false;
    // The answer runs while Execute below is showing the dialog.
    WhenModal<TCategoryDialog>([&](TCategoryDialog* dialog) {
        const TCloseWhenDone closer(dialog);
        TypeName(dialog, typed);
        if (enter)
            QTest::keyClick(dialog->NameField()->Edit(), Qt::Key_Return);
        else
            QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
        // A saved name closes the dialog, so there is nothing more to check inside.
        if (error.isEmpty())
            return;
        // Refused: the dialog stays with the reason, the focus in the name.
        stayedOpen = dialog->isVisible();
        QCOMPARE(dialog->ErrorLabel()->Caption(), error);
        QCOMPARE(dialog->focusWidget(), dialog->NameField()->Edit());
        // Any edit of the name empties the message.
        QTest::keyClicks(dialog->NameField()->Edit(), "x");
        QVERIFY(dialog->ErrorLabel()->Caption().isEmpty());
        // Escape cancels the dialog, so Execute returns false for refused rows.
        QTest::keyClick(dialog->NameField()->Edit(), Qt::Key_Escape);
    });
    // The last argument is true for a new category.
    const bool result = TCategoryDialog::Execute(nullptr, sample.Store, category, edit.isEmpty());

    // Execute returns true exactly when the name was saved.
    QCOMPARE(result, error.isEmpty());
    if (error.isEmpty()) {
        QCOMPARE(QString::fromStdString(category.Name), saved);
    } else {
        QVERIFY(stayedOpen);
        // A refused and then cancelled dialog leaves the caller's name as it was.
        QCOMPARE(category.Name, nameBefore);
    }
}

void TestCategoryDialog::newCategoryStartsOnTheFirstSwatch() {
    TSampleStore sample;
    TCategory category;
    category.Id = -1;
    category.Icon = "tag"; // not a stored icon name: the first icon
    WhenModal<TCategoryDialog>([&](TCategoryDialog* dialog) {
        const TCloseWhenDone closer(dialog);
        QCOMPARE(dialog->windowTitle(), UiText(sNewCategory));
        // Index 0 is the automatic colour, so a new category starts on 1, the first swatch,
        // #6366F1.
        QCOMPARE(dialog->SwatchPicker()->ItemIndex(), 1);
        QCOMPARE(dialog->IconPicker()->ItemIndex(), 0);
        QCOMPARE(dialog->Preview()->TileColor(), QColor("#6366F1"));
        // Icon index 0 is the food icon, which is what gets saved below.
        QCOMPARE(dialog->Preview()->Icon(), ikFood);
        QCOMPARE(dialog->focusWidget(), dialog->NameField()->Edit());
        QTest::keyClicks(dialog->NameField()->Edit(), "Travel");
        QTest::keyClick(dialog->NameField()->Edit(), Qt::Key_Return);
    });
    QVERIFY(TCategoryDialog::Execute(nullptr, sample.Store, category, true));
    QCOMPARE(category.Name, std::string("Travel"));
    QCOMPARE(category.Icon, std::string("food"));
    QCOMPARE(category.Color, std::string("#6366F1"));
    // Execute leaves the Id as it was given.
    QCOMPARE(category.Id, -1);
}

void TestCategoryDialog::foreignColourOpensOnAutomaticAndSavesTheNameColour() {
    TSampleStore sample;
    TCategory& food = *sample.Store.FindCategory(sample.FoodId);
    // A colour that is no swatch, an empty one and one that cannot be parsed all open on the
    // automatic entry.
    for (const char* stored : {"#123456", "", "not a colour"}) {
        food.Color = stored;
        // Stored in upper case, yet matched to icon index 4 and saved as "car".
        food.Icon = "CAR";
        TCategory copy;
        copy.Assign(food);
        WhenModal<TCategoryDialog>([&](TCategoryDialog* dialog) {
            const TCloseWhenDone closer(dialog);
            QCOMPARE(dialog->windowTitle(), UiText(sEditCategory));
            QCOMPARE(dialog->SwatchPicker()->ItemIndex(), 0);
            QCOMPARE(dialog->IconPicker()->ItemIndex(), 4);
            // On automatic the tile takes the colour derived from the name.
            QCOMPARE(dialog->Preview()->TileColor(), NameColor(QString("Food")));
            QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
        });
        QVERIFY(TCategoryDialog::Execute(nullptr, sample.Store, copy, false));
        // The derived colour is what is saved, written as hex.
        QCOMPARE(QString::fromStdString(copy.Color), ColorToHex(NameColor(QString("Food"))));
        QCOMPARE(copy.Icon, std::string("car"));
        QCOMPARE(copy.Name, std::string("Food"));
    }
}

void TestCategoryDialog::previewFollowsTheName() {
    TSampleStore sample;
    TCategory category;
    category.Assign(*sample.Store.FindCategory(sample.FoodId));
    // No stored colour, so the tile follows the name.
    category.Color = "";
    WhenModal<TCategoryDialog>([&](TCategoryDialog* dialog) {
        const TCloseWhenDone closer(dialog);
        TCategoryPreview* preview = dialog->Preview();
        QLineEdit* edit = dialog->NameField()->Edit();
        edit->clear();
        // Empty: the hint in the faint colour, no text in the text colour.
        QCOMPARE(preview->NameText(), QString());
        // More than 20 pixels in the faint colour show the hint is drawn.
        QVERIFY(TextPixelsNear(preview, Palette(prTextFaint)) > 20);
        QCOMPARE(TextPixelsNear(preview, Palette(prText)), 0);
        // Every keystroke recolours the tile with the name's colour.
        QString typed;
        for (const QChar ch : QString("Groceries")) {
            QTest::keyClick(edit, ch.toLatin1());
            typed += ch;
            QCOMPARE(preview->NameText(), typed);
            QCOMPARE(preview->TileColor(), NameColor(typed));
        }
        QVERIFY(TextPixelsNear(preview, Palette(prText)) > 20);
        // A picked swatch and icon take over.
        dialog->SwatchPicker()->SetItemIndex(3);
        dialog->IconPicker()->SetItemIndex(5);
        QCOMPARE(preview->TileColor(), QColor("#EC4899"));
        QCOMPARE(preview->Icon(), ikPlane);
        // Escape cancels, so the typed name is not saved and Food stays.
        QTest::keyClick(edit, Qt::Key_Escape);
    });
    QVERIFY(!TCategoryDialog::Execute(nullptr, sample.Store, category, false));
    QCOMPARE(category.Name, std::string("Food"));
}

void TestCategoryDialog::nameHoldsFortyCharacters() {
    TSampleStore sample;
    TCategory category;
    category.Id = -1;
    WhenModal<TCategoryDialog>([&](TCategoryDialog* dialog) {
        const TCloseWhenDone closer(dialog);
        // 45 characters typed, only 40 kept by the field.
        TypeName(dialog, QString(45, QChar('w')));
        QCOMPARE(dialog->NameField()->Text().size(), 40);
        QTest::keyClick(dialog->NameField()->Edit(), Qt::Key_Return);
    });
    QVERIFY(TCategoryDialog::Execute(nullptr, sample.Store, category, true));
    QCOMPARE(category.Name, std::string(40, 'w'));
}

void TestCategoryDialog::longerStoredNameIsKept() {
    TSampleStore sample;
    TCategory category;
    // An Id not in the store, with a 50-character name.
    category.Id = 999;
    category.Name = std::string(50, 'n');
    category.Icon = "food";
    WhenModal<TCategoryDialog>([&](TCategoryDialog* dialog) {
        const TCloseWhenDone closer(dialog);
        // Return with no edit saves the stored name whole; the 40-character limit does not cut it.
        QTest::keyClick(dialog->NameField()->Edit(), Qt::Key_Return);
    });
    QVERIFY(TCategoryDialog::Execute(nullptr, sample.Store, category, false));
    QCOMPARE(category.Name, std::string(50, 'n'));
}

void TestCategoryDialog::layout_data() {
    QTest::addColumn<bool>("arabic");
    QTest::addColumn<bool>("income");
    QTest::newRow("English") << false << false;
    QTest::newRow("Arabic") << true << false;
    QTest::newRow("English, income") << false << true;
}

void TestCategoryDialog::layout() {
    // The client is 440 x 596, with an expense category's budget row 670
    // high; the pickers' cells land on the content column, mirrored with
    // everything else in Arabic.
    QFETCH(bool, arabic);
    QFETCH(bool, income);
    // The sizes below are pixels at 96 DPI, where Scale changes nothing.
    if (Scale(40) != 40)
        QSKIP("written for 96 DPI");
    const TUiLanguageScope language(arabic ? lgArabic : lgEnglish);
    TSampleStore sample;
    TCategory category;
    category.Id = -1;
    category.IsIncome = income;
    TCategoryDialog dialog(nullptr, sample.Store, category, true);
    // Lays the dialog out and shows it without a window on screen.
    dialog.setAttribute(Qt::WA_DontShowOnScreen);
    dialog.show();
    // An expense is 74 pixels taller (670 − 596) for its budget row.
    QCOMPARE(dialog.size(), QSize(440, income ? 596 : 670));
    if (!income) {
        const QRect field = dialog.BudgetField()->geometry();
        QCOMPARE(field.top(), 526);
        // In Arabic the 200-wide field sits against the right margin: 440 − 28 − 200 = 212.
        QCOMPARE(field.left(), arabic ? 440 - 28 - 200 : 28);
        QVERIFY(dialog.ErrorLabel()->y() >= field.bottom());
    }
    const auto cellLeft = [&](TPickerGrid* picker) {
        const QRect cell = picker->CellRect(0);
        // In Arabic the cell is measured from the picker's right edge, so a right-to-left cell
        // lines up with the 28-pixel margin like an English one.
        const int left = arabic ? picker->width() - cell.left() - cell.width() : cell.left();
        return picker->x() + left;
    };
    // Icon cells are 40 wide, so in Arabic the first starts at 440 − 28 − 40 = 372; swatch cells
    // are 34 wide, which gives 378.
    QCOMPARE(cellLeft(dialog.IconPicker()), arabic ? 440 - 28 - 40 : 28);
    QCOMPARE(dialog.IconPicker()->y() + dialog.IconPicker()->CellRect(0).top(), 252);
    QCOMPARE(cellLeft(dialog.SwatchPicker()), arabic ? 440 - 28 - 34 : 28);
    QCOMPARE(dialog.SwatchPicker()->y() + dialog.SwatchPicker()->CellRect(0).top(), 420);
    // All rows fit: 3 of icons, 2 of swatches.
    QCOMPARE(dialog.IconPicker()->Columns(), 8);
    // With 8 columns cell 18 is in the third row, and it must end inside the picker.
    QVERIFY(dialog.IconPicker()->CellRect(18).bottom() < dialog.IconPicker()->height());
    QCOMPARE(dialog.SwatchPicker()->Columns(), 9);
    // With 9 columns cell 11 is in the second row.
    QVERIFY(dialog.SwatchPicker()->CellRect(11).bottom() < dialog.SwatchPicker()->height());
    // Margins of 28 on both sides of 384 make 440, so the rectangle is the same mirrored or not.
    QCOMPARE(dialog.Preview()->geometry(), QRect(28, 72, 384, 64));
    // Only in Arabic must Save sit left of Cancel; in English this check always passes.
    QVERIFY(dialog.OkButton()->x() < dialog.CancelButton()->x() || !arabic);
    dialog.hide();
}

// Lets TLanguage be a column type in the data rows.
Q_DECLARE_METATYPE(TLanguage)

void TestCategoryDialog::budgetRule_data() {
    QTest::addColumn<TLanguage>("language");
    QTest::addColumn<qlonglong>("before"); // the category's budget when the dialog opens
    QTest::addColumn<QString>("shown");    // what the field then holds
    QTest::addColumn<QString>("typed");    // replaces it; "-" leaves it
    QTest::addColumn<qlonglong>("saved");  // -1: refused
    const auto row = [](const char* name, TLanguage language, qlonglong before, const char* shown,
                        const char* typed, qlonglong saved) {
        QTest::newRow(name) << language << before << QString::fromUtf8(shown)
                            << QString::fromUtf8(typed) << saved;
    };
    // Budgets are held in hundredths: 40000 is shown as 400.00.
    row("kept as it was", lgEnglish, 40000, "400.00", "-", 40000);
    row("none stays none", lgEnglish, 0, "", "-", 0);
    row("emptied: none", lgEnglish, 40000, "400.00", "", 0);
    row("blanks: none", lgEnglish, 40000, "400.00", "   ", 0);
    // In English the comma groups thousands and the dot starts the cents: 1,250.5 is 125050.
    row("a new amount", lgEnglish, 0, "", "1,250.5", 125050);
    // A comma followed by two digits is read as the decimal mark: 12,50 is 1250.
    row("a comma before the cents", lgEnglish, 0, "", "12,50", 1250);
    row("letters refused", lgEnglish, 40000, "400.00", "12a", -1);
    row("zero refused", lgEnglish, 0, "", "0", -1);
    row("a sign refused", lgEnglish, 0, "", "-5", -1);
    // Thirteen digits is more than the field accepts.
    row("too many digits refused", lgEnglish, 0, "", "1234567890123", -1);
    // Albanian swaps the marks: the comma starts the cents and the dot groups thousands.
    row("Albanian", lgAlbanian, 40000, "400,00", "1.250,5", 125050);
    row("Albanian, refused", lgAlbanian, 0, "", "x", -1);
    // Arabic shows and reads the dot as the decimal mark.
    row("Arabic", lgArabic, 40000, "400.00", "7.25", 725);
    // 0,00 is zero, and zero is refused.
    row("Arabic, refused", lgArabic, 0, "", "0,00", -1);
}

void TestCategoryDialog::budgetRule() {
    QFETCH(TLanguage, language);
    QFETCH(qlonglong, before);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(qlonglong, saved);
    const TUiLanguageScope scope(language);
    TSampleStore sample;
    // Stored first, so the dialog opens showing it.
    sample.Store.SetBudget(sample.FoodId, before);
    TCategory category;
    category.Assign(*sample.Store.FindCategory(sample.FoodId));

    bool refusedAsAnEntryAmount = false;
    WhenModal<TCategoryDialog>([&](TCategoryDialog* dialog) {
        const TCloseWhenDone closer(dialog);
        TInputFrame* field = dialog->BudgetField();
        QVERIFY(field);
        QCOMPARE(field->Text(), shown);
        QCOMPARE(field->Edit()->accessibleName(), UiText(sMonthlyBudget));
        if (typed != "-") {
            field->Edit()->selectAll();
            QTest::keyClick(field->Edit(), Qt::Key_Delete);
            QTest::keyClicks(field->Edit(), typed);
        }
        // Return in the budget field submits the dialog, as Save would.
        QTest::keyClick(field->Edit(), Qt::Key_Return);
        if (saved >= 0)
            return;
        // Refused as the entry dialog refuses an amount, the focus on the field.
        refusedAsAnEntryAmount = dialog->isVisible() &&
                                 dialog->ErrorLabel()->Caption() == UiText(sErrAmount) &&
                                 dialog->focusWidget() == field->Edit();
        // Typing again empties the message.
        QTest::keyClicks(field->Edit(), "1");
        QVERIFY(dialog->ErrorLabel()->Caption().isEmpty());
        QTest::keyClick(field->Edit(), Qt::Key_Escape);
    });
    // A sentinel: Execute must write the budget only when it saves.
    int64_t budget = 77;
    const bool result = TCategoryDialog::Execute(nullptr, sample.Store, category, false, &budget);
    QCOMPARE(result, saved >= 0);
    if (saved >= 0) {
        QCOMPARE(budget, int64_t(saved));
    } else {
        QVERIFY(refusedAsAnEntryAmount);
        QCOMPARE(budget, int64_t(77));
    }
}

void TestCategoryDialog::incomeCategoryHasNoBudget() {
    TSampleStore sample;
    TCategory category;
    category.Assign(*sample.Store.FindCategory(sample.SalaryId));
    WhenModal<TCategoryDialog>([&](TCategoryDialog* dialog) {
        const TCloseWhenDone closer(dialog);
        // An income category has no budget field at all.
        QVERIFY(!dialog->BudgetField());
        QTest::keyClick(dialog->NameField()->Edit(), Qt::Key_Return);
    });
    int64_t budget = 77;
    QVERIFY(TCategoryDialog::Execute(nullptr, sample.Store, category, false, &budget));
    // Saving an income category writes a budget of 0 over the sentinel.
    QCOMPARE(budget, int64_t(0));
}

QTEST_MAIN(TestCategoryDialog)
#include "tst_categorydialog.moc"
