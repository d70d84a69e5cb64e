#pragma once
// shutterMVController: binds a shutter node to its shutter row (left arrow, hand, right
// arrow) in both directions. A tap on a button sends its command (1 close, 2 stop, 3 open)
// through the node, which keeps only a change unless it has no cache; a server command
// selects the matching button; any other value is neither shown nor sent. The edit modes
// are those of vnActuatorEditOptions; the week-timer panel's event editor is as wide as
// the main camera's view.
#include "controllers/actuators/IBaseMVController.h"
#include "controllers/actuators/vnActuatorEditOptions.h"
#include "controllers/actuators/vnRowOutOfView.h"
#include "platform/Delegate.h"

#include <optional>
#include <string>

class kplIGui3dTavRowShutterProController;
class vnISceneController;

namespace kpl::Ruvo {
class ITavClientController;
}

class shutterMVController final : public IBaseMVController, private vnActuatorEditOptions::IHost {
public:
    shutterMVController(kpl::Ruvo::SceneGraph::Shutter* shutterNode, kpl::Ruvo::ITavClientController* tav,
                        kplIGui3dTavRowShutterProController* shutterGfx, vnISceneController* sceneController);
    ~shutterMVController() override;
    shutterMVController(const shutterMVController&) = delete;
    shutterMVController& operator=(const shutterMVController&) = delete;

    void Destroy() override;
    void UpdatePresentation() override;
    std::string referenceID() const override;
    kplIGui3dBaseController* baseGfx() const override;
    kpl::Ruvo::SceneGraph::Base* nodeBase() const override;

    kpl::Ruvo::SceneGraph::Shutter* ShutterNode() const { return m_shutterNode; }
    kpl::Ruvo::ITavClientController* Tav() const { return m_tav; }
    kplIGui3dTavRowShutterProController* ShutterGfx() const { return m_shutterGfx; }
    bool isValid() const { return m_shutterNode && m_tav && m_shutterGfx; }
    // An icon-style timer-row copy of the row (icons, state, value) without controller or
    // events; its holder destroys it.
    kplIGui3dTavRowShutterProController* CloneComponent() const;

    vnActuatorEditOptions& options() { return m_options; }

private:
    void onValueChangeCallback(kpl::Ruvo::SceneGraph::Base* sender, kpl::Ruvo::SceneGraph::EChanger changer);
    void onGuiBehaviourChangeCallback(kpl::Ruvo::SceneGraph::Base* sender);
    void on_button(kplIGui3dTavRowShutterProController* row);
    void show_node_value();

    // vnActuatorEditOptions::IHost
    kplGui3dTavRowProController* baseRow() const override;
    kplIGui3dBaseController* rowGfx() const override;
    void set_rowTimerMode(bool on) override;
    void FillEventLine(kplIGui3dTavEventSummaryProController& line, const std::string& value) override;
    std::optional<std::string> EventValueText(const kplIGui3dTavEventSummaryProController& line) override;
    void FillForceTimerRow(kplIGui3dTavRowForceTimerProController& row, const std::string* entryValue) override;
    float EventEditorWidth() const override;

    kpl::Ruvo::SceneGraph::Shutter* m_shutterNode = nullptr;
    kpl::Ruvo::ITavClientController* m_tav = nullptr;
    kplIGui3dTavRowShutterProController* m_shutterGfx = nullptr;
    vnActuatorEditOptions m_options;
    vnRowOutOfView m_outOfView;

    kpl::ScopedConnection m_guiConnection;
    kpl::ScopedConnection m_valueConnection;
    kpl::ScopedConnection m_rowValueConnection;
    kpl::ScopedConnection m_rowComponentConnection;
};
