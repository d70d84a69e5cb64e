/*
 * Holds one sorted map from date key to programme id and derives the rest from it. Tap edits the
 * map, Find reads one day, Keys and Dates walk it for one programme, and DayLook turns a date into
 * its key and colours the cell by what Find returns. Lookups compare the key text exactly, so
 * callers should build their keys with Key.
 */
#include "toolkit/time/kplGui3dTimerDayMap.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <algorithm>
#include <cstdio>

std::string kplGui3dTimerDayMap::Key(int year, int month, int day) {
    char text[32];
    // Zero padding makes text order equal date order: 2024, 3, 7 gives "20240307", which sorts
    // before "20241001".
    std::snprintf(text, sizeof text, "%04d%02d%02d", year, month, day);
    return text;
}

std::string kplGui3dTimerDayMap::Key(const platform::DateTime& date) {
    return Key(date.Year(), date.Month(), date.Day());
}

void kplGui3dTimerDayMap::Tap(const std::string& key, int current) {
    if (current < 0) return; // no programme: nobody would read the day
    // With current 2, a free day becomes 2, a day held by 5 becomes 2, and a second tap on it
    // erases the entry, so a free day has no entry at all.
    auto it = m_days.find(key);
    if (it == m_days.end())
        m_days.emplace(key, current);
    else if (it->second == current)
        m_days.erase(it);
    else
        it->second = current;
}

std::optional<int> kplGui3dTimerDayMap::Find(const std::string& key) const {
    auto it = m_days.find(key);
    if (it == m_days.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> kplGui3dTimerDayMap::Keys(int id) const {
    std::vector<std::string> keys;
    for (const auto& [key, programme] : m_days)
        if (programme == id) keys.push_back(key);
    return keys;
}

std::vector<platform::DateTime> kplGui3dTimerDayMap::Dates(int id) const {
    std::vector<platform::DateTime> dates;
    for (const std::string& key : Keys(id)) {
        // The fixed cuts below need exactly eight characters: "20240307" splits into 2024, 03 and
        // 07. A longer year would shift them.
        if (key.size() != 8) continue;
        const int year = std::stoi(key.substr(0, 4)), month = std::stoi(key.substr(4, 2)),
                  day = std::stoi(key.substr(6, 2));
        if (auto date = platform::DateTime::FromParts(year, month, day, 0, 0, 0, 0, platform::DateTime::Kind::Local))
            dates.push_back(*date);
    }
    return dates;
}

void kplGui3dTimerDayMap::DayLook(kplIGui3dButtonProController* button, const platform::DateTime& date, bool isToday,
                                  int current) const {
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    kplIGui3dItem* item = button ? button->item() : nullptr;
    kplIGui3dMesh* mesh = item ? item->mesh() : nullptr;
    kplIGui3dMeshText* label = button ? button->text() : nullptr;
    if (!skin || !mesh || !label) return;
    const std::optional<int> programme = Find(Key(date));
    if (programme) {
        mesh->set_isTrasparent(false);
        mesh->set_color(*programme == current ? skin->backgroundSelectedColor() : skin->backgroundDisabledColor());
        label->set_color(skin->textSelectedColor());
    } else {
        mesh->set_isTrasparent(true);
        label->set_color(skin->textColor());
    }
    // Today is bold in the alert colour; where that red does not read on the face under it
    // (another programme's mid-grey: 1:1) the red nearest to it that does
    if (isToday) {
        label->set_fontStyle(engine::FontStyle::Bold);
        // Must follow the branch above, because the red is chosen against the colour and
        // transparency the mesh has just been given. It replaces the text colour set there.
        label->set_color(kplGui3dPanelParts::TodayTextColor(*skin, mesh));
    } else {
        label->set_fontStyle(engine::FontStyle::Normal);
    }
    mesh->Update();
    label->Update();
}
