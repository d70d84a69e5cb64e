#pragma once
// ZwaveDevice: a Z-Wave product read from its device description: its name and its
// configuration parameters (ZwaveDeviceConfiguration).
#include "services/ZwaveDeviceConfiguration.h"

#include <string>
#include <vector>

class ZwaveDevice {
public:
    // Reads the parameters, then the name (root / deviceDescription / productName).
    // Text that is no XML document, or has no product name, fails with a
    // kpl::kplException: no device is made.
    explicit ZwaveDevice(const std::string& xml);

    const std::string& name() const { return m_name; }
    const std::vector<ZwaveDeviceConfiguration>& configurations() const { return m_configurations; }

private:
    std::string m_name;
    std::vector<ZwaveDeviceConfiguration> m_configurations;
};
