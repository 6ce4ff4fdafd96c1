// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a store as an indented JSON document, handed to the sink in
// pieces while it is being written.

#include "store/DocumentWriter.h"

#include "store/DayText.h"
#include "store/DocumentLayout_p.h"
#include "store/Store.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <cstring>

namespace {

// About 230 bytes per entry in the indented form.
constexpr size_t kBytesPerEntry = 240;
constexpr size_t kBytesPerCategory = 160;

// The PrettyWriter with one addition: texts that never need escaping (member
// names, kinds, days) are copied in whole with their quotes instead of
// character by character through the escaping loop.
class TWriter : public rapidjson::PrettyWriter<rapidjson::StringBuffer> {
public:
    explicit TWriter(rapidjson::StringBuffer& out) : PrettyWriter(out) {
        SetIndent(kIndentChar, kIndentWidth);
    }

    // A string value (or member name) that holds no character to escape.
    void Plain(std::string_view text) {
        PrettyPrefix(rapidjson::kStringType);
        char* p = os_->Push(text.size() + 2);
        p[0] = '"';
        std::memcpy(p + 1, text.data(), text.size());
        p[text.size() + 1] = '"';
    }
};

void PutString(TWriter& w, std::string_view text) {
    w.String(text.data(), rapidjson::SizeType(text.size()));
}

void PutKey(TWriter& w, std::string_view key) {
    w.Plain(key);
}

void PutDay(TWriter& w, const TDate& day) {
    char buffer[10];
    if (FormatDay(day, buffer))
        w.Plain(std::string_view(buffer, 10));
    else
        PutString(w, DayText(day));
}

std::string_view KindText(bool isIncome) {
    return isIncome ? kIncomeText : kExpenseText;
}

void Drain(rapidjson::StringBuffer& out, const TPieceSink& sink, size_t atLeast) {
    if (out.GetSize() >= atLeast) {
        sink(std::string_view(out.GetString(), out.GetSize()));
        out.Clear();
    }
}

void PutCategory(TWriter& w, const TCategory& c) {
    w.StartObject();
    PutKey(w, Member::Id);
    w.Int(c.Id);
    PutKey(w, Member::Type);
    w.Plain(KindText(c.IsIncome));
    PutKey(w, Member::Name);
    PutString(w, c.Name);
    PutKey(w, Member::Icon);
    PutString(w, c.Icon);
    PutKey(w, Member::Color);
    PutString(w, c.Color);
    w.EndObject();
}

void PutEntry(TWriter& w, const TExpense& e) {
    w.StartObject();
    PutKey(w, Member::Id);
    w.Int(e.Id);
    PutKey(w, Member::Type);
    w.Plain(KindText(e.IsIncome));
    PutKey(w, Member::Date);
    PutDay(w, e.Date);
    PutKey(w, Member::Amount);
    w.Int64(e.Amount);
    PutKey(w, Member::Category);
    w.Int(e.CategoryId);
    PutKey(w, Member::Description);
    PutString(w, e.Description);
    PutKey(w, Member::Created);
    PutDay(w, e.Created.Date);
    w.EndObject();
}

void PutColumn(TWriter& w, std::string_view key, int32_t column) {
    PutKey(w, key);
    w.Int(column);
}

// The statement import's members, each only when it holds something.
void PutStatementMemory(TWriter& w, const TStore& store) {
    if (!store.CategoryRules.empty()) {
        PutKey(w, Member::CategoryRules);
        w.StartArray();
        for (const TCategoryRule& rule : store.CategoryRules) {
            w.StartObject();
            PutKey(w, Member::Text);
            PutString(w, rule.Text);
            PutColumn(w, Member::Category, rule.CategoryId);
            w.EndObject();
        }
        w.EndArray();
    }
    if (!store.CsvMappings.empty()) {
        PutKey(w, Member::StatementMappings);
        w.StartArray();
        for (const TCsvMapping& m : store.CsvMappings) {
            w.StartObject();
            PutKey(w, Member::Header);
            PutString(w, m.Signature);
            PutKey(w, Member::Mode);
            w.Plain(kAmountModeTexts[size_t(m.Mode) < std::size(kAmountModeTexts) ? m.Mode : 0]);
            PutColumn(w, Member::Date, m.DateColumn);
            PutColumn(w, Member::AmountColumn, m.AmountColumn);
            PutColumn(w, Member::SignColumn, m.SignColumn);
            PutColumn(w, Member::DebitColumn, m.DebitColumn);
            PutColumn(w, Member::CreditColumn, m.CreditColumn);
            PutKey(w, Member::DescriptionColumns);
            w.StartArray();
            for (const int32_t c : m.DescriptionColumns)
                w.Int(c);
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
    rapidjson::StringBuffer out;
    // A small store needs no piece-sized buffer (a fresh mapping each time).
    out.Reserve(std::min(pieceBytes, DocumentSizeEstimate(store)) + 4096);
    TWriter w(out);
    w.StartObject();
    PutKey(w, Member::Format);
    w.Int(1);
    PutKey(w, Member::App);
    PutString(w, "Quorvel");
    PutKey(w, Member::NextId);
    w.Int(store.NextId);

    PutKey(w, Member::Settings);
    w.StartObject();
    if (full) {
        PutKey(w, Member::Language);
        PutString(w, store.Language);
        PutKey(w, Member::Dark);
        w.Bool(store.Dark);
        PutKey(w, Member::IncomeDefaults);
        w.Bool(store.IncomeDefaults);
    }
    PutKey(w, Member::Currency);
    PutString(w, store.Currency);
    if (full && store.HighContrast) {
        PutKey(w, Member::HighContrast);
        w.Bool(true);
    }
    w.EndObject();

    if (full && store.HasAccount()) {
        PutKey(w, Member::Admin);
        w.StartObject();
        PutKey(w, Member::User);
        PutString(w, store.AdminUser);
        PutKey(w, Member::Salt);
        PutString(w, store.Salt);
        PutKey(w, Member::Hash);
        PutString(w, store.Hash);
        PutKey(w, Member::Iterations);
        w.Int(store.Iterations);
        w.EndObject();
    }
    if (!full) {
        PutKey(w, Member::Exported);
        PutString(w, ExportStampText(Now()));
    }

    PutKey(w, Member::Categories);
    w.StartArray();
    for (const TCategory& c : store.Categories) {
        PutCategory(w, c);
        Drain(out, sink, pieceBytes);
    }
    w.EndArray();

    PutKey(w, Member::Expenses);
    w.StartArray();
    for (const TExpense& e : store.Entries) {
        PutEntry(w, e);
        Drain(out, sink, pieceBytes);
    }
    w.EndArray();
    if (full)
        PutStatementMemory(w, store);
    w.EndObject();
    Drain(out, sink, 0);
}
