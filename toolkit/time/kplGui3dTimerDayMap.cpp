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
    std::snprintf(text, sizeof text, "%04d%02d%02d", year, month, day);
    return text;
}

std::string kplGui3dTimerDayMap::Key(const platform::DateTime& date) {
    return Key(date.Year(), date.Month(), date.Day());
}

void kplGui3dTimerDayMap::Tap(const std::string& key, int current) {
    if (current < 0) return; // no programme: nobody would read the day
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
    // Today is ringed in the alert colour the page's time fields use for it. On a free
    // day its number is in that colour too; on a programme's face, where no red that still
    // looks red reads, the number keeps the face's text colour and the ring, which borders
    // the page, says "today".
    today_ring(*button, isToday);
    if (isToday) {
        label->set_fontStyle(engine::FontStyle::Bold);
        if (!programme) label->set_color(kplGui3dPanelParts::AlertTextColor(*skin));
    } else {
        label->set_fontStyle(engine::FontStyle::Normal);
    }
    mesh->Update();
    label->Update();
}

kplIGui3dItem* kplGui3dTimerDayMap::todayRing(int side) const {
    if (side < 0 || side >= static_cast<int>(m_todayRing.size())) return nullptr;
    kplIGui3dItem* bar = m_todayRing[side] ? m_todayRing[side]->item() : nullptr;
    return bar && bar->isActive() ? bar : nullptr;
}

void kplGui3dTimerDayMap::today_ring(kplIGui3dButtonProController& button, bool on) const {
    kplIGui3dItem* cell = button.item();
    engine::SceneObject* obj = cell ? cell->gameObject() : nullptr;
    if (!obj) return;
    const auto bar = [this](int k) { return m_todayRing[k] ? m_todayRing[k]->item() : nullptr; };
    const bool here = bar(0) && bar(0)->transform() && bar(0)->transform()->parent() == &obj->transform();
    if (!on) {
        if (here)
            for (int k = 0; k < 4; ++k)
                if (kplIGui3dItem* b = bar(k)) b->set_isActive(false);
        return;
    }
    if (!here) {
        // today moved to another cell (a new month, a new grid): the ring goes with it
        static const char* const names[4] = {"_todayRingTop", "_todayRingBottom", "_todayRingLeft", "_todayRingRight"};
        for (int k = 0; k < 4; ++k) {
            if (kplIGui3dItem* b = bar(k); b && b->gameObject()) b->gameObject()->Destroy();
            // between the cell's face and its number
            m_todayRing[k] = kplGui3dPanelParts::CreatePicture(*obj, names[k], -0.0003f);
            if (!bar(k)) return;
        }
    }
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    // the cell's face is its mesh scaled down about the cell's centre: the ring runs along
    // the inside of that square's edge
    const engine::Vector3 size = cell->size();
    const engine::Vector3 s = cell->mesh() ? cell->mesh()->scale() : engine::Vector3{1, 1, 1};
    const float fw = size.x * s.x, fh = size.y * s.y;
    const float left = (size.x - fw) / 2, top = (size.y - fh) / 2;
    const float t = kTodayRingShare * std::min(fw, fh);
    const engine::Vector3 sizes[4] = {{fw, t, 0}, {fw, t, 0}, {t, fh - 2 * t, 0}, {t, fh - 2 * t, 0}};
    const engine::Vector2 places[4] = {
        {left, -top}, {left, -(top + fh - t)}, {left, -(top + t)}, {left + fw - t, -(top + t)}};
    for (int k = 0; k < 4; ++k) {
        kplIGui3dItem* b = bar(k);
        b->set_isActive(true);
        // the calendar may have gone to another layer (a pop-up's) since the ring was made
        b->set_layer(cell->layer());
        b->set_size(sizes[k]);
        if (engine::Transform* tr = b->transform())
            tr->set_localPosition({places[k].x, places[k].y, tr->localPosition().z});
        if (kplIGui3dMesh* mesh = b->mesh(); mesh && skin) {
            // a plain bar: the skin's background picture fades out toward its edges
            mesh->set_texture(nullptr);
            mesh->set_color(kplGui3dPanelParts::AlertTextColor(*skin));
        }
        m_todayRing[k]->Update();
    }
}
