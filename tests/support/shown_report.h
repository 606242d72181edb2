// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// What the error box shows for a conversion error's message: the quoted text
// set apart between U+2068 and U+2069, and the full stop.
inline std::string ShownReport(const std::string& message)
{
    constexpr std::string_view after = "' is not a valid integer value";
    if (message.size() < 1 + after.size() || message.front() != '\'' || !message.ends_with(after)) {
        return message + ".";
    }
    return "'\u2068" + message.substr(1, message.size() - 1 - after.size()) + "\u2069" + std::string(after) + ".";
}
