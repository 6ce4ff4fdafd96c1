// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/gallery/Gallery.h"
#include "tools/gallery/Modes.h"

#include "theme/Palette.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace gallery {
namespace {

struct Page {
    const char* Name;
    PageFn Fn;
};

std::vector<Page>& Pages() {
    // A function-local static is built on first use, so registrars in other files' static
    // initialisers never reach an unconstructed vector, whatever order those files start in.
    static std::vector<Page> pages;
    return pages;
}

} // namespace

Registrar::Registrar(const char* name, PageFn fn) {
    // Pages keep the order in which they registered; the run and the usage list follow it.
    Pages().push_back({name, fn});
}

void SaveWidget(QWidget* widget, const QString& outDir, const QString& fileName,
                qreal devicePixelRatio) {
    widget->ensurePolished();
    // The pixmap is sized in physical pixels, and the ratio set on it makes render draw logical
    // coordinates scaled to fit.
    QPixmap pixmap(widget->size() * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    widget->render(&pixmap);
    pixmap.save(QDir(outDir).filePath(fileName + ".png"));
}

QString SheetName(const QString& base, const TMode& mode, qreal ratio) {
    const QString name = base + "-" + QString::fromLatin1(mode.Name);
    // Ratio 2 gives the bare name. Any other ratio adds a suffix: 1 gives "-1x", 1.5 gives
    // "-1.5x".
    if (ratio == 2.0)
        return name;
    return name + "-" + QString::number(ratio) + "x";
}

QImage RenderAt(QWidget* widget, qreal ratio) {
    // toSize rounds the scaled size. The image is filled with the page colour first, because a new
    // QImage is uninitialised and render paints only what the widgets draw.
    QImage image((QSizeF(widget->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Palette(prPage));
    widget->render(&image);
    return image;
}

TModeScope::TModeScope(const TMode& mode)
    : FDark(IsDarkTheme()), FHighContrast(IsHighContrast()), FRightToLeft(UiRightToLeft()) {
    SetHighContrast(mode.HighContrast);
    SetTheme(mode.Dark);
    SetUiRightToLeft(mode.RightToLeft);
}

TModeScope::~TModeScope() {
    SetHighContrast(FHighContrast);
    SetTheme(FDark);
    SetUiRightToLeft(FRightToLeft);
}

void Hover(QWidget* control) {
    const QPointF at(5, 5);
    // The enter point is fixed at (5,5) in the control's coordinates.
    QEnterEvent enter(at, at, control->mapToGlobal(at));
    QApplication::sendEvent(control, &enter);
}

void MoveMouse(QWidget* control, const QPoint& at) {
    QMouseEvent move(QEvent::MouseMove, at, control->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(control, &move);
}

void PressLeft(QWidget* control) {
    const QPointF at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, control->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(control, &press);
}

void Focus(QWidget* host, QWidget* control) {
    // The host must be shown and active for setFocus to take effect. processEvents delivers the
    // focus events before anything renders.
    host->setAttribute(Qt::WA_DontShowOnScreen);
    host->show();
    host->activateWindow();
    QApplication::setActiveWindow(host);
    control->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

} // namespace gallery

int main(int argc, char** argv) {
    // Only when the user set no platform: the offscreen one lets the tool run without a display.
    // It must be set before QApplication is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // An option is never taken for the output folder: "--help" would
    // otherwise become a folder full of pictures.
    const QString first = argc >= 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    // With no argument, or a first argument starting with "-", the usage goes to stdout with exit
    // 0 for --help or -h; otherwise it goes to stderr with exit 2.
    if (first.isEmpty() || first.startsWith(QLatin1Char('-'))) {
        const bool asked = first == QLatin1String("--help") || first == QLatin1String("-h");
        std::FILE* out = asked ? stdout : stderr;
        std::fprintf(out, "usage: quorvel-gallery <output folder> [page...]\npages:");
        for (const auto& page : gallery::Pages())
            std::fprintf(out, " %s", page.Name);
        std::fprintf(out, "\n");
        return asked ? 0 : 2;
    }
    const QString outDir = first;
    // Every page name is checked before the folder is created, so one unknown name ends the run
    // with nothing written.
    const QStringList wanted = app.arguments().mid(2);
    for (const QString& name : wanted) {
        const bool known = std::any_of(gallery::Pages().begin(), gallery::Pages().end(),
                                       [&](const auto& page) { return name == page.Name; });
        if (!known) {
            std::fprintf(stderr, "unknown page: %s\n", qPrintable(name));
            return 2;
        }
    }
    // mkpath also creates any missing parent folders.
    QDir().mkpath(outDir);
    for (const auto& page : gallery::Pages()) {
        // Pages run in registration order, not in the order named, and a name given twice runs
        // once.
        if (!wanted.isEmpty() && !wanted.contains(QString::fromLatin1(page.Name)))
            continue;
        std::printf("%s\n", page.Name);
        page.Fn(outDir);
    }
    return 0;
}
