// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Names for the cases of value-parameterised tests that are stable from build
// to build, plain ASCII, and say the case: the text "  -3" is
// "SpaceSpaceMinus3", the sentence "Line 2: invalid integer" "Line2InvalidInteger".

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

inline bool IsAsciiAlphanumeric(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

inline std::string SpelledOut(std::string_view text)
{
    if (text.empty()) {
        return "Empty";
    }
    struct Named { char c; const char* name; };
    static constexpr Named named[] = {{' ', "Space"}, {'+', "Plus"},   {'-', "Minus"},    {'$', "Hex"},
                                      {'\t', "Tab"},  {'\n', "Newline"}, {'\0', "Nul"},      {'.', "Dot"},
                                      {',', "Comma"}, {'%', "Percent"}, {'\'', "Quote"}};
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string name;
    for (const char c : text) {
        const Named* known = std::find_if(std::begin(named), std::end(named), [c](const Named& n) { return n.c == c; });
        const auto byte = static_cast<unsigned char>(c);
        if (IsAsciiAlphanumeric(c)) {
            name += c;
        } else if (known != std::end(named)) {
            name += known->name;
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
        if (!IsAsciiAlphanumeric(c)) {
            wordStart = true;
            continue;
        }
        name += wordStart && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        wordStart = false;
    }
    return name;
}
