#pragma once
// vnTextFormat: the application's number format: numbers with at least `digits`
// integer digits are divided by `divisor` and shown with `decimals` decimals and
// `suffix` (vnUtility::AsTextFormatString).
#include <cstdint>
#include <string>

class vnTextFormat {
public:
    std::uint8_t digits = 0;
    std::uint8_t decimals = 0;
    double divisor = 1.0;
    std::string suffix;
};
