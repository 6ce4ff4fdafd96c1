// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a store as an indented JSON document, handed to the sink in
// pieces while it is being written.
//
// The layout is RapidJSON's PrettyWriter's (indent two spaces, ": " after a
// name, "[]" and "{}" for empty containers, its escapes), which earlier
// versions used and which every data file in use has. Its byte-at-a-time
// output was most of the time a save of a large store took; this writer
// copies whole runs of text and formats the entries, which all have the same
// shape, from fixed fragments. tests/store/tst_documentwriter.cpp holds the
// PrettyWriter form and checks that both write the same bytes.

#include "store/DocumentWriter.h"

#include "store/DayText.h"
#include "store/DocumentLayout_p.h"
#include "store/Recurring.h"
#include "store/Store.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <vector>

namespace {

// About 230 bytes per entry in the indented form.
constexpr size_t kBytesPerEntry = 240;
constexpr size_t kBytesPerCategory = 160;

// What each byte of a string value becomes: 0 for itself, else the letter
// after the backslash ('u' for the \u00XX form). The control characters, the
// double quote and the backslash are escaped; everything else, bytes that
// are not UTF-8 included, is copied as it is.
constexpr std::array<char, 256> EscapeTable() {
    std::array<char, 256> table{};
    for (int c = 0; c < 0x20; ++c)
        table[size_t(c)] = 'u';
    table['\b'] = 'b';
    table['\t'] = 't';
    table['\n'] = 'n';
    table['\f'] = 'f';
    table['\r'] = 'r';
    table['"'] = '"';
    table['\\'] = '\\';
    return table;
}
constexpr std::array<char, 256> kEscape = EscapeTable();
constexpr char kHexDigits[] = "0123456789ABCDEF";

// The text in the making: appends without a bounds check per byte, growing
// in large steps.
class TOut {
public:
    explicit TOut(size_t reserve) { FText.reserve(reserve); }

    size_t Size() const { return FText.size(); }
    std::string_view View() const { return FText; }
    void Clear() { FText.clear(); }

    void Put(char c) { FText.push_back(c); }
    void Put(std::string_view text) { FText.append(text); }
    void Spaces(size_t count) { FText.append(count, kIndentChar); }
    template <class TInt> void Number(TInt value) {
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        FText.append(buffer, size_t(result.ptr - buffer));
    }
    // A quoted, escaped string value.
    void String(std::string_view text) {
        FText.push_back('"');
        size_t run = 0; // start of the bytes not yet copied
        for (size_t i = 0; i < text.size(); ++i) {
            const char escape = kEscape[static_cast<unsigned char>(text[i])];
            if (escape == 0)
                continue;
            FText.append(text.data() + run, i - run);
            run = i + 1;
            FText.push_back('\\');
            FText.push_back(escape);
            if (escape == 'u') {
                const auto c = static_cast<unsigned char>(text[i]);
                const char code[4] = {'0', '0', kHexDigits[c >> 4], kHexDigits[c & 0xF]};
                FText.append(code, 4);
            }
        }
        FText.append(text.data() + run, text.size() - run);
        FText.push_back('"');
    }
    void Day(const TDate& day) {
        char buffer[10];
        if (FormatDay(day, buffer)) {
            FText.push_back('"');
            FText.append(buffer, sizeof buffer);
            FText.push_back('"');
        } else {
            String(DayText(day));
        }
    }

private:
    std::string FText;
};

// PrettyWriter's layout for the containers: each value on a line of its
// own, indented by its depth; a member's value after ": ".
class TJsonOut {
public:
    explicit TJsonOut(TOut& out) : FOut(out) {}

    void StartObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void StartArray() { Open('['); }
    void EndArray() { Close(']'); }
    // A member's name; its value follows.
    void Key(std::string_view name) {
        Prefix();
        FOut.Put('"');
        FOut.Put(name);
        FOut.Put("\": ");
        FLevels.back().AfterKey = true;
    }

    void String(std::string_view text) {
        Prefix();
        FOut.String(text);
    }
    template <class TInt> void Number(TInt value) {
        Prefix();
        FOut.Number(value);
    }
    void Bool(bool value) {
        Prefix();
        FOut.Put(value ? std::string_view("true") : std::string_view("false"));
    }
    void Null() {
        Prefix();
        FOut.Put("null");
    }
    void Day(const TDate& day) {
        Prefix();
        FOut.Day(day);
    }
    // Starts a value that the caller writes into the text itself, with the
    // text of the depth below it (see EntryWriter).
    void Raw() { Prefix(); }
    size_t Depth() const { return FLevels.size(); }

private:
    struct TLevel {
        bool Empty = true;
        bool AfterKey = false; // a member's name was written, its value is next
    };

    // Where a value starts: after its name in an object, else on a new line
    // (after a comma unless it is the first).
    void Prefix() {
        if (FLevels.empty())
            return;
        TLevel& level = FLevels.back();
        if (level.AfterKey) {
            level.AfterKey = false;
            return;
        }
        FOut.Put(level.Empty ? std::string_view("\n") : std::string_view(",\n"));
        level.Empty = false;
        FOut.Spaces(FLevels.size() * kIndentWidth);
    }
    void Open(char brace) {
        Prefix();
        FOut.Put(brace);
        FLevels.emplace_back();
    }
    void Close(char brace) {
        const bool empty = FLevels.back().Empty;
        FLevels.pop_back();
        if (!empty) {
            FOut.Put('\n');
            FOut.Spaces(FLevels.size() * kIndentWidth);
        }
        FOut.Put(brace);
    }

    TOut& FOut;
    std::vector<TLevel> FLevels;
};

std::string_view KindText(bool isIncome) {
    return isIncome ? kIncomeText : kExpenseText;
}

void Drain(TOut& out, const TPieceSink& sink, size_t atLeast) {
    if (out.Size() >= atLeast) {
        sink(out.View());
        out.Clear();
    }
}

void PutCategory(TJsonOut& w, const TCategory& c) {
    w.StartObject();
    w.Key(Member::Id);
    w.Number(c.Id);
    w.Key(Member::Type);
    w.String(KindText(c.IsIncome));
    w.Key(Member::Name);
    w.String(c.Name);
    w.Key(Member::Icon);
    w.String(c.Icon);
    w.Key(Member::Color);
    w.String(c.Color);
    w.EndObject();
}

// The entries, a million of them in a large store, come from fragments
// made once for their depth: what TJsonOut would write around each member.
class TEntryWriter {
public:
    // For entries that are values at that depth (of the entry array).
    explicit TEntryWriter(size_t depth) {
        const std::string inner = "\n" + std::string((depth + 1) * kIndentWidth, kIndentChar);
        auto member = [&](std::string_view name, bool first) {
            return std::string(first ? "{" : ",") + inner + "\"" + std::string(name) + "\": ";
        };
        FId = member(Member::Id, true);
        FType = member(Member::Type, false);
        FDate = member(Member::Date, false);
        FAmount = member(Member::Amount, false);
        FCategory = member(Member::Category, false);
        FDescription = member(Member::Description, false);
        FCreated = member(Member::Created, false);
        FEnd = "\n" + std::string(depth * kIndentWidth, kIndentChar) + "}";
        FIncome = "\"" + std::string(kIncomeText) + "\"";
        FExpense = "\"" + std::string(kExpenseText) + "\"";
    }

    void Put(TOut& out, const TExpense& e) const {
        out.Put(FId);
        out.Number(e.Id);
        out.Put(FType);
        out.Put(e.IsIncome ? FIncome : FExpense);
        out.Put(FDate);
        out.Day(e.Date);
        out.Put(FAmount);
        out.Number(e.Amount);
        out.Put(FCategory);
        out.Number(e.CategoryId);
        out.Put(FDescription);
        out.String(e.Description);
        out.Put(FCreated);
        out.Day(e.Created.Date);
        out.Put(FEnd);
    }

private:
    std::string FId, FType, FDate, FAmount, FCategory, FDescription, FCreated, FEnd;
    std::string FIncome, FExpense;
};

// A recurring template; "end" is null when it has none.
void PutRecurring(TJsonOut& w, const TRecurring& r) {
    w.StartObject();
    w.Key(Member::Id);
    w.Number(r.Id);
    w.Key(Member::Type);
    w.String(KindText(r.IsIncome));
    w.Key(Member::Amount);
    w.Number(r.Amount);
    w.Key(Member::Category);
    w.Number(r.CategoryId);
    w.Key(Member::Description);
    w.String(r.Description);
    w.Key(Member::Rule);
    w.String(RuleText(r.Rule));
    w.Key(Member::Start);
    w.Day(r.Start);
    w.Key(Member::End);
    if (r.End)
        w.Day(*r.End);
    else
        w.Null();
    w.Key(Member::Next);
    w.Day(r.Next);
    w.Key(Member::Paused);
    w.Bool(r.Paused);
    w.EndObject();
}

// Written only when there is one, so that the file of someone who sets no
// budget stays as it was before budgets existed. The ids become the keys.
void PutBudgets(TJsonOut& w, const TStore& store) {
    if (store.Budgets.empty())
        return;
    w.Key(Member::Budgets);
    w.StartObject();
    for (const auto& [id, amount] : store.Budgets) {
        w.Key(std::to_string(id));
        w.Number(amount);
    }
    w.EndObject();
}

void PutColumn(TJsonOut& w, std::string_view key, int32_t column) {
    w.Key(key);
    w.Number(column);
}

// The statement import's members, each only when it holds something.
void PutStatementMemory(TJsonOut& w, const TStore& store) {
    if (!store.CategoryRules.empty()) {
        w.Key(Member::CategoryRules);
        w.StartArray();
        for (const TCategoryRule& rule : store.CategoryRules) {
            w.StartObject();
            w.Key(Member::Text);
            w.String(rule.Text);
            PutColumn(w, Member::Category, rule.CategoryId);
            w.EndObject();
        }
        w.EndArray();
    }
    if (!store.CsvMappings.empty()) {
        w.Key(Member::StatementMappings);
        w.StartArray();
        for (const TCsvMapping& m : store.CsvMappings) {
            w.StartObject();
            w.Key(Member::Header);
            w.String(m.Signature);
            w.Key(Member::Mode);
            w.String(kAmountModeTexts[size_t(m.Mode) < std::size(kAmountModeTexts) ? m.Mode : 0]);
            PutColumn(w, Member::Date, m.DateColumn);
            PutColumn(w, Member::AmountColumn, m.AmountColumn);
            PutColumn(w, Member::SignColumn, m.SignColumn);
            PutColumn(w, Member::DebitColumn, m.DebitColumn);
            PutColumn(w, Member::CreditColumn, m.CreditColumn);
            w.Key(Member::DescriptionColumns);
            w.StartArray();
            for (const int32_t c : m.DescriptionColumns)
                w.Number(c);
            w.EndArray();
            w.EndObject();
        }
        w.EndArray();
    }
}

} // namespace

size_t DocumentSizeEstimate(const TStore& store) {
    return 4096 + store.Entries.size() * kBytesPerEntry +
           store.Categories.size() * kBytesPerCategory;
}

void WriteDocument(const TStore& store, bool full, const TPieceSink& sink, size_t pieceBytes) {
    // A small store needs no piece-sized buffer (a fresh mapping each time).
    TOut out(std::min(pieceBytes, DocumentSizeEstimate(store)) + 4096);
    TJsonOut w(out);
    w.StartObject();
    w.Key(Member::Format);
    w.Number(1);
    w.Key(Member::App);
    w.String("Quorvel");
    w.Key(Member::NextId);
    w.Number(store.NextId);

    w.Key(Member::Settings);
    w.StartObject();
    if (full) {
        w.Key(Member::Language);
        w.String(store.Language);
        w.Key(Member::Dark);
        w.Bool(store.Dark);
        w.Key(Member::IncomeDefaults);
        w.Bool(store.IncomeDefaults);
    }
    w.Key(Member::Currency);
    w.String(store.Currency);
    if (full && store.HighContrast) {
        w.Key(Member::HighContrast);
        w.Bool(true);
    }
    w.EndObject();

    if (full && store.HasAccount()) {
        w.Key(Member::Admin);
        w.StartObject();
        w.Key(Member::User);
        w.String(store.AdminUser);
        w.Key(Member::Salt);
        w.String(store.Salt);
        w.Key(Member::Hash);
        w.String(store.Hash);
        w.Key(Member::Iterations);
        w.Number(store.Iterations);
        w.EndObject();
    }
    if (!full) {
        w.Key(Member::Exported);
        w.String(ExportStampText(Now()));
    }

    w.Key(Member::Categories);
    w.StartArray();
    for (const TCategory& c : store.Categories) {
        PutCategory(w, c);
        Drain(out, sink, pieceBytes);
    }
    w.EndArray();

    w.Key(Member::Expenses);
    w.StartArray();
    const TEntryWriter entry(w.Depth());
    for (const TExpense& e : store.Entries) {
        w.Raw();
        entry.Put(out, e);
        Drain(out, sink, pieceBytes);
    }
    w.EndArray();

    // Written only when there are templates, so the file of someone who
    // never made one stays as it was before they existed.
    if (!store.Recurring.empty()) {
        w.Key(Member::Recurring);
        w.StartArray();
        for (const TRecurring& r : store.Recurring)
            PutRecurring(w, r);
        w.EndArray();
    }
    PutBudgets(w, store);
    if (full)
        PutStatementMemory(w, store);
    w.EndObject();
    Drain(out, sink, 0);
}
