// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as an XSETTINGS manager's property: read without a fault, and
// what the program takes from a list that reads stays within GTK's bounds.
#include "platform/ui/native/xcb/xsettings.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const auto settings = Native::Xcb::ParseXSettings(std::span(bytes, size));
    if (!settings) {
        return 0;
    }
    const Native::DesktopSettings desktop = Native::Xcb::DesktopSettingsFrom(*settings);
    if ((desktop.cursorFlashTimeMs && *desktop.cursorFlashTimeMs != 0 && *desktop.cursorFlashTimeMs < 100) ||
        (desktop.doubleClickIntervalMs && *desktop.doubleClickIntervalMs < 0)) {
        std::fprintf(stderr, "a blink cycle of %d ms or a double-click interval of %d ms taken\n",
                     desktop.cursorFlashTimeMs.value_or(0), desktop.doubleClickIntervalMs.value_or(0));
        std::abort();
    }
    return 0;
}
