// Feeds arbitrary bytes to the access-control controller's answer handler with its pop-up
// open, on a started GUI system with the factory's pop-up, panel and rows: as the
// tunnel's whole value, as the Base64 value of each of the three answer keys of a reply
// of the logic engine (and of all three in one reply), and as a reply value that is not
// Base64. Nothing may crash and nothing may be sent: answers are only taken.
#include "fuzz/FuzzAppGui.h"
#include "fuzz/FuzzFakeStack.h"

#include "app/factory/vnFactoryCreators.h"
#include "controllers/features/checkInMVController.h"
#include "core/kplJson.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "link/LogicDataTunnelManager.h"
#include "platform/Clock.h"
#include "platform/Crypto.h"
#include "platform/EngineLog.h"
#include "platform/Paths.h"
#include "protocol/Frame.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "services/vnIMainController.h"
#include "services/vnUtility.h"
#include "tests/support/RecordingTavClientController.h"
#include "tests/support/TunnelResponder.h"
#include "toolkit/core/System.h"
#include "toolkit/panels/kplGui3dPanels.h"
#include "widgets/checkin/kplIGui3dTavCheckInProController.h"
#include "widgets/rows/kplIGui3dTavRowCheckInProController.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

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
        tunnel.reference = "900";
        scene.logicDataTunnel = &tunnel;
        main.tunnel = &manager;
        vnUtility::set_tav_model(&main);
        node.reference = "245";
        node.name = "Entrance";
        gate.reference = "g7";
        gate.name = "Front door";
        zone.gates.push_back(&gate);
        node.zones.push_back(&zone);
        row = vnFactory::CreateRowCheckIn("Entrance").get();
        if (!row) std::abort();
        controller = std::make_unique<checkInMVController>(&node, &tav, row, nullptr, std::nullopt, true, nullptr);
        row->onCheckInPopUpClick()(row);
        if (!controller->checkInPopUp()) std::abort();
        writes = tunnel.onValueChangeCallback().Connect([this](SG::Base*, SG::EChanger changer) {
            if (changer == SG::EChanger::Model) ++written;
        });
    }

    void Server(const std::string& text) {
        kpl::Ruvo::Frame frame;
        frame.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
        frame.SetParameterID(900);
        frame.SetAsString(text);
        tunnel.SetValue(frame);
    }

    platform::FakeClock clock;
    engine::World world{&clock};
    SG::Scene scene;
    SG::LogicDataTunnel tunnel{&scene};
    kpl::Ruvo::LogicDataTunnelManager manager{&tunnel, "app-1"};
    MainController main;
    SG::CheckIn node{&scene};
    SG::AccessControlZone zone{&scene};
    SG::AccessControlGate gate{&scene};
    tavtest::RecordingTavClientController tav;
    kplIGui3dTavRowCheckInProController* row = nullptr;
    std::unique_ptr<checkInMVController> controller;
    int written = 0;
    kpl::ScopedConnection writes;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::CollectFakeStack();
    // Kept to the end of the process: the engine's registries go before a static world would.
    static Fixture& f = *new Fixture;
    const std::string text(reinterpret_cast<const char*>(data), size);
    f.Server(text);
    using R = tavtest::TunnelResponder;
    for (const char* key : {"get_users", "get_permissions", "get_zones"})
        f.Server(R::ResponseText("checkin", "app-1", "245", "t", {{key, text}}));
    f.Server(R::ResponseText("checkin", "app-1", "245", "t",
                             {{"get_zones", text}, {"get_users", text}, {"get_permissions", text}}));
    // a value that is no Base64 (the reply's value as written)
    f.Server("{\"plugin\":\"checkin\",\"command\":\"response\",\"sender\":\"TAV_Logic\",\"receiver\":\"app-1\","
             "\"timestamp\":\"t\",\"componentreference\":\"245\",\"parameters\":[{\"key\":\"get_users\",\"value\":" +
             kpl::JsonWriter::Quote(text) + "}]}");
    if (f.written != 0 || !f.tav.nodeValues.empty()) std::abort();
    if (!f.controller->checkInPopUp()) std::abort();
    // the rows the pages dropped go
    f.world.StepFrames(1, f.clock, 0.016);
    f.world.FlushDestroyed();
    return 0;
}
