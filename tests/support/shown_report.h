// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// What the error box shows for a conversion error's message: the message and
// its full stop, exactly, where the quoted text holds nothing that could
// reorder it.
inline std::string ShownReport(const std::string& message)
{
    return message + ".";
}

// `text` (UTF-8) without the left-to-right mark and the isolates (U+200E,
// U+2066 to U+2069) that the box adds around a quoted text that could reorder
// the message: for comparing a box's text with ShownReport whatever was typed.
inline std::string WithoutDirectionMarks(std::string_view text)
{
    std::string kept;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool mark = i + 2 < text.size() && text[i] == '\xE2' &&
                          ((text[i + 1] == '\x80' && text[i + 2] == '\x8E') ||
                           (text[i + 1] == '\x81' && text[i + 2] >= '\xA6' && text[i + 2] <= '\xA9'));
        if (mark) {
            i += 2;
        } else {
            kept += text[i];
        }
    }
    return kept;
}
