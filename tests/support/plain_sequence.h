// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstdlib>

// The recurrence stepped one term at a time, as a reference for the fast
// SequenceTerm: same contract, no shortcuts. 64 bits are exact because prev and
// cur are always a seed or a term within the bound, so |prev + p*cur| < 2^63.
inline std::int64_t PlainSequenceTerm(std::int64_t p, std::int64_t f0, std::int64_t f1,
                                      std::int64_t k, bool& tooLarge)
{
    if (k == 0) {
        return f0;
    }
    std::int64_t prev = f0;
    std::int64_t cur = f1;
    while (k > 1) {
        const std::int64_t next = prev + p * cur;
        prev = cur;
        cur = next;
        --k;
        tooLarge = std::llabs(next) > 1000000000;
        if (tooLarge) {
            return cur;
        }
    }
    return cur;
}

// Index of the first term beyond the bound, or 0 when none is up to `limit`.
inline std::int64_t PlainFirstIndexBeyondBound(std::int64_t p, std::int64_t f0,
                                               std::int64_t f1, std::int64_t limit)
{
    std::int64_t prev = f0;
    std::int64_t cur = f1;
    for (std::int64_t k = 2; k <= limit; ++k) {
        const std::int64_t next = prev + p * cur;
        prev = cur;
        cur = next;
        if (std::llabs(next) > 1000000000) {
            return k;
        }
    }
    return 0;
}
