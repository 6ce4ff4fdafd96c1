// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/FileDialogs.h"
#include "dialogs/FileDialogs_p.h"

#include <QDir>
#include <QFileDialog>

#include <utility>

namespace {

TFileDialogAnswerer& Answerer() {
    static TFileDialogAnswerer answerer;
    return answerer;
}

// Both dialogs share their set-up; only the mode and the checks differ.
QString Ask(QWidget* owner, const TFileQuestion& question, TFileDialogMode mode) {
    if (Answerer())
        return Answerer()(mode, question);
    QFileDialog dialog(owner, question.Title);
    dialog.setNameFilter(question.Filter);
    dialog.setDefaultSuffix(question.DefaultSuffix);
    if (mode == TFileDialogMode::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.selectFile(question.ProposedName);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return QDir::cleanPath(QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath());
}

} // namespace

void SetFileDialogAnswerer(TFileDialogAnswerer answerer) {
    Answerer() = std::move(answerer);
}

TFileDialogAnswerer FileDialogAnswerer() {
    return Answerer();
}

QString AskSaveFileName(QWidget* owner, const TFileQuestion& question) {
    return Ask(owner, question, TFileDialogMode::Save);
}

QString AskOpenFileName(QWidget* owner, const TFileQuestion& question) {
    return Ask(owner, question, TFileDialogMode::Open);
}
