#pragma once
// How many threads a job shared out over the processors uses.

#include <algorithm>
#include <thread>

// One per processor, at least one and at most eight: a data file's reading
// and writing gain little from more.
inline int WorkerThreadCount() {
    return int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
}
