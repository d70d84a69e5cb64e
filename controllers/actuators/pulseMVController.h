#pragma once
// pulseMVController: binds a pulse node to its push-button row in both directions. The
// press becomes the node's value 1 and the release 0, each sent once when the node's
// value changes (a press while the node already holds 1 sends nothing); a server value
// of 0 or 1 sets the row without raising its event, any other value only moves the
// waiting-for-response bar. The edit modes are those of vnActuatorEditOptions; the row
// copy shown inside its editors is a summary-style pulse row shown released, and every
// week-timer event the pulse stores carries "1".
#include "controllers/actuators/IBaseMVController.h"
#include "controllers/actuators/vnActuatorEditOptions.h"
#include "controllers/actuators/vnRowOutOfView.h"
#include "platform/Delegate.h"

#include <optional>
#include <string>

class kplIGui3dTavRowPulseProController;
class vnISceneController;

namespace kpl::Ruvo {
class ITavClientController;
}

class pulseMVController final : public IBaseMVController, private vnActuatorEditOptions::IHost {
public:
    // Without node or row the controller stays unbound: it follows the edit mode only.
    pulseMVController(kpl::Ruvo::SceneGraph::Pulse* pulseNode, kpl::Ruvo::ITavClientController* tav,
                      kplIGui3dTavRowPulseProController* pulseGfx, vnISceneController* sceneController);
    ~pulseMVController() override;
    pulseMVController(const pulseMVController&) = delete;
    pulseMVController& operator=(const pulseMVController&) = delete;

    void Destroy() override;
    void UpdatePresentation() override;
    std::string referenceID() const override;
    kplIGui3dBaseController* baseGfx() const override;
    kpl::Ruvo::SceneGraph::Base* nodeBase() const override;

    kpl::Ruvo::SceneGraph::Pulse* PulseNode() const { return m_pulseNode; }
    kpl::Ruvo::ITavClientController* Tav() const { return m_tav; }
    kplIGui3dTavRowPulseProController* PulseGfx() const { return m_pulseGfx; }
    bool isValid() const { return m_pulseNode && m_tav && m_pulseGfx; }
    // A summary-style copy of the row (label, icon, value) without controller or events;
    // its holder destroys it.
    kplIGui3dTavRowPulseProController* CloneComponent() const;

    vnActuatorEditOptions& options() { return m_options; }

private:
    void onValueChangeCallback(kpl::Ruvo::SceneGraph::Base* sender, kpl::Ruvo::SceneGraph::EChanger changer);
    void onGuiBehaviourChangeCallback(kpl::Ruvo::SceneGraph::Base* sender);
    void on_row_value(kplIGui3dTavRowPulseProController* row);
    void show_node_value();
    // A copy set to `pressed`, none when the factory gives none.
    kplIGui3dTavRowPulseProController* safe_clone(bool pressed, const char* where) const;

    // vnActuatorEditOptions::IHost
    kplGui3dTavRowProController* baseRow() const override;
    kplIGui3dBaseController* rowGfx() const override;
    void set_rowTimerMode(bool on) override;
    void FillEventLine(kplIGui3dTavEventSummaryProController& line, const std::string& value) override;
    std::optional<std::string> EventValueText(const kplIGui3dTavEventSummaryProController& line) override;
    std::string NewEventValue() const override;
    std::string KeptEventValue(const std::string& oldValue) const override;
    void FillForceTimerRow(kplIGui3dTavRowForceTimerProController& row, const std::string* entryValue) override;

    kpl::Ruvo::SceneGraph::Pulse* m_pulseNode = nullptr;
    kpl::Ruvo::ITavClientController* m_tav = nullptr;
    kplIGui3dTavRowPulseProController* m_pulseGfx = nullptr;
    vnActuatorEditOptions m_options;
    vnRowOutOfView m_outOfView;

    kpl::ScopedConnection m_guiConnection;
    kpl::ScopedConnection m_valueConnection;
    kpl::ScopedConnection m_rowValueConnection;
    kpl::ScopedConnection m_rowComponentConnection;
};
