// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the fuzz targets share: a failed check that names itself, and a
// private scratch folder for the files a target writes and reads back.

#include <string>
#include <string_view>

// Prints the broken rule and aborts, so that libFuzzer (or the corpus replay)
// reports the input with a message that says what went wrong.
[[noreturn]] void FuzzFailure(const char* rule);
inline void FuzzCheck(bool holds, const char* rule) {
    if (!holds)
        FuzzFailure(rule);
}

// The folder, made on first use in memory where possible (every input is
// written and read back at least once) and removed when the process ends.
const std::string& ScratchFolder();
// ScratchFolder() + "/" + name.
std::string ScratchPath(std::string_view name);
// Writes the bytes as the whole file. A failure here is the harness's own,
// not a find, so it aborts.
void WriteScratchFile(const std::string& path, std::string_view bytes);
// The whole file, or abort.
std::string ReadScratchFile(const std::string& path);
// Removes the file and the ".tmp" and ".bak" a save leaves beside it, so
// that one input's files cannot stand in for the next one's.
void RemoveScratchFile(const std::string& path);
