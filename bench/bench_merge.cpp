// SPDX-License-Identifier: GPL-3.0-or-later
// quorvel-bench merge [N]: a generated store of N entries is exported, and
// the export file is then merged back into that store (every entry skipped)
// and into an empty store (every entry imported). Each merge is timed from
// loading the file to the end of ImportFrom, as the import command runs it;
// the *_import_ms lines give ImportFrom alone.

#include "bench/Bench.h"

#include "store/Store.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

namespace {

constexpr int kDefaultCount = 100000;
constexpr int kSamples = 3;

using bench::MsSince;

// Entries spread over three years, the default categories and a few hundred
// descriptions, so that many entries share every field but one.
void FillStore(TStore& store, int count) {
    store.SeedExpenseCategories();
    store.SeedIncomeCategories();
    std::mt19937_64 random(20250307);
    const TDate first{2023, 1, 1};
    for (int i = 0; i < count; ++i) {
        const bool income = random() % 5 == 0;
        const TCategory& category = store.CategoryAt(int(random() % store.CategoryCount()));
        const int64_t amount = int64_t(100 + random() % 50000);
        const std::string description = "Item " + std::to_string(random() % 500);
        store.AddEntry(AddDays(first, int64_t(random() % 1096)), amount,
                       category.IsIncome == income ? category.Id : 0, description, income);
    }
}

struct TMergeTiming {
    double LoadMs = 0;
    double TotalMs = 0;
    TImportCounts Counts;
};

TMergeTiming TimedMerge(TStore& target, const std::string& file) {
    TMergeTiming timing;
    const auto start = std::chrono::steady_clock::now();
    TStore source(file);
    source.Load();
    timing.LoadMs = MsSince(start);
    timing.Counts = target.ImportFrom(source, false);
    timing.TotalMs = MsSince(start);
    return timing;
}

int RunMerge(const std::vector<std::string>& args) {
    const int count = args.empty() ? kDefaultCount : std::atoi(args[0].c_str());
    if (count <= 0) {
        std::fprintf(stderr, "merge: N must be a positive number\n");
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("quorvel-bench-merge-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::string exportFile = (folder / "export.json").string();

    TStore store((folder / "data.json").string());
    FillStore(store, count);
    store.ExportTo(exportFile);
    std::printf("merge_entries: %d\n", count);
    std::printf("merge_file_size: %.1f MB\n", double(fs::file_size(exportFile)) / 1e6);

    std::vector<double> skipMs, skipImportMs, newMs, newImportMs;
    bool countsRight = true;
    for (int i = 0; i < kSamples; ++i) {
        const TMergeTiming skip = TimedMerge(store, exportFile);
        skipMs.push_back(skip.TotalMs);
        skipImportMs.push_back(skip.TotalMs - skip.LoadMs);
        countsRight &= skip.Counts.Imported == 0 && skip.Counts.Skipped == count;

        TStore empty((folder / "empty.json").string());
        const TMergeTiming fresh = TimedMerge(empty, exportFile);
        newMs.push_back(fresh.TotalMs);
        newImportMs.push_back(fresh.TotalMs - fresh.LoadMs);
        countsRight &= fresh.Counts.Imported + fresh.Counts.Skipped == count &&
                       empty.EntryCount() == fresh.Counts.Imported;
    }
    fs::remove_all(folder);

    std::printf("merge_skip_ms: %.1f ms\n", bench::Median(skipMs));
    std::printf("merge_skip_import_ms: %.1f ms\n", bench::Median(skipImportMs));
    std::printf("merge_new_ms: %.1f ms\n", bench::Median(newMs));
    std::printf("merge_new_import_ms: %.1f ms\n", bench::Median(newImportMs));
    if (!countsRight) {
        std::fprintf(stderr, "merge: unexpected import counts\n");
        return 1;
    }
    return 0;
}

} // namespace

QUORVEL_BENCH("merge",
              "[N=100000]  merge an export of N entries back (skip) and into an empty store",
              RunMerge);
