/*
 * Reads media services from a JSON array and writes a single one back as an object. Both
 * directions use the lower-case kind names, so the names in the free ToString and the comparisons
 * in GetServiceModel must stay in step.
 */
#include "link/vnServiceModel.h"

#include "core/kplException.h"
#include "core/kplJson.h"
#include "link/vnMediaJson.h"
#include "platform/StringCompare.h"

std::string ToString(vnEServiceType type) {
    switch (type) {
    case vnEServiceType::DropBox: return "DropBox";
    case vnEServiceType::Drive: return "Drive";
    case vnEServiceType::OneDrive: return "OneDrive";
    case vnEServiceType::SoundCloud: return "SoundCloud";
    case vnEServiceType::Radio: return "Radio";
    case vnEServiceType::Unknown: return "Unknown";
    }
    // Reached only by a number outside the enum: 9 cast to the type gives "9".
    return std::to_string(static_cast<int>(type));
}

std::vector<vnServiceModel> vnServiceModel::GetServiceModel(const std::string& json) {
    std::vector<vnServiceModel> list;
    const kpl::JsonArrayPtr array = vnMediaJson::ParseArrayOrLog(json);
    if (!array) return list;
    for (const auto& element : *array) {
        if (element.isNull()) continue;
        const kpl::JsonObjectPtr o = element.asObject();
        if (!o) throw kpl::kplException(kpl::EError::InvalidArgument, "services: an entry is no object");
        // Must come before the Text calls, which throw for a missing member; this way an
        // incomplete entry costs only itself and not the list.
        if (!vnMediaJson::HasAll(*o, {"name", "type", "iconURL"})) continue;
        const std::string type = platform::ToLowerInvariant(vnMediaJson::Text(*o, "type", "services"));
        // Stays Unknown when no name below matches, so a service of a new type is still listed.
        // "OneDrive" is lowered to "onedrive" and matches.
        vnEServiceType kind = vnEServiceType::Unknown;
        if (type == "dropbox")
            kind = vnEServiceType::DropBox;
        else if (type == "drive")
            kind = vnEServiceType::Drive;
        else if (type == "onedrive")
            kind = vnEServiceType::OneDrive;
        else if (type == "soundcloud")
            kind = vnEServiceType::SoundCloud;
        else if (type == "radio")
            kind = vnEServiceType::Radio;
        list.emplace_back(vnMediaJson::Text(*o, "name", "services"), kind,
                          vnMediaJson::Text(*o, "iconURL", "services"));
    }
    return list;
}

// The leading "::" is needed because a plain ToString would find this member, which takes no
// argument. An Unknown kind is written as "unknown", since the type text originally read isn't
// stored.
std::string vnServiceModel::ToString() const {
    kpl::JsonWriter w;
    w.BeginObject()
        .Member("name", m_serviceName)
        .Member("type", platform::ToLowerInvariant(::ToString(m_serviceType)))
        .Member("iconURL", m_iconURL)
        .EndObject();
    return w.Take();
}
