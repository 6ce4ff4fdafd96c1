// quorvel-bench refresh N: times the main view's slice computation (filters,
// sort, figures, sidebar sums and cards; no painting) over a store of N
// entries spread over five years: a month view, the all-time view and a
// three-letter search in all time with the search cache already filled, as
// while typing. The first search, which fills the cache, is reported too.

#include "app/StatCards.h"
#include "app/ViewCache.h"
#include "app/ViewSlice.h"
#include "bench/Bench.h"
#include "lang/Calendar_p.h"
#include "lang/Language.h"
#include "store/Store.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

constexpr int kRuns = 15;
constexpr int kYears = 5;
constexpr int kLastYear = 2025;

const char* const kPlaces[] = {"Market", "Café Roma", "Bakery", "Station", "Pharmacy", "Cinema",
                               "Kiosk",  "Dyqani",    "Furra",  "سوق",     "Bookshop", "Garage"};
const char* const kThings[] = {"bread",  "coffee", "fuel",    "tickets", "medicine", "lunch",
                               "repair", "gjellë", "qumësht", "خبز",     "books",    "snacks"};

TDateTime BenchNow() {
    return {{kLastYear, 12, 20}, 12, 0, 0};
}

void FillStore(TStore& store, long count) {
    store.SeedExpenseCategories();
    store.SeedIncomeCategories();
    std::mt19937 rng(20251220);
    std::uniform_int_distribution<int> category(0, store.CategoryCount() - 1);
    std::uniform_int_distribution<int64_t> amount(1, 500000);
    std::uniform_int_distribution<int> year(kLastYear - kYears + 1, kLastYear);
    std::uniform_int_distribution<int> month(1, 12);
    std::uniform_int_distribution<int> day(1, 28);
    std::uniform_int_distribution<size_t> place(0, std::size(kPlaces) - 1);
    std::uniform_int_distribution<size_t> thing(0, std::size(kThings) - 1);
    std::uniform_int_distribution<int> percent(0, 99);
    constexpr int kIncomePercent = 15;
    store.Entries.Reserve(size_t(count));
    for (long i = 0; i < count; ++i) {
        const TCategory& c = store.CategoryAt(category(rng));
        const bool income = percent(rng) < kIncomePercent;
        const std::string description =
            std::string(kPlaces[place(rng)]) + " " + kThings[thing(rng)];
        // Some entries point at a category of the other kind or none at all,
        // as old or imported data does.
        const int32_t categoryId = percent(rng) < 3 ? 0 : c.Id;
        store.AddEntry(TDate{year(rng), month(rng), day(rng)}, amount(rng), categoryId, description,
                       income);
    }
}

double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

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
    SetClock(BenchNow);
    SetCurrentLanguage(lgEnglish);
    TStore store("/nonexistent/data.json");
    FillStore(store, count);

    TViewCache cache;
    TViewState state;
    state.PeriodDate = BenchNow().Date;
    const double month = TimeRefresh(store, state, cache);
    state.Period = pkAllTime;
    const double all = TimeRefresh(store, state, cache);
    state.SearchText = QStringLiteral("caf");
    const auto start = std::chrono::steady_clock::now();
    ComputeViewSlice(store, state, cache);
    const double cold = MsSince(start);
    const double search = TimeRefresh(store, state, cache);
    SetClock(nullptr);

    std::printf("entries: %ld\n", count);
    std::printf("refresh_month_ms: %.2f ms\n", month);
    std::printf("refresh_all_ms: %.2f ms\n", all);
    std::printf("refresh_search_ms: %.2f ms\n", search);
    std::printf("refresh_search_first_ms: %.2f ms\n", cold);
    return 0;
}

} // namespace

QUORVEL_BENCH("refresh", "N", RunRefresh);
