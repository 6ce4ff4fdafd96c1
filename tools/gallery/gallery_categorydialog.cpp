// SPDX-License-Identifier: GPL-3.0-or-later
// The category dialog in the light and the dark theme, left to right and
// (in Arabic) right to left, at twice the pixel density: a new category with
// its empty name (the preview shows the hint), and an edited one on the
// automatic colour with a refused name and the focus on the icon picker.

#include "tools/gallery/Gallery.h"
#include "tools/gallery/Modes.h"

#include "controls/IconPicker.h"
#include "controls/InputFrame.h"
#include "controls/SwatchPicker.h"
#include "controls/TextLabel.h"
#include "dialogs/CategoryDialog.h"
#include "lang/Language.h"
#include "store/Store.h"
#include "theme/Palette.h"
#include "theme/UiLanguage.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

namespace {

constexpr qreal kRatio = 2.0;
constexpr int kGap = 20;

QImage Capture(TCategoryDialog& dialog, QWidget* focus) {
    dialog.setAttribute(Qt::WA_DontShowOnScreen);
    dialog.show();
    if (focus) {
        QApplication::setActiveWindow(&dialog);
        focus->setFocus(Qt::TabFocusReason);
    }
    QImage image(dialog.size() * kRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kRatio);
    dialog.render(&image);
    dialog.hide();
    return image;
}

void Sheet(const QString& outDir, const gallery::TMode& mode) {
    const gallery::TModeScope scope(mode);
    const TLanguage before = ActiveLanguage();
    ApplyUiLanguage(mode.RightToLeft ? lgArabic : lgEnglish);

    TStore store("unused.json");
    store.AddCategory("Groceries", "cart", "#123456", false);

    TCategory fresh;
    fresh.Id = -1;
    fresh.Icon = "tag";
    TCategoryDialog added(nullptr, store, fresh, true);
    const QImage first = Capture(added, nullptr);

    TCategory edited;
    edited.Assign(store.CategoryAt(0));
    TCategoryDialog editing(nullptr, store, edited, false);
    editing.ErrorLabel()->SetCaption(UiText(sErrNameTaken));
    const QImage second = Capture(editing, editing.IconPicker());

    const QSize size = first.deviceIndependentSize().toSize();
    QImage sheet(QSize(3 * kGap + 2 * size.width(), 2 * kGap + size.height()) * kRatio,
                 QImage::Format_ARGB32_Premultiplied);
    sheet.setDevicePixelRatio(kRatio);
    sheet.fill(QColor(0x80, 0x80, 0x88));
    QPainter painter(&sheet);
    painter.drawImage(QPoint(kGap, kGap), first);
    painter.drawImage(QPoint(2 * kGap + size.width(), kGap), second);
    painter.end();
    sheet.save(QDir(outDir).filePath(QString("category-dialog-%1.png").arg(mode.Name)));
    ApplyUiLanguage(before);
}

void CategoryDialogPage(const QString& outDir) {
    for (const gallery::TMode& mode : gallery::kModes)
        Sheet(outDir, mode);
}

} // namespace

QUORVEL_GALLERY("category-dialog", CategoryDialogPage);
