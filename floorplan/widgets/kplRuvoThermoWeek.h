#pragma once
// kplRuvoThermoWeek: the week program of a thermostat ("timed-thermostat", see
// kplRuvoWeekProgram), edited on the classic weekly tuner that opens across the screen
// on the day of the week of the clock when the host is tapped (view modes Classic,
// Modal and Hidden; never read-only). The host shows icon look 1 while the program runs
// and look 0 while it is manual; looks 0 to 4 dress the tuner's off, on, copy, paste
// and edit buttons (the icon in place of the caption).
//
// Closing the editor (a tap beside it) sends the whole program once, and only when the
// user changed it against the program last received: a moved slider (only the days
// whose sliders were moved change) or a mode the on and off buttons left different
// (a received running mode 2 counts as running). Nothing is sent before a whole program
// has arrived, so the server's program is never overwritten with defaults: until then
// the tuner's title reads "Waiting data..." in place of the component's name. A program
// that arrives while the editor is open replaces the week and the hours shown. Until
// the server answers, each closing that still differs sends again.
#include "floorplan/widgets/kplRuvoWeekProgram.h"
#include "floorplan/widgets/kplRuvoWidgetFrame.h"
#include "toolkit/core/kplControllerRef.h"

class kplIGui3dTunerWeekController;
class kplIGui3dMesh;

class kplRuvoThermoWeek final : public kplRuvoWidgetFrame {
public:
    kplRuvoThermoWeek();

    ::kplIRuvoParameterController* kplIRuvoParameterController() { return &_ruvoController; }
    ::kplIGui3dTunerWeekController* kplIGui3dTunerWeekController() const { return _tunerWeek.get(); }
    // The program last received.
    const kplRuvoWeekProgram& program() const { return _program; }
    // The text of an hour slider's value: one decimal, no suffix.
    static std::string kpl_OnFormatSliderValue(float value);

protected:
    void on_created() override;
    void kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) override;
    void kpl_OnClicked(const kplSelectionManager::SelectionDataPtr& data) override;
    int state_index() const override;

private:
    void kpl_OnLostFocus();
    void kpl_onModeChange(int state);
    void kpl_OnSaveCurrentState(kplIGui3dMesh* mesh, int id);
    void send_all_data();
    bool is_data_equal();
    // The tuner's title: "Waiting data..." until a whole program has come, then the
    // component's name.
    void show_title();

    kplRuvoParameterController _ruvoController;
    kplControllerRef<::kplIGui3dTunerWeekController> _tunerWeek;
    kplRuvoWeekProgram _program;
    std::vector<kpl::ScopedConnection> m_own;
};
