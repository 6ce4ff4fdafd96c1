// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/CsvExport.h"

#include "lang/AmountText.h"
#include "lang/AsciiCase.h"
#include "lang/DateText.h"
#include "lang/Language.h"
#include "store/DayText.h"
#include "store/Store.h"
#include "view/EntryFilter.h"
#include "view/ViewSlice.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";
constexpr char kSeparator = ';';

// Room for one entry line beside its description and currency: the date,
// type, amount, separators and a category name of usual length.
constexpr size_t kLineRoom = 64;

// Spreadsheet programs run a cell that begins with one of these as a
// formula, even from a quoted CSV field. A description or category name can
// come from a crafted import file, so such a field gets an apostrophe in
// front: the cell then shows the text as it is and runs nothing.
bool LooksLikeFormula(std::string_view text) {
    if (text.empty())
        return false;
    switch (text.front()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
        return true;
    default:
        return false;
    }
}

void AppendHeader(std::string& out) {
    const TStr columns[] = {sDate, sType, sCategory, sDescription, sAmount, sCurrency};
    bool first = true;
    for (const TStr column : columns) {
        if (!first)
            out += kSeparator;
        first = false;
        AppendCsvField(out, Tr(column));
    }
    out += kLineEnd;
}

// The texts every line repeats, looked up once for the whole file.
struct TLineTexts {
    std::string Expense = Tr(sTypeExpense);
    std::string Income = Tr(sTypeIncome);
    std::string Uncategorized = Tr(sUncategorized);
};

void AppendEntry(std::string& out, const TStore& store, const TEntryFilter& categories,
                 const TLineTexts& texts, const TExpense& entry) {
    const TCategory* category = categories.CategoryOf(entry.CategoryId);
    AppendCsvField(out, ShortDateText(entry.Date));
    out += kSeparator;
    AppendCsvField(out, entry.IsIncome ? texts.Income : texts.Expense);
    out += kSeparator;
    AppendCsvField(out, category ? category->Name : texts.Uncategorized);
    out += kSeparator;
    AppendCsvField(out, entry.Description);
    out += kSeparator;
    out += AmountText(entry.Amount); // the one unquoted field
    out += kSeparator;
    AppendCsvField(out, store.Currency);
    out += kLineEnd;
}

} // namespace

void AppendCsvField(std::string& out, std::string_view text) {
    out += '"';
    if (LooksLikeFormula(text))
        out += '\'';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

TCsvText BuildCsvText(const TStore& store, const TViewState& state, TViewCache& cache) {
    const TViewSlice slice = ComputeViewSlice(store, state, cache);
    TCsvText csv;
    size_t size = kByteOrderMark.size() + kLineRoom;
    for (const TExpense* entry : slice.Visible)
        size += kLineRoom + entry->Description.size() + store.Currency.size();
    csv.Bytes.reserve(size);
    csv.Bytes += kByteOrderMark;
    AppendHeader(csv.Bytes);
    // The view's own category index: one probe per line where a lookup
    // in the store walks its list.
    const TEntryFilter categories(store, state);
    const TLineTexts texts;
    for (const TExpense* entry : slice.Visible)
        AppendEntry(csv.Bytes, store, categories, texts, *entry);
    csv.EntryLines = int(slice.Visible.size());
    return csv;
}

std::string ExportBaseName(std::string_view appName, const TDate& day) {
    return LowerAscii(std::string(appName)) + "-" + DayText(day);
}

std::string CsvFileName(std::string_view appName, const TDate& day) {
    return ExportBaseName(appName, day) + ".csv";
}
