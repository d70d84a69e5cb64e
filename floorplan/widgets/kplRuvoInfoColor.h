#pragma once
// kplRuvoInfoColor: a display widget of the floor-plan map ("info-color") that shows a
// byte parameter as the look of its icon: the icon state saved for the value, and for
// the values 0 and 1 of a state that is not coloured the colours kplColor0 and
// kplColor1 (from the component's "color-0" and "color-1"). It takes no taps; Hidden or
// a hiding rule deactivates the host; the interactive rule is not applied.
#include "engine/Color.h"
#include "floorplan/widgets/kplRuvoWidgetFrame.h"

class kplRuvoInfoColor final : public kplRuvoWidgetFrame {
public:
    kplRuvoInfoColor();

    ::kplIRuvoParameterController* kplIRuvoParameterController() { return &_ruvoController; }
    engine::Color kplColor0() const { return m_kplColor0; }
    void set_kplColor0(const engine::Color& c) { m_kplColor0 = c; }
    engine::Color kplColor1() const { return m_kplColor1; }
    void set_kplColor1(const engine::Color& c) { m_kplColor1 = c; }
    std::uint8_t value() const { return _value; }

protected:
    void kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) override;
    int state_index() const override { return _value; }
    void refresh_gui() override;

private:
    kplRuvoParameterController _ruvoController;
    engine::Color m_kplColor0{1, 1, 1, 1};
    engine::Color m_kplColor1{1, 1, 1, 1};
    std::uint8_t _value = 0;
};
