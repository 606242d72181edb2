// SPDX-License-Identifier: GPL-3.0-or-later
#include "x_session.h"

#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Brings up Xvfb, learns its display number through a pipe, then starts openbox on that display
// and polls the root window until the window manager shows itself. Each failure sets problem_ and
// leaves the constructor early or at its end. Children already started stay recorded in server_
// and windowManager_, so the destructor stops them after a partial start as well.
extern char** environ;

namespace {

// Tries each folder of PATH in turn. With "/usr/bin:/bin" the first pass ends at the colon, index
// 8, the second starts at 9 and is clipped to the length, 13, and a start of 14 then ends the
// loop.
bool OnPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        if (access((folders.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

// Takes the arguments by value, so that argv can point into writable strings that live until the
// spawn returns. 0 means failure, which the constructor and destructor both test for.
pid_t Spawn(std::vector<std::string> arguments, posix_spawn_file_actions_t* actions, char** environment)
{
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    return posix_spawnp(&child, argv[0], actions, nullptr, argv.data(), environment) == 0 ? child : 0;
}

// Whether a window manager has announced itself on the display's root.
bool WindowManagerRunning(const std::string& display)
{
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    // xcb_connect returns a connection object even on failure, and that one has to be disconnected
    // too.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    static constexpr char name[] = "_NET_SUPPORTING_WM_CHECK";
    // xcb hands over replies allocated with malloc, hence free as the deleter. The length leaves
    // out the terminating NUL.
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr), &std::free);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
        atom ? xcb_get_property_reply(connection,
                                      xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr)
             : nullptr,
        &std::free);
    // One window id of 32 bits takes 4 bytes; a property that is not set has length 0.
    const bool running = property && xcb_get_property_value_length(property.get()) == 4;
    xcb_disconnect(connection);
    return running;
}

}  // namespace

XSession::XSession()
{
    if (!OnPath("Xvfb") || !OnPath("openbox")) {
        problem_ = "no real X server: Xvfb or openbox is not installed (apt-get install xvfb openbox)";
        return;
    }
    int ends[2];
    if (pipe(ends) != 0) {
        problem_ = "no pipe for Xvfb";
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 3);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // With -displayfd the server picks a free display itself and writes its number to descriptor
    // 3, the pipe's write end.
    server_ = Spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, &actions, environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy open, a server that died would leave the pipe with a writer, and the poll
    // would wait its full 10 s instead of seeing the end at once.
    close(ends[1]);
    char number[16] = {};
    pollfd wait{ends[0], POLLIN, 0};
    // Reading one byte less than the buffer holds keeps a NUL at the end, which strcspn relies on
    // below.
    if (server_ == 0 || poll(&wait, 1, 10000) != 1 || read(ends[0], number, sizeof number - 1) <= 0) {
        close(ends[0]);
        problem_ = "Xvfb did not start";
        return;
    }
    close(ends[0]);
    // "99\n" from the server becomes ":99".
    display_ = ":" + std::string(number, std::strcspn(number, "\n"));

    const std::string displayVariable = "DISPLAY=" + display_;
    std::vector<char*> environment;
    for (char** variable = environ; *variable; ++variable) {
        // An inherited DISPLAY is left out, so that openbox can only find the new server.
        if (std::strncmp(*variable, "DISPLAY=", 8) != 0) {
            environment.push_back(*variable);
        }
    }
    environment.push_back(const_cast<char*>(displayVariable.c_str()));
    environment.push_back(nullptr);
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    windowManager_ = Spawn({"openbox", "--sm-disable"}, &actions, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    // Up to 30 s: a loaded machine has taken over 10.
    for (int i = 0; i < 1200 && windowManager_ != 0; ++i) {
        if (WindowManagerRunning(display_)) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    problem_ = "openbox did not start";
}

XSession::~XSession()
{
    // The window manager goes first, while its server is still running; each wait reaps the child.
    for (const pid_t child : {windowManager_, server_}) {
        if (child != 0) {
            kill(child, SIGTERM);
            waitpid(child, nullptr, 0);
        }
    }
}
