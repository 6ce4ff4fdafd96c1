// SPDX-License-Identifier: GPL-3.0-or-later
// quorvel-bench insights N: times the Insights figures (slices, changes,
// bars, the comparison line) over the view benchmarks' store of N entries:
// this month, this year and all time of the expenses, all time of the
// incomes (which also sums the spending), and all time with a search whose
// cache is filled, as while typing.
//
// quorvel-bench insights-paint N: one paint of the Insights view alone, at
// the size it has in the designed window, offscreen, over the same store:
// this month (a bar a day) and all time (a bar a year here). The figures are
// computed before; painting them should not grow with N.

#include "app/InsightsView.h"
#include "bench/Bench.h"
#include "bench/BenchGui.h"
#include "bench/ViewStore.h"
#include "lang/Calendar_p.h"
#include "store/Store.h"
#include "theme/Palette.h"
#include "view/Insights.h"
#include "view/ViewCache.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kRuns = 15;
// The content area of the designed window below the toolbar.
constexpr int kPaintWidth = 888;
constexpr int kPaintHeight = 462;

using bench::MsSince;

// Median milliseconds of one computation.
double TimeInsights(const TStore& store, const TViewState& state, TViewCache& cache) {
    std::vector<double> samples;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const TInsights insights = ComputeInsights(store, state, cache);
        samples.push_back(MsSince(start));
        if (insights.Comparison.isEmpty())
            std::abort(); // keeps the work from being optimised away
    }
    return bench::Median(samples);
}

int RunInsights(const std::vector<std::string>& args) {
    const long count = bench::CountArgument(args, "insights N");
    if (count <= 0)
        return 2;
    TStore store("/nonexistent/data.json");
    bench::FillViewStore(store, count);

    TViewCache cache;
    TViewState state;
    state.PeriodDate = bench::ViewNow().Date;
    const double month = TimeInsights(store, state, cache);
    state.Period = pkYear;
    const double year = TimeInsights(store, state, cache);
    state.Period = pkAllTime;
    const double all = TimeInsights(store, state, cache);
    state.ShowIncome = true;
    const double incomes = TimeInsights(store, state, cache);
    state.ShowIncome = false;
    state.SearchText = QStringLiteral("caf");
    ComputeInsights(store, state, cache); // fills the search cache
    const double search = TimeInsights(store, state, cache);
    SetClock(nullptr);

    std::printf("entries: %ld\n", count);
    std::printf("insights_month_ms: %.2f ms\n", month);
    std::printf("insights_year_ms: %.2f ms\n", year);
    std::printf("insights_all_ms: %.2f ms\n", all);
    std::printf("insights_all_incomes_ms: %.2f ms\n", incomes);
    std::printf("insights_all_search_ms: %.2f ms\n", search);
    return 0;
}

// Median milliseconds of one paint of the view over the state's figures.
double TimePaint(const TStore& store, const TViewState& state, TViewCache& cache) {
    TInsightsView view;
    view.resize(kPaintWidth, kPaintHeight);
    view.SetData(ComputeInsights(store, state, cache), QString(), QString(), store.Currency);
    return bench::MedianPaintMs(view, kRuns);
}

int RunInsightsPaint(const std::vector<std::string>& args) {
    const long count = bench::CountArgument(args, "insights-paint N");
    if (count <= 0)
        return 2;
    const bench::TOffscreenApp app;
    SetTheme(false);
    TStore store("/nonexistent/data.json");
    bench::FillViewStore(store, count);
    TViewCache cache;
    TViewState state;
    state.PeriodDate = bench::ViewNow().Date;
    const double month = TimePaint(store, state, cache);
    state.ShowIncome = true;
    const double incomes = TimePaint(store, state, cache);
    state.ShowIncome = false;
    state.Period = pkAllTime;
    const double all = TimePaint(store, state, cache);
    SetClock(nullptr);

    std::printf("entries: %ld\n", count);
    std::printf("insights_paint_month_ms: %.2f ms\n", month);
    std::printf("insights_paint_month_incomes_ms: %.2f ms\n", incomes);
    std::printf("insights_paint_all_ms: %.2f ms\n", all);
    return 0;
}

} // namespace

QUORVEL_BENCH("insights", "N", RunInsights);
QUORVEL_BENCH("insights-paint", "N", RunInsightsPaint);
