// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quorvel-gallery renders controls offscreen into PNG files so they can be
// looked at. Each family of controls has its own gallery_*.cpp that registers
// a page with QUORVEL_GALLERY; a page writes its PNG files into the folder.

#include <QString>
#include <QWidget>

namespace gallery {

using PageFn = void (*)(const QString& outDir);

struct Registrar {
    Registrar(const char* name, PageFn fn);
};

// Grabs the widget (already sized) at the given device pixel ratio and
// saves it as <outDir>/<fileName>.png.
void SaveWidget(QWidget* widget, const QString& outDir, const QString& fileName,
                qreal devicePixelRatio = 1.0);

} // namespace gallery

#define QUORVEL_GALLERY_CONCAT2(a, b) a##b
#define QUORVEL_GALLERY_CONCAT(a, b) QUORVEL_GALLERY_CONCAT2(a, b)
#define QUORVEL_GALLERY(name, fn)                                                                  \
    static ::gallery::Registrar QUORVEL_GALLERY_CONCAT(galleryRegistrar_, __LINE__)(name, fn)
