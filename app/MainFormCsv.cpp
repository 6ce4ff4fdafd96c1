// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV export of the entries the main view shows, and the import of a
// bank statement into them.
#include "app/MainForm.h"
#include "dialogs/FailureText.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/StatementFlow.h"
#include "dialogs/ThemedDialog.h"
#include "lang/Calendar.h"
#include "platform/WholeFile.h"
#include "theme/UiLanguage.h"
#include "view/CsvExport.h"

#include <QFile>

#include <exception>

bool TMainForm::SaveExport(const TFileQuestion& question, TStr failedTitle,
                           const std::function<std::string()>& make) {
    const QString path = AskSaveFileName(this, question);
    if (path.isEmpty())
        return false;
    try {
        const std::string target = QFile::encodeName(path).toStdString();
        // Never over the data file or its neighbours, whatever the dialog let through.
        FStore.CheckWriteTarget(target);
        WriteWholeFile(target, make());
    } catch (const std::exception& e) {
        ThemedMessage(this, UiText(failedTitle), FailureText(e), true);
        return false;
    }
    return true;
}

void TMainForm::CmdExportCsv() {
    if (!FSignedIn)
        return;
    TFileQuestion question;
    question.Title = UiText(sExportCsv);
    question.Filter = QStringLiteral("CSV (*.csv)");
    question.DefaultSuffix = QStringLiteral("csv");
    question.ProposedName = QString::fromStdString(CsvFileName(Tr(sAppName), Today()));
    // FView is the state the list was last computed from, search included.
    int lines = 0;
    const bool saved = SaveExport(question, sExportFailed, [this, &lines] {
        TCsvText csv = BuildCsvText(FStore, FView, FCache);
        lines = csv.EntryLines;
        return std::move(csv.Bytes);
    });
    if (saved)
        ShowToast(QString::fromStdString(TrFmt(sExportedN, lines)), tkSuccess);
}

void TMainForm::CmdImportStatement() {
    if (!FSignedIn)
        return;
    const TStatementFlowResult result = RunStatementFlow(this, FStore);
    if (!result.Changed)
        return;
    if (result.Imported) {
        FView.Period = pkMonth;
        FView.PeriodDate = result.Newest;
    }
    Refresh();
    // The summary box stood in for a toast, so none will bring the status
    // line's counts up to date when it goes.
    ShowStatusLine();
}
