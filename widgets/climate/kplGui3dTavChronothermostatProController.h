#pragma once
// kplGui3dTavChronothermostatProController: the week chronothermostat panel (see
// kplIGui3dTavChronothermostatProController). A composed panel button is the panel's body
// (it never restyles itself); in front of it, from the top: the week-day selector
// (vnFactory::CreateDay) half a row high, the list ("list", tavBackgroundColorB, its
// scroll bar shown, no border) of the 24 hour sliders (vnFactory::
// CreateChronothermostatSlider, labelled "00" to "23"), and the bottom bar
// ("_containerSwitch", tavBackgroundColorA, 0.8 row high) with the switch
// ("buttomContainer") in its middle and the edit ("editButton"), copy ("copyButton") and
// paste ("pasteButton") buttons, squares of the bar's height, at its right end.
//
// The switch shows the atlas icon "circle" of the skin's tavIcons until its record is
// given; copy and paste show their picture in tavSelectionColor while pressed; the edit
// button is tavSelectionColor during a multi-day edit, white otherwise.
//
// The layout has no case by orientation: it follows the size the owner gives the panel.
// Built by onAwake (from its shell, kplGui3dTavChronothermostatPro); laid out on Update,
// on size and screen changes; main thread only.
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "widgets/climate/kplIGui3dTavChronothermostatProController.h"

#include <array>
#include <vector>

namespace engine {
class Component;
}

class kplIGui3dButtonProController;
class kplIGui3dListProController;
class kplIGui3dTavChronothermostatSliderProController;
class kplIGui3dTavDaysProController;

class kplGui3dTavChronothermostatProController final : public kplIGui3dTavChronothermostatProController {
public:
    static constexpr int kDays = 7;
    static constexpr int kHours = 24;

    kplGui3dTavChronothermostatProController();
    ~kplGui3dTavChronothermostatProController() override;
    kplGui3dTavChronothermostatProController(const kplGui3dTavChronothermostatProController&) = delete;
    kplGui3dTavChronothermostatProController& operator=(const kplGui3dTavChronothermostatProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Ends the base button; the parts are children of its item and go with it.
    void onDestroy();

    kplIGui3dItem* item() const override { return m_base.item(); }
    kplIGui3dMeshText* text() const override { return m_base.text(); }
    float zHeight() const override { return m_base.zHeight() + m_zHeight; }
    void Update() override;

    float valueMin() const override { return m_valueMin; }
    void set_valueMin(float value) override;
    float valueMax() const override { return m_valueMax; }
    void set_valueMax(float value) override;
    float valueStep() const override { return m_valueStep; }
    void set_valueStep(float value) override;
    void SetValue(const std::vector<float>& values) override;
    void SetValue(bool newState) override;
    std::vector<float> GetTemperaturesValue() const override;
    bool GetStateValue() const override { return m_switchState; }
    kplGui3dTavChronothermostatTemperaturesChangeProEvent& onTemperaturesChangeCallback() override {
        return m_onTemperaturesChangeCallback;
    }
    void set_onTemperaturesChangeCallback(const kplGui3dTavChronothermostatTemperaturesChangeProEvent& h) override {
        m_onTemperaturesChangeCallback = h;
    }
    kplGui3dTavChronothermostatTemperatureChangeProEvent& onTemperatureChangeCallback() override {
        return m_onTemperatureChangeCallback;
    }
    void set_onTemperatureChangeCallback(const kplGui3dTavChronothermostatTemperatureChangeProEvent& h) override {
        m_onTemperatureChangeCallback = h;
    }
    kplGui3dTavChronothermostatStateChangeProEvent& onStateChangeCallback() override { return m_onStateChangeCallback; }
    void set_onStateChangeCallback(const kplGui3dTavChronothermostatStateChangeProEvent& h) override {
        m_onStateChangeCallback = h;
    }
    void SetIcon(std::optional<IconModel> iconEdit, std::optional<IconModel> iconCopy,
                 std::optional<IconModel> iconPaste, std::optional<IconModel> iconSwitch) override;
    bool isWaiting() const override { return m_waiting; }
    void set_isWaiting(bool waiting) override;

    std::string label() const { return m_base.label(); }
    void set_label(const std::string& value) { m_base.set_label(value); }
    // Gives the i-th hour slider the set-point of hour i of `day` (0 to 6; another day
    // does nothing).
    void RefreshSliders(int day);

    // The parts and the shown day, for the library's own code and tests.
    int currentDay() const { return m_currentDay; }
    kplIGui3dTavDaysProController* days() const { return m_days.get(); }
    kplIGui3dButtonProController* containerSwitch() const { return m_containerSwitch.get(); }
    kplIGui3dButtonProController* switchButton() const { return m_switch.get(); }
    kplIGui3dButtonProController* copyButton() const { return m_copyButton.get(); }
    kplIGui3dButtonProController* pasteButton() const { return m_pasteButton.get(); }
    kplIGui3dButtonProController* editButton() const { return m_editButton.get(); }
    kplIGui3dListProController* list() const { return m_list.get(); }
    // The slider of an hour (0 to 23; none outside).
    kplIGui3dTavChronothermostatSliderProController* hourSlider(int hour) const;

    // The handlers of the parts.
    void onDayChange(kplIGui3dTavDaysProController* sender);
    void onSwitchTap();
    void onHourRelease(kplIGui3dTavChronothermostatSliderProController* slider);
    void onEditTap();
    void onCopy();
    void onPaste();

private:
    using Day = std::array<float, kHours>;

    kplControllerRef<kplIGui3dButtonProController> make_bar_button(const char* name, float depth);
    void show_look(kplIGui3dButtonProController* button, const std::optional<IconModel>& icon, bool selected);
    void show_pressed(kplIGui3dButtonProController* button, const std::optional<IconModel>& icon, bool pressed);
    void give_range();
    void update_presentation();
    void apply_layer(int layer);
    void apply_transparency(float t);

    kplGui3dButtonProController m_base;
    kplControllerRef<kplIGui3dTavDaysProController> m_days;
    kplControllerRef<kplIGui3dButtonProController> m_containerSwitch;
    kplControllerRef<kplIGui3dButtonProController> m_copyButton;
    kplControllerRef<kplIGui3dButtonProController> m_pasteButton;
    kplControllerRef<kplIGui3dButtonProController> m_editButton;
    kplControllerRef<kplIGui3dButtonProController> m_switch;
    kplControllerRef<kplIGui3dListProController> m_list;
    // in list order, hour 0 first
    std::vector<kplControllerRef<kplIGui3dTavChronothermostatSliderProController>> m_sliders;
    // seven days of 24 set-points from the start, so that every operation has a week
    std::vector<Day> chrValues;
    bool m_switchState = false;
    bool m_waiting = false;
    int m_currentDay = 0;
    std::optional<IconModel> m_iconEdit, m_iconCopy, m_iconPaste, m_iconSwitch;
    kplGui3dTavChronothermostatTemperaturesChangeProEvent m_onTemperaturesChangeCallback;
    kplGui3dTavChronothermostatTemperatureChangeProEvent m_onTemperatureChangeCallback;
    kplGui3dTavChronothermostatStateChangeProEvent m_onStateChangeCallback;
    float m_valueMin = 0;
    float m_valueMax = 1;
    float m_valueStep = 0.1f;
    float m_zHeight = 0;
};
