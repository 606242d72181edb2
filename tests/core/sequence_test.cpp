// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequence/sequence.h"
#include "support/plain_sequence.h"
#include "support/test_names.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace {

// Checks SequenceTerm and Gcd against worked values, and SequenceTerm also against the plain
// recurrence of the test support on random inputs. A separate test looks for the latest index at
// which a sequence first passes TermBound, using seeds from LongestDescent, and requires it to
// equal LatestFirstIndexBeyondBound. Calls to SequenceTerm are made with tooLarge starting as
// false and as true, because it overwrites the flag for k >= 2 and leaves it alone below.
constexpr std::int32_t Int32Min = INT32_MIN;
constexpr std::int32_t Int32Max = INT32_MAX;

// Rows need k >= 2: for a seed the flag keeps its starting value, so one of the two runs in the
// test would fail.
struct TermCase {
    std::int32_t p, f0, f1;
    std::int64_t k;
    std::optional<std::int32_t> term;  // nullopt: beyond the bound
};

void PrintTo(const TermCase& c, std::ostream* os)
{
    *os << "p=" << c.p << " f0=" << c.f0 << " f1=" << c.f1 << " k=" << c.k;
}

class SequenceTermTable : public testing::TestWithParam<TermCase> {};

TEST_P(SequenceTermTable, GivesTheTermOrReportsTheBound)
{
    const TermCase& c = GetParam();
    // Start from both flag values: a computed term must overwrite either.
    for (const bool before : {false, true}) {
        bool tooLarge = before;
        const std::int32_t term = SequenceTerm(c.p, c.f0, c.f1, c.k, tooLarge);
        EXPECT_EQ(tooLarge, !c.term.has_value()) << "flag before: " << before;
        // Beyond the bound the returned number is meaningless, so only the flag counts.
        if (c.term) {
            EXPECT_EQ(term, *c.term);
        }
    }
}

// With p = -3 and seeds 0, 1 the terms are -3 * 1 + 0 = -3, then -3 * -3 + 1 = 10, then -3 * 10 -
// 3 = -33. With p = -1 and seeds 1, 0 they start 1, -1, 2, -3: the signs alternate, but the
// magnitudes still grow past the bound.
INSTANTIATE_TEST_SUITE_P(Terms, SequenceTermTable, testing::Values(
    TermCase{1, 0, 1, 10, 55},
    TermCase{1, 0, 1, 44, 701408733},
    TermCase{1, 0, 1, 45, std::nullopt},
    TermCase{2, 0, 1, 5, 29},
    TermCase{2, 0, 1, 6, 70},
    TermCase{-3, 0, 1, 2, -3},
    TermCase{-3, 0, 1, 3, 10},
    TermCase{-3, 0, 1, 4, -33},
    // The bound is inclusive, in both directions.
    TermCase{0, 1000000000, 0, 2, 1000000000},
    TermCase{0, -1000000000, 0, 2, -1000000000},
    TermCase{0, 1000000001, 0, 2, std::nullopt},
    TermCase{0, -1000000001, 0, 2, std::nullopt},
    // Exact, not wrapped: 65536 * 65536 = 2^32.
    TermCase{65536, 0, 65536, 2, std::nullopt},
    TermCase{Int32Max, Int32Max, Int32Max, 2, std::nullopt},
    TermCase{Int32Min, Int32Min, Int32Min, 2, std::nullopt},
    // A computed -2147483648 is beyond the bound by its true magnitude.
    TermCase{0, Int32Min, 5, 2, std::nullopt},
    // A seed beyond the bound is only tested once it is recomputed as a term.
    TermCase{0, 7, 2000000000, 2, 7},
    TermCase{0, 7, 2000000000, 3, std::nullopt},
    // p = 0 repeats the seeds; zero seeds stay zero: both at the largest indices.
    TermCase{0, 3, -4, 2147483647, -4},
    TermCase{0, 3, -4, 2147483648, 3},
    TermCase{0, 3, -4, 2147483649, -4},
    TermCase{0, 1000000000, -1000000000, 2147483649, -1000000000},
    TermCase{0, 1000000001, 0, 2147483648, std::nullopt},
    TermCase{0, 0, 1000000001, 2147483648, std::nullopt},
    TermCase{5, 0, 0, 2147483649, 0},
    TermCase{Int32Min, 0, 0, 2147483647, 0},
    // Any other sequence leaves the bound, however far the index.
    TermCase{1, 0, 1, 2147483649, std::nullopt},
    TermCase{-1, 1, 0, 2147483648, std::nullopt}),
    [](const testing::TestParamInfo<TermCase>& test) {
        const TermCase& c = test.param;
        return "p" + SpelledOut(c.p) + "_f0_" + SpelledOut(c.f0) + "_f1_" + SpelledOut(c.f1) + "_k" + SpelledOut(c.k);
    });

TEST(SequenceTerm, SeedsAndNegativeIndicesLeaveTheFlagAlone)
{
    struct Case { std::int64_t k; std::int32_t expected; };
    // Both seeds are beyond TermBound, which shows that they are returned untested; the negative
    // indices give F(1).
    for (const auto [k, expected] : {Case{0, Int32Min}, Case{1, Int32Max}, Case{-1, Int32Max},
                                     Case{-2147483648LL, Int32Max}}) {
        for (const bool before : {false, true}) {
            bool tooLarge = before;
            EXPECT_EQ(SequenceTerm(3, Int32Min, Int32Max, k, tooLarge), expected) << "k=" << k;
            EXPECT_EQ(tooLarge, before) << "k=" << k;
        }
    }
}

TEST(Gcd, OfMagnitudes)
{
    struct Case { std::int64_t a, b, gcd; };
    // 10^9 is 2^9 * 5^9, so it shares 2^9 = 512 with 2^31.
    for (const auto [a, b, gcd] : {Case{12, 18, 6}, Case{18, 0, 18}, Case{0, 7, 7}, Case{0, 0, 0},
                                   Case{55, 89, 1}, Case{2147483648LL, 0, 2147483648LL},
                                   Case{2147483648LL, 1000000000, 512},
                                   Case{701408733, 1134903170, 1}}) {
        EXPECT_EQ(Gcd(a, b), gcd) << a << ", " << b;
    }
}

// Seeds whose sequence shrinks for as long as possible before it grows: the
// recurrence run backwards from (1, 0) until the next seed would leave 32 bits.
std::vector<std::int64_t> LongestDescent(std::int64_t p)
{
    std::int64_t later = 0;
    std::int64_t earlier = 1;
    // Needs p != 0, since with p = 0 the pair would swap between 0 and 1 for ever. With p = 1 the
    // values found are -1, 2, -3, 5, ..., growing until one no longer fits.
    while (true) {
        const std::int64_t before = later - p * earlier;  // F(k-2) = F(k) - p F(k-1)
        // Tested before the pair moves on, so both returned seeds fit the 32-bit parameters of
        // SequenceTerm.
        if (before < Int32Min || before > Int32Max) {
            return {earlier, later};
        }
        later = earlier;
        earlier = before;
    }
}

TEST(SequenceTermStepBound, EveryGrowingSequenceLeavesTheBoundByTheStatedIndex)
{
    std::int64_t worst = 0;
    for (std::int64_t p = -40; p <= 40; ++p) {
        if (p == 0) {
            continue;
        }
        // Negating both seeds negates each term and keeps its magnitude, so the index should not
        // depend on the sign.
        for (const std::int64_t sign : {1, -1}) {
            const auto seeds = LongestDescent(p);
            const std::int64_t f0 = sign * seeds[0];
            const std::int64_t f1 = sign * seeds[1];
            const std::int64_t index = PlainFirstIndexBeyondBound(p, f0, f1, 1000);
            ASSERT_GE(index, 2) << "p=" << p << " f0=" << f0 << " f1=" << f1;
            EXPECT_LE(index, LatestFirstIndexBeyondBound) << "p=" << p << " f0=" << f0 << " f1=" << f1;
            worst = std::max(worst, index);
        }
    }
    // The Fibonacci descent from F(46), -F(45) reaches the stated index exactly.
    EXPECT_EQ(worst, LatestFirstIndexBeyondBound);
    // The magnitudes fall from Fib(46) to Fib(0) = 0 at index 46, then climb again: index 46 + j
    // holds Fib(j). Fib(44) = 701408733 is within the bound and Fib(45) = 1134903170 is not, which
    // gives 46 + 45 = 91.
    EXPECT_EQ(PlainFirstIndexBeyondBound(1, 1836311903, -1134903170, 1000), LatestFirstIndexBeyondBound);

    // A fixed seed makes a failure repeatable with the same standard library; the distributions
    // may give other values with another one.
    std::mt19937_64 random(20261218);
    std::uniform_int_distribution<std::int32_t> any(Int32Min, Int32Max);
    std::uniform_int_distribution<std::int32_t> smallP(-3, 3);
    for (int i = 0; i < 200000; ++i) {
        const std::int32_t p = i % 2 == 0 ? smallP(random) : any(random);
        // The shifts spread the seeds over all sizes, from the full 32 bits down to 0 or -1 at a
        // shift of 31. The shift of f1 moves on every 32 rounds, so 1024 rounds meet every pair of
        // shifts.
        const std::int32_t f0 = any(random) >> (i % 32);
        const std::int32_t f1 = any(random) >> ((i / 32) % 32);
        // These sequences repeat their seeds or stay zero, so they may never pass the bound.
        if (p == 0 || (f0 == 0 && f1 == 0)) {
            continue;
        }
        const std::int64_t index = PlainFirstIndexBeyondBound(p, f0, f1, 1000);
        ASSERT_GE(index, 2);
        ASSERT_LE(index, LatestFirstIndexBeyondBound) << "p=" << p << " f0=" << f0 << " f1=" << f1;
    }
}

TEST(SequenceTermDifferential, MatchesTheStepByStepRecurrence)
{
    std::mt19937_64 random(42);
    // 46341 squared is 2147488281, just above Int32Max, and 65536 squared is 2^32: products that
    // 32-bit arithmetic would get wrong.
    const std::vector<std::int32_t> specialValues{
        0, 1, -1, 2, -2, 1000000000, -1000000000, 1000000001, -1000000001,
        999999999, Int32Max, Int32Min, Int32Min + 1, 65536, -65536, 46341};
    std::uniform_int_distribution<std::size_t> pickSpecial(0, specialValues.size() - 1);
    std::uniform_int_distribution<std::int32_t> any(Int32Min, Int32Max);
    std::uniform_int_distribution<std::int32_t> small(-50, 50);
    std::uniform_int_distribution<std::int32_t> nearBound(-3, 3);
    // Reaches the negative indices and the seeds as well as indices far beyond 91.
    std::uniform_int_distribution<std::int64_t> index(-5, 3000);

    auto draw = [&](int kind) -> std::int32_t {
        switch (kind % 4) {
        case 0: return specialValues[pickSpecial(random)];
        case 1: return small(random);
        case 2: return (random() % 2 == 0 ? 1000000000 : -1000000000) + nearBound(random);
        default: return any(random);
        }
    };
    for (int i = 0; i < 300000; ++i) {
        const std::int32_t p = draw(i % 3 == 0 ? 1 : i);  // small p most of all: long runs
        // i / 4 and i / 16 change more slowly than i, so 64 rounds pair every kind of f0 with
        // every kind of f1. For i = 22, p is drawn near the bound (22 % 4 = 2) and both seeds are
        // small (5 % 4 = 1 and 1 % 4 = 1).
        const std::int32_t f0 = draw(i / 4);
        const std::int32_t f1 = draw(i / 16);
        const std::int64_t k = index(random);
        for (const bool before : {false, true}) {
            bool expectedFlag = before;
            bool actualFlag = before;
            const std::int64_t expected = PlainSequenceTerm(p, f0, f1, k, expectedFlag);
            const std::int32_t actual = SequenceTerm(p, f0, f1, k, actualFlag);
            ASSERT_EQ(actualFlag, expectedFlag)
                << "p=" << p << " f0=" << f0 << " f1=" << f1 << " k=" << k;
            // For k <= 1 a flag that starts as true stays true, so that run checks the flag alone;
            // the run starting from false compares the value.
            if (!expectedFlag) {
                ASSERT_EQ(actual, expected) << "p=" << p << " f0=" << f0 << " f1=" << f1 << " k=" << k;
            }
        }
    }
}

}  // namespace
