// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "process.h"

#include <cstdint>
#include <optional>

// The first damage to the program's window: whether it showed content, its
// size, and the window's size a moment after the frame with content.
struct FirstDamage {
    bool seen = false;
    bool content = false;
    std::uint32_t window = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::uint16_t finalWidth = 0;
    std::uint16_t finalHeight = 0;
};

// Starts `argv` (its process in `program`, still running) and returns the
// time to its first frame with content on $DISPLAY; with `first`, tells what
// the very first damage showed. Exits with code 2 when the display has no
// DAMAGE extension.
std::optional<Clock::duration> OnX11(char* const* argv, pid_t& program, FirstDamage* first);
