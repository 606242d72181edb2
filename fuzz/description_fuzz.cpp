// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the window's description: a window, or the reader's EReadError.
// Anything else that escapes, a crash or a hang is a finding.
#include "platform/ui/controls/application.h"
#include "platform/ui/streaming/description_reader.h"
#include "support/private_runtime_directory.h"
#include "window/form1.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    UsePrivateRuntimeDirectory();
    static TApplication application(*argc, *argv);  // for the whole run
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TForm1 form;
    try {
        ApplyDescription(form, std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const EReadError&) {
    }
    return 0;
}
