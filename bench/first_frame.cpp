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
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <optional>
#include <poll.h>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <unordered_map>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto patience = std::chrono::seconds(20);

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Starts `argv` with its output to `output`, or to /dev/null when it is -1.
pid_t Spawn(char* const* argv, int output = -1)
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
            objects.insert(line.substr(path));
        }
    }
    return objects.size();
}

// Ends the process and returns its peak resident memory in KiB.
long End(pid_t process)
{
    kill(process, SIGTERM);
    rusage usage{};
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

// Two colours or more. `area` is the window's geometry in its parent.
bool ShowsContent(xcb_connection_t* connection, xcb_drawable_t window, const xcb_rectangle_t& area)
{
    const Reply<xcb_get_image_reply_t> image(
        xcb_get_image_reply(connection,
                            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, area.width, area.height, ~0U),
                            nullptr),
        &std::free);
    if (!image || image->depth < 24) {
        return false;
    }
    const auto length = static_cast<std::size_t>(xcb_get_image_data_length(image.get())) / 4;
    const std::uint8_t* bytes = xcb_get_image_data(image.get());
    std::uint32_t first = 0;
    std::memcpy(&first, bytes, 4);
    for (std::size_t i = 1; i < length; ++i) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, bytes + 4 * i, 4);
        if ((pixel & 0xFFFFFF) != (first & 0xFFFFFF)) {
            return true;
        }
    }
    return false;
}

// The first damage to the window: whether it showed content, and its size.
struct FirstDamage {
    bool seen = false;
    bool content = false;
    xcb_window_t window = XCB_NONE;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::uint16_t finalWidth = 0;
    std::uint16_t finalHeight = 0;
};
FirstDamage firstDamage;
bool reportFirstDamage = false;  // x11-first

// The time to the first frame with content on X11, and the process, still running.
std::optional<Clock::duration> OnX11(char* const* argv, pid_t& program)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const xcb_query_extension_reply_t* damage =
        xcb_connection_has_error(connection) ? nullptr : xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fputs("first_frame: no X display with the DAMAGE extension\n", stderr);
        std::exit(2);
    }
    std::free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const auto start = Clock::now();
    program = Spawn(argv);
    std::optional<Clock::duration> seen;
    std::set<xcb_window_t> watched;
    pollfd wait{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (program != 0 && !seen && Clock::now() - start < patience) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const int type = event->response_type & ~0x80;
            if (type == XCB_REPARENT_NOTIFY) {
                // The window manager frames a client's top-level window.
                const auto* reparent = reinterpret_cast<xcb_reparent_notify_event_t*>(event);
                if (reparent->event == root && !reparent->override_redirect &&
                    watched.insert(reparent->window).second) {
                    xcb_damage_create(connection, xcb_generate_id(connection), reparent->window,
                                      XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    xcb_flush(connection);
                }
            } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY && !seen) {
                const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                const bool content = ShowsContent(connection, notify->drawable, notify->geometry);
                if (content) {
                    seen = Clock::now() - start;
                }
                if (!firstDamage.seen) {
                    firstDamage = {true, content, notify->drawable, notify->geometry.width, notify->geometry.height};
                }
                xcb_damage_subtract(connection, notify->damage, XCB_NONE, XCB_NONE);
                xcb_flush(connection);
            }
            std::free(event);
        }
        if (!seen) {
            poll(&wait, 1, 20);
        }
    }
    if (seen && reportFirstDamage) {
        usleep(300000);  // settled by then
        const Reply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, firstDamage.window), nullptr), &std::free);
        if (geometry) {
            firstDamage.finalWidth = geometry->width;
            firstDamage.finalHeight = geometry->height;
        }
    }
    xcb_disconnect(connection);
    return seen;
}

// Lines from a file descriptor, each within a deadline.
class LineReader {
public:
    explicit LineReader(int descriptor) : descriptor_(descriptor) {}

    std::optional<std::string> Next(Clock::time_point deadline)
    {
        while (true) {
            if (const auto end = buffer_.find('\n'); end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd wait{descriptor_, POLLIN, 0};
            if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) != 1) {
                return std::nullopt;
            }
            char chunk[4096];
            const ssize_t got = read(descriptor_, chunk, sizeof chunk);
            if (got <= 0) {
                ended_ = true;
                return std::nullopt;
            }
            buffer_.append(chunk, static_cast<std::size_t>(got));
        }
    }

    // Whether the writer has closed its end.
    [[nodiscard]] bool Ended() const { return ended_; }

private:
    int descriptor_;
    std::string buffer_;
    bool ended_ = false;
};

// Set when the Wayland watch lost its view: the protocol dump ended first.
bool dumpEnded = false;

// The time to the first committed buffer on Wayland, and the process, still running.
std::optional<Clock::duration> OnWayland(char* const* argv, pid_t& program)
{
    int ends[2];
    if (pipe(ends) != 0) {
        std::exit(2);
    }
    char* dumpCommand[] = {const_cast<char*>("weston-debug"), const_cast<char*>("proto"), nullptr};
    const pid_t dump = Spawn(dumpCommand, ends[1]);
    close(ends[1]);
    LineReader lines(ends[0]);
    // Its own first request usually shows that the dump has started; when that
    // line does not come, a dump still running is taken as started.
    const bool started = dump != 0 && (lines.Next(Clock::now() + std::chrono::seconds(1)) ||
                                       waitpid(dump, nullptr, WNOHANG) == 0);
    if (!started) {
        std::fputs("first_frame: no protocol dump (weston --debug and weston-debug)\n", stderr);
        std::exit(2);
    }
    const auto start = Clock::now();
    program = Spawn(argv);
    std::optional<Clock::duration> seen;
    std::unordered_map<std::string, bool> attached;  // client and surface: a buffer attached
    while (program != 0 && !seen) {
        const std::optional<std::string> line = lines.Next(start + patience);
        if (!line) {
            break;
        }
        // "[time][proto] client 0x... rq wl_surface@7.attach(wl_buffer@20, 0, 0)"
        const auto client = line->find("client ");
        const auto surface = line->find(" rq wl_surface@");
        if (client == std::string::npos || surface == std::string::npos) {
            continue;
        }
        const auto dot = line->find('.', surface);
        const std::string key = line->substr(client, dot - client);
        if (line->compare(dot, 18, ".attach(wl_buffer@") == 0) {
            attached[key] = true;
        } else if (line->compare(dot, 9, ".attach(n") == 0) {
            attached[key] = false;
        } else if (line->compare(dot, 9, ".commit()") == 0 && attached[key]) {
            seen = Clock::now() - start;
        }
    }
    dumpEnded = !seen && lines.Ended();
    kill(dump, SIGTERM);
    waitpid(dump, nullptr, 0);
    // Weston itself writes the dump into the pipe, until it has seen the dump
    // client go: read on to the end, since a write to a closed pipe ends weston.
    const auto drained = Clock::now() + std::chrono::seconds(2);
    while (lines.Next(drained)) {
    }
    close(ends[0]);
    return seen;
}

}  // namespace

int main(int argc, char* argv[])
{
    const bool first = argc > 2 && std::strcmp(argv[1], "x11-first") == 0;
    const bool x11 = first || (argc > 2 && std::strcmp(argv[1], "x11") == 0);
    reportFirstDamage = first;
    const bool wayland = argc > 2 && std::strcmp(argv[1], "wayland") == 0;
    if (!x11 && !wayland) {
        std::fputs("usage: first_frame x11|x11-first|wayland PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    pid_t program = 0;
    const auto seen = x11 ? OnX11(argv + 2, program) : OnWayland(argv + 2, program);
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
    if (reportFirstDamage) {
        std::printf("%s %ux%u %ux%u\n", firstDamage.content ? "content" : "empty", firstDamage.width,
                    firstDamage.height, firstDamage.finalWidth, firstDamage.finalHeight);
        return 0;
    }
    std::printf("%.2f %ld %zu\n", std::chrono::duration<double, std::milli>(*seen).count(), peak, objects);
    return 0;
}
