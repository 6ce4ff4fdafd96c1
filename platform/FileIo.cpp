// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileIo.h"

#include "platform/FileIo_p.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

TFileFaultHook& Hook() {
    static TFileFaultHook hook;
    return hook;
}

TRenameForm gRenameForm = rfAny;

} // namespace

bool FileFaultInjected(TFileStep step, const std::string& path) {
    const TFileFaultHook& hook = Hook();
    if (!hook)
        return false;
    const int error = hook(step, path);
    if (error == 0)
        return false;
    errno = error;
    return true;
}

namespace {

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// "." and ".." removed lexically from an absolute path.
std::string Normalise(const std::string& absolute) {
    std::vector<std::string> parts;
    size_t pos = 0;
    while (pos <= absolute.size()) {
        size_t next = absolute.find('/', pos);
        if (next == std::string::npos)
            next = absolute.size();
        const std::string part = absolute.substr(pos, next - pos);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        pos = next + 1;
    }
    std::string result;
    for (const std::string& part : parts)
        result += "/" + part;
    return result.empty() ? "/" : result;
}

std::string RealPath(const std::string& path) {
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved)
        return {};
    std::string result(resolved);
    std::free(resolved);
    return result;
}

} // namespace

void SetFileFaultHook(TFileFaultHook hook) {
    Hook() = std::move(hook);
}

TFileFaultHook FileFaultHook() {
    return Hook();
}

bool PathExists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {};
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool CreateFolders(const std::string& folder) {
    if (folder.empty())
        return false;
    if (IsFolder(folder))
        return true;
    // Walk down from the root, creating each missing level.
    size_t pos = folder[0] == '/' ? 1 : 0;
    while (pos <= folder.size()) {
        size_t next = folder.find('/', pos);
        if (next == std::string::npos)
            next = folder.size();
        const std::string prefix = folder.substr(0, next);
        if (next > pos && !IsFolder(prefix)) {
            if (FileFaultInjected(fsCreateFolder, prefix))
                return false;
            if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST)
                return false;
        }
        pos = next + 1;
    }
    return IsFolder(folder);
}

bool DeleteFile(const std::string& path) {
    if (FileFaultInjected(fsDelete, path))
        return false;
    return ::unlink(path.c_str()) == 0;
}

void SetRenameForm(TRenameForm form) {
    gRenameForm = form;
}

TRenameForm RenameForm() {
    return gRenameForm;
}

// Each call that changes the folder passes the fault hook on its own
// (fsRename for renameat2, link and rename, fsDelete for the unlink after a
// link), so that a test can stop the process between any two of them.
bool RenameNoReplace(const std::string& from, const std::string& to) {
    const TRenameForm form = gRenameForm;
    if (form == rfAny || form == rfNoReplace) {
        if (FileFaultInjected(fsRename, from))
            return false;
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
            return true;
        if (form == rfNoReplace || (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP))
            return false;
    }
    if (form == rfAny || form == rfLink) {
        // The file system refuses RENAME_NOREPLACE: a hard link fails just
        // the same when the target exists.
        if (FileFaultInjected(fsRename, from))
            return false;
        if (::link(from.c_str(), to.c_str()) == 0) {
            if (!FileFaultInjected(fsDelete, from) && ::unlink(from.c_str()) == 0)
                return true;
            const int error = errno;
            ::unlink(to.c_str()); // back to one name, as before the call
            errno = error;
            return false;
        }
        if (form == rfLink || (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS))
            return false;
    }
    // Neither is supported (e.g. FAT): check, then rename. Only this process
    // writes the data folder, so the window between the two is harmless.
    if (PathExists(to)) {
        errno = EEXIST;
        return false;
    }
    if (FileFaultInjected(fsRename, from))
        return false;
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool SyncFolder(const std::string& folder) {
    const std::string target = folder.empty() ? "." : folder;
    if (FileFaultInjected(fsSyncFolder, target))
        return false;
    const int fd = ::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Some file systems cannot sync a folder at all (EINVAL); nothing more
    // can be done there.
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return ok;
}

std::string AbsolutePath(const std::string& path) {
    if (path.empty())
        return {};
    std::string absolute = path;
    if (path[0] != '/') {
        char cwd[PATH_MAX];
        if (!::getcwd(cwd, sizeof cwd))
            return Normalise("/" + path);
        absolute = std::string(cwd) + "/" + path;
    }
    absolute = Normalise(absolute);
    if (std::string real = RealPath(absolute); !real.empty())
        return real;
    // The file need not exist yet: resolve its folder and keep the name.
    const std::string folder = FolderOf(absolute);
    const std::string name = absolute.substr(folder.size() == 1 ? 1 : folder.size() + 1);
    if (std::string real = RealPath(folder); !real.empty())
        return (real == "/" ? real : real + "/") + name;
    return absolute;
}

bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa {};
    struct stat sb {};
    if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    return AbsolutePath(a) == AbsolutePath(b);
}
