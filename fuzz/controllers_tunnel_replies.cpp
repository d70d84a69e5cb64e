// Feeds arbitrary texts to the tunnel reply handlers of the actuators' open editors (the
// week-timer panel's calendar days, the forced-timer and the timer-calendar lists), for
// the shared editors, a lock, a choice list, a tuner, a timer editor and a scenario: as
// the tunnel's whole value, as the Base64 value of a reply of the logic engine, and as a reply value that is not
// Base64. Nothing may crash, and nothing may be sent: the editors only take what arrives. The same bytes drive the
// stored-value readers (the timer editor's event values among them) and the choice list's mapping between items and
// values, which must agree both ways.
#include "controllers/actuators/comboMVController.h"
#include "controllers/actuators/lockMVController.h"
#include "controllers/actuators/seekerMVController.h"
#include "controllers/actuators/vnActuatorEditOptions.h"
#include "controllers/scenario/scenarioMVController.h"
#include "controllers/scenario/timerEditorMVController.h"
#include "controllers/setpoints/tunerMVController.h"
#include "engine/World.h"
#include "link/LogicDataTunnelManager.h"
#include "platform/Clock.h"
#include "platform/EngineLog.h"
#include "protocol/Frame.h"
#include "services/vnFactory.h"
#include "services/vnIMainController.h"
#include "services/vnUtility.h"
#include "tests/controllers/actuators/FakeEditorPanels.h"
#include "tests/support/RecordingTavClientController.h"
#include "tests/support/TunnelResponder.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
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
        lock.reference = "12";
        combo.reference = "12";
        tuner.reference = "12";
        scenario.reference = "12";
        editor.reference = "40";
        editor.componentToEdit = &node;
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
    SG::Lock lock{&scene};
    SG::Combo combo{&scene};
    SG::Tuner tuner{&scene};
    SG::Scenario scenario{&scene};
    SG::TimerEditor editor{&scene};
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

// The number a text of decimal digits alone gives (saturated above 2^32, which no
// reader here takes); none for an empty text or one with any other character.
std::optional<std::uint64_t> DecimalNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = std::min<std::uint64_t>(value * 10 + static_cast<std::uint64_t>(c - '0'), std::uint64_t{1} << 33);
    }
    return value;
}

// The choice list's mapping: every offered item maps to its description and back.
void CheckMapping(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return;
    const std::size_t count = data[0] % 32;
    std::vector<std::string> descriptions(count);
    std::vector<bool> enabled;
    for (std::size_t i = 2; i < size && enabled.size() < count + 2; ++i) enabled.push_back(data[i] & 1);
    const auto items = comboMVController::OfferedItems(descriptions, enabled, data[1] % 40);
    for (int value = 0; value < 256; ++value) {
        const std::int32_t item = comboMVController::ItemOf(items, value);
        if (item < -1 || item >= static_cast<std::int32_t>(items.size())) std::abort();
        if (item >= 0 && comboMVController::ValueOf(items, item) != value) std::abort();
    }
    if (comboMVController::ValueOf(items, -1) || comboMVController::ValueOf(items, static_cast<int>(items.size())))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Kept to the end of the process: the engine's registries go before a static world would.
    static Fixture& f = *new Fixture;
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckMapping(data, size);
    // The readers take a text of decimal digits alone (leading zeros too) whose number
    // fits, and nothing else.
    const std::optional<std::uint64_t> number = DecimalNumber(text);
    const auto fits = [&](std::uint64_t limit) { return number && *number <= limit ? number : std::nullopt; };
    const auto byte = fits(255);
    const auto unlocked = lockMVController::StoredValue(text);
    if (unlocked.has_value() != byte.has_value() || (unlocked && *unlocked != (*byte != 0))) std::abort();
    const auto b = timerEditorMVController::ReadByte(text);
    if (b.has_value() != byte.has_value() || (b && *b != *byte)) std::abort();
    const auto n = timerEditorMVController::ReadUInt32(text);
    const auto word = fits(0xFFFFFFFFu);
    if (n.has_value() != word.has_value() || (n && *n != *word)) std::abort();
    if (const auto v = tunerMVController::ReadNumber(text); v && !std::isfinite(*v)) std::abort();
    if (const auto state = seekerMVController::StoredValue(text);
        state && static_cast<int>(*state) > static_cast<int>(SG::ESeekerValue::NextStop))
        std::abort();
    struct Editor {
        EEditMode mode;
        const char* plugin;
        const char* key;
    };
    // The shared editors alone, then as a lock's, a choice list's, a tuner's, a timer
    // editor's and a scenario's (without rows: the controllers follow the edit mode and
    // open their editors). One of the twelve per input, picked by its length: each parses
    // the whole input three times, so all twelve would cost twelve times as much for the
    // same reach.
    const int picked = static_cast<int>(size % 12);
    int editor = 0;
    for (const Editor& e :
         {Editor{EEditMode::Timer, "timer", "days_get"}, Editor{EEditMode::ForceTimer, "forcetimer", "get"},
          Editor{EEditMode::TimerCalendar, "timercalendar", "get"}}) {
        // The lock's and the choice list's own part is the forced-timer rows they fill, the
        // tuner's and the scenario's their copies in every editor, the timer editor's the
        // week-timer panel.
        const std::vector<int> kinds = e.mode == EEditMode::ForceTimer ? std::vector<int>{0, 1, 2, 3, 5}
                                       : e.mode == EEditMode::Timer    ? std::vector<int>{0, 3, 4, 5}
                                                                       : std::vector<int>{0, 3, 5};
        for (int kind : kinds) {
            if (editor++ != picked) continue;
            vnUtility::set_editMode(e.mode);
            std::unique_ptr<vnActuatorEditOptions> shared;
            std::unique_ptr<lockMVController> lock;
            std::unique_ptr<comboMVController> combo;
            std::unique_ptr<tunerMVController> tuner;
            std::unique_ptr<timerEditorMVController> timerEditor;
            std::unique_ptr<scenarioMVController> scenario;
            vnActuatorEditOptions* options = nullptr;
            if (kind == 0) {
                shared = std::make_unique<vnActuatorEditOptions>(f.host, &f.node, &f.tav, nullptr);
                options = shared.get();
            } else if (kind == 1) {
                lock = std::make_unique<lockMVController>(&f.lock, &f.tav, nullptr, nullptr);
                options = &lock->options();
            } else if (kind == 2) {
                combo = std::make_unique<comboMVController>(&f.combo, &f.tav, nullptr, nullptr, nullptr);
                options = &combo->options();
            } else if (kind == 3) {
                tuner = std::make_unique<tunerMVController>(&f.tuner, &f.tav, nullptr, nullptr);
                options = &tuner->options();
            } else if (kind == 4) {
                timerEditor = std::make_unique<timerEditorMVController>(&f.editor, &f.tav, nullptr, nullptr, nullptr);
                options = &timerEditor->options();
            } else {
                scenario = std::make_unique<scenarioMVController>(&f.scenario, &f.tav, nullptr, nullptr, nullptr);
                options = &scenario->options();
            }
            if (timerEditor) {
                vnUtility::set_isTimed(true);
                timerEditor->OpenComponentTimer();
                vnUtility::set_isTimed(false);
            } else {
                options->onBuildOptions();
            }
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
            options->Destroy();
            f.world.StepFrames(1, f.clock, 0.1);
        }
    }
    vnUtility::set_editMode(EEditMode::Normal);
    return 0;
}
