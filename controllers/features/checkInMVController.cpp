/*
 * Runs the access control pop-up of a check-in node: a tap on the row builds a full-screen pop-up
 * with a check-in panel inside, and the users, permissions and zones are then requested over the
 * logic data tunnel. Answers come back later through onResponseFromLogicResponse, which decodes
 * them and hands them to the panel if it is still open. Edits made in the panel travel the other
 * way, as JSON through send. The pop-up, the panel and their connections are set up together in
 * open and dropped together in close, on_closed or the failure path.
 */
#include "controllers/features/checkInMVController.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "engine/Transform.h"
#include "link/LogicDataTunnelManager.h"
#include "platform/EngineLog.h"
#include "services/CheckInPermission.h"
#include "services/CheckInUser.h"
#include "services/CheckInZone.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/checkin/kplIGui3dTavCheckInProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowCheckInProController.h"

#include <exception>
#include <memory>
#include <stdexcept>

namespace {

namespace R = kpl::Ruvo;
using SG = kpl::Ruvo::SceneGraph;

constexpr vnDisplayMVController::Variant kVariant{vnDisplayMVController::EEditModeVariant::TimerOnly,
                                                  vnDisplayMVController::EOptionsVariant::EditOnly};

// Destroys the widget's whole game object; each link on the way may be absent, since open also
// calls this for a pop-up that was only partly made.
void DestroyObject(kplIGui3dBaseController* widget) {
    if (widget && widget->item() && widget->item()->gameObject()) widget->item()->gameObject()->Destroy();
}

// The skin's "add" cell, white in both looks; a new record each time.
std::optional<IconModel> AddIcon() {
    const kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
    if (!skin || !skin->icons() || !skin->iconsSelected()) return std::nullopt;
    const engine::Vector4 add = skin->icons()->Get("add");
    IconModel icon;
    // One cell, read from the normal atlas, serves both textures, so the selected atlas must hold
    // the "add" picture in the same place.
    icon.Init(skin->icons()->texture(), {add.x, add.y, 0}, {add.z, add.w, 0}, {255, 255, 255, 255},
              skin->iconsSelected()->texture(), {add.x, add.y, 0}, {add.z, add.w, 0}, {255, 255, 255, 255},
              EEditMode::Normal);
    return icon;
}

// What a failed answer is logged as: the failure's kind, never its text (which may quote
// what was received).
std::string FailureKind(const std::exception& e) {
    // The named kinds are tested first; whatever else derives from std::exception falls through to
    // the general wording.
    if (const auto* k = dynamic_cast<const kpl::kplException*>(&e)) return kpl::ToString(k->errorNumber());
    if (dynamic_cast<const std::bad_alloc*>(&e)) return "out of memory";
    return "unreadable value";
}

// Gives each record its own shared owner, as the panel's lists expect. The vector is taken by
// value and its records are moved out, so a caller that passes a temporary copies none of them; an
// empty vector gives an empty list, not null.
template <class T>
std::shared_ptr<std::vector<std::shared_ptr<T>>> Shared(std::vector<T> records) {
    auto list = std::make_shared<std::vector<std::shared_ptr<T>>>();
    list->reserve(records.size());
    for (T& r : records) list->push_back(std::make_shared<T>(std::move(r)));
    return list;
}

} // namespace

checkInMVController::checkInMVController(Node* checkInNode, R::ITavClientController* tav,
                                         kplIGui3dTavRowCheckInProController* checkInRow,
                                         const kpl::Stage::ResourcesManager* resources, std::optional<SG::Icon> tmpIcon,
                                         bool closeLayerOnBack, vnISceneController* sceneController)
    : vnDisplayMVController(kVariant, dynamic_cast<SG::CheckIn*>(checkInNode), tav, checkInRow, sceneController),
      m_row(checkInRow), m_resources(resources), m_tmpIcon(std::move(tmpIcon)), m_closeLayerOnBack(closeLayerOnBack) {
    follow_edit_mode();
    // The reload handler is set even when node or row is missing; close does nothing then, because
    // there is no pop-up.
    follow_reload([this] { close(); });
    if (!has_node_and_widget()) return;
    // The manager is looked up once here for receiving, whereas send looks it up again for each
    // request. Without a manager at this moment the controller subscribes to no answers.
    if (R::LogicDataTunnelManager* manager = vnUtility::logicDataTunnelManager())
        m_tunnelConnection = manager->onLogicDataProtocolMessageReceive().Connect(
            [this](const R::LogicDataTunnelProtocolPtr& message) { onResponseFromLogicResponse(message); });
    if (kplGui3dTavRowProController* base = m_row->baseItemRow()) base->set_boldText(m_node->boldText);
    m_openConnection = m_row->onCheckInPopUpClick().Connect([this](kplIGui3dTavRowCheckInProController*) { open(); });
    follow_options(m_row->onClickComponentCallback());
}

checkInMVController::~checkInMVController() { Destroy(); }

SG::CheckIn* checkInMVController::ClimaNode() const { return static_cast<SG::CheckIn*>(m_node); }
kplIGui3dTavPopUpProController* checkInMVController::popUp() const { return m_popUp.get(); }
// The panel is reported only while its pop-up exists, so callers need a single test before handing
// data to it.
kplIGui3dTavCheckInProController* checkInMVController::checkInPopUp() const {
    return m_popUp ? m_panel.get() : nullptr;
}

void checkInMVController::set_timer_mode(bool on) {
    if (m_row) m_row->set_isTimerMode(on);
}

// ---- requests

void checkInMVController::send(const std::string& key, const std::string& value) const {
    SG::CheckIn* node = m_node ? ClimaNode() : nullptr;
    R::LogicDataTunnelManager* manager = vnUtility::logicDataTunnelManager();
    // Without a node or a manager the request is dropped silently; the panel learns nothing of it.
    if (!node || !manager) return;
    // The node's reference goes into the message as the component reference, and the answer
    // handler compares the same field to pick out this node's answers among all the messages of
    // the tunnel.
    const R::LogicDataTunnelProtocol message(
        R::ELogicDataTunnelPluginType::CheckIn, R::ELogicDataTunnelCommandType::Request, vnUtility::InstanceID(),
        R::LogicDataTunnelProtocol::TAV_LOGIC_ID, node->reference,
        std::make_shared<R::LogicDataTunnelProtocol::Parameters>(R::LogicDataTunnelProtocol::Parameters{{key, value}}));
    manager->SendMessage(&message);
}

// These three only ask; the data arrives later in onResponseFromLogicResponse under the same key.
void checkInMVController::GetUsersFromLogic() const { send("get_users", ""); }
void checkInMVController::GetPermissionsFromLogic() const { send("get_permissions", ""); }
void checkInMVController::GetZonesFromLogic() const { send("get_zones", ""); }

// ---- the pop-up

void checkInMVController::open() {
    SG::CheckIn* node = m_node ? ClimaNode() : nullptr;
    if (!node || !m_row) return;
    // A tap while a pop-up is open replaces it, so there is never a second one whose members and
    // connections would overwrite the first's.
    close();
    try {
        m_popUp = vnFactory::CreatePopUp();
        kplIGui3dTavPopUpProController* popUp = m_popUp.get();
        // Thrown to reach the catch below, which is the one place where a partly built pop-up is
        // cleaned up.
        if (!popUp || !popUp->item() || !popUp->list()) throw std::runtime_error("CreatePopUp gave no pop-up");
        kplIGui3dItem& item = *popUp->item();
        if (m_tmpIcon) popUp->set_iconTexture(m_resources ? m_resources->GetTexture2D(m_tmpIcon->srcId) : nullptr);
        item.set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
        item.AlignToScreen(vnScreen::AlignmentMode());
        // The x and y that AlignToScreen chose are kept and only z is replaced.
        engine::Vector3 at = item.transform()->localPosition();
        item.transform()->set_localPosition({at.x, at.y, -0.05f});
        // Closing is left to the panel: the back button calls its Back, and the pop-up closes when
        // the panel raises onClose.
        popUp->set_closeOnClick(false);
        if (m_tmpIcon) {
            const SG::Icon& icon = *m_tmpIcon;
            // An icon whose own colours are off is drawn white, which leaves the texture's colours
            // unchanged.
            popUp->set_iconColor(icon.enableColors
                                     ? engine::Color32(icon.color.r, icon.color.g, icon.color.b, icon.color.a)
                                     : engine::Color32(255, 255, 255, 255));
            popUp->set_iconTextureOffset({icon.textureTransform.offset[0], icon.textureTransform.offset[1]});
            popUp->set_iconTextureSize({icon.textureTransform.size[0], icon.textureTransform.size[1]});
        }
        popUp->set_title(node->name);

        m_panel = vnFactory::CreateCheckIn();
        kplIGui3dTavCheckInProController* panel = m_panel.get();
        if (!panel || !panel->item()) throw std::runtime_error("CreateCheckIn gave no panel");
        const float h = vnUtility::CalculateHeightRow(0);
        kplIGui3dItem& body = *panel->item();
        // The panel fills the pop-up below one row of height h. With a pop-up 10 high and h of 1,
        // the panel is 9 high and sits 1 lower.
        body.set_size({item.size().x, item.size().y - h, 0});
        // Read again because z was changed above: it is now -0.05, which puts the panel at -0.051,
        // just apart from the pop-up's own depth.
        at = item.transform()->localPosition();
        body.transform()->set_localPosition({at.x, at.y - h, at.z - 0.001f});
        body.set_name("_checkInPopUp");
        popUp->list()->AddItem(panel, kpl::Value{}, false);

        m_popUpConnections.push_back(popUp->onClickBack().Connect([this](kplIGui3dTavPopUpProController*) {
            if (kplIGui3dTavCheckInProController* p = checkInPopUp()) p->Back();
        }));
        // Handlers that came with the pop-up are removed so that on_closed alone decides, by
        // m_closeLayerOnBack, whether the layer is hidden as well.
        popUp->onClosePopUp().Clear();
        m_popUpConnections.push_back(
            popUp->onClosePopUp().Connect([this](kplIGui3dTavPopUpProController*) { on_closed(); }));
        m_popUpConnections.push_back(
            popUp->onClickOptionButton().Connect([this](kplIGui3dTavPopUpProController*) { on_option(); }));

        // Here too the panel's earlier handlers go, leaving its close request one route: onClose,
        // then ClosePopUp, then on_closed.
        panel->onClose().Clear();
        m_popUpConnections.push_back(panel->onClose().Connect([this](kplIGui3dTavCheckInProController*) {
            if (kplIGui3dTavPopUpProController* p = m_popUp.get()) p->ClosePopUp(false);
        }));
        // Ties a pair of panel events to showing or hiding the option button. The flag is captured
        // by value because this helper is gone by the time an event fires.
        const auto option = [this](kplGui3dTavCheckInProEvent& event, bool on) {
            m_popUpConnections.push_back(
                event.Connect([this, on](kplIGui3dTavCheckInProController*) { show_option(on); }));
        };
        option(panel->onEnableNewUserOption(), true);
        option(panel->onDisableNewUserOption(), false);
        option(panel->onEnableNewPermissionOption(), true);
        option(panel->onDisableNewPermissionOption(), false);
        option(panel->onEnableNewUserAccessCodesOption(), true);
        option(panel->onDisableNewUserAccessCodesOption(), false);
        // The key is kept as a bare pointer, so it must be a string literal or something else that
        // outlives the connection.
        const auto user = [this](kplGui3dTavCheckInUserProEvent& event, const char* key) {
            m_popUpConnections.push_back(
                event.Connect([this, key](kplIGui3dTavCheckInProController*, const CheckInUser& u) {
                    send(key, CheckInUser::ToJSON(u));
                }));
        };
        user(panel->onAddNewUser(), "add_user");
        user(panel->onUpdateUser(), "update_user");
        user(panel->onDeleteUser(), "delete_user");
        // Same pattern as for users, except that a whole list of permissions goes out in one
        // request.
        const auto permissions = [this](kplGui3dTavCheckInPermissionProEvent& event, const char* key) {
            m_popUpConnections.push_back(event.Connect(
                [this, key](kplIGui3dTavCheckInProController*, const std::vector<CheckInPermission>& list) {
                    send(key, CheckInPermission::ToJSON(list));
                }));
        };
        permissions(panel->onAddNewPermission(), "add_permissions");
        permissions(panel->onUpdatePermission(), "update_permissions");
        permissions(panel->onDeletePermission(), "delete_permissions");

        // Shown only after each handler is connected, so events raised while the pop-up appears or
        // the panel first updates are not lost.
        kpl::Stage::Gui::System::ShowLayerPopUp(popUp);
        panel->Update();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("access control: the panel could not be opened: ") + e.what());
        // The connections go before the object, so its destruction cannot call back into this
        // controller. The members are then cleared, and the next tap starts afresh.
        m_popUpConnections.clear();
        DestroyObject(m_popUp.get());
        m_popUp = nullptr;
        m_panel = nullptr;
        // Leaves before the requests below, whose answers would have no panel to go to.
        return;
    }
    GetUsersFromLogic();
    GetPermissionsFromLogic();
    GetZonesFromLogic();
}

// Reached when the pop-up closes by itself, for example after the panel's onClose. It is already
// closing, so only the layer and the references are dealt with.
void checkInMVController::on_closed() {
    if (m_closeLayerOnBack) kpl::Stage::Gui::System::HideLayerPopUp();
    m_popUpConnections.clear();
    m_popUp = nullptr;
    m_panel = nullptr;
}

void checkInMVController::close() {
    // The pointer is kept in a local and the members are cleared first, so anything that calls
    // back during the closing finds no pop-up and no panel.
    kplIGui3dTavPopUpProController* popUp = m_popUp.get();
    m_popUpConnections.clear();
    m_popUp = nullptr;
    m_panel = nullptr;
    if (!popUp) return;
    // Without this, ClosePopUp could run a remaining close handler. As on_closed is disconnected,
    // the layer is hidden below instead, and only once.
    popUp->onClosePopUp().Clear();
    popUp->ClosePopUp(false);
    if (m_closeLayerOnBack) kpl::Stage::Gui::System::HideLayerPopUp();
}

void checkInMVController::on_option() {
    kplIGui3dTavCheckInProController* panel = checkInPopUp();
    if (!panel) return;
    // One option button serves several pages, so the panel's present state decides what is added;
    // on other pages the click does nothing.
    switch (panel->state()) {
    case ECheckInState::UsersPage: panel->AddNewUser(); break;
    case ECheckInState::PermissionsPage: panel->AddNewPermission(); break;
    case ECheckInState::UserAccessCodes: panel->AddNewAccessCode(); break;
    default: break;
    }
}

void checkInMVController::show_option(bool on) {
    kplIGui3dTavPopUpProController* popUp = m_popUp.get();
    if (!popUp) return;
    if (on) {
        popUp->set_showOptionButton(true);
        // Without a skin or either atlas AddIcon gives no value, and the button is shown with no
        // icon record.
        popUp->setOptionIcon(AddIcon());
    } else if (popUp->showOptionButton()) {
        // (a pop-up whose button is hidden already is laid out as it stands: every page the
        // panel shows hides it again)
        popUp->set_showOptionButton(false);
        popUp->Update();
    }
}

void checkInMVController::on_destroy() {
    // Tap and tunnel are cut off before closing, so neither a new pop-up nor an answer can arrive
    // during the teardown.
    m_openConnection.Reset();
    m_tunnelConnection.Reset();
    close();
    m_row = nullptr;
}

// ---- answers

void checkInMVController::NameGates(const SG::CheckIn& node, std::vector<CheckInPermission>& permissions) {
    // Flattens the gates of all the node's zones into one list, skipping null entries. The
    // pointers still belong to the scene and are used only during this call.
    std::vector<const SG::AccessControlGate*> sceneGates;
    for (const SG::AccessControlZone* zone : node.zones)
        if (zone)
            for (const SG::AccessControlGate* gate : zone->gates)
                if (gate) sceneGates.push_back(gate);
    for (CheckInPermission& permission : permissions) {
        // A permission without a gate list keeps none, rather than being given an empty one.
        if (!permission.Gates()) continue;
        // Worked on as a copy and put back through set_Gates once all its gates have been looked
        // up.
        std::vector<CheckInGate> gates = *permission.Gates();
        for (CheckInGate& gate : gates) {
            for (const SG::AccessControlGate* scene : sceneGates) {
                // The server puts the scene reference in the gate's name. A gate named "g7" that
                // matches a scene gate with reference "g7" and name "North door" leaves with name
                // "North door" and ID "g7"; one without a match is left as received.
                if (scene->reference != gate.name()) continue;
                gate.set_name(scene->name);
                gate.set_ID(scene->reference);
                // The first match wins. Stopping also matters because the name has just been
                // replaced, so further comparisons would test the display name instead of the
                // reference.
                break;
            }
        }
        permission.set_Gates(std::move(gates));
    }
}

void checkInMVController::onResponseFromLogicResponse(const R::LogicDataTunnelProtocolPtr& message) {
    SG::CheckIn* node = m_node ? ClimaNode() : nullptr;
    if (!message || !node) return;
    // the check-in plug-in's answers come from the server's logic only
    if (message->senderID() != R::LogicDataTunnelProtocol::TAV_LOGIC_ID ||
        message->componentReference() != node->reference ||
        message->plugin() != R::ELogicDataTunnelPluginType::CheckIn ||
        message->command() != R::ELogicDataTunnelCommandType::Response || !message->parameters())
        return;
    // a copy: a hand-over may make the panel's host change what the message holds
    const R::LogicDataTunnelProtocol::Parameters parameters = *message->parameters();
    try {
        // Keys other than the three handled here are skipped. The try surrounds the whole loop, so
        // one unreadable value also ends the handling of the entries after it, while those already
        // handed over stay with the panel.
        for (const auto& [key, value] : parameters) {
            if (key == "get_users") {
                // Decoding comes before the panel is looked up, so an unreadable answer is logged
                // even with no pop-up open; a readable one is then discarded.
                auto users = Shared(CheckInUser::ToCheckInUsers(R::LogicDataTunnelProtocol::DecodeBase64(value)));
                if (kplIGui3dTavCheckInProController* panel = checkInPopUp()) panel->SetUsers(std::move(users));
            } else if (key == "get_permissions") {
                std::vector<CheckInPermission> permissions =
                    CheckInPermission::ToCheckInPermissions(R::LogicDataTunnelProtocol::DecodeBase64(value));
                // Gate names are filled in before the hand-over, because the panel is given only
                // the permissions and not the scene node.
                NameGates(*node, permissions);
                if (kplIGui3dTavCheckInProController* panel = checkInPopUp())
                    panel->SetPermissions(Shared(std::move(permissions)));
            } else if (key == "get_zones") {
                std::vector<CheckInZone> zones =
                    CheckInZone::ToCheckInZones(R::LogicDataTunnelProtocol::DecodeBase64(value));
                if (kplIGui3dTavCheckInProController* panel = checkInPopUp())
                    panel->SetZones(std::make_shared<CheckInZoneList>(std::move(zones)));
            }
            // a hand-over may have closed the pop-up or ended this controller
            if (!m_node) return;
        }
    } catch (const std::exception& e) {
        platform::EngineLog::Write("access control: an answer of the server could not be read (" + FailureKind(e) +
                                   ")");
    }
}
