// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quorvel-bench: one program, one subcommand per measurement. Each subcommand
// lives in its own bench_*.cpp and registers itself with QUORVEL_BENCH, and
// prints "name: value unit" lines on standard output.

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace bench {

using BenchFn = int (*)(const std::vector<std::string>& args);

struct Registrar {
    Registrar(const char* name, const char* usage, BenchFn fn);
};

// Median of the given samples (the vector is reordered).
double Median(std::vector<double> samples);

// Milliseconds from Start to now, on the monotonic clock.
inline double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Median milliseconds of Body over Runs calls; Body gets the run's index.
template <typename TBody> double MedianMs(int runs, TBody&& body) {
    std::vector<double> samples;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        body(run);
        samples.push_back(MsSince(start));
    }
    return Median(std::move(samples));
}

} // namespace bench

#define QUORVEL_BENCH_CONCAT2(a, b) a##b
#define QUORVEL_BENCH_CONCAT(a, b) QUORVEL_BENCH_CONCAT2(a, b)
#define QUORVEL_BENCH(name, usage, fn)                                                             \
    static ::bench::Registrar QUORVEL_BENCH_CONCAT(benchRegistrar_, __LINE__)(name, usage, fn)
