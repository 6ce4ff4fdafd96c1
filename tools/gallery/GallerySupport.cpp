// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/gallery/GallerySupport.h"

#include "tools/gallery/Modes.h"

#include "theme/Palette.h"

#include <QDialog>
#include <QPainter>

#include <algorithm>

namespace gallery {

TSheetPage::TSheetPage(const TMode& mode, QSize size) : FRightToLeft(mode.RightToLeft) {
    setAttribute(Qt::WA_DontShowOnScreen);
    SetFillRole(prPage);
    resize(size);
}

int TSheetPage::Leading(int x, int width) const {
    return FRightToLeft ? this->width() - x - width : x;
}

QImage CaptureDialog(QDialog& dialog, qreal ratio) {
    dialog.setAttribute(Qt::WA_DontShowOnScreen);
    dialog.show();
    QImage image(dialog.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    dialog.render(&image);
    dialog.hide();
    return image;
}

void SaveDialogSheet(const std::vector<QImage>& shots, int columns, qreal ratio,
                     const QString& path) {
    constexpr int kGap = 20;
    const size_t perRow = size_t(std::max(columns, 1));
    // Where each picture goes, row by row, and the size that makes.
    std::vector<QPoint> places;
    int width = 0;
    int y = kGap;
    for (size_t i = 0; i < shots.size(); i += perRow) {
        int x = kGap;
        int rowHeight = 0;
        for (size_t j = i; j < std::min(i + perRow, shots.size()); ++j) {
            const QSize size = shots[j].deviceIndependentSize().toSize();
            places.emplace_back(x, y);
            x += size.width() + kGap;
            rowHeight = std::max(rowHeight, size.height());
        }
        width = std::max(width, x);
        y += rowHeight + kGap;
    }
    QImage sheet(QSize(width, y) * ratio, QImage::Format_ARGB32_Premultiplied);
    sheet.setDevicePixelRatio(ratio);
    sheet.fill(QColor(0x80, 0x80, 0x88));
    QPainter painter(&sheet);
    for (size_t i = 0; i < shots.size(); ++i)
        painter.drawImage(places[i], shots[i]);
    painter.end();
    sheet.save(path);
}

} // namespace gallery
