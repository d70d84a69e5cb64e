// Cost of a list-style page: each iteration populates a group of 1,000 Switch nodes
// (the containers are made, the row list's slide-in starts and builds one switch row and
// its controller per node: one frame), then
// cleans the page, then makes 1,000 bare switch rows with vnFactory::CreateSwitch and
// destroys them, on a started GUI system without drawing. Figures: populate_us and
// bare_us (microseconds per row), ratio (populate over bare creation) and clean_us
// (microseconds per row of the page's Clean).
#include <benchmark/benchmark.h>

#include "app/factory/vnFactoryCreators.h"
#include "app/scene/vnSceneController.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "platform/Clock.h"
#include "platform/EngineLog.h"
#include "scene/SceneGraphAll.h"
#include "services/vnUtility.h"
#include "tests/widgets/StandInImage.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/panels/kplGui3dPanels.h"
#include "widgets/containers/kplIGui3dTavRowListProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kCount = 1000;

class BenchHost final : public engine::Component {};

double Seconds() {
    using clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(clock::now().time_since_epoch()).count();
}

void BM_PopulateSwitchPage(benchmark::State& state) {
    using kpl::Ruvo::SceneGraph;
    platform::EngineLog::SetQuiet(true); // the rows' log lines would be timed too
    platform::FakeClock clock;
    auto world = std::make_unique<engine::World>(&clock);
    engine::Screen::SetSize(1080, 1920);
    kplGui3dPanels::InstallCreators();
    vnUtility::InstallToolkitHooks();
    vnFactory::InstallCreateImage(widgets_test::CreateStandInImage);
    vnFactoryCreators::Install();
    auto* host = engine::SceneObject::Create("host")->AddComponent<BenchHost>();
    kpl::Stage::Gui::System::Init(host, 60, true, kplEGui3dSkinPro::Tav, 0);

    SceneGraph::Scene scene;
    auto group = std::make_unique<SceneGraph::Group>(&scene);
    group->name = "Lights";
    group->uiLevel = 1;
    for (int i = 0; i < kCount; ++i) {
        auto node = std::make_unique<SceneGraph::Switch>(&scene);
        node->name = "Light " + std::to_string(i + 1);
        node->reference = std::to_string(1000 + i);
        node->uiLevel = 2;
        node->icons.resize(2);
        group->AddChild(std::move(node));
    }
    SceneGraph::Base* page = static_cast<SceneGraph::Base*>(scene.AddChild(std::move(group)));
    kpl::Stage::ResourcesManager resources;
    vnSceneController controller;

    std::vector<engine::SceneObject*> objects;
    objects.reserve(kCount);
    double populate = 0, clean = 0, bare = 0;
    for (auto _ : state) {
        double t0 = Seconds();
        controller.PopulateList(page, &resources, false, false, -1, -1);
        world->StepFrames(1, clock, 0.001); // the row list's slide-in starts: the rows are built
        populate += Seconds() - t0;
        if (!controller.RowList() || controller.mvcListRowList().size() != static_cast<std::size_t>(kCount)) {
            state.SkipWithError("the page did not build its rows");
            break;
        }
        t0 = Seconds();
        controller.Clean();
        clean += Seconds() - t0;
        world->FlushDestroyed();

        t0 = Seconds();
        for (int i = 0; i < kCount; ++i) {
            kplIGui3dTavRowSwitchProController* row = vnFactory::CreateSwitch("Light").get();
            objects.push_back(row->item()->gameObject());
        }
        bare += Seconds() - t0;
        for (engine::SceneObject* o : objects) engine::Destroy(o);
        objects.clear();
        world->FlushDestroyed();
    }
    const double n = static_cast<double>(state.iterations()) * kCount;
    state.counters["populate_us"] = populate / n * 1e6;
    state.counters["bare_us"] = bare / n * 1e6;
    state.counters["ratio"] = bare > 0 ? populate / bare : 0;
    state.counters["clean_us"] = clean / n * 1e6;

    vnFactoryCreators::Uninstall();
    vnFactory::InstallCreateImage({});
    kpl::Stage::Gui::System::Term();
    world.reset();
    platform::EngineLog::SetQuiet(false);
}
BENCHMARK(BM_PopulateSwitchPage)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
