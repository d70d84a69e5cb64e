// Cost of a listing of the week-timer panel: each iteration empties the panel and runs
// its day callback, which adds 200 event lines the way the device controllers do (the
// line, its user data, a slider copy made by the factory and embedded, one layout), then
// creates 200 bare base rows (object with a collider, the row component, sized and laid
// out once) and destroys them, on a started GUI system without drawing. Figures: line_ms
// (milliseconds per line), row_ms (per bare row) and ratio (line over row).
#include <benchmark/benchmark.h>

#include "app/factory/vnFactoryCreators.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "platform/Clock.h"
#include "services/vnFactory.h"
#include "services/vnUtility.h"
#include "tests/widgets/StandInImage.h"
#include "toolkit/panels/kplGui3dPanels.h"
#include "toolkit/time/kplGui3dTimeControls.h"
#include "widgets/events/kplIGui3dTavEventSummaryProController.h"
#include "widgets/rows/kplGui3dTavRowPro.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/timers/kplIGui3dTavTimerProController.h"
#include "widgets/values/kplIGui3dTavRowSliderProController.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kCount = 200;

class BenchHost final : public engine::Component {};

double Seconds() {
    using clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(clock::now().time_since_epoch()).count();
}

void BM_FillWeekTimer(benchmark::State& state) {
    platform::FakeClock clock;
    auto world = std::make_unique<engine::World>(&clock);
    engine::Screen::SetSize(1080, 1920);
    kplGui3dPanels::InstallCreators();
    kplGui3dTimeControls::InstallCreators();
    vnUtility::InstallToolkitHooks();
    vnFactory::InstallCreateImage(widgets_test::CreateStandInImage);
    auto* host = engine::SceneObject::Create("host")->AddComponent<BenchHost>();
    kpl::Stage::Gui::System::Init(host, 60, true, kplEGui3dSkinPro::Tav, 0);
    vnFactoryCreators::Install();

    kplIGui3dTavTimerProController* panel = vnFactory::CreateTimer("_timer_bench").get();
    panel->AddTimer("Timer");
    panel->set_currentTimer(0);
    // the day handler of the controllers: a line per event with its record and copy
    kpl::ScopedConnection day = panel->onDayCallback().Connect([panel](kplIGui3dTavTimerProController*) {
        for (int i = 0; i < kCount; ++i) {
            kplIGui3dTavEventSummaryProController* line = panel->AddEvent(0x81, i / 60 % 24, i % 60, 0, false);
            panel->SetEventUserData(line, i);
            kplIGui3dTavRowSliderProController* copy = vnFactory::CreateSlider("Dimmer").get();
            copy->baseItemRow()->set_label("Dimmer");
            copy->set_max(100);
            copy->SetValue(static_cast<float>(i % 100));
            line->AddComponent(copy);
            line->Update();
        }
    });

    const float H = vnUtility::CalculateHeightRow(0);
    std::vector<engine::SceneObject*> objects;
    objects.reserve(kCount);
    double lines = 0, rows = 0;
    for (auto _ : state) {
        double t0 = Seconds();
        panel->RemoveAllEvents();
        panel->DispatchEvents();
        lines += Seconds() - t0;
        panel->RemoveAllEvents();
        world->FlushDestroyed();

        t0 = Seconds();
        for (int i = 0; i < kCount; ++i) {
            auto* obj = engine::SceneObject::Create("row");
            obj->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
            obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
            auto& row = obj->AddComponent<kplGui3dTavRowPro>()->controller();
            row.item()->set_size({1.0f, H, 0});
            row.set_label("Row " + std::to_string(i + 1));
            row.Update();
            objects.push_back(obj);
        }
        rows += Seconds() - t0;
        for (engine::SceneObject* o : objects) engine::Destroy(o);
        objects.clear();
        world->FlushDestroyed();
    }
    const double n = static_cast<double>(state.iterations()) * kCount;
    state.counters["line_ms"] = lines / n * 1e3;
    state.counters["row_ms"] = rows / n * 1e3;
    state.counters["ratio"] = rows > 0 ? lines / rows : 0;

    day.Reset();
    vnFactoryCreators::Uninstall();
    vnFactory::InstallCreateImage({});
    kpl::Stage::Gui::System::Term();
    world.reset();
}
BENCHMARK(BM_FillWeekTimer)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
