// SPDX-License-Identifier: GPL-3.0-or-later
// The high-contrast look: the main controls on every fill (texts in every
// role, buttons of every kind at rest and under the pointer, chips, the
// sidebar's tabs, toggles, input frames, a focus ring), light and dark, left
// to right and right to left; the settings dialog with the switch on; and
// Qt's own widgets (a menu, a tooltip, a selection, the file dialog) in the
// standard and the high-contrast palettes, which they follow.

#include "tools/gallery/Gallery.h"
#include "tools/gallery/GallerySupport.h"
#include "tools/gallery/Modes.h"

#include "controls/Button.h"
#include "controls/InputFrame.h"
#include "controls/StrengthBar.h"
#include "controls/Surface.h"
#include "controls/TextLabel.h"
#include "controls/Toggle.h"
#include "dialogs/SettingsDialog.h"
#include "lang/Language.h"
#include "store/Store.h"
#include "theme/Icons.h"
#include "theme/Palette.h"
#include "theme/UiLanguage.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolTip>

#include <optional>
#include <vector>

namespace {

using gallery::TMode;

// Width of every sheet in logical pixels; the height is only settled in Save, once the number of
// rows is known.
constexpr int kSheetWidth = 860;
constexpr int kPad = 16;
// The title column: each title gets kTitleWidth - kPad after a kPad margin, and the controls start
// at kTitleWidth.
constexpr int kTitleWidth = 120;
constexpr int kRowHeight = 46;
// Column pitch for Place: column n starts 8 + n * 118 from its row's start, so column 3 starts at
// 362.
constexpr int kCellWidth = 118;

// Rows of controls down a page, each with a title at the reading start.
class TSheet {
public:
    // The page starts 100 high only as a placeholder; Save resizes it to fit the rows added.
    explicit TSheet(const TMode& mode) : FPage(mode, QSize(kSheetWidth, 100)) {}

    QWidget* Page() { return &FPage; }

    // A new row; with Fill, a strip of that colour holds its controls.
    QWidget* Row(const QString& title, std::optional<TPaletteRole> fill = std::nullopt) {
        // The first row sits kPad from the top and each later one a full row below, so rows start
        // at 16, 62, 108 and so on.
        FY += FY == 0 ? kPad : kRowHeight;
        auto* label = new TTextLabel(title, &FPage);
        label->SetStyle(TTextStyle(8, prTextMuted).WordWrap());
        label->setGeometry(FPage.Leading(kPad, kTitleWidth - kPad), FY, kTitleWidth - kPad,
                           kRowHeight - 6);
        // Reset on every row, so a row without a fill puts its controls on the page and not on the
        // previous row's strip.
        FStrip = nullptr;
        if (fill) {
            FStrip = new TSurface(&FPage);
            FStrip->SetFillRole(*fill);
            const int width = kSheetWidth - kTitleWidth - kPad;
            // The strip covers the area right of the title column up to a kPad margin, 860 - 120 -
            // 16 = 724 wide, 4 above the row's top and 4 shorter than a row.
            FStrip->setGeometry(FPage.Leading(kTitleWidth, width), FY - 4, width, kRowHeight - 4);
        }
        // The returned widget is the parent the caller must give the row's controls, so that
        // Place's coordinates match it.
        return FStrip ? static_cast<QWidget*>(FStrip) : &FPage;
    }

    // Places a control of the current row in column Column.
    void Place(QWidget* control, int column, int width, int height) {
        const int x = 8 + column * kCellWidth;
        if (FStrip) {
            // Inside a strip the coordinates are the strip's own, so right to left is mirrored
            // here against its width: a 110-wide control in column 0 of the 724-wide strip lands
            // at 724 - 8 - 110 = 606. It is centred vertically in the strip.
            control->setGeometry(UiRightToLeft() ? FStrip->width() - x - width : x,
                                 (FStrip->height() - height) / 2, width, height);
        } else {
            // On the page the column offset is added to the title column and Leading does the
            // mirroring; the control is centred in the row's height less 6, as the title is.
            control->setGeometry(FPage.Leading(kTitleWidth + x, width),
                                 FY + (kRowHeight - 6 - height) / 2, width, height);
        }
    }

    void Save(const QString& outDir, const QString& name, qreal ratio, QWidget* focused) {
        // Last row's top, one row, and the bottom margin.
        FPage.resize(kSheetWidth, FY + kRowHeight + kPad);
        // Focus is given after all rows exist and before rendering, so the focus ring shows in the
        // image.
        if (focused)
            gallery::Focus(&FPage, focused);
        gallery::RenderAt(&FPage, ratio).save(QDir(outDir).filePath(name + ".png"));
    }

private:
    gallery::TSheetPage FPage;
    // The strip of the row being filled, or null when that row has no fill.
    TSurface* FStrip = nullptr;
    // Top of the current row; 0 means no row yet, which Row uses to choose the first offset.
    int FY = 0;
};

TModernButton* NewButton(QWidget* parent, const QString& caption, TButtonKind kind,
                         TIconKind icon = ikNone) {
    auto* button = new TModernButton(caption, kind, parent);
    button->SetIcon(icon);
    return button;
}

// The sheet modes are kModes in high contrast.
TMode HighContrastMode(const TMode& mode) {
    TMode high = mode;
    high.HighContrast = true;
    return high;
}

void ControlsSheet(const QString& outDir, const TMode& mode, qreal ratio) {
    // The palette comes from the high-contrast copy while the sheet and its file name take the
    // plain mode.
    const gallery::TModeScope scope(HighContrastMode(mode));
    TSheet sheet(mode);

    struct TFill {
        const char* Title;
        TPaletteRole Role;
    };
    const TFill fills[] = {{"On the page", prPage},      {"Sidebar", prSidebar},
                           {"Surface", prSurface},       {"Surface-alt", prSurfaceAlt},
                           {"Input", prInput},           {"Accent-soft", prAccentSoft},
                           {"Danger-soft", prDangerSoft}};
    struct TTextRole {
        const char* Caption;
        TPaletteRole Role;
    };
    const TTextRole texts[] = {
        {"Text", prText},     {"Muted text", prTextMuted}, {"Faint text", prTextFaint},
        {"Accent", prAccent}, {"Danger", prDanger},        {"Success +12.50", prSuccess}};
    // One row per fill, each showing all six text roles on that fill, so every pairing of fill and
    // text colour appears once.
    for (const TFill& fill : fills) {
        QWidget* row = sheet.Row(fill.Title, fill.Role);
        int column = 0;
        for (const TTextRole& text : texts) {
            auto* label = new TTextLabel(text.Caption, row);
            label->SetStyle(TTextStyle(9, text.Role));
            sheet.Place(label, column++, kCellWidth - 8, 24);
        }
    }

    struct TKind {
        const char* Caption;
        TButtonKind Kind;
    };
    const TKind kinds[] = {{"Save", bkPrimary},
                           {"Cancel", bkSecondary},
                           {"Edit", bkGhost},
                           {"Delete", bkDangerGhost},
                           {"Delete all", bkDanger}};
    // The same five buttons twice, the second row with the pointer over each.
    for (const bool hover : {false, true}) {
        QWidget* row = sheet.Row(hover ? "Buttons, hovered" : "Buttons");
        int column = 0;
        for (const TKind& kind : kinds) {
            TModernButton* button = NewButton(row, kind.Caption, kind.Kind);
            sheet.Place(button, column++, kCellWidth - 10, 38);
            if (hover)
                gallery::Hover(button);
        }
    }

    QWidget* row = sheet.Row("Chips");
    const char* periods[] = {"Month", "Year", "All time", "Hovered"};
    // The first chip is checked and the fourth hovered; the two in between show the plain state.
    for (int i = 0; i < 4; ++i) {
        TModernButton* chip = NewButton(row, periods[i], bkChip);
        chip->SetChecked(i == 0);
        sheet.Place(chip, i, kCellWidth - 10, 34);
        if (i == 3)
            gallery::Hover(chip);
    }

    row = sheet.Row("Sidebar tabs", prSidebar);
    TModernButton* expenses = NewButton(row, UiText(sTabExpenses), bkChip, ikWallet);
    expenses->SetChecked(true);
    sheet.Place(expenses, 0, kCellWidth - 10, 34);
    sheet.Place(NewButton(row, UiText(sTabIncomes), bkChip, ikTrend), 1, kCellWidth - 10, 34);
    TModernButton* settings = NewButton(row, UiText(sSettings), bkTab, ikGear);
    settings->SetContentAlign(Qt::AlignLeft);
    sheet.Place(settings, 2, kCellWidth - 10, 34);
    TModernButton* hovered = NewButton(row, UiText(sNewCategory), bkTab, ikPlus);
    hovered->SetContentAlign(Qt::AlignLeft);
    // Wider than a column, 148, so the longer caption of this hovered tab fits.
    sheet.Place(hovered, 3, kCellWidth + 30, 34);
    gallery::Hover(hovered);

    row = sheet.Row("Toggles");
    TToggleSwitch* focusedToggle = nullptr;
    const char* toggleCaptions[] = {"Off", "On", "Focused", "Disabled"};
    for (int i = 0; i < 4; ++i) {
        auto* toggle = new TToggleSwitch(toggleCaptions[i], row);
        // On and Focused are checked and Disabled is turned off; the Focused one is kept so Save
        // can give it the keyboard focus.
        toggle->SetChecked(i == 1 || i == 2);
        toggle->setEnabled(i != 3);
        sheet.Place(toggle, i, kCellWidth - 8, 28);
        if (i == 2)
            focusedToggle = toggle;
    }

    row = sheet.Row("Input frames");
    auto* empty = new TInputFrame(row, ikSearch, false, false);
    empty->SetPlaceholder(UiText(sSearchHint));
    // Each frame spans two columns, so the second starts at column 2.
    sheet.Place(empty, 0, 2 * kCellWidth - 8, 42);
    auto* filled = new TInputFrame(row, ikWallet, false, false);
    filled->SetText(QStringLiteral("Lunch with Ana"));
    sheet.Place(filled, 2, 2 * kCellWidth - 8, 42);

    // Two rows, for levels 1 and 3; each shows its level and the next, so levels 1 to 4 appear,
    // and only the first row has a title.
    for (int level = 1; level <= 4; level += 2) {
        row = sheet.Row(level == 1 ? "Strength" : "");
        for (int column = 0; column < 2; ++column) {
            auto* bar = new TStrengthBar(row);
            bar->SetLevel(level + column);
            sheet.Place(bar, 2 * column, 2 * kCellWidth - 20, bar->height());
        }
    }

    sheet.Save(outDir, gallery::SheetName("high-contrast", mode, ratio), ratio, focusedToggle);
}

void SettingsShots(const QString& outDir) {
    for (const TMode& mode : gallery::kModes) {
        const gallery::TModeScope scope(HighContrastMode(mode));
        // The language follows the direction, Arabic for right to left.
        ApplyUiLanguage(mode.RightToLeft ? lgArabic : lgEnglish);
        TStore store("gallery-data.json");
        store.AdminUser = "admin";
        TSettingsDialog dialog(nullptr, store, {ActiveLanguage(), "\u20AC", mode.Dark, true});
        gallery::SaveDialogSheet(
            {gallery::CaptureDialog(dialog, gallery::kDialogRatio)}, 1, gallery::kDialogRatio,
            QDir(outDir).filePath(QString("high-contrast-settings-%1.png").arg(mode.Name)));
    }
    // English again once every mode is done, so later pages start from it.
    ApplyUiLanguage(lgEnglish);
}

// ---- Qt's own widgets -------------------------------------------------------

QImage Shot(QWidget& widget) {
    // The image is in device pixels at kDialogRatio and starts transparent, so whatever the widget
    // leaves unpainted stays clear.
    QImage image(widget.size() * gallery::kDialogRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(gallery::kDialogRatio);
    image.fill(Qt::transparent);
    widget.render(&image);
    return image;
}

QImage MenuShot() {
    QMenu menu;
    QAction* edit = menu.addAction(UiText(sMenuEdit));
    menu.addAction(UiText(sMenuDelete));
    menu.addSeparator();
    menu.addAction(QStringLiteral("Disabled item"))->setEnabled(false);
    menu.setAttribute(Qt::WA_DontShowOnScreen);
    // Popped up off screen so it lays itself out as a real menu; the active action then shows the
    // highlight, and processing events lets that take effect before render.
    menu.popup(QPoint(0, 0));
    menu.setActiveAction(edit);
    QApplication::processEvents();
    QImage image = Shot(menu);
    menu.close();
    return image;
}

QImage ToolTipShot() {
    QWidget anchor;
    anchor.setAttribute(Qt::WA_DontShowOnScreen);
    anchor.resize(10, 10);
    anchor.show();
    // The tooltip needs a shown anchor; Qt puts the text in a separate top-level widget, found
    // below by its class name.
    QToolTip::showText(QPoint(0, 0), UiText(sHighContrastHint), &anchor);
    QApplication::processEvents();
    QImage image;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible())
            image = Shot(*widget);
    QToolTip::hideText();
    return image;
}

QImage SelectionShot() {
    QLineEdit edit(QStringLiteral("Selected text, and more"));
    edit.setAttribute(Qt::WA_DontShowOnScreen);
    edit.resize(260, 32);
    edit.show();
    // Selects the first 13 characters, "Selected text".
    edit.setSelection(0, 13);
    return Shot(edit);
}

QImage FileDialogShot(const QString& folder) {
    QFileDialog dialog(nullptr, UiText(sExportData), folder, QStringLiteral("JSON (*.json)"));
    // The non-native dialog is rendered by Qt's own widgets, so it follows the application palette
    // and can be captured off screen.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setAttribute(Qt::WA_DontShowOnScreen);
    dialog.resize(620, 380);
    dialog.show();
    dialog.selectFile(QStringLiteral("quorvel-data.json"));
    QApplication::processEvents();
    QImage image = Shot(dialog);
    dialog.hide();
    return image;
}

void StockWidgetShots(const QString& outDir) {
    QTemporaryDir folder;
    // Three empty files so the dialog has entries to list; each is created by opening for write
    // and closed when the QFile goes out of scope, and the folder goes away when the function
    // returns.
    for (const char* name : {"data.json", "quorvel-2025-03-07.csv", "quorvel-data.json"}) {
        QFile file(QDir(folder.path()).filePath(QString::fromLatin1(name)));
        file.open(QIODevice::WriteOnly);
    }
    // Four looks, named light, dark, light-hc and dark-hc, light and dark each without and with
    // high contrast, for the stock widgets that follow the palette.
    const TMode looks[] = {{false, false, "light", false},
                           {true, false, "dark", false},
                           {false, false, "light-hc", true},
                           {true, false, "dark-hc", true}};
    for (const TMode& look : looks) {
        const gallery::TModeScope scope(look);
        // The four shots laid out three to a row.
        gallery::SaveDialogSheet(
            {MenuShot(), ToolTipShot(), SelectionShot(), FileDialogShot(folder.path())}, 3,
            gallery::kDialogRatio,
            QDir(outDir).filePath(QString("high-contrast-stock-%1.png").arg(look.Name)));
    }
}

void HighContrastPage(const QString& outDir) {
    // First the control sheets for every mode and sheet ratio, then the settings dialogs, then the
    // stock widgets.
    for (const TMode& mode : gallery::kModes)
        for (const qreal ratio : gallery::kSheetRatios)
            ControlsSheet(outDir, mode, ratio);
    SettingsShots(outDir);
    StockWidgetShots(outDir);
}

} // namespace

QUORVEL_GALLERY("high-contrast", HighContrastPage);
