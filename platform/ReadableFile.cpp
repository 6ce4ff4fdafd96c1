// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ReadableFile.h"

#include "platform/FileIo_p.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class TFileRefusalCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "quorvel-file"; }
    std::string message(int code) const override {
        switch (code) {
        case frFolder:
            return "it is a folder, not a file";
        case frNotFile:
            return "it is not a regular file (a pipe, a device or a socket)";
        case frTooLarge:
            return "it is larger than 1 GiB, far more than any data file";
        default:
            return "it cannot be read";
        }
    }
};

[[noreturn]] void Fail(std::error_code code, const std::string& path) {
    throw std::system_error(code, "Cannot open the file " + path);
}

[[noreturn]] void FailErrno(int error, const std::string& path) {
    Fail(std::error_code(error, std::generic_category()), path);
}

void CheckKind(const struct stat& st, const std::string& path) {
    if (S_ISDIR(st.st_mode))
        Fail(FileRefusalCode(frFolder), path);
    if (!S_ISREG(st.st_mode))
        Fail(FileRefusalCode(frNotFile), path);
    if (st.st_size < 0 || uint64_t(st.st_size) > kMaxReadFileSize)
        Fail(FileRefusalCode(frTooLarge), path);
}

} // namespace

const std::error_category& FileRefusalCategory() {
    static const TFileRefusalCategory category;
    return category;
}

std::error_code FileRefusalCode(TFileRefusal refusal) {
    return std::error_code(int(refusal), FileRefusalCategory());
}

int OpenFileForReading(const std::string& path, size_t& size) {
    if (FileFaultInjected(fsOpenRead, path))
        FailErrno(errno, path);
    // Looked at before opening: opening a pipe waits for a writer, and
    // opening a device may already act on it.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        FailErrno(errno, path);
    CheckKind(st, path);
    // Non-blocking all the same, as the path may name something else by now.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        FailErrno(errno, path);
    try {
        if (::fstat(fd, &st) != 0)
            FailErrno(errno, path);
        CheckKind(st, path);
    } catch (...) {
        ::close(fd);
        throw;
    }
    // A regular file reads the same either way; the flag goes for clarity.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    size = size_t(st.st_size);
    return fd;
}
