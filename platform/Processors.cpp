// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Processors.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <sched.h>
#include <sstream>
#include <string>
#include <thread>

namespace {

constexpr int kMaxWorkerThreads = 8;

bool ReadNumber(std::string_view& text, uint64_t& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec != std::errc())
        return false;
    text.remove_prefix(size_t(end - text.data()));
    return true;
}

std::string FileText(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The processors of the affinity mask; 0 when it cannot be read.
int AffinityProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return 0;
    return CPU_COUNT(&set);
}

// The smallest quota of the process's cgroup and its parents (each may set
// one); 0 when none does or there is no cgroup v2 hierarchy.
int CgroupProcessors() {
    // "0::/path" is the process's cgroup in the v2 hierarchy.
    const std::string self = FileText("/proc/self/cgroup");
    const size_t at = self.find("0::/");
    std::string path;
    if (at != std::string::npos && (at == 0 || self[at - 1] == '\n'))
        path = self.substr(at + 3, self.find('\n', at) - (at + 3));
    int least = 0;
    for (;;) {
        const int granted = ProcessorsOfCpuMax(FileText("/sys/fs/cgroup" + path + "/cpu.max"));
        if (granted > 0 && (least == 0 || granted < least))
            least = granted;
        if (path.empty() || path == "/")
            break;
        path.erase(path.rfind('/'));
    }
    return least;
}

} // namespace

int ProcessorsOfCpuMax(std::string_view text) {
    uint64_t quota = 0, period = 0;
    if (!ReadNumber(text, quota) || text.empty() || text.front() != ' ')
        return 0; // "max" (no quota), or not a cpu.max text
    text.remove_prefix(1);
    if (!ReadNumber(text, period) || period == 0 || quota == 0)
        return 0;
    if (!(text.empty() || text == "\n"))
        return 0;
    const uint64_t whole = quota / period + (quota % period != 0 ? 1 : 0);
    return int(std::min<uint64_t>(whole, INT32_MAX));
}

int UsableProcessors() {
    int count = AffinityProcessors();
    if (count <= 0)
        count = int(std::thread::hardware_concurrency());
    const int granted = CgroupProcessors();
    if (granted > 0)
        count = std::min(count, granted);
    return std::max(count, 1);
}

int WorkerThreadCount() {
    return std::clamp(UsableProcessors(), 1, kMaxWorkerThreads);
}
