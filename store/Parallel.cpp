// SPDX-License-Identifier: GPL-3.0-or-later
// Sharing the work of loading a large data file out over threads.

#include "store/Parallel.h"

#include "platform/Processors.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

size_t ThreadCount(const TParallelOptions& options) {
    return size_t(options.Threads > 0 ? options.Threads : WorkerThreadCount());
}

void RunInParallel(size_t count, const std::function<void(size_t)>& job) {
    std::vector<std::exception_ptr> errors(count);
    const auto run = [&](size_t i) {
        try {
            job(i);
        } catch (...) {
            errors[i] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(count);
    for (size_t i = 1; i < count; ++i) {
        try {
            threads.emplace_back(run, i);
        } catch (...) {
            run(i); // no thread to be had: here, then
        }
    }
    if (count > 0)
        run(0);
    for (std::thread& thread : threads)
        thread.join();
    for (const std::exception_ptr& error : errors) {
        if (error)
            std::rethrow_exception(error);
    }
}
