#pragma once
// switchMVController: binds a switch node to its on/off row in both directions. A tap on
// the row becomes the node's new value (1 on, 0 off), which the node keeps only when it
// changed (or with withoutCache) and the controller then sends; a value from the server
// sets the row without raising the row's value event. The edit modes are those of
// vnActuatorEditOptions; the row copy shown inside its editors is a summary-style on/off
// row, and the switch stores "1"/"0" for on/off and "0" for a new event.
//
// A server value and the node's hidden, disabled and blinking state go to the row each
// time (every value answer runs the rules), or, while its list keeps the row out of view,
// when it comes into view (vnRowOutOfView); the log line of that state is written only when the
// state differs from the one the row showed before (a row starts shown, enabled and not
// blinking), so a page of thousands of rows whose answers change nothing writes nothing.
#include "controllers/actuators/IBaseMVController.h"
#include "controllers/actuators/vnActuatorEditOptions.h"
#include "controllers/actuators/vnRowOutOfView.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplControllerRef.h"

#include <optional>
#include <string>

class kplIGui3dTavRowSwitchProController;
class vnISceneController;

namespace kpl::Ruvo {
class ITavClientController;
}

class switchMVController final : public IBaseMVController, private vnActuatorEditOptions::IHost {
public:
    // Without node or row the controller stays unbound: it follows the edit mode only.
    switchMVController(kpl::Ruvo::SceneGraph::Switch* switchNode, kpl::Ruvo::ITavClientController* tav,
                       kplIGui3dTavRowSwitchProController* switchGfx, vnISceneController* sceneController);
    ~switchMVController() override;
    switchMVController(const switchMVController&) = delete;
    switchMVController& operator=(const switchMVController&) = delete;

    void Destroy() override;
    void UpdatePresentation() override;
    std::string referenceID() const override;
    kplIGui3dBaseController* baseGfx() const override;
    kpl::Ruvo::SceneGraph::Base* nodeBase() const override;

    kpl::Ruvo::SceneGraph::Switch* SwitchNode() const { return m_switchNode; }
    kpl::Ruvo::ITavClientController* Tav() const { return m_tav; }
    kplIGui3dTavRowSwitchProController* SwitchGfx() const { return m_switchGfx; }
    bool isValid() const { return m_switchNode && m_tav && m_switchGfx; }
    // A summary-style copy of the row (label, icons, value) without controller or events;
    // its holder destroys it.
    kplIGui3dTavRowSwitchProController* CloneComponent() const;

    vnActuatorEditOptions& options() { return m_options; }

private:
    void onValueChangeCallback(kpl::Ruvo::SceneGraph::Base* sender, kpl::Ruvo::SceneGraph::EChanger changer);
    void onGuiBehaviourChangeCallback(kpl::Ruvo::SceneGraph::Base* sender);
    // The log line of the hidden, disabled and blinking state, when it changed.
    void log_rules();
    void on_row_value(kplIGui3dTavRowSwitchProController* row);
    void show_node_value();

    // vnActuatorEditOptions::IHost
    kplGui3dTavRowProController* baseRow() const override;
    kplIGui3dBaseController* rowGfx() const override;
    void set_rowTimerMode(bool on) override;
    void FillEventLine(kplIGui3dTavEventSummaryProController& line, const std::string& value) override;
    std::optional<std::string> EventValueText(const kplIGui3dTavEventSummaryProController& line) override;
    void FillForceTimerRow(kplIGui3dTavRowForceTimerProController& row, const std::string* entryValue) override;

    kpl::Ruvo::SceneGraph::Switch* m_switchNode = nullptr;
    kpl::Ruvo::ITavClientController* m_tav = nullptr;
    kplIGui3dTavRowSwitchProController* m_switchGfx = nullptr;
    vnActuatorEditOptions m_options;
    vnRowOutOfView m_outOfView;

    // the hidden, disabled and blinking state the last log line gave
    bool m_loggedHide = false, m_loggedDisable = false, m_loggedBlinking = false;

    kpl::ScopedConnection m_guiConnection;
    kpl::ScopedConnection m_valueConnection;
    kpl::ScopedConnection m_rowValueConnection;
    kpl::ScopedConnection m_rowComponentConnection;
};
