/*
 * Sends a one-byte scenario value and shows it as the icon's state, pulsing included; user choices
 * and received frames both end in a status refresh.
 */
#include "floorplan/widgets/kplRuvoVRScenario.h"

#include "toolkit/core/kplIGui3dItem.h"

kplRuvoVRScenario::kplRuvoVRScenario()
    : kplRuvoScenarioFrame(Steps{EHostInput::Clicks, true, ERefresh::Status, ERefresh::Status, false}) {
    bind_link(_ruvoController);
}

void kplRuvoVRScenario::on_created() { m_saved = create_choice_box(); }

void kplRuvoVRScenario::on_first_frame() {
    _btnBox.FitAndClose();
    refresh_gui();
}

void kplRuvoVRScenario::set_value(std::uint8_t v) {
    // An unchanged value is dropped here, so repeating it sends nothing.
    if (v == _value) return;
    _value = v;
    _ruvoController.SendValue(v);
    refresh_status();
}

void kplRuvoVRScenario::kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) {
    _value = ValueAsByte(frame);
    refresh_status();
}

void kplRuvoVRScenario::refresh_gui() {
    restore_look();
    icon_refresh(_value);
    opaque_icon();
    refresh_pulse(_value);
    visibility_refresh();
}
