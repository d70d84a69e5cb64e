#include "link/vnServiceModel.h"

#include "core/kplJson.h"

std::vector<vnServiceModel> vnServiceModel::GetServiceModel(const std::string& json) {
    std::vector<vnServiceModel> list;
    auto array = json.empty() ? nullptr : kpl::kplJson::ParseAsArray(json);
    if (!array) return list;
    for (const auto& element : *array) {
        auto o = element.asObject();
        if (!o) continue;
        auto name = o->find("name"), type = o->find("type"), icon = o->find("iconURL");
        if (!name || !type || !icon) continue;
        list.push_back({name->TextForm().value_or(""), type->TextForm().value_or(""), icon->TextForm().value_or("")});
    }
    return list;
}
