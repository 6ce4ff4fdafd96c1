// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole content of a file in one writable block, for readers that parse
// in place. The block is followed by a number of zero bytes of the caller's
// choice, so that scans reading several bytes at a time stay inside it.
//
// A large file is read into transparent huge pages where the system offers
// them: the fresh memory then costs a handful of page faults instead of one
// per 4 KiB, a sizeable part of loading a large data file.

#include <cstddef>
#include <string>

class TFileBuffer {
public:
    TFileBuffer() = default;
    ~TFileBuffer();
    TFileBuffer(TFileBuffer&& other) noexcept;
    TFileBuffer& operator=(TFileBuffer&& other) noexcept;
    TFileBuffer(const TFileBuffer&) = delete;
    TFileBuffer& operator=(const TFileBuffer&) = delete;

    // Reads the whole file, then `padding` zero bytes. Only a regular file of
    // at most kMaxReadFileSize is read (OpenFileForReading); one that grows
    // past it while it is read is refused too. Raises std::system_error (the
    // file layer's fault hook applies to the open and to each read).
    static TFileBuffer Read(const std::string& path, size_t padding);
    // The same for a file already open, from its current position on; the
    // path names it in messages and for the fault hook.
    static TFileBuffer ReadOpen(int fd, const std::string& path, size_t padding);

    char* Data() { return FData; }
    // The file's bytes, without the padding.
    size_t Size() const { return FSize; }

private:
    // Room for at least `capacity` bytes, keeping the content.
    void Grow(size_t capacity);
    void Release();

    char* FData = nullptr;
    size_t FSize = 0;
    size_t FCapacity = 0;
};
