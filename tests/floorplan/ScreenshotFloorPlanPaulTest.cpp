// Headless screens of the sample's map of pulses, scenarios, the lock and the remote
// scenario ("paul"): the map with every value answered, the pulse's Modal box, the
// scenario pulse's Modal box, the lock's code field with masked characters, and a remote
// scenario in record mode (red icon, REC badge); upright and landscape, compared with
// their reviewed references.
#include "tests/floorplan/FakeRuvoClient.h"
#include "tests/floorplan/FloorPlanSample.h"
#include "tests/floorplan/FloorPlanTestSupport.h"
#include "tests/floorplan/PlantScreenTestSupport.h"
#include "tests/floorplan/WidgetCreator.h"
#include "tests/floorplan/WidgetTestSupport.h"

#include "engine/SceneObject.h"
#include "floorplan/client/kplRuvoScenePlant.h"
#include "tests/support/LogicResponder.h"
#include "toolkit/classic/kplIGui3dBackgroundController.h"
#include "toolkit/classic/kplIGui3dTextController.h"
#include "toolkit/core/kplIGui3dListController.h"
#include "toolkit/core/kplIGui3dMeshText.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace floorplan_test;

// The placements of the map, in order.
enum EWidget { kBell, kGate, kEvening, kAway, kFrontDoor, kParty };

class ScreenshotFloorPlanPaulTest : public PlantScreenFixture<FloorPlanScreenTest>,
                                    public ::testing::WithParamInterface<Screen> {
protected:
    bool Show() {
        const std::string db = (dir / "S1.ruvo").string();
        WriteSample(db);
        if (!StartScreen(GetParam().width, GetParam().height)) return false;
        client.SetReady(true);
        ShowPlant(db, "paul", creator.Creator());
        EXPECT_EQ(creator.widgets.size(), 6u);
        return creator.widgets.size() == 6u;
    }
    void Send(std::uint32_t id, std::uint8_t v) { plant->controller().DispatchData(*ValueFrame(id, kpl::Value(v))); }
    // Every value answered: the gate open (1), the away scenario on (1), the rest 0; the
    // remote scenario's value from its logic engine.
    void Values() {
        Send(7250, 0);
        Send(7251, 1);
        Send(7252, 0);
        Send(7253, 1);
        Send(7254, 0);
        client.session->queue.push_back(FrameEvent(TextFrame(
            7255, tavtest::LogicResponder::CommandText(1, 1, "remotescenario_value_set", R"({"value":"0"})"))));
        client.driver().UpdateQueueEvents();
    }
    // Plays `script`, whose frame numbers count from the current frame, for `frames` frames.
    void Play(const std::string& script, int frames) {
        const long base = static_cast<long>(world->time().frameCount);
        std::istringstream in(script);
        std::string line, shifted;
        while (std::getline(in, line)) {
            const std::size_t space = line.find(' ');
            if (line.empty() || space == std::string::npos) continue;
            shifted += std::to_string(base + std::stol(line.substr(0, space))) + line.substr(space) + "\n";
        }
        Script(shifted);
        Frames(frames);
    }
    kplIGui3dItem& Item(EWidget w) const { return *creator.widgets[w]->button()->item(); }
    // Taken when the away scenario's pulse is at full alpha (it swings once a second,
    // eight frames of the fake clock); while a field is edited, when its blinking caret is
    // (the two swings seldom meet), so that the look's subject is not drawn half faded.
    void CheckLook(const std::string& look) {
        Frames(2);
        kplIGui3dMesh* away = Item(kAway).mesh();
        kplIGui3dItem* caret = kplGui3dSystem::textCursor() ? kplGui3dSystem::textCursor()->item() : nullptr;
        const auto opaque = [&] {
            const bool editing = caret && caret->gameObject()->active();
            return (editing ? caret->mesh()->color().a : away->color().a) >= 0.99f;
        };
        for (int i = 0; i < 8 && !opaque(); ++i) Frames(1);
        ASSERT_TRUE(opaque()) << "drawn at full alpha";
        // what that frame drew
        toolkit_test::ScreenDevice::Check("floorplan_paul_" + look + GetParam().suffix + ".png");
    }

    WidgetCreator creator;
};

TEST_P(ScreenshotFloorPlanPaulTest, Map) {
    if (!Show()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Values();
    auto* remote = dynamic_cast<kplRuvoRemoteScenario*>(creator.widgets[kParty]);
    ASSERT_TRUE(remote);
    EXPECT_FALSE(remote->waitingState()) << "the logic engine's value reached the widget";
    CheckLook("map");
}

TEST_P(ScreenshotFloorPlanPaulTest, PulseBox) {
    if (!Show()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Values();
    PanTo(Item(kGate));
    Play("1 click " + Px(Item(kGate)) + "\n", 4);
    CheckLook("pulse_box");
}

TEST_P(ScreenshotFloorPlanPaulTest, ScenarioBox) {
    if (!Show()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Values();
    PanTo(Item(kEvening));
    Play("1 click " + Px(Item(kEvening)) + "\n", 4);
    CheckLook("scenario_box");
}

TEST_P(ScreenshotFloorPlanPaulTest, LockCode) {
    if (!Show()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Values();
    PanTo(Item(kFrontDoor));
    Play("1 click " + Px(Item(kFrontDoor)) + "\n4 text 24\n", 6);
    auto* lock = dynamic_cast<kplRuvoLock*>(creator.widgets[kFrontDoor]);
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->codeField()->text()->text(), "24");
    // the field, a strip of 1 x 0.2 (no wider than the map beside the dock), stands on
    // its icon, which it hides, and stays on the map and on screen
    const kplIGui3dItem& field = *lock->codeField()->item();
    const engine::Bounds typed = field.bounds();
    EXPECT_NEAR(field.size().y, kplRuvoLock::kFieldHeight, 1e-5f);
    EXPECT_LE(field.size().x, 1.0f + 1e-5f);
    EXPECT_TRUE(Item(kFrontDoor).mesh()->isTrasparent());
    EXPECT_GE(typed.min().x, plant->controller().mainDock()->item()->bounds().max().x - 1e-4f);
    EXPECT_LE(typed.max().x, kplGui3dSystem::viewMax().x + 1e-4f);
    const engine::Bounds icon = Item(kFrontDoor).bounds();
    EXPECT_TRUE(typed.min().y <= icon.center().y && icon.center().y <= typed.max().y) << "across its icon";
    CheckLook("lock_code");
    // the caret is a block just after the typed code, as wide as the code's font size and
    // as tall as the field, drawn opaque in the code's colour
    kplIGui3dItem* caret = kplGui3dSystem::textCursor()->item();
    ASSERT_TRUE(caret->gameObject()->active());
    kplIGui3dMeshText* code = lock->codeField()->text();
    EXPECT_NEAR(code->textBounds().max().x, caret->transform()->position().x, 1e-4f);
    EXPECT_NEAR(caret->bounds().size().y, field.bounds().size().y, 1e-4f);
    EXPECT_NEAR(caret->bounds().size().x, code->fontSize() * field.transform()->lossyScale().x, 1e-4f);
    EXPECT_GE(caret->mesh()->color().a, 0.99f);
    EXPECT_EQ(caret->mesh()->color().r, code->color().r);
}

TEST_P(ScreenshotFloorPlanPaulTest, RecordMode) {
    if (!Show()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Values();
    PanTo(Item(kParty));
    const std::string at = Px(Item(kParty));
    Play("1 mouse down 0 " + at + "\n7 mouse up 0 " + at + "\n", 9);
    ASSERT_EQ(plant->controller().state(), "record");
    CheckLook("record");
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotFloorPlanPaulTest, ::testing::ValuesIn(kScreens),
                         [](const auto& p) { return std::string(p.param.suffix + 1); });

} // namespace
