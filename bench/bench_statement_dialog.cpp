// SPDX-License-Identifier: GPL-3.0-or-later
// quorvel-bench statement-dialog N: the import dialog on the N-row statement
// of bench/StatementData.h, offscreen: opening it (every row mapped, given
// its category and checked for twins), one paint of the whole dialog, one
// of its preview with the last row selected, and a change of the amount
// reading, which plans every row anew. The paints touch only the rows in
// view, so they should not grow with N; opening and replanning are linear.

#include "bench/Bench.h"
#include "bench/BenchGui.h"
#include "bench/StatementData.h"
#include "dialogs/StatementDialog.h"
#include "lang/Language.h"
#include "statement/StatementFile.h"
#include "theme/Palette.h"

#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kOpenRuns = 5;
constexpr int kRuns = 15;

using bench::MsSince;

int Run(const std::vector<std::string>& args) {
    const long count = bench::CountArgument(args, "statement-dialog N");
    if (count <= 0)
        return 2;
    const bench::TOffscreenApp app;
    SetCurrentLanguage(lgEnglish);
    SetTheme(false);

    bench::TGeneratedStatement generated;
    bench::GenerateStatement(int(count), generated);
    QTemporaryDir dir;
    const QString path = dir.filePath("statement.csv");
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(generated.Csv) != generated.Csv.size())
            return 1;
    }
    TStatementFile file;
    QString error;
    if (!ReadStatementFile(path, file, error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    TStore store("");
    generated.CopyStoreTo(store);

    std::vector<double> opens;
    std::unique_ptr<TStatementDialog> dialog;
    for (int run = 0; run < kOpenRuns; ++run) {
        dialog.reset();
        const auto start = std::chrono::steady_clock::now();
        dialog = std::make_unique<TStatementDialog>(nullptr, store, file, "statement.csv");
        opens.push_back(MsSince(start));
    }
    const double paint = bench::MedianPaintMs(*dialog, kRuns);
    dialog->Preview()->SelectRow(dialog->Preview()->RowCount() - 1);
    const double previewEnd = bench::MedianPaintMs(*dialog->Preview(), kRuns);
    const double replan = bench::MedianMs(
        kOpenRuns, [&](int run) { dialog->SetMode(run % 2 == 0 ? amSignColumn : amSigned); });
    std::printf("statement_dialog_rows: %d rows\n", dialog->Preview()->RowCount());
    std::printf("statement_dialog_open_ms: %.1f ms\n", bench::Median(opens));
    std::printf("statement_dialog_paint_ms: %.2f ms\n", paint);
    std::printf("statement_dialog_preview_end_paint_ms: %.2f ms\n", previewEnd);
    std::printf("statement_dialog_replan_ms: %.1f ms\n", replan);
    return 0;
}

} // namespace

QUORVEL_BENCH("statement-dialog",
              "N  open, paint and replan the import dialog on an N-row statement", Run);
