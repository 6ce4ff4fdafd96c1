// SPDX-License-Identifier: GPL-3.0-or-later
// The icon and colour pickers of the category dialog, in the light and the
// dark theme, left to right and right to left, at each of kSheetRatios: at
// rest, with a hovered cell, with the keyboard focus ring, on the automatic
// colour cell, on a page and on a card.

#include "tools/gallery/Gallery.h"
#include "tools/gallery/GallerySupport.h"
#include "tools/gallery/Modes.h"

#include "controls/IconPicker.h"
#include "controls/Surface.h"
#include "controls/SwatchPicker.h"
#include "theme/Palette.h"

#include <QDir>
#include <QImage>

namespace {

constexpr int kPad = 20;
// The dialog's content width, with the grid's margin on both sides.
const int kPickerWidth = 384 + 2 * TPickerGrid::GridMargin();
constexpr int kIconHeight = 140;
constexpr int kSwatchHeight = 84;
constexpr int kSheetWidth = 2 * 400 + 3 * kPad;
constexpr int kSheetHeight = 2 * (kIconHeight + kSwatchHeight) + 5 * kPad;

QPoint CellCentre(const TPickerGrid* picker, int index) {
    const QPoint centre = picker->CellRect(index).center();
    return QPoint(picker->MirrorX(centre.x()), centre.y());
}

// One column: an icon picker above a swatch picker, on Parent at X.
void Column(QWidget* parent, int x, int y, int iconIndex, int swatchIndex, int hoverIcon,
            int hoverSwatch, TPickerGrid** focusTarget) {
    auto* icons = new TIconPicker(parent);
    icons->setGeometry(x, y, kPickerWidth, kIconHeight);
    icons->SetItemIndex(iconIndex);
    auto* swatches = new TSwatchPicker(parent);
    swatches->setGeometry(x, y + kIconHeight + kPad, kPickerWidth, kSwatchHeight);
    swatches->SetItemIndex(swatchIndex);
    if (hoverIcon >= 0)
        gallery::MoveMouse(icons, CellCentre(icons, hoverIcon));
    if (hoverSwatch >= 0)
        gallery::MoveMouse(swatches, CellCentre(swatches, hoverSwatch));
    if (focusTarget)
        *focusTarget = swatches;
}

void Sheet(const QString& outDir, const gallery::TMode& mode, qreal ratio) {
    const gallery::TModeScope scope(mode);
    gallery::TSheetPage host(mode, QSize(kSheetWidth, kSheetHeight));

    // On the page: at rest with hovers, and on the automatic cell.
    Column(&host, host.Leading(kPad, kPickerWidth), kPad, 5, 7, 2, 3, nullptr);
    const int lower = kIconHeight + kSwatchHeight + 3 * kPad;
    Column(&host, host.Leading(kPad, kPickerWidth), lower, 0, 0, -1, 4, nullptr);

    // On a card, with the focus on the swatches.
    auto* card = new TSurface(&host);
    card->SetFillRole(prSurface);
    card->SetRadius(Scale(16));
    card->SetBorder(true);
    const int cardWidth = kPickerWidth + 2 * kPad;
    card->setGeometry(host.Leading(kPickerWidth + 2 * kPad, cardWidth), kPad / 2, cardWidth,
                      kSheetHeight - kPad);
    TPickerGrid* focused = nullptr;
    Column(card, kPad, kPad, 18, 11, 17, -1, &focused);
    Column(card, kPad, lower, 10, 0, -1, -1, nullptr);
    // Mirror the card's children as a right-to-left dialog would.
    if (mode.RightToLeft) {
        for (QWidget* child : card->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->move(cardWidth - child->x() - child->width(), child->y());
    }

    gallery::Focus(&host, focused);
    gallery::RenderAt(&host, ratio)
        .save(QDir(outDir).filePath(gallery::SheetName("pickers", mode, ratio) + ".png"));
}

void PickersPage(const QString& outDir) {
    for (const gallery::TMode& mode : gallery::kModes)
        for (const qreal ratio : gallery::kSheetRatios)
            Sheet(outDir, mode, ratio);
}

} // namespace

QUORVEL_GALLERY("pickers", PickersPage);
