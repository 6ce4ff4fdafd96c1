// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform's save-file and open-file dialogs, asked through one place so
// that every flow that picks a file (CSV export, data export and import)
// states its question the same way, and so that tests can answer it.

#include <QString>

class QWidget;

struct TFileQuestion {
    QString Title;
    // Qt's filter text, e.g. "CSV (*.csv)"; several filters joined by ";;".
    QString Filter;
    // Added to a typed name without one, e.g. "csv" (no dot).
    QString DefaultSuffix;
    // Only for saving: the name the dialog proposes, without a folder.
    QString ProposedName;
};

// The full path of the file to write, or an empty text when the user
// cancelled. The dialog asks before an existing file is replaced.
QString AskSaveFileName(QWidget* owner, const TFileQuestion& question);
// The full path of an existing file to read, or an empty text when the user
// cancelled.
QString AskOpenFileName(QWidget* owner, const TFileQuestion& question);
