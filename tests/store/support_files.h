// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small file helpers shared by the store tests.

#include <optional>
#include <string>
#include <string_view>

// Writes the bytes as they are (no newline added); aborts the test program
// when the file cannot be written.
void WriteTextFile(const std::string& path, std::string_view text);
// The file's bytes, or nullopt when there is no file.
std::optional<std::string> ReadTextFile(const std::string& path);
