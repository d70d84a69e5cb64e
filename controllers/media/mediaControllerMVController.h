#pragma once
// mediaControllerMVController: a MediaController node on its remote-control launcher
// row. A tap on the row's button (outside timer mode) opens a pop-up holding the media
// player panel; every event of the panel becomes a request to the server's media plug-in
// through the logic data tunnel, and every answer of the plug-in fills the panel's lists
// and its now-playing state. The controller never talks to a device: each device's
// method object of the media graph builds the request's parameter map.
//
// It keeps the graph the tunnel manager delivers and the players the user ticked (in
// ticking order; every player command goes to each of them that has the method). At
// each opening, and at each graph, the node's default player joins the ticked ones. The
// browse list starts at the server list; a tap on a server opens its top folder, a tap on
// a folder opens it, back returns one folder (the back stack holds the folders left),
// and a tap on a file opens the player view and plays it on the ticked players. While
// the pop-up is open the panel's refresh routine asks every player for its state (every
// 2 s, after a first 5 s); the default player's answers show in the panel. Services mode
// (entered only through the panel's services event) lists the plug-in's services and
// radio stations instead. EditUI opens the interface editor with its remove button; the
// other timer modes leave a tap without effect.
//
// Destroy (and a scene reload) closes an open pop-up and removes every handler the
// controller added (edit mode, reload, node, row, panel and the tunnel's five answers).
//
// Main thread only.
#include "controllers/features/vnDisplayMVController.h"
#include "link/UPnPFolderItem.h"
#include "link/UPnPGraph.h"
#include "link/vnRadioModel.h"
#include "link/vnServiceModel.h"
#include "scene/SceneGraph.h"
#include "toolkit/core/kplControllerRef.h"

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class kplIGui3dTavRowRemoteControlProController;
class kplIGui3dTavPopUpProController;
class kplIGui3dTavRemotePlayerProController;
namespace kpl::Stage {
class ResourcesManager;
}

class mediaControllerMVController final : public vnDisplayMVController {
public:
    using MediaControllerNode = kpl::Ruvo::SceneGraph::MediaController;

    mediaControllerMVController(MediaControllerNode* node, kpl::Ruvo::ITavClientController* tav,
                                kplIGui3dTavRowRemoteControlProController* row,
                                const kpl::Stage::ResourcesManager* resources,
                                std::optional<kpl::Ruvo::SceneGraph::Icon> popUpIcon,
                                vnISceneController* sceneController);
    ~mediaControllerMVController() override;

    MediaControllerNode* mediaControllerNode() const;
    kplIGui3dTavRowRemoteControlProController* RemoteGfx() const { return m_row; }
    // The panel of the open pop-up, or none.
    kplIGui3dTavRemotePlayerProController* RemotePopUpGfx() const;
    kplIGui3dTavPopUpProController* popUp() const;

    // Fills the open player list from the graph's players (ticked as selected); with
    // `autoselectDefaultPlayer` the node's default player is ticked first. Players gone
    // from the graph leave the selection. Nothing without a graph or an open panel.
    void RefreshPlayerList(bool autoselectDefaultPlayer);
    // The server list (and services mode off). Nothing without a graph or an open panel.
    void onBrowseButtonClicked();
    // Asks every player of the graph that can tell its state for it.
    void RefreshPlayerInfo();

    // The tunnel manager's answers.
    void onUPnPGraphRefresh();
    void onUPnPBrowseResponse(const std::any& data);
    void onUPnPPlayerInfoResponse(const std::any& data);
    void onUPnPServicesResponse(const std::any& data);
    void onUPnPRadioResponse(const std::any& data);

    // The state, for tests and the app's own code.
    const std::vector<std::string>& currentMediaRenderSelected() const { return m_currentMediaRenderSelected; }
    const std::vector<std::string>& prevBrowseID() const { return m_prevBrowseID; }
    const std::vector<std::string>& nextBrowseID() const { return m_nextBrowseID; }
    std::int32_t lastBrowseDevID() const { return m_lastBrowseDevID; }
    bool isInServicesMode() const { return m_isInServicesMode; }
    const std::shared_ptr<UPnPGraph>& upnpGraph() const { return m_upnpGraph; }

private:
    void open();
    void attach_panel(kplIGui3dTavRemotePlayerProController& panel);
    // The pop-up went (its close handler).
    void on_closed();
    // Closes an open pop-up without its close handler, and hides the layer.
    void close();

    void on_browse_back();
    void on_browse_row(int id);
    void on_player_selected(int id, bool selected);
    void on_item_selected();
    void on_services();
    void play_item(int id);
    void start_station(const vnRadioModel& station);
    // Opens the player view and fills its queue, selecting `index`.
    void fill_queue(kplIGui3dTavRemotePlayerProController& panel, const std::vector<std::string>& titles, int index,
                    const std::vector<std::string>& pictures);

    // One command to every selected player that has the method, in selection order.
    void send_to_players(EUPnPType kind, const UPnPTextMap& inputs);
    // A request of the node to the logic engine with a method object's parameters.
    void send_device(const UPnPGraph::UPnPMethodBase& method, const UPnPTextMap& inputs);
    // A services-mode request: receiver and component reference "TAV_Broadcast".
    void send_broadcast(const UPnPTextMap& parameters);
    void send(const UPnPTextMap& parameters, const std::string& receiver, const std::string& componentReference);
    void show_no_player(bool fullScreen);

    void set_timer_mode(bool on) override;
    void apply_behaviour(const Node& sender) override;
    void on_destroy() override;

    kplIGui3dTavRowRemoteControlProController* m_row = nullptr;
    const kpl::Stage::ResourcesManager* m_resources = nullptr;
    std::optional<kpl::Ruvo::SceneGraph::Icon> m_popUpIcon;
    kplControllerRef<kplIGui3dTavPopUpProController> m_popUp;
    kplControllerRef<kplIGui3dTavRemotePlayerProController> m_panel;
    std::shared_ptr<UPnPGraph> m_upnpGraph;

    std::vector<std::string> m_currentMediaRenderSelected;
    std::string m_currentUUIDToRefresh;
    std::vector<std::string> m_prevBrowseID;
    std::vector<std::string> m_nextBrowseID;
    std::optional<std::vector<UPnPFolderItem>> m_currentItemsInBrowseList{std::in_place};
    std::int32_t m_lastBrowseDevID = -1;
    bool m_isInServicesMode = false;
    std::optional<std::vector<vnServiceModel>> m_currentServices{std::in_place};
    std::optional<std::vector<vnRadioModel>> m_currentRadios{std::in_place};
    std::int32_t m_lastRadioIDSelected = -1;
    std::string m_prevRadioLink;
    // The station row whose lookup was asked for last.
    int m_requestedStation = -1;
    // The player view is opening and its queue filling: its selection reports are not
    // the user's.
    bool m_fillingQueue = false;

    kpl::ScopedConnection m_openConnection;
    std::vector<kpl::ScopedConnection> m_tunnelConnections;
    std::vector<kpl::ScopedConnection> m_panelConnections;
};
