/*
 * Writes a device record as one JSON object, and a list of records as an array, with the seven
 * members that UPnPGraph::Init requires; leaving one out would make Init skip the device.
 */
#include "link/UPnPDevice.h"

#include "core/kplJson.h"
#include "platform/Crypto.h"
#include "platform/StringCompare.h"

std::string ToString(EUPnPDeviceType type) {
    switch (type) {
    case EUPnPDeviceType::Server: return "Server";
    case EUPnPDeviceType::Player: return "Player";
    case EUPnPDeviceType::Unknown: return "Unknown";
    }
    return std::to_string(static_cast<int>(type));
}

std::string UPnPDevice::ToString() const {
    // The model needs a writer of its own because it goes out as Base64 text, not as a nested
    // object; an empty model still yields an object with three empty members.
    kpl::JsonWriter model;
    model.BeginObject()
        .Member("name", m_model.name())
        .Member("number", m_model.number())
        .Member("webURL", m_model.webURL())
        .EndObject();
    kpl::JsonWriter w;
    w.BeginObject().Member("name", m_name).Member("ip", m_ip).Member("udn", m_udn);
    w.Key("icons").BeginArray();
    for (const UPnPIconModel& icon : m_icons)
        w.BeginObject()
            .Member("name", icon.name())
            .Member("url", icon.url())
            .Member("height", std::to_string(icon.height()))
            .Member("width", std::to_string(icon.width()))
            .EndObject();
    w.EndArray();
    w.Member("model", platform::Base64Encode(model.str()));
    // The leading :: is needed, since inside this class the member ToString hides the free one.
    w.Member("device_type", platform::ToLowerInvariant(::ToString(m_deviceType)));
    w.Key("methods").BeginArray();
    for (EvnUPnPCommand command : m_methods) w.BeginObject().Member("name", WireName(command)).EndObject();
    w.EndArray();
    w.EndObject();
    return w.Take();
}

std::string UPnPDevice::UPnPDeviceListToJSON(const std::vector<UPnPDevice>& list) {
    std::string out = "[";
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i) out += ",";
        out += list[i].ToString();
    }
    return out + "]";
}
