// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DurableFile.h"

#include "platform/FileIo_p.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

// Writeback is started in steps of this size while the file grows.
constexpr long long kWritebackStep = 1 << 20;
// One write() call never asks for more than this.
constexpr size_t kMaxWrite = size_t(1) << 30;

} // namespace

TDurableFile::TDurableFile(std::string path) : FPath(std::move(path)) {
    // Never an existing file: one truncated in place could be the only copy
    // of data, or a second name (a hard link) of another file.
    if (!FileFaultInjected(fsCreate, FPath))
        FFd = ::open(FPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (FFd < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot create the file " + FPath);
    // A umask can take bits off 0600; the owner must still read and write it.
    ::fchmod(FFd, 0600);
}

TDurableFile::~TDurableFile() {
    if (FFd >= 0) {
        ::close(FFd);
        ::unlink(FPath.c_str());
    }
}

void TDurableFile::Abandon(int error, const char* what) {
    if (FFd >= 0)
        ::close(FFd);
    FFd = -1;
    ::unlink(FPath.c_str());
    throw std::system_error(error, std::generic_category(), std::string(what) + " " + FPath);
}

void TDurableFile::Write(std::string_view data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t put = -1;
        if (!FileFaultInjected(fsWrite, FPath))
            put = ::write(FFd, data.data() + done, std::min(data.size() - done, kMaxWrite));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            Abandon(put < 0 ? errno : EIO, "Cannot write the file");
        done += size_t(put);
    }
    FWritten += (long long)data.size();
    if (FWritten - FStarted >= kWritebackStep) {
        // Only a hint to start the disk early; errors surface in the fsync.
        ::sync_file_range(FFd, FStarted, FWritten - FStarted, SYNC_FILE_RANGE_WRITE);
        FStarted = FWritten;
    }
}

void TDurableFile::Commit() {
    if (FileFaultInjected(fsSyncFile, FPath) || ::fsync(FFd) != 0)
        Abandon(errno, "Cannot flush the file to the disk");
    // A failed close can be the only report of a failed write (network file
    // systems), so it fails the file too.
    const bool injected = FileFaultInjected(fsClose, FPath);
    int error = errno;
    const int fd = FFd;
    FFd = -1;
    if (::close(fd) != 0 && errno != EINTR && !injected) {
        error = errno;
        Abandon(error, "Cannot close the file");
    }
    if (injected)
        Abandon(error, "Cannot close the file");
}
