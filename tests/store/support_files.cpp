// SPDX-License-Identifier: GPL-3.0-or-later
#include "support_files.h"

#include <cstdio>
#include <cstdlib>

// Binary mode keeps the bytes exactly, with no newline translation. A file that can't be opened,
// or a short write, aborts at once because the caller has no way to go on. Empty text skips fwrite
// and leaves an empty file.
void WriteTextFile(const std::string& path, std::string_view text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        std::abort();
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), f) != text.size())
        std::abort();
    std::fclose(f);
}

// Reads 64 KiB chunks until fread gives 0. A read error ends the loop the same way end of file
// does, and the bytes read so far are returned.
std::optional<std::string> ReadTextFile(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return std::nullopt;
    std::string text;
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        text.append(buffer, got);
    std::fclose(f);
    return text;
}
