// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The "Calcola" command restated for the fuzz targets: the reference parser,
// then the recurrence stepped term by term in exact arithmetic. A sequence that
// stays within the bound for ever must come back to an earlier pair of
// consecutive terms; from there it repeats, which lets the stepping jump ahead
// to any index without knowing why it repeats.

#include "reference_integer_text.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace reference {

struct Term {
    bool tooLarge;
    std::int64_t value;
};

// F(k) for k >= 0, stopping at the first computed term beyond the bound.
inline Term SequenceTerm(std::int64_t p, std::int64_t f0, std::int64_t f1, std::int64_t k)
{
    if (k == 0) {
        return {false, f0};
    }
    std::map<std::pair<std::int64_t, std::int64_t>, std::int64_t> seen;  // (F(i-1), F(i)) -> i
    std::int64_t prev = f0;
    std::int64_t cur = f1;
    for (std::int64_t i = 1; i < k; ++i) {
        if (const auto it = seen.find({prev, cur}); it != seen.end()) {
            const std::int64_t period = i - it->second;
            const std::int64_t remaining = (k - i) % period;
            return SequenceTerm(p, f0, f1, it->second + remaining);  // within one period
        }
        seen.emplace(std::make_pair(prev, cur), i);
        const std::int64_t next = prev + p * cur;
        prev = cur;
        cur = next;
        if (std::llabs(next) > 1000000000) {
            return {true, 0};
        }
    }
    return {false, cur};
}

struct Shown {
    std::string index, term, nextTerm, gcd;
};

inline std::int64_t Gcd(std::int64_t a, std::int64_t b)
{
    while (b != 0) {
        const std::int64_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// The texts shown, or the message of the first rejected text.
inline std::pair<std::optional<Shown>, std::string> Calculate(const std::string& p, const std::string& f0,
                                                             const std::string& f1, const std::string& n)
{
    for (const std::string* text : {&p, &f0, &f1, &n}) {
        if (!Parse(*text)) {
            return {std::nullopt, Message(*text)};
        }
    }
    const std::int64_t pv = *Parse(p), f0v = *Parse(f0), f1v = *Parse(f1);
    const std::int64_t nv = std::llabs(std::int64_t{*Parse(n)});
    Shown shown{std::to_string(nv), "Troppo grande", "Troppo grande", "Non calcolato"};
    const Term term = SequenceTerm(pv, f0v, f1v, nv);
    const Term next = SequenceTerm(pv, f0v, f1v, nv + 1);
    if (!term.tooLarge && !next.tooLarge) {
        shown.term = std::to_string(term.value);
        shown.nextTerm = std::to_string(next.value);
        shown.gcd = std::to_string(Gcd(std::llabs(term.value), std::llabs(next.value)));
    }
    return {shown, ""};
}

}  // namespace reference
