// SPDX-License-Identifier: GPL-3.0-or-later
// quorvel-bench categories [N...]: the category lookups and additions of a
// store holding N categories (default 20, 200 and 2000: what a person keeps,
// a generous hand-made list, and the most an imported file is likely to
// bring). Per N it prints the time of one AddCategory while the list grows
// to N, of one FindCategory and one FindCategoryByName that hit and that
// miss, of a FindCategoryByName right after an in-place rename (and how
// many of those found another category or none), and of
// ImportFrom merging and replacing with a source of N categories (half of
// them new) and kImportEntries entries into a store of as many.

#include "bench/Bench.h"
#include "store/Store.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 5;
// Lookups per run: enough for a stable figure, few enough for 2000 scans.
constexpr long kLookupWork = 4000000;
constexpr int kImportEntries = 20000;

double NsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
        .count();
}

// Names of mixed case with a shared prefix, so comparisons read a few bytes.
std::string CategoryName(std::mt19937& rng) {
    std::uniform_int_distribution<int> letter(0, 25);
    std::string name = "Category ";
    for (int i = 0; i < 8; ++i)
        name += char((rng() % 2 ? 'a' : 'A') + letter(rng));
    return name;
}

// The same name as a user might type it: other case, padded.
std::string Typed(const std::string& name) {
    std::string typed = "  ";
    for (char c : name)
        typed += (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
    return typed + " ";
}

// N categories of both kinds, added one by one as the import adds them.
void FillCategories(TStore& store, int count, std::mt19937& rng) {
    for (int i = 0; i < count; ++i)
        store.AddCategory(CategoryName(rng), "other", "#64748B", i % 2 == 1);
}

void FillEntries(TStore& store, int count, std::mt19937& rng) {
    for (int i = 0; i < count; ++i) {
        const TCategory& c = store.CategoryAt(int(rng() % unsigned(store.CategoryCount())));
        store.AddEntry(AddDays(TDate{2023, 1, 1}, int64_t(rng() % 1096)),
                       int64_t(100 + rng() % 50000), c.Id, "Item " + std::to_string(rng() % 500),
                       c.IsIncome);
    }
}

// Median nanoseconds per call of lookup(i) over `calls` calls.
template <class Lookup> double NsPerLookup(long calls, Lookup lookup) {
    std::vector<double> samples;
    uintptr_t sink = 0;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        for (long i = 0; i < calls; ++i)
            sink += reinterpret_cast<uintptr_t>(lookup(i));
        samples.push_back(NsSince(start) / double(calls));
    }
    if (sink == 1)
        std::puts("");
    return bench::Median(samples);
}

// Median milliseconds of ImportFrom into a fresh target of `count` categories
// and kImportEntries entries.
double ImportMs(int count, const TStore& source, bool replaceAll) {
    std::vector<double> samples;
    for (int run = 0; run < kRuns; ++run) {
        TStore target("");
        std::mt19937 rng(7);
        FillCategories(target, count, rng);
        FillEntries(target, kImportEntries, rng);
        const auto start = std::chrono::steady_clock::now();
        target.ImportFrom(source, replaceAll);
        samples.push_back(NsSince(start) / 1e6);
    }
    return bench::Median(samples);
}

void RunOne(int count) {
    std::vector<double> adds;
    for (int run = 0; run < kRuns; ++run) {
        TStore store("");
        std::mt19937 rng(11);
        const auto start = std::chrono::steady_clock::now();
        FillCategories(store, count, rng);
        adds.push_back(NsSince(start) / 1e3 / count);
    }

    TStore store("");
    std::mt19937 rng(11);
    FillCategories(store, count, rng);
    std::vector<int32_t> ids;
    std::vector<std::string> typed;
    std::vector<bool> kinds;
    for (const TCategory& c : store.Categories) {
        ids.push_back(c.Id);
        typed.push_back(Typed(c.Name));
        kinds.push_back(c.IsIncome);
    }
    std::shuffle(ids.begin(), ids.end(), rng);
    const size_t n = ids.size();
    const long calls = std::max<long>(1000, kLookupWork / count);
    const int32_t missingId = store.NextId + 1;
    const std::string missingName = "  Category nothere  ";

    const double idHit = NsPerLookup(calls, [&](long i) { return store.FindCategory(ids[i % n]); });
    const double idMiss = NsPerLookup(calls, [&](long) { return store.FindCategory(missingId); });
    const double nameHit = NsPerLookup(
        calls, [&](long i) { return store.FindCategoryByName(typed[i % n], kinds[i % n]); });
    const double nameMiss =
        NsPerLookup(calls, [&](long i) { return store.FindCategoryByName(missingName, i % 2); });
    // The category command renames in place and looks the new name up (the
    // unique-name check) before the list is sorted again.
    long wrong = 0;
    const double renamed = NsPerLookup(calls, [&](long i) {
        TCategory& c = store.CategoryAt(int(i % long(n)));
        c.Name = "Renamed " + std::to_string(i);
        const TCategory* found = store.FindCategoryByName(c.Name, c.IsIncome);
        wrong += found != &c;
        return found;
    });

    TStore source("");
    std::mt19937 sourceRng(7); // the target's names come first: half of them are known
    FillCategories(source, count / 2, sourceRng);
    std::mt19937 otherRng(99);
    FillCategories(source, count - count / 2, otherRng);
    FillEntries(source, kImportEntries, otherRng);

    std::printf("categories: %d\n", count);
    std::printf("add_us: %.3f us\n", bench::Median(adds));
    std::printf("find_id_hit_ns: %.1f ns\n", idHit);
    std::printf("find_id_miss_ns: %.1f ns\n", idMiss);
    std::printf("find_name_hit_ns: %.1f ns\n", nameHit);
    std::printf("find_name_miss_ns: %.1f ns\n", nameMiss);
    std::printf("find_name_after_rename_ns: %.1f ns\n", renamed);
    std::printf("find_name_after_rename_wrong: %ld of %ld\n", wrong, calls * kRuns);
    std::printf("import_merge_ms: %.2f ms\n", ImportMs(count, source, false));
    std::printf("import_replace_ms: %.2f ms\n", ImportMs(count, source, true));
}

int RunCategories(const std::vector<std::string>& args) {
    std::vector<int> counts;
    for (const std::string& arg : args) {
        const int count = std::atoi(arg.c_str());
        if (count <= 0) {
            std::fprintf(stderr, "usage: quorvel-bench categories [N...]\n");
            return 2;
        }
        counts.push_back(count);
    }
    if (counts.empty())
        counts = {20, 200, 2000};
    for (int count : counts)
        RunOne(count);
    return 0;
}

} // namespace

QUORVEL_BENCH("categories", "[N...]  category lookups, additions and imports with N categories",
              RunCategories);
