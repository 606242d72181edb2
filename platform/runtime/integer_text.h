// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Text <-> integer conversion. Texts are UTF-8.

// Reads a signed 32-bit integer. Accepted, and nothing else:
//   leading spaces (code 32 only), then either
//   - an optional '+' or '-' and decimal digits, value -2147483647..2147483647, or
//   - '$' and hexadecimal digits, value at most FFFFFFFF, taken as signed 32 bits;
//   and nothing after the last digit.
// Throws EConvertError with "'<text>' is not a valid integer value", or with
// "Format result longer than 4096 characters" when that message would be longer.
// Characters are counted as code points: every byte that is not a UTF-8
// continuation byte (10xxxxxx) counts one, by the same rule for a text that is
// not valid UTF-8 (the window always passes valid UTF-8).
[[nodiscard]] std::int32_t TextToInteger(std::string_view text);

// Decimal form: '-' for negatives, no '+', no leading zeros, no grouping.
// Wider than 32 bits so that magnitudes such as 2147483648 print exactly.
[[nodiscard]] std::string IntegerToText(std::int64_t value);
