// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window benchmarks share: reading N and an application on the
// offscreen platform, so they need no display.

#include "bench/Bench.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace bench {

// N from the first argument; 0 after printing the usage when it is missing
// or not a positive number.
inline long CountArgument(const std::vector<std::string>& args, const char* usage) {
    const long count = args.empty() ? 0 : std::atol(args[0].c_str());
    if (count <= 0)
        std::fprintf(stderr, "usage: quorvel-bench %s\n", usage);
    return count;
}

// A QApplication on the offscreen platform unless another one was asked for.
class TOffscreenApp {
public:
    TOffscreenApp() : FApp(ChoosePlatform(FArgc), FArgv) {}

private:
    static int& ChoosePlatform(int& argc) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return argc;
    }

    int FArgc = 1;
    char FName[14] = "quorvel-bench";
    char* FArgv[2] = {FName, nullptr};
    QApplication FApp;
};

// Median milliseconds of one paint of Widget into an image of its size,
// over Runs paints.
inline double MedianPaintMs(QWidget& widget, int runs = 15) {
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    return MedianMs(runs, [&](int) { widget.render(&image); });
}

} // namespace bench
