// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/streaming/description_parser.h"

#include <charconv>
#include <system_error>

namespace {

// Objects nest a few levels at most; the limit keeps hostile input from
// exhausting the stack.
constexpr int MaxNesting = 32;

// Compared by range, not with isalpha, which follows the locale and is undefined for negative char
// values. The bytes of a UTF-8 sequence therefore never belong to an identifier; they can stand in
// quoted strings.
bool IsIdentifierStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsIdentifierPart(char c)
{
    return IsIdentifierStart(c) || (c >= '0' && c <= '9');
}

// A recursive descent parser with position_ as its single cursor: each reading method starts there
// and leaves it just behind what it took. Only SkipBlank steps over a newline, which keeps line_
// right for the messages; a new method that passes newlines must count them too.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    DescriptionObject ParseAll()
    {
        SkipBlank();
        DescriptionObject root = ParseObject(0);
        SkipBlank();
        if (!AtEnd()) {
            Fail("text after the last 'end'");
        }
        return root;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const
    {
        throw EReadError("Line " + std::to_string(line_) + ": " + what);
    }

    bool AtEnd() const { return position_ >= text_.size(); }
    // The null character returned at the end matches nothing the scanning loops look for, so they
    // stop there without a bounds check of their own.
    char Peek() const { return AtEnd() ? '\0' : text_[position_]; }

    void SkipBlank()
    {
        while (!AtEnd()) {
            const char c = Peek();
            if (c == '\n') {
                ++line_;
            } else if (c != ' ' && c != '\t' && c != '\r') {
                return;
            }
            ++position_;
        }
    }

    // Spaces and tabs only: a value must end its line.
    void SkipSpaces()
    {
        while (Peek() == ' ' || Peek() == '\t' || Peek() == '\r') {
            ++position_;
        }
    }

    void ExpectEndOfLine()
    {
        SkipSpaces();
        // The newline stays unread for SkipBlank to count. The last line of the text may lack one.
        if (!AtEnd() && Peek() != '\n') {
            Fail("unexpected text after the value");
        }
    }

    std::string Identifier(const char* what)
    {
        if (!IsIdentifierStart(Peek())) {
            Fail(std::string("expected ") + what);
        }
        const std::size_t start = position_;
        while (IsIdentifierPart(Peek())) {
            ++position_;
        }
        return std::string(text_.substr(start, position_ - start));
    }

    std::string DottedName()
    {
        std::string name = Identifier("a property name");
        while (Peek() == '.') {
            ++position_;
            name += '.';
            name += Identifier("a property name after '.'");
        }
        return name;
    }

    void Expect(char c, const std::string& what)
    {
        // Spaces may stand on both sides of the character, so Left=203 and Left = 203 read alike,
        // but a newline may not: a value starts on the line of its name.
        SkipSpaces();
        if (Peek() != c) {
            Fail(std::string("expected ") + what);
        }
        ++position_;
        SkipSpaces();
    }

    DescriptionObject ParseObject(int depth)
    {
        // The root has depth 0, so objects at depth 32 are still read and one at depth 33 fails.
        if (depth > MaxNesting) {
            Fail("objects nested too deeply");
        }
        DescriptionObject object;
        object.line = line_;
        if (Identifier("'object'") != "object") {
            Fail("expected 'object'");
        }
        SkipSpaces();
        object.name = Identifier("an object name");
        Expect(':', "':' after the object name");
        object.className = Identifier("a class name");
        ExpectEndOfLine();

        while (true) {
            SkipBlank();
            if (AtEnd()) {
                Fail("missing 'end' of " + object.name);
            }
            const std::size_t wordStart = position_;
            const int wordLine = line_;
            const std::string word = DottedName();
            // The two keywords are tested before '=' is expected, so no property can be called end
            // or object.
            if (word == "end") {
                ExpectEndOfLine();
                return object;
            }
            if (word == "object") {
                // ParseObject reads the word 'object' itself, so the cursor goes back to it. No
                // newline lies between, and line_ needs no correction.
                position_ = wordStart;
                object.children.push_back(ParseObject(depth + 1));
                continue;
            }
            Expect('=', "'=' after " + word);
            object.properties.push_back({word, ParseValue(), wordLine});
            ExpectEndOfLine();
        }
    }

    DescriptionValue ParseValue()
    {
        DescriptionValue value;
        const char c = Peek();
        if (c == '\'') {
            value.kind = DescriptionValue::Kind::String;
            value.text = QuotedString();
        } else if (c == '[') {
            value.kind = DescriptionValue::Kind::Set;
            value.items = SetItems();
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            value.kind = DescriptionValue::Kind::Integer;
            value.integer = Integer();
        } else if (IsIdentifierStart(c)) {
            value.kind = DescriptionValue::Kind::Identifier;
            value.text = Identifier("a value");
        } else {
            Fail("expected a value");
        }
        return value;
    }

    std::string QuotedString()
    {
        std::string result;
        ++position_;  // opening quote
        while (true) {
            if (AtEnd() || Peek() == '\n') {
                Fail("unterminated string");
            }
            const char c = text_[position_++];
            // A quote ends the string unless another follows it: 'it''s' gives it's, and '' alone
            // gives an empty string.
            if (c != '\'') {
                result += c;
            } else if (Peek() == '\'') {
                result += '\'';
                ++position_;
            } else {
                return result;
            }
        }
    }

    std::vector<std::string> SetItems()
    {
        std::vector<std::string> items;
        ++position_;  // '['
        SkipSpaces();
        if (Peek() == ']') {
            ++position_;
            return items;
        }
        while (true) {
            items.push_back(Identifier("a set element"));
            SkipSpaces();
            if (Peek() == ']') {
                ++position_;
                return items;
            }
            // After the comma the loop demands another element, so [fsBold, ] fails, as does a set
            // continued on the next line.
            Expect(',', "',' or ']' in a set");
        }
    }

    std::int32_t Integer()
    {
        const std::size_t start = position_;
        // A minus without digits gets through here and is refused by from_chars below.
        if (Peek() == '-') {
            ++position_;
        }
        while (Peek() >= '0' && Peek() <= '9') {
            ++position_;
        }
        std::int32_t value = 0;
        const char* const first = text_.data() + start;
        const char* const last = text_.data() + position_;
        const auto [stop, error] = std::from_chars(first, last, value);
        // from_chars also reports overflow: -2147483648 is accepted, 2147483648 is an invalid
        // integer.
        if (error != std::errc{} || stop != last) {
            Fail("invalid integer");
        }
        return value;
    }

    // Not a copy: the text must outlive the parser. The resulting tree holds its own strings and
    // does not refer to it.
    std::string_view text_;
    std::size_t position_ = 0;
    int line_ = 1;
};

}  // namespace

DescriptionObject ParseDescription(std::string_view text)
{
    return Parser(text).ParseAll();
}
