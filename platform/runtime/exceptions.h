#pragma once

#include <exception>
#include <string>
#include <utility>

// Base of every error the program raises. The class name is reported by the
// last-resort start-up handler, so each class says its own. The message is kept
// whole: a pasted text may hold NUL characters, which what() cannot carry.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}

    [[nodiscard]] const std::string& Message() const noexcept { return message_; }
    [[nodiscard]] const char* what() const noexcept override { return message_.c_str(); }
    [[nodiscard]] virtual const char* ClassName() const noexcept { return "Exception"; }

private:
    std::string message_;
};

// A text that is not an integer in one of the accepted forms.
class EConvertError : public Exception {
public:
    using Exception::Exception;
    [[nodiscard]] const char* ClassName() const noexcept override { return "EConvertError"; }
};
