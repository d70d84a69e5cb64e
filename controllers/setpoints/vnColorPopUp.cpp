#include "controllers/setpoints/vnColorPopUp.h"

#include "core/Console.h"
#include "engine/Color.h"
#include "engine/Color32.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "link/ITavClientController.h"
#include "scene/SceneGraphAll.h"
#include "services/HSLColor.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/HSBColor.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/entry/kplIGui3dTavRGBProController.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

using SG = kpl::Ruvo::SceneGraph;
using Changer = SG::EChanger;

namespace {

void DestroyObject(kplIGui3dBaseController* widget) {
    if (widget && widget->item() && widget->item()->gameObject()) widget->item()->gameObject()->Destroy();
}

std::shared_ptr<HSLColor> HslOf(double h, double s, double l) { return std::make_shared<HSLColor>(h, s, l); }

} // namespace

engine::Color vnColorPopUp::ColorOf(std::uint32_t packed) { return kplMathUtility::ColorFromUint32(packed); }

std::uint32_t vnColorPopUp::LightValueOf(const engine::Color& color) {
    engine::Color32 bytes = vnUtility::colorToColor32(color);
    bytes.a = 0;
    return kplMathUtility::ColorUint32FromColor(bytes);
}

vnColorPopUp::vnColorPopUp(kpl::Ruvo::ITavClientController* tav, std::function<void()> onClosed)
    : m_tav(tav), m_onClosed(std::move(onClosed)) {}

vnColorPopUp::~vnColorPopUp() { Close(); }

kplIGui3dTavPopUpProController* vnColorPopUp::popUp() const { return m_open ? m_popUp.get() : nullptr; }

kplIGui3dTavRGBProController* vnColorPopUp::picker() const { return m_open ? m_picker.get() : nullptr; }

bool vnColorPopUp::Open(const Setup& setup, SG::RGBLight* light, SG::Scene* scene) {
    if (m_open) return false;
    m_setup = setup;
    m_light = light;
    m_presets.clear();
    try {
        m_popUp = vnFactory::CreatePopUp();
        kplIGui3dTavPopUpProController* popUp = m_popUp.get();
        if (!popUp || !popUp->item()) throw std::runtime_error("CreatePopUp gave no pop-up");
        kplIGui3dItem& item = *popUp->item();
        if (const auto& icon = setup.icon) {
            popUp->set_iconTexture(setup.resources ? setup.resources->GetTexture2D(icon->srcId) : nullptr);
            popUp->set_iconColor(icon->enableColors
                                     ? engine::Color32(icon->color.r, icon->color.g, icon->color.b, icon->color.a)
                                     : engine::Color32(255, 255, 255, 255));
            popUp->set_iconTextureOffset({icon->textureTransform.offset[0], icon->textureTransform.offset[1]});
            popUp->set_iconTextureSize({icon->textureTransform.size[0], icon->textureTransform.size[1]});
        }
        popUp->set_title(setup.title);
        const engine::Vector3 at = item.transform()->localPosition();
        item.transform()->set_localPosition({at.x, at.y, setup.isListViewCmp ? -2.0f : -1.0f});

        m_picker = vnFactory::CreateColor(setup.title);
        kplIGui3dTavRGBProController* picker = m_picker.get();
        if (!picker || !picker->item()) throw std::runtime_error("CreateColor gave no colour picker");
        const float R = vnUtility::CalculateHeightRow(0);
        picker->item()->set_size({item.size().x, item.size().y - R, 0});
        // Placed in world space: once in the pop-up's list the picker no longer shares
        // the pop-up's parent.
        const engine::Vector3 world = item.transform()->position();
        picker->item()->transform()->set_position({world.x, world.y - R, world.z - 0.001f});
        picker->set_useHsl(setup.useHsl);
        if (kplIGui3dListProController* list = popUp->list()) list->AddItem(picker, kpl::Value{}, false);
        if (setup.brightness) {
            picker->SetBrightness(*setup.brightness);
            picker->set_withBrightness(true);
        } else {
            picker->set_withBrightness(false);
        }
        if (setup.hsl)
            picker->SetColor(setup.hsl);
        else if (setup.color)
            picker->SetColor(*setup.color);

        if (scene)
            for (SG::ColorPreset* preset : scene->colorPresets()) m_presets.push_back(preset);
        popUp->onClosePopUp().Set([this](kplIGui3dTavPopUpProController*) { on_closed(); });
        for (std::size_t id = 0; id < m_presets.size(); ++id)
            if (m_presets[id]) show_preset(static_cast<int>(id), *m_presets[id]);

        m_connections.push_back(picker->onColorPresetChangeCallback().Connect(
            [this](kplIGui3dTavRGBProController*, int id, engine::Color color) { on_store(id, color); }));
        m_connections.push_back(picker->onMouseUpCallback().Connect(
            [this](kplIGui3dTavRGBProController*, engine::Color color) { on_picked(color); }));
        m_connections.push_back(picker->onColorPresetClickCallback().Connect(
            [this](kplIGui3dTavRGBProController*, int, engine::Color color) { on_picked(color); }));
        for (SG::ColorPreset* preset : m_presets)
            if (preset)
                m_connections.push_back(preset->onValueChangeCallback().Connect(
                    [this](SG::Base* sender, Changer changer) { on_preset_value(sender, changer); }));
        m_open = true;
        picker->Update();
        kpl::Stage::Gui::System::ShowLayerPopUp(popUp);
        return true;
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("colour pop-up: it could not be opened: ") + e.what());
        m_open = false;
        release();
        if (kplIGui3dTavPopUpProController* popUp = m_popUp.get()) popUp->onClosePopUp().Clear();
        DestroyObject(m_picker.get());
        DestroyObject(m_popUp.get());
        m_picker = nullptr;
        m_popUp = nullptr;
        return false;
    }
}

void vnColorPopUp::on_picked(const engine::Color& color) {
    kplIGui3dTavRGBProController* picker = m_picker.get();
    if (!m_open || !m_light || !picker) return;
    if (m_setup.useHsl) {
        const std::shared_ptr<HSLColor> hsl = picker->hslColor();
        if (hsl) m_light->SetHSLValue(hsl->H(), hsl->S(), hsl->L(), false);
        return;
    }
    m_light->SetValue(LightValueOf(color));
}

void vnColorPopUp::on_store(int id, const engine::Color& color) {
    kplIGui3dTavRGBProController* picker = m_picker.get();
    if (!m_open || !picker || id < 0 || static_cast<std::size_t>(id) >= m_presets.size() || !m_presets[id]) return;
    SG::ColorPreset& preset = *m_presets[id];
    if (m_setup.useHsl) {
        const std::shared_ptr<HSLColor> hsl = picker->hslColor();
        if (hsl) preset.SetHSLValue(hsl->H(), hsl->S(), hsl->L());
        return;
    }
    const engine::Color stored = m_setup.presetThroughHsb ? HSBColor(color).ToColor() : color;
    preset.SetValue(kplMathUtility::ColorUint32FromColor(vnUtility::colorToColor32(stored)));
}

void vnColorPopUp::on_preset_value(SG::Base* sender, Changer changer) {
    if (!m_open || !sender) return;
    if (changer == Changer::Model) {
        if (m_tav) m_tav->DispatchNodeValue(sender);
        return;
    }
    if (changer != Changer::Tav) return;
    auto* preset = dynamic_cast<SG::ColorPreset*>(sender);
    if (!preset) return;
    const auto at = std::find(m_presets.begin(), m_presets.end(), preset);
    if (at != m_presets.end()) show_preset(static_cast<int>(at - m_presets.begin()), *preset);
}

void vnColorPopUp::show_preset(int id, const SG::ColorPreset& preset) {
    kplIGui3dTavRGBProController* picker = m_picker.get();
    if (!picker) return;
    if (m_setup.useHsl) {
        double h = 0, s = 0, l = 0;
        preset.GetHSLValue(h, s, l);
        picker->SetPresetColor(id, HslOf(h, s, l));
    } else {
        // Shown opaque: a preset the server never stored (0) would otherwise be an
        // invisible button; the stored value keeps its own alpha.
        engine::Color color = ColorOf(preset.value());
        color.a = 1;
        picker->SetPresetColor(id, color);
    }
}

void vnColorPopUp::on_closed() {
    if (!m_setup.isListViewCmp) kpl::Stage::Gui::System::HideLayerPopUp();
    release();
    m_open = false;
    m_picker = nullptr;
    m_popUp = nullptr;
    if (m_onClosed) m_onClosed();
}

void vnColorPopUp::Reload() {
    if (!m_open) return;
    // The panel's close (at the end of the frame) runs the close handler.
    DestroyObject(m_popUp.get());
}

void vnColorPopUp::Close() {
    kplIGui3dTavPopUpProController* popUp = m_popUp.get();
    release();
    m_open = false;
    m_picker = nullptr;
    m_popUp = nullptr;
    if (!popUp) return;
    popUp->onClosePopUp().Clear();
    popUp->ClosePopUp(false);
}

void vnColorPopUp::release() {
    m_connections.clear();
    m_presets.clear();
}
