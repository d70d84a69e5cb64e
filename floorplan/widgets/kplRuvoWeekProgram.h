#pragma once
// kplRuvoWeekProgram: the value of a week-program thermostat parameter: a mode byte
// (0 manual, any other value: the program runs) and 168 hourly set-points, index
// day * 24 + hour with Monday day 0.
//
// On the wire a whole program is a BinaryData value of 673 bytes: the mode, then the
// 168 set-points as little-endian float32 in index order. A BinaryData value of the
// mode byte alone, or a UChar value, carries the mode only. Every other value (a short
// or long block, another value type) is refused whole with a log line: neither the
// mode nor a set-point changes, so a program is never left half old and half new.
//
// A program written back always carries mode 1 for a running program (a received 2
// goes back as 1) and 0 for manual.
#include "protocol/EValue.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kpl::Ruvo {
class IFrame;
}

class kplRuvoWeekProgram {
public:
    static constexpr std::size_t kHours = 168;
    static constexpr std::size_t kValueBytes = kHours * 4;
    static constexpr std::size_t kFrameBytes = 1 + kValueBytes;
    using Values = std::array<float, kHours>;

    // What a read took.
    enum class ERead { Program, Mode, Refused };

    static constexpr std::size_t Index(int day, int hour) {
        return static_cast<std::size_t>(day) * 24 + static_cast<std::size_t>(hour);
    }

    std::uint8_t mode() const { return m_mode; }
    bool running() const { return m_mode != 0; }
    const Values& values() const { return m_values; }
    // True once a whole program (mode and set-points) was read.
    bool hasValues() const { return m_hasValues; }

    // A received frame's value; a refused one is logged under `who`.
    ERead Read(const kpl::Ruvo::IFrame& frame, const std::string& who = "week program");
    // A value of `type` with these value bytes (the frame's own reader and the fuzz
    // target's entry).
    ERead Read(kpl::EValue type, std::span<const std::uint8_t> value, const std::string& who = "week program");

    // The whole program as it is sent: mode 1 when running, else 0, then the values.
    static std::vector<std::uint8_t> ToBytes(bool running, const Values& values);

private:
    std::uint8_t m_mode = 0;
    Values m_values{};
    bool m_hasValues = false;
};
