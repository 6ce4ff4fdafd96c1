#include "tools/gallery/DialogSheet.h"

#include <QColor>
#include <QDialog>
#include <QPainter>

#include <algorithm>

namespace gallery {

namespace {

constexpr qreal kRatio = 2.0;
constexpr int kGap = 20;

} // namespace

QImage CaptureDialog(QDialog& dialog) {
    dialog.setAttribute(Qt::WA_DontShowOnScreen);
    dialog.show();
    QImage image(dialog.size() * kRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kRatio);
    dialog.render(&image);
    dialog.hide();
    return image;
}

void SaveDialogSheet(const std::vector<QImage>& shots, int columns, const QString& path) {
    const size_t perRow = size_t(std::max(columns, 1));
    // The size of each row first, then the shots drawn row by row.
    std::vector<QSize> rows;
    int width = 0;
    int height = kGap;
    for (size_t i = 0; i < shots.size(); i += perRow) {
        QSize row(kGap, 0);
        for (size_t j = i; j < std::min(i + perRow, shots.size()); ++j) {
            const QSize size = shots[j].deviceIndependentSize().toSize();
            row.rwidth() += size.width() + kGap;
            row.rheight() = std::max(row.height(), size.height());
        }
        rows.push_back(row);
        width = std::max(width, row.width());
        height += row.height() + kGap;
    }
    QImage sheet(QSize(width, height) * kRatio, QImage::Format_ARGB32_Premultiplied);
    sheet.setDevicePixelRatio(kRatio);
    sheet.fill(QColor(0x80, 0x80, 0x88));
    QPainter painter(&sheet);
    int y = kGap;
    for (size_t r = 0; r < rows.size(); ++r) {
        int x = kGap;
        for (size_t j = r * perRow; j < std::min((r + 1) * perRow, shots.size()); ++j) {
            painter.drawImage(QPoint(x, y), shots[j]);
            x += shots[j].deviceIndependentSize().toSize().width() + kGap;
        }
        y += rows[r].height() + kGap;
    }
    painter.end();
    sheet.save(path);
}

} // namespace gallery
