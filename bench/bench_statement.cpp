// SPDX-License-Identifier: GPL-3.0-or-later
// quorvel-bench statement [N]: a bank's CSV of N rows (semicolons, comma
// decimals, dd.mm.yyyy, Windows-1252, a preamble and a closing balance) is
// read, mapped, given its categories by 40 rules, checked for twins
// against a store of N entries (a tenth of the rows are twins of them) and
// imported: each step timed, and the whole as the import runs it. Saving
// is the store's own measurement (quorvel-bench store).

#include "bench/Bench.h"

#include "statement/CsvMapping.h"
#include "statement/StatementFile.h"
#include "statement/StatementImport.h"
#include "store/Store.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>

namespace {

constexpr int kDefaultCount = 100000;
constexpr int kSamples = 3;
constexpr int kRules = 40;

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

const char* const kMerchants[] = {"TESCO STORES", "Bäckerei Müller", "SHELL", "Café Nero",
                                  "Stadtwerke",   "Spotify",         "ACME",  "Kiosk"};

struct TGenerated {
    QByteArray Csv;
    TStore Store{""};
};

void Generate(int count, TGenerated& out) {
    out.Store.SeedExpenseCategories();
    out.Store.SeedIncomeCategories();
    for (int r = 0; r < kRules; ++r)
        out.Store.CategoryRules.push_back(
            {"shop " + std::to_string(r), out.Store.CategoryAt(r % 7).Id});
    out.Store.CategoryRules.push_back({"tesco", out.Store.CategoryAt(0).Id});
    std::mt19937_64 random(20250307);
    QString text = QStringLiteral("Konto;DE12 3456;;;\r\nBuchungstag;Valuta;Empfänger;"
                                  "Verwendungszweck;Betrag\r\n");
    const TDate first{2023, 1, 1};
    for (int i = 0; i < count; ++i) {
        const TDate day = AddDays(first, int64_t(i) * 1096 / count);
        const bool income = random() % 10 == 0;
        const int64_t amount = int64_t(100 + random() % 250000);
        const QString merchant = QString::fromUtf8(kMerchants[random() % 8]);
        const QString purpose = QStringLiteral("Ref %1").arg(random() % 100000);
        const QString date = QStringLiteral("%1.%2.%3")
                                 .arg(day.Day, 2, 10, QChar(u'0'))
                                 .arg(day.Month, 2, 10, QChar(u'0'))
                                 .arg(day.Year);
        const QString money = QStringLiteral("%1%2,%3")
                                  .arg(income ? "" : "-")
                                  .arg(amount / 100)
                                  .arg(amount % 100, 2, 10, QChar(u'0'));
        text += date + u';' + date + u';' + merchant + u';' + purpose + u';' + money + "\r\n";
        if (i % 10 == 0)
            out.Store.AddEntry(day, amount, 0, (merchant + " · " + purpose).toStdString(), income);
    }
    text += QStringLiteral(";;;Endsaldo;1.234,56\r\n");
    QStringEncoder encoder("windows-1252");
    out.Csv = encoder.encode(text);
}

int Run(const std::vector<std::string>& args) {
    const int count = args.empty() ? kDefaultCount : std::max(1, std::atoi(args[0].c_str()));
    TGenerated generated;
    Generate(count, generated);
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
        for (const TCategory& c : generated.Store.Categories)
            store.Categories.Add(std::make_unique<TCategory>(c));
        for (const TExpense& e : generated.Store.Entries)
            store.Entries.Add(std::make_unique<TExpense>(e));
        store.CategoryRules = generated.Store.CategoryRules;
        store.NextId = generated.Store.NextId;

        const auto start = std::chrono::steady_clock::now();
        TStatementFile file;
        QString error;
        if (!ReadStatementFile(path, file, error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        read.push_back(MillisecondsSince(start));
        auto step = std::chrono::steady_clock::now();
        TStatementRows rows = MapCsvRows(file.CsvRows, file.Layout, file.Mapping);
        map.push_back(MillisecondsSince(step));
        step = std::chrono::steady_clock::now();
        const TImportPlan planned = PlanImport(store, std::move(rows));
        plan.push_back(MillisecondsSince(step));
        step = std::chrono::steady_clock::now();
        counts = ImportPlan(store, planned);
        import.push_back(MillisecondsSince(step));
        total.push_back(MillisecondsSince(start));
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
