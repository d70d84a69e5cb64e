#include "floorplan/widgets/kplRuvoWidgetDimmer.h"

#include "engine/SceneObject.h"
#include "floorplan/widgets/kplRuvoPopUp.h"
#include "protocol/IFrame.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/classic/kplIGui3dSliderController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"

#include <algorithm>
#include <any>

namespace {

kplEGui3dSkinPro Edition() {
    kplIGui3dSkinPro* skin = kplGui3dSystem::skin();
    return skin ? skin->eSkin() : kplEGui3dSkinPro::Unknown;
}

} // namespace

kplRuvoWidgetDimmer::kplRuvoWidgetDimmer() : kplRuvoWidgetFrame(Steps{EHostInput::Clicks}) {}

void kplRuvoWidgetDimmer::OnCreate() {
    kplRuvoWidgetFrame::OnCreate();
    // the circle stays on, but for the Sorel edition
    if (kplIGui3dButtonController* bg = circle()) bg->item()->set_isActive(Edition() != kplEGui3dSkinPro::Sorel);
}

void kplRuvoWidgetDimmer::on_created() {
    m_connections.push_back(_ruvoControllerSwitch.onDataCallback().Connect(
        [this](const kpl::Ruvo::IFrame& frame) { kpl_ruvo_switch_OnData(frame); }));
    m_connections.push_back(_ruvoControllerIntensity.onDataCallback().Connect(
        [this](const kpl::Ruvo::IFrame& frame) { kpl_ruvo_intensity_OnData(frame); }));
    m_connections.push_back(_componentGui.onSaveCurrentStateCallback().Connect(
        [this](int id, std::any& state) { state = kpl_OnSaveCurrentState(id); }));
    kplGui3dSystem::Widget made = kplGui3dSystem::Create3dDimmer();
    auto* dimmer = dynamic_cast<::kplIGui3dDimmerController*>(made.controller);
    if (!dimmer || !dimmer->item()) return;
    _controller = kplControllerRef<::kplIGui3dDimmerController>(dimmer, made.component);
    kplIGui3dItem* item = dimmer->item();
    kplRuvoPopUp::Park(*item, *this);
    m_connections.push_back(
        dimmer->onSwitchChanged().Connect([this](std::uint8_t value) { kpl_OnSwitchChanged(value); }));
    m_connections.push_back(
        dimmer->onIntensityChangedEnd().Connect([this](float value) { kpl_OnIntensityEnd(value); }));
    if (::kplIGui3dSliderController* slider = dimmer->intensity()) slider->set_value(0);
    dimmer->Update();
    item->gameObject()->set_active(false);
}

kplRuvoWidgetDimmer::State kplRuvoWidgetDimmer::kpl_OnSaveCurrentState(int) const {
    State s;
    if (kplIGui3dMesh* mesh = host_mesh()) {
        s.textureOffset = mesh->textureOffset();
        s.textureSize = mesh->textureSize();
        s.texture = mesh->texture();
        s.color = mesh->color();
    }
    if (kplIGui3dMeshText* text = host_text()) s.textColor = text->color();
    return s;
}

void kplRuvoWidgetDimmer::kpl_ruvo_switch_OnData(const kpl::Ruvo::IFrame& frame) {
    if (::kplIGui3dDimmerController* dimmer = _controller.get()) {
        const std::uint8_t v = frame.GetAsUChar();
        dimmer->set_selectedSwitch(v);
    }
    refresh_status();
}

void kplRuvoWidgetDimmer::kpl_ruvo_intensity_OnData(const kpl::Ruvo::IFrame& frame) {
    if (::kplIGui3dDimmerController* dimmer = _controller.get())
        if (::kplIGui3dSliderController* slider = dimmer->intensity()) slider->set_value(frame.GetAsFloat());
    refresh_status();
}

void kplRuvoWidgetDimmer::kpl_OnClicked(const kplSelectionManager::SelectionDataPtr&) {
    ::kplIGui3dDimmerController* dimmer = _controller.get();
    if (_componentGui.readOnly() || !dimmer) return;
    kpl_show_widget(true);
    kplGui3dSystem::SetBlurredBackground(*dimmer->item());
}

void kplRuvoWidgetDimmer::kpl_show_widget(bool bShow) {
    ::kplIGui3dDimmerController* dimmer = _controller.get();
    if (!dimmer) return;
    kplIGui3dItem& item = *dimmer->item();
    item.gameObject()->set_active(bShow);
    if (!bShow) return;
    kplRuvoPopUp::AtWorldScaleOne(item);
    kplRuvoPopUp::Centred(item, *_btn->item());
    kplGui3dSystem::ShowModalRegionUnder(item, true, false,
                                         kplRuvoPopUp::Weak(this, [](kplRuvoWidgetDimmer& w) { w.kpl_OnLostFocus(); }));
}

void kplRuvoWidgetDimmer::kpl_OnLostFocus() {
    kpl_show_widget(false);
    refresh_gui();
}

void kplRuvoWidgetDimmer::kpl_OnSwitchChanged(std::uint8_t) {
    ::kplIGui3dDimmerController* dimmer = _controller.get();
    if (!dimmer) return;
    const std::uint8_t v = dimmer->selectedSwitch();
    _ruvoControllerSwitch.SendValue(v);
    refresh_status();
    if (_recorder && _recorder->isRecording()) _recorder->Add(_ruvoControllerSwitch.uid(), RecordText(v));
}

void kplRuvoWidgetDimmer::kpl_OnIntensityEnd(float value) {
    _ruvoControllerIntensity.SendValue(value);
    refresh_status();
    if (_recorder && _recorder->isRecording()) _recorder->Add(_ruvoControllerIntensity.uid(), RecordText(value));
}

void kplRuvoWidgetDimmer::refresh_status() {
    if (_ruvoControllerSwitch.waitingResponse() || _ruvoControllerIntensity.waitingResponse())
        waiting_state();
    else
        refresh_gui();
}

void kplRuvoWidgetDimmer::view_rules() { visibility_refresh(true, false); }

void kplRuvoWidgetDimmer::refresh_gui() {
    restore_look();
    ::kplIGui3dDimmerController* dimmer = _controller.get();
    kplIGui3dButtonController* source =
        dimmer ? (dimmer->selectedSwitch() != 0 ? dimmer->switchOn() : dimmer->switchOff()) : nullptr;
    kplIGui3dMesh* mesh = host_mesh();
    if (source && mesh)
        if (kplIGui3dMesh* from = source->item()->mesh()) {
            mesh->set_textureOffset(from->textureOffset());
            mesh->set_textureSize(from->textureSize());
            mesh->set_texture(from->texture());
            mesh->set_color(from->color());
        }
    if (kplIGui3dMeshText* text = host_text()) text->Update();
    view_rules();
}

void kplRuvoWidgetDimmer::waiting_state() {
    restore_look();
    const std::any* saved = _componentGui.GetState(0);
    const State* look = saved ? std::any_cast<State>(saved) : nullptr;
    kplIGui3dMesh* mesh = host_mesh();
    if (look && mesh) {
        mesh->set_textureOffset(look->textureOffset);
        mesh->set_textureSize(look->textureSize);
        mesh->set_texture(look->texture);
        mesh->set_color(look->color);
        if (kplIGui3dMeshText* text = host_text()) {
            text->set_color(look->textColor);
            text->Update();
        }
        kplIGui3dSkinPro* skin = kplGui3dSystem::skin();
        kplIGui3dButtonController* bg = circle();
        if (skin && bg && Edition() == kplEGui3dSkinPro::Tav)
            if (kplIGui3dMesh* circleMesh = bg->item()->mesh()) {
                const engine::Color item = skin->itemBackgroundColor();
                if (look->isColored) {
                    mesh->set_color({1, 1, 1, 1});
                    circleMesh->set_color({look->color.r, look->color.g, look->color.b, item.a});
                } else {
                    circleMesh->set_color(item);
                }
            }
    }
    view_rules();
}
