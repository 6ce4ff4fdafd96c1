// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a data-file or export document into plain lists, before anything
// of it reaches a store.

#include "store/Account.h"
#include "store/Parallel.h"
#include "store/Store.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Everything read from one document. Nothing reaches the store until the
// whole text has parsed, so a damaged file changes nothing but the lists
// that Load empties first.
struct TDocument {
    int32_t NextId = 1;
    bool HasSettings = false;
    std::optional<std::string> Language;
    std::optional<bool> Dark;
    bool IncomeDefaults = false;
    std::optional<std::string> Currency;
    bool HighContrast = false;
    bool HasAdmin = false;
    std::string AdminUser, Salt, Hash;
    int32_t Iterations = AccountIterations; // when the file names none
    std::vector<std::unique_ptr<TCategory>> Categories;
    std::vector<std::unique_ptr<TExpense>> Entries;
    std::vector<std::unique_ptr<TRecurring>> Recurring;
    // The top-level members read, one bit per member the reader knows.
    uint32_t RootMembers = 0;
    // "budgets" as read: every id a key names, whatever it names.
    std::map<int32_t, int64_t> Budgets;
    // The statement import's members; rules without a text are dropped.
    std::vector<TCategoryRule> CategoryRules;
    std::vector<TCsvMapping> CsvMappings;
    // How many pieces the text was parsed in (1: whole).
    size_t Pieces = 1;
};

// Reads the file and parses it, a large one in pieces on several threads as
// the options allow; nullopt when it is not a JSON document whose top level
// is an object. The file layer's errors pass through.
std::optional<TDocument> ReadDocument(const std::string& path, const TParallelOptions& options);
