#pragma once
// kplRuvoWThermostat: a wall thermostat ("w-thermostat"): the room temperature as a
// short text in the middle of its icon (TemperatureText), from the one link the
// component binds. It carries a link for each value a wall thermostat offers and a
// classic climate panel, created hidden; only the temperature link is ever bound, the
// others and their handlers do nothing, the panel is never opened, the widget never
// writes to the server and takes no taps of its own.
//
// The waiting look (icon at alpha 0.25, the text as it is) shows while a bound link
// waits for its first answer; a component that is not interactive keeps the disabled
// colour instead. Neither refresh changes the text; it is drawn in the colour of the
// icon under it (white on a coloured circle).
#include "floorplan/widgets/kplRuvoWidgetFrame.h"
#include "toolkit/core/kplControllerRef.h"

class kplIGui3dClimaController;

class kplRuvoWThermostat final : public kplRuvoWidgetFrame {
public:
    kplRuvoWThermostat();

    kplRuvoParameterController& ruvoTemperature() { return _ruvoTemperature; }
    kplRuvoParameterController& ruvoSetPoint() { return _ruvoSetPoint; }
    kplRuvoParameterController& ruvoTimedThermostat() { return _ruvoTimedThermostat; }
    kplRuvoParameterController& ruvoSeason() { return _ruvoSeason; }
    kplRuvoParameterController& ruvoFanSpeed() { return _ruvoFanSpeed; }
    kplRuvoParameterController& ruvoMode() { return _ruvoMode; }
    kplRuvoParameterController& ruvoWorkStatus() { return _ruvoWorkStatus; }
    kplRuvoParameterController& ruvoSpeed() { return _ruvoSpeed; }
    kplRuvoParameterController& ruvoHumidity() { return _ruvoHumidity; }
    ::kplIGui3dClimaController* widget() const { return _widget.get(); }

    // The text shown for a received value's text: empty clears, "n.d." stays; a text
    // that begins with a number shows its whole-number part, cut toward zero, and "°"
    // (21.5 "21°", -12.5 "-12°", 100 "100°", 7.5 "7°", "23.0 °C" "23°"); any other text
    // its first two characters and "°".
    static std::string TemperatureText(const std::string& value);

protected:
    void on_created() override;
    void kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) override;
    void on_first_frame() override { refresh_gui(); }
    void refresh_gui() override;
    void refresh_status() override;
    void waiting_state() override;

private:
    kplRuvoParameterController* waiting_link();

    kplRuvoParameterController _ruvoTemperature, _ruvoSetPoint, _ruvoTimedThermostat, _ruvoSeason, _ruvoFanSpeed,
        _ruvoMode, _ruvoWorkStatus, _ruvoSpeed, _ruvoHumidity;
    kplControllerRef<::kplIGui3dClimaController> _widget;
    std::vector<kpl::ScopedConnection> m_own;
};
