// Cost of building rows: each iteration creates 1,000 base rows the widget factory's way
// (object with a collider, the row component, sized to the app's row height, a label,
// two option icons from the CreateImage slot, one layout), destroys them, then creates
// 1,000 bare toolkit items (object with a collider and a kplGui3dItem) and destroys
// them, on a started GUI system without drawing. Figures: row_us (microseconds per
// row), item_us (per bare item) and ratio (row over item).
#include <benchmark/benchmark.h>

#include "engine/Screen.h"
#include "engine/World.h"
#include "platform/Clock.h"
#include "services/vnFactory.h"
#include "services/vnUtility.h"
#include "tests/widgets/StandInImage.h"
#include "toolkit/panels/kplGui3dPanels.h"
#include "widgets/rows/kplGui3dTavRowPro.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kCount = 1000;

class BenchHost final : public engine::Component {};

// A bare item on its own object, as every widget's controller makes one.
class BareItem final : public engine::Component {
protected:
    void OnCreate() override {
        m_item.Init(sceneObject(), sceneObject()->GetComponent<engine::BoxCollider>(), nullptr);
    }
    void OnDestroy() override { m_item.Term(); }

private:
    kplGui3dItem m_item;
};

engine::SceneObject* NewObject(const char* name) {
    auto* obj = engine::SceneObject::Create(name);
    obj->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
    obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
    return obj;
}

double Seconds() {
    using clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(clock::now().time_since_epoch()).count();
}

void BM_CreateRows(benchmark::State& state) {
    platform::FakeClock clock;
    auto world = std::make_unique<engine::World>(&clock);
    engine::Screen::SetSize(1080, 1920);
    kplGui3dPanels::InstallCreators();
    vnUtility::InstallToolkitHooks();
    vnFactory::InstallCreateImage(widgets_test::CreateStandInImage);
    auto* host = engine::SceneObject::Create("host")->AddComponent<BenchHost>();
    kpl::Stage::Gui::System::Init(host, 60, true, kplEGui3dSkinPro::Tav, 0);

    const float H = vnUtility::CalculateHeightRow(0);
    const std::vector<IconModel> options{IconModel::DeleteIcon(), IconModel::TimerIcon()};
    std::vector<engine::SceneObject*> objects;
    objects.reserve(kCount);
    double rows = 0, items = 0;
    for (auto _ : state) {
        double t0 = Seconds();
        for (int i = 0; i < kCount; ++i) {
            engine::SceneObject* obj = NewObject("row");
            auto& row = obj->AddComponent<kplGui3dTavRowPro>()->controller();
            row.item()->set_layer(kpl::Stage::Gui::System::mainLayerID());
            row.item()->set_size({1.0f, H, 0});
            row.set_label("Row " + std::to_string(i + 1));
            row.SetOptions(options);
            row.Update();
            objects.push_back(obj);
        }
        rows += Seconds() - t0;
        for (engine::SceneObject* o : objects) engine::Destroy(o);
        objects.clear();
        world->FlushDestroyed();

        t0 = Seconds();
        for (int i = 0; i < kCount; ++i) {
            engine::SceneObject* obj = NewObject("item");
            obj->AddComponent<BareItem>();
            objects.push_back(obj);
        }
        items += Seconds() - t0;
        for (engine::SceneObject* o : objects) engine::Destroy(o);
        objects.clear();
        world->FlushDestroyed();
    }
    const double n = static_cast<double>(state.iterations()) * kCount;
    state.counters["row_us"] = rows / n * 1e6;
    state.counters["item_us"] = items / n * 1e6;
    state.counters["ratio"] = items > 0 ? rows / items : 0;

    vnFactory::InstallCreateImage({});
    kpl::Stage::Gui::System::Term();
    world.reset();
}
BENCHMARK(BM_CreateRows)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
