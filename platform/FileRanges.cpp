// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileRanges.h"

#include "platform/FileIo_p.h"
#include "platform/ReadableFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

// One pread() call never asks for more than this.
constexpr size_t kMaxRead = size_t(1) << 30;

} // namespace

// OpenFileForReading raises before the descriptor is kept, so a constructed object always holds an
// open regular file, and FSize is its size at that moment.
TFileRanges::TFileRanges(std::string path) : FPath(std::move(path)) {
    FFd = OpenFileForReading(FPath, FSize);
}

TFileRanges::~TFileRanges() {
    ::close(FFd);
}

bool TFileRanges::ReadAt(size_t offset, size_t length, char* out) const {
    size_t done = 0;
    // pread leaves the descriptor's file position alone, so several threads can read at once; a
    // short read just loops on from offset + done.
    while (done < length) {
        ssize_t got = -1;
        if (!FileFaultInjected(fsRead, FPath))
            got = ::pread(FFd, out + done, std::min(length - done, kMaxRead), off_t(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw std::system_error(errno, std::generic_category(),
                                    "Cannot read the file " + FPath);
        // A file cut from 100 to 80 bytes: reading 40 from offset 60 gets 20, then 0, and returns
        // false.
        if (got == 0)
            return false;
        done += size_t(got);
    }
    return true;
}

TFileBuffer TFileRanges::ReadWhole(size_t padding) const {
    // ReadOpen reads from the current position, which an earlier ReadWhole left at the end.
    if (::lseek(FFd, 0, SEEK_SET) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot read the file " + FPath);
    return TFileBuffer::ReadOpen(FFd, FPath, padding);
}
