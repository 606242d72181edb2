// SPDX-License-Identifier: GPL-3.0-or-later
// The whole command, four texts in, against the reference: the same four texts
// out, or the same error. Each text is drawn mostly as a number in one of the
// accepted forms, so that most inputs reach the arithmetic.
#include "calculation/calculation.h"
#include "platform/runtime/exceptions.h"
#include "reference/reference_calculation.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string Text(FuzzedDataProvider& data)
{
    std::string text(data.ConsumeIntegralInRange<std::size_t>(0, 2), ' ');
    switch (data.ConsumeIntegralInRange(0, 5)) {
    case 0:
        return data.ConsumeRandomLengthString(24);
    case 1:  // small: long runs of the recurrence
        return text + std::to_string(data.ConsumeIntegralInRange(-5, 5));
    case 2:  // near the bound
        return text + std::to_string(data.ConsumeIntegralInRange(-1000000005, 1000000005));
    case 3: {  // any 32-bit value, with a sign or zeros in front
        const char* prefix[] = {"", "+", "-", "0", "-00"};
        return text + prefix[data.ConsumeIntegralInRange(0, 4)] +
               std::to_string(data.ConsumeIntegralInRange<std::int64_t>(0, 2147483648LL));
    }
    case 4: {
        char hex[16];
        std::snprintf(hex, sizeof hex, "$%" PRIX32, data.ConsumeIntegral<std::uint32_t>());
        return text + hex;
    }
    default:  // the extreme indices
        return data.ConsumeBool() ? "$80000000" : "2147483647";
    }
}

[[noreturn]] void Differ(const std::string& what, const std::string (&texts)[4])
{
    std::fprintf(stderr, "%s for '%s' '%s' '%s' '%s'\n", what.c_str(), texts[0].c_str(), texts[1].c_str(),
                 texts[2].c_str(), texts[3].c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const std::string texts[4] = {Text(data), Text(data), Text(data), Text(data)};
    const auto [expected, message] = reference::Calculate(texts[0], texts[1], texts[2], texts[3]);
    try {
        const CalculationResult shown = Calculate(texts[0], texts[1], texts[2], texts[3]);
        if (!expected) {
            Differ("accepted, reference rejects", texts);
        }
        if (shown.index != expected->index || shown.term != expected->term ||
            shown.nextTerm != expected->nextTerm || shown.gcd != expected->gcd) {
            Differ("shows " + shown.index + " " + shown.term + " " + shown.nextTerm + " " + shown.gcd +
                       ", reference " + expected->index + " " + expected->term + " " + expected->nextTerm +
                       " " + expected->gcd,
                   texts);
        }
    } catch (const EConvertError& error) {
        if (expected || error.Message() != message) {
            Differ("rejected with '" + error.Message() + "', reference '" + message + "'", texts);
        }
    }
    return 0;
}
