// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to TStore::Load as a data file. Every input must end
// in a loaded store or EStoreError, never in a crash, a hang or undefined
// behaviour. A loaded store must also survive its own round trip: the
// document it writes loads again into a store that writes the same document.
// And whether the text is parsed whole or cut into pieces parsed on several
// threads (as large files are), the outcome must be the same. Every budget
// that loads belongs to the total or an expense category and lies in range.
//
// Build:  make fuzz            (binary: build-fuzz/fuzz/fuzz_load)
// Run:    build-fuzz/fuzz/fuzz_load -max_len=65536 -timeout=10
//             -dict=fuzz/load.dict fuzz/corpus/load    (one command)
// Replay: the test suite's fuzz_load_corpus runs every kept input through
//         build/fuzz/fuzz_load_replay, without libFuzzer.
// Keep the corpus small: new finds go to a scratch folder listed first,
// e.g. `fuzz_load scratch/ fuzz/corpus/load`, and only a few are kept.

#include "fuzz/FuzzSupport.h"
#include "store/Store.h"

#include <string>

namespace {

// The document the loaded store writes, or "damaged".
std::string Outcome(TStore& store) {
    try {
        store.Load();
    } catch (const EStoreError&) {
        return "damaged";
    }
    return store.BuildDocument(true);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = ScratchPath("data.json");
    WriteScratchFile(path, std::string_view(reinterpret_cast<const char*>(data), size));

    // Cut wherever the layout allows, into up to three pieces.
    TStore pieces(path);
    pieces.Parallel = {3, 1};
    const std::string cut = Outcome(pieces);
    TStore store(path);
    store.Parallel = {1, 1};
    FuzzCheck(Outcome(store) == cut, "the whole text and its pieces load alike");
    if (cut == "damaged")
        return 0;
    // Touch what the views touch.
    for (const TCategory& c : store.Categories)
        (void)store.FindCategoryByName(c.Name, c.IsIncome);
    for (const TExpense& e : store.Entries)
        (void)store.FindCategory(e.CategoryId);
    for (const auto& [id, amount] : store.Budgets) {
        const TCategory* category = id == kTotalBudget ? nullptr : store.FindCategory(id);
        FuzzCheck(id == kTotalBudget || (category && !category->IsIncome),
                  "a loaded budget belongs to the total or an expense category");
        FuzzCheck(amount > 0 && amount <= kMaxBudget, "a loaded budget lies within its range");
    }
    (void)store.AllocateId();

    const std::string first = store.BuildDocument(true);
    WriteScratchFile(path, first);
    TStore again(path);
    again.Load(); // our own document: any error here is a finding
    FuzzCheck(again.BuildDocument(true) == first, "the written document loads back the same");
    return 0;
}
