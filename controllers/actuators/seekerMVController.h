#pragma once
// seekerMVController: binds a seeker node (a previous/next stepper over two scenarios) to
// its seeker row in both directions. A tap on the row's previous or next button becomes
// the node's value PrevPlay or NextPlay, sent once while the node holds another value
// (the client writes byte 1 to that scenario's parameter); the server's reports set the
// row, whatever they are. The edit modes are those of vnActuatorEditOptions; the row copy
// inside its editors is an icon-style seeker row showing its state by the selection
// colour. Week-timer events and forced-timer entries carry the seeker value (0 to 4) as
// decimal text; a new event carries "0". A stored text that is no such value shows the
// row's current value.
#include "controllers/actuators/IBaseMVController.h"
#include "controllers/actuators/vnActuatorEditOptions.h"
#include "controllers/actuators/vnRowOutOfView.h"
#include "platform/Delegate.h"

#include <optional>
#include <string>

class kplIGui3dTavRowSeekerProController;
class vnISceneController;

namespace kpl::Ruvo {
class ITavClientController;
}

class seekerMVController final : public IBaseMVController, private vnActuatorEditOptions::IHost {
public:
    // Without node or row the controller stays unbound: it follows the edit mode only.
    seekerMVController(kpl::Ruvo::SceneGraph::Seeker* seekerNode, kpl::Ruvo::ITavClientController* tav,
                       kplIGui3dTavRowSeekerProController* seekerGfx, vnISceneController* sceneController);
    ~seekerMVController() override;
    seekerMVController(const seekerMVController&) = delete;
    seekerMVController& operator=(const seekerMVController&) = delete;

    void Destroy() override;
    void UpdatePresentation() override;
    std::string referenceID() const override;
    kplIGui3dBaseController* baseGfx() const override;
    kpl::Ruvo::SceneGraph::Base* nodeBase() const override;

    kpl::Ruvo::SceneGraph::Seeker* SeekerNode() const { return m_seekerNode; }
    kpl::Ruvo::ITavClientController* Tav() const { return m_tav; }
    kplIGui3dTavRowSeekerProController* SeekerGfx() const { return m_seekerGfx; }
    bool isValid() const { return m_seekerNode && m_tav && m_seekerGfx; }
    // An icon-style copy of the row (label, icons, value, selection look) without
    // controller or events; its holder destroys it.
    kplIGui3dTavRowSeekerProController* CloneComponent() const;

    vnActuatorEditOptions& options() { return m_options; }

    // The seeker value a stored text names: a decimal number from 0 to 4, else none.
    static std::optional<kpl::Ruvo::SceneGraph::ESeekerValue> StoredValue(const std::string& text);

private:
    void onValueChangeCallback(kpl::Ruvo::SceneGraph::Base* sender, kpl::Ruvo::SceneGraph::EChanger changer);
    void onGuiBehaviourChangeCallback(kpl::Ruvo::SceneGraph::Base* sender);
    void on_row_value(kplIGui3dTavRowSeekerProController* row, kpl::Ruvo::SceneGraph::ESeekerValue value);
    // A copy showing `text`'s value (the row's own for a text that names none), or the
    // node's value without a text.
    kplIGui3dTavRowSeekerProController* copy_showing(const std::string* text, const char* where) const;

    // vnActuatorEditOptions::IHost
    kplGui3dTavRowProController* baseRow() const override;
    kplIGui3dBaseController* rowGfx() const override;
    void set_rowTimerMode(bool on) override;
    void FillEventLine(kplIGui3dTavEventSummaryProController& line, const std::string& value) override;
    std::optional<std::string> EventValueText(const kplIGui3dTavEventSummaryProController& line) override;
    void FillForceTimerRow(kplIGui3dTavRowForceTimerProController& row, const std::string* entryValue) override;

    kpl::Ruvo::SceneGraph::Seeker* m_seekerNode = nullptr;
    kpl::Ruvo::ITavClientController* m_tav = nullptr;
    kplIGui3dTavRowSeekerProController* m_seekerGfx = nullptr;
    vnActuatorEditOptions m_options;
    vnRowOutOfView m_outOfView;

    kpl::ScopedConnection m_guiConnection;
    kpl::ScopedConnection m_valueConnection;
    kpl::ScopedConnection m_rowValueConnection;
    kpl::ScopedConnection m_rowComponentConnection;
};
