#include "link/vnRadioModel.h"

#include "core/kplJson.h"

#include <strings.h>

std::vector<vnRadioModel> vnRadioModel::GetRadioModel(const std::string& json) {
    std::vector<vnRadioModel> list;
    auto array = json.empty() ? nullptr : kpl::kplJson::ParseAsArray(json);
    if (!array) return list;
    for (const auto& element : *array) {
        auto o = element.asObject();
        if (!o) continue;
        auto name = o->find("name"), url = o->find("url"), icon = o->find("iconURL"),
             streaming = o->find("isStreamingURL");
        if (!name || !url || !icon || !streaming) continue;
        vnRadioModel radio;
        radio.name = name->TextForm().value_or("");
        radio.url = url->TextForm().value_or("");
        radio.iconURL = icon->TextForm().value_or("");
        const std::string flag = streaming->TextForm().value_or("");
        radio.isStreamingURL = strcasecmp(flag.c_str(), "true") == 0;
        list.push_back(std::move(radio));
    }
    return list;
}
