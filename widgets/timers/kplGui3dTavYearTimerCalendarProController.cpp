#include "widgets/timers/kplGui3dTavYearTimerCalendarProController.h"
#include "toolkit/panels/kplGui3dButtonProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/time/kplGui3dTimeParts.h"

using engine::Vector3;
using EGfxState = kplGui3dButtonProControllerEGfxState;

namespace {

// The back arrow: the icons atlas at rest, the iconsSelected atlas while pressed.
void BackLook(kplIGui3dButtonProController* button, EGfxState state) {
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    kplIGui3dMesh* mesh = button && button->item() ? button->item()->mesh() : nullptr;
    if (!skin || !mesh) return;
    if (state == EGfxState::NotSelected && skin->icons()) mesh->set_texture(skin->icons()->texture());
    if (state == EGfxState::Selected && skin->iconsSelected()) mesh->set_texture(skin->iconsSelected()->texture());
}

} // namespace

kplGui3dTavYearTimerCalendarProController::kplGui3dTavYearTimerCalendarProController() = default;
kplGui3dTavYearTimerCalendarProController::~kplGui3dTavYearTimerCalendarProController() = default;

void kplGui3dTavYearTimerCalendarProController::onAwake(engine::Component* behaviour) {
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
        const float r = vnUtility::CalculateHeightRow(0);
        mesh->set_color(skin->tavBackgroundColorB());
        mesh->set_texture(skin->tavBackgroundTexture());
        mesh->set_textureSize({1, r > 0 ? vnScreen::AppHeight() / r : 1});
    }

    m_textItem = kplGui3dPanelParts::CreateLabel(*obj, "", -0.001f);

    m_titleBar = kpl::Stage::Gui::System::CreateTitleBarRef();
    if (kplIGui3dTitleBarProController* bar = m_titleBar.get(); bar && bar->item()) {
        bar->set_label("CALENDAR");
        kplGui3dTimeParts::Adopt(*bar->item(), *obj, "_titleBar", -0.001f);
        if (kplIGui3dMesh* mesh = bar->item()->mesh()) {
            mesh->set_color(engine::Color::white());
            if (skin) mesh->set_texture(skin->tavBarBackground());
        }
        if (kplIGui3dButtonProController* back = bar->buttonLeft()) {
            kplGui3dTimeParts::ShowIcon(*back, "arrow_left");
            if (kplIGui3dMesh* mesh = back->item() ? back->item()->mesh() : nullptr; mesh && skin) {
                mesh->set_color(skin->tavDefaultIconColor());
                mesh->Update();
            }
            back->onGfxStateCallback().Set(&BackLook);
            m_connections.push_back(back->onClickedCallback().Connect([this](kplIGui3dButtonProController*) {
                if (!m_onBackCallback.Empty()) m_onBackCallback(this);
            }));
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
        if (kplIGui3dMesh* mesh = tab->item()->mesh(); mesh && skin) {
            mesh->set_color(skin->tavBackgroundColorB());
            mesh->set_texture(skin->tavBackgroundTexture());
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

void kplGui3dTavYearTimerCalendarProController::onDestroy() {
    m_connections.clear();
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dTavYearTimerCalendarProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dTavYearTimerCalendarProController::text() const { return m_textItem.get(); }

void kplGui3dTavYearTimerCalendarProController::Update() {
    if (m_timersTab) m_timersTab->Update();
    update_presentation();
}

std::string kplGui3dTavYearTimerCalendarProController::label() const {
    return m_titleBar ? m_titleBar->label() : std::string();
}

void kplGui3dTavYearTimerCalendarProController::set_label(const std::string& label) {
    if (m_titleBar) m_titleBar->set_label(label);
}

int kplGui3dTavYearTimerCalendarProController::currentTimer() const {
    return m_timersTab ? m_timersTab->currentID() : -1;
}

void kplGui3dTavYearTimerCalendarProController::set_currentTimer(int index) {
    if (m_timersTab) m_timersTab->set_currentID(index);
}

int kplGui3dTavYearTimerCalendarProController::timersCount() const {
    return m_timersTab ? m_timersTab->tabsCount() : 0;
}

void kplGui3dTavYearTimerCalendarProController::RemoveAllTimers() {
    if (m_timersTab) m_timersTab->ClearAllTabs();
    m_mapDays.Clear();
}

void kplGui3dTavYearTimerCalendarProController::AddTimer(const std::string& name) {
    if (m_timersTab) m_timersTab->AddTab(name);
}

std::string kplGui3dTavYearTimerCalendarProController::GetTimerName(int id) const {
    if (!m_timersTab || id < 0 || id >= m_timersTab->tabsCount()) return {};
    return m_timersTab->GetTabName(id);
}

void kplGui3dTavYearTimerCalendarProController::SetTimerDay(int id, std::uint16_t year, std::uint8_t month,
                                                            std::uint8_t day) {
    m_mapDays.Set(id, kplGui3dTimerDayMap::Key(year, month, day));
}

void kplGui3dTavYearTimerCalendarProController::SetTimerDay(int id, const platform::DateTime& date) {
    m_mapDays.Set(id, kplGui3dTimerDayMap::Key(date));
}

void kplGui3dTavYearTimerCalendarProController::SelectMonthYear(const platform::DateTime& date) {
    if (m_yearCalendar) m_yearCalendar->SelectMonthYear(date);
}

void kplGui3dTavYearTimerCalendarProController::update_presentation() {
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    const float W = size.x, H = size.y, D = size.z;
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    const float t = skin ? skin->titelBarHeight() : 0.2f;
    const float r = vnUtility::CalculateHeightRow(0);
    const float z = m_textItem && m_textItem->transform() ? m_textItem->transform()->localPosition().z : -0.001f;
    if (m_textItem) {
        m_textItem->set_containerSize(size);
        m_textItem->Update();
    }
    if (kplIGui3dItem* bar = m_titleBar ? m_titleBar->item() : nullptr) {
        bar->set_size({W, r, D});
        bar->transform()->set_localPosition({0, 0, z});
        if (kplIGui3dMeshText* title = m_titleBar->text()) {
            title->set_fontSize(0.3f * r);
            title->Update();
        }
    }
    if (kplIGui3dItem* cal = m_yearCalendar ? m_yearCalendar->item() : nullptr) {
        cal->set_size({W, H - r - t, D});
        cal->transform()->set_localPosition({0, -r, z});
    }
    if (kplIGui3dTabProController* tab = m_timersTab.get(); tab && tab->item()) {
        tab->item()->set_size({W, t, D});
        tab->item()->transform()->set_localPosition({0, t - H, z});
        m_names.Size(*tab);
    }
}

void kplGui3dTavYearTimerCalendarProController::move_to_layer(int layer) {
    m_names.MoveToLayer(layer);
    if (m_timersTab) kplGui3dPanelParts::MoveToLayer(m_timersTab->item(), layer);
    if (m_yearCalendar) kplGui3dPanelParts::MoveToLayer(m_yearCalendar->item(), layer);
    if (m_titleBar) kplGui3dPanelParts::MoveToLayer(m_titleBar->item(), layer);
}

void kplGui3dTavYearTimerCalendarProController::set_transparency(float t) {
    m_names.SetTransparency(t);
    for (kplIGui3dBaseController* part : {static_cast<kplIGui3dBaseController*>(m_timersTab.get()),
                                          static_cast<kplIGui3dBaseController*>(m_yearCalendar.get()),
                                          static_cast<kplIGui3dBaseController*>(m_titleBar.get())})
        if (part && part->item()) part->item()->set_transparency(t);
}
