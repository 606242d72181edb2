// SPDX-License-Identifier: GPL-3.0-or-later
// The whole command, four texts in, against the reference: the same four texts
// out, or the same error. The texts are drawn as typed_text.h says.
#include "calculation/calculation.h"
#include "platform/runtime/exceptions.h"
#include "reference/reference_calculation.h"
#include "typed_text.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Draws four texts from the fuzzer's bytes, runs the reference and then the command on them, and
// compares the outcomes. Any disagreement goes through Differ, which prints the texts and aborts,
// and the fuzzer records the abort as a finding; a normal return means agreement.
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
    // A braced list is evaluated from left to right, so the same bytes give the same text in the
    // same place.
    const std::string texts[4] = {typed_text::Text(data), typed_text::Text(data), typed_text::Text(data),
                                  typed_text::Text(data)};
    const auto [expected, message] = reference::Calculate(texts[0], texts[1], texts[2], texts[3]);
    try {
        const CalculationResult shown = Calculate(texts[0], texts[1], texts[2], texts[3]);
        // Has to come before the comparison, which dereferences expected; Differ does not return.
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
        // Equal messages also show that both stopped at the same text: if p is "x" and n is "y",
        // the message must quote "x". Exceptions of unrelated types are not caught here and end
        // the run as a crash.
        if (expected || error.Message() != message) {
            Differ("rejected with '" + error.Message() + "', reference '" + message + "'", texts);
        }
    }
    return 0;
}
