// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/runtime/exceptions.h"
#include "platform/runtime/integer_text.h"
#include "support/test_names.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Checks the conversions in both directions: TextToInteger by a table of accepted texts and one of
// rejected texts, IntegerToText by a short list. Rejected texts go through this helper, which
// turns the expected EConvertError into its message; an exception of another type passes through
// and fails the test. The message must quote the text whole, up to a limit counted in characters.
std::string ErrorMessageFor(const std::string& text)
{
    try {
        (void)TextToInteger(text);
    } catch (const EConvertError& error) {
        return error.Message();
    }
    // FAIL() would not compile here: it returns without a value, and this function returns a
    // string.
    ADD_FAILURE() << "accepted: '" << text << "'";
    return {};
}

struct Accepted {
    const char* text;
    std::int32_t value;
};

class TextToIntegerAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(TextToIntegerAccepts, GivesTheValue)
{
    EXPECT_EQ(TextToInteger(GetParam().text), GetParam().value);
}

// Hexadecimal digits give the 32-bit pattern, so $80000000 is -2147483648 and $FFFFFFFF is -1, and
// leading zeros do not count towards the eight digits. In decimal, -2147483647 is accepted but
// -2147483648 is among the rejected texts.
INSTANTIATE_TEST_SUITE_P(Forms, TextToIntegerAccepts, testing::Values(
    Accepted{"0", 0}, Accepted{"7", 7}, Accepted{"+5", 5}, Accepted{"-10", -10},
    Accepted{"-0", 0}, Accepted{"+0", 0}, Accepted{"007", 7}, Accepted{"-007", -7},
    Accepted{" 7", 7}, Accepted{"     12", 12}, Accepted{"  -3", -3},
    Accepted{"2147483647", INT32_MAX}, Accepted{"-2147483647", -INT32_MAX},
    Accepted{"0000000000002147483647", INT32_MAX},
    Accepted{"$0", 0}, Accepted{"$1F", 31}, Accepted{"$1f", 31}, Accepted{"$aBcD", 0xABCD},
    Accepted{"$7FFFFFFF", INT32_MAX}, Accepted{"$80000000", INT32_MIN},
    Accepted{"$FFFFFFFF", -1}, Accepted{"$00000000FFFFFFFE", -2}, Accepted{"  $10", 16}),
    [](const testing::TestParamInfo<Accepted>& test) { return SpelledOut(test.param.text); });

// A std::string keeps its length, so the rows holding a zero byte arrive whole; a const char*
// would end there.
class TextToIntegerRejects : public testing::TestWithParam<std::string> {};

TEST_P(TextToIntegerRejects, QuotingTheWholeText)
{
    const std::string& text = GetParam();
    EXPECT_EQ(ErrorMessageFor(text), "'" + text + "' is not a valid integer value");
}

// "\0" and "7" are separate literals because "\07" would be read as one octal escape.
INSTANTIATE_TEST_SUITE_P(Forms, TextToIntegerRejects, testing::Values(
    "", " ", "   ", "+", "-", "$", " $", "+$1", "-$1F", "$-1", "$+1", "- 5", "+ 5", "$ 1",
    "7 ", "7\t", "\t7", "\n7", "7\n", "1 2", "abc", "12a", "0x1F", "1e3", "1.0", "1,000",
    "--1", "+-1", "2147483648", "-2147483648", "99999999999999999999", "$100000000",
    "$G", "$1g", std::string("7\0", 2), std::string("\0" "7", 2),
    "\xEF\xBC\x97",        // fullwidth seven
    "\xD9\xA7",            // Arabic-Indic seven
    "%s%n%d", "'"),
    [](const testing::TestParamInfo<std::string>& test) { return SpelledOut(test.param); });

TEST(TextToIntegerMessage, IsLimitedTo4096Characters)
{
    // The message adds 31 characters to the text.
    const std::string fits(4065, 'x');
    // 4066 + 31 = 4097, one over the limit.
    const std::string tooLong(4066, 'x');
    EXPECT_EQ(ErrorMessageFor(fits), "'" + fits + "' is not a valid integer value");
    // The length message replaces the quoting one, but still arrives as an EConvertError.
    EXPECT_EQ(ErrorMessageFor(tooLong), "Format result longer than 4096 characters");
    EXPECT_EQ(ErrorMessageFor(std::string(40000, '9')), "Format result longer than 4096 characters");

    // Characters, not bytes: 4065 two-byte characters still fit.
    std::string accents;
    for (int i = 0; i < 4065; ++i) {
        accents += "\xC3\xA9";
    }
    EXPECT_EQ(ErrorMessageFor(accents), "'" + accents + "' is not a valid integer value");
    EXPECT_EQ(ErrorMessageFor(accents + "\xC3\xA9"), "Format result longer than 4096 characters");
}

TEST(IntegerToText, IsPlainDecimal)
{
    // 2147483648, the magnitude of INT32_MIN, needs the 64-bit parameter. INT64_MIN has no
    // positive counterpart in 64 bits, so it cannot be negated first and then written.
    struct Case { std::int64_t value; const char* text; };
    for (const auto [value, text] : {Case{0, "0"}, Case{7, "7"}, Case{-10, "-10"},
                                     Case{INT32_MAX, "2147483647"}, Case{INT32_MIN, "-2147483648"},
                                     Case{2147483648LL, "2147483648"},
                                     Case{INT64_MIN, "-9223372036854775808"}}) {
        EXPECT_EQ(IntegerToText(value), text);
    }
}

TEST(EConvertError, IsAnExceptionNamedByItsClass)
{
    try {
        (void)TextToInteger("x");
        FAIL() << "accepted";
    } catch (const Exception& error) {
        // The catch is by the base class, so the name has to come from the object thrown.
        EXPECT_STREQ(error.ClassName(), "EConvertError");
        EXPECT_EQ(error.Message(), "'x' is not a valid integer value");
    }
}

}  // namespace
