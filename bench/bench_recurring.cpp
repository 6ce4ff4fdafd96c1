// SPDX-License-Identifier: GPL-3.0-or-later
// quorvel-bench recurring [N] [T] [M]: a store of N entries with T monthly
// templates that last made an entry M months ago catches up (T x M entries
// made), as at a sign-in after M months away; then the one save that
// follows, the load of the file it wrote (templates and all, in pieces), and
// the check each day change makes when nothing is due.

#include "bench/Bench.h"

#include "lang/Calendar_p.h"
#include "store/DocumentReader.h"
#include "store/Store.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr int kDefaultEntries = 1000000;
constexpr int kDefaultTemplates = 50;
constexpr int kDefaultMonths = 12;
constexpr int kSamples = 3;
constexpr TDate kStart{2024, 1, 1};

TDate gToday = kStart;
TDateTime BenchNow() {
    return {gToday, 9, 0, 0};
}

using bench::MsSince;

// N entries over the year before the start, then T templates, each made
// from an entry on one of the start month's first 28 days.
void FillStore(TStore& store, int entries, int templates) {
    store.SeedExpenseCategories();
    const int32_t category = store.CategoryAt(0).Id;
    for (int i = 0; i < entries; ++i)
        store.AddEntry(AddDays(kStart, -1 - i % 365), 100 + i % 5000, category,
                       "Item " + std::to_string(i % 500), false);
    for (int i = 0; i < templates; ++i) {
        const TExpense& first =
            store.AddEntry(TDate{kStart.Year, kStart.Month, 1 + i % 28}, 1000 + i, category,
                           "Bill " + std::to_string(i), false);
        store.AddRecurring(first, TRepeatRule{ruMonth, 1});
    }
}

int RunRecurring(const std::vector<std::string>& args) {
    const int entries = args.size() > 0 ? std::atoi(args[0].c_str()) : kDefaultEntries;
    const int templates = args.size() > 1 ? std::atoi(args[1].c_str()) : kDefaultTemplates;
    const int months = args.size() > 2 ? std::atoi(args[2].c_str()) : kDefaultMonths;
    if (entries < 0 || templates <= 0 || months <= 0 || months > 400) {
        std::fprintf(stderr, "recurring: N >= 0, T > 0 and M in 1..400 expected\n");
        return 2;
    }
    const TClockFn previous = Clock();
    SetClock(BenchNow);
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("quorvel-bench-recurring-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::string file = (folder / "data.json").string();
    // The day the last of the M months' occurrences falls on.
    const TDate today{kStart.Year + months / 12, kStart.Month + months % 12, 28};

    std::vector<double> catchUpMs, saveMs, loadMs, idleMs;
    bool countsRight = true;
    for (int sample = 0; sample < kSamples; ++sample) {
        gToday = kStart;
        TStore store(file);
        FillStore(store, entries, templates);
        gToday = today;

        auto start = std::chrono::steady_clock::now();
        const int made = store.CreateDueEntries(today);
        catchUpMs.push_back(MsSince(start));
        countsRight &= made == templates * months;

        start = std::chrono::steady_clock::now();
        store.Save();
        saveMs.push_back(MsSince(start));

        start = std::chrono::steady_clock::now();
        for (int day = 0; day < 28; ++day)
            countsRight &=
                store.TemplatesOverLimit(today).empty() && store.CreateDueEntries(today) == 0;
        idleMs.push_back(MsSince(start) / 28);

        TStore loaded(file);
        start = std::chrono::steady_clock::now();
        loaded.Load();
        loadMs.push_back(MsSince(start));
        countsRight &=
            int(loaded.Recurring.size()) == templates && loaded.EntryCount() == store.EntryCount();
        if (sample == 0) {
            std::printf("recurring_entries: %d\n", store.EntryCount());
            std::printf("recurring_made: %d\n", made);
            std::printf("recurring_file_size: %.1f MB\n", double(fs::file_size(file)) / 1e6);
            const std::optional<TDocument> doc = ReadDocument(file, loaded.Parallel);
            std::printf("recurring_load_pieces: %zu\n", doc ? doc->Pieces : size_t(0));
        }
    }
    fs::remove_all(folder);
    SetClock(previous);

    std::printf("recurring_catchup_ms: %.2f ms\n", bench::Median(catchUpMs));
    std::printf("recurring_save_ms: %.1f ms\n", bench::Median(saveMs));
    std::printf("recurring_day_check_ms: %.3f ms\n", bench::Median(idleMs));
    std::printf("recurring_load_ms: %.1f ms\n", bench::Median(loadMs));
    if (!countsRight) {
        std::fprintf(stderr, "recurring: unexpected counts\n");
        return 1;
    }
    return 0;
}

} // namespace

QUORVEL_BENCH("recurring",
              "[N=1000000] [T=50] [M=12]  catch up T monthly templates M months at N entries, "
              "then save and load",
              RunRecurring);
