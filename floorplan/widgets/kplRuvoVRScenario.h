#pragma once
// kplRuvoVRScenario: the on/off scenario of the floor-plan map ("scenario" with ghosts or
// the ghost gateway). A tap in Classic or Hidden view mode, or a choice in its Modal
// box (one button per icon state; the box stays open and the chosen button's highlight
// fades in about 1/3 s), toggles its byte parameter (0 becomes 1, any other value 0) and
// sends it when it changed; the icon shows the state of the value and, while the value
// is 1, pulses (its alpha swings between 1 and 0 once a second). The waiting look dims
// the icon only.
//
// Mend: the pulse runs once, however often the value 1 is refreshed (three frames of 1
// run one pulse, not three side by side); a refresh at 0 stops it; an icon that is not
// active in the hierarchy neither starts nor stops it.
#include "floorplan/widgets/kplRuvoScenarioFrame.h"

class kplRuvoVRScenario final : public kplRuvoScenarioFrame {
public:
    kplRuvoVRScenario();

    ::kplIRuvoParameterController* kplIRuvoParameterController() { return &_ruvoController; }
    std::uint8_t value() const { return _value; }
    kplIGui3dButtonsBoxController* choiceBox() const { return _btnBox.box(); }

protected:
    void on_created() override;
    void kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) override;
    void on_first_frame() override;
    void refresh_gui() override;

private:
    kplRuvoButtonsBox& choice_box() override { return _btnBox; }
    void activate() override { set_value(toggled()); }
    void set_value(std::uint8_t v);
    std::uint8_t toggled() const { return _value == 0 ? 1 : 0; }

    kplRuvoParameterController _ruvoController;
    kplRuvoButtonsBox _btnBox;
    std::uint8_t _value = 0;
    kpl::ScopedConnection m_saved;
};
