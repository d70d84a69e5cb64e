#pragma once
// kplRuvoScenarioFrame: the widget frame of the floor-plan scenarios with a choice box
// (start, on/off and remote scenario). The box, made under the widget, offers the icon's
// states: a button like the host each time the host's mesh saves a look. A click on a
// widget that is not read-only clears the box's selection, runs the widget's click
// action in Classic or Hidden view mode or opens the box in the middle of the screen in
// Modal view mode, and gives the box its blurred look. A choice in the box activates the
// scenario, stops the widget's routines and fades the chosen button's highlight; a tap
// beside it closes it and redraws. An error in either is logged with the widget's name.
//
// The on/off and remote scenarios pulse while their value is 1: refresh_pulse starts one
// pulse of the icon's alpha (however often 1 is refreshed) and a refresh at 0 stops it;
// an icon that is not active in the hierarchy neither starts nor stops it.
#include "floorplan/widgets/kplRuvoButtonsBox.h"
#include "floorplan/widgets/kplRuvoWidgetFrame.h"

#include <cstdint>

class kplRuvoScenarioFrame : public kplRuvoWidgetFrame {
public:
    // The pulse routine running now (empty: none).
    engine::RoutineRef pulse() const { return IsRoutineRunning(m_pulse) ? m_pulse : engine::RoutineRef{}; }

    static constexpr const char* kPulse = "co_pulse_alpha";
    static constexpr float kPulseSpeed = 2.0f;

protected:
    using kplRuvoWidgetFrame::kplRuvoWidgetFrame;

    // The widget's choice box.
    virtual kplRuvoButtonsBox& choice_box() = 0;
    // A choice in the box.
    virtual void activate() = 0;
    // A click in Classic or Hidden view mode: the choice's activation unless the widget
    // gives its own.
    virtual void click_action() { activate(); }

    // The creation step of the box; the connection holds its look follower.
    [[nodiscard]] kpl::ScopedConnection create_choice_box();
    void kpl_OnClicked(const kplSelectionManager::SelectionDataPtr& data) override;
    void kpl_OnBox_Select(kplIGui3dButtonController* button, int id);
    void kpl_OnLostFocus();
    // The icon drawn opaque (after the look of its state).
    void opaque_icon();
    // `value` is the widget's own value, which the running pulse keeps reading.
    void refresh_pulse(const std::uint8_t& value);

private:
    engine::RoutineRef m_pulse;
};
