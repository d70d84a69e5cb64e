#pragma once
// The state of one media player, read from a player-information answer: a JSON array
// of one-key objects, kept as key and text in their order.
#include <string>
#include <utility>
#include <vector>

class UPnPPlayerInfo {
public:
    // Never fails: a default object when either text is empty or the text is no array.
    static UPnPPlayerInfo GetPlayerInfo(const std::string& json, const std::string& udn);

    const std::string& udn() const { return m_udn; }
    const std::vector<std::pair<std::string, std::string>>& values() const { return m_values; }

private:
    std::string m_udn;
    std::vector<std::pair<std::string, std::string>> m_values;
};
