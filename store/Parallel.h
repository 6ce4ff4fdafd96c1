// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sharing the work of loading a large data file out over threads.

#include <cstddef>
#include <functional>

// How loading shares its work out over threads.
struct TParallelOptions {
    // Threads at most, the calling thread among them: 1 keeps to the calling
    // thread; 0 or less is one per usable processor, at most eight.
    int Threads = 0;
    // A file is parsed in pieces of at least this many bytes: one under twice
    // this is parsed whole.
    size_t MinPieceBytes = size_t(1) << 20;
};

// The threads the options allow, at least one.
size_t ThreadCount(const TParallelOptions& options);

// Runs job(0) to job(count - 1) at once: job(0) on the calling thread, the
// others on threads of their own (on the calling thread when none can be
// started). Returns when every job has ended, raising the first error of the
// jobs in their order.
void RunInParallel(size_t count, const std::function<void(size_t)>& job);
