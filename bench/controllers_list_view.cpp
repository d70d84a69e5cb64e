// Cost of a filtered list view's rebuild on a started GUI system without drawing:
//   BM_FilteredRebuild: a ListView of 200 switches filtered on "1", all on, its pop-up
//     open; each round one switch goes off and on again from the server, so the list is
//     rebuilt whole twice (199 rows, then 200: every child row and controller anew);
//     beside it, in the same run, building the same 200 rows and controllers once through
//     the child creator into a list view. Figures: rebuild_ms (per rebuild), build_ms
//     (per build of 200) and ratio (rebuild over build; near 1: the rebuild costs what a
//     first build costs).
#include <benchmark/benchmark.h>

#include "app/factory/vnFactoryCreators.h"
#include "controllers/containers/listViewMVController.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "platform/Clock.h"
#include "platform/EngineLog.h"
#include "protocol/Frame.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "services/vnUtility.h"
#include "tests/support/RecordingTavClientController.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/panels/kplGui3dPanels.h"
#include "widgets/containers/kplIGui3dTavListViewProController.h"
#include "widgets/rows/kplIGui3dTavRowListViewProController.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 200;

class BenchHost final : public engine::Component {};

double Seconds() {
    using clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(clock::now().time_since_epoch()).count();
}

using SG = kpl::Ruvo::SceneGraph;

SG::Icon Icon(float x) {
    SG::Icon icon;
    icon.srcId = "sheet";
    icon.textureTransform.size[0] = 0.25f;
    icon.textureTransform.size[1] = 0.25f;
    icon.textureTransform.offset[0] = x;
    return icon;
}

void Server(SG::Switch& node, std::uint8_t value) {
    kpl::Ruvo::Frame frame;
    frame.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
    frame.SetParameterID(static_cast<std::uint32_t>(std::stoul(node.reference)));
    frame.SetAsUChar(value);
    node.SetValue(frame);
}

void BM_FilteredRebuild(benchmark::State& state) {
    platform::EngineLog::SetQuiet(true);
    platform::FakeClock clock;
    auto world = std::make_unique<engine::World>(&clock);
    engine::Screen::SetSize(1080, 1920);
    kplGui3dPanels::InstallCreators();
    vnUtility::InstallToolkitHooks();
    vnFactoryCreators::Install();
    auto* host = engine::SceneObject::Create("host")->AddComponent<BenchHost>();
    kpl::Stage::Gui::System::Init(host, 60, true, kplEGui3dSkinPro::Tav, 0);

    SG::Scene scene;
    std::vector<std::unique_ptr<SG::Switch>> switches;
    SG::ListView node{&scene};
    node.reference = "5000";
    node.name = "Lights";
    node.icons.push_back(Icon(0));
    for (int i = 0; i < kRows; ++i) {
        auto sw = std::make_unique<SG::Switch>(&scene);
        sw->Init();
        sw->reference = std::to_string(6000 + i);
        sw->name = "Light " + std::to_string(i);
        sw->icons = {Icon(0), Icon(0.25f)};
        Server(*sw, 1);
        node.AddComponent(sw.get());
        switches.push_back(std::move(sw));
    }
    node.set_filterValue("1");
    tavtest::RecordingTavClientController tav;
    kpl::Stage::ResourcesManager resources;
    kplIGui3dTavRowListViewProController* row = vnFactory::CreateRowListView("Lights").get();
    {
        listViewMVController controller(&node, &tav, row, &resources, std::nullopt, nullptr);
        listViewMVController builder(&node, &tav, row, &resources, std::nullopt, nullptr);
        controller.Open();
        if (controller.mvcList().size() != static_cast<std::size_t>(kRows))
            state.SkipWithError("the list did not fill");

        double rebuild = 0, build = 0;
        std::int64_t rounds = 0;
        for (auto _ : state) {
            SG::Switch& moving = *switches[static_cast<std::size_t>(rounds % kRows)];
            double t0 = Seconds();
            Server(moving, 0);
            Server(moving, 1);
            rebuild += Seconds() - t0;
            if (controller.mvcList().size() != static_cast<std::size_t>(kRows)) {
                state.SkipWithError("the rebuild lost rows");
                break;
            }
            // the same rows made once, into a list view of their own
            t0 = Seconds();
            auto view = vnFactory::CreateListView("once");
            for (SG::Base* component : node.components())
                if (kplIGui3dBaseController* r = builder.CreateGfxComponent(component, &resources))
                    view->addItemToList(r);
            build += Seconds() - t0;
            builder.Clean();
            if (view.get() && view->item() && view->item()->gameObject()) view->item()->gameObject()->Destroy();
            world->FlushDestroyed();
            ++rounds;
        }
        if (rounds > 0) {
            state.counters["rebuild_ms"] = rebuild * 1000.0 / (2.0 * static_cast<double>(rounds));
            state.counters["build_ms"] = build * 1000.0 / static_cast<double>(rounds);
            state.counters["ratio"] = build > 0 ? rebuild / (2.0 * build) : 0;
        }
        controller.Destroy();
        builder.Destroy();
    }
    world->FlushDestroyed();
    kpl::Stage::Gui::System::Term();
    world.reset();
}
BENCHMARK(BM_FilteredRebuild)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
