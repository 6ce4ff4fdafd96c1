// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The CSV file of the entries the main view shows: the same slice in the
// same order, as a spreadsheet program opens it directly. UTF-8 with a byte
// order mark (so spreadsheets do not guess a legacy code page), ";" between
// fields, CR LF after every line, the header in the current language.

#include "view/ViewState.h"

#include <string>
#include <string_view>

class TStore;
class TViewCache;

struct TCsvText {
    std::string Bytes;  // the whole file
    int EntryLines = 0; // lines after the header
};

// The file for the view state over the store: exactly the entries the list
// shows for it (the window's slice computation, search included).
TCsvText BuildCsvText(const TStore& store, const TViewState& state, TViewCache& cache);

// Appends one quoted text field: the text between double quotes, every
// double quote in it doubled, and made safe from formula execution (below).
void AppendCsvField(std::string& out, std::string_view text);

// What the names the save dialogs propose begin with: the application name
// with only A to Z lower-cased, "-" and the day as yyyy-mm-dd
// ("quorvel-2026-06-05").
std::string ExportBaseName(std::string_view appName, const TDate& day);
// The CSV's proposed name: ExportBaseName and ".csv" ("quorvel-2026-06-05.csv").
std::string CsvFileName(std::string_view appName, const TDate& day);
