// Cost of the access-control panel's users page: each iteration builds the page over 1,000
// users (the old rows destroyed, one form row per user made by the factory, one layout of
// the whole list), then creates 1,000 bare form rows with the factory (sized, labelled and
// laid out once) and destroys them, on a started GUI system without drawing. Figures:
// page_ms (milliseconds per page build), row_ms (per bare row) and ratio (the page over
// the 1,000 bare rows).
#include <benchmark/benchmark.h>

#include "app/factory/vnFactoryCreators.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "platform/Clock.h"
#include "services/vnFactory.h"
#include "services/vnUtility.h"
#include "tests/widgets/StandInImage.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplGui3dPanels.h"
#include "toolkit/time/kplGui3dTimeControls.h"
#include "widgets/checkin/kplGui3dTavCheckInProController.h"
#include "widgets/rows/kplIGui3dTavCustomRowProController.h"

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

void BM_UsersPage(benchmark::State& state) {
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

    auto* panel = dynamic_cast<kplGui3dTavCheckInProController*>(vnFactory::CreateCheckIn().get());
    auto users = std::make_shared<CheckInUserList>();
    for (int i = 0; i < kCount; ++i) {
        auto u = std::make_shared<CheckInUser>("Name" + std::to_string(i), "Surname", "", "", std::nullopt);
        u->set_ID("u" + std::to_string(i));
        users->push_back(u);
    }
    panel->SetUsers(users);
    panel->Update();

    const float H = vnUtility::CalculateHeightRow(0);
    std::vector<kplIGui3dTavCustomRowProController*> rows;
    rows.reserve(kCount);
    double page = 0, bare = 0;
    for (auto _ : state) {
        double t0 = Seconds();
        panel->ShowUsersPage(users);
        page += Seconds() - t0;
        panel->ShowFirstPage();
        world->FlushDestroyed();

        t0 = Seconds();
        for (int i = 0; i < kCount; ++i) {
            kplIGui3dTavCustomRowProController* row = vnFactory::CreateCustomRow("row").get();
            row->item()->set_size({1.0f, H, 0});
            if (kplIGui3dMeshText* text = row->text()) text->set_text("Row " + std::to_string(i + 1));
            row->Update();
            rows.push_back(row);
        }
        bare += Seconds() - t0;
        for (kplIGui3dTavCustomRowProController* row : rows) kplGui3dPanelParts::DestroyObject(row);
        rows.clear();
        world->FlushDestroyed();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["page_ms"] = page / n * 1e3;
    state.counters["row_ms"] = bare / (n * kCount) * 1e3;
    state.counters["ratio"] = bare > 0 ? page / bare : 0;

    vnFactoryCreators::Uninstall();
    vnFactory::InstallCreateImage({});
    kpl::Stage::Gui::System::Term();
    world.reset();
}
BENCHMARK(BM_UsersPage)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
