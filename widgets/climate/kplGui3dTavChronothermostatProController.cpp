#include "widgets/climate/kplGui3dTavChronothermostatProController.h"

#include "core/Console.h"
#include "core/Value.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dScrollBarProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "toolkit/core/kplSelectable.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/climate/kplIGui3dTavChronothermostatSliderProController.h"
#include "widgets/climate/kplIGui3dTavDaysProController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

using engine::Vector3;

namespace {

constexpr int kWeek =
    kplGui3dTavChronothermostatProController::kDays * kplGui3dTavChronothermostatProController::kHours;

kplIGui3dItem* ItemOf(const kplIGui3dBaseController* c) { return c ? c->item() : nullptr; }

void Place(kplIGui3dItem* item, const Vector3& size, float x, float y, float z) {
    if (!item) return;
    item->set_size(size);
    item->transform()->set_localPosition({x, y, z});
}

void Tint(kplIGui3dItem* item, const engine::Color& color) {
    kplIGui3dMesh* mesh = item ? item->mesh() : nullptr;
    if (!mesh) return;
    mesh->set_color(color);
    mesh->Update();
}

engine::Color SelectionColor() {
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    return skin ? skin->tavSelectionColor() : engine::Color::white();
}

} // namespace

kplGui3dTavChronothermostatProController::kplGui3dTavChronothermostatProController()
    : chrValues(kDays, Day{}), m_iconEdit(IconModel()), m_iconCopy(IconModel()), m_iconPaste(IconModel()),
      m_iconSwitch(IconModel()) {
    m_sliders.reserve(kHours);
}

kplGui3dTavChronothermostatProController::~kplGui3dTavChronothermostatProController() = default;

kplControllerRef<kplIGui3dButtonProController>
kplGui3dTavChronothermostatProController::make_bar_button(const char* name, float depth) {
    kplControllerRef<kplIGui3dButtonProController> ref = kpl::Stage::Gui::System::CreateButtonRef();
    kplIGui3dButtonProController* b = ref.get();
    kplIGui3dItem* bar = ItemOf(m_containerSwitch.get());
    if (!b || !b->item() || !bar) return ref;
    kplIGui3dItem* item = b->item();
    item->transform()->SetParent(bar->transform(), false);
    item->set_layer(bar->layer());
    const Vector3 p = item->transform()->localPosition();
    item->transform()->set_localPosition({p.x, p.y, depth});
    b->onGfxStateCallback().Set(&kplGui3dPanelParts::IgnoreGfxState);
    item->set_name(name);
    b->set_label("");
    Tint(item, engine::Color::white());
    return ref;
}

void kplGui3dTavChronothermostatProController::onAwake(engine::Component* behaviour) {
    if (!behaviour || !behaviour->sceneObject()) return;
    m_base.onAwake(behaviour);
    kplIGui3dItem* body = m_base.item();
    if (!body) return;
    m_base.onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    kplGui3dPanelParts::Follow(*body, {.layout = [this] { update_presentation(); },
                                       .layer = [this](int layer) { apply_layer(layer); },
                                       .transparency = [this](float t) { apply_transparency(t); }});
    m_base.set_label("");
    body->set_name("tavChronothermostat");
    const float depth = m_base.zHeight();
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();

    try {
        m_days = vnFactory::CreateDay();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("chronothermostat: no day selector: ") + e.what());
    }
    if (kplIGui3dTavDaysProController* days = m_days.get(); days && days->item()) {
        days->item()->transform()->SetParent(body->transform(), false);
        days->item()->set_layer(body->layer());
        days->item()->transform()->set_localPosition({0, 0, -0.006f});
        days->onDayChangeCallback().Set([this](kplIGui3dTavDaysProController* sender) { onDayChange(sender); });
        days->onDaysChangeCallback().Set([](kplIGui3dTavDaysProController*) {});
    }

    m_containerSwitch = kpl::Stage::Gui::System::CreateButtonRef();
    if (kplIGui3dButtonProController* bar = m_containerSwitch.get(); bar && bar->item()) {
        kplIGui3dItem* item = bar->item();
        item->transform()->SetParent(body->transform(), false);
        item->set_layer(body->layer());
        const Vector3 p = item->transform()->localPosition();
        item->transform()->set_localPosition({p.x, p.y, -0.005f});
        if (kplIGui3dMesh* mesh = item->mesh()) {
            mesh->set_texture(nullptr);
            mesh->set_color(skin ? skin->tavBackgroundColorA() : engine::Color::grey());
            mesh->Update();
        }
        bar->onGfxStateCallback().Set(&kplGui3dPanelParts::IgnoreGfxState);
        bar->set_label("");
        item->set_name("_containerSwitch");
    }

    // the bar's buttons stand 0.001 in front of the bar
    constexpr float kButtonDepth = -0.001f;
    m_switch = make_bar_button("buttomContainer", kButtonDepth);
    if (kplIGui3dButtonProController* b = m_switch.get()) {
        b->set_toggle(true);
        b->onClickedCallback().Set([this](kplIGui3dButtonProController*) { onSwitchTap(); });
        if (kplIGui3dMesh* mesh = ItemOf(b)->mesh(); mesh && skin && skin->tavIcons()) {
            const std::shared_ptr<kplGui3dAtlas> atlas = skin->tavIcons();
            const engine::Vector4 cell = atlas->Get("circle");
            mesh->set_texture(atlas->texture());
            mesh->set_textureSize({cell.x, cell.y});
            mesh->set_textureOffset({cell.z, cell.w});
            mesh->Update();
        }
    }
    m_copyButton = make_bar_button("copyButton", kButtonDepth);
    if (kplIGui3dButtonProController* b = m_copyButton.get()) {
        b->onDownCallback() += [this](kplIGui3dButtonProController* s) { show_pressed(s, m_iconCopy, true); };
        b->onClickedCallback().Set([this](kplIGui3dButtonProController*) { onCopy(); });
        b->onUpCallback() += [this](kplIGui3dButtonProController* s) { show_pressed(s, m_iconCopy, false); };
    }
    m_pasteButton = make_bar_button("pasteButton", kButtonDepth);
    if (kplIGui3dButtonProController* b = m_pasteButton.get()) {
        b->onDownCallback() += [this](kplIGui3dButtonProController* s) { show_pressed(s, m_iconPaste, true); };
        b->onClickedCallback().Set([this](kplIGui3dButtonProController*) { onPaste(); });
        b->onUpCallback() += [this](kplIGui3dButtonProController* s) { show_pressed(s, m_iconPaste, false); };
    }
    m_editButton = make_bar_button("editButton", kButtonDepth);
    if (kplIGui3dButtonProController* b = m_editButton.get())
        b->onClickedCallback().Set([this](kplIGui3dButtonProController*) { onEditTap(); });
    for (kplIGui3dButtonProController* b : {m_copyButton.get(), m_pasteButton.get(), m_editButton.get()})
        if (kplIGui3dMesh* mesh = b ? ItemOf(b)->mesh() : nullptr) {
            mesh->set_scale({0.7f, 0.7f, 0});
            mesh->Update();
        }

    m_list = kpl::Stage::Gui::System::CreateListRef();
    if (kplIGui3dListProController* list = m_list.get(); list && list->item()) {
        kplIGui3dItem* item = list->item();
        Tint(item, skin ? skin->tavBackgroundColorB() : engine::Color::black());
        list->set_horizontal(false);
        if (kplIGui3dItem* bar = ItemOf(list->scrollBar())) bar->set_isActive(true);
        list->set_outline(false);
        item->set_name("list");
        item->transform()->SetParent(body->transform(), false);
        item->set_layer(body->layer());
        item->transform()->set_localPosition({0, 0, -0.001f});
        if (kplSelectable* selectable = item->selectable()) selectable->set_parentNotify(false);

        kplListItemsBatch batch(list);
        for (int hour = 0; hour < kHours; ++hour) {
            kplControllerRef<kplIGui3dTavChronothermostatSliderProController> ref;
            try {
                ref = vnFactory::CreateChronothermostatSlider();
            } catch (const std::exception& e) {
                kpl::Console::WriteLine(std::string("chronothermostat: no hour slider: ") + e.what());
                break;
            }
            kplIGui3dTavChronothermostatSliderProController* row = ref.get();
            if (!row) break;
            char hh[4];
            std::snprintf(hh, sizeof hh, "%02d", hour);
            if (kplIGui3dMeshText* text = row->text()) {
                text->set_text(hh);
                text->Update();
            }
            if (kplIGui3dSliderProController* slider = row->Slider()) {
                slider->set_min(m_valueMin);
                slider->set_max(m_valueMax);
                slider->set_step(m_valueStep);
                if (kplIGui3dButtonProController* handle = slider->handler())
                    handle->onUpCallback().Set(
                        [this, ref](kplIGui3dButtonProController*) { onHourRelease(ref.get()); });
            }
            row->set_sliderID(hour);
            m_sliders.push_back(ref);
            list->AddItem(row, kpl::Value{}, false);
        }
    }

    if (kplIGui3dTavDaysProController* days = m_days.get()) m_currentDay = days->selectedDay();
    m_zHeight = depth - 6 * 0.001f;
}

void kplGui3dTavChronothermostatProController::onDestroy() { m_base.onDestroy(); }

void kplGui3dTavChronothermostatProController::Update() {
    m_base.Update();
    update_presentation();
}

kplIGui3dTavChronothermostatSliderProController* kplGui3dTavChronothermostatProController::hourSlider(int hour) const {
    if (hour < 0 || hour >= static_cast<int>(m_sliders.size())) return nullptr;
    return m_sliders[static_cast<std::size_t>(hour)].get();
}

void kplGui3dTavChronothermostatProController::give_range() {
    for (const auto& ref : m_sliders) {
        kplIGui3dTavChronothermostatSliderProController* row = ref.get();
        kplIGui3dSliderProController* slider = row ? row->Slider() : nullptr;
        if (!slider) continue;
        slider->set_min(m_valueMin);
        slider->set_max(m_valueMax);
        slider->set_step(m_valueStep);
    }
}

void kplGui3dTavChronothermostatProController::set_valueMin(float value) {
    m_valueMin = value;
    give_range();
}

void kplGui3dTavChronothermostatProController::set_valueMax(float value) {
    m_valueMax = value;
    give_range();
}

void kplGui3dTavChronothermostatProController::set_valueStep(float value) {
    m_valueStep = value;
    give_range();
}

void kplGui3dTavChronothermostatProController::SetValue(const std::vector<float>& values) {
    // the week stays seven days of 24 hours: a longer array gives its first week only
    if (values.size() > static_cast<std::size_t>(kWeek))
        kpl::Console::WriteLine("chronothermostat: a week of " + std::to_string(values.size()) +
                                " set-points, only the first " + std::to_string(kWeek) + " taken");
    const std::size_t n = std::min(values.size(), static_cast<std::size_t>(kWeek));
    std::vector<Day> week(kDays, Day{});
    for (std::size_t j = 0; j < n; ++j) week[j / kHours][j % kHours] = values[j];
    chrValues = std::move(week);
    for (std::size_t j = 0; j < n; ++j) {
        if (static_cast<int>(j / kHours) != m_currentDay) continue;
        kplIGui3dTavChronothermostatSliderProController* row = hourSlider(static_cast<int>(j % kHours));
        if (kplIGui3dSliderProController* slider = row ? row->Slider() : nullptr) slider->SetValue(values[j]);
    }
    m_onTemperaturesChangeCallback(this);
}

void kplGui3dTavChronothermostatProController::SetValue(bool newState) {
    m_switchState = newState;
    show_look(m_switch.get(), m_iconSwitch, newState);
    const engine::Color fill = newState ? SelectionColor() : engine::Color(0.5f, 0.5f, 0.5f, 1);
    for (const auto& ref : m_sliders)
        if (kplIGui3dSliderProController* slider = ref ? ref->Slider() : nullptr) slider->set_filledAreaColor(fill);
}

std::vector<float> kplGui3dTavChronothermostatProController::GetTemperaturesValue() const {
    std::vector<float> week;
    week.reserve(kWeek);
    for (const Day& day : chrValues) week.insert(week.end(), day.begin(), day.end());
    return week;
}

void kplGui3dTavChronothermostatProController::RefreshSliders(int day) {
    if (day < 0 || day >= kDays) return;
    for (int hour = 0; hour < static_cast<int>(m_sliders.size()); ++hour) {
        kplIGui3dTavChronothermostatSliderProController* row = hourSlider(hour);
        if (kplIGui3dSliderProController* slider = row ? row->Slider() : nullptr)
            slider->SetValue(chrValues[static_cast<std::size_t>(day)][static_cast<std::size_t>(hour)]);
    }
}

void kplGui3dTavChronothermostatProController::SetIcon(std::optional<IconModel> iconEdit,
                                                       std::optional<IconModel> iconCopy,
                                                       std::optional<IconModel> iconPaste,
                                                       std::optional<IconModel> iconSwitch) {
    m_iconEdit = std::move(iconEdit);
    m_iconCopy = std::move(iconCopy);
    m_iconPaste = std::move(iconPaste);
    m_iconSwitch = std::move(iconSwitch);
    show_look(m_editButton.get(), m_iconEdit, false);
    show_look(m_copyButton.get(), m_iconCopy, false);
    show_look(m_pasteButton.get(), m_iconPaste, false);
    show_look(m_switch.get(), m_iconSwitch, false);
}

void kplGui3dTavChronothermostatProController::show_look(kplIGui3dButtonProController* button,
                                                         const std::optional<IconModel>& icon, bool selected) {
    kplIGui3dMesh* mesh = button && button->item() ? button->item()->mesh() : nullptr;
    if (!mesh || !icon) return;
    const Vector3 size = selected ? icon->IconSelectedTextureSize() : icon->IconTextureSize();
    const Vector3 offset = selected ? icon->IconSelectedTextureOffset() : icon->IconTextureOffset();
    mesh->set_texture(selected ? icon->IconSelected() : icon->Icon());
    mesh->set_textureSize({size.x, size.y});
    mesh->set_textureOffset({offset.x, offset.y});
    mesh->set_color(engine::Color(selected ? icon->IconSelectedTextureColor() : icon->IconTextureColor()));
    mesh->Update();
}

void kplGui3dTavChronothermostatProController::show_pressed(kplIGui3dButtonProController* button,
                                                            const std::optional<IconModel>& icon, bool pressed) {
    kplIGui3dMesh* mesh = button && button->item() ? button->item()->mesh() : nullptr;
    if (!mesh || !icon) return;
    const Vector3 size = icon->IconTextureSize();
    const Vector3 offset = icon->IconTextureOffset();
    mesh->set_texture(icon->Icon());
    mesh->set_textureSize({size.x, size.y});
    mesh->set_textureOffset({offset.x, offset.y});
    mesh->set_color(pressed ? SelectionColor() : engine::Color(icon->IconTextureColor()));
    mesh->Update();
}

void kplGui3dTavChronothermostatProController::onDayChange(kplIGui3dTavDaysProController* sender) {
    if (!sender) return;
    RefreshSliders(sender->selectedDay());
    m_currentDay = sender->selectedDay();
}

void kplGui3dTavChronothermostatProController::onSwitchTap() {
    m_switchState = !m_switchState;
    m_onStateChangeCallback(this);
    // the fills follow SetValue(bool), which the owner calls when the new state comes back
    show_look(m_switch.get(), m_iconSwitch, m_switchState);
}

void kplGui3dTavChronothermostatProController::onHourRelease(kplIGui3dTavChronothermostatSliderProController* row) {
    kplIGui3dSliderProController* slider = row ? row->Slider() : nullptr;
    if (!slider) return;
    const int hour = row->sliderID();
    if (hour < 0 || hour >= kHours || m_currentDay < 0 || m_currentDay >= kDays) return;
    // the value snapped to the step at one decimal; a step that has no tenth to snap to
    // (0 or below 0.05) would make every set-point 0, so the slider's own value is taken
    const double step = slider->step();
    const float v = std::round(step * 10) != 0 ? static_cast<float>(vnUtility::RoundWithStep(slider->value(), step, 1))
                                               : slider->value();
    chrValues[static_cast<std::size_t>(m_currentDay)][static_cast<std::size_t>(hour)] = v;
    m_onTemperatureChangeCallback(this, m_currentDay, hour, v);
}

void kplGui3dTavChronothermostatProController::onEditTap() {
    kplIGui3dTavDaysProController* days = m_days.get();
    if (!days || m_waiting) return;
    if (!days->editMode()) {
        days->set_editMode(true);
        Tint(ItemOf(m_editButton.get()), SelectionColor());
        return;
    }
    Tint(ItemOf(m_editButton.get()), engine::Color::white());
    const std::vector<int>& chosen = days->GetSelectedDayList();
    std::vector<float> week;
    week.reserve(kWeek);
    for (int day = 0; day < kDays; ++day) {
        if (std::find(chosen.begin(), chosen.end(), day) != chosen.end()) {
            for (int hour = 0; hour < kHours; ++hour) {
                kplIGui3dTavChronothermostatSliderProController* row = hourSlider(hour);
                kplIGui3dSliderProController* slider = row ? row->Slider() : nullptr;
                week.push_back(slider ? slider->value() : chrValues[static_cast<std::size_t>(day)][hour]);
            }
        } else {
            const Day& stored = chrValues[static_cast<std::size_t>(day)];
            week.insert(week.end(), stored.begin(), stored.end());
        }
    }
    SetValue(week);
    days->set_editMode(false);
    days->set_selectedDay(m_currentDay);
}

void kplGui3dTavChronothermostatProController::onCopy() {
    if (m_waiting) return;
    vnUtility::set_chronotermostatCopy(GetTemperaturesValue());
}

void kplGui3dTavChronothermostatProController::set_isWaiting(bool waiting) {
    m_waiting = waiting;
    for (kplIGui3dItem* part : {ItemOf(m_list.get()), ItemOf(m_days.get()), ItemOf(m_copyButton.get()),
                                ItemOf(m_pasteButton.get()), ItemOf(m_editButton.get())})
        if (part) part->set_isActive(!waiting);
    m_base.set_label(waiting ? "Waiting data..." : "");
}

void kplGui3dTavChronothermostatProController::onPaste() {
    if (m_waiting) return;
    // a copy: a handler of the week event may copy again
    const std::vector<float> copied = vnUtility::chronotermostatCopy();
    if (copied.empty()) return;
    SetValue(copied);
}

void kplGui3dTavChronothermostatProController::update_presentation() {
    kplIGui3dItem* body = m_base.item();
    if (!body) return;
    const Vector3 size = body->size();
    const float W = size.x, H = size.y, D = size.z;
    const float r = vnUtility::CalculateHeightRow(0);

    float selectorH = 0;
    if (kplIGui3dTavDaysProController* days = m_days.get(); days && days->item()) {
        Place(days->item(), {W, 0.5f * r, 0}, 0, 0, -0.006f);
        days->Update();
        selectorH = days->item()->size().y;
    }
    float b = 0;
    kplIGui3dItem* bar = ItemOf(m_containerSwitch.get());
    if (bar) {
        bar->set_size({W, 0.8f * r, D});
        b = bar->size().y;
        Place(bar, bar->size(), 0, -(H - b), -0.01f);
        m_containerSwitch->Update();
        const float Wb = bar->size().x;
        float switchZ = -0.001f;
        if (kplIGui3dItem* sw = ItemOf(m_switch.get())) {
            sw->set_size({b, b, D});
            switchZ = sw->transform()->localPosition().z;
            sw->transform()->set_localPosition({(Wb - sw->size().x) * 0.5f, -(b - sw->size().y) * 0.5f, switchZ});
            m_switch->Update();
        }
        float right = Wb;
        for (const kplControllerRef<kplIGui3dButtonProController>* ref :
             {&m_pasteButton, &m_copyButton, &m_editButton}) {
            kplIGui3dItem* item = ItemOf(ref->get());
            if (!item) continue;
            item->set_size({b, b, D});
            right -= item->size().x;
            item->transform()->set_localPosition({right, 0, switchZ});
            (*ref)->Update();
        }
    }
    if (kplIGui3dListProController* list = m_list.get(); list && list->item()) {
        kplIGui3dItem* item = list->item();
        item->set_size({W, std::max(H - selectorH - b, 0.0f), D});
        item->transform()->set_localPosition({0, -selectorH, item->transform()->localPosition().z});
        const Vector3 listSize = item->size();
        for (const auto& ref : m_sliders) {
            kplIGui3dTavChronothermostatSliderProController* row = ref.get();
            kplIGui3dItem* rowItem = ItemOf(row);
            if (!rowItem) continue;
            rowItem->set_size({listSize.x, rowItem->size().y, listSize.z});
            const Vector3 p = rowItem->transform()->localPosition();
            rowItem->transform()->set_localPosition({p.x, p.y, -0.001f});
            row->Update();
        }
        list->Update();
    }
}

void kplGui3dTavChronothermostatProController::apply_layer(int layer) {
    for (kplIGui3dBaseController* part :
         kplGui3dPanelParts::PartsOf(m_list, m_switch, m_pasteButton, m_copyButton, m_containerSwitch, m_days))
        kplGui3dPanelParts::MoveToLayer(ItemOf(part), layer);
    kplGui3dPanelParts::MoveToLayer(m_base.item(), layer);
    kplGui3dPanelParts::MoveToLayer(ItemOf(m_editButton.get()), layer);
}

void kplGui3dTavChronothermostatProController::apply_transparency(float t) {
    for (kplIGui3dBaseController* part :
         kplGui3dPanelParts::PartsOf(m_list, m_switch, m_pasteButton, m_copyButton, m_containerSwitch, m_days))
        if (kplIGui3dItem* item = ItemOf(part)) item->set_transparency(t);
    if (kplIGui3dItem* item = m_base.item()) item->set_transparency(t);
    if (kplIGui3dItem* item = ItemOf(m_editButton.get())) item->set_transparency(t);
}
