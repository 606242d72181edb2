// SPDX-License-Identifier: GPL-3.0-or-later
// The XSETTINGS list's reader: settings of the three types in both byte
// orders, every cut-short list and lengths that run past the end refused
// whole, and what the program takes from the settings it reads.
#include "platform/ui/native/xcb/xsettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Native::DesktopSettings;
using Native::Xcb::DesktopSettingsFrom;
using Native::Xcb::ParseXSettings;
using Native::Xcb::XSettingColour;
using Native::Xcb::XSettings;

// A settings list as a daemon writes it, in either byte order.
class List {
public:
    // The count is written as given and never checked against the entries added later, so a test
    // can state more entries than it supplies.
    List(bool mostSignificantFirst, std::uint32_t count) : mostSignificantFirst_(mostSignificantFirst)
    {
        // Byte 0 states the byte order, and the three zeros after it put the serial at offset 4.
        // With the serial and the count the header takes 12 bytes, so the first entry starts on a
        // multiple of 4.
        bytes_ = {static_cast<std::uint8_t>(mostSignificantFirst ? 1 : 0), 0, 0, 0};
        Card(7, 4);  // the serial
        Card(count, 4);
    }

    List& Integer(const std::string& name, std::int32_t value)
    {
        Head(0, name);
        // The cast keeps the two's complement bits: -250 goes out as 0xffffff06, from which the
        // reader has to get the sign back.
        Card(static_cast<std::uint32_t>(value), 4);
        return *this;
    }
    List& String(const std::string& name, const std::string& value)
    {
        Head(1, name);
        // The stated length is that of the text alone; the zeros that Padded adds are not counted
        // in it.
        Card(static_cast<std::uint32_t>(value.size()), 4);
        Padded(value);
        return *this;
    }
    List& Colour(const std::string& name, XSettingColour colour)
    {
        Head(2, name);
        for (const std::uint16_t channel : {colour.red, colour.green, colour.blue, colour.alpha}) {
            Card(channel, 2);
        }
        return *this;
    }
    // Appends the bytes as they are, with no length or padding, so the list may end off a 4-byte
    // boundary.
    List& Raw(std::vector<std::uint8_t> bytes)
    {
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
        return *this;
    }
    // An entry's head with a type and name length of any value: head(type, length).
    List& Head(std::uint8_t type, std::uint16_t nameLength)
    {
        bytes_.push_back(type);
        // A filler byte that brings the head to 4 bytes. Neither name nor serial follows here: a
        // caller of this overload adds them itself.
        bytes_.push_back(0);
        Card(nameLength, 2);
        return *this;
    }
    List& Card(std::uint32_t value, int size)
    {
        for (int i = 0; i < size; ++i) {
            // Picks which byte of the value goes out next. For 0x1234 at size 2 the shifts are 8
            // then 0 (12 34) with the most significant byte first, and 0 then 8 (34 12) otherwise.
            const int shift = 8 * (mostSignificantFirst_ ? size - 1 - i : i);
            bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
        }
        return *this;
    }

    [[nodiscard]] const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    void Head(std::uint8_t type, const std::string& name)
    {
        Head(type, static_cast<std::uint16_t>(name.size()));
        Padded(name);
        Card(3, 4);  // the last change's serial
    }
    void Padded(const std::string& text)
    {
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        // Fills up to a multiple of 4: the 13 bytes of "Net/ThemeName" get 3 zeros. The outer % 4
        // turns the 4 that a length of 8 or 0 would give into no padding.
        bytes_.resize(bytes_.size() + (4 - text.size() % 4) % 4, 0);
    }

    bool mostSignificantFirst_;
    std::vector<std::uint8_t> bytes_;
};

List DesktopList(bool mostSignificantFirst)
{
    // The count has to match the entries added below, and those have to match desktopSettings,
    // which the tests compare against.
    List list(mostSignificantFirst, 5);
    list.Integer("Net/CursorBlink", 1)
        .Integer("Net/DoubleClickTime", -250)
        .String("Net/ThemeName", "Adwaita-dark")
        .Colour("Gtk/Colour", {0x1234, 0xffff, 0, 0x8000})
        .String("Xft/RGBA", "");  // a name of 8 bytes and an empty value: no padding at all
    return list;
}

const XSettings desktopSettings{{"Net/CursorBlink", 1},
                                {"Net/DoubleClickTime", -250},
                                {"Net/ThemeName", std::string("Adwaita-dark")},
                                {"Gtk/Colour", XSettingColour{0x1234, 0xffff, 0, 0x8000}},
                                {"Xft/RGBA", std::string()}};

// The parameter is List's mostSignificantFirst.
class EitherByteOrder : public testing::TestWithParam<bool> {};

TEST_P(EitherByteOrder, ReadsIntegersStringsAndColours)
{
    EXPECT_EQ(ParseXSettings(DesktopList(GetParam()).Bytes()), desktopSettings);
}

TEST_P(EitherByteOrder, IgnoresWhatFollowsTheLastEntry)
{
    List list = DesktopList(GetParam());
    // Too few bytes for even an entry's head, so the list reads well only if the count, not the
    // end of the data, stops the reader.
    list.Raw({1, 2, 3});
    EXPECT_EQ(ParseXSettings(list.Bytes()), desktopSettings);
}

TEST_P(EitherByteOrder, RefusesEveryListCutShort)
{
    const std::vector<std::uint8_t> whole = DesktopList(GetParam()).Bytes();
    // Runs from no bytes at all to one byte short. Cuts that fall exactly between two entries are
    // refused too, because the header still states 5.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_EQ(ParseXSettings(std::span(whole.data(), length)), std::nullopt) << "cut at " << length;
    }
}

// A list whose last entry is given by `last`, after one whole entry.
struct Garbage {
    // Becomes part of the test's name, so it has to be unique in the table and made of letters and
    // digits.
    const char* name;
    void (*last)(List&);
};

// In each row the Card(0, 4) right after Head stands for the change serial, and the rest is the
// value. The length 0xffffffff also catches arithmetic that wraps: rounded up to a multiple of 4
// in 32 bits it would become 0 and seem to fit. The short colour has 6 of its 8 bytes.
const Garbage garbage[] = {
    {"UnknownType", [](List& list) { list.Head(3, 0).Card(0, 4).Card(0, 4); }},
    {"NameRunsPastTheEnd", [](List& list) { list.Head(0, 0xffff).Card(0, 4).Card(0, 4); }},
    {"StringRunsPastTheEnd", [](List& list) { list.Head(1, 0).Card(0, 4).Card(0xffffffff, 4).Card(0, 4); }},
    {"StringPaddingMissing", [](List& list) { list.Head(1, 0).Card(0, 4).Card(3, 4).Raw({'a', 'b', 'c'}); }},
    {"ColourCutShort", [](List& list) { list.Head(2, 0).Card(0, 4).Card(0, 4).Card(0, 2); }},
};

class GarbageIn : public testing::TestWithParam<std::tuple<Garbage, bool>> {};

TEST_P(GarbageIn, IsRefusedWhole)
{
    const auto& [bad, mostSignificantFirst] = GetParam();
    // Counts the good entry and the bad one. The good one comes first, so a reader that returned
    // what it had read so far would fail here.
    List list(mostSignificantFirst, 2);
    list.Integer("Net/CursorBlink", 0);
    bad.last(list);
    EXPECT_EQ(ParseXSettings(list.Bytes()), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(XSettings, EitherByteOrder, testing::Bool(),
                         [](const auto& named) { return std::string(named.param ? "MostSignificantFirst" : "LeastSignificantFirst"); });
// Each row runs in both byte orders, and the suffix keeps the two names apart.
INSTANTIATE_TEST_SUITE_P(XSettings, GarbageIn, testing::Combine(testing::ValuesIn(garbage), testing::Bool()),
                         [](const auto& named) {
                             return std::string(std::get<0>(named.param).name) +
                                    (std::get<1>(named.param) ? "MostSignificantFirst" : "LeastSignificantFirst");
                         });

TEST(XSettings, RefusesAnUnknownByteOrderAndCountsBeyondTheEntries)
{
    std::vector<std::uint8_t> bytes = DesktopList(false).Bytes();
    // Changes only the byte order mark; the rest stays a well-formed list.
    bytes[0] = 2;
    EXPECT_EQ(ParseXSettings(bytes), std::nullopt);
    List more(false, 0xffffffff);
    more.Integer("Net/CursorBlink", 0);
    EXPECT_EQ(ParseXSettings(more.Bytes()), std::nullopt);
    // A header that states no entries is a valid, empty list, which differs from a refused one.
    EXPECT_EQ(ParseXSettings(List(true, 0).Bytes()), XSettings{});
}

// What the program takes from the settings a daemon states.
struct Taken {
    const char* name;
    XSettings settings;
    // A member given as {} keeps its default, which is what is expected where the settings say
    // nothing usable about it.
    DesktopSettings expected;
};

// Blinking turned off gives 0 even with a cycle of 400 stated, and a cycle of 20 is raised to 100.
// A value of the wrong type or a negative interval counts as not stated. "Dark" has to be a word
// of its own in the theme's name, in either case: "Mint-Y-Dark-Aqua" is dark, "Darkness" is not.
const Taken taken[] = {
    {"NothingStated", {}, {}},
    {"BlinkingOff", {{"Net/CursorBlink", 0}, {"Net/CursorBlinkTime", 400}}, {0, {}, {}}},
    {"BlinkingOnAtACycle", {{"Net/CursorBlink", 1}, {"Net/CursorBlinkTime", 400}}, {400, {}, {}}},
    {"ACycleAlone", {{"Net/CursorBlinkTime", 2500}}, {2500, {}, {}}},
    {"BlinkingOnAtQtsCycle", {{"Net/CursorBlink", 1}}, {}},
    {"ACycleBelowGtksShortest", {{"Net/CursorBlinkTime", 20}}, {100, {}, {}}},
    {"BlinkingOfAnotherType", {{"Net/CursorBlink", std::string("0")}}, {}},
    {"ADoubleClickInterval", {{"Net/DoubleClickTime", 250}}, {{}, 250, {}}},
    {"ANegativeDoubleClickInterval", {{"Net/DoubleClickTime", -1}}, {}},
    {"ADarkTheme", {{"Net/ThemeName", std::string("Adwaita-dark")}}, {{}, {}, true}},
    {"ADarkThemeInCapitals", {{"Net/ThemeName", std::string("Mint-Y-Dark-Aqua")}}, {{}, {}, true}},
    {"ALightTheme", {{"Net/ThemeName", std::string("Adwaita")}}, {{}, {}, false}},
    {"ANameWithDarkInAWord", {{"Net/ThemeName", std::string("Darkness")}}, {{}, {}, false}},
    {"AThemeOfAnotherType", {{"Net/ThemeName", 1}}, {}},
};

class SettingsTaken : public testing::TestWithParam<Taken> {};

TEST_P(SettingsTaken, AreThoseOfGtk)
{
    const DesktopSettings desktop = DesktopSettingsFrom(GetParam().settings);
    const DesktopSettings& expected = GetParam().expected;
    // Compared member by member, so a failure tells which setting was taken wrongly.
    EXPECT_EQ(desktop.cursorFlashTimeMs, expected.cursorFlashTimeMs);
    EXPECT_EQ(desktop.doubleClickIntervalMs, expected.doubleClickIntervalMs);
    EXPECT_EQ(desktop.prefersDark, expected.prefersDark);
}

INSTANTIATE_TEST_SUITE_P(XSettings, SettingsTaken, testing::ValuesIn(taken),
                         [](const auto& named) { return std::string(named.param.name); });

}  // namespace
