// SPDX-License-Identifier: GPL-3.0-or-later
#include "wayland_watch.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <unordered_map>

namespace {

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

}  // namespace

std::optional<Clock::duration> OnWayland(char* const* argv, pid_t& program, bool& dumpEnded)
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
