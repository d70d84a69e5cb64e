/*
 * Turns events of the media pop-up into parameter maps sent through the logic data tunnel, and
 * fills the panel from the answers. Sending and answering are separate: no request method reads a
 * result, which comes back through the tunnel signals connected in the constructor. The panel
 * reports rows by number, so the vectors kept from the last answer (items, ids, services,
 * stations) must line up with the rows added to it. Browsing and playing need the media graph,
 * which is null until the first refresh delivers it. The pop-up can go while a call into the panel
 * or the tunnel runs, so handlers fetch m_panel again instead of keeping a pointer.
 */
#include "controllers/media/mediaControllerMVController.h"

#include "core/Console.h"
#include "engine/Transform.h"
#include "link/LogicDataTunnelManager.h"
#include "link/LogicDataTunnelProtocol.h"
#include "link/UPnPPlayerInfo.h"
#include "link/vnUPnPMessage.h"
#include "platform/EngineLog.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/media/kplIGui3dTavRemotePlayerProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowRemoteControlProController.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace {

namespace R = kpl::Ruvo;
using SG = R::SceneGraph;
using DeviceType = UPnPGraph::EUPnPDeviceType;

constexpr vnDisplayMVController::Variant kVariant{vnDisplayMVController::EEditModeVariant::TimerOnly,
                                                  vnDisplayMVController::EOptionsVariant::EditOnly};

void Log(const std::string& line) { platform::EngineLog::Write("media controller: " + line); }

// Does nothing when the widget, its item or its game object is null, so the failure path of open()
// can call it on whatever had been built by then.
void DestroyObject(kplIGui3dBaseController* widget) {
    if (widget && widget->item() && widget->item()->gameObject()) widget->item()->gameObject()->Destroy();
}

// The pointer form of any_cast gives null for an empty any or another type instead of throwing,
// which is how the answer handlers tell a usable answer. The result points into `data`, so they
// copy what they keep.
template <class T>
const T* As(const std::any& data) {
    return std::any_cast<T>(&data);
}

// These texts go out as the "playerMode" parameter, so changing one changes the request. A mode
// outside the list is still sent, as "Unknown".
const char* ModeName(ERemotePlayerCurrentMode mode) {
    switch (mode) {
    case ERemotePlayerCurrentMode::Normal: return "Normal";
    case ERemotePlayerCurrentMode::RepeatAll: return "RepeatAll";
    case ERemotePlayerCurrentMode::RepeatOne: return "RepeatOne";
    case ERemotePlayerCurrentMode::ShuffleNoRepeat: return "ShuffleNoRepeat";
    case ERemotePlayerCurrentMode::Shuffle: return "Shuffle";
    case ERemotePlayerCurrentMode::ShuffleRepeatOne: return "ShuffleRepeatOne";
    case ERemotePlayerCurrentMode::ShuffleRepeat: return "ShuffleRepeat";
    default: return "Unknown";
    }
}

// Takes the number text from the volume message builder, so the slider's value is written in the
// same format as there; the rest of that map is dropped. at() throws if the builder gives no
// "value" entry.
std::string FloatText(float v) { return vnUPnPMessage::CreateVolumeParameters("", v).at("value"); }

} // namespace

mediaControllerMVController::mediaControllerMVController(MediaControllerNode* node, R::ITavClientController* tav,
                                                         kplIGui3dTavRowRemoteControlProController* row,
                                                         const kpl::Stage::ResourcesManager* resources,
                                                         std::optional<SG::Icon> popUpIcon,
                                                         vnISceneController* sceneController)
    : vnDisplayMVController(kVariant, node, tav, row, sceneController), m_row(row), m_resources(resources),
      m_popUpIcon(std::move(popUpIcon)) {
    // Edit mode and reload are followed before the null check, so a controller without node, row
    // or resources still follows these two but gets no tap handler and no tunnel answers.
    follow_edit_mode();
    follow_reload([this] { close(); });
    if (!m_node || !m_row || !m_resources) return;
    if (kplGui3dTavRowProController* base = m_row->baseItemRow()) base->set_boldText(m_node->boldText);
    m_openConnection =
        m_row->onRemoteControlPopUpClick().Connect([this](kplIGui3dTavRowRemoteControlProController*) { open(); });
    follow_options(m_row->onClickComponentCallback());
    follow_behaviour();
    if (R::LogicDataTunnelManager* manager = vnUtility::logicDataTunnelManager()) {
        m_tunnelConnections.push_back(manager->onUPnPGraphRefresh().Connect([this] { onUPnPGraphRefresh(); }));
        m_tunnelConnections.push_back(
            manager->onUPnPBrowseResponse().Connect([this](const std::any& d) { onUPnPBrowseResponse(d); }));
        m_tunnelConnections.push_back(
            manager->onUPnPPlayerInfoResponse().Connect([this](const std::any& d) { onUPnPPlayerInfoResponse(d); }));
        m_tunnelConnections.push_back(
            manager->onUPnPServicesResponse().Connect([this](const std::any& d) { onUPnPServicesResponse(d); }));
        m_tunnelConnections.push_back(
            manager->onUPnPRadiosResponse().Connect([this](const std::any& d) { onUPnPRadioResponse(d); }));
        // Asked for after the five handlers are connected, so a graph delivered during this very
        // call is not missed.
        manager->RefreshUPnPGraph();
    }
    compute_behaviour();
}

// Destroy() has to run here, while the object is still of this class: a virtual call made from the
// base destructor would no longer reach on_destroy() below.
mediaControllerMVController::~mediaControllerMVController() { Destroy(); }

// The cast is unchecked. It holds because the constructor accepts no other node type, and a null
// m_node stays null.
mediaControllerMVController::MediaControllerNode* mediaControllerMVController::mediaControllerNode() const {
    return static_cast<MediaControllerNode*>(m_node);
}
kplIGui3dTavRemotePlayerProController* mediaControllerMVController::RemotePopUpGfx() const { return m_panel.get(); }
kplIGui3dTavPopUpProController* mediaControllerMVController::popUp() const { return m_popUp.get(); }

// ---- the pop-up

void mediaControllerMVController::open() {
    // Builds the pop-up first, then the panel placed under its title row, and fills both lists
    // last. A throw on the way lands in the catch below, which takes down what exists.
    MediaControllerNode* node = m_node ? mediaControllerNode() : nullptr;
    if (!node || m_popUp.get()) return; // one pop-up at a time
    try {
        m_popUp = vnFactory::CreatePopUp();
        kplIGui3dTavPopUpProController* popUp = m_popUp.get();
        if (!popUp || !popUp->item()) throw std::runtime_error("CreatePopUp gave no pop-up");
        kplIGui3dItem& item = *popUp->item();
        item.set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
        item.AlignToScreen(vnScreen::AlignmentMode());
        // Keeps the x and y that are in place after the alignment and overwrites z alone, so this
        // has to follow AlignToScreen().
        const engine::Vector3 at = item.transform()->localPosition();
        item.transform()->set_localPosition({at.x, at.y, -0.05f});
        if (m_popUpIcon) {
            const SG::Icon& icon = *m_popUpIcon;
            popUp->set_iconTexture(m_resources ? m_resources->GetTexture2D(icon.srcId) : nullptr);
            popUp->set_iconColor(icon.enableColors
                                     ? engine::Color32(icon.color.r, icon.color.g, icon.color.b, icon.color.a)
                                     : engine::Color32(255, 255, 255, 255));
            popUp->set_iconTextureOffset({icon.textureTransform.offset[0], icon.textureTransform.offset[1]});
            popUp->set_iconTextureSize({icon.textureTransform.size[0], icon.textureTransform.size[1]});
        } else {
            // Without an icon the colour's alpha is 0 as well, so the empty icon slot is fully
            // transparent.
            popUp->set_iconTexture(nullptr);
            popUp->set_iconColor(engine::Color32(0, 0, 0, 0));
        }
        popUp->set_title(node->name);

        m_panel = vnFactory::CreateRemotePlayer(node->name + "_controller");
        kplIGui3dTavRemotePlayerProController* panel = m_panel.get();
        if (!panel || !panel->item()) throw std::runtime_error("CreateRemotePlayer gave no panel");
        // The panel gives up one row's height and moves down by it. With a pop-up 800 high and a
        // row of 60, the panel is 740 high and sits 60 lower; its z becomes -0.05 - 0.001 =
        // -0.051, just apart from the pop-up's.
        const float h = vnUtility::CalculateHeightRow(0);
        kplIGui3dItem& panelItem = *panel->item();
        panelItem.set_size({item.size().x, item.size().y - h, 0});
        const engine::Vector3 p = item.transform()->localPosition();
        panelItem.transform()->set_localPosition({p.x, p.y - h, p.z - 0.001f});
        // The handlers go on before the panel is added, shown and updated, so an event raised by
        // one of those steps is not lost.
        attach_panel(*panel);
        panel->set_refreshPlayerInfoTime(2);
        // onUPnPPlayerInfoResponse() drops answers whose UDN differs from this one. It is read
        // from the node at each opening, so a changed default device counts from the next opening
        // on.
        m_currentUUIDToRefresh = node->udnDefaultDevice;
        if (kplIGui3dListProController* list = popUp->list()) list->AddItem(panel, kpl::Value{}, false);
        kpl::Stage::Gui::System::ShowLayerPopUp(popUp);
        // close() clears this handler before it closes the pop-up, so on_closed() serves the
        // closings that start elsewhere, such as by the user.
        popUp->onClosePopUp().Set([this](kplIGui3dTavPopUpProController*) { on_closed(); });
        panel->Update();
        // Both calls return without effect while there is no graph; onUPnPGraphRefresh() then
        // fills the player list once one arrives.
        onBrowseButtonClicked();
        RefreshPlayerList(true);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("media controller: the player could not be opened: ") + e.what());
        // The handlers go first, so destroying the widgets cannot call back into the controller
        // through them. Panel and pop-up are destroyed one by one because the panel may not be in
        // the pop-up's list yet. With the references null, the next tap can try again.
        m_panelConnections.clear();
        DestroyObject(m_panel.get());
        DestroyObject(m_popUp.get());
        m_panel = nullptr;
        m_popUp = nullptr;
    }
}

// The lambdas capture `this` and not `panel`: each one that needs the panel reads m_panel when it
// runs and does nothing if it is gone. Holding the connections in one vector lets on_closed() and
// close() drop them together.
void mediaControllerMVController::attach_panel(kplIGui3dTavRemotePlayerProController& panel) {
    auto& c = m_panelConnections;
    c.push_back(panel.onBrowseBackButtonClicked().Connect([this] { on_browse_back(); }));
    c.push_back(panel.onBrowseButtonClicked().Connect([this] { onBrowseButtonClicked(); }));
    c.push_back(panel.onMediaControlButtonClicked().Connect([this] {
        if (kplIGui3dTavRemotePlayerProController* p = m_panel.get()) p->OpenPlayer();
    }));
    c.push_back(panel.onPlayerButtonClicked().Connect([this] { RefreshPlayerList(false); }));
    c.push_back(panel.onBrowseRowClicked().Connect([this](int id) { on_browse_row(id); }));
    c.push_back(
        panel.onMediaControllerSelected().Connect([this](int id, bool selected) { on_player_selected(id, selected); }));
    c.push_back(panel.onVolumeSliderValueChange().Connect([this] {
        if (kplIGui3dTavRemotePlayerProController* p = m_panel.get())
            send_to_players(EUPnPType::Volume, {{"value", FloatText(p->volumeSlider())}});
    }));
    c.push_back(panel.onPlayerChangeState().Connect([this] {
        kplIGui3dTavRemotePlayerProController* p = m_panel.get();
        if (!p) return;
        // A state other than these three sends nothing.
        switch (p->playerState()) {
        case ERemotePlayerCurrentState::Play: send_to_players(EUPnPType::Play, {}); break;
        case ERemotePlayerCurrentState::Pause: send_to_players(EUPnPType::Pause, {}); break;
        case ERemotePlayerCurrentState::Stop: send_to_players(EUPnPType::Stop, {}); break;
        default: break;
        }
    }));
    c.push_back(panel.onItemSelectedChange().Connect([this] { on_item_selected(); }));
    // Mute goes out as "True" or "False" with a capital, while "autoplay" is sent as lower-case
    // "true"; both are texts in the request, so keep the spelling.
    c.push_back(panel.onMuteValueChange().Connect([this] {
        if (kplIGui3dTavRemotePlayerProController* p = m_panel.get())
            send_to_players(EUPnPType::Mute, {{"value", p->muteValue() ? "True" : "False"}});
    }));
    c.push_back(panel.onRefreshPlayerInfo().Connect([this] { RefreshPlayerInfo(); }));
    c.push_back(panel.onPlayerChangeMode().Connect([this] {
        if (kplIGui3dTavRemotePlayerProController* p = m_panel.get())
            send_to_players(EUPnPType::PlayerMode, {{"playerMode", ModeName(p->playerMode())}});
    }));
    c.push_back(panel.onNextButtonClicked().Connect([this] { send_to_players(EUPnPType::NextTrack, {}); }));
    c.push_back(panel.onPreviousButtonClicked().Connect([this] { send_to_players(EUPnPType::PreviousTrack, {}); }));
    c.push_back(panel.onServicesButtonClicked().Connect([this] { on_services(); }));
}

// Runs when the pop-up is already closing, so it does not call ClosePopUp() itself. Setting
// m_popUp to null is what lets open() work again.
void mediaControllerMVController::on_closed() {
    m_panelConnections.clear();
    kpl::Stage::Gui::System::HideLayerPopUp();
    m_panel = nullptr;
    m_popUp = nullptr;
}

void mediaControllerMVController::close() {
    // The pointer is taken first and the members are emptied before ClosePopUp(), so code that
    // runs during the closing finds no panel and returns.
    kplIGui3dTavPopUpProController* popUp = m_popUp.get();
    m_panelConnections.clear();
    m_panel = nullptr;
    m_popUp = nullptr;
    // With no pop-up open the layer is left alone, so a second call, for instance a reload
    // followed by Destroy, changes nothing.
    if (!popUp) return;
    // Without this, ClosePopUp() could run on_closed() and the layer would be hidden twice.
    popUp->onClosePopUp().Clear();
    popUp->ClosePopUp(false);
    kpl::Stage::Gui::System::HideLayerPopUp();
}

// ---- players

void mediaControllerMVController::RefreshPlayerList(bool autoselectDefaultPlayer) {
    // Rows are added in the order GetDevicesByType(Player) returns, and on_player_selected() turns
    // a row number back into a device with the same call. Filtering or sorting here alone would
    // tick the wrong player.
    kplIGui3dTavRemotePlayerProController* panel = m_panel.get();
    if (!m_upnpGraph || !panel) return;
    panel->ClearItemsInPlayerList();
    const std::string defaultUdn = m_node ? mediaControllerNode()->udnDefaultDevice : std::string();
    std::vector<std::string> present;
    for (const UPnPGraph::UPnPDevice* device : m_upnpGraph->GetDevicesByType(DeviceType::Player)) {
        present.push_back(device->udn());
        auto& sel = m_currentMediaRenderSelected;
        bool selected = std::find(sel.begin(), sel.end(), device->udn()) != sel.end();
        // With players A and B, default B and nothing ticked, the rows become A unticked and B
        // ticked, and the selection {B}. The player button passes false, so a default player the
        // user has unticked stays unticked there.
        if (autoselectDefaultPlayer && !selected && device->udn() == defaultUdn) {
            sel.push_back(device->udn());
            selected = true;
        }
        panel->AddItemInPlayerList(device->name(), selected);
    }
    // The selection is cut down only after the whole graph has been walked. Since the method
    // returns early without a panel, a player that vanishes and comes back while the pop-up is
    // closed keeps its tick.
    std::erase_if(m_currentMediaRenderSelected, [&](const std::string& udn) {
        return std::find(present.begin(), present.end(), udn) == present.end();
    });
}

void mediaControllerMVController::on_player_selected(int id, bool selected) {
    if (!m_upnpGraph || id < 0) return;
    const auto players = m_upnpGraph->GetDevicesByType(DeviceType::Player);
    // The sign was checked above, so the cast cannot turn a negative row into a huge index.
    if (static_cast<std::size_t>(id) >= players.size()) return;
    const std::string& udn = players[static_cast<std::size_t>(id)]->udn();
    auto& sel = m_currentMediaRenderSelected;
    const auto it = std::find(sel.begin(), sel.end(), udn);
    // A second tick of the same player adds no duplicate, which would send it each command twice.
    // Unticking keeps the order of the rest: {A, B, C} without B is {A, C}.
    if (selected && it == sel.end()) sel.push_back(udn);
    if (!selected && it != sel.end()) sel.erase(it);
}

void mediaControllerMVController::RefreshPlayerInfo() {
    if (!m_upnpGraph) return;
    // The try surrounds the loop, so the first failing request ends this round and the players
    // after it are not asked; the panel's next refresh event starts a new round.
    try {
        for (const UPnPGraph::UPnPDevice* device : m_upnpGraph->GetDevicesByType(DeviceType::Player))
            if (const UPnPGraph::UPnPMethodBase* method = device->GetMethodByType(EUPnPType::PlayerInfo))
                send_device(*method, {{"udn", device->udn()}});
    } catch (const std::exception& e) {
        Log(std::string("the player state request failed: ") + e.what());
    }
}

// ---- requests

void mediaControllerMVController::send_to_players(EUPnPType kind, const UPnPTextMap& inputs) {
    if (!m_upnpGraph) return;
    // a copy: a send may run handlers that change the selection
    const std::vector<std::string> selection = m_currentMediaRenderSelected;
    for (const std::string& udn : selection) {
        // The player is looked up again by UDN at each pass. One that has left the graph, or lacks
        // this method, is skipped and the others still get the command.
        const UPnPGraph::UPnPDevice* device = m_upnpGraph->GetDeviceByUDN(udn);
        const UPnPGraph::UPnPMethodBase* method = device ? device->GetMethodByType(kind) : nullptr;
        if (!method) continue;
        UPnPTextMap withUdn = inputs;
        // The selection's UDN is added for these two kinds only. Muting player X gives the inputs
        // value "True" and udn "X"; Play gets no input from here.
        if (kind == EUPnPType::Volume || kind == EUPnPType::Mute) withUdn["udn"] = udn;
        // A failure to start one player is logged and the next one is still tried. For the other
        // kinds a throw leaves the loop and reaches the caller.
        if (kind == EUPnPType::PlayUrl) {
            try {
                send_device(*method, withUdn);
            } catch (const std::exception& e) {
                Log(std::string("Ex ") + e.what());
            }
        } else {
            send_device(*method, withUdn);
        }
    }
}

void mediaControllerMVController::send_device(const UPnPGraph::UPnPMethodBase& method, const UPnPTextMap& inputs) {
    // Execute() returns the parameter map; the message itself leaves in send(). The node's
    // reference marks the request as coming from this component.
    send(method.Execute(inputs), R::LogicDataTunnelProtocol::TAVLogicID(), m_node ? m_node->reference : std::string());
}

void mediaControllerMVController::send_broadcast(const UPnPTextMap& parameters) {
    send(parameters, R::LogicDataTunnelProtocol::TAVBroadcastID(), R::LogicDataTunnelProtocol::TAVBroadcastID());
}

void mediaControllerMVController::send(const UPnPTextMap& parameters, const std::string& receiver,
                                       const std::string& componentReference) {
    R::LogicDataTunnelManager* manager = vnUtility::logicDataTunnelManager();
    // Without a tunnel manager the request is dropped and the caller is not told.
    if (!manager) return;
    auto list = std::make_shared<R::LogicDataTunnelProtocol::Parameters>(parameters.begin(), parameters.end());
    const R::LogicDataTunnelProtocol message(R::ELogicDataTunnelPluginType::UPnP,
                                             R::ELogicDataTunnelCommandType::Request, vnUtility::InstanceID(), receiver,
                                             componentReference, std::move(list));
    // The message is a local object, so its address is good only during this call; the parameter
    // list is shared and can outlive it.
    manager->SendMessage(&message);
}

void mediaControllerMVController::show_no_player(bool fullScreen) {
    vnUtility::showGfxMessage(vnUtility::Translate("No player selected"), vnUtility::EMessaggeBoxLogType::Normal,
                              std::nullopt, engine::TextAlignment::Center, fullScreen);
}

// ---- browsing

void mediaControllerMVController::onBrowseButtonClicked() {
    kplIGui3dTavRemotePlayerProController* panel = m_panel.get();
    if (!m_upnpGraph || !panel) return;
    panel->ClearItemsInBrowseList();
    // "-1" is the bottom of the back stack. on_browse_back() takes an entry only while more than
    // one is left, so it is never asked for and marks the server list instead.
    m_prevBrowseID = {"-1"};
    m_nextBrowseID.clear();
    // An empty list here makes on_browse_row() find no item for a tapped row, and with
    // m_lastBrowseDevID at -1 it reads the row number as the server's.
    m_currentItemsInBrowseList.emplace();
    m_lastBrowseDevID = -1;
    panel->CreateBrowseList();
    for (const UPnPGraph::UPnPDevice* server : m_upnpGraph->GetDevicesByType(DeviceType::Server)) {
        panel->AddItemInBrowseList(server->name(), ERemotePlayerItemType::Device, true);
        // One start id for each server row, so the index check in on_browse_row() passes. With
        // three servers this gives {"0", "0", "0"}; a tap on row 1 sets m_lastBrowseDevID to 1 and
        // browses "0" on the second server.
        m_nextBrowseID.push_back("0");
    }
    m_isInServicesMode = false;
}

void mediaControllerMVController::on_browse_back() {
    if (m_isInServicesMode) {
        if (!m_prevRadioLink.empty()) {
            Log("Get Radio");
            send_broadcast(vnUPnPMessage::GetParameters(EvnUPnPCommand::SearchRadio, {{"radioURL", m_prevRadioLink}}));
            return;
        }
        Log("Get Services");
        send_broadcast(vnUPnPMessage::GetParameters(EvnUPnPCommand::Services, {}));
        m_currentServices.emplace();
        return;
    }
    if (!m_upnpGraph) return;
    const auto servers = m_upnpGraph->GetDevicesByType(DeviceType::Server);
    // The server index is checked again because a newer graph may hold fewer servers. Opening
    // folder "64" from parent "0" leaves {"-1", "0"}; back browses "0" and pops to {"-1"}, and the
    // next back shows the server list.
    if (m_lastBrowseDevID >= 0 && static_cast<std::size_t>(m_lastBrowseDevID) < servers.size() &&
        m_prevBrowseID.size() > 1) {
        try {
            const UPnPGraph::UPnPMethodBase* browse =
                servers[static_cast<std::size_t>(m_lastBrowseDevID)]->GetMethodByType(EUPnPType::Browse);
            if (!browse) return;
            send_device(*browse, {{"id", m_prevBrowseID.back()}});
            // Popped only after the send has returned, so a request that throws leaves the entry
            // for another try.
            m_prevBrowseID.pop_back();
        } catch (const std::exception& e) {
            Log(std::string("going back failed: ") + e.what());
        }
        return;
    }
    onBrowseButtonClicked();
}

void mediaControllerMVController::on_browse_row(int id) {
    if (m_isInServicesMode) {
        if (id < 0) return;
        const auto index = static_cast<std::size_t>(id);
        // A filled service list means the rows on show are services; once it is emptied below,
        // taps are matched against m_currentRadios.
        if (m_currentServices && index < m_currentServices->size()) {
            m_lastRadioIDSelected = id;
            if ((*m_currentServices)[index].serviceType() == vnEServiceType::Radio) {
                send_broadcast(vnUPnPMessage::GetParameters(EvnUPnPCommand::SearchRadio, {{"radioURL", ""}}));
                m_prevRadioLink.clear();
            }
            m_currentServices.emplace(); // the next tap is read at station level
            return;
        }
        if (m_currentRadios && index < m_currentRadios->size() && !(*m_currentRadios)[index].isStreamingURL()) {
            // Set before the send, so that start_station() finds the right row even if the answer
            // comes in during the call.
            m_requestedStation = id;
            send_broadcast(vnUPnPMessage::GetParameters(EvnUPnPCommand::SearchRadio,
                                                        {{"radioURL", (*m_currentRadios)[index].url()}}));
        }
        return;
    }
    if (id < 0 || !m_upnpGraph) return;
    const auto index = static_cast<std::size_t>(id);
    // Null at server level, where the item list is empty. The code below relies on this to tell a
    // server row from a folder or a file.
    const UPnPFolderItem* item = m_currentItemsInBrowseList && index < m_currentItemsInBrowseList->size()
                                     ? &(*m_currentItemsInBrowseList)[index]
                                     : nullptr;
    // The parent id is pushed once however many rows of the same folder are tapped; otherwise back
    // would show the same folder several times.
    if (item && !m_prevBrowseID.empty() && m_prevBrowseID.back() != item->Parent_id())
        m_prevBrowseID.push_back(item->Parent_id());
    // The first tap after the server list fixes the server; later row numbers mean entries inside
    // it and leave this index alone.
    if (m_lastBrowseDevID < 0) m_lastBrowseDevID = id;
    const auto servers = m_upnpGraph->GetDevicesByType(DeviceType::Server);
    if (static_cast<std::size_t>(m_lastBrowseDevID) >= servers.size() || index >= m_nextBrowseID.size()) return;
    // Any type other than Folder goes to play_item(). A non-null item proves that id is within the
    // list, which play_item() does not check itself.
    if (item && item->Type() != EUPnPItemType::Folder) {
        play_item(id);
        return;
    }
    kpl::Console::WriteLine("FOLDER");
    const UPnPGraph::UPnPMethodBase* browse =
        servers[static_cast<std::size_t>(m_lastBrowseDevID)]->GetMethodByType(EUPnPType::Browse);
    if (!browse) return;
    // the id is no secret, but a folder id can be long: the log keeps it to one line
    Log("browse " + m_nextBrowseID[index]);
    send_device(*browse, {{"id", m_nextBrowseID[index]}});
}

void mediaControllerMVController::play_item(int id) {
    kplIGui3dTavRemotePlayerProController* panel = m_panel.get();
    if (!panel || !m_currentItemsInBrowseList) return;
    const UPnPFolderItem& item = (*m_currentItemsInBrowseList)[static_cast<std::size_t>(id)];
    if (!item.FoldersInfo() || item.FoldersInfo()->ItemURL().empty()) return;
    if (m_currentMediaRenderSelected.empty()) {
        show_no_player(true);
        return;
    }
    std::vector<std::string> titles, pictures;
    // Each entry gets a slot, folders included, so that a position in the player's queue equals
    // the index in m_currentItemsInBrowseList that on_item_selected() uses.
    for (const UPnPFolderItem& entry : *m_currentItemsInBrowseList) {
        titles.emplace_back();
        pictures.push_back(entry.FoldersInfo() ? entry.FoldersInfo()->ImageUrl() : std::string());
    }
    // The view opened with its selection reset reports every page it passes while it
    // opens and fills (the first one too): only the entry finally selected is played.
    fill_queue(*panel, titles, id, pictures);
    // The reports made during the filling were ignored, so the playing is started by hand here,
    // provided the panel is still open and ended up on the tapped entry.
    if ((panel = m_panel.get()) != nullptr && panel->itemSelected() == id) on_item_selected();
}

void mediaControllerMVController::fill_queue(kplIGui3dTavRemotePlayerProController& panel,
                                             const std::vector<std::string>& titles, int index,
                                             const std::vector<std::string>& pictures) {
    // While this is set, on_item_selected() returns at once, so pages passed during the filling
    // send no play request.
    m_fillingQueue = true;
    try {
        panel.OpenPlayer();
        // Opening the player may run code that closes the pop-up; the queue is filled only if this
        // same panel is still the current one.
        if (m_panel.get() == &panel) panel.AddItemsInMediaControlList(titles, index, pictures);
    } catch (...) {
        // The flag must come down on a throw too, or later selections by the user would be ignored
        // for good.
        m_fillingQueue = false;
        throw;
    }
    m_fillingQueue = false;
}

void mediaControllerMVController::on_item_selected() {
    kplIGui3dTavRemotePlayerProController* panel = m_panel.get();
    if (!panel || m_fillingQueue) return;
    // The index is a queue position: a station in services mode, otherwise an entry of the browse
    // list. The range checks cover a queue that no longer matches the stored list.
    const int i = panel->itemSelected();
    if (m_isInServicesMode) {
        if (i < 0 || !m_currentRadios || static_cast<std::size_t>(i) >= m_currentRadios->size()) return;
        m_requestedStation = i;
        send_broadcast(vnUPnPMessage::GetParameters(
            EvnUPnPCommand::SearchRadio, {{"radioURL", (*m_currentRadios)[static_cast<std::size_t>(i)].url()}}));
        return;
    }
    if (i < 0 || !m_upnpGraph || !m_currentItemsInBrowseList ||
        static_cast<std::size_t>(i) >= m_currentItemsInBrowseList->size())
        return;
    Log("Set File");
    const UPnPFolderItem& item = (*m_currentItemsInBrowseList)[static_cast<std::size_t>(i)];
    // Normally on_browse_row() has already pushed this parent and nothing is added. Unlike there,
    // an empty stack is accepted and gets its first entry here.
    if (m_prevBrowseID.empty() || m_prevBrowseID.back() != item.Parent_id()) m_prevBrowseID.push_back(item.Parent_id());
    if (!item.FoldersInfo() || item.FoldersInfo()->ItemURL().empty()) return;
    kpl::Console::WriteLine("File");
    kpl::Console::WriteLine(std::to_string(m_currentMediaRenderSelected.size()));
    for (const std::string& udn : m_currentMediaRenderSelected) kpl::Console::WriteLine("s: " + udn);
    send_to_players(EUPnPType::PlayUrl, {{"url", item.FoldersInfo()->ItemURL()},
                                         {"uriMetadata", item.FoldersInfo()->UriMetadata()},
                                         {"autoplay", "true"}});
}

// ---- services and radio stations

void mediaControllerMVController::on_services() {
    send_broadcast(vnUPnPMessage::GetParameters(EvnUPnPCommand::Services, {}));
    // From here on row taps, back and queue selections are read as services or stations.
    // onBrowseButtonClicked() is the one place that turns the mode off.
    m_isInServicesMode = true;
}

void mediaControllerMVController::start_station(const vnRadioModel& station) {
    // With no player ticked this sends nothing, and the message below tells the user. The panel is
    // fetched after it because a send may run handlers that close the pop-up.
    send_to_players(EUPnPType::PlayUrl, {{"url", station.url()}, {"autoplay", "true"}});
    kplIGui3dTavRemotePlayerProController* panel = m_panel.get();
    if (!panel) return;
    if (m_currentMediaRenderSelected.empty()) {
        show_no_player(false);
        return;
    }
    std::vector<std::string> titles, pictures;
    // Stays -1 when no row matches. Suppose row 2 was tapped and the answer's address is in no
    // row: the loop leaves -1, then m_requestedStation gives 2.
    int index = -1;
    if (m_currentRadios) {
        for (std::size_t i = 0; i < m_currentRadios->size(); ++i) {
            const vnRadioModel& r = (*m_currentRadios)[i];
            titles.emplace_back();
            pictures.push_back(r.iconURL());
            if (index < 0 && r.url() == station.url()) index = static_cast<int>(i);
        }
        // the station whose lookup gave this answer, else the one of the same address
        if (m_requestedStation >= 0 && static_cast<std::size_t>(m_requestedStation) < m_currentRadios->size())
            index = m_requestedStation;
    }
    // The queue selects the started station, never the services row tapped last; what
    // the view reports while it opens and fills asks for nothing (the station plays).
    fill_queue(*panel, titles, index, pictures);
}

// ---- answers

void mediaControllerMVController::onUPnPGraphRefresh() {
    R::LogicDataTunnelManager* manager = vnUtility::logicDataTunnelManager();
    if (!manager) return;
    // The previous graph, and the devices in it, may go away here. That is why the class keeps
    // UDNs and row numbers between calls, not device pointers.
    m_upnpGraph = manager->UpnpGraph();
    RefreshPlayerList(true);
}

void mediaControllerMVController::onUPnPBrowseResponse(const std::any& data) {
    kplIGui3dTavRemotePlayerProController* panel = m_panel.get();
    if (!panel) return;
    panel->ClearItemsInBrowseList();
    const auto* items = As<std::vector<UPnPFolderItem>>(data);
    if (!items) {
        // An answer of another type leaves the list on screen empty and no stored items, so old
        // entries cannot be matched to new taps.
        m_currentItemsInBrowseList.reset();
        return;
    }
    m_currentItemsInBrowseList = *items;
    m_nextBrowseID.clear();
    if (items->empty()) {
        // This row gets no id in m_nextBrowseID, so a tap on it fails the index check (0 is not
        // below size 0) and asks for nothing.
        panel->AddItemInBrowseList(vnUtility::Translate("Empty"), ERemotePlayerItemType::File, false);
        return;
    }
    for (const UPnPFolderItem& item : *items) {
        const ERemotePlayerItemType kind = item.Type() == EUPnPItemType::Item     ? ERemotePlayerItemType::File
                                           : item.Type() == EUPnPItemType::Folder ? ERemotePlayerItemType::Folder
                                                                                  : ERemotePlayerItemType::Unknown;
        panel->AddItemInBrowseList(item.Name(), kind, true);
        // Files get an id too, although only folders are browsed, so that rows, items and ids keep
        // the same index.
        m_nextBrowseID.push_back(item.Id());
    }
}

void mediaControllerMVController::onUPnPPlayerInfoResponse(const std::any& data) {
    kplIGui3dTavRemotePlayerProController* panel = m_panel.get();
    const auto* info = As<UPnPPlayerInfo>(data);
    // RefreshPlayerInfo() asks all players, but one panel can show one state: answers from players
    // other than the default one stop here, whatever is ticked.
    if (!info || !panel || !m_node || info->UDN() != m_currentUUIDToRefresh) return;
    panel->SetPlayerState(info->PlayerState());
    panel->SetPlayerMode(info->PlayerMode());
    // a report without a volume (-1) leaves the sliders, so nothing is passed on
    if (info->Volume() >= 0) panel->SetVolume(info->Volume());
    if ((panel = m_panel.get()) == nullptr) return; // a handler may have closed it
    panel->SetMute(info->Mute());
    // count() drops the unit, so the reported durations must tick in the unit TimeSpan is built
    // from.
    panel->SetPositionAndDuration(platform::TimeSpan(info->Position().count()),
                                  platform::TimeSpan(info->Duration().count()));
    panel->SetTrackInfo(info->TrackName(), info->ArtistName());
    panel->SetAlbumImageUrl(info->AlbumArtURI());
}

void mediaControllerMVController::onUPnPServicesResponse(const std::any& data) {
    kplIGui3dTavRemotePlayerProController* panel = m_panel.get();
    // An empty any leaves the rows as they are, whereas a value of another type clears them below.
    if (!data.has_value() || !panel) return;
    panel->ClearItemsInBrowseList();
    const auto* services = As<std::vector<vnServiceModel>>(data);
    if (!services) {
        m_currentServices.reset();
        return;
    }
    for (const vnServiceModel& s : *services)
        panel->AddItemInBrowseList(s.serviceName(), ERemotePlayerItemType::Service, true);
    // Storing the list puts on_browse_row() back at service level: the next tap is matched against
    // these services before any stations.
    m_currentServices = *services;
}

void mediaControllerMVController::onUPnPRadioResponse(const std::any& data) {
    kplIGui3dTavRemotePlayerProController* panel = m_panel.get();
    const auto* radios = As<std::vector<vnRadioModel>>(data);
    if (!data.has_value() || !panel || !radios) return;
    // A single streaming entry is the result of a station lookup and is played, not listed.
    // m_currentRadios is left as it was, so the queue can still be built from the list the station
    // was tapped in. One entry that is not a stream is shown as a list of one.
    if (radios->size() == 1 && radios->front().isStreamingURL()) {
        start_station(radios->front());
        return;
    }
    panel->ClearItemsInBrowseList();
    for (const vnRadioModel& r : *radios) panel->AddItemInBrowseList(r.name(), ERemotePlayerItemType::Service, true);
    m_currentRadios = *radios;
}

// ---- the frame's parts

void mediaControllerMVController::set_timer_mode(bool on) {
    if (m_row) m_row->set_isTimerMode(on);
}

void mediaControllerMVController::apply_behaviour(const Node& sender) {
    if (!m_row) return;
    m_row->set_isDisable(sender.isDisable);
    m_row->set_isHide(sender.isHide);
}

void mediaControllerMVController::on_destroy() {
    // The pop-up goes first, with its panel handlers, then the tap and tunnel handlers, so no
    // later event or answer reaches this object. The null row turns set_timer_mode() and
    // apply_behaviour() into no-ops afterwards.
    close();
    m_openConnection.Reset();
    m_tunnelConnections.clear();
    m_row = nullptr;
}
