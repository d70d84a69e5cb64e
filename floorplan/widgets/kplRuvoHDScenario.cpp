#include "floorplan/widgets/kplRuvoHDScenario.h"

#include "toolkit/core/kplIGui3dItem.h"

kplRuvoHDScenario::kplRuvoHDScenario()
    : kplRuvoScenarioFrame(Steps{EHostInput::Clicks, true, ERefresh::Status, ERefresh::Status, false}) {
    bind_link(_ruvoController);
}

void kplRuvoHDScenario::on_created() {
    // The box offers the icon states, so that a choice in Modal view mode can start the
    // scenario (a box with its title alone could not).
    m_saved = create_choice_box();
}

void kplRuvoHDScenario::on_first_frame() {
    _controller.FitAndClose();
    refresh_gui();
}

void kplRuvoHDScenario::kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) {
    _value = ValueAsByte(frame);
    refresh_status();
}

void kplRuvoHDScenario::refresh_gui() {
    restore_look();
    icon_refresh(_value);
    opaque_icon();
    visibility_refresh();
}
