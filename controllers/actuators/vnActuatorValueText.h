#pragma once
// vnActuatorValueText: how the actuator controllers read the value texts of week-timer
// events and forced-timer entries.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

class vnActuatorValueText {
public:
    vnActuatorValueText() = delete;

    // A decimal number from 0 to 255, digits only; none for anything else.
    static std::optional<std::uint8_t> DecimalByte(const std::string& text) {
        unsigned value = 0;
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, value);
        if (text.empty() || ec != std::errc() || ptr != end || value > 255) return std::nullopt;
        return static_cast<std::uint8_t>(value);
    }
};
