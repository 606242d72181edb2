// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <sys/types.h>

// A private headless Wayland compositor (weston) with its protocol dump on,
// for as long as the object lives; Available() is false when weston is not
// installed or did not start, and Problem() says why.
class WestonSession {
public:
    WestonSession();
    ~WestonSession();
    WestonSession(const WestonSession&) = delete;
    WestonSession& operator=(const WestonSession&) = delete;

    [[nodiscard]] bool Available() const { return problem_.empty(); }
    [[nodiscard]] const std::string& Problem() const { return problem_; }
    [[nodiscard]] const std::string& RuntimeDirectory() const { return runtime_; }
    [[nodiscard]] const std::string& Socket() const { return socket_; }

private:
    std::string problem_;
    std::string runtime_;
    std::string socket_ = "wayland-bench";
    pid_t compositor_ = 0;
};
