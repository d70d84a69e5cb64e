#pragma once
// kplRuvoTime: the read-only date and time of the floor-plan map ("time"). Its text
// parameter carries a JSON object of six whole numbers, "y", "ym", "md", "h", "m" and
// "s" (year, month, day, hour, minute, second; -1 takes that part of the device's local
// date and time, read once when the frame arrives), shown in the general pattern "g" of
// the text mesh's locale. An empty value shows nothing; a value that is no JSON object
// is shown as it is; an object with a missing or fractional member, or an impossible
// date, shows nothing; every failure is logged. It takes no taps and has no waiting
// look; Classic, Modal and TextOnly show the text alone (no icon state, no circle).
#include "floorplan/widgets/kplRuvoWidgetFrame.h"
#include "platform/Clock.h"

class kplRuvoTime final : public kplRuvoWidgetFrame {
public:
    kplRuvoTime();

    ::kplIRuvoParameterController* kplIRuvoParameterController() { return &_ruvoController; }
    // The clock "now" is read from (the default clock when none).
    void set_clock(const platform::IClock* clock) { m_clock = clock; }

    // The text shown for a received value (see above), now read from `clock`.
    static std::string TimeText(const std::string& value, const platform::IClock& clock);

protected:
    void kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) override;
    void on_first_frame() override;
    void waiting_state() override {}
    void refresh_gui() override;

private:
    kplRuvoParameterController _ruvoController;
    const platform::IClock* m_clock = nullptr;
};
