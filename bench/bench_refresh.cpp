// SPDX-License-Identifier: GPL-3.0-or-later
// quorvel-bench refresh N: times the main view's slice computation (filters,
// sort, figures, sidebar sums and cards; no painting) over a store of N
// entries spread over five years: a month view, the all-time view and a
// three-letter search in all time with the search cache already filled, as
// while typing. The first search, which fills the cache, is reported too,
// and the first search after the cache was filled as the window fills it in
// idle time after the sign-in (refresh_search_first_warmed).

#include "bench/Bench.h"
#include "bench/ViewStore.h"
#include "lang/Calendar_p.h"
#include "lang/Language.h"
#include "store/Store.h"
#include "view/StatCards.h"
#include "view/ViewCache.h"
#include "view/ViewSlice.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kRuns = 15;

using bench::MsSince;

// Median milliseconds of one slice computation and its cards.
double TimeRefresh(const TStore& store, const TViewState& state, TViewCache& cache) {
    std::vector<double> samples;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const TViewSlice slice = ComputeViewSlice(store, state, cache);
        const TStatCards cards = BuildStatCards(slice, state.ShowIncome, store.Currency);
        samples.push_back(MsSince(start));
        if (cards[0].Value.isEmpty())
            std::abort(); // keeps the work from being optimised away
    }
    return bench::Median(samples);
}

int RunRefresh(const std::vector<std::string>& args) {
    if (args.empty() || std::atol(args[0].c_str()) <= 0) {
        std::fprintf(stderr, "usage: quorvel-bench refresh N\n");
        return 2;
    }
    const long count = std::atol(args[0].c_str());
    TStore store("/nonexistent/data.json");
    bench::FillViewStore(store, count);

    TViewCache cache;
    TViewState state;
    state.PeriodDate = bench::ViewNow().Date;
    const double month = TimeRefresh(store, state, cache);
    state.Period = pkAllTime;
    const double all = TimeRefresh(store, state, cache);
    state.SearchText = QStringLiteral("caf");
    const auto start = std::chrono::steady_clock::now();
    ComputeViewSlice(store, state, cache);
    const double cold = MsSince(start);
    const double search = TimeRefresh(store, state, cache);
    TViewCache warmed;
    while (!warmed.WarmSearchTexts(store, size_t(count))) {
    }
    const auto warmedStart = std::chrono::steady_clock::now();
    ComputeViewSlice(store, state, warmed);
    const double warmedFirst = MsSince(warmedStart);
    SetClock(nullptr);

    std::printf("entries: %ld\n", count);
    std::printf("refresh_month_ms: %.2f ms\n", month);
    std::printf("refresh_all_ms: %.2f ms\n", all);
    std::printf("refresh_search_ms: %.2f ms\n", search);
    std::printf("refresh_search_first_ms: %.2f ms\n", cold);
    std::printf("refresh_search_first_warmed_ms: %.2f ms\n", warmedFirst);
    return 0;
}

} // namespace

QUORVEL_BENCH("refresh", "N", RunRefresh);
