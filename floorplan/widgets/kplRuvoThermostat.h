#pragma once
// kplRuvoThermostat: the set-point of a thermostat ("thermostat"), a float edited on a
// classic tuner ("-", slider, "+"; suffix "°C", 5 to 40 in steps of 0.5 unless the
// component says otherwise) that opens, drawn at scale 1 in front of the map and its
// dock, when the host is tapped: over the host in the view modes Classic and Hidden (an
// invisible host still takes the tap), in the middle of the screen in Modal, not at all in the other modes or
// read-only. Every
// "+" or "-" and every release of the slider on a new value is sent at once and dims
// the host until the server answers; a value equal to the one kept is not sent again,
// yet is still recorded while the scene records. Before the first value has come from
// the server nothing is sent or recorded (the tuner would move a default, not the
// server's set-point): the host keeps its waiting look (also after the first frame and
// after a closing) and the tuner goes back to what it showed. Closing (a tap beside the tuner)
// sends nothing and gives the host its look back. Icon looks 1 and 3 dress "-" and "+".
// The host text is never touched.
#include "floorplan/widgets/kplRuvoWidgetFrame.h"
#include "toolkit/core/kplControllerRef.h"

class kplIGui3dTunerController;
class kplIGui3dMesh;

class kplRuvoThermostat final : public kplRuvoWidgetFrame {
public:
    kplRuvoThermostat();

    ::kplIRuvoParameterController* kplIRuvoParameterController() { return &_ruvoController; }
    kplRuvoParameterController& link() { return _ruvoController; }
    ::kplIGui3dTunerController* kplIGui3dTunerController() const { return _tuner.get(); }
    float value() const { return _value; }
    // Applies a value the user chose (see above).
    void set_value(float value);

protected:
    void on_created() override;
    void kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) override;
    void kpl_OnClicked(const kplSelectionManager::SelectionDataPtr& data) override;
    // Until the first value has come the host keeps its waiting look.
    void on_first_frame() override { refresh_status(); }

private:
    void kpl_OnLostFocus();
    void kpl_OnSaveCurrentState(kplIGui3dMesh* mesh, int id);

    kplRuvoParameterController _ruvoController;
    kplControllerRef<::kplIGui3dTunerController> _tuner;
    float _value = 0;
    bool _hasValue = false; // a value has come from the server
    std::vector<kpl::ScopedConnection> m_own;
};
