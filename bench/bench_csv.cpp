// SPDX-License-Identifier: GPL-3.0-or-later
// quorvel-bench csv N: the CSV export of the all-time Expenses view over a
// store of N expenses: building the file's text from the slice (filters,
// sort, one line per entry) and writing it whole to a new file beside an
// old one (temporary file, sync, rename). Reported: the two parts and the
// median of the whole; the target at N = 100000 is 150 ms.

#include "bench/Bench.h"
#include "bench/BenchGui.h"
#include "bench/ViewStore.h"
#include "lang/Calendar_p.h"
#include "platform/WholeFile.h"
#include "store/Store.h"
#include "view/CsvExport.h"
#include "view/ViewCache.h"

#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

constexpr int kRuns = 9;

using bench::MsSince;

int RunCsv(const std::vector<std::string>& args) {
    const long count = bench::CountArgument(args, "csv N");
    if (count <= 0)
        return 2;
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const std::string path = folder.filePath("export.csv").toStdString();
    TStore store("/nonexistent/data.json");
    bench::FillViewStore(store, count);
    // Every entry an expense, so the exported slice holds all N.
    for (TExpense& entry : store.Entries)
        entry.IsIncome = false;

    // The window's cache has seen the view before the user exports it.
    TViewCache cache;
    TViewState state;
    state.Period = pkAllTime;
    BuildCsvText(store, state, cache);

    std::vector<double> texts, writes, totals;
    size_t bytes = 0;
    int lines = 0;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const TCsvText csv = BuildCsvText(store, state, cache);
        const double text = MsSince(start);
        const auto written = std::chrono::steady_clock::now();
        WriteWholeFile(path, csv.Bytes);
        writes.push_back(MsSince(written));
        texts.push_back(text);
        totals.push_back(MsSince(start));
        bytes = csv.Bytes.size();
        lines = csv.EntryLines;
    }
    SetClock(nullptr);

    std::printf("entries: %ld\n", count);
    std::printf("csv_lines: %d\n", lines);
    std::printf("csv_bytes: %zu\n", bytes);
    std::printf("csv_text_ms: %.2f ms\n", bench::Median(texts));
    std::printf("csv_write_ms: %.2f ms\n", bench::Median(writes));
    std::printf("csv_ms: %.2f ms\n", bench::Median(totals));
    return 0;
}

} // namespace

QUORVEL_BENCH("csv", "N", RunCsv);
