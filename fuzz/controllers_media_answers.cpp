// Feeds arbitrary bytes to the tunnel manager as media answers while a media controller
// has its pop-up open, on a started GUI system with the factory's pop-up and media player
// panel: as the tunnel's whole value, as the payload (Base64 of the bytes) of each of the
// five answer keys, for this instance and as a broadcast, and as a payload that is no
// Base64. The first byte picks the key; the graph of the fixed test graph answer is the one
// each input starts from, so the other answers are read: it is sent again whenever an input
// left another graph (the graph a controller reads is never changed in place, so one still
// held is as good as one sent again). The pop-up stays open between inputs, as it does while
// the server answers: each input ends on the list of media servers, where the panel's browse
// button takes it (a back tap on the top level lists them again, and then the browse tap is
// not made a second time: listing them builds a row per server, the input's dearest step),
// and one that opened the player view over the panel closes the pop-up (the player view
// with it), to be opened again for the next input. An input that left that list as the
// last listing made it (no row made, the same rows in it, the fixed graph, no player
// view) keeps it: the back tap would only list the same servers again, the same code for
// every such input, so it is made only where the input changed something.
// Nothing may crash or hang; an unreadable answer throws to the frame handling, as in the
// app, and is caught here.
#include "fuzz/FuzzAppGui.h"
#include "fuzz/FuzzFakeStack.h"

#include "app/factory/vnFactoryCreators.h"
#include "controllers/media/mediaControllerMVController.h"
#include "core/kplJson.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "link/LogicDataTunnelManager.h"
#include "link/LogicDataTunnelProtocol.h"
#include "link/UPnPGraph.h"
#include "platform/Clock.h"
#include "platform/EngineLog.h"
#include "platform/Paths.h"
#include "protocol/Frame.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "services/vnIMainController.h"
#include "services/vnUtility.h"
#include "tests/support/RecordingTavClientController.h"
#include "tests/support/TunnelResponder.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/panels/kplGui3dPanels.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/media/kplGui3dTavRemotePlayerProController.h"
#include "widgets/media/kplIGui3dTavRemotePlayerProController.h"
#include "widgets/rows/kplIGui3dTavRowRemoteControlProController.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace {

using SG = kpl::Ruvo::SceneGraph;

class MainController final : public vnIMainController {
public:
    std::string randomAppID() const override { return "app-1"; }
    kpl::Ruvo::LogicDataTunnelManager* logicDataTunnelManager() const override { return tunnel; }
    kpl::Stage::ResourcesManager* resources() const override { return nullptr; }
    engine::Color32 homeButtonColorA() const override { return {}; }
    void set_homeButtonColorA(engine::Color32) override {}
    engine::Color32 homeButtonColorB() const override { return {}; }
    void set_homeButtonColorB(engine::Color32) override {}
    void coManagerHomeButton(bool, float) override {}
    kpl::Ruvo::LogicDataTunnelManager* tunnel = nullptr;
};

struct Fixture {
    Fixture() {
        fuzz_support::StartAppGui();
        // rows counted as they are made: a tap that made one listed the servers again
        vnFactory::InstallCreateCustomRow([this](const std::string& name) {
            ++rows;
            return vnFactoryCreators::CreateCustomRow(name);
        });
        tunnel.reference = "900";
        scene.logicDataTunnel = &tunnel;
        main.tunnel = &manager;
        vnUtility::set_tav_model(&main);
        node.reference = "839";
        node.name = "Music";
        node.udnDefaultDevice = tavtest::TunnelResponder::MediaPlayerUdn;
        row = vnFactory::CreateRemoteControlRow("Music").get();
        controller = std::make_unique<mediaControllerMVController>(&node, &tav, row, &resources, std::nullopt, nullptr);
        // the pop-up closes, and opens again
        Graph();
        Open();
        Close();
    }

    void Open() {
        if (!controller->popUp()) row->onRemoteControlPopUpClick()(row);
        if (!controller->popUp() || !controller->RemotePopUpGfx()) std::abort();
    }

    // The rows of the panel's browse list (none without one).
    std::vector<kplIGui3dBaseController*> BrowseRows() const {
        auto* panel = dynamic_cast<kplGui3dTavRemotePlayerProController*>(controller->RemotePopUpGfx());
        kplIGui3dListProController* list = panel ? panel->browsersList() : nullptr;
        return list ? list->children() : std::vector<kplIGui3dBaseController*>{};
    }
    bool PlayerViewOpen() const {
        kplIGui3dTavRemotePlayerProController* panel = controller->RemotePopUpGfx();
        kplIGui3dItem* item = panel ? panel->item() : nullptr;
        return item && item->transform()->Find("_playerControllerPopUp");
    }
    // Whether the panel still shows the servers as the last listing left them: no row made
    // since (`made`: the rows count at the input's start), the same rows, the fixed graph.
    bool Unchanged(std::size_t made) const {
        return controller->popUp() && rows == made && !servers.empty() && BrowseRows() == servers &&
               manager.UpnpGraph() == graph && controller->upnpGraph() == graph && !PlayerViewOpen();
    }

    // Back to the list of servers as the panel's browse button takes it there, unless the
    // input's last tap listed them (`listed`) or the input left the list unchanged; a player
    // view the input opened over the panel goes with the pop-up.
    void Rest(bool listed, bool unchanged) {
        kplIGui3dTavRemotePlayerProController* panel = controller->RemotePopUpGfx();
        if (panel && panel->item() && !PlayerViewOpen()) {
            if (unchanged) return;
            if (!listed) {
                panel->CreateBrowseList();
                panel->onBrowseButtonClicked()();
                world.StepFrames(1, clock, 0.016);
            }
            if (controller->popUp()) {
                servers = BrowseRows();
                return;
            }
        }
        Close();
    }

    void Close() {
        servers.clear();
        if (kplIGui3dTavPopUpProController* popUp = controller->popUp()) popUp->ClosePopUp(false);
        world.StepFrames(2, clock, 0.016);
        world.FlushDestroyed();
        if (controller->popUp()) std::abort();
    }

    // The fixed test graph, unless the controller still holds the one it last read.
    void Graph() {
        if (graph && manager.UpnpGraph() == graph && controller->upnpGraph() == graph) return;
        Answer("app-1", "upnpGraph", tavtest::TunnelResponder::MediaGraph());
        graph = manager.UpnpGraph();
        if (!graph || controller->upnpGraph() != graph) std::abort();
    }

    void Server(const std::string& text) {
        kpl::Ruvo::Frame frame;
        frame.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
        frame.SetParameterID(900);
        frame.SetAsString(text);
        kpl::Ruvo::LogicDataTunnelProtocol::set_lastMessage(platform::DateTime());
        try {
            tunnel.SetValue(frame);
        } catch (const std::exception&) {
            // unreadable: the connection controller logs it
        }
    }
    void Answer(const std::string& receiver, const std::string& key, const std::string& value, bool encode = true) {
        kpl::JsonWriter w;
        w.BeginObject()
            .Member("plugin", "upnp")
            .Member("command", "response")
            .Member("sender", "TAV_Logic")
            .Member("receiver", receiver)
            .Member("timestamp", "03/15/2024 08:00:00")
            .Member("componentreference", "839");
        w.Key("parameters").BeginArray();
        w.BeginObject()
            .Member("key", key)
            .Member("value", encode ? kpl::Ruvo::LogicDataTunnelProtocol::EncodeBase64(value) : value)
            .EndObject();
        if (std::string(key) == "playerInfo")
            w.BeginObject()
                .Member("key", "udn")
                .Member("value",
                        kpl::Ruvo::LogicDataTunnelProtocol::EncodeBase64(tavtest::TunnelResponder::MediaPlayerUdn))
                .EndObject();
        w.EndArray().EndObject();
        Server(w.Take());
    }

    platform::FakeClock clock;
    engine::World world{&clock};
    SG::Scene scene;
    SG::LogicDataTunnel tunnel{&scene};
    kpl::Ruvo::LogicDataTunnelManager manager{&tunnel, "app-1"};
    MainController main;
    SG::MediaController node{&scene};
    tavtest::RecordingTavClientController tav;
    kpl::Stage::ResourcesManager resources;
    kplIGui3dTavRowRemoteControlProController* row = nullptr;
    std::unique_ptr<mediaControllerMVController> controller;
    std::shared_ptr<UPnPGraph> graph;              // of the fixed answer
    std::size_t rows = 0;                          // custom rows made
    std::vector<kplIGui3dBaseController*> servers; // the rows the last listing left
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::CollectFakeStack();
    // Kept to the end of the process: the engine's registries go before a static world would.
    static Fixture& f = *new Fixture;
    static const char* const kKeys[] = {"upnpGraph", "browse", "playerInfo", "services", "radios"};
    f.Graph();
    f.Open();
    const std::size_t made = f.rows;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const char* key = kKeys[size ? data[0] % 5 : 0];
    const std::string payload = size ? text.substr(1) : text;
    f.Server(text);
    f.Answer("app-1", key, payload);
    f.Answer("TAV_Broadcast", key, payload);
    f.Answer("app-1", key, payload, false);
    // what the answers opened is driven once: a tap on the first rows, back, a state tick
    bool listed = false, unchanged = false;
    if (kplIGui3dTavRemotePlayerProController* panel = f.controller->RemotePopUpGfx()) {
        panel->onBrowseRowClicked()(0);
        panel->onBrowseRowClicked()(size ? data[0] % 4 : 1);
        panel->onItemSelectedChange()();
        // back from the top level lists the servers, as the browse button does; from a
        // folder or the services it only sends a request, which no answer follows here. On
        // the servers' list as the last listing left it, it would list the same servers
        // again (the rest step's work, the same for every such input): not made there.
        unchanged = f.Unchanged(made);
        if (!unchanged) {
            const std::size_t rows = f.rows;
            panel->onBrowseBackButtonClicked()();
            listed = f.rows != rows;
        }
        panel->onRefreshPlayerInfo()();
    }
    f.world.StepFrames(1, f.clock, 0.016);
    f.Rest(listed, unchanged && f.Unchanged(made));
    vnUtility::CloseMessageBox();
    return 0;
}
