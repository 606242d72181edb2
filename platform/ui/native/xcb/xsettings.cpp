// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/native/xcb/xsettings.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace Native::Xcb {

namespace {

// Turns the bytes of an XSETTINGS property into a map of typed values, and that map into the few
// desktop settings the program follows. ParseXSettings takes the fields in stored order through
// one Reader, which keeps the bytes still unread and their byte order. One failed take discards
// the whole list, whereas DesktopSettingsFrom merely leaves a setting at its default when its
// entry is missing or of another type.
enum : std::uint8_t { integerType = 0, stringType = 1, colourType = 2 };

// The bytes of the list, taken from the front; every take is checked against
// what is left, so that no length, however large, reads past the end.
class Reader {
public:
    Reader(std::span<const std::uint8_t> data, bool mostSignificantFirst)
        : data_(data), mostSignificantFirst_(mostSignificantFirst)
    {
    }

    bool Skip(std::uint64_t count)
    {
        // Compared in 64 bits before the cast, so a large count can't be cut down to one that
        // fits.
        if (count > data_.size()) {
            return false;
        }
        data_ = data_.subspan(static_cast<std::size_t>(count));
        return true;
    }

    // `count` bytes, then the padding that brings them to a multiple of four.
    std::optional<std::string> Text(std::uint64_t count)
    {
        if (count > data_.size()) {
            return std::nullopt;
        }
        std::string text(data_.begin(), data_.begin() + static_cast<std::ptrdiff_t>(count));
        // A count of 5 skips 3 more bytes; a count of 8 skips none, since the outer remainder
        // turns 4 into 0. The padding must be present even after the last text.
        if (!Skip(count) || !Skip((4 - count % 4) % 4)) {
            return std::nullopt;
        }
        return text;
    }

    std::optional<std::uint8_t> Byte()
    {
        const auto value = Unsigned(1);
        return value ? std::optional(static_cast<std::uint8_t>(*value)) : std::nullopt;
    }
    std::optional<std::uint16_t> Card16()
    {
        const auto value = Unsigned(2);
        return value ? std::optional(static_cast<std::uint16_t>(*value)) : std::nullopt;
    }
    std::optional<std::uint32_t> Card32() { return Unsigned(4); }

private:
    std::optional<std::uint32_t> Unsigned(std::size_t size)
    {
        if (size > data_.size()) {
            return std::nullopt;
        }
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < size; ++i) {
            // The most significant byte is taken first in either order: bytes 01 02 give 0x0102
            // with the most significant first, otherwise 0x0201.
            const std::size_t at = mostSignificantFirst_ ? i : size - 1 - i;
            value = (value << 8) | data_[at];
        }
        data_ = data_.subspan(size);
        return value;
    }

    std::span<const std::uint8_t> data_;
    bool mostSignificantFirst_;
};

std::optional<XSettingValue> ReadValue(Reader& reader, std::uint8_t type)
{
    switch (type) {
    case integerType:
        if (const auto value = reader.Card32()) {
            return static_cast<std::int32_t>(*value);  // two's complement, as every X server's INT32
        }
        return std::nullopt;
    case stringType:
        if (const auto length = reader.Card32()) {
            if (auto text = reader.Text(*length)) {
                return std::move(*text);
            }
        }
        return std::nullopt;
    case colourType: {
        XSettingColour colour;
        for (std::uint16_t* channel : {&colour.red, &colour.green, &colour.blue, &colour.alpha}) {
            const auto value = reader.Card16();
            if (!value) {
                return std::nullopt;
            }
            *channel = *value;
        }
        return colour;
    }
    default:
        return std::nullopt;  // of a length no one can tell
    }
}

std::optional<std::int32_t> Integer(const XSettings& settings, std::string_view name)
{
    const auto found = settings.find(name);
    if (found == settings.end()) {
        return std::nullopt;
    }
    // A value of another type counts as absent; nothing is converted.
    const auto* value = std::get_if<std::int32_t>(&found->second);
    return value ? std::optional(*value) : std::nullopt;
}

// Whether a theme's name has "dark" as a word of its own: Adwaita-dark,
// Yaru-dark, Arc-Dark, Mint-Y-Dark-Aqua, Materia-dark-compact.
bool NamesDarkTheme(std::string_view name)
{
    std::string lower(name);
    // Taken as unsigned char because tolower is undefined for negative values, which bytes beyond
    // ASCII can be where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::size_t start = 0;
    while (start <= lower.size()) {
        // With no separator left, find_first_of gives npos; the clamp to the size makes the next
        // start pass the end, where npos + 1 would wrap to 0 and loop forever. "Arc-Dark" yields
        // "arc", then "dark" from 4 to 8, and matches; "Darkly" is one word and doesn't.
        const std::size_t end = std::min(lower.find_first_of("-_: .", start), lower.size());
        if (std::string_view(lower).substr(start, end - start) == "dark") {
            return true;
        }
        start = end + 1;
    }
    return false;
}

// GTK's bounds for the two times: a blink cycle of at least 100 ms, a
// double-click interval of no less than 0.
constexpr std::int32_t shortestBlinkCycleMs = 100;

}  // namespace

std::optional<XSettings> ParseXSettings(std::span<const std::uint8_t> data)
{
    // The first byte gives the byte order, so it is checked before a Reader can be made.
    if (data.empty() || data[0] > 1) {
        return std::nullopt;
    }
    Reader reader(data, data[0] == 1);
    std::optional<std::uint32_t> count;
    if (!reader.Skip(4) || !reader.Card32() || !(count = reader.Card32())) {  // order and padding, serial, count
        return std::nullopt;
    }
    XSettings settings;
    // The count is not trusted for any allocation: each entry takes at least 12 bytes, so too
    // large a count soon fails on a take.
    for (std::uint32_t i = 0; i < *count; ++i) {
        const auto type = reader.Byte();
        if (!type || !reader.Skip(1)) {
            return std::nullopt;
        }
        const auto nameLength = reader.Card16();
        std::optional<std::string> name;
        if (!nameLength || !(name = reader.Text(*nameLength)) || !reader.Card32()) {  // name, last change's serial
            return std::nullopt;
        }
        auto value = ReadValue(reader, *type);
        if (!value) {
            return std::nullopt;
        }
        // When a name occurs twice, the later entry wins.
        settings.insert_or_assign(std::move(*name), std::move(*value));
    }
    return settings;
}

DesktopSettings DesktopSettingsFrom(const XSettings& settings)
{
    DesktopSettings desktop;
    const auto blink = Integer(settings, "Net/CursorBlink");
    const auto cycle = Integer(settings, "Net/CursorBlinkTime");
    // A missing entry doesn't equal 0, so only an explicit 0 turns blinking off, and it does so
    // whatever the cycle time says. Otherwise a cycle of 50 becomes 100, and 1200 stays.
    if (blink == 0) {
        desktop.cursorFlashTimeMs = 0;
    } else if (cycle) {
        desktop.cursorFlashTimeMs = std::max(*cycle, shortestBlinkCycleMs);
    }
    // An interval of 0 is accepted; a negative one leaves the default.
    if (const auto interval = Integer(settings, "Net/DoubleClickTime"); interval && *interval >= 0) {
        desktop.doubleClickIntervalMs = *interval;
    }
    if (const auto theme = settings.find("Net/ThemeName"); theme != settings.end()) {
        if (const auto* name = std::get_if<std::string>(&theme->second)) {
            desktop.prefersDark = NamesDarkTheme(*name);
        }
    }
    return desktop;
}

}  // namespace Native::Xcb
