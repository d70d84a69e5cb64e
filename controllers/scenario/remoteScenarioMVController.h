#pragma once
// remoteScenarioMVController: binds a recorded scenario (RemoteScenario node) to its
// recorded-scenario row in both directions. The row's tap, long press and record button
// become state changes of the node, which prepares the logic command that the server
// client sends (nothing goes out in Recording or Unknown); the node's state, play mode,
// waiting flag, timer flag and visibility show on the row (state, waiting flag and the
// node's rules, while its list keeps the row out of view, when it comes into view:
// vnRowOutOfView). While the node records, the app-wide edit mode and the home button are
// in Recording.
//
// The row's list panel shows the recorded steps as recorded-item rows
// (CreateGfxComponent); closing it saves the list: the node's steps in order, each step
// shown in the panel with its item's edited value and delay, the steps whose item the
// user removed dropped, and every step that had no item (a step kept as it came among
// them) carried over unchanged. Nothing is sent when no server list filled the panel,
// when that list was read only in part, or when the user changed nothing. A save that
// fails is logged and told to the user in the app message box. The panel's camera
// button asks the server's RemoteScenario plug-in for a snapshot.
//
// The edit modes are those of vnActuatorEditOptions with the node itself as the node
// whose week timers are edited: every week-timer event and every forced-timer and
// timer-calendar entry carries "1" (play); the row copies inside the editors are
// CloneComponent copies shown stopped. Favorites opens nothing.
//
// A recording may end away from its row (the home button's long press, after the user
// left the page to record): StopAndSaveRecording stops and saves it, and sends the save
// itself when no controller shows the node, so a recording is never lost and never sent
// twice.
//
// Destroy releases every handler it added (node, row, edit mode, tunnel), closes the
// open editor, never throws and may run twice. Main thread only.
//
// process-wide: the list of live controllers with a row, because the scenario list follows all of them.
#include "controllers/actuators/IBaseMVController.h"
#include "controllers/actuators/vnActuatorEditOptions.h"
#include "controllers/actuators/vnRowOutOfView.h"
#include "platform/Delegate.h"
#include "scene/SceneGraphRemoteScenario.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class kplIGui3dRemoteScenarioEventSummaryProController;
class kplIGui3dTavRowRemoteScenarioProController;
class vnISceneController;

namespace kpl::Ruvo {
class ITavClientController;
}
namespace kpl::Stage {
class ResourcesManager;
}

class remoteScenarioMVController final : public IBaseMVController, private vnActuatorEditOptions::IHost {
public:
    using Resources = kpl::Stage::ResourcesManager;
    using SG = kpl::Ruvo::SceneGraph;

    // Without node or row the controller follows the edit mode only.
    remoteScenarioMVController(SG::RemoteScenario* node, kpl::Ruvo::ITavClientController* tav,
                               kplIGui3dTavRowRemoteScenarioProController* row, Resources* resources,
                               vnISceneController* sceneController);
    ~remoteScenarioMVController() override;
    remoteScenarioMVController(const remoteScenarioMVController&) = delete;
    remoteScenarioMVController& operator=(const remoteScenarioMVController&) = delete;

    void Destroy() override;
    void UpdatePresentation() override;
    std::string referenceID() const override;
    kplIGui3dBaseController* baseGfx() const override;
    SG::Base* nodeBase() const override;

    SG::RemoteScenario* RemoteScenarioNode() const { return m_node; }
    kpl::Ruvo::ITavClientController* Tav() const { return m_tav; }
    kplIGui3dTavRowRemoteScenarioProController* RemoteScenarioGfx() const { return m_gfx; }
    bool isValid() const { return m_node && m_tav && m_gfx; }

    void onChangeEditMode(EEditMode mode);
    // The recording-mode rule: Recording while the node records, else back to Normal
    // when the app is still in Recording.
    void setLogBar();
    // A summary-style row copy with this row's label, icon and state, without background
    // or controller; its holder destroys it. None when the factory gives none.
    kplIGui3dTavRowRemoteScenarioProController* CloneComponent() const;
    void onBuildOptions();

    // The recorded-item row of one step: the step's device row by its node's kind, set to
    // the recorded value. None for a kind without a device row (nothing logged) or when
    // building it fails (logged with the kind); nothing is left in the scene then.
    // Throws only when the recorded-item row itself cannot be made.
    static kplIGui3dRemoteScenarioEventSummaryProController* CreateGfxComponent(const SG::Base& node,
                                                                                const Resources* resources);
    // The kind's name in that failure's log line; none for a kind without a device row.
    static const char* DeviceRowName(SG::EType kind);
    // The item's value text as the copy's value, read by the copy's kind. False, with the
    // copy left as copied, for a kind without one or a text that does not read.
    static bool ApplyItemValue(SG::Base& copy, const std::string& text);

    // Ends the scene's recording: the node that records is set to StopAndSave. Its
    // controller sends the save while one shows the node; otherwise it is sent here
    // through `tav`. Without a node that records, the recording is aborted (logged) and
    // false is returned. Never throws.
    static bool StopAndSaveRecording(SG::Scene& scene, kpl::Ruvo::ITavClientController* tav);
    // Whether a live controller with its row follows `node` (and so sends its changes).
    static bool IsShown(const SG::RemoteScenario* node);

    vnActuatorEditOptions& options() { return m_options; }
    // The item rows of the open list, each with the index of the step it shows.
    const std::vector<std::pair<kplIGui3dRemoteScenarioEventSummaryProController*, std::size_t>>& items() const {
        return m_items;
    }

private:
    void onValueChangeCallback(SG::Base* sender, SG::EChanger changer);
    void onGuiBehaviourChangeCallback(SG::Base* sender);
    void on_row_state();
    void on_open_list();
    void on_close_list();
    void on_play_mode(kpl::Ruvo::ESceneRecorderPlayMode mode);
    void on_snapshot();
    void on_remove_item(kplIGui3dRemoteScenarioEventSummaryProController* item);
    void fill_list();
    void save_list();
    void show_state();

    // vnActuatorEditOptions::IHost
    kplGui3dTavRowProController* baseRow() const override;
    kplIGui3dBaseController* rowGfx() const override;
    void set_rowTimerMode(bool on) override;
    void FillEventLine(kplIGui3dTavEventSummaryProController& line, const std::string& value) override;
    std::optional<std::string> EventValueText(const kplIGui3dTavEventSummaryProController& line) override;
    std::string NewEventValue() const override;
    std::string KeptEventValue(const std::string& oldValue) const override;
    void FillForceTimerRow(kplIGui3dTavRowForceTimerProController& row, const std::string* entryValue) override;
    kplIGui3dTavRowRemoteScenarioProController* stopped_clone(const char* where) const;

    SG::RemoteScenario* m_node = nullptr;
    kpl::Ruvo::ITavClientController* m_tav = nullptr;
    kplIGui3dTavRowRemoteScenarioProController* m_gfx = nullptr;
    Resources* m_resources = nullptr;
    vnISceneController* m_sceneController = nullptr;
    vnActuatorEditOptions m_options;
    vnRowOutOfView m_outOfView;

    // The steps the open list was built from, and its item rows with their step's index;
    // the list text they would save (none until a list filled the panel) and whether the
    // server's list was read in full.
    SG::RemoteScenario::SummaryList m_shownSteps;
    std::optional<std::string> m_shownText;
    bool m_shownComplete = false;
    std::vector<std::pair<kplIGui3dRemoteScenarioEventSummaryProController*, std::size_t>> m_items;

    // listed among the live controllers that send their node's changes
    bool m_listed = false;
    kpl::ScopedConnection m_editModeConnection;
    std::vector<kpl::ScopedConnection> m_connections;
    // the option handlers of the open list's item rows
    std::vector<kpl::ScopedConnection> m_itemConnections;
};
