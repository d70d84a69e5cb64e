/*
 * Finds a value's description for a culture through CultureString's shared search.
 */
#include "services/ZwaveConfigurationValue.h"

std::string ZwaveConfigurationValue::GetConfigurationValueStringByCulture(const std::string& culture) const {
    return CultureString::FindValue(m_descriptions, culture);
}
