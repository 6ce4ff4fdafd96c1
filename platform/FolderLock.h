// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One running program per data folder. Two programs on the same data file
// would each save their own copy of the store, and each save would erase
// what the other one added. At start the program takes an exclusive lock on
// a small file beside the data file; a second program finds it taken and
// ends before it reads or writes anything.
//
// The lock is flock(2), which the kernel drops when the process ends in any
// way, so a program that was killed leaves no stale lock behind: the file
// stays, empty, but nothing holds it. The descriptor is closed on exec, so a
// program started from this one (the browser opened by the website link)
// never inherits the lock and keeps it after this program has ended.

#include <string>

enum TFolderLockResult {
    lrLocked,        // this program holds the lock now
    lrHeldElsewhere, // another running program holds it
    lrUnavailable,   // the lock file cannot be made or locked (a read-only folder, say)
};

class TFolderLock {
public:
    TFolderLock() = default;
    ~TFolderLock();
    TFolderLock(const TFolderLock&) = delete;
    TFolderLock& operator=(const TFolderLock&) = delete;

    // Creates the lock file (0600, with its folder 0700) when it is missing
    // and tries to take the lock without waiting. A lock already held by
    // this object is released first.
    TFolderLockResult Acquire(const std::string& lockPath);
    // Gives the lock up (the file stays); nothing when none is held.
    void Release();
    bool Held() const { return FFd >= 0; }

private:
    int FFd = -1;
};
