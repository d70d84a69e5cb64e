#pragma once
// checkInMVController: a CheckIn node (an access-control device) on its launcher row, and
// the access-control panel's only link to the server. A tap on the row opens the panel
// full screen in a pop-up on the pop-up layer (titled with the node's name, the node's
// icon in its bar) and asks the server's check-in plug-in, through the logic data
// tunnel, for the device's users, permissions and zones ("get_users",
// "get_permissions", "get_zones", each with an empty value, in this order, at every
// opening). Every add, update and delete the panel raises becomes one request with the
// record as JSON ("add_user", "update_user", "delete_user" with the user;
// "add_permissions", "update_permissions", "delete_permissions" with the list). The
// pop-up's back arrow steps the panel back, and the panel's first page closes it; its
// option button adds a user, a permission or an access code on the page that offers it.
//
// Answers are taken only from "TAV_Logic", of the plug-in "checkin", with command
// "response", for this app instance (or broadcast) and the node's reference; their keys
// are handled in the message's order, and a list reaches the panel only while it is
// open. A permission's gates arrive named by the reference of their scene gate: the
// first gate of the node's zones (zone by zone) with that reference gives its name, and
// the reference becomes the gate's ID. A value that does not read stops the answer with
// one log line naming the failure's kind; no decoded text is ever logged, sent or
// received (it holds names, phones and codes).
//
// The tunnel carries codes, phones and e-mails as Base64, which is no encryption, and
// the answers to writes are not looked at: whether an edit stands, and who may change
// access, is the server's decision.
//
// Timer-only edit mode, edit-only options; the node's hide and disable rules do not
// reach the row. Destroy (and a scene reload) closes an open pop-up and hides the
// pop-up layer (with closeLayerOnBack). Main thread only.
#include "controllers/features/vnDisplayMVController.h"
#include "link/LogicDataTunnelProtocol.h"
#include "scene/SceneGraphAll.h"
#include "toolkit/core/kplControllerRef.h"

#include <optional>
#include <string>
#include <vector>

class CheckInPermission;
class kplIGui3dTavCheckInProController;
class kplIGui3dTavPopUpProController;
class kplIGui3dTavRowCheckInProController;
namespace kpl::Stage {
class ResourcesManager;
}

class checkInMVController final : public vnDisplayMVController {
public:
    checkInMVController(Node* checkInNode, kpl::Ruvo::ITavClientController* tav,
                        kplIGui3dTavRowCheckInProController* checkInRow, const kpl::Stage::ResourcesManager* resources,
                        std::optional<kpl::Ruvo::SceneGraph::Icon> tmpIcon, bool closeLayerOnBack,
                        vnISceneController* sceneController);
    ~checkInMVController() override;

    kpl::Ruvo::SceneGraph::CheckIn* ClimaNode() const;
    kplIGui3dTavRowCheckInProController* ClimaRow() const { return m_row; }
    // The open pop-up and its panel (none while closed).
    kplIGui3dTavPopUpProController* popUp() const;
    kplIGui3dTavCheckInProController* checkInPopUp() const;

    // Neither the row nor an open pop-up is laid out again by the controller.
    void UpdatePresentation() override {}

    void GetUsersFromLogic() const;
    void GetPermissionsFromLogic() const;
    void GetZonesFromLogic() const;
    // The answer handler (the tunnel manager's received messages).
    void onResponseFromLogicResponse(const kpl::Ruvo::LogicDataTunnelProtocolPtr& message);

    // The permissions' gates renamed after the node's scene gates (see above).
    static void NameGates(const kpl::Ruvo::SceneGraph::CheckIn& node, std::vector<CheckInPermission>& permissions);

private:
    void open();
    void on_closed();
    // Closes an open pop-up without its close handler, hides the layer with
    // closeLayerOnBack and forgets pop-up and panel.
    void close();
    void send(const std::string& key, const std::string& value) const;
    void on_option();
    void show_option(bool on);
    void set_timer_mode(bool on) override;
    void apply_behaviour(const Node&) override {}
    void on_destroy() override;

    kplIGui3dTavRowCheckInProController* m_row = nullptr;
    const kpl::Stage::ResourcesManager* m_resources = nullptr;
    std::optional<kpl::Ruvo::SceneGraph::Icon> m_tmpIcon;
    bool m_closeLayerOnBack = true;
    kplControllerRef<kplIGui3dTavPopUpProController> m_popUp;
    kplControllerRef<kplIGui3dTavCheckInProController> m_panel;
    kpl::ScopedConnection m_openConnection;
    kpl::ScopedConnection m_tunnelConnection;
    // On the open pop-up and its panel.
    std::vector<kpl::ScopedConnection> m_popUpConnections;
};
