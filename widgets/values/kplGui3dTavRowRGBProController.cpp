/*
 * Keeps a light's colour, its brightness in whole percent and an HSL colour in step with the
 * shared controls in m_row. Slider changes and pad entries come in through the hooks set in
 * onAwake and update m_brightnessValue. The two setColor overloads go the other way, to switch,
 * slider and colour button, the last through show_color. A slider move leaves m_colorValue and the
 * button's paint alone; getColorWithBrightness joins colour and brightness on demand.
 */
#include "widgets/values/kplGui3dTavRowRGBProController.h"

#include "core/Console.h"
#include "toolkit/core/HSBColor.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Cuts toward zero: 62.9 gives 62.
int Truncated(double v) { return static_cast<int>(std::trunc(v)); }

} // namespace

kplGui3dTavRowRGBProController::kplGui3dTavRowRGBProController() { m_presetsColor.reserve(12); }

kplGui3dTavRowRGBProController::~kplGui3dTavRowRGBProController() = default;

void kplGui3dTavRowRGBProController::onAwake(engine::Component* behaviour) {
    kplGui3dTavColorLightRow::Hooks hooks;
    hooks.sliderChanged = [this] { onSliderChanged(); };
    hooks.switchTapped = [this] { m_onSwitchChangeValue(this); };
    hooks.colorPopUp = [this] { m_onColorPopUpClick(this); };
    hooks.brightnessSet = [this] { m_onBrightnessValueChange(this); };
    hooks.clickComponent = [this] { m_onClickComponentCallback(); };
    hooks.padSaved = [this](double value, bool valid) { onPadSaved(value, valid); };
    m_row.Awake(behaviour, std::move(hooks), std::to_string(m_brightnessValue));
    m_zHeight = -0.001f;
}

void kplGui3dTavRowRGBProController::onDestroy() { m_row.Destroy(); }

void kplGui3dTavRowRGBProController::onSliderChanged() {
    kplIGui3dSliderProController* slider = m_row.slider();
    if (!slider) return;
    m_brightnessValue = Truncated(slider->value());
    // The HSL object is shared with whoever passed it to setColor or took it from GetHSLColor, so
    // they see this change too. The pointer is never null here: it starts with an object and
    // setColor refuses an empty one.
    m_hslColorValue->set_L(slider->position());
    m_row.SetNumber(std::to_string(m_brightnessValue));
}

void kplGui3dTavRowRGBProController::onPadSaved(double value, bool valid) {
    if (kplIGui3dSliderProController* slider = m_row.slider(); slider && valid) {
        slider->SetValue(static_cast<float>(Truncated(value)));
        // Read back from the slider, not taken from the entry, so that its limits count: an entry
        // of 150 is stored as 100.
        m_brightnessValue = Truncated(slider->value());
    }
    m_onBrightnessValueChange(this);
}

engine::Color32 kplGui3dTavRowRGBProController::getColorWithBrightness() const {
    HSBColor hsb = HSBColor::FromColor(engine::Color(m_colorValue));
    hsb.b = static_cast<float>(m_brightnessValue) / 100.0f;
    return engine::Color32(hsb.ToColor());
}

void kplGui3dTavRowRGBProController::show_color(const engine::Color& color) {
    kplIGui3dTavButtonPresetProController* button = m_row.color();
    kplIGui3dItem* item = button ? button->item() : nullptr;
    if (!item) return;
    // The painted colour already contains its brightness, so a shade would darken it a second
    // time.
    button->set_shadeAlpha(0);
    if (kplIGui3dMesh* mesh = item->mesh()) {
        mesh->set_color(color);
        mesh->Update();
    }
}

void kplGui3dTavRowRGBProController::setColor(engine::Color32 color, bool ignoreBrightness) {
    m_colorValue = ignoreBrightness ? engine::Color32(color.r, color.g, color.b, 255) : color;
    // Tests the argument, not m_colorValue: with ignoreBrightness the stored alpha is 255, and the
    // switch would then show on even for (0, 0, 0, 0).
    m_row.SetSwitchState(color.r != 0 || color.g != 0 || color.b != 0 || color.a != 0);
    // the HSB brightness in whole percent, truncated (exactly, in integers)
    const int largest = std::max({m_colorValue.r, m_colorValue.g, m_colorValue.b});
    // A largest channel of 128 gives 12800 / 255 = 50, and 254 gives 99; only 255 reaches 100.
    m_brightnessValue = largest * 100 / 255;
    if (kplIGui3dSliderProController* slider = m_row.slider()) slider->SetValue(static_cast<float>(m_brightnessValue));
    show_color(HSBColor::FromColor(engine::Color(m_colorValue)).ToColor());
}

void kplGui3dTavRowRGBProController::setColor(std::shared_ptr<HSLColor> hsl) {
    if (!hsl) {
        kpl::Console::WriteLine("colour-light row: setColor without a colour is ignored");
        return;
    }
    // Keeps the caller's object, not a copy. From here on slider moves write their lightness into
    // it.
    m_hslColorValue = std::move(hsl);
    const HSLColor& c = *m_hslColorValue;
    m_row.SetSwitchState(c.H() != 0 || c.S() != 0 || c.L() != 0);
    if (kplIGui3dSliderProController* slider = m_row.slider()) {
        // A lightness of 0.507 becomes 50 on the slider, and the brightness is then read back from
        // there. Without a slider the brightness stays as it was.
        slider->SetValue(static_cast<float>(Truncated(c.L() * 100)));
        m_brightnessValue = Truncated(slider->value());
    }
    show_color(engine::Color(HSLColor::HSLToColor32(*m_hslColorValue)));
}
