// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening a file that is to be read whole (the data file, a file to import).
// Such a path may name anything: a pipe, whose open waits for a writer that
// never comes; a device such as /dev/zero, which never ends; a folder; or a
// sparse file of many gigabytes. Each is refused with a clear reason before a
// byte is read, so that no choice of file can hang the program or exhaust
// its memory.

#include <cstddef>
#include <string>
#include <system_error>

// Files above this size are refused: far above any real data file (a
// million entries take about 200 MB), and low enough that reading one
// cannot exhaust the memory or stall the window for long.
inline constexpr size_t kMaxReadFileSize = size_t(1) << 30;

// Why a file was refused, as std::system_error codes of FileRefusalCategory().
enum TFileRefusal : int {
    frFolder = 1, // a folder where a file was expected
    frNotFile,    // a pipe, a device or a socket
    frTooLarge,   // larger than kMaxReadFileSize
};
const std::error_category& FileRefusalCategory();
std::error_code FileRefusalCode(TFileRefusal refusal);

// Opens the file for reading without blocking, after checking that it is a
// regular file no larger than kMaxReadFileSize, and stores its size. Raises
// std::system_error naming the path ("Cannot open the file /x: it is not a
// regular file ..."); the file layer's fault hook applies (fsOpenRead).
// The caller closes the descriptor.
int OpenFileForReading(const std::string& path, size_t& size);
