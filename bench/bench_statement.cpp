// SPDX-License-Identifier: GPL-3.0-or-later
// quorvel-bench statement [N]: a bank's CSV of N rows (semicolons, comma
// decimals, dd.mm.yyyy, Windows-1252, a preamble and a closing balance) is
// read, mapped, given its categories by 40 rules, checked for twins
// against a store of N entries (a tenth of the rows are twins of them) and
// imported: each step timed, and the whole as the import runs it. Saving
// is the store's own measurement (quorvel-bench store).

#include "bench/Bench.h"
#include "bench/StatementData.h"

#include "statement/CsvMapping.h"
#include "statement/StatementFile.h"
#include "statement/StatementImport.h"
#include "store/Store.h"

#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

constexpr int kDefaultCount = 100000;
constexpr int kSamples = 3;

using bench::MsSince;

int Run(const std::vector<std::string>& args) {
    const int count = args.empty() ? kDefaultCount : std::max(1, std::atoi(args[0].c_str()));
    bench::TGeneratedStatement generated;
    bench::GenerateStatement(count, generated);
    QTemporaryDir dir;
    const QString path = dir.filePath("statement.csv");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(generated.Csv) != generated.Csv.size())
            return 1;
    }
    std::vector<double> read, map, plan, import, total;
    TStatementCounts counts;
    for (int s = 0; s < kSamples; ++s) {
        TStore store("");
        generated.CopyStoreTo(store);

        const auto start = std::chrono::steady_clock::now();
        TStatementFile file;
        QString error;
        if (!ReadStatementFile(path, file, error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        read.push_back(MsSince(start));
        auto step = std::chrono::steady_clock::now();
        TStatementRows rows = MapCsvRows(file.CsvRows, file.Layout, file.Mapping);
        map.push_back(MsSince(step));
        step = std::chrono::steady_clock::now();
        const TImportPlan planned = PlanImport(store, std::move(rows));
        plan.push_back(MsSince(step));
        step = std::chrono::steady_clock::now();
        counts = ImportPlan(store, planned);
        import.push_back(MsSince(step));
        total.push_back(MsSince(start));
    }
    std::printf("statement_rows: %d rows\n", count);
    std::printf("statement_file_size: %.1f MB\n", double(generated.Csv.size()) / 1e6);
    std::printf("statement_imported: %d entries\n", counts.Imported);
    std::printf("statement_duplicates: %d rows\n", counts.DuplicatesSkipped);
    std::printf("statement_unreadable: %d rows\n", counts.Unreadable);
    std::printf("statement_read_ms: %.1f ms\n", bench::Median(read));
    std::printf("statement_map_ms: %.1f ms\n", bench::Median(map));
    std::printf("statement_plan_ms: %.1f ms\n", bench::Median(plan));
    std::printf("statement_import_ms: %.1f ms\n", bench::Median(import));
    std::printf("statement_total_ms: %.1f ms\n", bench::Median(total));
    return 0;
}

} // namespace

QUORVEL_BENCH("statement", "[N]  read, map, categorize, check and import an N-row bank CSV", Run);
