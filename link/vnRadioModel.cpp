/*
 * Converts radio stations from and to JSON, reading through vnMediaJson. A skipped entry leaves
 * the other stations in place, whereas an exception loses the whole list.
 */
#include "link/vnRadioModel.h"

#include "core/kplException.h"
#include "core/kplJson.h"
#include "link/vnMediaJson.h"

std::vector<vnRadioModel> vnRadioModel::GetRadioModel(const std::string& json) {
    std::vector<vnRadioModel> list;
    const kpl::JsonArrayPtr array = vnMediaJson::ParseArrayOrLog(json);
    if (!array) return list;
    for (const auto& element : *array) {
        if (element.isNull()) continue;
        const kpl::JsonObjectPtr o = element.asObject();
        if (!o) throw kpl::kplException(kpl::EError::InvalidArgument, "radios: an entry is no object");
        if (!vnMediaJson::HasAll(*o, {"name", "url", "iconURL", "isStreamingURL"})) continue;
        // Either a JSON true or the string "TRUE" gives true. Another text, such as "yes", counts
        // as false and the station is kept.
        const bool streaming = vnMediaJson::Flag(vnMediaJson::Text(*o, "isStreamingURL", "radios")).value_or(false);
        list.emplace_back(vnMediaJson::Text(*o, "name", "radios"), vnMediaJson::Text(*o, "url", "radios"),
                          vnMediaJson::Text(*o, "iconURL", "radios"), streaming);
    }
    return list;
}

// The flag is written as text that Flag accepts, so this object, placed in an array, can be read
// again by GetRadioModel.
std::string vnRadioModel::ToString() const {
    kpl::JsonWriter w;
    w.BeginObject()
        .Member("name", m_name)
        .Member("url", m_url)
        .Member("iconURL", m_iconURL)
        .Member("isStreamingURL", m_isStreamingURL ? "True" : "False")
        .EndObject();
    return w.Take();
}
