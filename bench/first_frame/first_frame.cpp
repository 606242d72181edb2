// SPDX-License-Identifier: GPL-3.0-or-later
// first_frame x11|x11-first|wayland PROGRAM [ARGUMENT...]
//
// Starts PROGRAM and watches from outside, as the display server sees it, for
// its first frame:
// - x11 ($DISPLAY, with a reparenting window manager): the first damage to its
//   top-level window after which the window shows content, two colours or more
//   (an all-black or a bare background is not yet content);
// - wayland ($WAYLAND_DISPLAY, a weston started with --debug): the first buffer
//   attached and committed to one of its surfaces, in weston's protocol dump.
// Prints "MILLISECONDS PEAK_KIB SHARED_OBJECTS": the time from the start to
// that frame, the program's peak resident memory, and the shared objects it had
// mapped then; then ends the program. Exit code 1 when no frame came within
// 20 s, 2 when the display cannot be watched, 3 when weston's protocol dump
// ended before a frame was seen (the watch, not the program, failed).
//
// x11-first prints what the very first damage showed instead: "content" or
// "empty", its size, and the window's size a moment after the frame with
// content ("content 473x355 473x355" when the first frame is the final one).
#include "process.h"
#include "wayland_watch.h"
#include "x11_watch.h"

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    const bool first = argc > 2 && std::strcmp(argv[1], "x11-first") == 0;
    const bool x11 = first || (argc > 2 && std::strcmp(argv[1], "x11") == 0);
    const bool wayland = argc > 2 && std::strcmp(argv[1], "wayland") == 0;
    if (!x11 && !wayland) {
        std::fputs("usage: first_frame x11|x11-first|wayland PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    pid_t program = 0;
    FirstDamage firstDamage;
    bool dumpEnded = false;
    const auto seen = x11 ? OnX11(argv + 2, program, first ? &firstDamage : nullptr)
                          : OnWayland(argv + 2, program, dumpEnded);
    if (program == 0) {
        std::fprintf(stderr, "first_frame: cannot start %s\n", argv[2]);
        return 2;
    }
    const std::size_t objects = seen ? SharedObjects(program) : 0;
    const long peak = End(program);
    if (!seen && dumpEnded) {
        std::fputs("first_frame: the protocol dump ended before a frame was seen\n", stderr);
        return 3;
    }
    if (!seen) {
        std::fputs("first_frame: no frame within 20 s\n", stderr);
        return 1;
    }
    if (first) {
        std::printf("%s %ux%u %ux%u\n", firstDamage.content ? "content" : "empty", firstDamage.width,
                    firstDamage.height, firstDamage.finalWidth, firstDamage.finalHeight);
        return 0;
    }
    std::printf("%.2f %ld %zu\n", std::chrono::duration<double, std::milli>(*seen).count(), peak, objects);
    return 0;
}
