#pragma once

#include <exception>
#include <source_location>
#include <stdexcept>
#include <string>

namespace Runtime {

// The root of everything that this program throws: a message, and a trace that says where it came from.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, std::source_location site = std::source_location::current());
    Error(const std::string& message, std::string trace);

    const std::string& Trace() const { return mTrace; }

private:
    std::string mTrace;
};

// An empty handle, reference or callback was used.
class NullReferenceError : public Error {
public:
    explicit NullReferenceError(std::source_location site = std::source_location::current());
};

// A text or a file does not have the form that its reader needs.
class FormatError : public Error {
public:
    using Error::Error;
};

// A number or an index lies outside what the operation can take.
class RangeError : public Error {
public:
    using Error::Error;
};

// The file system or the network refused.
class IoError : public Error {
public:
    using Error::Error;
};

// Empty for the errors of the standard library, which carry none.
std::string TraceOf(const std::exception& error);

// Out of line, so that the checks in handles and references stay small.
[[noreturn]] void ThrowNullReference(std::source_location site = std::source_location::current());

}  // namespace Runtime
