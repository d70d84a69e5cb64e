#include "toolkit/time/kplGui3dYearTimerCalendarProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/time/kplGui3dTimeParts.h"

using engine::Vector3;

kplGui3dYearTimerCalendarProController::kplGui3dYearTimerCalendarProController() = default;
kplGui3dYearTimerCalendarProController::~kplGui3dYearTimerCalendarProController() = default;

void kplGui3dYearTimerCalendarProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;

    m_baseItem = kplGui3dPanelParts::CreateItem(*obj, this,
                                                {.label = &m_textItem,
                                                 .layout = [this] { update_presentation(); },
                                                 .layer = [this](int layer) { move_to_layer(layer); },
                                                 .transparency = [this](float t) { set_transparency(t); }});
    m_connections.push_back(m_baseItem->onScreenChangedCallback().Connect([this](float, float) {
        if (m_timersTab) m_timersTab->Update();
    }));
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = m_baseItem->mesh(); mesh && skin) {
        mesh->set_color(skin->backgroundColor());
        mesh->set_texture(skin->backgroundTexture());
    }

    m_textItem = kplGui3dPanelParts::CreateLabel(*obj, "", -0.001f);

    m_titleBar = kpl::Stage::Gui::System::CreateTitleBarRef();
    if (kplIGui3dTitleBarProController* bar = m_titleBar.get(); bar && bar->item()) {
        bar->set_label("CALENDAR");
        kplGui3dTimeParts::Adopt(*bar->item(), *obj, "_titleBar", -0.001f);
        if (kplIGui3dMesh* mesh = bar->item()->mesh()) {
            mesh->set_color(engine::Color::black());
            mesh->set_texture(nullptr);
        }
        struct Side {
            kplIGui3dButtonProController* button;
            const char* icon;
            kplGui3dYearTimerCalendarProControllerEvent* event;
        };
        for (const Side& side : {Side{bar->buttonLeft(), "arrow_left", &m_onBackCallback},
                                 Side{bar->buttonRight(), "more", &m_onOptionsCallback}}) {
            if (!side.button) continue;
            kplGui3dTimeParts::ShowIcon(*side.button, side.icon);
            side.button->onGfxStateCallback().Set(&kplGui3dTimeParts::TitleBarLook);
            m_connections.push_back(
                side.button->onClickedCallback().Connect([this, event = side.event](kplIGui3dButtonProController*) {
                    if (!event->Empty()) (*event)(this);
                }));
            side.button->Draw();
        }
    }

    m_yearCalendar = kpl::Stage::Gui::System::CreateYearCalendarRef();
    if (kplIGui3dYearCalendarProController* cal = m_yearCalendar.get(); cal && cal->item()) {
        kplGui3dTimeParts::Adopt(*cal->item(), *obj, "_yearCalendar", -0.001f);
        if (kplIGui3dMesh* mesh = cal->item()->mesh()) mesh->set_isEmpty(true);
        if (kplIGui3dTitleBarProController* bar = cal->titleBar(); bar && bar->item() && bar->item()->mesh())
            bar->item()->mesh()->set_isEmpty(true);
        cal->set_bottomTitleBar(true);
        cal->onGfxStateCallback().Set(
            [this](kplIGui3dYearCalendarProController*, bool isToday, platform::DateTime date,
                   kplIGui3dButtonProController* button,
                   kplGui3dButtonProControllerEGfxState) { m_mapDays.DayLook(button, date, isToday, currentTimer()); });
        cal->onDaySelectedCallback().Set([this](kplIGui3dYearCalendarProController* c, kplIGui3dButtonProController*) {
            m_mapDays.Tap(kplGui3dTimerDayMap::Key(c->selectedDate()), currentTimer());
        });
        cal->Draw();
    }

    m_timersTab = kpl::Stage::Gui::System::CreateTabRef();
    if (kplIGui3dTabProController* tab = m_timersTab.get(); tab && tab->item()) {
        tab->set_mode(kplGui3dTabProControllerEMode::Rotate);
        kplGui3dTimeParts::Adopt(*tab->item(), *obj, "_timersTab", -0.001f);
        if (kplIGui3dMesh* mesh = tab->item()->mesh()) {
            mesh->set_color(engine::Color::black());
            mesh->set_texture(nullptr);
        }
        m_connections.push_back(tab->onChangedCallback().Connect([this](kplIGui3dTabProController*) {
            if (!m_onTimerCallback.Empty()) m_onTimerCallback(this);
            if (m_yearCalendar) m_yearCalendar->Draw();
        }));
        auto follow = [this](bool glide) {
            return [this, glide](kplIGui3dTabProController* t, const std::array<int, 2>& indices,
                                 const std::array<float, 2>&, const std::array<float, 2>& positions,
                                 const std::array<engine::Quaternion, 2>& rotations) {
                m_names.Follow(*t, indices, positions, rotations, glide);
            };
        };
        m_connections.push_back(tab->onInteractStartCallback().Connect(follow(false)));
        m_connections.push_back(tab->onInteractCallback().Connect(follow(false)));
        m_connections.push_back(tab->onInteractEndCallback().Connect(follow(true)));
        m_names.Build(*tab, -0.001f);
    }
}

void kplGui3dYearTimerCalendarProController::onDestroy() {
    m_connections.clear();
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dYearTimerCalendarProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dYearTimerCalendarProController::text() const { return m_textItem.get(); }

void kplGui3dYearTimerCalendarProController::Update() {
    if (m_timersTab) m_timersTab->Update();
    update_presentation();
}

std::string kplGui3dYearTimerCalendarProController::label() const {
    return m_titleBar ? m_titleBar->label() : std::string();
}

void kplGui3dYearTimerCalendarProController::set_label(const std::string& label) {
    if (m_titleBar) m_titleBar->set_label(label);
}

int kplGui3dYearTimerCalendarProController::currentTimer() const { return m_timersTab ? m_timersTab->currentID() : -1; }

void kplGui3dYearTimerCalendarProController::set_currentTimer(int index) {
    if (m_timersTab) m_timersTab->set_currentID(index);
}

int kplGui3dYearTimerCalendarProController::timersCount() const { return m_timersTab ? m_timersTab->tabsCount() : 0; }

void kplGui3dYearTimerCalendarProController::RemoveAllTimers() {
    if (m_timersTab) m_timersTab->ClearAllTabs();
    m_mapDays.Clear();
}

void kplGui3dYearTimerCalendarProController::AddTimer(const std::string& name) {
    if (m_timersTab) m_timersTab->AddTab(name);
}

std::string kplGui3dYearTimerCalendarProController::GetTimerName(int id) const {
    if (!m_timersTab || id < 0 || id >= m_timersTab->tabsCount()) return {};
    return m_timersTab->GetTabName(id);
}

void kplGui3dYearTimerCalendarProController::SetTimerDay(int id, std::uint16_t year, std::uint8_t month,
                                                         std::uint8_t day) {
    m_mapDays.Set(id, kplGui3dTimerDayMap::Key(year, month, day));
}

void kplGui3dYearTimerCalendarProController::SetTimerDay(int id, const platform::DateTime& date) {
    m_mapDays.Set(id, kplGui3dTimerDayMap::Key(date));
}

void kplGui3dYearTimerCalendarProController::SelectMonthYear(const platform::DateTime& date) {
    if (m_yearCalendar) m_yearCalendar->SelectMonthYear(date);
}

void kplGui3dYearTimerCalendarProController::update_presentation() {
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    const float W = size.x, H = size.y, D = size.z;
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    const float T = skin ? skin->titelBarHeight() : 0.2f;
    const float z = m_textItem && m_textItem->transform() ? m_textItem->transform()->localPosition().z : -0.001f;
    if (m_textItem) {
        m_textItem->set_containerSize(size);
        m_textItem->Update();
    }
    if (kplIGui3dItem* bar = m_titleBar ? m_titleBar->item() : nullptr) {
        bar->set_size({W, T, D});
        bar->transform()->set_localPosition({0, 0, z});
    }
    if (kplIGui3dItem* cal = m_yearCalendar ? m_yearCalendar->item() : nullptr) {
        cal->set_size({W, H - 2 * T, D});
        cal->transform()->set_localPosition({0, -T, z});
    }
    if (kplIGui3dTabProController* tab = m_timersTab.get(); tab && tab->item()) {
        tab->item()->set_size({W, T, D});
        tab->item()->transform()->set_localPosition({0, -(H - T), z});
        m_names.Size(*tab);
    }
}

void kplGui3dYearTimerCalendarProController::move_to_layer(int layer) {
    m_names.MoveToLayer(layer);
    if (m_timersTab) kplGui3dPanelParts::MoveToLayer(m_timersTab->item(), layer);
    if (m_yearCalendar) kplGui3dPanelParts::MoveToLayer(m_yearCalendar->item(), layer);
    if (m_titleBar) kplGui3dPanelParts::MoveToLayer(m_titleBar->item(), layer);
}

void kplGui3dYearTimerCalendarProController::set_transparency(float t) {
    m_names.SetTransparency(t);
    for (kplIGui3dBaseController* part : {static_cast<kplIGui3dBaseController*>(m_timersTab.get()),
                                          static_cast<kplIGui3dBaseController*>(m_yearCalendar.get()),
                                          static_cast<kplIGui3dBaseController*>(m_titleBar.get())})
        if (part && part->item()) part->item()->set_transparency(t);
}
