// Feeds arbitrary text to the event-list controller with its pop-up open, on a started GUI
// system with the factory's pop-up and event-log rows: as the EventList node's whole server
// value, and Base64-encoded as the one icon of a document whose event picks it and blinks.
// An event of the wrong types whose icon does not exist makes the same row whatever the
// input, so it is shown once, when the pop-up first opens. The pop-up is opened once and
// stays open, as it does while the server sends new documents: every value rebuilds the
// whole list, and each input ends on the request text, which shows no rows, so that each
// starts from the same empty list. Nothing may crash, the list never holds more rows than
// the document has events, once the rows are gone no texture they made is left alive, and
// the pop-up closed once opened leaves none of its own either.
#include "fuzz/FuzzAppGui.h"
#include "fuzz/FuzzFakeStack.h"

#include "app/factory/vnFactoryCreators.h"
#include "controllers/features/eventListViewMVController.h"
#include "core/kplJson.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/render/Texture.h"
#include "platform/Clock.h"
#include "platform/Crypto.h"
#include "platform/EngineLog.h"
#include "platform/Paths.h"
#include "protocol/Frame.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "services/vnUtility.h"
#include "tests/support/RecordingTavClientController.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/panels/kplGui3dPanels.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/events/kplGui3dRowEventListProController.h"
#include "widgets/page/kplIGui3dTavEventListViewProController.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using SG = kpl::Ruvo::SceneGraph;

struct Fixture {
    Fixture() {
        fuzz_support::StartAppGui();
        node.reference = "420";
        node.name = "Events";
        row = vnFactory::CreateEventListViewRow("Events").get();
        controller = std::make_unique<eventListViewMVController>(&node, &tav, row, &resources, nullptr);
        // the blank icon and whatever a first pop-up caches stay for the process
        kplGui3dRowEventListProController::BlankIcon();
        const std::string document = "{\"icons\":[\"" + std::string(kplIGui3dRowEventListProController::kBlankIcon) +
                                     "\"],\"rows\":[{\"timestamp\":\"t\",\"user\":\"u\",\"description\":\"d\","
                                     "\"iconID\":0}]}";
        Open();
        Show(document);
        Close();
        textures = engine::Texture::liveCount();
        // a pop-up opened and closed again leaves no texture of its own or of its rows
        Open();
        Show(document);
        Close();
        if (engine::Texture::liveCount() != textures) std::abort();
        // an event of the wrong types whose icon is none of the document's: the same row in
        // every document that holds it, so it is shown once here rather than in every input
        Open();
        Show("{\"icons\":[\"" + std::string(kplIGui3dRowEventListProController::kBlankIcon) + "\"],\"rows\":[" +
             kMixedEvent + "]}");
        Reset();
        resting = engine::Texture::liveCount();
    }

    static constexpr const char* kMixedEvent =
        "{\"timestamp\":1,\"user\":2,\"description\":3,\"iconID\":\"1\",\"blink\":\"x\"}";

    void Server(const std::string& text) {
        kpl::Ruvo::Frame frame;
        frame.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
        frame.SetParameterID(420);
        frame.SetAsString(text);
        node.SetValue(frame);
    }

    // The number of events of a document, an upper bound of the rows shown.
    static std::size_t Events(const std::string& text) {
        const kpl::JsonObjectPtr root = kpl::kplJson::Parse(text);
        const kpl::JsonValue* rows = root ? root->find("rows") : nullptr;
        const kpl::JsonArrayPtr array = rows ? rows->asArray() : nullptr;
        return array ? array->size() : 0;
    }

    void Open() {
        row->onListViewPopUpClick()(row);
        if (!controller->popUp()) std::abort();
    }

    // The server's value while the pop-up is open, then `frames` frames for what it started
    // (a blink).
    void Show(const std::string& value, int frames = 1) {
        kplIGui3dTavPopUpProController* popUp = controller->popUp();
        if (!popUp) std::abort();
        Server(value);
        const kpl::Ruvo::Frame sent = [&] {
            kpl::Ruvo::Frame f;
            f.SetAsString(value);
            return f;
        }();
        if (controller->popUp() != popUp) std::abort();
        if (popUp->list()->children().size() > Events(sent.GetAsString())) std::abort();
        if (frames > 0) world.StepFrames(frames, clock, 0.016);
    }

    // The request text the pop-up sends when it opens: no rows, and what the rows held gone.
    void Reset() {
        Show(eventListViewMVController::kRequest, 0);
        if (!controller->popUp()->list()->children().empty()) std::abort();
        world.FlushDestroyed();
    }

    void Close() {
        kplIGui3dTavPopUpProController* popUp = controller->popUp();
        if (!popUp) std::abort();
        popUp->ClosePopUp(false);
        world.StepFrames(2, clock, 0.016);
        world.FlushDestroyed();
        if (controller->popUp()) std::abort();
    }

    platform::FakeClock clock;
    engine::World world{&clock};
    SG::Scene scene;
    SG::EventList node{&scene};
    tavtest::RecordingTavClientController tav;
    kpl::Stage::ResourcesManager resources;
    kplIGui3dTavEventListViewProController* row = nullptr;
    std::unique_ptr<eventListViewMVController> controller;
    std::size_t textures = 0; // closed
    std::size_t resting = 0;  // open on the request text
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::CollectFakeStack();
    // Kept to the end of the process: the engine's registries go before a static world would.
    static Fixture& f = *new Fixture;
    const std::string text(reinterpret_cast<const char*>(data), size);
    f.Show(text);
    const std::string icon = platform::Base64Encode(data, size);
    f.Show("{\"icons\":[\"" + icon + "\"],\"rows\":[" +
           "{\"timestamp\":\"t\",\"user\":\"u\",\"description\":\"d\",\"iconID\":0,\"blink\":true}]}");
    f.Reset();
    if (engine::Texture::liveCount() != f.resting) std::abort();
    f.tav.nodeValues.clear();
    return 0;
}
