// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequence/sequence.h"

#include <cstdlib>
#include <numeric>

namespace {

[[nodiscard]] bool BeyondBound(std::int64_t term)
{
    return std::llabs(term) > TermBound;
}

// p = 0 makes the sequence f0, f1, f0, f1, ...: F(2) = f0 and F(3) = f1 are the
// only terms whose bound test can differ.
std::int32_t AlternatingTerm(std::int32_t f0, std::int32_t f1, std::int64_t k, bool& tooLarge)
{
    tooLarge = BeyondBound(f0) || (k >= 3 && BeyondBound(f1));
    return k % 2 == 0 ? f0 : f1;
}

}  // namespace

std::int32_t SequenceTerm(std::int32_t p, std::int32_t f0, std::int32_t f1, std::int64_t k,
                          bool& tooLarge)
{
    if (k <= 1) {
        return k == 0 ? f0 : f1;
    }
    if (p == 0) {
        return AlternatingTerm(f0, f1, k, tooLarge);
    }
    if (f0 == 0 && f1 == 0) {
        tooLarge = false;
        return 0;
    }
    // This loop leaves the bound by F(LatestFirstIndexBeyondBound) at the latest.
    // Proof: F'(k) = (-1)^k F(k) has multiplier -p and the same magnitudes, so take p > 0.
    // While consecutive terms have strictly opposite signs, |F(k+1)| <= |F(k-1)| - |F(k)|,
    // so read backwards they grow at least like Fibonacci numbers; as |F(0)| <= 2^31
    // < Fib(47), that lasts to F(45) at most. After it each term adds the magnitudes of
    // the two before, so Fib(45) > 10^9 is passed within 46 more terms: by F(91).
    // Exact in 64 bits: |prev| <= 2^31 and |p * cur| <= 2^62.
    std::int64_t prev = f0;
    std::int64_t cur = f1;
    for (; k > 1; --k) {
        const std::int64_t next = prev + p * cur;
        prev = cur;
        cur = next;
        tooLarge = BeyondBound(next);
        if (tooLarge) {
            break;
        }
    }
    return static_cast<std::int32_t>(cur);  // within the bound unless tooLarge
}

std::int64_t Gcd(std::int64_t a, std::int64_t b)
{
    return std::gcd(a, b);
}
