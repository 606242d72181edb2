// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/native/native.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>

// The XSETTINGS manager's property, read apart from the X connection so that
// any bytes can be tried on it: freedesktop.org's XSETTINGS format (0.5), in
// either byte order, and the few of its settings that the program follows.
namespace Native::Xcb {

struct XSettingColour {
    std::uint16_t red = 0;
    std::uint16_t green = 0;
    std::uint16_t blue = 0;
    std::uint16_t alpha = 0;

    bool operator==(const XSettingColour&) const = default;
};

using XSettingValue = std::variant<std::int32_t, std::string, XSettingColour>;
using XSettings = std::map<std::string, XSettingValue, std::less<>>;

// The settings `data` lists, by name; none when it is not a whole list in the
// format (a byte order other than 0 or 1, an entry of an unknown type, a
// length that runs past the end). What follows the last entry is ignored.
[[nodiscard]] std::optional<XSettings> ParseXSettings(std::span<const std::uint8_t> data);

// What the settings say of the caret's blinking (Net/CursorBlink,
// Net/CursorBlinkTime), the double-click interval (Net/DoubleClickTime) and
// the theme's darkness (Net/ThemeName), with GTK's meanings and bounds.
[[nodiscard]] DesktopSettings DesktopSettingsFrom(const XSettings& settings);

}  // namespace Native::Xcb
