// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The data file's names and layout, shared by the writer and the reader: the
// member names, the kind texts, the indentation, and the text between two
// entries that the indentation gives. The reader cuts a large file at those
// entry boundaries, so it finds them through the same constants the writer
// indents with.

#include <array>
#include <cstddef>
#include <string_view>

namespace Member {
// The top level, in written order.
constexpr std::string_view Format = "format";
constexpr std::string_view App = "app";
constexpr std::string_view NextId = "nextId";
constexpr std::string_view Settings = "settings";
constexpr std::string_view Admin = "admin";
constexpr std::string_view Exported = "exported";
constexpr std::string_view Categories = "categories";
constexpr std::string_view Expenses = "expenses";
constexpr std::string_view Recurring = "recurring"; // only when not empty
constexpr std::string_view Budgets = "budgets";
// The statement import's members, after the others.
constexpr std::string_view CategoryRules = "categoryRules";
constexpr std::string_view StatementMappings = "statementMappings";
// "settings".
constexpr std::string_view Language = "language";
constexpr std::string_view Dark = "dark";
constexpr std::string_view IncomeDefaults = "incomeDefaults";
constexpr std::string_view Currency = "currency";
constexpr std::string_view HighContrast = "highContrast";
// "admin".
constexpr std::string_view User = "user";
constexpr std::string_view Salt = "salt";
constexpr std::string_view Hash = "hash";
constexpr std::string_view Iterations = "iterations";
// A category or an entry.
constexpr std::string_view Id = "id";
constexpr std::string_view Type = "type";
constexpr std::string_view Name = "name";
constexpr std::string_view Icon = "icon";
constexpr std::string_view Color = "color";
constexpr std::string_view Date = "date";
constexpr std::string_view Amount = "amount";
constexpr std::string_view Category = "category";
constexpr std::string_view Description = "description";
constexpr std::string_view Created = "created";
// A recurring template, besides id, type, amount, category and description.
constexpr std::string_view Rule = "rule";
constexpr std::string_view Start = "start";
constexpr std::string_view End = "end";
constexpr std::string_view Next = "next";
constexpr std::string_view Paused = "paused";
// A category rule.
constexpr std::string_view Text = "text";
// A statement mapping (and "category" of a rule, as of an entry).
constexpr std::string_view Header = "header";
constexpr std::string_view Mode = "mode";
constexpr std::string_view AmountColumn = "amount";
constexpr std::string_view SignColumn = "sign";
constexpr std::string_view DebitColumn = "debit";
constexpr std::string_view CreditColumn = "credit";
constexpr std::string_view DescriptionColumns = "description";
} // namespace Member

// "type" of an income category or entry; any other text is an expense.
constexpr std::string_view kIncomeText = "income";
constexpr std::string_view kExpenseText = "expense";
// "mode" of a statement mapping, by TAmountMode.
constexpr std::string_view kAmountModeTexts[] = {"signed", "signColumn", "debitCredit"};

// Each nesting level is indented by this many of this character.
constexpr char kIndentChar = ' ';
constexpr unsigned kIndentWidth = 2;

namespace DocumentLayoutDetail {

// An entry is an object in the entry list, itself a member of the top level.
constexpr size_t kEntryIndent = 2 * kIndentWidth;

// "\n" indent "}," "\n" indent "{" "\n".
constexpr std::array<char, 2 * kEntryIndent + 6> EntryBoundary() {
    std::array<char, 2 * kEntryIndent + 6> text{};
    size_t at = 0;
    const auto line = [&](std::string_view brace) {
        text[at++] = '\n';
        for (size_t i = 0; i < kEntryIndent; ++i)
            text[at++] = kIndentChar;
        for (const char c : brace)
            text[at++] = c;
    };
    line("},");
    line("{");
    text[at++] = '\n';
    return text;
}

constexpr std::array<char, 2 * kEntryIndent + 6> kEntryBoundaryText = EntryBoundary();

} // namespace DocumentLayoutDetail

// The text between two entries of a written entry list: the closing brace of
// one and the opening brace of the next on lines of their own.
constexpr std::string_view kEntryBoundary(DocumentLayoutDetail::kEntryBoundaryText.data(),
                                          DocumentLayoutDetail::kEntryBoundaryText.size());
// Where the comma between the two entries stands in kEntryBoundary.
constexpr size_t kCommaInBoundary = kEntryBoundary.find(',');
