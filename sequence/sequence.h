// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// A computed term is too large when its magnitude is strictly beyond this.
inline constexpr std::int64_t TermBound = 1000000000;

// For p != 0 and seeds not both zero, the first computed term beyond TermBound
// has at most this index: F(2)..F(90) can all lie within it, F(2)..F(91) never.
// The proof is in SequenceTerm.
inline constexpr std::int64_t LatestFirstIndexBeyondBound = 91;

// F(k) of F(k) = p*F(k-1) + F(k-2), seeded with F(0) = f0 and F(1) = f1.
// k = 0 and k = 1 give the seeds and leave tooLarge alone; so does a negative k,
// which gives f1. Otherwise F(2), F(3), ... are computed exactly, in order, and
// the first whose magnitude exceeds TermBound ends the computation with tooLarge
// set and a meaningless result; when none does, tooLarge is cleared.
// Seeds are never tested against the bound. Runs in constant time.
[[nodiscard]] std::int32_t SequenceTerm(std::int32_t p, std::int32_t f0, std::int32_t f1,
                                        std::int64_t k, bool& tooLarge);

// Greatest common divisor of two magnitudes; Gcd(a, 0) = a, Gcd(0, 0) = 0.
[[nodiscard]] std::int64_t Gcd(std::int64_t a, std::int64_t b);
