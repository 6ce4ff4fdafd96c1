// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How many threads a job shared out over the processors uses.

#include <string_view>

// The processors this process may use: those of its CPU affinity mask, fewer
// when a cgroup v2 CPU quota (cpu.max of its cgroup or a parent) grants less
// time than that. At least one.
int UsableProcessors();

// The whole processors a cgroup v2 cpu.max text ("<quota> <period>" in
// microseconds, "max" for no quota) grants, rounded up and at least one; 0
// when it sets no limit or is not such a text.
int ProcessorsOfCpuMax(std::string_view text);

// One per usable processor, at least one and at most eight: a data file's
// reading and writing gain little from more.
int WorkerThreadCount();
