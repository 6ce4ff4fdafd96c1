// SPDX-License-Identifier: GPL-3.0-or-later
// quorvel-bench list-paint N: one paint of the main view's entry list alone,
// 1180 x 760, offscreen, holding N entries (three a day, newest first), at
// the top and scrolled to the end; and the SetItems that builds its rows.
// The paint touches only the rows in view, so it should not grow with N;
// SetItems is linear.

#include "app/ExpenseList.h"
#include "bench/Bench.h"
#include "bench/BenchGui.h"
#include "lang/Calendar_p.h"
#include "lang/Language.h"
#include "store/Store.h"
#include "theme/Palette.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kRuns = 15;
constexpr int kWidth = 1180;
constexpr int kHeight = 760;
constexpr int kPerDay = 3;

TDateTime BenchNow() {
    return {{2025, 12, 20}, 12, 0, 0};
}

int RunListPaint(const std::vector<std::string>& args) {
    const long count = bench::CountArgument(args, "list-paint N");
    if (count <= 0)
        return 2;
    const bench::TOffscreenApp app;
    SetClock(BenchNow);
    SetCurrentLanguage(lgEnglish);
    SetTheme(false);

    TStore store("/nonexistent/data.json");
    store.SeedExpenseCategories();
    store.Entries.Reserve(size_t(count));
    std::vector<const TExpense*> entries;
    entries.reserve(size_t(count));
    for (long i = 0; i < count; ++i) {
        const TCategory& category = store.CategoryAt(int(i % store.CategoryCount()));
        entries.push_back(&store.AddEntry(AddDays(BenchNow().Date, -(i / kPerDay)), 100 + i % 5000,
                                          category.Id, "Market bread and coffee", false));
    }

    TExpenseList list;
    list.resize(kWidth, kHeight);
    list.SetStore(&store);
    const double build =
        bench::MedianMs(kRuns, [&](int) { list.SetItems(entries, entries.front()); });
    const double top = bench::MedianPaintMs(list, kRuns);
    list.SetItems(entries, entries.back());
    const double end = bench::MedianPaintMs(list, kRuns);
    SetClock(nullptr);

    std::printf("entries: %ld\n", count);
    std::printf("list_paint_ms: %.2f ms\n", top);
    std::printf("list_paint_end_ms: %.2f ms\n", end);
    std::printf("list_setitems_ms: %.2f ms\n", build);
    return 0;
}

} // namespace

QUORVEL_BENCH("list-paint", "N", RunListPaint);
