#include "link/UPnPPlayerInfo.h"

#include "core/kplJson.h"

UPnPPlayerInfo UPnPPlayerInfo::GetPlayerInfo(const std::string& json, const std::string& udn) {
    UPnPPlayerInfo info;
    if (json.empty() || udn.empty()) return info;
    auto array = kpl::kplJson::ParseAsArray(json);
    if (!array) return info;
    info.m_udn = udn;
    for (const auto& element : *array) {
        auto object = element.asObject();
        if (!object) continue;
        for (const auto& [key, value] : *object) info.m_values.emplace_back(key, value.TextForm().value_or(""));
    }
    return info;
}
