#pragma once
// UPnPDevice: a media device as a plain record, with the JSON text form of one element of
// the plug-in's device graph (what a graph answer or a device list carries).
#include "link/EvnUPnPCommand.h"
#include "link/UPnPGraph.h"
#include "link/UPnPIconModel.h"

#include <cstdint>
#include <string>
#include <vector>

enum class EUPnPDeviceType : std::int32_t { Server = 0, Player = 1, Unknown = 2 };
std::string ToString(EUPnPDeviceType type);

class UPnPDevice {
public:
    const std::string& name() const { return m_name; }
    void set_name(std::string v) { m_name = std::move(v); }
    const std::string& ip() const { return m_ip; }
    void set_ip(std::string v) { m_ip = std::move(v); }
    const std::string& udn() const { return m_udn; }
    void set_udn(std::string v) { m_udn = std::move(v); }
    const std::vector<UPnPIconModel>& icons() const { return m_icons; }
    void set_icons(std::vector<UPnPIconModel> v) { m_icons = std::move(v); }
    const UPnPDeviceModelDescriptor& model() const { return m_model; }
    void set_model(UPnPDeviceModelDescriptor v) { m_model = std::move(v); }
    EUPnPDeviceType deviceType() const { return m_deviceType; }
    void set_deviceType(EUPnPDeviceType v) { m_deviceType = v; }
    const std::vector<EvnUPnPCommand>& methods() const { return m_methods; }
    void set_methods(std::vector<EvnUPnPCommand> v) { m_methods = std::move(v); }

    // {"name","ip","udn","icons":[{"name","url","height","width"}...],"model":Base64 of
    // {"name","number","webURL"},"device_type":"server"|"player"|"unknown",
    // "methods":[{"name":wire name}...]}
    std::string ToString() const;
    // "[", the records' text forms separated by ",", "]".
    static std::string UPnPDeviceListToJSON(const std::vector<UPnPDevice>& list);

private:
    std::string m_name;
    std::string m_ip;
    std::string m_udn;
    std::vector<UPnPIconModel> m_icons;
    UPnPDeviceModelDescriptor m_model{"", "", ""};
    EUPnPDeviceType m_deviceType = EUPnPDeviceType::Unknown;
    std::vector<EvnUPnPCommand> m_methods;
};
