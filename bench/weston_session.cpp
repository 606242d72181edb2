// SPDX-License-Identifier: GPL-3.0-or-later
#include "weston_session.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

// Starts a headless weston in a fresh runtime directory, and the constructor ends either once
// weston-debug gets an answer from it or with problem_ set. Both programs receive a copy of this
// process's environment with XDG_RUNTIME_DIR replaced, so the process's own variables stay
// untouched. The destructor stops the compositor first and then removes the directory it was
// using.
extern char** environ;

WestonSession::WestonSession()
{
    // A writable array, because mkdtemp puts the generated name in place of the X's.
    char folder[] = "/tmp/weston-bench-XXXXXX";
    if (!mkdtemp(folder)) {
        problem_ = "no runtime directory for weston";
        return;
    }
    runtime_ = folder;
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        if (std::strncmp(*variable, "XDG_RUNTIME_DIR=", 16) != 0) {
            variables.emplace_back(*variable);
        }
    }
    variables.push_back("XDG_RUNTIME_DIR=" + runtime_);
    std::vector<char*> environment;
    // Pointers are taken only now that the list is complete: a push_back after this could move the
    // strings and leave them dangling.
    for (std::string& variable : variables) {
        environment.push_back(variable.data());
    }
    environment.push_back(nullptr);

    std::string socketOption = "--socket=" + socket_;
    char* argv[] = {const_cast<char*>("weston"), const_cast<char*>("--backend=headless-backend.so"),
                    socketOption.data(), const_cast<char*>("--idle-time=0"), const_cast<char*>("--debug"),
                    nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&compositor_, "weston", &actions, nullptr, argv, environment.data()) != 0) {
        compositor_ = 0;
    }
    // Ready once its protocol dump can be bound: the socket comes before that.
    std::string displayVariable = "WAYLAND_DISPLAY=" + socket_;
    // Goes in front of the closing null pointer, and only after weston has been spawned, so this
    // entry reaches the lister alone.
    environment.insert(environment.end() - 1, displayVariable.data());
    char* listCommand[] = {const_cast<char*>("weston-debug"), const_cast<char*>("-l"), nullptr};
    // At most 400 pauses of 25 ms, 10 s in all, plus the time the listers take. A failed spawn has
    // left compositor_ at 0 and skips straight to the message.
    for (int i = 0; i < 400 && compositor_ != 0; ++i) {
        pid_t lister = 0;
        int status = 1;
        if (posix_spawnp(&lister, "weston-debug", &actions, nullptr, listCommand, environment.data()) == 0 &&
            waitpid(lister, &status, 0) == lister && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            posix_spawn_file_actions_destroy(&actions);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    posix_spawn_file_actions_destroy(&actions);
    problem_ = "no Wayland compositor: weston is not installed or did not start (apt-get install weston)";
}

WestonSession::~WestonSession()
{
    // Also true after a timed-out start, where the compositor was spawned but never answered.
    if (compositor_ != 0) {
        kill(compositor_, SIGTERM);
        waitpid(compositor_, nullptr, 0);
    }
    if (!runtime_.empty()) {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(runtime_, ignored);
    }
}
