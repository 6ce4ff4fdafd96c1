// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two data actions of the settings dialog: exporting the whole data set
// to a document file, and importing one by merging or replacing. Each asks
// for the file, reports what happened in themed boxes over the owner, and
// keeps nothing once it returns.

class QWidget;
class TStore;

// Asks for a file name and writes the export document there.
void RunExportFlow(QWidget* owner, const TStore& store);
// Asks for a file, shows what it holds and how to import it, and imports it.
// True when the store was changed (also when saving it afterwards failed).
bool RunImportFlow(QWidget* owner, TStore& store);
