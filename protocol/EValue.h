#pragma once
#include <cstdint>
#include <string>

namespace kpl {

// The 8-bit value type of a frame. Types below Double travel in the header
// (a small frame); Double and above carry a payload (a big frame).
enum class EValue : std::uint8_t {
    UnKnown = 0,
    Bool = 1,
    Char = 2,
    UChar = 3,
    Short = 4,
    UShort = 5,
    Int = 6,
    UInt = 7,
    Long = 8,
    ULong = 9,
    Float = 10,
    Double = 11,
    CharString = 12,
    BinaryData = 13,
};

std::string ToString(EValue e);

} // namespace kpl
