// SPDX-License-Identifier: GPL-3.0-or-later
// quorvel-bench store N [folder]: builds a store of N entries (both kinds,
// the 11 default categories, varied descriptions), saves it as a data file
// (fsync included), loads it back and reports the times, the heap the loaded
// store holds per entry and the size of the file; format_ms is the save's
// formatting alone, into memory. The folder (default: a new
// one below $TMPDIR or /tmp) should be on the disk that will hold the data.

#include "bench/Bench.h"
#include "store/DocumentWriter.h"
#include "store/Store.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each of save, formatting and load is timed this many times, and the median is printed; with 5
// samples that is the third fastest.
constexpr int kRuns = 5;

// Descriptions are drawn from these words; some hold letters outside ASCII, and one holds a double
// quote and another a backslash, characters a JSON writer must escape.
const char* const kWords[] = {
    "Groceries", "market",  "lunch",    "with",       "colleagues", "fuel",    "station",
    "rent",      "June",    "pharmacy", "gift",       "for",        "Ana",     "bus",
    "ticket",    "coffee",  "salary",   "bonus",      "repair",     "bicycle", "cinema",
    "Tirana",    "Durrës",  "kafe",     "ushqim",     "gjellë",     "طعام",    "مطعم",
    "راتب",      "\"big\"", "a\\b",     "electricity"};

// Joins 1 to 5 words picked at random with repeats allowed; a count of 3 might give "fuel station
// kafe".
std::string Description(std::mt19937& rng) {
    std::uniform_int_distribution<int> count(1, 5);
    std::uniform_int_distribution<size_t> word(0, std::size(kWords) - 1);
    std::string text;
    for (int i = count(rng); i > 0; --i) {
        // The space goes only between words, so the text never starts or ends with one.
        if (!text.empty())
            text += ' ';
        text += kWords[word(rng)];
    }
    return text;
}

// The bytes glibc's allocator has handed out at this moment: uordblks counts blocks in use in its
// arenas and hblkhd the blocks mapped on their own.
size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

using bench::MsSince;

int RunStore(const std::vector<std::string>& args) {
    // atol gives 0 for text that is not a number, so "abc" gets the usage line just as a missing
    // or negative N does.
    if (args.empty() || std::atol(args[0].c_str()) <= 0) {
        std::fprintf(stderr, "usage: quorvel-bench store N [folder]\n");
        return 2;
    }
    const long count = std::atol(args[0].c_str());
    std::string folder;
    if (args.size() > 1) {
        folder = args[1];
    } else {
        const char* tmp = std::getenv("TMPDIR");
        // An empty TMPDIR counts as unset; mkdtemp replaces the six X's in the buffer itself, so
        // pattern holds the created folder's name afterwards.
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/quorvel-bench-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            return 1;
        }
        folder = pattern;
    }
    const std::string path = folder + "/data.json";

    size_t fileBytes = 0;
    std::vector<double> saves;
    std::vector<double> formats;
    {
        // The store lives only in this block, so its heap is released before the load runs below
        // take their baseline.
        TStore store(path);
        store.SeedExpenseCategories();
        store.SeedIncomeCategories();
        // A fixed seed makes every run build the same entries, so times from different runs
        // compare.
        std::mt19937 rng(20250307);
        // The index covers every seeded category, expense and income alike, and each entry takes
        // its kind from the category's IsIncome.
        std::uniform_int_distribution<int> category(0, store.CategoryCount() - 1);
        std::uniform_int_distribution<int64_t> amount(1, 500000);
        // Days 0 to 1095 after the start day spread the entries over about three years.
        std::uniform_int_distribution<int> day(0, 3 * 365);
        for (long i = 0; i < count; ++i) {
            const TCategory& c = store.CategoryAt(category(rng));
            store.AddEntry(AddDays(TDate{2023, 1, 1}, day(rng)), amount(rng), c.Id,
                           Description(rng), c.IsIncome);
        }
        for (int run = 0; run < kRuns; ++run) {
            const auto start = std::chrono::steady_clock::now();
            store.Save();
            saves.push_back(MsSince(start));
        }
        for (int run = 0; run < kRuns; ++run) {
            size_t bytes = 0;
            const auto start = std::chrono::steady_clock::now();
            // The sink only adds up the sizes of the pieces, so this times the formatting with no
            // file write.
            WriteDocument(store, true, [&bytes](std::string_view piece) { bytes += piece.size(); });
            formats.push_back(MsSince(start));
            if (bytes == 0)
                std::abort(); // keeps the work from being optimised away
        }
        // fileBytes stays 0 when stat fails; otherwise it is the size the last save left.
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0)
            fileBytes = size_t(st.st_size);
    }

    std::vector<double> loads;
    double bytesPerEntry = 0;
    // Each run takes the heap in use before the store is built as its baseline; the store is
    // destroyed at the end of the iteration, so the next baseline does not include it.
    for (int run = 0; run < kRuns; ++run) {
        malloc_trim(0);
        const size_t before = HeapInUse();
        TStore loaded(path);
        const auto start = std::chrono::steady_clock::now();
        loaded.Load();
        loads.push_back(MsSince(start));
        if (loaded.EntryCount() != count) {
            std::fprintf(stderr, "loaded %d entries of %ld\n", loaded.EntryCount(), count);
            return 1;
        }
        // Only the last run's value is kept; 40,000,000 bytes more heap for 100,000 entries would
        // give 400 B per entry.
        bytesPerEntry = double(HeapInUse() - before) / double(count);
    }

    // Removes the data file and any .bak and .tmp beside it; a missing one just makes unlink fail.
    for (const char* suffix : {"", ".bak", ".tmp"})
        ::unlink((path + suffix).c_str());
    // Only a folder made by mkdtemp here is removed; a folder given on the command line is left,
    // and rmdir succeeds only on an empty folder.
    if (args.size() <= 1)
        ::rmdir(folder.c_str());

    std::printf("entries: %ld\n", count);
    std::printf("save_ms: %.1f ms\n", bench::Median(saves));
    std::printf("format_ms: %.1f ms\n", bench::Median(formats));
    std::printf("load_ms: %.1f ms\n", bench::Median(loads));
    std::printf("bytes_per_entry: %.0f B\n", bytesPerEntry);
    std::printf("file_bytes: %zu B\n", fileBytes);
    return 0;
}

} // namespace

QUORVEL_BENCH("store", "N [folder]  save, load and heap of a store of N entries", RunStore);
