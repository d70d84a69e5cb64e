// Chart documents as the server may send them, read by the document reader and built by
// the stencil chart on a started GUI system. The first byte chooses the reading: the
// pan-and-zoom chart with or without the chart panel's filter, or the classic reading
// (reader only). Never a crash; a document the reader does not accept leaves the chart
// in its empty state (one series without geometry on a transparent background), and an
// accepted one gives the chart one series per series read.
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "platform/Clock.h"
#include "platform/EngineLog.h"
#include "platform/Paths.h"
#include "toolkit/charts/kplGui3dChartDocument.h"
#include "toolkit/charts/kplGui3dChartPro.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/panels/kplGui3dPanels.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

class Host final : public engine::Component {};

struct Fixture {
    Fixture() {
        platform::EngineLog::SetQuiet(true);
        if (!std::getenv("TAV_RESOURCES")) platform::SetResourcesDir(std::string(TAV_SOURCE_DIR) + "/resources");
        world = std::make_unique<engine::World>(&clock);
        engine::Screen::SetSize(1080, 1920);
        kplGui3dPanels::InstallCreators();
        auto* hostObject = engine::SceneObject::Create("host");
        kpl::Stage::Gui::System::Init(hostObject->AddComponent<Host>(), 60, true, kplEGui3dSkinPro::Tav, 0);
        auto* obj = engine::SceneObject::Create("chart");
        obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
        chart = &obj->AddComponent<kplGui3dCharStencilPro>()->controller();
        chart->item()->set_size({1.2f, 0.8f, 0});
    }

    platform::FakeClock clock;
    std::unique_ptr<engine::World> world;
    kplGui3dChartProController* chart = nullptr;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture* f = new Fixture();
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    kplGui3dChartDocument::Options options;
    const int mode = data[0] % 3;
    if (mode == 2) {
        options.flavour = kplGui3dChartDocument::EFlavour::Classic;
        (void)kplGui3dChartDocument::Read(text, options);
        return 0;
    }
    options.doNotBuildMixedLineAndText = mode == 1;
    const kplGui3dChartDocument::Result doc = kplGui3dChartDocument::Read(text, options);
    if (doc.status == kplGui3dChartDocument::EStatus::Rejected && doc.error.empty()) std::abort();
    f->chart->set_doNotBuildMixedLineAndText(mode == 1);
    f->chart->BuildFromJsonData(text);
    if (doc.status == kplGui3dChartDocument::EStatus::Accepted) {
        if (static_cast<std::size_t>(f->chart->chartsCount()) != doc.series.size()) std::abort();
    } else {
        const auto* mesh = f->chart->content().charts().at(0).mesh.get();
        if (f->chart->chartsCount() != 1 || mesh->mesh()->vertexCount() != 0 || f->chart->backgroundColor().a != 0)
            std::abort();
    }
    if (f->chart->content().texts().size() != doc.labels.size()) std::abort();
    // the labels and series left behind go at the end of the frame
    f->clock.Advance(std::chrono::microseconds(16667));
    f->world->Step();
    return 0;
}
