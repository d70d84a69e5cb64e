#include "toolkit/time/kplGui3dTimerDayMap.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/core/kplContrast.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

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
    if (const std::optional<int> programme = Find(Key(date))) {
        mesh->set_isTrasparent(false);
        mesh->set_color(*programme == current ? skin->backgroundSelectedColor() : skin->backgroundDisabledColor());
        label->set_color(skin->textSelectedColor());
    } else {
        mesh->set_isTrasparent(true);
        label->set_color(skin->textColor());
    }
    // on a face the alert colour does not read on, a red dark enough to would hardly read
    // as red: the number stands on the page colour inside a frame of the face instead
    const engine::Color alert = kplGui3dPanelParts::AlertTextColor(*skin);
    const bool hollow =
        isToday && !mesh->isTrasparent() && kplContrast::Ratio(alert, mesh->color()) < kplContrast::kText;
    today_face(*button, hollow);
    if (isToday) {
        label->set_fontStyle(engine::FontStyle::Bold);
        label->set_color(alert);
    } else {
        label->set_fontStyle(engine::FontStyle::Normal);
    }
    mesh->Update();
    label->Update();
}

kplIGui3dItem* kplGui3dTimerDayMap::todayFace() const {
    kplIGui3dItem* face = m_todayFace ? m_todayFace->item() : nullptr;
    return face && face->isActive() ? face : nullptr;
}

void kplGui3dTimerDayMap::today_face(kplIGui3dButtonProController& button, bool on) const {
    kplIGui3dItem* cell = button.item();
    engine::SceneObject* obj = cell ? cell->gameObject() : nullptr;
    if (!obj) return;
    kplIGui3dItem* face = m_todayFace ? m_todayFace->item() : nullptr;
    const bool here = face && face->transform() && face->transform()->parent() == &obj->transform();
    if (!on) {
        if (here) face->set_isActive(false);
        return;
    }
    if (!here) {
        // today moved to another cell (a new month, a new grid): the hollow goes with it
        if (face && face->gameObject()) face->gameObject()->Destroy();
        // between the cell's face and its number
        m_todayFace = kplGui3dPanelParts::CreatePicture(*obj, "_todayFace", -0.0003f);
        face = m_todayFace ? m_todayFace->item() : nullptr;
        if (!face) return;
    }
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    face->set_isActive(true);
    // the cell's face is its mesh scaled down about the cell's centre: the hollow a share of
    // that, over the same centre
    const engine::Vector3 size = cell->size();
    const engine::Vector3 s = cell->mesh() ? cell->mesh()->scale() : engine::Vector3{1, 1, 1};
    const engine::Vector3 hollow{size.x * s.x * kTodayFaceShare, size.y * s.y * kTodayFaceShare, 0};
    face->set_size(hollow);
    if (engine::Transform* t = face->transform())
        t->set_localPosition({(size.x - hollow.x) / 2, -(size.y - hollow.y) / 2, t->localPosition().z});
    if (kplIGui3dMesh* mesh = face->mesh(); mesh && skin) mesh->set_color(skin->tavBackgroundColorB());
    m_todayFace->Update();
}
