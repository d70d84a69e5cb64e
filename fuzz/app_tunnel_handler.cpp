// Feeds arbitrary texts to the main controller's tunnel handler, as the server sends
// them: the tunnel node's whole value, the Base64 "response" of a go-to and the "message"
// of a message from the logic engine, and a go-to whose response is no Base64. The
// controller runs on a fake session whose scene has one main bar with one tab. Nothing
// may crash.
#include "app/factory/vnFactoryCreators.h"
#include "app/main/tav_model.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "link/LogicDataTunnelProtocol.h"
#include "platform/Clock.h"
#include "platform/EngineLog.h"
#include "platform/Paths.h"
#include "protocol/Frame.h"
#include "scene/SceneGraphAll.h"
#include "tests/support/RecordingTavClientController.h"
#include "toolkit/panels/kplGui3dPanels.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using SG = kpl::Ruvo::SceneGraph;
using kpl::Ruvo::ELogicDataTunnelCommandType;
using kpl::Ruvo::ELogicDataTunnelPluginType;
using kpl::Ruvo::LogicDataTunnelProtocol;

struct Fixture {
    Fixture() {
        platform::EngineLog::SetQuiet(true);
        if (!std::getenv("TAV_RESOURCES")) platform::SetResourcesDir(std::string(TAV_SOURCE_DIR) + "/resources");
        kplGui3dPanels::InstallCreators();
        vnFactoryCreators::Install();
        scene.logicDataTunnel = &tunnel;
        tunnel.reference = "900";
        auto main = std::make_unique<SG::MainBar>(&scene);
        main->name = "Home";
        auto tab = std::make_unique<SG::TabBar>(&scene);
        tab->name = "Ground floor";
        tab->uiLevel = 1;
        main->AddChild(std::move(tab));
        scene.AddChild(std::move(main));
        session.sceneRoot = &scene;
        session.user = "u";
        tav_model::SetSessionFactory([this](engine::SceneObject&) { return &session; });
        model = world.CreateObject("tav")->AddComponent<tav_model>();
        world.StepFrames(1, clock, 0.016);
        model->onSceneReady(session);
    }

    void Server(const std::string& text) {
        kpl::Ruvo::Frame frame;
        frame.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
        frame.SetParameterID(900);
        frame.SetAsString(text);
        tunnel.SetValue(frame);
    }

    std::string FromLogic(ELogicDataTunnelPluginType plugin, const std::string& key, const std::string& value) {
        auto parameters = std::make_shared<LogicDataTunnelProtocol::Parameters>();
        parameters->emplace_back(key, value);
        return LogicDataTunnelProtocol(plugin, ELogicDataTunnelCommandType::Response,
                                       LogicDataTunnelProtocol::TAV_LOGIC_ID, model->InstanceID(), "ref", parameters)
            .ToString();
    }

    platform::FakeClock clock;
    engine::World world{&clock};
    SG::Scene scene;
    SG::LogicDataTunnel tunnel{&scene};
    tavtest::RecordingTavClientController session;
    tav_model* model = nullptr;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Kept to the end of the process: the engine's registries go before a static world would.
    static Fixture& f = *new Fixture;
    const std::string text(reinterpret_cast<const char*>(data), size);
    f.Server(text);
    f.Server(f.FromLogic(ELogicDataTunnelPluginType::GoTo, "response", text));
    f.Server(f.FromLogic(ELogicDataTunnelPluginType::Message, "message", text));
    std::string raw = f.FromLogic(ELogicDataTunnelPluginType::GoTo, "response", "x");
    const std::string encoded = LogicDataTunnelProtocol::EncodeBase64("x");
    if (const auto at = raw.find(encoded); at != std::string::npos) {
        std::string quoted;
        for (char c : text)
            if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20) quoted += c;
        raw.replace(at, encoded.size(), quoted);
    }
    f.Server(raw);
    f.world.StepFrames(1, f.clock, 0.016);
    // A go-to to the root's position logs out; come back for the next input.
    if (!f.model->isLogged()) f.model->onSceneReady(f.session);
    return 0;
}
