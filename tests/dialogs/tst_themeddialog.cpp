// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Button.h"
#include "controls/TextLabel.h"
#include "dialogs/ThemedDialog.h"
#include "lang/Language.h"
#include "tests/DialogAnswers.h"
#include "tests/LookScope.h"
#include "theme/Icons.h"
#include "theme/Palette.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// A small editing dialog as the concrete dialogs build it: a title, one
// captioned single-line field, a multi-line note, an error label and the
// button row with a validating OK handler.
class TSampleDialog : public TThemedDialog {
public:
    // Built at 400 by 100; FitClientHeight later sets the real height. Positions are design units
    // that Scale converts to pixels. Because a handler is given, OK does not close the dialog
    // itself: Validate decides. The true argument adds a Cancel button.
    TSampleDialog() : TThemedDialog(nullptr, "New expense", 400, 100) {
        AddTitleLabel("New expense", 344);
        FCaption = AddCaptionLine("Amount", 72, 340);
        FField = new QLineEdit(this);
        FField->setGeometry(Scale(28), Scale(94), Scale(344), Scale(30));
        FNote = new QPlainTextEdit(this);
        FNote->setGeometry(Scale(28), Scale(134), Scale(344), Scale(60));
        FError = AddErrorLabel(200, 344);
        FitClientHeight(222);
        AddButtons(
            "Save", bkPrimary, [this](QObject*) { Validate(); }, true);
        // Gives OK its check icon and a width of at least 110, then places it again.
        StyleOkButtonWithCheck();
    }

    // When the field is empty, it shows the error, puts the focus back on the field and leaves the
    // dialog open; otherwise it closes with mrOk.
    void Validate() {
        ++FValidations;
        if (FField->text().isEmpty()) {
            FError->SetCaption("This cannot be empty.");
            FField->setFocus();
            return;
        }
        done(mrOk);
    }

    TTextLabel* FCaption = nullptr;
    QLineEdit* FField = nullptr;
    QPlainTextEdit* FNote = nullptr;
    TTextLabel* FError = nullptr;
    // Counts the calls to Validate, so tests can tell whether a key went through validation.
    int FValidations = 0;
};

// Opens the dialog window-modally (no nested loop) and gives it the focus.
void OpenAndFocus(QDialog& dialog, QWidget* focus) {
    dialog.open();
    // Making the dialog the active window lets the key clicks that follow reach it.
    QApplication::setActiveWindow(&dialog);
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
}

// Converts a design rectangle to pixels the way the dialog places its widgets.
QRect DesignRect(int x, int y, int w, int h) {
    return QRect(Scale(x), Scale(y), Scale(w), Scale(h));
}

} // namespace

class TestThemedDialog : public QObject {
    Q_OBJECT

private slots:
    // Runs once. The cases compare raw pixel numbers such as 500 - 24 - 100, so they only hold
    // when Scale is the identity; QSKIP here skips the whole test case.
    void initTestCase() {
        SetTheme(false);
        SetCurrentLanguage(lgEnglish);
        if (Scale(24) != 24)
            QSKIP("the geometry cases are written for 96 DPI");
    }

    void createDialog();
    void buttonRow();
    void editingConventions();
    void enterRouting_data();
    void enterRouting();
    void enterValidatesAndKeepsTheDialogOpen();
    void escapeCancels();
    void mirroredOnceOnShow();
    void themedConfirm_data();
    void themedConfirm();
    void themedMessage_data();
    void themedMessage();
    void accessibility();
};

void TestThemedDialog::createDialog() {
    // The dialog has a fixed size, with no minimise or maximise buttons, and the page colour as
    // its background.
    TThemedDialog dialog(nullptr, "Settings", 440, 210);
    QCOMPARE(dialog.windowTitle(), QString("Settings"));
    QCOMPARE(dialog.size(), QSize(440, 210));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint));
    QCOMPARE(dialog.palette().color(QPalette::Window), Palette(prPage));

    TTextLabel* wrapped =
        dialog.AddLabel("Body", 24, 58, 392, 80, TTextStyle(10, prTextMuted).WordWrap());
    TTextLabel* single = dialog.AddLabel("Title", 24, 22, 392, 30, TTextStyle(13, prDanger).Bold());
    QCOMPARE(wrapped->geometry(), DesignRect(24, 58, 392, 80));
    // The word-wrapped label is aligned to the top; the single-line label is centred vertically.
    QCOMPARE(wrapped->Alignment() & Qt::AlignVertical_Mask, Qt::Alignment(Qt::AlignTop));
    QVERIFY(wrapped->WordWrap());
    QCOMPARE(single->Alignment() & Qt::AlignVertical_Mask, Qt::Alignment(Qt::AlignVCenter));
    QVERIFY(single->Bold());
    QCOMPARE(single->FontSize(), 13);
    QCOMPARE(single->ColorRole(), prDanger);
    QCOMPARE(single->parentWidget(), &dialog);
}

void TestThemedDialog::buttonRow() {
    TThemedDialog dialog(nullptr, "Import", 500, 300);
    dialog.AddButtons("OK", bkPrimary, nullptr, true);
    TModernButton* ok = dialog.OkButton();
    TModernButton* cancel = dialog.CancelButton();
    QVERIFY(ok && cancel);
    // Bottom right: 24 from the edges, 40 high, at least 100 wide.
    QCOMPARE(ok->geometry(), QRect(500 - 24 - 100, 300 - 24 - 40, 100, 40));
    QCOMPARE(ok->Kind(), int(bkPrimary));
    QCOMPARE(ok->ModalResult(), int(mrOk));
    // Cancel ends 10 pixels left of OK: 376 - 10 - 100 = 266.
    QCOMPARE(cancel->geometry(), QRect(376 - 10 - 100, 236, 100, 40));
    QCOMPARE(cancel->Kind(), int(bkSecondary));
    QCOMPARE(cancel->ModalResult(), int(mrCancel));
    QCOMPARE(cancel->Caption(), QString::fromStdString(Tr(sCancel)));

    // A long caption makes the OK button wider; Cancel stays 10 to its left.
    TThemedDialog wide(nullptr, "Import", 500, 300);
    wide.AddButtons(
        "Replace all categories and entries", bkDanger, [](QObject*) {}, false);
    QVERIFY(wide.OkButton()->width() > 100);
    QCOMPARE(wide.OkButton()->x() + wide.OkButton()->width(), 500 - 24);
    QCOMPARE(wide.OkButton()->ModalResult(), 0); // the handler decides
    QVERIFY(!wide.CancelButton());
}

void TestThemedDialog::editingConventions() {
    TSampleDialog dialog;
    // Client height: last content position plus 92.
    QCOMPARE(dialog.height(), 222 + 92);
    QCOMPARE(dialog.FCaption->Caption(), QString("AMOUNT"));
    // The caption is upper-cased and placed at x 30, slightly inside the field's x of 28.
    QCOMPARE(dialog.FCaption->geometry(), DesignRect(30, 72, 340, 20));
    QCOMPARE(dialog.FError->geometry(), DesignRect(28, 200, 344, 22));
    QCOMPARE(dialog.FError->ColorRole(), prDanger);
    QVERIFY(dialog.FError->Caption().isEmpty());
    // The check-marked OK button: at least 110 wide, placed again.
    TModernButton* ok = dialog.OkButton();
    QCOMPARE(ok->Icon(), int(ikCheck));
    QVERIFY(ok->width() >= 110);
    QCOMPARE(ok->x() + ok->width(), 400 - 24);
    // OK sits 64 above the bottom: 314 - 64 = 250.
    QCOMPARE(ok->y(), dialog.height() - 64);
    QCOMPARE(dialog.CancelButton()->x() + dialog.CancelButton()->width(), ok->x() - 10);

    // Upper-cased by Unicode's rules: "ë" too; Arabic has no capitals.
    QCOMPARE(dialog.AddCaptionLine("Përshkrimi", 0, 100)->Caption(), QString("PËRSHKRIMI"));
    const QString arabic = QString::fromUtf8("الوصف");
    QCOMPARE(dialog.AddCaptionLine(arabic, 0, 100)->Caption(), arabic);
}

void TestThemedDialog::enterRouting_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("validations");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("open");
    // Each row gives the focused widget, then the expected validation count, the expected result,
    // and whether the dialog stays open after Enter.
    QTest::newRow("single-line field: Enter validates like OK")
        << "field" << 1 << int(mrOk) << false;
    QTest::newRow("Cancel focused: Enter presses Cancel")
        << "cancel" << 0 << int(mrCancel) << false;
    QTest::newRow("OK focused: Enter presses OK once") << "ok" << 1 << int(mrOk) << false;
    QTest::newRow("multi-line editor: Enter stays in the editor")
        << "note" << 0 << int(mrNone) << true;
}

void TestThemedDialog::enterRouting() {
    QFETCH(QString, focus);
    QFETCH(int, validations);
    QFETCH(int, result);
    QFETCH(bool, open);
    TSampleDialog dialog;
    // The text is not empty, so any Enter that reaches Validate closes the dialog with mrOk.
    dialog.FField->setText("12.50");
    QWidget* target = focus == "field"    ? static_cast<QWidget*>(dialog.FField)
                      : focus == "cancel" ? static_cast<QWidget*>(dialog.CancelButton())
                      : focus == "ok"     ? static_cast<QWidget*>(dialog.OkButton())
                                          : static_cast<QWidget*>(dialog.FNote);
    OpenAndFocus(dialog, target);
    QCOMPARE(dialog.focusWidget(), target);
    // The result is cleared first, so the value checked afterwards comes from the key alone.
    dialog.setResult(mrNone);

    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(dialog.FValidations, validations);
    QCOMPARE(dialog.result(), result);
    QCOMPARE(dialog.isVisible(), open);
    if (focus == "note")
        QCOMPARE(dialog.FNote->toPlainText(), QString("\n"));
}

void TestThemedDialog::enterValidatesAndKeepsTheDialogOpen() {
    TSampleDialog dialog;
    OpenAndFocus(dialog, dialog.FField);
    dialog.setResult(mrNone);
    // The field is still empty, so validation fails: the error shows and the dialog stays open.
    QTest::keyClick(dialog.FField, Qt::Key_Enter); // the keypad's Enter
    QCOMPARE(dialog.FValidations, 1);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.FError->Caption(), QString("This cannot be empty."));

    QTest::keyClicks(dialog.FField, "7");
    // After typing "7", the second Enter validates and closes.
    QTest::keyClick(dialog.FField, Qt::Key_Return);
    QCOMPARE(dialog.FValidations, 2);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(mrOk));
}

void TestThemedDialog::escapeCancels() {
    // Also while the field holds input that would not validate.
    TSampleDialog dialog;
    OpenAndFocus(dialog, dialog.FField);
    // Escape closes with mrCancel and never calls Validate.
    QTest::keyClick(dialog.FField, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(mrCancel));
    QCOMPARE(dialog.FValidations, 0);

    TSampleDialog fromNote;
    OpenAndFocus(fromNote, fromNote.FNote);
    // In the multi-line note, Escape cancels too.
    QTest::keyClick(fromNote.FNote, Qt::Key_Escape);
    QCOMPARE(fromNote.result(), int(mrCancel));
}

void TestThemedDialog::mirroredOnceOnShow() {
    const TLanguageScope arabic(lgArabic);
    const TDirectionScope direction(true);
    TThemedDialog dialog(nullptr, "Settings", 440, 210);
    TTextLabel* label = dialog.AddLabel("Name", 30, 20, 100, 20, TTextStyle(8, prTextMuted).Bold());
    dialog.AddButtons("OK", bkPrimary, nullptr, true);
    // Building the dialog does not mirror it; mirroring happens on show.
    QVERIFY(!dialog.Mirrored());
    QCOMPARE(label->x(), 30); // built left to right

    dialog.show();
    QVERIFY(dialog.Mirrored());
    // After mirroring, the label's x is 440 - 30 - 100 = 310.
    QCOMPARE(label->x(), 440 - 30 - 100);
    // OK at the bottom left, Cancel to its right.
    QCOMPARE(dialog.OkButton()->x(), 24);
    QCOMPARE(dialog.CancelButton()->x(), 24 + 100 + 10);

    dialog.hide();
    // A second show must not mirror again, which would move the label back to 30.
    dialog.show();
    QCOMPARE(label->x(), 440 - 30 - 100);
    QCOMPARE(dialog.OkButton()->x(), 24);

    // Left to right nothing moves.
    SetUiRightToLeft(false);
    TThemedDialog english(nullptr, "Settings", 440, 210);
    TTextLabel* plain =
        english.AddLabel("Name", 30, 20, 100, 20, TTextStyle(8, prTextMuted).Bold());
    english.show();
    QVERIFY(!english.Mirrored());
    QCOMPARE(plain->x(), 30);
}

void TestThemedDialog::themedConfirm_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("the window's close box") << "close" << false;
    QTest::newRow("Escape") << "escape" << false;
    QTest::newRow("the Cancel button") << "cancel" << false;
    QTest::newRow("the action button") << "action" << true;
    QTest::newRow("Enter on the focused action button") << "enter" << true;
}

void TestThemedDialog::themedConfirm() {
    QFETCH(QString, way);
    QFETCH(bool, confirmed);
    QWidget owner;
    bool seen = false;
    // Registered before ThemedConfirm, which blocks until the box closes. seen proves that the
    // handler ran.
    WhenModal<TThemedDialog>([&](TThemedDialog* box) {
        seen = true;
        QCOMPARE(box->windowTitle(), QString("Delete category?"));
        QCOMPARE(box->OkButton()->Kind(), int(bkDanger));
        QCOMPARE(box->OkButton()->Caption(), QString("Delete"));
        QVERIFY(box->CancelButton());
        if (way == "close") {
            box->close();
        } else if (way == "escape") {
            QTest::keyClick(box, Qt::Key_Escape);
        } else if (way == "cancel") {
            QTest::mouseClick(box->CancelButton(), Qt::LeftButton);
        } else if (way == "action") {
            QTest::mouseClick(box->OkButton(), Qt::LeftButton);
        } else {
            box->OkButton()->setFocus();
            QTest::keyClick(box->OkButton(), Qt::Key_Return);
        }
    });
    const bool result =
        ThemedConfirm(&owner, "Delete category?", "\"Food\" will be deleted.", "Delete", true);
    QVERIFY(seen);
    QCOMPARE(result, confirmed);
}

void TestThemedDialog::themedMessage_data() {
    QTest::addColumn<bool>("isError");
    QTest::addColumn<int>("titleRole");
    QTest::newRow("error: title in the danger colour") << true << int(prDanger);
    QTest::newRow("information: title in the text colour") << false << int(prText);
}

void TestThemedDialog::themedMessage() {
    QFETCH(bool, isError);
    QFETCH(int, titleRole);
    const QString body = "Could not write the file /tmp/x/data.json.tmp";
    // Built and never shown, so its parts can be inspected: one title label and one body label.
    auto box = BuildMessageDialog(nullptr, "Saving failed", body, isError);
    QCOMPARE(box->size(), QSize(440, 210));
    QVERIFY(!box->CancelButton());
    QCOMPARE(box->OkButton()->Caption(), QString::fromStdString(Tr(sOK)));
    const auto labels = box->findChildren<TTextLabel*>();
    QCOMPARE(labels.size(), 2);
    QCOMPARE(labels[0]->Caption(), QString("Saving failed"));
    // The title colour follows isError.
    QCOMPARE(labels[0]->ColorRole(), TPaletteRole(titleRole));
    QCOMPARE(labels[1]->Caption(), body);
    QVERIFY(labels[1]->WordWrap());
    QCOMPARE(labels[1]->geometry(), DesignRect(24, 58, 392, 80));

    // The real box returns once it is closed, whichever way.
    bool seen = false;
    WhenModal<TThemedDialog>([&](TThemedDialog* shown) {
        seen = true;
        QTest::mouseClick(shown->OkButton(), Qt::LeftButton);
    });
    // The real call blocks until the registered handler clicks OK.
    ThemedMessage(nullptr, "Saving failed", body, isError);
    QVERIFY(seen);
}

void TestThemedDialog::accessibility() {
    auto box = BuildConfirmDialog(nullptr, "Replace all data?", "Your 3 entries will be replaced.",
                                  "Replace all", true);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box.get());
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Dialog);
    // The name comes from the title and the description from the body text.
    QCOMPARE(iface->text(QAccessible::Name), QString("Replace all data?"));
    QCOMPARE(iface->text(QAccessible::Description), QString("Your 3 entries will be replaced."));

    TThemedDialog untitled(nullptr, QString(), 300, 200);
    // Even with an empty title, the dialog gets a non-empty accessible name.
    QVERIFY(!QAccessible::queryAccessibleInterface(&untitled)->text(QAccessible::Name).isEmpty());
    untitled.AddButtons("OK", bkPrimary, nullptr, true);
    for (QWidget* button : {static_cast<QWidget*>(untitled.OkButton()),
                            static_cast<QWidget*>(untitled.CancelButton())}) {
        QAccessibleInterface* b = QAccessible::queryAccessibleInterface(button);
        QCOMPARE(b->role(), QAccessible::Button);
        QVERIFY(!b->text(QAccessible::Name).isEmpty());
    }
}

QTEST_MAIN(TestThemedDialog)
#include "tst_themeddialog.moc"
