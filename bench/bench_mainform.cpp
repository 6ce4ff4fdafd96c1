// SPDX-License-Identifier: GPL-3.0-or-later
// quorvel-bench paint N: one paint of the signed-in main window, 1180 x 760,
// offscreen, over a data file of N entries (three a day, one in ten an
// income), showing this month. The paint touches only what is in view, so it
// should not grow with N.
//
// quorvel-bench paint-huge N: the same with the description of the newest
// expense 10 MB long, as only a hand-edited data file or an import can make
// it (N of at least 2). Its row is in view, so the paint shows whether the
// row lays out only what can show.
//
// quorvel-bench startup N: what a start costs before the user can type:
// the self-test, loading the data file of N entries, building the window
// and the first paint of its login screen.

#include "app/MainForm.h"
#include "bench/Bench.h"
#include "bench/BenchGui.h"
#include "bench/BenchWindow.h"
#include "crypto/SelfTest.h"
#include "lang/Calendar_p.h"
#include "lang/Language.h"
#include "store/Store.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kPaintRuns = 15;
constexpr int kStartupRuns = 5;
constexpr int kPerDay = 3;
constexpr int kIncomeEvery = 10;
constexpr size_t kHugeDescriptionBytes = size_t(10) << 20;
constexpr int kWordsPerLine = 40;

TDateTime BenchNow() {
    return {{2025, 12, 20}, 12, 0, 0};
}

using bench::MsSince;

// The data file the window loads: an account, the default categories and
// Count entries, written in light English; with HugeBytes, the description
// of the second entry (the newest expense) that long.
void WriteDataFile(const std::string& path, long count, size_t hugeBytes) {
    TStore store(path);
    bench::SetBenchAccount(store);
    store.SeedExpenseCategories();
    store.SeedIncomeCategories();
    store.Entries.Reserve(size_t(count));
    const int categories = store.CategoryCount();
    for (long i = 0; i < count; ++i) {
        const TCategory& category = store.CategoryAt(int(i % categories));
        store.AddEntry(AddDays(BenchNow().Date, -(i / kPerDay)), 100 + i % 5000, category.Id,
                       "Market bread and coffee", i % kIncomeEvery == 0);
    }
    if (hugeBytes > 0 && count > 1) {
        // Words and now and then a line break, as a pasted document has them.
        const std::string words = "Market bread and coffee, the bakery on the corner ";
        std::string text;
        text.reserve(hugeBytes + words.size() + 1);
        for (int line = 1; text.size() < hugeBytes; ++line)
            text += line % kWordsPerLine == 0 ? words + "\n" : words;
        store.Entries[1].Description = std::move(text);
    }
    store.Save();
}

// Parses N, starts an offscreen application and writes the data file.
template <typename TBody>
int RunWithData(const std::vector<std::string>& args, const char* usage, size_t hugeBytes,
                TBody body) {
    const long count = bench::CountArgument(args, usage);
    if (count <= 0)
        return 2;
    if (hugeBytes > 0 && count < 2) {
        std::fprintf(stderr, "%s: the long description goes to the second entry\n", usage);
        return 2;
    }
    const bench::TOffscreenApp app;
    SetClock(BenchNow);
    SetCurrentLanguage(lgEnglish);
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("data.json")).toStdString();
    WriteDataFile(path, count, hugeBytes);
    std::printf("entries: %ld\n", count);
    const int result = body(path, count);
    SetClock(nullptr);
    return result;
}

// The signed-in window over the data file, painted.
int PaintWindow(const std::vector<std::string>& args, const char* usage, size_t hugeBytes) {
    return RunWithData(args, usage, hugeBytes, [](const std::string& path, long count) {
        TMainForm form(path);
        if (!bench::OpenSignedIn(form, count)) {
            std::fprintf(stderr, "the window did not open signed in\n");
            return 1;
        }
        QCoreApplication::processEvents();
        std::printf("paint_ms: %.2f ms\n", bench::MedianPaintMs(form, kPaintRuns));
        return 0;
    });
}

int RunPaint(const std::vector<std::string>& args) {
    return PaintWindow(args, "paint N", 0);
}

int RunPaintHuge(const std::vector<std::string>& args) {
    return PaintWindow(args, "paint-huge N", kHugeDescriptionBytes);
}

int RunStartup(const std::vector<std::string>& args) {
    return RunWithData(args, "startup N", 0, [](const std::string& path, long count) {
        std::vector<double> samples;
        for (int run = 0; run < kStartupRuns; ++run) {
            const auto start = std::chrono::steady_clock::now();
            std::string failed;
            if (!RunSelfTest(failed)) {
                std::fprintf(stderr, "self-test failed: %s\n", failed.c_str());
                return 1;
            }
            auto form = std::make_unique<TMainForm>(path);
            if (form->LoadFailed() || form->Store().EntryCount() != count)
                return 1;
            form->show();
            QImage image(form->size(), QImage::Format_ARGB32_Premultiplied);
            form->render(&image);
            samples.push_back(MsSince(start));
        }
        std::printf("startup_ms: %.2f ms\n", bench::Median(samples));
        return 0;
    });
}

} // namespace

QUORVEL_BENCH("paint", "N", RunPaint);
QUORVEL_BENCH("paint-huge", "N", RunPaintHuge);
QUORVEL_BENCH("startup", "N", RunStartup);
