// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WholeFile.h"

#include "platform/DurableFile.h"
#include "platform/FileIo.h"
#include "platform/FileIo_p.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <unistd.h>

namespace {

// A name beside the target that no other writer picks: hidden, with this
// process's id and a running number. Creating it never opens an existing
// file (TDurableFile refuses one), so a taken name only means another try.
std::string TemporaryName(const std::string& path) {
    // At most this much of the target's name, so that a name near the file
    // system's limit of 255 bytes leaves room for the rest.
    constexpr size_t kNameKept = 200;
    static std::atomic<unsigned> counter{0};
    const size_t nameStart = path.rfind('/') + 1; // 0 without a folder
    return path.substr(0, nameStart) + "." + path.substr(nameStart, kNameKept) + "." +
           std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
}

[[noreturn]] void Fail(int error, const std::string& path) {
    throw std::system_error(error, std::generic_category(), "Cannot write the file " + path);
}

} // namespace

void WriteWholeFile(const std::string& path, std::string_view data) {
    constexpr unsigned kAttempts = 16;
    std::string temporary;
    try {
        for (unsigned attempt = 0;; ++attempt) {
            temporary = TemporaryName(path);
            try {
                // Written, synced and closed here; any failure on the way
                // removes it again.
                TDurableFile file(temporary);
                file.Write(data);
                file.Commit();
                break;
            } catch (const std::system_error& e) {
                if (e.code() != std::errc::file_exists || attempt + 1 == kAttempts)
                    throw;
            }
        }
    } catch (const std::system_error& e) {
        // The temporary name means nothing to the user: name the target.
        Fail(e.code().value(), path);
    }

    // rename(2) replaces the target in one step, or leaves it as it was.
    if (FileFaultInjected(fsRename, temporary) || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        DeleteFile(temporary);
        Fail(error, path);
    }
    // The file is in place and whole; a folder that cannot be synced only
    // leaves its survival of a power cut in doubt. Reporting a failure here
    // would tell the user the file was not written when it was.
    SyncFolder(FolderOf(path));
}
