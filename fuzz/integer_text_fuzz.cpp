// SPDX-License-Identifier: GPL-3.0-or-later
// TextToInteger against the independent reference: the same decision, the same
// value, the same message.
#include "platform/runtime/exceptions.h"
#include "platform/runtime/integer_text.h"
#include "reference/reference_integer_text.h"

#include <cstdint>
#include <exception>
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
        // What a report of an exception reads: its class, and what(), which as
        // a C string ends at the first NUL of the message.
        const std::exception& reported = error;
        const std::string_view message = error.Message();
        if (std::string_view(error.ClassName()) != "EConvertError" ||
            reported.what() != message.substr(0, message.find('\0'))) {
            std::fprintf(stderr, "reported as %s: %s\n", error.ClassName(), reported.what());
            std::abort();
        }
    }
    return 0;
}
