// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file opened for reading parts of it, from several threads at once: a
// large data file is read piece by piece by the threads that parse it.
//
// Only a regular file of at most kMaxReadFileSize opens (OpenFileForReading,
// which never blocks). Failures raise std::system_error with the path in the
// message; the file
// layer's fault hook (FileIo_p.h) applies to the open (fsOpenRead) and to each
// read (fsRead), and may then be asked from several threads at once.

#include "platform/FileBuffer.h"

#include <cstddef>
#include <string>

class TFileRanges {
public:
    explicit TFileRanges(std::string path);
    ~TFileRanges();
    TFileRanges(const TFileRanges&) = delete;
    TFileRanges& operator=(const TFileRanges&) = delete;

    // The size when the file was opened.
    size_t Size() const { return FSize; }
    // Reads `length` bytes from `offset` on into out. False when the file
    // ends before (it shrank since it was opened).
    bool ReadAt(size_t offset, size_t length, char* out) const;
    // The whole file as it is now, then `padding` zero bytes (see
    // TFileBuffer::Read). Not while other threads read from it.
    TFileBuffer ReadWhole(size_t padding) const;

private:
    std::string FPath;
    int FFd = -1;
    size_t FSize = 0;
};
