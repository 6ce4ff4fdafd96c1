// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/Bench.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace bench {
namespace {

// One subcommand: Name is compared with argv[1], Usage follows it in the help listing, and Fn gets
// the arguments after the name.
struct Entry {
    const char* Name;
    const char* Usage;
    BenchFn Fn;
};

// A function-local static, so registrars running during other files' static initialisation can add
// to it in whatever order those files are initialised.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

} // namespace

Registrar::Registrar(const char* name, const char* usage, BenchFn fn) {
    Entries().push_back({name, usage, fn});
}

double Median(std::vector<double> samples) {
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const size_t mid = samples.size() / 2;
    // An odd count takes the middle sample; an even one averages the two middle ones, so {1, 2, 3,
    // 4} gives 2.5.
    return samples.size() % 2 ? samples[mid] : (samples[mid - 1] + samples[mid]) / 2;
}

} // namespace bench

int main(int argc, char** argv) {
    auto& entries = bench::Entries();
    // Sorted by name so the usage listing comes out in alphabetical order.
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return std::strcmp(a.Name, b.Name) < 0; });
    if (argc >= 2) {
        for (const auto& e : entries) {
            if (std::strcmp(e.Name, argv[1]) == 0)
                return e.Fn(std::vector<std::string>(argv + 2, argv + argc));
        }
    }
    // Reached with no subcommand or an unknown one; all usages are listed and 2 is returned.
    std::fprintf(stderr, "usage: quorvel-bench <subcommand> [args]\n");
    for (const auto& e : entries)
        std::fprintf(stderr, "  %s %s\n", e.Name, e.Usage);
    return 2;
}
