// Feeds arbitrary texts to the logic ping through the scene's tunnel node: the node's
// whole value, an answer of the logic engine whose "pluginVersion" is the text in Base64,
// and one whose "pluginVersion" is the text as it stands (mostly no Base64). The ping
// runs with a 5-second period on a fake clock. Nothing may crash or escape.
#include "app/main/vnLogicPing.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "link/LogicDataTunnelManager.h"
#include "link/LogicDataTunnelProtocol.h"
#include "platform/Clock.h"
#include "platform/EngineLog.h"
#include "protocol/Frame.h"
#include "scene/SceneGraphAll.h"

#include <cstddef>
#include <cstdint>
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
        scene.logicDataTunnel = &tunnel;
        tunnel.reference = "900";
        manager = std::make_unique<kpl::Ruvo::LogicDataTunnelManager>(&tunnel, "app-1");
        ping = world.CreateObject("tav")->AddComponent<vnLogicPing>();
        ping->onResponseReceived() += [this] { (void)ping->LogicVersion(); };
        ping->set_logicDataTunnelManager(manager.get());
        ping->set_UpdateTime(5);
        ping->Init();
    }

    void Server(const std::string& text) {
        kpl::Ruvo::Frame frame;
        frame.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
        frame.SetParameterID(900);
        frame.SetAsString(text);
        tunnel.SetValue(frame);
    }

    static std::string Answer(const std::string& placeholder) {
        auto parameters = std::make_shared<LogicDataTunnelProtocol::Parameters>();
        parameters->emplace_back("pluginVersion", placeholder);
        return LogicDataTunnelProtocol(ELogicDataTunnelPluginType::LogicPing, ELogicDataTunnelCommandType::Response,
                                       LogicDataTunnelProtocol::TAV_LOGIC_ID, "app-1", "", parameters)
            .ToString();
    }

    platform::FakeClock clock;
    engine::World world{&clock};
    SG::Scene scene;
    SG::LogicDataTunnel tunnel{&scene};
    std::unique_ptr<kpl::Ruvo::LogicDataTunnelManager> manager;
    vnLogicPing* ping = nullptr;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Kept to the end of the process: the engine's registries go before a static world would.
    static Fixture& f = *new Fixture;
    const std::string text(reinterpret_cast<const char*>(data), size);
    f.Server(text);
    f.Server(Fixture::Answer(text));
    std::string raw = Fixture::Answer("x");
    const std::string encoded = LogicDataTunnelProtocol::EncodeBase64("x");
    if (const auto at = raw.find(encoded); at != std::string::npos) {
        std::string quoted;
        for (char c : text)
            if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20) quoted += c;
        raw.replace(at, encoded.size(), quoted);
    }
    f.Server(raw);
    (void)f.ping->IsLogicActive();
    (void)f.ping->LogicVersion();
    f.world.StepFrames(1, f.clock, 0.5);
    return 0;
}
