#pragma once
// remoteControlMVController: binds a remote-control node to its launcher row and, on a
// tap outside timer mode, opens the remote-control panel in a pop-up.
//
// The row: the node's bold text, its disabled and hidden state (from the node's
// interface behaviour, computed once at construction; while its list keeps the row out
// of view, when it comes into view: vnRowOutOfView), and the edit mode: Timer, EditUI,
// ForceTimer, Favorites and TimerCalendar send a tap to the component click (which opens
// the edit overlay with its remove button in EditUI and does nothing otherwise); Info,
// Normal and Recording open the panel; Zwave keeps what the previous mode made a tap do.
//
// Opening (openRemoteControlPopUp) builds the whole view model first
// (vnRemoteControlModel), then the pop-up and the panel, and only then subscribes the
// value handlers to the navigation-pad buttons and the keys of every device and the
// handlers to the panel's events. Any failure on the way removes what was subscribed and
// destroys the pop-up; the controller is then closed again and a later tap starts anew.
//
// Routing while the panel is open:
//   - a press, release or click of the panel acts on the node bound to that button of the
//     shown device (the device is the n-th present entry of the node's device list; a key
//     its index in its pad's key list): a Switch toggles on the click, a Scenario is set
//     to 1 on the click, a Pulse goes to 1 on the press and back to 0 on the release; a
//     Pulse on one of the four directions gets 1 and then 0 for every direction command
//     (the first one and every repeat). A node whose disable rule holds is not written;
//   - a change made by the app is sent (DispatchNodeValue) and shows the waiting bar; a
//     change from the server of a Switch, Pulse or Scenario sets the waiting bar from the
//     node's flag and the switch state of the matching panel button (device and key found
//     by `reference`).
// The handlers do nothing while no panel is open.
//
// The list of further components: each element gets a row and a child controller of its
// kind (CreateGfxComponent; twenty kinds, a failed one an error row and a log line);
// the rows alternate the skin's colours A and B across rebuilds. Clean destroys the
// child controllers.
//
// Subscriptions are tokens this controller holds; closing the pop-up and Destroy remove
// exactly those, so other listeners of the same nodes (the list view, the list rows'
// controllers, another page controller) keep theirs. Destroy closes an open pop-up
// without its close handler, destroys the child controllers and may run twice.
//
// Main thread only.
//
// process-wide: the child makers, because each kind has one, installed at start-up.
#include "controllers/actuators/IBaseMVController.h"
#include "controllers/actuators/vnRowOutOfView.h"
#include "platform/Delegate.h"
#include "scene/SceneGraph.h"
#include "toolkit/core/EEditMode.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplControllerRef.h"
#include "widgets/remote/EKeyPadType.h"
#include "widgets/remote/ENavigatorCommand.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ListViewModel;
class kplIGui3dTavPopUpProController;
class kplIGui3dTavRemoteControlProController;
class kplIGui3dTavRowRemoteControlProController;
class vnISceneController;

namespace kpl::Ruvo {
class ITavClientController;
}
namespace kpl::Stage {
class ResourcesManager;
}

class remoteControlMVController final : public IBaseMVController {
public:
    using Node = kpl::Ruvo::SceneGraph::Base;
    using EType = kpl::Ruvo::SceneGraph::EType;
    using Icon = kpl::Ruvo::SceneGraph::Icon;
    using Resources = kpl::Stage::ResourcesManager;

    // Without node, row or resources the controller follows edit-mode changes and
    // reloads only; the row never opens the panel.
    remoteControlMVController(kpl::Ruvo::SceneGraph::RemoteControl* remoteNode, kpl::Ruvo::ITavClientController* tav,
                              kplIGui3dTavRowRemoteControlProController* remoteRowGfx, Resources* m_resources,
                              std::optional<Icon> popUpIcon, vnISceneController* vnSceneController);
    ~remoteControlMVController() override;
    remoteControlMVController(const remoteControlMVController&) = delete;
    remoteControlMVController& operator=(const remoteControlMVController&) = delete;

    // ---- IBaseMVController
    void Destroy() override;
    void UpdatePresentation() override;
    std::string referenceID() const override;
    kplIGui3dBaseController* baseGfx() const override;
    Node* nodeBase() const override;

    kpl::Ruvo::SceneGraph::RemoteControl* RemoteNode() const { return m_remoteNode; }
    kpl::Ruvo::ITavClientController* Tav() const { return m_tav; }
    kplIGui3dTavRowRemoteControlProController* RemoteGfx() const { return m_remoteRowGfx; }
    // The open panel and its pop-up (none while closed).
    kplIGui3dTavRemoteControlProController* RemotePopUpGfx() const;
    kplIGui3dTavPopUpProController* PopUpGfx() const;
    // The child controllers of the rows of the open list of further components.
    const std::vector<std::unique_ptr<IBaseMVController>>& mvcList() const { return m_mvcList; }
    // The colour the next list row takes: A (true) or B.
    bool bkgColorA() const { return m_bkgColorA; }

    // Destroys the child controllers of the list rows, each once.
    void Clean();
    // The row and child controller of one list component; none for a kind without a row.
    kplIGui3dBaseController* CreateGfxComponent(Node* node, Resources* m_resources);
    // The row's tap outside timer mode.
    void openRemoteControlPopUp(kplIGui3dTavRowRemoteControlProController* row);

    // ---- the child controllers of the list rows
    // What a child controller is made from: the node, the client, the row (of the
    // kind's row interface), the resources manager, the pop-up icon and, for the
    // icon-pair kinds, the icon-pair record given to the row.
    struct ChildArgs {
        Node* node = nullptr;
        kpl::Ruvo::ITavClientController* tav = nullptr;
        kplIGui3dBaseController* row = nullptr;
        Resources* resources = nullptr;
        std::optional<Icon> popUpIcon;
        std::optional<IconModel> iconSwitch;
    };
    using ChildMaker = std::function<std::unique_ptr<IBaseMVController>(const ChildArgs& args)>;
    // Replaces the maker of one kind's child controller (tests give stand-ins); none
    // brings back the kind's own controller.
    static void InstallChildMaker(EType kind, ChildMaker maker);
    // The kinds the list shows with a row, and those with a child controller of their own.
    static bool HasRow(EType kind);
    static bool HasOwnChild(EType kind);
    // The one-byte value of the kinds the panel's buttons act on (a switch toggles, a pulse
    // is held, a scenario runs); none for the others.
    static std::optional<std::uint8_t> ButtonValue(const Node& node);

private:
    struct Subscriptions;

    // ---- edit mode, options, behaviour
    void onChangeEditMode(EEditMode mode);
    void onBuildOptions();
    void onGuiBehaviourChangeCallback(Node* sender);
    void show_rules();
    void on_reload();

    // ---- routing (remoteControlMVControllerRouting.cpp)
    void on_navigator_down(int sourceID, ENavigatorCommand command);
    void on_navigator_command(int sourceID, ENavigatorCommand command);
    void on_navigator_up(int sourceID, ENavigatorCommand command);
    void on_key_click(int sourceID, int number, EKeyPadType pad);
    void on_key_down(int sourceID, int number, EKeyPadType pad);
    void on_key_up(int sourceID, int number, EKeyPadType pad);
    void on_navigator_value(Node* sender, kpl::Ruvo::SceneGraph::EChanger changer, ENavigatorCommand command);
    void on_key_value(Node* sender, kpl::Ruvo::SceneGraph::EChanger changer, EKeyPadType pad);
    void on_build_list_element(const ListViewModel& model, int index, float xSize);
    void on_close_pop_up();
    kpl::Ruvo::SceneGraph::MultimediaDevice* device_at(int sourceID) const;
    Node* navigator_node(int sourceID, ENavigatorCommand command) const;
    Node* key_node(int sourceID, int number, EKeyPadType pad) const;
    int device_index_of(const Node& buttonNode) const;
    // Dispatches a change made by the app and shows the waiting bar; true when the
    // change came from the server and the sender is a Switch, Pulse or Scenario whose
    // panel button may follow.
    bool take_value(Node* sender, kpl::Ruvo::SceneGraph::EChanger changer);

    // ---- assembly (remoteControlMVControllerAssembly.cpp)
    void open_pop_up();
    void hold_panel(kplIGui3dTavPopUpProController& popUp, kplIGui3dTavRemoteControlProController& panel);
    void subscribe_nodes();
    void subscribe_panel();
    // Removes every subscription of the open panel, destroys the child controllers and,
    // with `closePopUp`, closes the pop-up without its close handler.
    void release_open(bool closePopUp);

    // ---- component list (remoteControlMVControllerComponents.cpp)
    kplIGui3dBaseController* create_kind(Node& node, Resources* resources, kplIGui3dBaseController*& made);
    std::unique_ptr<IBaseMVController> make_child(EType kind, const ChildArgs& args) const;
    void finish_row(kplIGui3dBaseController& row);

    kpl::Ruvo::SceneGraph::RemoteControl* m_remoteNode = nullptr;
    kpl::Ruvo::ITavClientController* m_tav = nullptr;
    kplIGui3dTavRowRemoteControlProController* m_remoteRowGfx = nullptr;
    kplControllerRef<kplIGui3dTavRemoteControlProController> m_remotePopUpGfx;
    kplControllerRef<kplIGui3dTavPopUpProController> m_popUpGfx;
    std::vector<std::unique_ptr<IBaseMVController>> m_mvcList;
    std::optional<Icon> m_tmpIcon;
    Resources* m_resources = nullptr;
    bool m_bkgColorA = true;
    vnISceneController* m_vnSceneController = nullptr;

    // The handler state: the tokens of every handler this controller added.
    kpl::ScopedConnection m_editModeConnection;
    kpl::ScopedConnection m_reloadConnection;
    kpl::ScopedConnection m_rowOpenConnection;
    kpl::ScopedConnection m_rowComponentConnection;
    kpl::ScopedConnection m_guiConnection;
    vnRowOutOfView m_outOfView;
    std::unique_ptr<Subscriptions> m_open;
};
