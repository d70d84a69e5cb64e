#pragma once
// kplGui3dTavClimaProController: the climate panel (see kplIGui3dTavClimaProController).
// Its own toolkit button is the panel's item, the page background (the skin's background
// texture repeated once per row height, in tavBackgroundColorB). Under it, in the order
// they are made, 23 parts named after their fields: the scenario tiles
// "_switchOnScenario" and "_switchOffScenario", the switch tile "_switchOnOff", the unused
// text "_textPower" (inactive and empty for good), the temperature caption
// "_textTemperature" and plate "_textTemperatureValue", the five drop-downs with their
// captions ("_modeDropDown" / "_textMode", "_fanSpeedDropDown" / "_textFanSpeed",
// "_verticalVanePosDropDown" / "_textVerticalVanePos", "_horizontalVanePosDropDown" /
// "_textHorizontalVanePos", "_seasonDropDown" / "_textSeason"), the set-point row
// "_tuner", its plate "_roundBackground", the touch areas "_plusButton" and
// "_minusButton" with their arrow pictures "_plusButtonGfx" and "_minusButtonGfx", and
// the chronothermostat tile "_chronothermostat".
//
// Layout (W x H the panel, r the row height, t = 1.2 r the top row, p one pixel of the
// main GUI camera): the tiles that have a record share the top row (switch,
// chronothermostat, power-on, power-off when all four are there; with the switch the
// scenarios show only beside the chronothermostat and both of them; without the switch
// the chronothermostat goes last). Each tile is W / n x t at the panel's top, its picture
// over the whole tile and its caption in it, at 0.15 of the tile's shorter side (the
// readable size at least). The temperature plate is W x (H / 2 - r) right under the top
// row (at the top without tiles); R = H less the plate's height and the top row is the
// height under it. The set-point column stands right of the centre in R: the row a black
// square of W / 4 (H / 4 on a landscape panel) on a plate 0.9 R high (its value drawn at
// 0.3 of the row, at most 0.3 r, the readable size at least, smaller only where it would
// run past the plate), with the plus area over the plate's upper half and the minus area
// over its lower half, each ending at the row's centre line so that no press lands on
// both. The drop-down block starts 4 pixels under
// the plate (under the top row when the temperature is off) and reaches the bottom in
// five caption rows of equal height, each with a square drop-down on the centre line and
// its caption from the left margin to half a margin before the drop-down; an empty
// drop-down hides with its caption and its row stays in place.
//
// Hold-to-repeat: a press on the plus (minus) area steps the set-point row once and starts
// the component's co_Increment (co_Decrement); any release stops every repeat of the panel
// and raises the row's onValueChangeCallback once. The steps go through the row's
// SetValue, which rounds and clamps.
//
// Built by onAwake (from its component, kplGui3dTavClimaPro); laid out on Update and on
// size and screen changes, never per frame. Main thread only.
#include "engine/Handle.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "widgets/climate/kplIGui3dTavClimaProController.h"
#include "widgets/values/kplGui3dTavRowTunerProController.h"

#include <array>
#include <optional>
#include <string>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

class kplIGui3dButtonProController;
class kplIGui3dItem;

class kplGui3dTavClimaProController final : public kplIGui3dTavClimaProController {
public:
    static constexpr int kParts = 23;

    kplGui3dTavClimaProController();
    ~kplGui3dTavClimaProController() override;
    kplGui3dTavClimaProController(const kplGui3dTavClimaProController&) = delete;
    kplGui3dTavClimaProController& operator=(const kplGui3dTavClimaProController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onDestroy();

    // ---- kplIGui3dTavClimaProController
    void SetDropDownText(const std::string& textMode, const std::string& textFanSpeed,
                         const std::string& textVerticalVanePos, const std::string& textHorizontalVanePos,
                         const std::string& textSeason) override;
    void SetIcon(std::optional<IconModel> powerOffIcon, std::optional<IconModel> powerOnIcon,
                 std::optional<IconModel> chronoThermostatIcon, std::optional<IconModel> iconCopy,
                 std::optional<IconModel> iconPaste, std::optional<IconModel> iconEdit,
                 std::optional<IconModel> iconSwitch, bool chronoThermostatState, bool switchState) override;
    kplIGui3dDropDownProController* ModeDropDown() const override { return m_modeDropDown.get(); }
    kplIGui3dDropDownProController* FanSpeedDropDown() const override { return m_fanSpeedDropDown.get(); }
    kplIGui3dDropDownProController* SeasonDropDown() const override { return m_seasonDropDown.get(); }
    kplIGui3dDropDownProController* VerticalVanePositionDropDown() const override {
        return m_verticalVanePosDropDown.get();
    }
    kplIGui3dDropDownProController* HorizontalVanePositionDropDown() const override {
        return m_horizontalVanePosDropDown.get();
    }
    kplIGui3dTavRowScenarioProController* SwitchOnScenario() const override { return m_switchOnScenario.get(); }
    kplIGui3dTavRowScenarioProController* SwitchOffScenario() const override { return m_switchOffScenario.get(); }
    kplIGui3dTavRowSwitchProController* SwitchOnOff() const override { return m_switchOnOff.get(); }
    kplIGui3dTavRowTunerProController* Tuner() const override { return m_tuner.get(); }
    kplIGui3dTavRowChronothermostatProController* Chronothermostat() const override { return m_chronothermostat.get(); }
    kplIGui3dTextProController* TextTemperatureValue() const override { return m_textTemperatureValue.get(); }
    std::string temperatureLabel() const override;
    void set_temperatureLabel(const std::string& value) override;
    bool isTemperatureEnabled() const override { return m_isTemperatureEnabled; }
    void set_isTemperatureEnabled(bool value) override;

    kplIGui3dItem* item() const override { return m_base.item(); }
    kplIGui3dMeshText* text() const override { return m_base.text(); }
    float zHeight() const override { return m_base.zHeight() + m_zHeight; }
    void Update() override;

    // ---- the handlers (the toolkit calls them; tests may too)
    void onScreenChanged(float w, float h);
    void onSizeChanged();
    void onLayerChanged(int layer);
    void onTransparencyChanged(float transparency);
    // Starts (a press) or stops (a release) the repeat routines; nothing once the
    // component is gone.
    void co_Manager(ECommandTuner eCommand);
    // One step of a repeat routine: +1 up, -1 down.
    void repeat_step(int direction);

    // ---- the parts, for the library's own code and tests
    kplIGui3dButtonProController* roundBackground() const { return m_roundBackground.get(); }
    kplIGui3dButtonProController* plusButton() const { return m_plusButton.get(); }
    kplIGui3dButtonProController* minusButton() const { return m_minusButton.get(); }
    kplIGui3dButtonProController* plusButtonGfx() const { return m_plusButtonGfx.get(); }
    kplIGui3dButtonProController* minusButtonGfx() const { return m_minusButtonGfx.get(); }
    kplIGui3dTextProController* textPower() const { return m_textPower.get(); }
    kplIGui3dTextProController* textTemperature() const { return m_textTemperature.get(); }
    kplIGui3dTextProController* textMode() const { return m_textMode.get(); }
    kplIGui3dTextProController* textFanSpeed() const { return m_textFanSpeed.get(); }
    kplIGui3dTextProController* textVerticalVanePos() const { return m_textVerticalVanePos.get(); }
    kplIGui3dTextProController* textHorizontalVanePos() const { return m_textHorizontalVanePos.get(); }
    kplIGui3dTextProController* textSeason() const { return m_textSeason.get(); }
    // The 23 parts (none where a creator failed), in the order they are made.
    std::array<kplIGui3dBaseController*, kParts> parts() const;

private:
    void update_presentation();
    // Lays out the tiles; the height the row takes (0 without tiles).
    float layout_top_row(float W, float t);
    void layout_set_point(float W, float H, float r, float R);
    void layout_drop_downs(float W, float H, float r, float t, float p);
    void on_press(int direction);
    void on_release(int direction);
    void make_touch_area(kplControllerRef<kplIGui3dButtonProController>& area, const char* name, int direction);

    engine::Handle<engine::Component> m_behaviour;
    std::optional<IconModel> m_powerOffIcon;
    std::optional<IconModel> m_powerOnIcon;
    std::optional<IconModel> m_chronoThermostatIcon;
    std::optional<IconModel> m_switchOnOffIcon;
    kplGui3dButtonProController m_base;
    kplControllerRef<kplIGui3dButtonProController> m_roundBackground;
    kplControllerRef<kplIGui3dButtonProController> m_plusButton;
    kplControllerRef<kplIGui3dButtonProController> m_minusButton;
    kplControllerRef<kplIGui3dButtonProController> m_plusButtonGfx;
    kplControllerRef<kplIGui3dButtonProController> m_minusButtonGfx;
    kplControllerRef<kplIGui3dTavRowScenarioProController> m_switchOnScenario;
    kplControllerRef<kplIGui3dTavRowScenarioProController> m_switchOffScenario;
    kplControllerRef<kplIGui3dTavRowSwitchProController> m_switchOnOff;
    kplControllerRef<kplIGui3dDropDownProController> m_modeDropDown;
    kplControllerRef<kplIGui3dDropDownProController> m_fanSpeedDropDown;
    kplControllerRef<kplIGui3dDropDownProController> m_verticalVanePosDropDown;
    kplControllerRef<kplIGui3dDropDownProController> m_horizontalVanePosDropDown;
    kplControllerRef<kplIGui3dDropDownProController> m_seasonDropDown;
    kplControllerRef<kplIGui3dTextProController> m_textPower;
    kplControllerRef<kplIGui3dTextProController> m_textTemperature;
    kplControllerRef<kplIGui3dTextProController> m_textTemperatureValue;
    kplControllerRef<kplIGui3dTextProController> m_textMode;
    kplControllerRef<kplIGui3dTextProController> m_textFanSpeed;
    kplControllerRef<kplIGui3dTextProController> m_textVerticalVanePos;
    kplControllerRef<kplIGui3dTextProController> m_textHorizontalVanePos;
    kplControllerRef<kplIGui3dTextProController> m_textSeason;
    kplControllerRef<kplIGui3dTavRowChronothermostatProController> m_chronothermostat;
    kplControllerRef<kplIGui3dTavRowTunerProController> m_tuner;
    bool m_isTemperatureEnabled = true;
    // The temperature caption's font size as laid out, and the width it may take inside the
    // disc (0 before the first layout).
    float m_captionFontSize = 0;
    float m_captionRoom = 0;
    float m_zHeight = 0;
};
