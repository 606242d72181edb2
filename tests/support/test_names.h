// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Names for the cases of value-parameterised tests that are stable from build
// to build, plain ASCII, and say the case: the text "  -3" is
// "SpaceSpaceMinus3", the sentence "Line 2: invalid integer" "Line2InvalidInteger".

#include <cstdint>
#include <string>
#include <string_view>

inline std::string SpelledOut(std::string_view text)
{
    if (text.empty()) {
        return "Empty";
    }
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string name;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            name += c;
        } else if (c == ' ') {
            name += "Space";
        } else if (c == '+') {
            name += "Plus";
        } else if (c == '-') {
            name += "Minus";
        } else if (c == '$') {
            name += "Hex";
        } else if (c == '\t') {
            name += "Tab";
        } else if (c == '\n') {
            name += "Newline";
        } else if (c == '\0') {
            name += "Nul";
        } else if (c == '.') {
            name += "Dot";
        } else if (c == ',') {
            name += "Comma";
        } else if (c == '%') {
            name += "Percent";
        } else if (c == '\'') {
            name += "Quote";
        } else {
            name += "Byte";
            name += hex[byte >> 4];
            name += hex[byte & 0xF];
        }
    }
    return name;
}

inline std::string SpelledOut(std::int64_t value)
{
    return SpelledOut(std::to_string(value));
}

// The letters and digits of a sentence, each word capitalised.
inline std::string CamelCase(std::string_view sentence)
{
    std::string name;
    bool wordStart = true;
    for (const char c : sentence) {
        const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!alphanumeric) {
            wordStart = true;
            continue;
        }
        name += wordStart && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        wordStart = false;
    }
    return name;
}
