// Building cost of classic buttons: on a started GUI system (Tav skin, 1080 x 1920, no
// drawing) each iteration makes 1,000 classic buttons through Create3dButton, each sized,
// placed, captioned and laid out, then 1,000 bare toolkit items (an object with its box
// collider and an item, sized and placed), and destroys both sets again. Figures:
// buttons_ms and items_ms (main-thread CPU time per set of 1,000) and ratio (buttons over
// items: what the classic button, its caption and its handlers add to an item).
#include <benchmark/benchmark.h>

#include "bench/support/ThreadClock.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "platform/Clock.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/panels/kplGui3dPanels.h"

#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kCount = 1000;

class BenchHost final : public engine::Component {};

// A bare toolkit item on its object: what every widget stands on, and nothing more.
class BareItem final : public engine::Component, public kplIGui3dBaseController {
public:
    kplIGui3dItem* item() const override { return const_cast<kplGui3dItem*>(&m_item); }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    void Update() override {}

protected:
    void OnCreate() override {
        m_item.Init(sceneObject(), sceneObject()->GetComponent<engine::BoxCollider>(), this, 0);
    }
    void OnDestroy() override { m_item.Term(); }

private:
    kplGui3dItem m_item;
};

using benchsupport::ThreadSeconds;

// The place of the i-th of 1,000 squares in a 40 x 25 grid over the view.
engine::Vector3 Cell(int i) {
    return {-0.55f + 0.0275f * static_cast<float>(i % 40), 0.95f - 0.075f * static_cast<float>(i / 40), 0};
}

void BM_ThousandClassicButtons(benchmark::State& state) {
    platform::FakeClock clock;
    auto world = std::make_unique<engine::World>(&clock);
    engine::Screen::SetSize(1080, 1920);
    kplGui3dPanels::InstallCreators();
    auto* host = engine::SceneObject::Create("host")->AddComponent<BenchHost>();
    kpl::Stage::Gui::System::Init(host, 60, true, kplEGui3dSkinPro::Tav, 0);
    world->StepFrames(1, clock, 1.0 / 60);

    double buttons = 0, items = 0;
    std::vector<engine::SceneObject*> made;
    made.reserve(kCount);
    for (auto _ : state) {
        double t0 = ThreadSeconds();
        for (int i = 0; i < kCount; ++i) {
            const kplGui3dSystem::Widget w = kplGui3dSystem::Create3dButton();
            auto* b = static_cast<kplIGui3dButtonController*>(w.controller);
            kplIGui3dItem* item = b->item();
            item->transform()->set_position(Cell(i));
            b->text()->set_text("Lamp " + std::to_string(i + 1));
            item->set_size({0.025f, 0.07f, 0}); // lays the caption out
            b->Update();
            made.push_back(item->gameObject());
        }
        buttons += ThreadSeconds() - t0;
        for (auto* o : made) o->Destroy();
        made.clear();
        world->FlushDestroyed();

        t0 = ThreadSeconds();
        for (int i = 0; i < kCount; ++i) {
            auto* obj = engine::SceneObject::Create("item", kplGui3dSystem::parent());
            obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
            kplIGui3dItem* item = obj->AddComponent<BareItem>()->item();
            item->set_layer(kplGui3dSystem::layerID());
            item->transform()->set_position(Cell(i));
            item->set_size({0.025f, 0.07f, 0});
            made.push_back(obj);
        }
        items += ThreadSeconds() - t0;
        for (auto* o : made) o->Destroy();
        made.clear();
        world->FlushDestroyed();
    }
    const double n = static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    state.counters["buttons_ms"] = buttons / n * 1e3;
    state.counters["items_ms"] = items / n * 1e3;
    state.counters["ratio"] = items > 0 ? buttons / items : 0;
    kpl::Stage::Gui::System::Term();
    world.reset();
}
BENCHMARK(BM_ThousandClassicButtons)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
