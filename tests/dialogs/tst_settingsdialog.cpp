// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog driven through its Execute as the settings command
// runs it: what Save and Cancel hand back for the language, the currency,
// the theme and the high contrast, the layout in all three languages, the version line, the names
// assistive tools read, and the account and data buttons.

#include "controls/Button.h"
#include "controls/InputFrame.h"
#include "controls/TextLabel.h"
#include "controls/Toggle.h"
#include "dialogs/SettingsDialog.h"
#include "dialogs/SettingsDialog_p.h"
#include "store/Store.h"
#include "tests/DialogAnswers.h"
#include "tests/LookScope.h"
#include "tests/dialogs/SettingsDialogParts.h"
#include "theme/Icons.h"
#include "theme/Scale.h"
#include "theme/Text.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <string>
#include <vector>

namespace {

// Drives the settings dialog, mostly through the static Execute that the settings command runs,
// with WhenModal handlers acting on the open dialog and closing it. RunDialog and TOutcome package
// one such run: the choice going in, whether Save was pressed, and the data-changed flag Execute
// hands back. The store lives under XDG_DATA_HOME with owner as its admin user. The geometry
// checks compare against design rectangles, built by scaling each design value, and so assume 96
// DPI, where Scale changes nothing. Parts are found by object name through helpers such as Chip,
// CurrencyEdit, DarkToggle and SettingsPart.
QRect DesignRect(int x, int y, int w, int h) {
    return QRect(Scale(x), Scale(y), Scale(w), Scale(h));
}

// What Execute handed back. DataChanged starts different from anything the
// dialog could answer, so an untouched one shows.
struct TOutcome {
    // Set only from Execute's return value, so it is true only when the dialog closed through Save
    // or Enter.
    bool Saved = false;
    // Language, currency, dark theme and high contrast going in; Execute overwrites them in place
    // with what the dialog hands back.
    TSettingsChoice Choice{lgEnglish, "\u20AC", false, false};
    bool DataChanged = true;
};

// Runs the dialog modally with English, "€", the light theme and the
// standard contrast coming in; Action drives the open dialog and must close
// it.
TOutcome RunDialog(TStore& store, std::function<void(TSettingsDialog*)> action) {
    TOutcome outcome;
    // Registered before Execute, whose modal loop blocks until the action closes the dialog; the
    // action runs inside that loop.
    WhenModal<TSettingsDialog>(std::move(action));
    outcome.Saved = TSettingsDialog::Execute(nullptr, store, outcome.Choice, outcome.DataChanged);
    return outcome;
}

} // namespace

class TestSettingsDialog : public QObject {
    Q_OBJECT

    TThemeScope FTheme{false};
    TUiLanguageScope FLanguage{lgEnglish};
    // Kept in the directory named by XDG_DATA_HOME, which initTestCase requires to be set.
    TStore FStore{QDir(qEnvironmentVariable("XDG_DATA_HOME"))
                      .filePath(QStringLiteral("data.json"))
                      .toStdString()};

private slots:
    void initTestCase() {
        QVERIFY(!qEnvironmentVariableIsEmpty("XDG_DATA_HOME"));
        // The account label reads this name back as "Signed in as owner".
        FStore.AdminUser = "owner";
        // When Scale(24) equals 24 no scaling applies, and only then do the pixel rectangles in
        // layout hold.
        if (Scale(24) != 24)
            QSKIP("the geometry cases are written for 96 DPI");
    }

    void saveAndCancel_data();
    void saveAndCancel();
    void longStoredCurrencyIsKept();
    void blankCurrencyIsRefused_data();
    void blankCurrencyIsRefused();
    void totalBudget_data();
    void totalBudget();
    void layout_data();
    void layout();
    void versionLine();
    void accessibility();
    void actionButtonsKeepTheDialogOpen_data();
    void actionButtonsKeepTheDialogOpen();
};

// Each row gives the chip clicked, the text typed into the currency field, the toggles clicked and
// how the dialog closes, then what Execute should hand back.
void TestSettingsDialog::saveAndCancel_data() {
    QTest::addColumn<int>("chip"); // -1: none clicked
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("toggles"); // "dark", "contrast", "both" or none
    QTest::addColumn<QString>("close");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("highContrast");

    const QString euro = QStringLiteral("\u20AC");
    // A null QString, which saveAndCancel takes as "leave the currency field alone".
    const QString none;
    QTest::newRow("Shqip chip, Cancel: the language stays")
        << 1 << none << none << "cancel" << false << int(lgEnglish) << euro << false << false;
    QTest::newRow("Arabic chip, Save")
        << 2 << none << none << "save" << true << int(lgArabic) << euro << false << false;
    QTest::newRow("dark on, Cancel: stays light")
        << -1 << none << "dark"
        << "cancel" << false << int(lgEnglish) << euro << false << false;
    QTest::newRow("dark on, Save") << -1 << none << "dark"
                                   << "save" << true << int(lgEnglish) << euro << true << false;
    QTest::newRow("high contrast on, Cancel: stays off")
        << -1 << none << "contrast"
        << "cancel" << false << int(lgEnglish) << euro << false << false;
    QTest::newRow("high contrast on, Save: the theme stays light")
        << -1 << none << "contrast"
        << "save" << true << int(lgEnglish) << euro << false << true;
    QTest::newRow("both on, Save") << -1 << none << "both"
                                   << "save" << true << int(lgEnglish) << euro << true << true;
    QTest::newRow("padded Lek, Save: trimmed")
        << -1 << "  Lek  " << none << "save" << true << int(lgEnglish) << "Lek" << false << false;
    QTest::newRow("CHF fits") << -1 << "CHF" << none << "save" << true << int(lgEnglish) << "CHF"
                              << false << false;
    // Swiss francs has 12 characters; only the first 8, Swiss fr, are kept.
    QTest::newRow("a long name stops at 8 characters")
        << -1 << "Swiss francs" << none << "save" << true << int(lgEnglish) << "Swiss fr" << false
        << false;
    QTest::newRow("Enter in the currency field saves")
        << -1 << "$" << none << "enter" << true << int(lgEnglish) << "$" << false << false;
    // Every kind of change is made, yet Escape hands back exactly the incoming values.
    QTest::newRow("everything changed, Escape: nothing handed back")
        << 2 << "Lek"
        << "both"
        << "escape" << false << int(lgEnglish) << euro << false << false;
}

void TestSettingsDialog::saveAndCancel() {
    QFETCH(int, chip);
    QFETCH(QString, typed);
    QFETCH(QString, toggles);
    QFETCH(QString, close);
    // Filled inside the modal action while the dialog still exists, then checked after Execute
    // returns.
    std::vector<bool> chipsChecked;
    const TOutcome outcome = RunDialog(FStore, [&](TSettingsDialog* dialog) {
        if (chip >= 0) {
            QTest::mouseClick(Chip(dialog, chip), Qt::LeftButton);
            for (int i = 0; i < kLanguageCount; ++i)
                chipsChecked.push_back(Chip(dialog, i)->Checked());
        }
        QLineEdit* currency = CurrencyEdit(dialog);
        // selectAll makes the typing replace the incoming € instead of adding to it.
        if (!typed.isNull()) {
            currency->selectAll();
            QTest::keyClicks(currency, typed);
        }
        if (toggles == "dark" || toggles == "both")
            QTest::mouseClick(DarkToggle(dialog), Qt::LeftButton);
        if (toggles == "contrast" || toggles == "both")
            QTest::mouseClick(HighContrastToggle(dialog), Qt::LeftButton);
        // enter presses Return inside the currency field; any value other than save, cancel or
        // enter falls through to Escape.
        if (close == "save")
            QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
        else if (close == "cancel")
            QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
        else if (close == "enter")
            QTest::keyClick(currency, Qt::Key_Return);
        else
            QTest::keyClick(currency, Qt::Key_Escape);
    });
    if (chip >= 0) {
        // Exactly the clicked chip is checked.
        QCOMPARE(chipsChecked.size(), size_t(kLanguageCount));
        for (int i = 0; i < kLanguageCount; ++i)
            QCOMPARE(chipsChecked[size_t(i)], i == chip);
    }
    // QTEST compares each value against the current row's column of the given name.
    QTEST(outcome.Saved, "saved");
    QTEST(int(outcome.Choice.Language), "language");
    QTEST(QString::fromStdString(outcome.Choice.Currency), "currency");
    QTEST(outcome.Choice.Dark, "dark");
    QTEST(outcome.Choice.HighContrast, "highContrast");
    // Nothing was imported: reported so on Save and on Cancel alike.
    QVERIFY(!outcome.DataChanged);
}

void TestSettingsDialog::longStoredCurrencyIsKept() {
    // Only an edited data file holds a symbol over the limit; saving the
    // dialog untouched must not cut it.
    TSettingsChoice choice{lgEnglish, "Swiss francs", false, true};
    bool dataChanged = false;
    WhenModal<TSettingsDialog>(
        [](TSettingsDialog* dialog) { QTest::mouseClick(dialog->OkButton(), Qt::LeftButton); });
    // Saved without touching the field, so the over-long stored symbol must come back whole,
    // though typing it would be cut at 8.
    QVERIFY(TSettingsDialog::Execute(nullptr, FStore, choice, dataChanged));
    QCOMPARE(choice.Currency, std::string("Swiss francs"));
    // The untouched high contrast comes back as it went in.
    QVERIFY(choice.HighContrast);
}

void TestSettingsDialog::blankCurrencyIsRefused_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks only") << QStringLiteral("   ");
}

void TestSettingsDialog::blankCurrencyIsRefused() {
    QFETCH(QString, typed);
    // Recorded during the action and asserted afterwards, because a failing QVERIFY inside the
    // lambda would only return from the lambda.
    bool stayedOpen = false;
    bool focusedCurrency = false;
    const TOutcome outcome = RunDialog(FStore, [&](TSettingsDialog* dialog) {
        QLineEdit* currency = CurrencyEdit(dialog);
        currency->clear();
        QTest::keyClicks(currency, typed);
        auto* toggle = DarkToggle(dialog);
        // Focus is moved away first, so finding it on the currency field after Save shows that the
        // refusal put it there.
        toggle->setFocus(Qt::OtherFocusReason);
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
        stayedOpen = dialog->isVisible() && dialog->result() != mrOk;
        focusedCurrency = dialog->focusWidget() == currency;
        // Only the focus moved: no message box opened over the dialog.
        stayedOpen = stayedOpen && QApplication::activeModalWidget() == dialog;
        // For the blanks row the spaces stay in the field, and trimming on save reduces the text
        // to Lek; for the empty row the text is just Lek.
        QTest::keyClicks(currency, QStringLiteral("Lek"));
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
    });
    QVERIFY(stayedOpen);
    QVERIFY(focusedCurrency);
    QVERIFY(outcome.Saved);
    QCOMPARE(outcome.Choice.Currency, std::string("Lek"));
}

// Budgets are in hundredths. In English, 1,500 saves 150000. In Albanian, where the dot groups
// digits and the comma marks decimals, 2.500,75 saves 250075. In Arabic, 99.5 saves 9950. An
// existing 200000 shows as 2000.00 or 2000,00, without grouping.
void TestSettingsDialog::totalBudget_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<qlonglong>("before");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");   // replaces the field's text; "-" leaves it
    QTest::addColumn<qlonglong>("saved"); // -1: refused first
    const auto row = [](const char* name, TLanguage language, qlonglong before, const char* shown,
                        const char* typed, qlonglong saved) {
        QTest::newRow(name) << int(language) << before << QString::fromUtf8(shown)
                            << QString::fromUtf8(typed) << saved;
    };
    row("none stays none", lgEnglish, 0, "", "-", 0);
    row("kept as it was", lgEnglish, 200000, "2000.00", "-", 200000);
    row("a new total", lgEnglish, 0, "", "1,500", 150000);
    row("emptied: none", lgEnglish, 200000, "2000.00", "", 0);
    // Letters, zero, a negative amount and exponent notation are each refused.
    row("letters refused", lgEnglish, 0, "", "much", -1);
    row("zero refused", lgEnglish, 200000, "2000.00", "0.00", -1);
    row("Albanian", lgAlbanian, 200000, "2000,00", "2.500,75", 250075);
    row("Albanian, refused", lgAlbanian, 0, "", "-1", -1);
    row("Arabic", lgArabic, 200000, "2000.00", "99.5", 9950);
    row("Arabic, refused", lgArabic, 0, "", "1e3", -1);
}

void TestSettingsDialog::totalBudget() {
    QFETCH(int, language);
    QFETCH(qlonglong, before);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(qlonglong, saved);
    const TUiLanguageScope uiLanguage{TLanguage(language)};
    bool refused = false;
    TOutcome outcome;
    // Set before Execute so the field opens showing it.
    outcome.Choice.TotalBudget = before;
    WhenModal<TSettingsDialog>([&](TSettingsDialog* dialog) {
        auto* field = SettingsPart<TInputFrame>(dialog, settingsparts::kBudgetEdit);
        auto* error = SettingsPart<TTextLabel>(dialog, settingsparts::kBudgetError);
        QCOMPARE(field->Text(), shown);
        // The edit inside the frame carries the budget's name for assistive tools.
        QCOMPARE(field->Edit()->accessibleName(), UiText(sTotalMonthlyBudget));
        if (typed != "-") {
            field->Edit()->clear();
            QTest::keyClicks(field->Edit(), typed);
        }
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
        if (saved < 0) {
            // Refused as an entry's amount is, the focus on the field; an
            // edit clears the message, an empty field means none.
            refused = dialog->isVisible() && error->Caption() == UiText(sErrAmount) &&
                      dialog->focusWidget() == field->Edit();
            // A lone space counts as blank, which means no budget, so the second Save succeeds
            // with 0.
            field->Edit()->clear();
            QTest::keyClicks(field->Edit(), " ");
            QVERIFY(error->Caption().isEmpty());
            QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
        }
    });
    // Called directly rather than through RunDialog, so the incoming budget can be set first.
    outcome.Saved = TSettingsDialog::Execute(nullptr, FStore, outcome.Choice, outcome.DataChanged);
    QVERIFY(outcome.Saved);
    QCOMPARE(refused, saved < 0);
    // A refused row ends on the blank field, so it saves 0, as every "none" row does.
    QCOMPARE(outcome.Choice.TotalBudget, int64_t(saved < 0 ? 0 : saved));
}

void TestSettingsDialog::layout_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("English, left to right") << int(lgEnglish);
    QTest::newRow("Albanian, left to right") << int(lgAlbanian);
    QTest::newRow("Arabic, right to left") << int(lgArabic);
}

void TestSettingsDialog::layout() {
    QFETCH(int, language);
    // Only Arabic mirrors the layout.
    const bool rightToLeft = language == lgArabic;
    const TUiLanguageScope uiLanguage{TLanguage(language)};
    // Albanian, Lek, dark on and contrast off going in, so the checks can tell incoming values
    // from defaults.
    TSettingsDialog dialog(nullptr, FStore, {lgAlbanian, "Lek", true, false});
    // The dialog is shown but kept off screen, so geometry and focus are settled without a visible
    // window.
    dialog.setAttribute(Qt::WA_DontShowOnScreen);
    dialog.show();
    // Compared unscaled; initTestCase skips these cases whenever Scale is not the identity.
    QCOMPARE(dialog.size(), QSize(480, 616));

    // Design rectangles, built left to right and mirrored once when shown.
    const auto placed = [&](int x, int y, int w, int h) {
        // Mirrored within the 480-wide dialog: chip 0, at x 28 and 136 wide, lands at 480 - 28 -
        // 136 = 316 in right to left.
        return DesignRect(rightToLeft ? 480 - x - w : x, y, w, h);
    };
    for (int i = 0; i < kLanguageCount; ++i) {
        TModernButton* chip = Chip(&dialog, i);
        // Chips sit at x 28, 172 and 316, each 136 wide with 8 between them.
        QCOMPARE(chip->geometry(), placed(28 + i * 144, 98, 136, 36));
        QCOMPARE(chip->Kind(), bkChip);
        QCOMPARE(chip->Checked(), i == int(lgAlbanian));
    }
    auto* currency = SettingsPart<TInputFrame>(&dialog, settingsparts::kCurrencyEdit);
    QCOMPARE(currency->geometry(), placed(28, 176, 200, 42));
    QCOMPARE(currency->Icon(), ikWallet);
    QCOMPARE(currency->Text(), QStringLiteral("Lek"));
    // Focus opens on the currency edit.
    QCOMPARE(dialog.focusWidget(), currency->Edit());
    // The total budget beside it, its error line in the gap below.
    auto* budget = SettingsPart<TInputFrame>(&dialog, settingsparts::kBudgetEdit);
    QCOMPARE(budget->geometry(), placed(252, 176, 200, 42));
    QCOMPARE(SettingsPart<TTextLabel>(&dialog, settingsparts::kBudgetError)->geometry(),
             placed(252, 219, 200, 17));
    // The two toggles share a row; each caption fits its half in every
    // language (the track and its gap take the first 48 pixels).
    auto* dark = DarkToggle(&dialog);
    auto* contrast = HighContrastToggle(&dialog);
    QCOMPARE(dark->geometry(), placed(28, 238, 200, 28));
    QCOMPARE(contrast->geometry(), placed(252, 238, 200, 28));
    QVERIFY(dark->Checked());
    QVERIFY(!contrast->Checked());
    QCOMPARE(dark->x() < contrast->x(), !rightToLeft);
    for (TToggleSwitch* toggle : {dark, contrast})
        QVERIFY2(MeasureText(toggle->Caption(), TTextFont(10)) <= toggle->width() - Scale(48),
                 qPrintable(toggle->Caption()));
    auto* account = SettingsPart<TTextLabel>(&dialog, settingsparts::kAccountLabel);
    QCOMPARE(account->geometry(), placed(30, 310, 424, 22));
    QCOMPARE(account->Caption(), QString::fromStdString(TrFmt(sSignedInAs, "owner")));

    auto* login = SettingsPart<TModernButton>(&dialog, settingsparts::kChangeLoginButton);
    auto* exportButton = SettingsPart<TModernButton>(&dialog, settingsparts::kExportButton);
    auto* importButton = SettingsPart<TModernButton>(&dialog, settingsparts::kImportButton);
    // Button widths follow their captions, so only positions, heights and icons are fixed here.
    QCOMPARE(login->geometry(), placed(28, 338, login->width(), 40));
    QCOMPARE(login->Icon(), ikKey);
    QCOMPARE(exportButton->geometry(), placed(28, 462, exportButton->width(), 40));
    QCOMPARE(exportButton->Icon(), ikDownload);
    QCOMPARE(importButton->geometry(),
             placed(28 + exportButton->width() + 10, 462, importButton->width(), 40));
    QCOMPARE(importButton->Icon(), ikFolder);
    // In Arabic the import button stands to the left of the export button;
    // in every language both fit the content's width.
    QCOMPARE(importButton->x() < exportButton->x(), rightToLeft);
    // 424 is the content width: 480 minus 28 on each side.
    QVERIFY(exportButton->width() + Scale(10) + importButton->width() <= Scale(424));
    QCOMPARE(SettingsPart<TTextLabel>(&dialog, settingsparts::kVersionLabel)->geometry(),
             placed(30, 526, 424, 20));

    // The check-marked Save button in the button row.
    TModernButton* save = dialog.OkButton();
    QCOMPARE(save->Icon(), ikCheck);
    QCOMPARE(save->Kind(), bkPrimary);
    // Save ends 24 design pixels from the right edge; mirrored, it starts 24 from the left.
    QCOMPARE(save->geometry(), placed(480 - 24 - save->width(), 552, save->width(), 40));
}

void TestSettingsDialog::versionLine() {
    TSettingsDialog dialog(nullptr, FStore, {lgEnglish, "\u20AC", false, false});
    auto* version = SettingsPart<TTextLabel>(&dialog, settingsparts::kVersionLabel);
    // The caption is fixed text; the other checks make it a small, faint, regular-weight,
    // left-aligned line.
    QCOMPARE(version->Caption(),
             QStringLiteral("Quorvel 1.0.0  \u00B7  Zelvane (zelvane.example)"));
    QCOMPARE(version->FontSize(), 8);
    QCOMPARE(version->ColorRole(), prTextFaint);
    QVERIFY(!version->Bold());
    // Only the horizontal alignment bits are compared.
    QCOMPARE(version->Alignment() & Qt::AlignHorizontal_Mask, Qt::Alignment(Qt::AlignLeft));
}

void TestSettingsDialog::accessibility() {
    // High contrast on and dark off going in, so the checked states below reflect this choice.
    TSettingsDialog dialog(nullptr, FStore, {lgEnglish, "\u20AC", false, true});
    const auto name = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    QCOMPARE(name(&dialog), QStringLiteral("Settings"));

    // A language chip reads as a checkable button, with the group's name, Language, as its
    // description.
    QAccessibleInterface* english = QAccessible::queryAccessibleInterface(Chip(&dialog, 0));
    QCOMPARE(english->role(), QAccessible::Button);
    QCOMPARE(english->text(QAccessible::Name), QStringLiteral("English"));
    QCOMPARE(english->text(QAccessible::Description), QStringLiteral("Language"));
    QVERIFY(english->state().checkable && english->state().checked);
    QVERIFY(!QAccessible::queryAccessibleInterface(Chip(&dialog, 1))->state().checked);
    QCOMPARE(name(Chip(&dialog, 2)), QString::fromUtf8("العربية"));

    // The field is named by its caption, not by the example in its placeholder.
    QCOMPARE(name(CurrencyEdit(&dialog)), QStringLiteral("Currency"));
    QAccessibleInterface* dark = QAccessible::queryAccessibleInterface(DarkToggle(&dialog));
    QCOMPARE(dark->role(), QAccessible::CheckBox);
    QCOMPARE(dark->text(QAccessible::Name), QStringLiteral("Dark theme"));
    QAccessibleInterface* contrast =
        QAccessible::queryAccessibleInterface(HighContrastToggle(&dialog));
    QCOMPARE(contrast->role(), QAccessible::CheckBox);
    QCOMPARE(contrast->text(QAccessible::Name), QStringLiteral("High contrast"));
    QCOMPARE(contrast->text(QAccessible::Description),
             QStringLiteral("Stronger colours for text and borders"));
    QVERIFY(contrast->state().checked);
    QVERIFY(!dark->state().checked);
    QCOMPARE(name(SettingsPart<TModernButton>(&dialog, settingsparts::kChangeLoginButton)),
             QStringLiteral("Change username or password"));
    QCOMPARE(name(SettingsPart<TModernButton>(&dialog, settingsparts::kExportButton)),
             QStringLiteral("Export data"));
    QCOMPARE(name(SettingsPart<TModernButton>(&dialog, settingsparts::kImportButton)),
             QStringLiteral("Import data"));
    // The account label reads as static text naming the admin user set in initTestCase.
    QAccessibleInterface* account = QAccessible::queryAccessibleInterface(
        SettingsPart<TTextLabel>(&dialog, settingsparts::kAccountLabel));
    QCOMPARE(account->role(), QAccessible::StaticText);
    QCOMPARE(account->text(QAccessible::Name), QStringLiteral("Signed in as owner"));
}

void TestSettingsDialog::actionButtonsKeepTheDialogOpen_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("fileQuestion"); // the kind of file dialog it may ask
    // -1 matches no mode, so changing the login must ask no file question; the loop at the end
    // passes only because asked stays empty.
    QTest::newRow("change login") << QString(settingsparts::kChangeLoginButton) << -1;
    QTest::newRow("export") << QString(settingsparts::kExportButton) << int(TFileDialogMode::Save);
    QTest::newRow("import") << QString(settingsparts::kImportButton) << int(TFileDialogMode::Open);
}

void TestSettingsDialog::actionButtonsKeepTheDialogOpen() {
    // Every file dialog is cancelled and every box the action opens over the
    // settings dialog is cancelled too: then nothing may change, the
    // settings dialog stays open, and it reports no data change.
    QFETCH(QString, button);
    QFETCH(int, fileQuestion);
    std::vector<int> asked;
    // Every file question gets an empty path, as if cancelled, and its mode is recorded.
    const TFileDialogScope files([&](TFileDialogMode mode, const TFileQuestion&) {
        asked.push_back(int(mode));
        return QString();
    });
    const std::string userBefore = FStore.AdminUser;
    bool stayedOpen = false;
    QStringList boxes;
    const TOutcome outcome = RunDialog(FStore, [&](TSettingsDialog* dialog) {
        // Tracks the dialog in case the action deletes it; every later use checks the guard first.
        QPointer<TSettingsDialog> guard(dialog);
        // Queued before the click. If the click opens a modal box, that box's event loop runs the
        // timer, which rejects the box. The timer fires once, so it rejects only the box that is
        // active at that moment.
        QTimer::singleShot(0, dialog, [dialog, &boxes] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (box && box != dialog) {
                boxes << box->windowTitle();
                box->reject();
            }
        });
        QTest::mouseClick(dialog->findChild<TModernButton*>(button), Qt::LeftButton);
        // Let the cancelling timer run when the action opened nothing.
        QCoreApplication::processEvents();
        stayedOpen = guard && dialog->isVisible();
        if (guard)
            QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
    });
    QVERIFY(stayedOpen);
    QVERIFY(!outcome.Saved);
    QVERIFY(!outcome.DataChanged);
    QCOMPARE(FStore.AdminUser, userBefore);
    // No success box for a login that did not change.
    QVERIFY(!boxes.contains(QString::fromStdString(Tr(sLoginChanged))));
    // Every recorded question must be of the mode this action is expected to ask.
    for (int mode : asked)
        QCOMPARE(mode, fileQuestion);
}

QTEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"
