// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <utility>

// Base of every error the program raises. The last-resort start-up handler
// reports the class name and the code address that raised it, so each class says
// its own and the constructor notes its caller. The message is kept whole: a
// pasted text may hold NUL characters, which what() cannot carry.
class Exception : public std::exception {
public:
    // Where the message quotes a text from outside, in bytes: shown, it is set
    // apart so that its own direction marks cannot reorder the words around it.
    struct Quote {
        std::size_t offset;
        std::size_t length;
    };

    [[gnu::noinline]] explicit Exception(std::string message, std::optional<Quote> quoted = std::nullopt)
        : message_(std::move(message)), quoted_(quoted), address_(__builtin_return_address(0))
    {
    }

    [[nodiscard]] const std::string& Message() const noexcept { return message_; }
    [[nodiscard]] std::optional<Quote> Quoted() const noexcept { return quoted_; }
    [[nodiscard]] const char* what() const noexcept override { return message_.c_str(); }
    [[nodiscard]] virtual const char* ClassName() const noexcept { return "Exception"; }
    [[nodiscard]] const void* Address() const noexcept { return address_; }

private:
    std::string message_;
    std::optional<Quote> quoted_;
    const void* address_;
};

// A text that is not an integer in one of the accepted forms.
class EConvertError : public Exception {
public:
    using Exception::Exception;
    [[nodiscard]] const char* ClassName() const noexcept override { return "EConvertError"; }
};
