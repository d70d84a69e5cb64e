#pragma once
// ZwaveConfigurationValue: one value, or range of values, that a Z-Wave configuration
// parameter accepts, with what it means in each language.
#include "services/CultureString.h"

#include <string>
#include <vector>

class ZwaveConfigurationValue {
public:
    ZwaveConfigurationValue() = default;

    // The lower and upper end (-1 until read).
    float from() const { return m_from; }
    void set_from(float v) { m_from = v; }
    float to() const { return m_to; }
    void set_to(float v) { m_to = v; }
    const std::vector<CultureString>& descriptions() const { return m_descriptions; }
    void set_descriptions(std::vector<CultureString> v) { m_descriptions = std::move(v); }

    // The description whose culture is exactly `culture` (the first such); "" when none.
    std::string GetConfigurationValueStringByCulture(const std::string& culture) const;

    friend bool operator==(const ZwaveConfigurationValue&, const ZwaveConfigurationValue&) = default;

private:
    float m_from = -1;
    float m_to = -1;
    std::vector<CultureString> m_descriptions;
};
