#include "link/UPnPFolderItem.h"

std::vector<UPnPFolderItem> UPnPFolderItem::GetFolderItems(const std::string& json) {
    std::vector<UPnPFolderItem> items;
    if (json.empty()) return items;
    auto array = kpl::kplJson::ParseAsArray(json);
    if (!array) return items;
    for (const auto& element : *array) {
        if (auto object = element.asObject()) {
            UPnPFolderItem item;
            item.m_data = std::move(object);
            items.push_back(std::move(item));
        }
    }
    return items;
}
