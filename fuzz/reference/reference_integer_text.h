// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An independent statement of the accepted integer forms, for the fuzz
// targets: a recogniser that compares digit strings by length and order
// instead of converting them, and its own message builder.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace reference {

inline bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsHexDigit(char c)
{
    return IsDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

inline std::string_view WithoutLeadingZeros(std::string_view digits)
{
    while (digits.size() > 1 && digits.front() == '0') {
        digits.remove_prefix(1);
    }
    return digits;
}

// Digit strings of equal radix without leading zeros: longer is larger.
inline bool NotAbove(std::string_view digits, std::string_view limit)
{
    return digits.size() < limit.size() || (digits.size() == limit.size() && digits <= limit);
}

inline std::optional<std::int32_t> Parse(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    std::string_view rest = text.substr(i);
    if (rest.empty()) {
        return std::nullopt;
    }
    if (rest[0] == '$') {
        std::string_view digits = rest.substr(1);
        if (digits.empty()) {
            return std::nullopt;
        }
        for (const char c : digits) {
            if (!IsHexDigit(c)) {
                return std::nullopt;
            }
        }
        digits = WithoutLeadingZeros(digits);
        std::string upper(digits);
        for (char& c : upper) {
            if (c >= 'a' && c <= 'f') {
                c = static_cast<char>(c - 'a' + 'A');
            }
        }
        if (!NotAbove(upper, "FFFFFFFF")) {
            return std::nullopt;
        }
        std::uint32_t bits = 0;
        for (const char c : upper) {
            bits = bits * 16 + static_cast<std::uint32_t>(IsDecimalDigit(c) ? c - '0' : c - 'A' + 10);
        }
        return static_cast<std::int32_t>(bits);
    }
    bool negative = false;
    if (rest[0] == '+' || rest[0] == '-') {
        negative = rest[0] == '-';
        rest.remove_prefix(1);
    }
    if (rest.empty()) {
        return std::nullopt;
    }
    for (const char c : rest) {
        if (!IsDecimalDigit(c)) {
            return std::nullopt;
        }
    }
    const std::string_view digits = WithoutLeadingZeros(rest);
    if (!NotAbove(digits, "2147483647")) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

// A character is a UTF-8 lead byte or a byte of its own; continuation bytes
// belong to the character before them.
inline std::size_t Characters(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        count += (byte < 0x80 || byte >= 0xC0) ? 1 : 0;
    }
    return count;
}

inline std::string Message(std::string_view text)
{
    const std::string message = "'" + std::string(text) + "' is not a valid integer value";
    return Characters(text) + 31 > 4096 ? "Format result longer than 4096 characters" : message;
}

}  // namespace reference
