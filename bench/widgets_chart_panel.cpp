// The chart panel made by the widget factory on a started GUI system (Tav skin) at 1280 x 720,
// drawn with Mesa's software renderer: a day document of one line of 1,440 points (a minute each)
// and one of 24 hourly columns, the plot zoomed to twice its width. Each iteration drags the plot
// with the scripted mouse (down, twelve moves of 20 pixels, up) and measures the main thread's CPU
// time of each frame (step and draw) while dragging, when every range change redraws the axes'
// grid and labels, then as many frames at rest. Figures: pan_ms (per pan frame, against the
// 16.7 ms of a 60 Hz frame), still_ms, ratio (pan over still) and redraws (range changes per drag).
#include <benchmark/benchmark.h>

#include "app/factory/vnFactoryCreators.h"
#include "bench/support/ThreadClock.h"
#include "core/kplJson.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderPipeline.h"
#include "platform/Clock.h"
#include "platform/EngineLog.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "tests/widgets/StandInImage.h"
#include "toolkit/charts/kplGui3dChartProController.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/panels/kplGui3dPanels.h"
#include "toolkit/time/kplGui3dTimeControls.h"
#include "widgets/charts/kplGui3dTavChartProController.h"

#include <cmath>
#include <ctime>
#include <memory>
#include <string>

namespace {

// The divisor for x is one less than this, so the points run from exactly 0 to exactly 1.
constexpr int kPoints = 1440;
constexpr double kFrame = 1.0 / 60;

// Has no behaviour of its own; it only gives System::Init a component on an object in the world.
class BenchHost final : public engine::Component {};

using benchsupport::ThreadSeconds;

// The quotes are part of the result, as the document carries its numbers as JSON strings. Rounding
// is to four decimals: 1/1439 = 0.000695 becomes "0.0007", still distinct from its neighbours.
std::string Num(double v) { return "\"" + kpl::DoubleToInvariantString(std::round(v * 1e4) / 1e4) + "\""; }

std::string DayDocument() {
    std::string points, bars;
    for (int i = 0; i < kPoints; ++i) {
        const double x = static_cast<double>(i) / (kPoints - 1);
        // The sine keeps y between 0.5 and 2.5, inside the 0 to 4 range given in head.
        points += std::string(i ? "," : "") + "{\"x\":" + Num(x) + ",\"y\":" + Num(1.5 + std::sin(i * 0.01)) + "}";
    }
    // A column fills 0.8 of its 1/24 slot, so w is "0.0333" against a spacing of about 0.0417 and
    // neighbours keep a gap.
    for (int h = 0; h < 24; ++h)
        bars += std::string(h ? "," : "") + "{\"x\":" + Num(h / 24.0) + ",\"w\":" + Num(0.8 / 24) + ",\"steps\":[" +
                Num(0.5 + 0.4 * std::sin(h * 0.3)) + "],\"rgba\":[\"40C0F0C0\"]}";
    // Shared by both series. It starts with a comma and ends without one, so it must follow a
    // member, and whatever comes after it brings its own comma.
    const std::string head =
        R"(,"charttype":"day","min":"0","max":"4","bg_rgba":"00000000","text_rgba":"FFFFFFFF","grid_rgba":"FFFFFF30","axis_rgba":"F0A030FF")";
    return R"({"text":[],"data":[{"name":"kWh|Energy","type":"column")" + head + R"(,"bars":[)" + bars +
           R"(]},{"name":"kW|Power","type":"line")" + head + R"(,"rgba":"F0A030FF","points":[)" + points + "]}]}";
}

void BM_PanPanelFrame(benchmark::State& state) {
    std::string error;
    // Comes before anything else is set up, so the early return has nothing to undo.
    if (!engine::GraphicsDevice::InitHeadless(1280, 720, &error)) {
        state.SkipWithError(("no headless OpenGL ES 3: " + error).c_str());
        return;
    }
    {
        platform::EngineLog::SetQuiet(true);
        // Declared before the world, which keeps a pointer to it, so the clock is destroyed last.
        platform::FakeClock clock;
        auto world = std::make_unique<engine::World>(&clock);
        engine::Screen::SetSize(1280, 720);
        kplGui3dPanels::InstallCreators();
        kplGui3dTimeControls::InstallCreators();
        vnUtility::InstallToolkitHooks();
        vnFactory::InstallCreateImage(widgets_test::CreateStandInImage);
        auto* host = engine::SceneObject::Create("host")->AddComponent<BenchHost>();
        kpl::Stage::Gui::System::Init(host, 60, true, kplEGui3dSkinPro::Tav, 0);
        vnFactoryCreators::Install();
        const engine::Vector2 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        vnScreen::SetAppWidth(view.x, false);
        vnScreen::SetAppHeight(view.y, false);
        // Only this thread's CPU time counts: time spent blocked, or work done on other threads
        // while WaitIdle waits, is not in the figure.
        auto frame = [&] {
            const double t0 = ThreadSeconds();
            world->StepFrames(1, clock, kFrame);
            engine::RenderPipeline::RenderFrame();
            engine::GraphicsDevice::WaitIdle();
            return ThreadSeconds() - t0;
        };

        auto* panel = dynamic_cast<kplGui3dTavChartProController*>(vnFactory::CreateChart().get());
        panel->SetData(DayDocument());
        auto* chart = dynamic_cast<kplGui3dChartProController*>(panel->chart());
        engine::Transform& content = chart->container()->transform();
        content.set_localScale({2, 1, 1});
        // Twice the width, moved left by half the plot's width, leaves half a width hidden on
        // either side, so a drag can pan both ways.
        content.set_localPosition({-chart->item()->size().x / 2, 0, 0});
        chart->Update();
        engine::InputSystem::Attach(*world);
        // Untimed, which keeps first-draw costs out of the averages.
        for (int i = 0; i < 10; ++i) frame();
        int redraws = 0;
        // Connected after the setup and warm-up frames, so only changes during the measured loop
        // are counted.
        kpl::ScopedConnection told = chart->onManipulationCallback().Connect(
            [&redraws](kplIGui3dChartProController*, float, float) { ++redraws; });
        double pan = 0, still = 0;
        long long panFrames = 0, stillFrames = 0;
        bool right = true;
        for (auto _ : state) {
            // Script lines carry absolute frame numbers, so each drag needs a new script. With a
            // count of 10, the press falls on frame 11, the moves on 12 to 23 and the release on
            // 24.
            const long long f = engine::Time::frameCount() + 1;
            // Alternate drags go 240 pixels right and 240 back, so the content doesn't creep
            // towards one end over the run.
            const int d = right ? 20 : -20;
            right = !right;
            auto at = [&](int k, const std::string& cmd, int px) {
                return std::to_string(f + k) + " " + cmd + " " + std::to_string(px) + " 360\n";
            };
            std::string script = at(0, "mouse down 0", 640);
            for (int i = 1; i <= 12; ++i) script += at(i, "mouse move", 640 + d * i);
            // Released where the last move ended (880 or 400), so the release adds no motion.
            script += at(13, "mouse up 0", 640 + d * 12);
            engine::InputSystem::Attach(*world,
                                        std::make_shared<engine::InputScript>(engine::InputScript::Parse(script)));
            // Fourteen frames cover the script exactly: one press, twelve moves, one release. A
            // change to the script's length must be made here too, or drag frames spill into the
            // still figure.
            for (int i = 0; i < 14; ++i) pan += frame();
            panFrames += 14;
            for (int i = 0; i < 14; ++i) still += frame();
            stillFrames += 14;
        }
        const double panMs = panFrames ? pan / static_cast<double>(panFrames) * 1e3 : 0;
        const double stillMs = stillFrames ? still / static_cast<double>(stillFrames) * 1e3 : 0;
        state.counters["pan_ms"] = panMs;
        state.counters["still_ms"] = stillMs;
        state.counters["ratio"] = stillMs > 0 ? panMs / stillMs : 0;
        state.counters["redraws"] =
            static_cast<double>(redraws) / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
        // Marks the run as failed, since a pan figure from a plot that never moved would mean
        // nothing.
        if (redraws == 0) state.SkipWithError("the drags did not pan the plot");
        // Disconnects while the chart still exists; left to its destructor, this would happen only
        // after world.reset().
        told.Reset();
        engine::InputSystem::Detach(*world);
        vnFactoryCreators::Uninstall();
        // The installed function outlives this benchmark's scene, so an empty one replaces it.
        vnFactory::InstallCreateImage({});
        kpl::Stage::Gui::System::Term();
        world.reset();
    }
    // Outside the block, so the scene is gone before the input state and the graphics device are.
    engine::Input::Reset();
    engine::GraphicsDevice::Shutdown();
}
// An even count gives three drags each way.
BENCHMARK(BM_PanPanelFrame)->Unit(benchmark::kMillisecond)->Iterations(6);

} // namespace
