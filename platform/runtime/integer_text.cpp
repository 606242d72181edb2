// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/runtime/integer_text.h"

#include "platform/runtime/exceptions.h"

#include <charconv>
#include <cstddef>
#include <optional>
#include <system_error>

namespace {

constexpr std::size_t MaxMessageLength = 4096;

// Code points, not bytes: every byte that does not continue a UTF-8 sequence
// starts a character.
std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) {
            ++count;
        }
    }
    return count;
}

// The text is spliced in as data, never used as a format.
EConvertError InvalidIntegerError(std::string_view text)
{
    constexpr std::string_view before = "'";
    constexpr std::string_view after = "' is not a valid integer value";
    if (before.size() + CharacterCount(text) + after.size() > MaxMessageLength) {
        return EConvertError("Format result longer than 4096 characters");
    }
    std::string message;
    message.reserve(before.size() + text.size() + after.size());
    message.append(before).append(text).append(after);
    return EConvertError(message, Exception::Quote{before.size(), text.size()});
}

// All of `digits` must be digits of `base`; from_chars takes no sign, prefix or
// space for an unsigned type, and reports a value beyond 32 bits as out of range.
std::optional<std::uint32_t> ParseDigits(std::string_view digits, int base)
{
    std::uint32_t value = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
    if (digits.empty() || error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int32_t> ParseInteger(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view rest = text.substr(start);

    if (rest.front() == '$') {
        const auto bits = ParseDigits(rest.substr(1), 16);
        if (!bits) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(*bits);  // two's complement, defined since C++20
    }

    const bool negative = rest.front() == '-';
    if (negative || rest.front() == '+') {
        rest.remove_prefix(1);
    }
    constexpr std::uint32_t largestMagnitude = 2147483647;  // -2147483648 has no decimal form
    const auto magnitude = ParseDigits(rest, 10);
    if (!magnitude || *magnitude > largestMagnitude) {
        return std::nullopt;
    }
    const auto value = static_cast<std::int32_t>(*magnitude);
    return negative ? -value : value;
}

}  // namespace

std::int32_t TextToInteger(std::string_view text)
{
    if (const auto value = ParseInteger(text)) {
        return *value;
    }
    throw InvalidIntegerError(text);
}

std::string IntegerToText(std::int64_t value)
{
    char buffer[24];  // holds any 64-bit value, so to_chars cannot fail
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, result.ptr};
}
