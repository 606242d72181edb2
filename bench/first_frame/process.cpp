// SPDX-License-Identifier: GPL-3.0-or-later
#include "process.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Starts a child process with posix_spawnp, counts the libraries in its memory map, and ends it.
// SharedObjects has to run before End, because End reaps the child and its /proc entry goes with
// it.
extern char** environ;

pid_t Spawn(char* const* argv, int output)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output >= 0) {
        posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failed = posix_spawnp(&child, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? 0 : child;
}

std::size_t SharedObjects(pid_t process)
{
    std::ifstream maps("/proc/" + std::to_string(process) + "/maps");
    std::set<std::string> objects;
    for (std::string line; std::getline(maps, line);) {
        const auto path = line.find('/');
        if (path != std::string::npos && line.find(".so", path) != std::string::npos) {
            // A library is usually mapped in several segments, one line each; the set keeps a path
            // once, so four lines for libc.so.6 count as 1.
            objects.insert(line.substr(path));
        }
    }
    return objects.size();
}

long End(pid_t process)
{
    kill(process, SIGTERM);
    rusage usage{};
    // 200 rounds of 10 ms give the child about 2 s to obey SIGTERM before SIGKILL. Reaping with
    // wait4 yields the usage of this child alone.
    for (int i = 0; i < 200; ++i) {
        if (wait4(process, nullptr, WNOHANG, &usage) == process) {
            return usage.ru_maxrss;
        }
        usleep(10000);
    }
    kill(process, SIGKILL);
    wait4(process, nullptr, 0, &usage);
    return usage.ru_maxrss;
}
