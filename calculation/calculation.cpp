// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculation/calculation.h"

#include "platform/runtime/integer_text.h"
#include "sequence/sequence.h"

#include <cstdint>
#include <cstdlib>

// Parses the four texts, runs the recurrence from the seeds for n and again for n + 1, and turns
// the outcome into the texts shown. Both runs report through the same tooLarge flag, and the
// second is skipped once the first has set it.
CalculationResult Calculate(std::string_view pText, std::string_view f0Text,
                            std::string_view f1Text, std::string_view nText)
{
    bool tooLarge = false;
    const std::int32_t p = TextToInteger(pText);
    const std::int32_t f0 = TextToInteger(f0Text);
    const std::int32_t f1 = TextToInteger(f1Text);
    // 64 bits, so that |-2147483648| and n + 1 are exact.
    const std::int64_t n = std::llabs(TextToInteger(nText));

    // The index is filled in before the terms are known, so it is shown even when they are too
    // large; "-5" gives 5.
    CalculationResult result{.index = IntegerToText(n), .term = {}, .nextTerm = {}, .gcd = {}};
    const std::int32_t term = SequenceTerm(p, f0, f1, n, tooLarge);
    // Afresh from the seeds, as the first call leaves no state to continue from.
    const std::int32_t nextTerm = tooLarge ? 0 : SequenceTerm(p, f0, f1, n + 1, tooLarge);
    // One flag covers both terms: if F(n) fits but F(n+1) does not, neither number is shown.
    if (tooLarge) {
        result.term = TooLargeText;
        result.nextTerm = TooLargeText;
        result.gcd = NotCalculatedText;
    } else {
        result.term = IntegerToText(term);
        result.nextTerm = IntegerToText(nextTerm);
        result.gcd = IntegerToText(Gcd(std::llabs(term), std::llabs(nextTerm)));
    }
    return result;
}
