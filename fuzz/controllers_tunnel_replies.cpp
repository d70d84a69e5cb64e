// Feeds arbitrary texts to the tunnel reply handlers of the actuators' open editors (the
// week-timer panel's calendar days, the forced-timer and the timer-calendar lists): as
// the tunnel's whole value, as the Base64 value of a reply of the logic engine, and as a
// reply value that is not Base64. Nothing may crash, and nothing may be sent: the
// editors only take what arrives.
#include "app/base/vnFactory.h"
#include "app/base/vnIMainController.h"
#include "app/base/vnUtility.h"
#include "controllers/actuators/vnActuatorEditOptions.h"
#include "engine/World.h"
#include "link/LogicDataTunnelManager.h"
#include "platform/Clock.h"
#include "platform/EngineLog.h"
#include "protocol/Frame.h"
#include "tests/controllers/actuators/FakeEditorPanels.h"
#include "tests/support/RecordingTavClientController.h"
#include "tests/support/TunnelResponder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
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

// A controller without a row: the editors' own handling is what runs.
class Host final : public vnActuatorEditOptions::IHost {
public:
    kplGui3dTavRowProController* baseRow() const override { return nullptr; }
    kplIGui3dBaseController* rowGfx() const override { return nullptr; }
    void set_rowTimerMode(bool) override {}
    void FillEventLine(kplIGui3dTavEventSummaryProController&, const std::string&) override {}
    std::optional<std::string> EventValueText(const kplIGui3dTavEventSummaryProController& line) override {
        return line.GetValue();
    }
    void FillForceTimerRow(kplIGui3dTavRowForceTimerProController&, const std::string*) override {}
};

struct Fixture {
    Fixture() {
        platform::EngineLog::SetQuiet(true);
        vnFactory::InstallCreateTimer(
            controllers_test::CreateFake<controllers_test::FakeTimerPanel, kplIGui3dTavTimerProController>);
        vnFactory::InstallCreateForceTimer(
            controllers_test::CreateFake<controllers_test::FakeForceTimerPanel, kplIGui3dTavForceTimerProController>);
        kpl::Stage::Factory::InstallCreator("CreateEvent", controllers_test::AddFakeEventEditor);
        node.reference = "12";
        tunnel.reference = "900";
        scene.logicDataTunnel = &tunnel;
        main.tunnel = &manager;
        vnUtility::set_tav_model(&main);
        writes = tunnel.onValueChangeCallback().Connect([this](SG::Base*, SG::EChanger changer) {
            if (changer == SG::EChanger::Model) ++written;
        });
    }

    platform::FakeClock clock;
    engine::World world{&clock};
    SG::Scene scene;
    SG::Switch node{&scene};
    SG::LogicDataTunnel tunnel{&scene};
    kpl::Ruvo::LogicDataTunnelManager manager{&tunnel, "app-1"};
    MainController main;
    tavtest::RecordingTavClientController tav;
    Host host;
    int written = 0;
    kpl::ScopedConnection writes;
};

void Server(Fixture& f, const std::string& text) {
    kpl::Ruvo::Frame frame;
    frame.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
    frame.SetParameterID(900);
    frame.SetAsString(text);
    f.tunnel.SetValue(frame);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Kept to the end of the process: the engine's registries go before a static world would.
    static Fixture& f = *new Fixture;
    const std::string text(reinterpret_cast<const char*>(data), size);
    struct Editor {
        EEditMode mode;
        const char* plugin;
        const char* key;
    };
    for (const Editor& e :
         {Editor{EEditMode::Timer, "timer", "days_get"}, Editor{EEditMode::ForceTimer, "forcetimer", "get"},
          Editor{EEditMode::TimerCalendar, "timercalendar", "get"}}) {
        vnActuatorEditOptions options(f.host, &f.node, &f.tav, nullptr);
        vnUtility::set_editMode(e.mode);
        options.onBuildOptions();
        const int requests = f.written;
        Server(f, text);
        Server(f, tavtest::TunnelResponder::ResponseText(e.plugin, "app-1", "12", "t", {{e.key, text}}));
        std::string raw = tavtest::TunnelResponder::ResponseText(e.plugin, "app-1", "12", "t", {{e.key, ""}});
        const std::string empty = R"("value":"")";
        if (const auto at = raw.find(empty); at != std::string::npos) {
            std::string quoted;
            for (char c : text)
                if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20) quoted += c;
            raw.replace(at, empty.size(), R"("value":")" + quoted + '"');
        }
        Server(f, raw);
        if (f.written != requests || f.tav.sentCount() != 0) std::abort(); // a reply made the editor send
        options.Destroy();
        f.world.StepFrames(1, f.clock, 0.1);
    }
    vnUtility::set_editMode(EEditMode::Normal);
    return 0;
}
