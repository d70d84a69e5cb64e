#pragma once
// kplRuvoTuner: the set-point widget of the floor-plan map ("tuner"): a float parameter
// set through a classic tuner (-, a slider with its label, +). A tap opens the tuner on
// the icon (Classic, Hidden) or in the middle of the screen (Modal), drawn at world
// scale 1 either way; KeepOpened shows
// it in the icon's place for good (taking input only while the look is interactive and
// not read-only); the other modes open nothing. A release of the slider and a click of
// + or - write the tuner's value when it differs from the value last set or received;
// every such set is recorded while the scene records. With update-on-change the
// slider's every change writes too (a press, a move, each step of + and -).
//
// A received value sets the tuner (held to its range) but writes nothing back, with
// update-on-change as well: the widget's own setting of the tuner is no user change, so
// a server value above the maximum shows the maximum and stays the server's until the
// user moves the tuner. The icon is saved state 0; saved states 1 and 3 dress - and +.
// Without a state 0 nothing takes the waiting look back.
#include "floorplan/widgets/kplRuvoWidgetFrame.h"
#include "toolkit/classic/kplIGui3dSliderController.h"
#include "toolkit/classic/kplIGui3dTunerController.h"

class kplRuvoTuner final : public kplRuvoWidgetFrame {
public:
    kplRuvoTuner();

    ::kplIRuvoParameterController* kplIRuvoParameterController() { return &_ruvoController; }
    ::kplIGui3dTunerController* kplIGui3dTunerController() const { return _tuner.get(); }
    float value() const { return _value; }

    // Writes on every change the slider reports (true), or only on a release or a click
    // (false). Subscribes once however often it is switched on.
    void kplSetUpdateOnChange(bool bUpdateOnChange);
    // The send step: a changed value is written; every call is recorded while recording.
    void set_value(float value) { set_value_changed(_ruvoController, _value, value); }

    // The label of "digits": the value with `digits` decimals, a blank and the tuner's
    // suffix as it is when the text is made.
    static kplSliderFormatInfoCallback DigitsLabel(int digits, const ::kplIGui3dTunerController& tuner);

protected:
    void on_created() override;
    void kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) override;
    void kpl_OnClicked(const kplSelectionManager::SelectionDataPtr& data) override;
    void waiting_state() override;
    void refresh_gui() override;

private:
    void _on_change(float value);
    void kpl_OnLostFocus();
    void kpl_OnClickedAddSub();
    void kpl_OnUp();
    void kpl_OnSaveCurrentState(int state);
    void set_tuner_interactive(bool on);

    kplRuvoParameterController _ruvoController;
    kplControllerRef<::kplIGui3dTunerController> _tuner;
    float _value = 0;
    bool m_fromServer = false; // the widget itself is setting the tuner
    bool m_dimmedNow = false;  // the waiting look is on
    std::vector<kpl::ScopedConnection> m_connections;
    kpl::ScopedConnection m_onChange;
};
