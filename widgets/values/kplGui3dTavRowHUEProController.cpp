/*
 * Ties the shared colour-light controls in m_row to one light whose colour and brightness are held
 * apart. Input arrives through the hooks that onAwake installs: a slider change rewrites the
 * number, and a pad entry moves the slider and then raises the handle's release. setColor runs the
 * other way and spreads one colour over the switch, the slider and the button's paint and shade.
 * Slider and colour button are looked up at each use and may be null, so a row without them still
 * keeps its colour and light type.
 */
#include "widgets/values/kplGui3dTavRowHUEProController.h"

#include "toolkit/core/HSBColor.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// A whole number, halves to the even neighbour.
std::string RoundedText(float v) { return std::to_string(static_cast<long>(std::nearbyint(v))); }

} // namespace

kplGui3dTavRowHUEProController::kplGui3dTavRowHUEProController() { m_presetsColor.reserve(12); }

kplGui3dTavRowHUEProController::~kplGui3dTavRowHUEProController() = default;

void kplGui3dTavRowHUEProController::onAwake(engine::Component* behaviour) {
    kplGui3dTavColorLightRow::Hooks hooks;
    hooks.sliderChanged = [this] { onSliderChanged(); };
    hooks.switchTapped = [this] { m_onSwitchChangeValue(this); };
    hooks.colorPopUp = [this] { m_onColorPopUpClick(this); };
    hooks.brightnessSet = [this] { m_onBrightnessValueChange(this); };
    hooks.clickComponent = [this] { m_onClickComponentCallback(); };
    hooks.padSaved = [this](double value, bool valid) { onPadSaved(value, valid); };
    m_row.Awake(behaviour, std::move(hooks), "0");
    // The "0" given to Awake stays only when there is no slider. The start value is cut to a whole
    // number, so 62.7 begins as "62".
    if (kplIGui3dSliderProController* slider = m_row.slider())
        m_row.SetNumber(std::to_string(static_cast<long>(std::trunc(slider->value()))));
    m_zHeight = -0.001f;
}

void kplGui3dTavRowHUEProController::onDestroy() { m_row.Destroy(); }

void kplGui3dTavRowHUEProController::onSliderChanged() {
    if (kplIGui3dSliderProController* slider = m_row.slider()) m_row.SetNumber(RoundedText(slider->value()));
}

// An invalid entry skips only the slider; the release is raised either way. Without a slider or
// handle nothing is raised.
void kplGui3dTavRowHUEProController::onPadSaved(double value, bool valid) {
    kplIGui3dSliderProController* slider = m_row.slider();
    if (slider && valid) slider->SetValue(static_cast<float>(value));
    // the handle's release raises the brightness event
    kplIGui3dButtonProController* handle = slider ? slider->handler() : nullptr;
    if (handle && !handle->onUpCallback().Empty()) handle->onUpCallback()(handle);
}

float kplGui3dTavRowHUEProController::Brightness() const {
    kplIGui3dTavButtonPresetProController* button = m_row.color();
    return button ? button->shadeAlpha() : 1.0f;
}

// Returns a colour, not a level: the hue and saturation painted on the button, with the slider's
// position as brightness. Pure red at position 0.5 gives about half red. Without a mesh white
// stands in, and without a slider the result is black.
engine::Color32 kplGui3dTavRowHUEProController::getBrightness() const {
    kplIGui3dTavButtonPresetProController* button = m_row.color();
    kplIGui3dItem* item = button ? button->item() : nullptr;
    kplIGui3dMesh* mesh = item ? item->mesh() : nullptr;
    kplIGui3dSliderProController* slider = m_row.slider();
    HSBColor hsb = HSBColor::FromColor(mesh ? mesh->color() : engine::Color::white());
    hsb.b = slider ? slider->position() : 0.0f;
    return engine::Color32(hsb.ToColor());
}

void kplGui3dTavRowHUEProController::set_lightType(HueLightType type) {
    m_lightType = type;
    kplIGui3dTavButtonPresetProController* button = m_row.color();
    kplIGui3dItem* item = button ? button->item() : nullptr;
    // The type is already stored, so lightType() is right even when there is no button to show or
    // hide.
    if (!item) return;
    if (type == HueLightType::White)
        item->set_isActive(false);
    else if (type == HueLightType::RGB)
        item->set_isActive(true);
}

void kplGui3dTavRowHUEProController::setColor(engine::Color32 color, bool ignoreBrightness) {
    m_row.SetSwitchState(color.r != 0 || color.g != 0 || color.b != 0 || color.a != 0);
    // The largest channel over 255 is the HSB brightness. For (128, 64, 0) it is about 0.502: the
    // slider gets 50.2, the shade 0.502, and the button is painted about (255, 128, 0).
    const float b = static_cast<float>(std::max({color.r, color.g, color.b})) / 255.0f;
    if (kplIGui3dSliderProController* slider = m_row.slider()) slider->SetValue(b * 100);
    kplIGui3dTavButtonPresetProController* button = m_row.color();
    HSBColor hsb = HSBColor::FromColor(engine::Color(engine::Color32(color.r, color.g, color.b, 255)));
    hsb.b = 1;
    const engine::Color shown = hsb.ToColor();
    if (kplIGui3dItem* item = button ? button->item() : nullptr) {
        button->set_shadeAlpha(b);
        if (kplIGui3dMesh* mesh = item->mesh()) {
            mesh->set_color(shown);
            mesh->Update();
        }
    }
    // This is what GetColor returns: the full-brightness colour, or the caller's colour unchanged
    // with its alpha.
    m_colorValue = ignoreBrightness ? engine::Color32(shown) : color;
}
