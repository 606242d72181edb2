// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculation/calculation.h"
#include "platform/runtime/exceptions.h"
#include "support/test_names.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// Checks Calculate from the four typed texts to the four shown ones, and the message it raises
// when a typed text is not an integer. The table pairs inputs with the whole expected result, and
// each row runs as a test of its own; the rejected inputs share one test that loops over them. The
// index is expected as its magnitude, so a typed -10 is shown as 10.
struct CommandCase {
    std::array<const char*, 4> typed;  // p, F(0), F(1), n
    CalculationResult shown;           // n, F(n), F(n+1), gcd
};

// GoogleTest finds this by the argument's namespace and names a failing row by its typed texts
// instead of the struct's bytes.
void PrintTo(const CommandCase& c, std::ostream* os)
{
    *os << c.typed[0] << " | " << c.typed[1] << " | " << c.typed[2] << " | " << c.typed[3];
}

class CalculateTable : public testing::TestWithParam<CommandCase> {};

TEST_P(CalculateTable, ShowsTheNormalisedIndexTermsAndGcd)
{
    const auto& [typed, shown] = GetParam();
    EXPECT_EQ(Calculate(typed[0], typed[1], typed[2], typed[3]), shown);
}

// Both terms and the gcd give way together, even when F(n) itself fits: for p = 1, seeds 0 and 1
// and n = 44, F(44) = 701408733 is within the bound but F(45) = 1134903170 is not.
CalculationResult TooLargeAt(const char* index)
{
    return {index, "Troppo grande", "Troppo grande", "Non calcolato"};
}

// In the row with 65536, F(2) = 65536 * 65536 = 2^32, which 32-bit arithmetic would wrap to 0.
// Typed as $80000000 the index is 2147483648, an even number, so with p = 0 F(n) is F(0).
INSTANTIATE_TEST_SUITE_P(Inputs, CalculateTable, testing::Values(
    CommandCase{{"1", "0", "1", "10"}, {"10", "55", "89", "1"}},
    CommandCase{{"1", "0", "1", "-10"}, {"10", "55", "89", "1"}},
    CommandCase{{"1", "0", "1", "43"}, {"43", "433494437", "701408733", "1"}},
    CommandCase{{"1", "0", "1", "44"}, TooLargeAt("44")},
    CommandCase{{"2", "0", "1", "5"}, {"5", "29", "70", "1"}},
    CommandCase{{"1", "12", "18", "0"}, {"0", "12", "18", "6"}},
    CommandCase{{"0", "1000000000", "0", "1"}, {"1", "0", "1000000000", "1000000000"}},
    CommandCase{{"+1", "  0", "$1", "007"}, {"7", "13", "21", "1"}},
    CommandCase{{"1", "0", "1", "$1F"}, {"31", "1346269", "2178309", "1"}},
    // Seeds are shown as they are at n = 0 and 1, and the gcd of the true magnitudes.
    CommandCase{{"1", "$80000000", "0", "0"}, {"0", "-2147483648", "0", "2147483648"}},
    CommandCase{{"1", "$80000000", "$80000000", "0"}, {"0", "-2147483648", "-2147483648", "2147483648"}},
    CommandCase{{"0", "2147483647", "-2147483647", "0"}, {"0", "2147483647", "-2147483647", "2147483647"}},
    CommandCase{{"1", "0", "2000000000", "1"}, TooLargeAt("1")},
    // Exact, not wrapped.
    CommandCase{{"65536", "0", "65536", "1"}, TooLargeAt("1")},
    // The largest indices: n + 1 and |-2147483648| are exact.
    CommandCase{{"0", "3", "-4", "2147483647"}, {"2147483647", "-4", "3", "1"}},
    CommandCase{{"0", "3", "-4", "$80000000"}, {"2147483648", "3", "-4", "1"}},
    CommandCase{{"0", "0", "0", "2147483647"}, {"2147483647", "0", "0", "0"}},
    CommandCase{{"1", "0", "1", "2147483647"}, TooLargeAt("2147483647")},
    CommandCase{{"0", "1000000001", "5", "$80000000"}, TooLargeAt("2147483648")}),
    [](const testing::TestParamInfo<CommandCase>& test) {
        // Test names must be unique, so two rows cannot have the same four inputs.
        const auto& typed = test.param.typed;
        return SpelledOut(typed[0]) + "_" + SpelledOut(typed[1]) + "_" + SpelledOut(typed[2]) + "_" + SpelledOut(typed[3]);
    });

TEST(CalculateErrors, QuoteTheFirstRejectedTextInReadingOrder)
{
    struct Case { std::array<const char*, 4> typed; const char* quoted; };
    // From x, y, z, w on, one text at a time is made valid, so the quoted one moves from p to n.
    for (const auto& [typed, quoted] : {
             Case{{"abc", "0", "1", "-10"}, "abc"},
             Case{{"1", "0", "", "10"}, ""},
             Case{{"x", "y", "z", "w"}, "x"},
             Case{{"1", "y", "z", "w"}, "y"},
             Case{{"1", "0", "z", "w"}, "z"},
             Case{{"1", "0", "1", "w"}, "w"},
             Case{{"1", "0", "1", "7 "}, "7 "},
             Case{{"1", "0", "1", "-$1F"}, "-$1F"},
             Case{{"1", "0", "1", "2147483648"}, "2147483648"},
             Case{{"-2147483648", "0", "1", "1"}, "-2147483648"},
             Case{{"%s%n%x", "0", "1", "1"}, "%s%n%x"}}) {
        try {
            (void)Calculate(typed[0], typed[1], typed[2], typed[3]);
            // Not fatal: the remaining rows still run.
            ADD_FAILURE() << "accepted " << typed[0] << " " << typed[1] << " " << typed[2] << " " << typed[3];
        } catch (const EConvertError& error) {
            // Percent signs in a typed text must come back unchanged.
            EXPECT_EQ(error.Message(), std::string("'") + quoted + "' is not a valid integer value");
        }
    }
}

}  // namespace
