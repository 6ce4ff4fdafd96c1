// SPDX-License-Identifier: GPL-3.0-or-later
// quorvel-render-icons <folder>: writes the application icon as PNG files in
// the icon theme's layout, <folder>/hicolor/<N>x<N>/apps/quorvel.png, for
// desktops and tools that do not read SVG icons. Run by the build, so the
// installed PNGs are drawn by the same code as the window icon.

#include "app/AppIcon.h"

#include <QDir>
#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorvel-render-icons <folder>\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    for (const int size : kAppIconSizes) {
        const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        const QString file =
            root.filePath(folder + QLatin1Char('/') + QLatin1String(kIconName) + ".png");
        if (!root.mkpath(folder) || !AppIconImage(size).save(file, "PNG")) {
            std::fprintf(stderr, "quorvel-render-icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
