// SPDX-License-Identifier: GPL-3.0-or-later
#include "theme/Scale.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
constexpr double kDesignDpi = 96.0;
}

double ScreenLogicalDpi() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return kDesignDpi;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : kDesignDpi;
}

int ScaleAtDpi(int px, double dpi) {
    if (dpi == kDesignDpi)
        return px;
    const double v = double(px) * dpi / kDesignDpi;
    return int(v >= 0 ? v + 0.5 : v - 0.5);
}

int Scale(int px) {
    return ScaleAtDpi(px, ScreenLogicalDpi());
}

int DesignPixels(int pixels) {
    const double dpi = ScreenLogicalDpi();
    return dpi > 0 ? int(double(pixels) * kDesignDpi / dpi) : pixels;
}
