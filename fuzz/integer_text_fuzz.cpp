// SPDX-License-Identifier: GPL-3.0-or-later
// TextToInteger against the independent reference: the same decision, the same
// value, the same message.
#include "platform/runtime/exceptions.h"
#include "platform/runtime/integer_text.h"
#include "reference/reference_integer_text.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto expected = reference::Parse(text);
    try {
        const std::int32_t value = TextToInteger(text);
        if (!expected || *expected != value) {
            std::fprintf(stderr, "accepted with %d, reference %s\n", value, expected ? "differs" : "rejects");
            std::abort();
        }
    } catch (const EConvertError& error) {
        if (expected) {
            std::fprintf(stderr, "rejected, reference accepts %d\n", *expected);
            std::abort();
        }
        if (error.Message() != reference::Message(text)) {
            std::fprintf(stderr, "message differs: %s\n", error.Message().c_str());
            std::abort();
        }
    }
    return 0;
}
