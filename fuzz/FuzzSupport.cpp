// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>

namespace {

// The scratch folder's name in plain storage: it is removed at exit, after
// static strings may already be gone, so a corpus replay in the test suite
// leaves nothing behind.
char scratchFolderName[64];

// Errors are ignored because at exit there is nothing left to report them to.
void RemoveScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(scratchFolderName, ignored);
}

} // namespace

// Flushing before abort makes sure the failed rule is printed before the process stops.
void FuzzFailure(const char* rule) {
    std::fprintf(stderr, "fuzz check failed: %s\n", rule);
    std::fflush(stderr);
    std::abort();
}

const std::string& ScratchFolder() {
    // The folder is made once, on first use: /dev/shm is tried before /tmp, and a pattern too long
    // for the buffer is skipped, so the zero-filled buffer always keeps its terminating zero after
    // the copy.
    static const std::string folder = [] {
        for (const char* base : {"/dev/shm", "/tmp"}) {
            std::string pattern = std::string(base) + "/quorvel-fuzz-XXXXXX";
            if (pattern.size() >= sizeof scratchFolderName || !mkdtemp(pattern.data()))
                continue;
            pattern.copy(scratchFolderName, pattern.size());
            std::atexit(RemoveScratchFolder);
            return pattern;
        }
        // When neither base works this aborts, so the lambda never falls off its end.
        FuzzFailure("no scratch folder can be made in /dev/shm or /tmp");
    }();
    return folder;
}

std::string ScratchPath(std::string_view name) {
    return ScratchFolder() + "/" + std::string(name);
}

void WriteScratchFile(const std::string& path, std::string_view bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        FuzzFailure("a scratch file cannot be created");
    // Empty bytes skip the write and leave an empty file.
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size())
        FuzzFailure("a scratch file cannot be written");
    std::fclose(f);
}

std::string ReadScratchFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        FuzzFailure("a scratch file cannot be read");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void RemoveScratchFile(const std::string& path) {
    // The path and its .tmp and .bak companions are removed; a missing file's error is ignored.
    for (const char* suffix : {"", ".tmp", ".bak"})
        std::remove((path + suffix).c_str());
}
