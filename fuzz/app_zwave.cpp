// The Z-Wave description reader on arbitrary text: the device, the whole parameter list
// and every getter never crash; the list read at once holds what the getters read of
// each parameter alone.
#include "core/kplException.h"
#include "platform/EngineLog.h"
#include "services/ZwaveDevice.h"
#include "services/ZwaveDeviceConfiguration.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Z = ZwaveDeviceConfiguration;

void Check(bool ok) {
    if (!ok) std::abort();
}

// Floats compared by their bits, so that a NaN read twice compares equal.
bool Same(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

bool Same(const std::vector<ZwaveConfigurationValue>& a, const std::vector<ZwaveConfigurationValue>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!Same(a[i].from(), b[i].from()) || !Same(a[i].to(), b[i].to()) ||
            a[i].descriptions() != b[i].descriptions())
            return false;
    return true;
}

// The getters read at most this many parameters each (each getter parses the text).
constexpr int kCheckedParameters = 6;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::EngineLog::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string xml(reinterpret_cast<const char*>(bytes), size);
    try {
        const ZwaveDevice device(xml);
        (void)device.name();
    } catch (const kpl::kplException&) {}
    std::vector<ZwaveDeviceConfiguration> all;
    bool parsed = true;
    try {
        all = Z::XmlToZwaveDeviceConfiguration(xml);
    } catch (const kpl::kplException&) {
        parsed = false;
    }
    const int count = static_cast<int>(all.size());
    for (int i = -1; i <= count && i <= kCheckedParameters; ++i) {
        const std::int32_t number = Z::GetParameterNumber(xml, i);
        const std::int32_t length = Z::GetSize(xml, i);
        const std::int32_t standard = Z::GetDefaultValue(xml, i);
        const EZwaveParameterType type = Z::GetParameterType(xml, i);
        const auto names = Z::GetNames(xml, i);
        const auto descriptions = Z::GetDescriptions(xml, i);
        const auto values = Z::GetConfigurationValue(xml, i);
        if (i < 0 || i >= count) {
            Check(number == -1 && length == -1 && standard == -1 && type == EZwaveParameterType::Unknown);
            Check(names.empty() && descriptions.empty() && values.empty());
            continue;
        }
        const ZwaveDeviceConfiguration& c = all[static_cast<std::size_t>(i)];
        Check(c.parameterNumber() == number && c.size() == length && c.defaultValue() == standard);
        Check(c.parameterType() == type && c.names() == names && c.descriptions() == descriptions);
        Check(Same(c.values(), values));
        for (const auto& n : names) Check(c.GetNameStringByCulture(n.culture).size() <= xml.size());
        for (const auto& v : values) (void)v.GetConfigurationValueStringByCulture("en");
    }
    if (!parsed) Check(Z::GetParameterNumber(xml, 0) == -1);
    return 0;
}
