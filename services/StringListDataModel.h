#pragma once
// StringListDataModel: one entry of a "stringlist" document (ListDataDocument): the
// identifier written into the destination node when the entry is chosen, and the name
// shown.
#include <string>

class StringListDataModel {
public:
    StringListDataModel() = default;
    StringListDataModel(std::string id, std::string name) : m_id(std::move(id)), m_name(std::move(name)) {}

    const std::string& id() const { return m_id; }
    void set_id(std::string v) { m_id = std::move(v); }
    const std::string& name() const { return m_name; }
    void set_name(std::string v) { m_name = std::move(v); }

    friend bool operator==(const StringListDataModel&, const StringListDataModel&) = default;

private:
    std::string m_id;
    std::string m_name;
};
