// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "process.h"

#include <optional>

// Starts `argv` (its process in `program`, still running) and returns the
// time to the first buffer committed to one of its surfaces, in the protocol
// dump of the weston on $WAYLAND_DISPLAY (started with --debug).
// `dumpEnded` tells when none was seen because the dump ended first (the
// watch, not the program, failed). Exits with code 2 when there is no dump.
std::optional<Clock::duration> OnWayland(char* const* argv, pid_t& program, bool& dumpEnded);
