#pragma once
// chronothermostatMVController: binds a TimedThermostat node (a mode byte and a week
// programme of 168 hourly set-points, index day x 24 + hour) to its chronothermostat row
// and to the week pop-up that the row's picture button opens.
//
// The row's switch shows the mode and sets it (on is mode 1, off mode 0); every app-side
// change sends the whole value (673 bytes: the mode, then the 168 set-points) while the
// row's feedback bar shows until the server answers. How a mode or a stored text becomes
// the on/off state:
//   construction, reload, pop-up opening   mode 1 on, 0 off, others leave the row
//   server value (row and open panel)      mode 0 off, any other on
//   week-timer event listed in the panel   an integer 0..255, not 0 on; 0 off
//   forced-timer and calendar entry read   exactly "1" on, any other text off
//   entry added by the user                the node's mode 1 on, any other off
//
// The week pop-up (on the pop-up layer at depth -1) holds the week panel: its switch
// writes the mode at once; the hours and a pasted week travel with the programme when
// the pop-up closes, and only when the programme differs from the one the panel was
// given at opening, so opening and closing never reverts a programme that the server
// changed meanwhile. While it is open a server value changes the panel's switch, a
// server programme replaces the set-points shown (the hours the user changed keep the
// user's set-points), and every app-side change goes to the server twice (this
// controller's two listeners).
//
// What a server value and the node's rules show on the row waits while its list keeps
// the row out of view and shows when it comes into view (vnRowOutOfView); the open
// week panel shows a server value at once.
//
// Until a whole programme has come from the server the node holds zeros, not a
// programme, and the value on the wire is always the whole programme: the row shows
// its feedback bar, the week panel shows its waiting look, and neither the switches nor
// the closing write anything (a switch tapped meanwhile goes back to the node's mode).
// A programme that arrives while the pop-up is open ends the waiting look.
//
// In the edit modes a tap on the row opens the week-timer, forced-timer and
// timer-calendar editors and the interface editor (vnActuatorEditOptions), with
// chronothermostat row copies; Favorites opens nothing and the confirm-action bar is
// never touched.
//
// Destroy releases every handler it added (node, row, edit mode, reload event, tunnel,
// panels), closes the pop-up without writing its programme (hiding the pop-up layer
// unless the row sits in a container shown on that layer) and may run twice. Main
// thread only.
#include "controllers/actuators/IBaseMVController.h"
#include "controllers/actuators/vnActuatorEditOptions.h"
#include "controllers/actuators/vnRowOutOfView.h"
#include "platform/Delegate.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplControllerRef.h"

#include <optional>
#include <string>
#include <vector>

class kplIGui3dTavChronothermostatProController;
class kplIGui3dTavPopUpProController;
class kplIGui3dTavRowChronothermostatProController;
class vnISceneController;

namespace kpl::Ruvo {
class ITavClientController;
}
namespace kpl::Stage {
class ResourcesManager;
}

class chronothermostatMVController final : public IBaseMVController, private vnActuatorEditOptions::IHost {
public:
    chronothermostatMVController(kpl::Ruvo::SceneGraph::TimedThermostat* chronothermostatNode,
                                 kpl::Ruvo::ITavClientController* tav,
                                 kplIGui3dTavRowChronothermostatProController* chronothermostatGfx,
                                 const kpl::Stage::ResourcesManager* m_resources,
                                 std::optional<kpl::Ruvo::SceneGraph::Icon> popUpIcon,
                                 std::optional<IconModel> iconSwitch, bool isListViewCmp,
                                 vnISceneController* vnSceneController);
    ~chronothermostatMVController() override;
    chronothermostatMVController(const chronothermostatMVController&) = delete;
    chronothermostatMVController& operator=(const chronothermostatMVController&) = delete;

    void Destroy() override;
    void UpdatePresentation() override;
    std::string referenceID() const override;
    kplIGui3dBaseController* baseGfx() const override;
    kpl::Ruvo::SceneGraph::Base* nodeBase() const override;

    kpl::Ruvo::SceneGraph::TimedThermostat* ChronoThermostatNode() const { return m_node; }
    kpl::Ruvo::ITavClientController* Tav() const { return m_tav; }
    kplIGui3dTavRowChronothermostatProController* ChronoThermostatGfx() const { return m_gfx; }
    bool isValid() const { return m_node && m_tav && m_gfx; }

    // The open week pop-up and its panel (none while closed).
    kplIGui3dTavPopUpProController* popUp() const { return m_popUp.get(); }
    kplIGui3dTavChronothermostatProController* weekPanel() const { return m_panel.get(); }
    // The switch record, as given or as the last opening built it.
    const std::optional<IconModel>& iconSwitch() const { return m_iconSwitch; }
    vnActuatorEditOptions& options() { return m_options; }

    // A chronothermostat row like this one (label, icon, value) in summary style without
    // background; its holder destroys it. None without a row.
    kplIGui3dTavRowChronothermostatProController* CloneComponent() const;

    // The on/off state of a mode shown at construction, reload and opening (none: the
    // row stays as it is).
    static std::optional<bool> StateOfMode(int mode);
    // A week-timer event's value text: an integer 0..255; none for anything else.
    static std::optional<bool> StateOfEventValue(const std::string& text);

private:
    void construct();
    void onValueChangeCallback(kpl::Ruvo::SceneGraph::Base* sender, kpl::Ruvo::SceneGraph::EChanger changer);
    void onGuiBehaviourChangeCallback(kpl::Ruvo::SceneGraph::Base* sender);
    // A server value on the row: the waiting look and the mode.
    void show_answer();
    void onBuildOptions();
    void on_row_value();
    void open_pop_up();
    void onPopUpValueChangeCallback(kpl::Ruvo::SceneGraph::Base* sender, kpl::Ruvo::SceneGraph::EChanger changer);
    void on_state();
    void show_arrived_programme(kplIGui3dTavChronothermostatProController& panel);
    void on_close();
    // The row's waiting look: an answer awaited, or no programme from the server yet.
    bool is_waiting() const;
    // True (and logged) when the node has no programme from the server, so `what` may
    // not be written: the value on the wire is always the whole programme.
    bool refuse_without_programme(const char* what) const;
    void on_reload();
    // Destruction's close: no programme written, the close handler cleared.
    void discard_pop_up();
    void show_mode_on_row();

    // vnActuatorEditOptions::IHost
    kplGui3dTavRowProController* baseRow() const override;
    kplIGui3dBaseController* rowGfx() const override;
    void set_rowTimerMode(bool on) override;
    void set_confirmActionBarVisible(bool on) override;
    float EventEditorWidth() const override;
    void FillEventLine(kplIGui3dTavEventSummaryProController& line, const std::string& value) override;
    std::optional<std::string> EventValueText(const kplIGui3dTavEventSummaryProController& line) override;
    void FillForceTimerRow(kplIGui3dTavRowForceTimerProController& row, const std::string* entryValue) override;

    kpl::Ruvo::SceneGraph::TimedThermostat* m_node = nullptr;
    kpl::Ruvo::ITavClientController* m_tav = nullptr;
    kplIGui3dTavRowChronothermostatProController* m_gfx = nullptr;
    const kpl::Stage::ResourcesManager* m_resources = nullptr;
    std::optional<kpl::Ruvo::SceneGraph::Icon> m_popUpIcon;
    std::optional<IconModel> m_iconSwitch;
    bool m_isListViewCmp = false;
    vnActuatorEditOptions m_options;
    vnRowOutOfView m_outOfView;

    kplControllerRef<kplIGui3dTavPopUpProController> m_popUp;
    kplControllerRef<kplIGui3dTavChronothermostatProController> m_panel;
    // The programme the panel was given at opening, or the server's since then.
    std::vector<float> m_openedWeek;

    kpl::ScopedConnection m_reloadConnection;
    kpl::ScopedConnection m_popUpValueConnection;
    std::vector<kpl::ScopedConnection> m_connections;
};
