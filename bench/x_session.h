// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <sys/types.h>

// A private X server (Xvfb) with a window manager (openbox) on it, for as long
// as the object lives; Available() is false when either is not installed or
// did not start, and Problem() says why.
class XSession {
public:
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    [[nodiscard]] bool Available() const { return problem_.empty(); }
    [[nodiscard]] const std::string& Problem() const { return problem_; }
    [[nodiscard]] const std::string& Display() const { return display_; }

private:
    std::string problem_;
    std::string display_;
    pid_t server_ = 0;
    pid_t windowManager_ = 0;
};
