#include "services/ListDataDocument.h"

std::optional<ListDataDocument> ListDataDocument::Parse(std::string_view value) {
    if (value.empty()) return std::nullopt;
    kpl::JsonObjectPtr root = kpl::kplJson::Parse(value);
    if (!root) return std::nullopt;
    const kpl::JsonValue* type = root->find("type");
    if (!type || !root->contains("data")) return std::nullopt;
    return ListDataDocument(type->TextForm().value_or(std::string()), std::move(root));
}

std::vector<std::pair<std::string, std::string>> ListDataDocument::pairs() const {
    std::vector<std::pair<std::string, std::string>> list;
    const kpl::JsonArrayPtr data = (*m_root)["data"].asArray();
    if (!data) return list;
    for (std::size_t j = 0; j + 1 < data->size(); j += 2) {
        const std::string* id = (*data)[j].asString();
        const std::string* name = (*data)[j + 1].asString();
        if (id && name) list.emplace_back(*id, *name);
    }
    return list;
}

std::vector<StringListDataModel> ListDataDocument::stringList() const {
    std::vector<StringListDataModel> list;
    if (m_type != "stringlist") return list;
    for (auto& [id, name] : pairs()) list.emplace_back(std::move(id), std::move(name));
    return list;
}

std::vector<FormListDataModel> ListDataDocument::formList() const {
    std::vector<FormListDataModel> list;
    if (m_type != "formlist") return list;
    for (auto& [id, name] : pairs()) list.emplace_back(std::move(id), std::move(name));
    return list;
}
