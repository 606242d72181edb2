// SPDX-License-Identifier: GPL-3.0-or-later
// The window's costs beside a plain Qt window with the same controls built in
// code (plain_window.cpp, the program plain_calculator): its start-up on X11
// and Wayland (startup_bench.cpp, in the sessions bench/window_bench.sh
// starts) and one click of "Calcola" (click_bench.cpp). Any failed check fails
// the benchmark and gives exit code 1. --pairs=N sets the number of start-up
// pairs (41).
#include "checks.h"
#include "window_bench.h"

#include "platform/ui/controls/application.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--pairs=", 8) == 0) {
            startupPairs = std::max(1, std::atoi(argv[i] + 8));
        } else {
            arguments.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(arguments.size());
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    TApplication application(count, arguments.data());
    return checks::RunAndCheck(count, arguments.data());
}
