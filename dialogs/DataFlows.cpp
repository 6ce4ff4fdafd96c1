// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/DataFlows.h"

#include "dialogs/FailureText.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/ImportDialog.h"
#include "dialogs/ThemedDialog.h"
#include "lang/Calendar.h"
#include "lang/Language.h"
#include "store/DayText.h"
#include "store/Store.h"
#include "theme/UiLanguage.h"

#include <QFile>
#include <QString>

#include <optional>

namespace {

// The boxes put a line break between a lead text and the details below it.
const QString kLineBreak = QStringLiteral("\r\n");

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

std::string PathOf(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}

// Runs Work and answers the message of any error it raised (a damaged file,
// a file error, memory running out), so that the flow shows it in a box
// instead of letting it through.
template <typename TWork> std::optional<QString> FailureOf(TWork&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        return FailureText(error);
    }
    return std::nullopt;
}

// The document filter both dialogs offer first.
QString DocumentFilter() {
    return UiText(sAppName) + QStringLiteral(" (*.json)");
}

} // namespace

void RunExportFlow(QWidget* owner, const TStore& store) {
    TFileQuestion question;
    question.Title = UiText(sExportData);
    question.Filter = DocumentFilter();
    question.DefaultSuffix = QStringLiteral("json");
    question.ProposedName = Text("quorvel-data-" + DayText(Today()) + ".json");
    const QString fileName = AskSaveFileName(owner, question);
    if (fileName.isEmpty())
        return;

    if (const auto failure = FailureOf([&] { store.ExportTo(PathOf(fileName)); })) {
        ThemedMessage(owner, UiText(sExportFailed), *failure, true);
        return;
    }
    const QString done = Text(TrFmt(sExportDoneMsg, store.CountByKind(false),
                                    store.CountByKind(true), store.CategoryCount()));
    ThemedMessage(owner, UiText(sExportDone), done + kLineBreak + fileName, false);
}

bool RunImportFlow(QWidget* owner, TStore& store) {
    TFileQuestion question;
    question.Title = UiText(sImportData);
    // The second filter lets any file be chosen: a data file under another
    // name imports as well as an export.
    question.Filter = DocumentFilter() + QStringLiteral(";;*");
    const QString fileName = AskOpenFileName(owner, question);
    if (fileName.isEmpty())
        return false;

    // The file is read into a store of its own, so that nothing of the
    // current data changes until the user has chosen how to import.
    TStore source(PathOf(fileName));
    try {
        source.Load();
    } catch (const std::exception& error) {
        const QString reason = FailureText(error);
        ThemedMessage(owner, UiText(sImportFailed),
                      IsOutOfMemory(error) ? reason : UiText(sImportBadFile) + kLineBreak + reason,
                      true);
        return false;
    }
    if (source.CategoryCount() == 0 && source.EntryCount() == 0) {
        ThemedMessage(owner, UiText(sImportFailed), UiText(sImportBadFile), true);
        return false;
    }

    const QString summary = Text(TrFmt(sImportSummary, source.CountByKind(false),
                                       source.CountByKind(true), source.CategoryCount()));
    TImportMode mode = imMerge;
    if (!TImportDialog::Execute(owner, fileName, summary, mode))
        return false;
    const bool replace = mode == imReplace;
    // Replacing an empty store loses nothing, so only a store with entries asks.
    if (replace && store.EntryCount() > 0 &&
        !ThemedConfirm(owner, UiText(sReplaceConfirmQ),
                       Text(TrFmt(sReplaceConfirmMsg, store.EntryCount(), source.EntryCount())),
                       UiText(sReplaceAll), true))
        return false;

    TImportCounts counts;
    // A failed import leaves the store as it was.
    if (const auto failure = FailureOf([&] { counts = store.ImportFrom(source, replace); })) {
        ThemedMessage(owner, UiText(sImportFailed), *failure, true);
        return false;
    }
    // From here on the store has changed, whether or not the save succeeds:
    // the imported data stay in memory and reach the file with the next save.
    if (const auto failure = FailureOf([&] { store.Save(); })) {
        ThemedMessage(owner, UiText(sSaveFailed), *failure, true);
        return true;
    }
    ThemedMessage(owner, UiText(sImportDone),
                  Text(TrFmt(sImportDoneMsg, counts.Imported, counts.Skipped, counts.Created)),
                  false);
    return true;
}
