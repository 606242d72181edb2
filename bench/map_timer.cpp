// SPDX-License-Identifier: GPL-3.0-or-later
// map_timer COMMAND [ARGUMENT...]: starts the command on $DISPLAY, prints the
// milliseconds from its start to the first top-level window mapped on the
// display (with a reparenting window manager, its frame), then ends it.
// Exit code 1 when no window was mapped within 20 s. For bench/peers.sh.
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Measures how long a command takes to get a top-level window mapped, then ends the command. main
// asks for the root window's substructure events and flushes that request before spawning, so that
// even a very quick map is reported. Events are not matched to the child: a window mapped by
// another client would stop the clock as well, so the display has to be otherwise idle.
extern char** environ;

namespace {

// Allows about 2 s (200 rounds of 10 ms) after SIGTERM, then kills. Either way the child is reaped
// before the return.
void End(pid_t child)
{
    kill(child, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(child, nullptr, WNOHANG) == child) {
            return;
        }
        usleep(10000);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fputs("usage: map_timer COMMAND [ARGUMENT...]\n", stderr);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fputs("map_timer: no display\n", stderr);
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The command's own output is discarded so that it cannot mix with the figure printed on
    // stdout.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawnp(&child, argv[1], &actions, nullptr, argv + 1, environ) != 0) {
        std::fprintf(stderr, "map_timer: cannot start %s\n", argv[1]);
        return 2;
    }
    posix_spawn_file_actions_destroy(&actions);

    const auto deadline = start + std::chrono::seconds(20);
    pollfd wait{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (std::chrono::steady_clock::now() < deadline) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            // Override-redirect windows, such as menus and tooltips, bypass the window manager and
            // are passed over. The result is stored first because the event is freed before it is
            // used.
            const bool mapped = (event->response_type & ~0x80) == XCB_MAP_NOTIFY &&
                                reinterpret_cast<xcb_map_notify_event_t*>(event)->event == root &&
                                !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
            std::free(event);
            if (mapped) {
                const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                std::printf("%.1f\n", ms);
                End(child);
                xcb_disconnect(connection);
                return 0;
            }
        }
        // The 50 ms limit lets the deadline be checked even when no event arrives.
        poll(&wait, 1, 50);
    }
    End(child);
    xcb_disconnect(connection);
    return 1;
}
