#pragma once
// scenarioMVController: binds a Scenario node to a scenario row (lists) or to an icon
// tile (the main bar, the tab bar); the creator passes one of the two, and which one
// fixes the controller's variant for its whole life.
//
// The widget shows the server's value: active (blinking) for 1 and 2, idle for 0; any
// other value leaves it as it was. A tap writes a new value to the node, which the
// session sends as the node's one byte: the row writes the state it toggled to, the
// icon (which does not toggle itself) the opposite of the state it shows, so a second
// tap on an icon before the server answers writes nothing. The node's hidden and
// disabled rules, its waiting-for-response state and its timed flag show on the widget.
//
// The edit modes are those of vnActuatorEditOptions (week timers, forced timers, timer
// calendars, favourites, the interface editor); every event and entry a scenario stores
// carries "1" (run), and the row copies inside the editors' lines are CloneComponent
// copies shown idle. Only the row variant exchanges the week timers' calendar days with
// the Timer plug-in; the icon variant titles its editors with the node's name.
//
// Destroy releases every handler it added (node, widget, edit mode, tunnel), closes the
// open editor, never throws and may run twice. Main thread only.
#include "controllers/actuators/IBaseMVController.h"
#include "controllers/actuators/vnActuatorEditOptions.h"
#include "controllers/actuators/vnRowOutOfView.h"
#include "platform/Delegate.h"

#include <cstdint>
#include <optional>
#include <string>

class kplIGui3dTavIconProController;
class kplIGui3dTavRowScenarioProController;
class vnISceneController;

namespace kpl::Ruvo {
class ITavClientController;
}

class scenarioMVController final : public IBaseMVController, private vnActuatorEditOptions::IHost {
public:
    // Without node, or with neither widget, the controller follows the edit mode only.
    scenarioMVController(kpl::Ruvo::SceneGraph::Scenario* scenarioNode, kpl::Ruvo::ITavClientController* tav,
                         kplIGui3dTavRowScenarioProController* scenarioGfx,
                         kplIGui3dTavIconProController* scenarioGfxIcon, vnISceneController* sceneController);
    ~scenarioMVController() override;
    scenarioMVController(const scenarioMVController&) = delete;
    scenarioMVController& operator=(const scenarioMVController&) = delete;

    void Destroy() override;
    void UpdatePresentation() override;
    std::string referenceID() const override;
    // The row when there is one, else the icon.
    kplIGui3dBaseController* baseGfx() const override;
    kpl::Ruvo::SceneGraph::Base* nodeBase() const override;

    kpl::Ruvo::SceneGraph::Scenario* ScenarioNode() const { return m_scenarioNode; }
    kpl::Ruvo::ITavClientController* Tav() const { return m_tav; }
    kplIGui3dTavRowScenarioProController* ScenarioGfx() const { return m_scenarioGfx; }
    kplIGui3dTavIconProController* ScenarioGfxIcon() const { return m_scenarioGfxIcon; }
    bool isIcon() const { return m_isIcon; }
    bool isValid() const;

    // A summary-style scenario row under the node's name with the widget's icon and
    // value, without background, controller or events (as made with neither widget);
    // its holder destroys it. None when the factory gives none.
    kplIGui3dTavRowScenarioProController* CloneComponent() const;

    vnActuatorEditOptions& options() { return m_options; }

private:
    void onValueChangeCallback(kpl::Ruvo::SceneGraph::Base* sender, kpl::Ruvo::SceneGraph::EChanger changer);
    void onGuiBehaviourChangeCallback(kpl::Ruvo::SceneGraph::Base* sender);
    // What a server value and the node's rules show on the row (held while it is out of view).
    void show_answer();
    void show_rules();
    void apply_rules(const kpl::Ruvo::SceneGraph::Base* sender);
    void on_row_tap(kplIGui3dTavRowScenarioProController* row);
    void on_icon_tap();
    void show_node_value();
    void set_feedback_bar(bool on);
    // A copy shown idle, none (with a log line) when none can be made.
    kplIGui3dTavRowScenarioProController* idle_clone(const char* where) const;

    // vnActuatorEditOptions::IHost
    kplGui3dTavRowProController* baseRow() const override;
    kplIGui3dBaseController* rowGfx() const override;
    void set_rowTimerMode(bool on) override;
    void FillEventLine(kplIGui3dTavEventSummaryProController& line, const std::string& value) override;
    std::optional<std::string> EventValueText(const kplIGui3dTavEventSummaryProController& line) override;
    std::string NewEventValue() const override;
    std::string KeptEventValue(const std::string& oldValue) const override;
    void FillForceTimerRow(kplIGui3dTavRowForceTimerProController& row, const std::string* entryValue) override;
    std::string PanelTitle() const override;
    void set_confirmActionBarVisible(bool on) override;
    void set_timedIcon(bool on) override;
    kplIGui3dItem* layerItem() const override;
    bool UsesCalendarDays() const override { return !m_isIcon; }

    kpl::Ruvo::SceneGraph::Scenario* m_scenarioNode = nullptr;
    kpl::Ruvo::ITavClientController* m_tav = nullptr;
    kplIGui3dTavRowScenarioProController* m_scenarioGfx = nullptr;
    kplIGui3dTavIconProController* m_scenarioGfxIcon = nullptr;
    bool m_isIcon = false;
    vnActuatorEditOptions m_options;
    vnRowOutOfView m_outOfView;

    kpl::ScopedConnection m_guiConnection;
    kpl::ScopedConnection m_valueConnection;
    kpl::ScopedConnection m_tapConnection;
    kpl::ScopedConnection m_componentConnection;
};
