// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppIcon.h"

#include "theme/BrandLogo.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

QImage AppIconImage(int size) {
    if (size <= 0)
        return QImage();
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A very large size can fail to allocate; the null image is then returned unpainted.
    if (image.isNull())
        return image;
    // A new QImage's pixels are uninitialised, so the fill supplies the transparent background the
    // logo is drawn over.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    DrawBrandLogo(painter, 0, 0, float(size));
    // Painting ends here, before the image is returned, while the painter still refers to it.
    painter.end();
    return image;
}

QIcon AppIcon() {
    QIcon icon;
    // Each size gets its own pixmap, drawn at that size rather than scaled from a larger one.
    for (const int size : kAppIconSizes)
        icon.addPixmap(QPixmap::fromImage(AppIconImage(size)));
    return icon;
}

void SetDesktopIdentity() {
    QGuiApplication::setWindowIcon(AppIcon());
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
}
