// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>

// The watched program's process: its start, what it has mapped, its end.
using Clock = std::chrono::steady_clock;
// How long a first frame is waited for.
constexpr auto patience = std::chrono::seconds(20);

// Starts `argv` with its output to `output`, or to /dev/null when it is -1; 0 when it cannot.
pid_t Spawn(char* const* argv, int output = -1);
// The shared objects the process has mapped.
std::size_t SharedObjects(pid_t process);
// Ends the process and returns its peak resident memory in KiB.
long End(pid_t process);
