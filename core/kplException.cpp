/*
 * Maps an error number to its enumerator's name and joins that name with the message into the
 * one-line text form of an exception.
 */
#include "core/kplException.h"

namespace kpl {

std::string ToString(EError e) {
    switch (e) {
    case EError::NoError: return "NoError";
    case EError::Warning: return "Warning";
    case EError::Failed: return "Failed";
    case EError::StdError: return "StdError";
    case EError::Unknown: return "Unknown";
    case EError::InvalidPointer: return "InvalidPointer";
    case EError::OutOfMemory: return "OutOfMemory";
    case EError::InvalidArgument: return "InvalidArgument";
    case EError::OutOfRange: return "OutOfRange";
    case EError::DivisionByZero: return "DivisionByZero";
    case EError::SocketError: return "SocketError";
    case EError::NotImplemented: return "NotImplemented";
    }
    // Reached by a number without an enumerator, for instance one cast from an integer: 42 gives
    // "42".
    return std::to_string(static_cast<std::int32_t>(e));
}

std::string kplException::ToString() const {
    return "kpl.kplException (" + kpl::ToString(m_errorNumber) + "): " + what();
}

} // namespace kpl
