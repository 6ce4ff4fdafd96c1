// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/StatementFlow.h"

#include "dialogs/FailureText.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/StatementDialog.h"
#include "dialogs/ThemedDialog.h"
#include "lang/Language.h"
#include "statement/CsvMapping.h"
#include "statement/ImportMemory.h"
#include "statement/StatementFile.h"
#include "store/Store.h"
#include "theme/UiLanguage.h"

#include <QPointer>

TStatementFlowResult RunStatementFlow(QWidget* owner, TStore& store) {
    TStatementFlowResult result;
    TFileQuestion question;
    question.Title = UiText(sImportStatement);
    // The trailing ";;*" adds a second filter that lists every file.
    question.Filter =
        UiText(sStatementFiles) + QStringLiteral(" (*.csv *.txt *.tsv *.qif *.ofx *.qfx);;*");
    const QString fileName = AskOpenFileName(owner, question);
    // An empty name means the file question was cancelled, and the result stays all false.
    if (fileName.isEmpty())
        return result;

    TStatementFile file;
    QString error;
    if (!ReadStatementFile(fileName, file, error)) {
        ThemedMessage(owner, UiText(sStatementFailed), error, true);
        return result;
    }
    // The bank's columns as the user chose them the last time.
    if (file.Format == sfCsv) {
        // A remembered mapping replaces the detected one only if it is complete for this file's
        // column count. Otherwise the detection stands.
        if (const TCsvMapping* remembered = RememberedMapping(store, file.Mapping.Signature);
            remembered && MappingComplete(*remembered, file.Layout.ColumnCount))
            file.Mapping = *remembered;
    }

    // Rules taught in the dialog stay only when the statement is imported.
    const std::vector<TCategoryRule> rulesBefore = store.CategoryRules;
    QPointer<TStatementDialog> dialog = new TStatementDialog(owner, store, file, fileName);
    // The QPointer turns null if the dialog is destroyed while exec runs, so accepted also
    // requires that it still exists. Deleting through data() is harmless when it is null.
    const bool accepted = dialog->exec() == mrOk && dialog;
    if (!accepted) {
        delete dialog.data();
        store.CategoryRules = rulesBefore;
        return result;
    }
    TStatementCounts counts;
    try {
        // The plan and the mapping are read from the dialog, so it is deleted only after this
        // block.
        counts = ImportPlan(store, dialog->Plan());
        if (file.Format == sfCsv)
            RememberMapping(store, dialog->Mapping());
    } catch (const std::exception& e) {
        delete dialog.data();
        store.CategoryRules = rulesBefore;
        ThemedMessage(owner, UiText(sImportFailed), FailureText(e), true);
        return result;
    }
    delete dialog.data();
    // Changed is set before saving, so a failed save still reports that the store in memory
    // changed.
    result.Changed = true;
    result.Imported = counts.Imported > 0;
    result.Newest = counts.Newest;
    try {
        store.Save();
    } catch (const std::exception& e) {
        ThemedMessage(owner, UiText(sSaveFailed), FailureText(e), true);
        return result;
    }
    ThemedMessage(owner, UiText(sStmtImportDone),
                  QString::fromStdString(TrFmt(sStmtImportDoneMsg, counts.Imported,
                                               counts.DuplicatesSkipped, counts.Unreadable)),
                  false);
    return result;
}
