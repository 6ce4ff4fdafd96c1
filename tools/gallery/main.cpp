#include "tools/gallery/Gallery.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>
#include <vector>

namespace gallery {
namespace {

struct Page {
    const char* Name;
    PageFn Fn;
};

std::vector<Page>& Pages() {
    static std::vector<Page> pages;
    return pages;
}

} // namespace

Registrar::Registrar(const char* name, PageFn fn) { Pages().push_back({name, fn}); }

void SaveWidget(QWidget* widget, const QString& outDir, const QString& fileName,
                qreal devicePixelRatio) {
    widget->ensurePolished();
    QPixmap pixmap(widget->size() * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    widget->render(&pixmap);
    pixmap.save(QDir(outDir).filePath(fileName + ".png"));
}

} // namespace gallery

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: quorvel-gallery <output folder> [page...]\n");
        return 2;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(outDir);
    const QStringList wanted = app.arguments().mid(2);
    for (const auto& page : gallery::Pages()) {
        if (!wanted.isEmpty() && !wanted.contains(QString::fromLatin1(page.Name)))
            continue;
        std::printf("%s\n", page.Name);
        page.Fn(outDir);
    }
    return 0;
}
