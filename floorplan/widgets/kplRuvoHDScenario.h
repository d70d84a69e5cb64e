#pragma once
// kplRuvoHDScenario: the scenario start button of the floor-plan map ("scenario" without
// ghosts). Each activation writes 1 to its byte parameter, even when 1 is already shown:
// a click in Classic or Hidden view mode, or in Modal view mode a choice in its box,
// which holds one button per icon state (copied as the icon saves them) and stays open
// while the chosen button's highlight fades in about 1/3 s. The icon shows the state of
// the value the server reports; other view modes write and show nothing. The waiting
// look dims the icon only.
#include "floorplan/widgets/kplRuvoScenarioFrame.h"

class kplRuvoHDScenario final : public kplRuvoScenarioFrame {
public:
    kplRuvoHDScenario();

    ::kplIRuvoParameterController* kplIRuvoParameterController() { return &_ruvoController; }
    std::uint8_t value() const { return _value; }
    kplIGui3dButtonsBoxController* choiceBox() const { return _controller.box(); }

protected:
    void on_created() override;
    void kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) override;
    void on_first_frame() override;
    void refresh_gui() override;

private:
    kplRuvoButtonsBox& choice_box() override { return _controller; }
    void activate() override { set_value(1); }
    void set_value(std::uint8_t v) { set_value_written(_ruvoController, _value, v); }

    kplRuvoParameterController _ruvoController;
    kplRuvoButtonsBox _controller;
    std::uint8_t _value = 0;
    kpl::ScopedConnection m_saved;
};
