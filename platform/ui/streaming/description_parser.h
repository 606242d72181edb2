// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/exceptions.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The stored window description: a tree of objects, each with a name, a class
// and properties, in this notation:
//
//   object Form1: TForm1
//     Caption = 'Text, with '' for a quote'
//     Left = 203
//     Color = clLime
//     Font.Style = [fsBold, fsItalic]
//     object Label1: TLabel
//       ...
//     end
//   end

// A description that cannot be read or applied; the message names the line.
class EReadError : public Exception {
public:
    using Exception::Exception;
    [[nodiscard]] const char* ClassName() const noexcept override { return "EReadError"; }
};

struct DescriptionValue {
    enum class Kind { Integer, String, Identifier, Set };
    Kind kind = Kind::Integer;
    std::int32_t integer = 0;
    std::string text;               // String or Identifier
    std::vector<std::string> items; // Set
};

struct DescriptionProperty {
    std::string name;  // may be dotted: Font.Height
    DescriptionValue value;
    int line = 0;
};

struct DescriptionObject {
    std::string name;
    std::string className;
    int line = 0;
    std::vector<DescriptionProperty> properties;
    std::vector<DescriptionObject> children;
};

// Throws EReadError("Line N: ...") on anything that is not exactly one object.
[[nodiscard]] DescriptionObject ParseDescription(std::string_view text);
