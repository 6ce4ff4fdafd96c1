// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileBuffer.h"

#include "platform/FileIo_p.h"
#include "platform/ReadableFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/mman.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace {

// Under AddressSanitizer the block comes from the ordinary heap, so that a
// read past it is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kHeapOnly = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kHeapOnly = true;
#else
constexpr bool kHeapOnly = false;
#endif
#else
constexpr bool kHeapOnly = false;
#endif

// Below this the ordinary heap serves as well.
constexpr size_t kMapAtLeast = size_t(1) << 21;

char* Allocate(size_t capacity) {
    if (kHeapOnly || capacity < kMapAtLeast) {
        char* p = static_cast<char*>(std::malloc(capacity));
        if (!p)
            throw std::bad_alloc();
        return p;
    }
    void* p = ::mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    ::madvise(p, capacity, MADV_HUGEPAGE); // a hint; fine when refused
    return static_cast<char*>(p);
}

void Free(char* p, size_t capacity) {
    if (!p)
        return;
    if (kHeapOnly || capacity < kMapAtLeast)
        std::free(p);
    else
        ::munmap(p, capacity);
}

[[noreturn]] void Fail(int error, const char* what, const std::string& path) {
    throw std::system_error(error, std::generic_category(), std::string(what) + " " + path);
}

} // namespace

TFileBuffer::~TFileBuffer() {
    Release();
}

TFileBuffer::TFileBuffer(TFileBuffer&& other) noexcept
    : FData(std::exchange(other.FData, nullptr)), FSize(std::exchange(other.FSize, 0)),
      FCapacity(std::exchange(other.FCapacity, 0)) {}

TFileBuffer& TFileBuffer::operator=(TFileBuffer&& other) noexcept {
    if (this != &other) {
        Release();
        FData = std::exchange(other.FData, nullptr);
        FSize = std::exchange(other.FSize, 0);
        FCapacity = std::exchange(other.FCapacity, 0);
    }
    return *this;
}

void TFileBuffer::Release() {
    Free(FData, FCapacity);
    FData = nullptr;
    FSize = FCapacity = 0;
}

void TFileBuffer::Grow(size_t capacity) {
    char* grown = Allocate(capacity);
    if (FSize)
        std::memcpy(grown, FData, FSize);
    Free(FData, FCapacity);
    FData = grown;
    FCapacity = capacity;
}

TFileBuffer TFileBuffer::Read(const std::string& path, size_t padding) {
    size_t size = 0;
    const int fd = OpenFileForReading(path, size);
    try {
        TFileBuffer buffer = ReadOpen(fd, path, padding);
        ::close(fd);
        return buffer;
    } catch (...) {
        ::close(fd);
        throw;
    }
}

TFileBuffer TFileBuffer::ReadOpen(int fd, const std::string& path, size_t padding) {
    TFileBuffer buffer;
    struct stat st {};
    const size_t expected =
        ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 ? size_t(st.st_size) : 0;
    // One spare byte lets the read after the expected size find the end
    // without growing.
    buffer.Grow(std::max<size_t>(expected + 1, 4096) + padding);
    for (;;) {
        // A file that grows while it is read, or reports no size (those of
        // /proc), ends up under the same limit as one that is too large
        // from the start.
        if (buffer.FSize > kMaxReadFileSize)
            throw std::system_error(FileRefusalCode(frTooLarge), "Cannot read the file " + path);
        if (buffer.FSize + padding == buffer.FCapacity)
            buffer.Grow(buffer.FCapacity * 2); // the file grew, or had no size
        ssize_t got = -1;
        if (!FileFaultInjected(fsRead, path))
            got =
                ::read(fd, buffer.FData + buffer.FSize, buffer.FCapacity - padding - buffer.FSize);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            Fail(errno, "Cannot read the file", path);
        }
        if (got == 0)
            break;
        buffer.FSize += size_t(got);
    }
    std::memset(buffer.FData + buffer.FSize, 0, padding);
    return buffer;
}
