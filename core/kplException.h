#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

namespace kpl {

enum class EError : std::int32_t {
    NoError = 0,
    Warning = 1,
    Failed = 2,
    StdError = 3,
    Unknown = 4,
    InvalidPointer = 5,
    OutOfMemory = 6,
    InvalidArgument = 7,
    OutOfRange = 8,
    DivisionByZero = 9,
    SocketError = 10,
    NotImplemented = 11,
};

std::string ToString(EError e);

// The library's exception: a message and an error number. A kplException with
// NoError marks a silent early exit.
class kplException : public std::runtime_error {
public:
    kplException(EError errorNumber, const std::string& message)
        : std::runtime_error(message), m_errorNumber(errorNumber) {}
    EError errorNumber() const { return m_errorNumber; }
    // The text form written to the log: type, error and message.
    std::string ToString() const;

private:
    EError m_errorNumber;
};

} // namespace kpl
