#pragma once
// lockMVController: binds a lock node to its lock row in both directions. The row asks
// for the code as the node's code mode says and raises its value only for an accepted
// change, which the node then sends; a server value of 0 or 1 sets the row without
// raising its event, any other value only moves the waiting-for-response bar.
//
// The row holds the code as a digest (vnUtility::CalculateMD5Hash): the digest of the
// node's `password`, or, when the node names a dynamic code (a text entry whose value
// the server keeps, already a digest), that value once it is non-empty, and the digest
// of the edition's default lock code while it is empty; every server change of the
// dynamic code is followed. Without a default code in the edition settings no typed
// code opens such a lock. Neither the codes, their digests nor typed texts are logged.
// The code check guards the interface only: the server must enforce the lock itself.
//
// The edit modes are those of vnActuatorEditOptions; the row copy inside its editors is
// a summary-style lock row. Week-timer events and forced-timer entries carry "1"
// (unlocked) or "0"; a new event carries "0". A stored text that is no decimal byte
// shows the row's current value.
#include "controllers/actuators/IBaseMVController.h"
#include "controllers/actuators/vnActuatorEditOptions.h"
#include "controllers/actuators/vnRowOutOfView.h"
#include "platform/Delegate.h"
#include "widgets/rows/ELockRequestPasswordMode.h"

#include <optional>
#include <string>

class kplIGui3dTavRowLockProController;
class vnISceneController;

namespace kpl::Ruvo {
class ITavClientController;
}

class lockMVController final : public IBaseMVController, private vnActuatorEditOptions::IHost {
public:
    // Without node or row the controller stays unbound: it follows the edit mode only.
    lockMVController(kpl::Ruvo::SceneGraph::Lock* lockNode, kpl::Ruvo::ITavClientController* tav,
                     kplIGui3dTavRowLockProController* lockGfx, vnISceneController* sceneController);
    ~lockMVController() override;
    lockMVController(const lockMVController&) = delete;
    lockMVController& operator=(const lockMVController&) = delete;

    void Destroy() override;
    void UpdatePresentation() override;
    std::string referenceID() const override;
    kplIGui3dBaseController* baseGfx() const override;
    kpl::Ruvo::SceneGraph::Base* nodeBase() const override;

    kpl::Ruvo::SceneGraph::Lock* LockNode() const { return m_lockNode; }
    kpl::Ruvo::ITavClientController* Tav() const { return m_tav; }
    kplIGui3dTavRowLockProController* LockGfx() const { return m_lockGfx; }
    bool isValid() const { return m_lockNode && m_tav && m_lockGfx; }
    // A summary-style copy of the row (label, icon, value, the digest of the node's own
    // code) without controller or events; its holder destroys it.
    kplIGui3dTavRowLockProController* CloneComponent() const;

    vnActuatorEditOptions& options() { return m_options; }

    // The row's code mode for a node's: Unknown asks always; none for a number outside
    // the four.
    static std::optional<ELockRequestPasswordMode> PasswordModeFor(kpl::Ruvo::SceneGraph::ELockPasswordRequest request);
    // The unlocked state a week-timer event's stored text names: a decimal byte, not 0 for
    // unlocked; none for any other text.
    static std::optional<bool> StoredValue(const std::string& text);

private:
    void onValueChangeCallback(kpl::Ruvo::SceneGraph::Base* sender, kpl::Ruvo::SceneGraph::EChanger changer);
    void onGuiBehaviourChangeCallback(kpl::Ruvo::SceneGraph::Base* sender);
    void onPasswordChange(kpl::Ruvo::SceneGraph::Base* sender, kpl::Ruvo::SceneGraph::EChanger changer);
    void on_row_value(kplIGui3dTavRowLockProController* row);
    void show_node_value();
    // The row's code from the dynamic code's value: the value itself once non-empty, the
    // default code's digest while it is empty.
    void set_dynamic_password(const std::string& value);
    void set_default_password();
    kplIGui3dTavRowLockProController* copy_showing(std::optional<bool> unlocked, const char* where) const;

    // vnActuatorEditOptions::IHost
    kplGui3dTavRowProController* baseRow() const override;
    kplIGui3dBaseController* rowGfx() const override;
    void set_rowTimerMode(bool on) override;
    void FillEventLine(kplIGui3dTavEventSummaryProController& line, const std::string& value) override;
    std::optional<std::string> EventValueText(const kplIGui3dTavEventSummaryProController& line) override;
    void FillForceTimerRow(kplIGui3dTavRowForceTimerProController& row, const std::string* entryValue) override;

    kpl::Ruvo::SceneGraph::Lock* m_lockNode = nullptr;
    kpl::Ruvo::ITavClientController* m_tav = nullptr;
    kplIGui3dTavRowLockProController* m_lockGfx = nullptr;
    vnActuatorEditOptions m_options;
    vnRowOutOfView m_outOfView;

    kpl::ScopedConnection m_guiConnection;
    kpl::ScopedConnection m_valueConnection;
    kpl::ScopedConnection m_passwordConnection;
    kpl::ScopedConnection m_rowValueConnection;
    kpl::ScopedConnection m_rowComponentConnection;
};
