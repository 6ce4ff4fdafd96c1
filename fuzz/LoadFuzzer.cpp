// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to TStore::Load as a data file. Every input must end
// in a loaded store or EStoreError, never in a crash, a hang or undefined
// behaviour. A loaded store must also survive its own round trip: the
// document it writes loads again into a store that writes the same document.
// And whether the text is parsed whole or cut into pieces parsed on several
// threads (as large files are), the outcome must be the same. Every budget
// that loads belongs to the total or an expense category and lies in range.
// The recurring templates it holds then catch up to a fixed day: every
// occurrence due is made once (none left due, none made twice), and the
// store with the new entries round-trips too.
//
// Build:  make fuzz            (binary: build-fuzz/fuzz/fuzz_load)
// Run:    build-fuzz/fuzz/fuzz_load -max_len=65536 -timeout=10
//             -dict=fuzz/load.dict fuzz/corpus/load    (one command)
// Replay: the test suite's fuzz_load_corpus runs every kept input through
//         build/fuzz/fuzz_load_replay, without libFuzzer.
// Keep the corpus small: new finds go to a scratch folder listed first,
// e.g. `fuzz_load scratch/ fuzz/corpus/load`, and only a few are kept.

#include "fuzz/FuzzSupport.h"
#include "fuzz/StoreChecks.h"
#include "store/Store.h"

#include <algorithm>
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

// A day the templates catch up to, fixed so that a find replays the same.
constexpr TDate kCatchUpDay{2031, 7, 15};
// More templates than this are only read: catching up thousands of them is
// slow and proves nothing more.
constexpr size_t kMaxCatchUpTemplates = 16;

void CheckCatchUp(TStore& store) {
    for (const TRecurring& r : store.Recurring) {
        if (const std::optional<TDate> due = r.NextDue())
            FuzzCheck(r.Next <= *due, "the next day due is not before the template's next day");
    }
    if (store.Recurring.size() > kMaxCatchUpTemplates)
        return;
    const std::vector<TRecurring*> held = store.TemplatesOverLimit(kCatchUpDay);
    const int before = store.EntryCount();
    const int made = store.CreateDueEntries(kCatchUpDay);
    FuzzCheck(store.EntryCount() == before + made, "a catch-up adds the entries it counts");
    for (int i = before + 1; i < store.EntryCount(); ++i)
        FuzzCheck(!(store.EntryAt(i).Date < store.EntryAt(i - 1).Date),
                  "a catch-up makes the entries oldest first");
    for (const TRecurring& r : store.Recurring) {
        const bool isHeld = std::find(held.begin(), held.end(), &r) != held.end();
        FuzzCheck(isHeld || r.DueCount(kCatchUpDay, 1) == 0, "a catch-up leaves nothing due");
    }
    FuzzCheck(store.CreateDueEntries(kCatchUpDay) == 0, "a second catch-up makes nothing");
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
    CheckBudgets(store);
    (void)store.AllocateId();

    CheckCatchUp(store);

    const std::string first = store.BuildDocument(true);
    WriteScratchFile(path, first);
    TStore again(path);
    again.Load(); // our own document: any error here is a finding
    FuzzCheck(again.BuildDocument(true) == first, "the written document loads back the same");
    return 0;
}
