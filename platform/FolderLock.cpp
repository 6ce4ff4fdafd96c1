// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FolderLock.h"

#include "platform/FileIo.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

TFolderLock::~TFolderLock() {
    Release();
}

void TFolderLock::Release() {
    if (FFd < 0)
        return;
    ::close(FFd); // drops the lock
    FFd = -1;
}

TFolderLockResult TFolderLock::Acquire(const std::string& lockPath) {
    Release();
    const std::string folder = FolderOf(lockPath);
    if (!folder.empty())
        CreateFolders(folder); // a failure shows in the open below
    // Never follows a link, never waits on a pipe, never becomes the
    // controlling terminal; an existing file is opened as it is, unchanged.
    const int fd =
        ::open(lockPath.c_str(),
               O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
    if (fd < 0)
        return lrUnavailable;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return lrUnavailable;
    }
    // A umask may have taken the owner's bits, which the next start needs.
    if ((st.st_mode & 0600) != 0600)
        ::fchmod(fd, 0600);
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held ? lrHeldElsewhere : lrUnavailable;
    }
    FFd = fd;
    return lrLocked;
}
