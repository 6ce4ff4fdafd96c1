// Feeds arbitrary bytes to TStore::Load as a data file. Every input must end
// in a loaded store or EStoreError, never in a crash, a hang or undefined
// behaviour. A loaded store must also survive its own round trip: the
// document it writes loads again into a store that writes the same document.
// And whether the text is parsed whole or cut into pieces parsed on several
// threads (as large files are), the outcome must be the same.
//
// Build:  make fuzz            (binary: build-fuzz/fuzz/fuzz_load)
// Run:    build-fuzz/fuzz/fuzz_load -max_len=65536 -timeout=10
//             -dict=fuzz/load.dict fuzz/corpus/load    (one command)
// Replay: the test suite's fuzz_load_corpus runs every kept input through
//         build/fuzz/fuzz_load_replay, without libFuzzer.
// Keep the corpus small: new finds go to a scratch folder listed first,
// e.g. `fuzz_load scratch/ fuzz/corpus/load`, and only a few are kept.

#include "store/Store.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

// The scratch folder's name in plain storage: it is removed at exit, after
// static strings may already be gone, so a corpus replay in the test suite
// leaves nothing behind.
char scratchFolderName[64];

void RemoveScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(scratchFolderName, ignored);
}

// A private folder for the file under test, in memory where possible: every
// input is written and read back at least once.
const std::string& ScratchFolder() {
    static const std::string folder = [] {
        for (const char* base : {"/dev/shm", "/tmp"}) {
            std::string pattern = std::string(base) + "/quorvel-fuzz-XXXXXX";
            if (pattern.size() >= sizeof scratchFolderName || !mkdtemp(pattern.data()))
                continue;
            pattern.copy(scratchFolderName, pattern.size());
            std::atexit(RemoveScratchFolder);
            return pattern;
        }
        std::abort();
    }();
    return folder;
}

void WriteFile(const std::string& path, const void* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        std::abort();
    if (size && std::fwrite(data, 1, size, f) != size)
        std::abort();
    std::fclose(f);
}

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
    const std::string path = ScratchFolder() + "/data.json";
    WriteFile(path, data, size);

    // Cut wherever the layout allows, into up to three pieces.
    TStore pieces(path);
    pieces.Parallel = {3, 1};
    const std::string cut = Outcome(pieces);
    TStore store(path);
    store.Parallel = {1, 1};
    if (Outcome(store) != cut)
        std::abort();
    if (cut == "damaged")
        return 0;
    // Touch what the views touch.
    for (const TCategory& c : store.Categories)
        (void)store.FindCategoryByName(c.Name, c.IsIncome);
    for (const TExpense& e : store.Entries)
        (void)store.FindCategory(e.CategoryId);
    (void)store.AllocateId();

    const std::string first = store.BuildDocument(true);
    WriteFile(path, first.data(), first.size());
    TStore again(path);
    again.Load(); // our own document: any error here is a finding
    if (again.BuildDocument(true) != first)
        std::abort();
    return 0;
}
