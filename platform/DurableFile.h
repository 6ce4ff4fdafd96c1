// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file written in pieces and forced to the disk as a whole at the end.
// While it is written, each piece is already handed to the disk, so the final
// sync mostly finds the work done. A file that is not committed (a failed
// write, an exception while the content is produced) is removed again.
//
// Failures raise std::system_error with the path in the message; every step
// passes through the file layer's fault hook (FileIo_p.h).

#include <string>
#include <string_view>

class TDurableFile {
public:
    // Creates the file with mode 0600; fails (EEXIST) when anything exists
    // at the path, so that no file is ever truncated in place.
    explicit TDurableFile(std::string path);
    ~TDurableFile();
    TDurableFile(const TDurableFile&) = delete;
    TDurableFile& operator=(const TDurableFile&) = delete;

    void Write(std::string_view data);
    // Syncs and closes the file; after this it stays.
    void Commit();

private:
    [[noreturn]] void Abandon(int error, const char* what);

    std::string FPath;
    int FFd = -1;
    long long FWritten = 0; // bytes written so far
    long long FStarted = 0; // bytes whose writeback has been started
};
