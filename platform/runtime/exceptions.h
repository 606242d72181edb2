// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <string>
#include <utility>

// Base of every error the program raises. The last-resort start-up handler
// reports the class name and the code address that raised it, so each class says
// its own and the constructor notes its caller. The message is kept whole: a
// pasted text may hold NUL characters, which what() cannot carry.
class Exception : public std::exception {
public:
    [[gnu::noinline]] explicit Exception(std::string message)
        : message_(std::move(message)), address_(__builtin_return_address(0))
    {
    }

    [[nodiscard]] const std::string& Message() const noexcept { return message_; }
    [[nodiscard]] const char* what() const noexcept override { return message_.c_str(); }
    [[nodiscard]] virtual const char* ClassName() const noexcept { return "Exception"; }
    [[nodiscard]] const void* Address() const noexcept { return address_; }

private:
    std::string message_;
    const void* address_;
};

// A text that is not an integer in one of the accepted forms.
class EConvertError : public Exception {
public:
    using Exception::Exception;
    [[nodiscard]] const char* ClassName() const noexcept override { return "EConvertError"; }
};
