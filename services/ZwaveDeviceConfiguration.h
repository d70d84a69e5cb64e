#pragma once
// ZwaveDeviceConfiguration: one configuration parameter of a Z-Wave device, and the
// reader of the parameters of a device description:
//
//   <anything>
//     <deviceDescription><productName>Dimmer</productName></deviceDescription>
//     <configParams>
//       <param number="0A" size="1" default="FF" type="range">   (any element name;
//         <name><lang xml:lang="en">Level</lang></name>           hexadecimal numbers)
//         <description><lang xml:lang="en">...</lang></description>
//         <value from="0" to="63"><description>...</description></value>
//       </param>
//     </configParams>
//   </anything>
//
// Element and attribute names match exactly, except `value` elements and their "from"
// and "to", which match in any letter case; the first match wins. A language text's
// culture is its first attribute's value, whatever the attribute's name. The getters
// never fail: a failure is logged and gives -1, Unknown or the list read so far.
#include "core/kplXml.h"
#include "services/CultureString.h"
#include "services/EZwaveParameterType.h"
#include "services/ZwaveConfigurationValue.h"

#include <cstdint>
#include <string>
#include <vector>

class ZwaveDeviceConfiguration {
public:
    ZwaveDeviceConfiguration() = default;
    ZwaveDeviceConfiguration(std::int32_t parameterNumber, std::int32_t size, std::int32_t defaultValue,
                             std::vector<CultureString> names, std::vector<CultureString> descriptions,
                             EZwaveParameterType parameterType);

    std::int32_t parameterNumber() const { return m_parameterNumber; }
    void set_parameterNumber(std::int32_t v) { m_parameterNumber = v; }
    std::int32_t size() const { return m_size; }
    void set_size(std::int32_t v) { m_size = v; }
    std::int32_t defaultValue() const { return m_defaultValue; }
    void set_defaultValue(std::int32_t v) { m_defaultValue = v; }
    EZwaveParameterType parameterType() const { return m_parameterType; }
    void set_parameterType(EZwaveParameterType v) { m_parameterType = v; }
    const std::vector<CultureString>& names() const { return m_names; }
    void set_names(std::vector<CultureString> v) { m_names = std::move(v); }
    const std::vector<CultureString>& descriptions() const { return m_descriptions; }
    void set_descriptions(std::vector<CultureString> v) { m_descriptions = std::move(v); }
    const std::vector<ZwaveConfigurationValue>& values() const { return m_values; }
    void set_values(std::vector<ZwaveConfigurationValue> v) { m_values = std::move(v); }

    // The name, or description, whose culture is exactly `culture`; "" when none.
    std::string GetNameStringByCulture(const std::string& culture) const;
    std::string GetDescriptionsStringByCulture(const std::string& culture) const;

    // Every parameter of the description, in document order (empty without
    // configParams). Text that is no XML document fails with a kpl::kplException. The
    // text is read once; the records and log lines are those of the getters below.
    static std::vector<ZwaveDeviceConfiguration> XmlToZwaveDeviceConfiguration(const std::string& xml);

    // One part of parameter `configIndex` (counted from 0 among configParams' child
    // elements), each read from the whole text alone. "number", "size" and "default" are
    // 1 to 8 hexadecimal digits read as a 32-bit two's-complement value (FFFFFFFF is -1).
    static std::int32_t GetParameterNumber(const std::string& xml, int configIndex);
    static std::int32_t GetSize(const std::string& xml, int configIndex);
    static std::int32_t GetDefaultValue(const std::string& xml, int configIndex);
    static EZwaveParameterType GetParameterType(const std::string& xml, int configIndex);
    static std::vector<CultureString> GetNames(const std::string& xml, int configIndex);
    static std::vector<CultureString> GetDescriptions(const std::string& xml, int configIndex);
    // "from" and "to": hexadecimal when every character is a hexadecimal digit (so 10 is
    // 16), else a decimal number with a point (-1, 1.5). A bound that cannot be read, or
    // a value without `description`, ends the list there.
    static std::vector<ZwaveConfigurationValue> GetConfigurationValue(const std::string& xml, int configIndex);

    // The kind named in any letter case; anything else is Unknown, logged as "UNK " and
    // the text.
    static EZwaveParameterType StringParameterTypeToEZwaveParameterType(const std::string& type);

    friend bool operator==(const ZwaveDeviceConfiguration&, const ZwaveDeviceConfiguration&) = default;

private:
    friend class ZwaveDevice;
    // The parameters of a parsed description; the text of root / deviceDescription /
    // productName, `found` false when there is none.
    static std::vector<ZwaveDeviceConfiguration> read_parameters(const kpl::kplXml::Document& doc);
    static std::string read_product_name(const kpl::kplXml::Document& doc, bool& found);

    std::int32_t m_parameterNumber = -1;
    std::int32_t m_size = -1;
    std::int32_t m_defaultValue = -1;
    EZwaveParameterType m_parameterType = EZwaveParameterType::Unknown;
    std::vector<CultureString> m_names;
    std::vector<CultureString> m_descriptions;
    std::vector<ZwaveConfigurationValue> m_values;
};
