// Cost of the event list's rebuild on a started GUI system without drawing:
//   BM_UpdateEventList: UpdateEventList of a document of 500 events and 20 icons (32 x 32
//     PNGs, every event on one of them, every third blinking) with the pop-up open, the
//     previous rows destroyed at the end of each iteration; beside it, in the same run,
//     kplJson::Parse of the same document alone. Figures: update_ms_per_row,
//     parse_ms_per_row and ratio (update over parse: the rows and their icon decodes,
//     not the reading, are the cost).
#include <benchmark/benchmark.h>

#include "app/factory/vnFactoryCreators.h"
#include "controllers/features/eventListViewMVController.h"
#include "core/kplJson.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/render/ImageCodec.h"
#include "platform/Clock.h"
#include "platform/Crypto.h"
#include "platform/EngineLog.h"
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
#include "widgets/page/kplIGui3dTavEventListViewProController.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

// Used three times: for the rows written into the document, for the count the list must reach, and
// for the divisor that turns totals into a time per row.
constexpr int kRows = 500;
constexpr int kIcons = 20;

class BenchHost final : public engine::Component {};

// The steady clock is not moved by changes of the system time, so the difference of two calls is a
// true duration. A single value means nothing by itself.
double Seconds() {
    using clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(clock::now().time_since_epoch()).count();
}

// Each row names its icon by index into the icons array, so every iconID must stay below kIcons.
// Row 23, for example, gets minute 33, user 2 and icon 3, and does not blink, as 23 % 3 is 2.
std::string Document() {
    std::string doc = "{\"icons\":[";
    for (int i = 0; i < kIcons; ++i) {
        std::vector<std::uint8_t> pixels(32 * 32 * 4);
        // The i * 31 term shifts the pattern for each icon, so the 20 images all differ: the first
        // byte is 0 for icon 0 and 31 for icon 1.
        for (std::size_t p = 0; p < pixels.size(); ++p) pixels[p] = static_cast<std::uint8_t>((p * 7 + i * 31) & 0xFF);
        const std::vector<std::uint8_t> png = engine::ImageCodec::EncodePng(pixels.data(), 32, 32, 4, true);
        doc += (i ? ",\"" : "\"") + platform::Base64Encode(png.data(), png.size()) + "\"";
    }
    doc += "],\"rows\":[";
    for (int i = 0; i < kRows; ++i) {
        doc += (i ? "," : "");
        // The minute runs from 10 to 59, which keeps it at two digits without padding.
        doc += "{\"timestamp\":\"01/06/2024 10:" + std::to_string(10 + i % 50) + ":00\",\"user\":\"user " +
               std::to_string(i % 7) + "\",\"description\":\"Event number " + std::to_string(i) +
               " on the ground floor\",\"iconID\":" + std::to_string(i % kIcons) +
               (i % 3 == 0 ? ",\"blink\":true}" : "}");
    }
    return doc + "]}";
}

void BM_UpdateEventList(benchmark::State& state) {
    using SG = kpl::Ruvo::SceneGraph;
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
    SG::EventList node{&scene};
    // The same number as the parameter ID of the frame sent to this node below.
    node.reference = "420";
    node.name = "Events";
    tavtest::RecordingTavClientController tav;
    kpl::Stage::ResourcesManager resources;
    kplIGui3dTavEventListViewProController* row = vnFactory::CreateEventListViewRow("Events").get();
    {
        eventListViewMVController controller(&node, &tav, row, &resources, nullptr);
        // Calls the click handler directly to open the pop-up, as the loop reads the rows from
        // popUp().
        row->onListViewPopUpClick()(row);
        const std::string doc = Document();
        kpl::Ruvo::Frame frame;
        frame.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
        frame.SetParameterID(420);
        frame.SetAsString(doc);
        // The value is set once, before timing starts; each round then calls UpdateEventList
        // without a new frame.
        node.SetValue(frame);

        double update = 0, parse = 0;
        std::int64_t rounds = 0;
        for (auto _ : state) {
            double t0 = Seconds();
            controller.UpdateEventList();
            update += Seconds() - t0;
            // Checked outside the timed spans. Too many rows stop the run just as too few do, so
            // rows left over from an earlier round would show here.
            if (!controller.popUp() ||
                controller.popUp()->list()->children().size() != static_cast<std::size_t>(kRows)) {
                state.SkipWithError("the list did not fill");
                break;
            }
            t0 = Seconds();
            benchmark::DoNotOptimize(kpl::kplJson::Parse(doc));
            parse += Seconds() - t0;
            // Falls outside both timed spans, so freeing the old rows adds nothing to the
            // counters, though it is part of the benchmark's own time column.
            world->FlushDestroyed();
            ++rounds;
        }
        // No round is complete if the first check fails, and the division below would then be by
        // zero.
        if (rounds > 0) {
            // Five rounds of 500 rows give 1000 / 2500 = 0.4, so 2.5 seconds of updates in total
            // read as 1 ms per row.
            const double perRow = 1000.0 / (static_cast<double>(rounds) * kRows);
            state.counters["update_ms_per_row"] = update * perRow;
            state.counters["parse_ms_per_row"] = parse * perRow;
            state.counters["ratio"] = parse > 0 ? update / parse : 0;
        }
        controller.Destroy();
    }
    // Destroyed objects are flushed while the GUI system still runs; the system ends next and the
    // world goes last.
    world->FlushDestroyed();
    kpl::Stage::Gui::System::Term();
    world.reset();
}
BENCHMARK(BM_UpdateEventList)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
