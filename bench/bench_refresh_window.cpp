// SPDX-License-Identifier: GPL-3.0-or-later
// quorvel-bench refresh-window N: what the user waits for in the signed-in
// main window (offscreen, 1180 x 760) over the store of `refresh` written as
// a data file of N entries: each action and the paint of the whole window
// after it, timed together, as min / median / max milliseconds.
//
// - first_search: the first letter typed in the search box of the month
//   view, after the window had a second of idle time from the sign-in on
//   (as a user takes to reach the search box); idle_hold_max is the longest
//   the event loop was held by one turn in idle time, then and for two
//   seconds more.
// - all_time: from the month view to All time.
// - search_all, search_month: each keystroke of typing "caf" and deleting it
//   again, in All time and in the month view.
// - category: a click on each category row of the sidebar in All time.
// - add_entry: from Save in the entry dialog to the repainted window, the
//   durable save of the data file included; the folder is the default one
//   below $TMPDIR or /tmp.

#include "app/MainForm.h"
#include "app/MainForm_p.h"
#include "bench/Bench.h"
#include "bench/BenchGui.h"
#include "bench/BenchWindow.h"
#include "bench/ViewStore.h"
#include "controls/Button.h"
#include "controls/InputFrame.h"
#include "controls/NavList.h"
#include "dialogs/ExpenseDialog.h"
#include "dialogs/ExpenseDialog_p.h"
#include "lang/Calendar_p.h"
#include "store/Store.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 7;
constexpr int kAddRuns = 5;
constexpr int kWidth = 1180;
constexpr int kHeight = 760;
constexpr qint64 kIdleMs = 1000;
constexpr qint64 kIdleMoreMs = 2000;

using bench::MsSince;

void Print(const char* name, std::vector<double> samples) {
    if (samples.empty())
        return;
    std::sort(samples.begin(), samples.end());
    std::printf("%s_ms: %.2f / %.2f / %.2f ms (min / median / max of %zu)\n", name, samples.front(),
                bench::Median(samples), samples.back(), samples.size());
}

template <typename T> T* Part(QWidget& form, const std::string& name) {
    return form.findChild<T*>(QString::fromStdString(name));
}

class TWindowBench {
public:
    explicit TWindowBench(const std::string& path)
        : FForm(path), FImage(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied) {}

    bool Open(long count) {
        FForm.resize(kWidth, kHeight);
        return bench::OpenSignedIn(FForm, count);
    }

    // The action and the window's paint after it.
    double Time(const std::function<void()>& action) {
        const auto start = std::chrono::steady_clock::now();
        action();
        FForm.render(&FImage);
        return MsSince(start);
    }

    // Runs the event loop for the idle time; returns the longest time one
    // turn of it took.
    double Idle(qint64 ms) {
        // What the sign-in or the last action left to do (the paint of the
        // main view) is not idle work.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        double longest = 0;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            const auto start = std::chrono::steady_clock::now();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            longest = std::max(longest, MsSince(start));
        }
        return longest;
    }

    void Period(int kind) {
        Part<TModernButton>(FForm, std::string(mainparts::kPeriodPrefix) + std::to_string(kind))
            ->Click();
    }
    QLineEdit* Search() { return Part<TInputFrame>(FForm, mainparts::kSearch)->Edit(); }
    TNavList* Nav() { return Part<TNavList>(FForm, mainparts::kCategoryNav); }

    // Each keystroke of typing "caf" and deleting it again.
    void Keystrokes(std::vector<double>& samples) {
        for (const char* text : {"c", "ca", "caf", "ca", "c", ""})
            samples.push_back(Time([&] { Search()->setText(QString::fromLatin1(text)); }));
    }

    // Save in the entry dialog, as the user presses it.
    double AddEntry() {
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TExpenseDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            Part<TInputFrame>(*dialog, expensedialogparts::kAmountEdit)
                ->SetText(QStringLiteral("12.50"));
            FAddStart = std::chrono::steady_clock::now();
            dialog->OkButton()->Click();
        });
        FAddStart = {};
        FForm.CmdAddEntry();
        if (FAddStart == std::chrono::steady_clock::time_point())
            return -1;
        FForm.render(&FImage);
        return MsSince(FAddStart);
    }

private:
    TMainForm FForm;
    QImage FImage;
    std::chrono::steady_clock::time_point FAddStart;
};

// The store of `refresh`, with the bench account, as a data file.
void WriteViewDataFile(const std::string& path, long count) {
    TStore store(path);
    bench::FillViewStore(store, count);
    bench::SetBenchAccount(store);
    store.Save();
}

int RunRefreshWindow(const std::vector<std::string>& args) {
    const long count = bench::CountArgument(args, "refresh-window N");
    if (count <= 0)
        return 2;
    const bench::TOffscreenApp app;
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("data.json")).toStdString();
    WriteViewDataFile(path, count); // sets the clock and the language
    TWindowBench window(path);
    if (!window.Open(count)) {
        std::fprintf(stderr, "the bench window did not open and sign in\n");
        return 1;
    }
    const double hold = window.Idle(kIdleMs);
    std::vector<double> first{window.Time([&] { window.Search()->setText(QStringLiteral("c")); })};
    window.Search()->setText(QString());
    const double holdAll = std::max(hold, window.Idle(kIdleMoreMs));

    std::vector<double> allTime, searchAll, searchMonth, category, add;
    for (int run = 0; run < kRuns; ++run) {
        window.Period(pkMonth);
        allTime.push_back(window.Time([&] { window.Period(pkAllTime); }));
    }
    window.Keystrokes(searchAll);
    window.Keystrokes(searchAll);
    for (int i = 0; i < window.Nav()->Count(); ++i) {
        if (!window.Nav()->Items()[size_t(i)].Key.startsWith(QLatin1String("cat:")))
            continue;
        category.push_back(window.Time([&] { window.Nav()->SetItemIndex(i); }));
    }
    window.Nav()->SetItemIndex(0);
    window.Period(pkMonth);
    window.Keystrokes(searchMonth);
    window.Keystrokes(searchMonth);
    for (int run = 0; run < kAddRuns; ++run) {
        const double took = window.AddEntry();
        if (took < 0) {
            std::fprintf(stderr, "the entry dialog did not open\n");
            return 1;
        }
        add.push_back(took);
    }
    SetClock(nullptr);

    std::printf("entries: %ld\n", count);
    std::printf("idle_hold_max_ms: %.2f ms\n", holdAll);
    Print("first_search", first);
    Print("all_time", allTime);
    Print("search_all", searchAll);
    Print("search_month", searchMonth);
    Print("category", category);
    Print("add_entry", add);
    return 0;
}

} // namespace

QUORVEL_BENCH("refresh-window", "N", RunRefreshWindow);
