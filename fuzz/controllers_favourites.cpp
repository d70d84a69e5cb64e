// Feeds arbitrary text to the favourites controller as its Favorites node's server value,
// then opens its pop-up (on a started GUI system with the factory's favourites row, timing
// scheduler, entries and device rows), deletes the first entry when the input's first byte
// is odd, and closes it. Nothing may crash, the pop-up holds no more entries than the list
// names, and the close writes exactly when the text it saves differs from the node's value
// (that text, once).
#include "fuzz/FuzzAppGui.h"
#include "fuzz/FuzzFakeStack.h"

#include "app/factory/vnFactoryCreators.h"
#include "controllers/containers/favoritesMVController.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "platform/Clock.h"
#include "platform/EngineLog.h"
#include "platform/Paths.h"
#include "protocol/Frame.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "services/vnUtility.h"
#include "tests/support/RecordingTavClientController.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/System.h"
#include "toolkit/panels/kplGui3dPanels.h"
#include "toolkit/time/kplIGui3dTimingSchedulerProController.h"
#include "widgets/events/kplGui3dFavoriteEventSummaryProController.h"
#include "widgets/page/kplGui3dTavFavoritesRowProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using SG = kpl::Ruvo::SceneGraph;

struct Fixture {
    Fixture() {
        fuzz_support::StartAppGui();
        // three switches, a lamp without an entry form and a switch with a quote
        for (const char* reference : {"7", "12", "30", "40", "4\"2"}) {
            std::unique_ptr<SG::Base> n;
            if (std::string(reference) == "40")
                n = std::make_unique<SG::HUELight>(&scene);
            else
                n = std::make_unique<SG::Switch>(&scene);
            n->Init();
            n->reference = reference;
            n->name = std::string("node ") + reference;
            n->icons.resize(2);
            scene.components[reference].push_back(n.get());
            nodes.push_back(std::move(n));
        }
        node.reference = "300";
        node.name = "Favourites";
        scene.components["300"].push_back(&node);
        row = dynamic_cast<kplGui3dTavFavoritesRowProController*>(vnFactory::CreateFavoritesRow("Favourites").get());
        if (!row) std::abort();
        controller = std::make_unique<favoritesMVController>(&node, &tav, row, &resources, std::nullopt, nullptr);
    }

    void Server(const std::string& text) {
        kpl::Ruvo::Frame frame;
        frame.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
        frame.SetParameterID(300);
        frame.SetAsString(text);
        node.SetValue(frame);
    }

    void Run(const std::string& value, bool deleteFirst) {
        tav.nodeValues.clear();
        Server(value);
        const std::string stored = node.value();
        const std::size_t listed = node.favoriteList.size();
        row->button()->onClickedCallback()(row->button());
        kplIGui3dTimingSchedulerProController* panel = row->timingScheduler();
        if (!panel || !row->children()) std::abort();
        if (row->children()->size() > listed) std::abort();
        if (deleteFirst && !row->children()->empty()) {
            auto* entry = dynamic_cast<kplGui3dFavoriteEventSummaryProController*>(row->children()->front());
            auto* held = entry ? dynamic_cast<kplIGui3dTavRowSwitchProController*>(entry->heldWidget()) : nullptr;
            if (!held) std::abort();
            kplGui3dTavRowProController* base = held->baseItemRow();
            base->onOptionElementClicked()(base, EEditMode::Normal);
        }
        const std::string saved = controller->SaveData();
        panel->onBackCallback()(panel);
        if (row->timingScheduler() || !controller->mvcList().empty()) std::abort();
        // At most one write, of what the list saves; an unchanged list (or one that did not
        // read in full) writes nothing.
        if (tav.nodeValues.size() > 1) std::abort();
        if (!tav.nodeValues.empty() && (saved == stored || tav.nodeValues[0].text != saved)) std::abort();
        world.StepFrames(2, clock, 0.016);
        world.FlushDestroyed();
    }

    platform::FakeClock clock;
    engine::World world{&clock};
    SG::Scene scene;
    std::vector<std::unique_ptr<SG::Base>> nodes;
    SG::Favorites node{&scene};
    tavtest::RecordingTavClientController tav;
    kpl::Stage::ResourcesManager resources;
    kplGui3dTavFavoritesRowProController* row = nullptr;
    std::unique_ptr<favoritesMVController> controller;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::CollectFakeStack();
    // Kept to the end of the process: the engine's registries go before a static world would.
    static Fixture& f = *new Fixture;
    const std::string text(reinterpret_cast<const char*>(data), size);
    f.Run(text, size > 0 && (data[0] & 1) != 0);
    return 0;
}
