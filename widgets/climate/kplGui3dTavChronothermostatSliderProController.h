#pragma once
// kplGui3dTavChronothermostatSliderProController: the chronothermostat hour slider (see
// kplIGui3dTavChronothermostatSliderProController). A composed panel button is the row's
// item (tavBackgroundColorB, no texture, takes no taps) and its label the hour, at the
// left; the slider stands in the middle with twice the width of "000" free on each side;
// the value text ("_textValue", tavSelectionColor) at the right; a one-pixel line
// ("_lines") along the row's top edge.
//
// The value text follows every change of the slider's value: the value in the general
// format (at most 7 significant digits, no group separator, "." as decimal separator)
// followed by "°C", as "21.5°C" or "20°C". A new row shows its slider's middle, "0.5",
// without the unit until the value first changes.
//
// The numeric pad (vnFactory::CreateTavNumericPad) covers the app area 2 in front of the
// GUI host on the row's layer and follows the row's layer and transparency. Its close
// key closes it; its confirm key gives a parsed entry to the slider (which clamps and
// snaps it), raises the handle's onUpCallback and closes it. A second long press while a
// pad is open does nothing. Destroying the row closes an open pad.
//
// Built by onAwake (from its shell, kplGui3dTavChronothermostatSliderPro); laid out on
// Update, on size and screen changes and when a pad opens; main thread only.
#include "engine/Color.h"
#include "engine/Vector3.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "widgets/climate/kplIGui3dTavChronothermostatSliderProController.h"

#include <array>
#include <memory>
#include <string>

namespace engine {
class Component;
}

class kplGui3dMeshChart;
class kplGui3dMeshText;
class kplIGui3dTavNumericPadProController;

class kplGui3dTavChronothermostatSliderProController final : public kplIGui3dTavChronothermostatSliderProController {
public:
    kplGui3dTavChronothermostatSliderProController();
    ~kplGui3dTavChronothermostatSliderProController() override;
    kplGui3dTavChronothermostatSliderProController(const kplGui3dTavChronothermostatSliderProController&) = delete;
    kplGui3dTavChronothermostatSliderProController&
    operator=(const kplGui3dTavChronothermostatSliderProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Closes an open pad, then ends the value text, the base button and the line;
    // harmless twice.
    void onDestroy();

    kplIGui3dItem* item() const override { return m_base.item(); }
    kplIGui3dMeshText* text() const override { return m_base.text(); }
    float zHeight() const override { return m_base.zHeight() + m_zHeight; }
    void Update() override;

    kplIGui3dSliderProController* Slider() const override { return m_slider.get(); }
    int sliderID() const override { return m_sliderID; }
    void set_sliderID(int value) override { m_sliderID = value; }

    std::string label() const { return m_base.label(); }
    void set_label(const std::string& value) { m_base.set_label(value); }

    // The parts, for the library's own code and tests.
    kplGui3dMeshText* textValue() const { return m_textValue.get(); }
    kplGui3dMeshChart* lines() const { return m_lines.get(); }
    kplIGui3dTavNumericPadProController* numericPad() const { return m_numericPad.get(); }
    // A long press on the handle (its long-down handler).
    void onHandleLongDown();

    // The value as the row shows it, without the unit.
    static std::string FormatValue(float value);

private:
    void on_value_changed();
    void on_pad_close();
    void on_pad_save();
    void close_pad();
    void update_presentation();
    void apply_layer(int layer);
    void apply_transparency(float t);

    kplGui3dButtonProController m_base;
    kplControllerRef<kplIGui3dSliderProController> m_slider;
    kplControllerRef<kplIGui3dTavNumericPadProController> m_numericPad;
    std::unique_ptr<kplGui3dMeshChart> m_lines;
    std::unique_ptr<kplGui3dMeshText> m_textValue;
    std::array<engine::Vector3, 2> m_linesPoints{};
    std::array<engine::Color, 2> m_linesColors{};
    int m_sliderID = -1;
    float m_zHeight = 0;
    bool m_destroyed = false;
};
