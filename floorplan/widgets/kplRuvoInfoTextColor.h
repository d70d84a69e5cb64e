#pragma once
// kplRuvoInfoTextColor: a display widget of the floor-plan map ("info-text") that shows
// a byte parameter as the icon, text and text colour saved for that value (the factory
// saves one text look per icon state). The text sits below the icon; TextOnly shows the
// text alone from the upper left. It takes no taps; Hidden or a hiding rule deactivates
// the host; the interactive rule is not applied.
#include "floorplan/widgets/kplRuvoWidgetFrame.h"

class kplRuvoInfoTextColor final : public kplRuvoWidgetFrame {
public:
    kplRuvoInfoTextColor();

    ::kplIRuvoParameterController* kplIRuvoParameterController() { return &_ruvoController; }
    std::uint8_t value() const { return _value; }

protected:
    void kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) override;
    int state_index() const override { return _value; }
    void refresh_gui() override;

private:
    kplRuvoParameterController _ruvoController;
    std::uint8_t _value = 0;
};
