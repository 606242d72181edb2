// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a user types into a field, drawn from the fuzzer's bytes: mostly numbers
// in every accepted form, so that most inputs reach the arithmetic, with any
// run of leading spaces or zeros, in both cases of hexadecimal, and now and
// then a long or arbitrary text.

#include <fuzzer/FuzzedDataProvider.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>

namespace typed_text {

// A magnitude whose order is uniform over 0 .. 2^32: small, medium and huge
// values alike.
inline std::uint64_t AnyOrderOfMagnitude(FuzzedDataProvider& data)
{
    const int bits = data.ConsumeIntegralInRange(0, 32);
    if (bits == 0) {
        return 0;
    }
    const std::uint64_t top = std::uint64_t{1} << (bits - 1);
    return top + data.ConsumeIntegralInRange<std::uint64_t>(0, top - 1);
}

inline std::string Padding(FuzzedDataProvider& data, char c)
{
    switch (data.ConsumeIntegralInRange(0, 7)) {
    case 0: return std::string(data.ConsumeIntegralInRange<std::size_t>(0, 5000), c);
    case 1:
    case 2: return std::string(data.ConsumeIntegralInRange<std::size_t>(0, 300), c);
    default: return std::string(data.ConsumeIntegralInRange<std::size_t>(0, 2), c);
    }
}

inline std::string Hexadecimal(std::uint32_t value, bool lowercase)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, lowercase ? "%" PRIx32 : "%" PRIX32, value);
    return digits;
}

// One character, in 1 to 4 bytes of UTF-8, repeated up to 5000 times: long
// texts around the 4096-character rule from a few bytes of input.
inline std::string RepeatedCharacter(FuzzedDataProvider& data)
{
    const auto code = data.ConsumeIntegralInRange<std::uint32_t>(1, 0x10FFFF);
    std::string one;
    if (code < 0x80) {
        one = {static_cast<char>(code)};
    } else if (code < 0x800) {
        one = {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
    } else if (code < 0x10000) {
        one = {static_cast<char>(0xE0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
               static_cast<char>(0x80 | (code & 0x3F))};
    } else {
        one = {static_cast<char>(0xF0 | (code >> 18)), static_cast<char>(0x80 | ((code >> 12) & 0x3F)),
               static_cast<char>(0x80 | ((code >> 6) & 0x3F)), static_cast<char>(0x80 | (code & 0x3F))};
    }
    std::string text;
    for (auto count = data.ConsumeIntegralInRange(0, 5000); count > 0; --count) {
        text += one;
    }
    return text;
}

inline std::string Text(FuzzedDataProvider& data)
{
    std::string text = Padding(data, ' ');
    switch (data.ConsumeIntegralInRange(0, 7)) {
    case 0:
        if (data.ConsumeBool()) {
            return text + RepeatedCharacter(data) + data.ConsumeRandomLengthString(8);
        }
        return data.ConsumeRandomLengthString(data.ConsumeBool() ? 24 : 8000);
    case 1:  // small: long runs of the recurrence
        return text + std::to_string(data.ConsumeIntegralInRange(-5, 5));
    case 2:  // near the bound, and now and then exactly on it or one beyond
        if (data.ConsumeBool()) {
            const char* onTheBound[] = {"1000000000", "-1000000000", "1000000001", "-1000000001"};
            return text + onTheBound[data.ConsumeIntegralInRange(0, 3)];
        }
        return text + std::to_string(data.ConsumeIntegralInRange(-1000000005, 1000000005));
    case 3:
    case 4: {  // any order of magnitude, with a sign and zeros in front
        const char* sign[] = {"", "+", "-"};
        return text + sign[data.ConsumeIntegralInRange(0, 2)] + Padding(data, '0') +
               std::to_string(AnyOrderOfMagnitude(data));
    }
    case 5:
        return text + "$" + Padding(data, '0') + Hexadecimal(data.ConsumeIntegral<std::uint32_t>(), data.ConsumeBool());
    case 6:  // beyond 32 bits, by a digit or more
        return text + (data.ConsumeBool() ? "$1" + Hexadecimal(data.ConsumeIntegral<std::uint32_t>(), false)
                                          : std::to_string(2147483648ULL + AnyOrderOfMagnitude(data)));
    default:  // the extreme indices
        return data.ConsumeBool() ? "$80000000" : "2147483647";
    }
}

}  // namespace typed_text
