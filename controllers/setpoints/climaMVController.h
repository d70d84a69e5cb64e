#pragma once
// climaMVController: binds a Clima node (a climate unit whose parts are sub-nodes of
// their own) to its climate launcher row and to two pop-ups on the pop-up layer:
//   - the climate pop-up (depth -0.05), opened by a tap on the row outside timer mode,
//     holding the climate panel: one control per sub-node the unit has (power-on and
//     power-off scenarios, on/off switch, chronothermostat, set-point, five choices,
//     measured temperature), bound in both directions while it is open;
//   - the week pop-up (depth -1), opened from the panel's chronothermostat row, holding
//     the week panel of the unit's timed thermostat: every change there reaches the
//     sub-node, and so the server, at once; server values refresh the whole panel.
//     Until a whole programme has come from the server the week panel shows its waiting
//     look and neither it nor the chronothermostat tile writes anything (the value on
//     the wire is the whole programme; a switch tapped meanwhile goes back).
// The Clima node's own value is not bound; its rules reach the row, or, while its list
// keeps the row out of view, when it comes into view (vnRowOutOfView). Opening sends
// nothing. A server value of a choice is shown with the choice's handler held off: a
// value outside its entries selects nothing and nothing is sent; only the user's picks
// write. A sub-node whose icons are missing gets empty records (one log line names the
// node) and the pop-up still opens.
//
// The edit modes offer the interface editor alone (EditUI, with removal); in Timer,
// ForceTimer, Favorites and TimerCalendar a tap does nothing, in Info, Normal and
// Recording it opens the climate pop-up, Zwave leaves the row's timer mode.
//
// A scene reload destroys both pop-ups (their close handlers run). Destroy releases every
// handler it added (node, sub-nodes, row, edit mode, reload event), removes both pop-ups
// without their close handlers and may run twice. Main thread only.
#include "controllers/actuators/IBaseMVController.h"
#include "controllers/actuators/vnRowOutOfView.h"
#include "platform/Delegate.h"
#include "toolkit/core/EEditMode.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplControllerRef.h"

#include <optional>
#include <string>
#include <vector>

class kplIGui3dDropDownProController;
class kplIGui3dTavChronothermostatProController;
class kplIGui3dTavClimaProController;
class kplIGui3dTavPopUpProController;
class kplIGui3dTavRowClimaProController;
class vnISceneController;

namespace kpl::Ruvo {
class ITavClientController;
}
namespace kpl::Stage {
class ResourcesManager;
}

class climaMVController final : public IBaseMVController {
public:
    climaMVController(kpl::Ruvo::SceneGraph::Clima* climaNode, kpl::Ruvo::ITavClientController* tav,
                      kplIGui3dTavRowClimaProController* climaRow, const kpl::Stage::ResourcesManager* m_resources,
                      std::optional<kpl::Ruvo::SceneGraph::Icon> tmpIcon, bool closeLayerOnBack,
                      vnISceneController* vnSceneController);
    ~climaMVController() override;
    climaMVController(const climaMVController&) = delete;
    climaMVController& operator=(const climaMVController&) = delete;

    void Destroy() override;
    void UpdatePresentation() override {}
    std::string referenceID() const override;
    kplIGui3dBaseController* baseGfx() const override;
    kpl::Ruvo::SceneGraph::Base* nodeBase() const override;

    kpl::Ruvo::ITavClientController* Tav() const { return m_tav; }
    kplIGui3dTavRowClimaProController* ClimaRow() const { return m_row; }
    kpl::Ruvo::SceneGraph::Clima* ClimaNode() const { return m_node; }

    // The open pop-ups and their panels (none while closed).
    kplIGui3dTavPopUpProController* popUp() const { return m_popUp.get(); }
    kplIGui3dTavClimaProController* climaPanel() const { return m_panel.get(); }
    kplIGui3dTavPopUpProController* weekPopUp() const { return m_weekPopUp.get(); }
    kplIGui3dTavChronothermostatProController* weekPanel() const { return m_weekPanel.get(); }

    void onChangeEditMode(EEditMode mode);

private:
    void construct();
    void onGuiBehaviourChangeCallback(kpl::Ruvo::SceneGraph::Base* sender);
    void onBuildOptions();
    void open_pop_up();
    void on_close();
    void open_week();
    void on_week_close();
    void on_reload();
    // Builds what the panel shows and binds it; throws when a control is missing.
    void fill_panel(kplIGui3dTavClimaProController& panel, bool& missing);
    void bind_choice(kpl::Ruvo::SceneGraph::Combo* node, kplIGui3dDropDownProController* dropDown, bool& missing);
    void show_choice(kplIGui3dDropDownProController& dropDown, int value);
    void show_temperature();
    void release_pop_up_bindings();

    kpl::Ruvo::SceneGraph::Clima* m_node = nullptr;
    kpl::Ruvo::ITavClientController* m_tav = nullptr;
    kplIGui3dTavRowClimaProController* m_row = nullptr;
    const kpl::Stage::ResourcesManager* m_resources = nullptr;
    std::optional<kpl::Ruvo::SceneGraph::Icon> m_tmpIcon;
    bool m_closeLayerOnBack = false;
    vnISceneController* m_sceneController = nullptr;

    kplControllerRef<kplIGui3dTavPopUpProController> m_popUp;
    kplControllerRef<kplIGui3dTavClimaProController> m_panel;
    kplControllerRef<kplIGui3dTavPopUpProController> m_weekPopUp;
    kplControllerRef<kplIGui3dTavChronothermostatProController> m_weekPanel;
    // The timed thermostat's records of the current opening, for the week pop-up.
    IconModel m_iconCopy, m_iconPaste, m_iconEdit;
    std::optional<IconModel> m_iconSwitchChronothermostat;
    // Set while a server value is shown on a choice: its selection writes nothing.
    bool m_showingServerChoice = false;
    vnRowOutOfView m_outOfView;

    kpl::ScopedConnection m_editModeConnection;
    kpl::ScopedConnection m_reloadConnection;
    std::vector<kpl::ScopedConnection> m_rowConnections;
    // The climate pop-up's bindings (sub-nodes and panel controls), one set per opening.
    std::vector<kpl::ScopedConnection> m_popUpConnections;
    // The week pop-up's node listener and panel handlers.
    std::vector<kpl::ScopedConnection> m_weekConnections;
};
