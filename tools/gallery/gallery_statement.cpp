// SPDX-License-Identifier: GPL-3.0-or-later
// The statement import: a bank's CSV in the mapping dialog (a twin ticked
// off, a row that does not read, ambiguous dates said, a category changed
// with its rule offered), a QIF with split transactions, and the rules
// list, in the light and the dark theme, left to right and (in Arabic)
// right to left, at twice the pixel density.

#include "tools/gallery/Gallery.h"
#include "tools/gallery/GallerySupport.h"
#include "tools/gallery/Modes.h"

#include "dialogs/RulesDialog.h"
#include "dialogs/StatementDialog.h"
#include "lang/Language.h"
#include "store/Store.h"
#include "theme/UiLanguage.h"

#include <QDir>

#include <vector>

namespace {

const char kCsv[] = "Date;Payee;Purpose;Amount\n"
                    "01/03/2025;TESCO STORES 3021;Card payment;-23,45\n"
                    "02/03/2025;ACME Ltd;Salary March;2.450,00\n"
                    "03/03/2025;Café Nero;Card payment;-3,10\n"
                    "03/03/2025;Café Nero;Card payment;-3,10\n"
                    "04/03/2025;Stadtwerke;Electricity;-89,10\n"
                    ";;Closing balance;2.334,35\n";

const char kQif[] = "!Type:Bank\nD03/15'25\nT-45.20\nPTESCO STORES\nLFood\n^\n"
                    "D03/16'25\nT-1,234.56\nPLandlord\nSHousing\n$-1000.00\nSUtilities\n"
                    "$-234.56\n^\n";

void Fill(TStore& store) {
    store.SeedExpenseCategories();
    store.SeedIncomeCategories();
    store.CategoryRules.push_back({"TESCO", store.CategoryAt(0).Id});
    store.CategoryRules.push_back({"Stadtwerke", store.CategoryAt(1).Id});
}

// The import dialog over a statement; a CSV's also with the row that has
// its category changed, so the rule it offers shows.
QImage Shot(const char* bytes, const QString& fileName, int changedRow = -1) {
    TStore store("");
    Fill(store);
    TStatementFile file;
    QString error;
    ReadStatementBytes(QByteArray(bytes), file, error);
    TStatementDialog dialog(nullptr, store, file, fileName);
    if (changedRow >= 0) {
        dialog.Preview()->SelectRow(changedRow);
        dialog.NextCategory();
    }
    return gallery::CaptureDialog(dialog, gallery::kDialogRatio);
}

QImage RulesShot() {
    TStore store("");
    Fill(store);
    TRulesDialog dialog(nullptr, store);
    return gallery::CaptureDialog(dialog, gallery::kDialogRatio);
}

void StatementPage(const QString& outDir) {
    for (const gallery::TMode& mode : gallery::kModes) {
        gallery::TModeScope scope(mode);
        ApplyUiLanguage(mode.RightToLeft ? lgArabic : lgEnglish);
        const std::vector<QImage> shots{Shot(kCsv, "/home/user/Downloads/statement-2025-03.csv", 2),
                                        Shot(kQif, "/home/user/Downloads/export.qif"), RulesShot()};
        gallery::SaveDialogSheet(shots, 1, gallery::kDialogRatio,
                                 QDir(outDir).filePath(QString("statement-%1.png").arg(mode.Name)));
        ApplyUiLanguage(lgEnglish);
    }
}

} // namespace

QUORVEL_GALLERY("statement", StatementPage);
