// The floor-plan scene controller without a project: the routing of frames to links
// and views, the server's messages and runtime changes, the record mode, the refresh
// and the lifecycle of currentInstance.
#include "tests/floorplan/FakeComponentGui.h"
#include "tests/floorplan/FakeRuvoClient.h"
#include "tests/floorplan/FloorPlanTestSupport.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "floorplan/client/kplRuvoScenePlantController.h"
#include "floorplan/widgets/kplRuvoParameterController.h"
#include "protocol/ETavCommand.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dLoaderProController.h"
#include "toolkit/core/kplIGui3dMessageBoxProController.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace floorplan_test;
using Scope = kpl::EProtocolDataFrameScope;
using Hide = kplERuvoComponentGuiHideMode;
using Interactive = kplERuvoComponentGuiInteractiveMode;

// Frames that carry these command codes as their parameter id are handled as commands by the scene
// itself, next to the ordinary frames that go to links and views.
constexpr std::uint32_t kMessage = static_cast<std::uint32_t>(kpl::ETavCommand::CmdRuvoMessage);
constexpr std::uint32_t kRuntime = static_cast<std::uint32_t>(kpl::ETavCommand::CmdRuntimeChange);

// Gives each test an initialised scene without a project. What the links hear is collected in
// `order` as "name:id", so one comparison covers both who was called and in which sequence.
class ScenePlantControllerTest : public FloorPlanTest {
protected:
    void SetUp() override {
        FloorPlanTest::SetUp();
        scene = std::make_unique<kplRuvoScenePlantController>();
        scene->Init(nullptr);
    }
    void TearDown() override {
        scene->Term();
        scene.reset();
        // The message test sets the time scale to 0. If it stops at a failed assertion, the next
        // test would start with time standing still unless the scale is put back here.
        engine::Time::set_timeScale(1);
        FloorPlanTest::TearDown();
    }
    // A link of `id` that records its frames under `name`.
    std::unique_ptr<kplRuvoParameterController> Link(std::uint32_t id, const std::string& name) {
        // The id is set before the link is registered, because registration receives nothing but
        // the pointer and has to take the id from it. The scene does not own the link: the caller
        // must hold the result for as long as frames are dispatched.
        auto link = std::make_unique<kplRuvoParameterController>();
        link->set_uid(id);
        link->onDataCallback() +=
            [this, name](const kpl::Ruvo::IFrame& f) { order.push_back(name + ":" + std::to_string(f.parameterID())); };
        scene->scene_add_ruvo_controller_to_map(link.get());
        return link;
    }

    FakeRuvoClient client; // outlives the scene, which Term leaves in TearDown
    std::unique_ptr<kplRuvoScenePlantController> scene;
    std::vector<std::string> order;
};

// Two links share the id 10. A frame for 10 reaches both, a before b, yet the id stands once in
// ruvoSids and is asked for once by the refresh.
TEST_F(ScenePlantControllerTest, FramesReachTheLinksOfTheirIdInRegistrationOrderAndRefreshAsksEachIdOnce) {
    auto a = Link(10, "a");
    auto b = Link(10, "b");
    auto c = Link(20, "c");
    scene->DispatchData(*TextFrame(30, "1")); // nobody listens to 30
    EXPECT_TRUE(order.empty());
    scene->DispatchData(*TextFrame(10, "1"));
    scene->DispatchData(*TextFrame(20, "1"));
    EXPECT_EQ(order, (std::vector<std::string>{"a:10", "b:10", "c:20"}));
    EXPECT_EQ(scene->ruvoSids(), (std::vector<std::uint32_t>{10, 20}));

    // The start serves to hand the scene its client. The links are registered again after it, so
    // the result does not depend on whether a start keeps earlier registrations.
    scene->StartBuild(&client, (dir / "none.ruvo").string(), "anna"); // fails at once: no project
    scene->scene_add_ruvo_controller_to_map(a.get());
    scene->scene_add_ruvo_controller_to_map(b.get());
    scene->scene_add_ruvo_controller_to_map(c.get());
    // While the client is not ready the request is dropped, not queued: the later refresh finds an
    // empty list of queries.
    scene->RefreshValues(); // not ready: nothing
    EXPECT_TRUE(client.session->commands.valueQueries.empty());
    client.SetReady(true);
    scene->RefreshValues();
    EXPECT_EQ(client.session->commands.valueQueries, (std::vector<std::uint32_t>{10, 20}));
}

// The two numbers are the id of the hide rule and the id of the interactive rule. An id counts
// only if the view's mode for that rule is Logic, so a view with the ids 5 and 6 but no
// interactive Logic rule hears nothing from frame 6.
TEST_F(ScenePlantControllerTest, AViewWatchingOneIdWithBothRulesIsCalledOncePerFrame) {
    FakeComponentGui both(Hide::Logic, Interactive::Logic);
    FakeComponentGui hideOnly(Hide::Logic, Interactive::Always);
    FakeComponentGui notLogic(Hide::Always, Interactive::Never);
    // Both rules lead to this view for a frame of id 5; without a check for duplicates it would be
    // called twice.
    scene->scene_add_ruvo_view_logic(5, 5, &both);
    scene->scene_add_ruvo_view_logic(5, 6, &hideOnly); // 6: its interactive rule is no Logic rule
    scene->scene_add_ruvo_view_logic(5, 5, &notLogic);
    scene->DispatchData(*TextFrame(5, "1"));
    scene->DispatchData(*TextFrame(6, "1"));
    EXPECT_EQ(both.calls, std::vector<std::uint32_t>{5});
    EXPECT_EQ(hideOnly.calls, std::vector<std::uint32_t>{5});
    EXPECT_TRUE(notLogic.calls.empty());
    EXPECT_TRUE(scene->ruvoSids().empty()); // the links' ids only
}

// A rule starts out matching (its component hidden or disabled) until its parameter's
// value arrives: the refresh asks for the ids the views watch, after the links' ids and
// each once, so the component shows without waiting for a change that may never come.
TEST_F(ScenePlantControllerTest, RefreshAsksForTheIdsTheRulesWatchAfterTheLinksIds) {
    auto link = Link(10, "a");
    FakeComponentGui both(Hide::Logic, Interactive::Logic);
    FakeComponentGui hideOnly(Hide::Logic, Interactive::Always);
    FakeComponentGui notLogic(Hide::Always, Interactive::Never);
    scene->StartBuild(&client, (dir / "none.ruvo").string(), "anna"); // fails at once: no project
    scene->scene_add_ruvo_controller_to_map(link.get());
    scene->scene_add_ruvo_view_logic(7, 5, &both);
    scene->scene_add_ruvo_view_logic(5, 6, &hideOnly); // 6: its interactive rule is no Logic rule
    scene->scene_add_ruvo_view_logic(10, 8, &both);    // 10: a link's id, asked for once
    scene->scene_add_ruvo_view_logic(9, 9, &notLogic);
    client.SetReady(true);
    scene->RefreshValues();
    // Traced in order: 10 from the link, 7 and 5 from the first view, 5 again from the second,
    // then 10 again and 8 from the third registration. The repeats are dropped, and 9 never enters
    // because neither rule of its view is Logic.
    EXPECT_EQ(client.session->commands.valueQueries, (std::vector<std::uint32_t>{10, 7, 5, 8}));
    EXPECT_EQ(scene->ruvoSids(), std::vector<std::uint32_t>{10});
}

TEST_F(ScenePlantControllerTest, AFailingHandlerIsLoggedAndTheFrameStillReachesTheOthers) {
    kplRuvoParameterController failing;
    failing.set_uid(9);
    failing.onDataCallback() += [](const kpl::Ruvo::IFrame&) { throw std::runtime_error("widget broke"); };
    // Registered first on purpose: links are called in the order of registration, so the exception
    // is thrown before the second link and the view have had their turn.
    scene->scene_add_ruvo_controller_to_map(&failing);
    auto second = Link(9, "second");
    FakeComponentGui view(Hide::Logic, Interactive::Always);
    scene->scene_add_ruvo_view_logic(9, 0, &view);
    tavtest::LogCapture log;
    scene->DispatchData(*TextFrame(9, "1"));
    EXPECT_TRUE(log.Contains("widget broke"));
    EXPECT_EQ(order, std::vector<std::string>{"second:9"});
    EXPECT_EQ(view.calls, std::vector<std::uint32_t>{9});
    EXPECT_FALSE(failing.waitingResponse()); // its own handler ran before the failing one
}

// Level 0 shows no box, level -3 shows one and sets the time scale to 0. The routing of frames
// does not depend on the time scale, so values still arrive while the box is open.
TEST_F(ScenePlantControllerTest, ALevelMinusThreeMessageStopsTimeUntilItsOnlyButtonIsPressed) {
    scene->DispatchData(*TextFrame(kMessage, R"(<msg level="0">quiet</msg>)"));
    EXPECT_EQ(scene->messageBox(), nullptr);
    scene->DispatchData(*TextFrame(kMessage, R"(<msg level="-3">Plant stopped</msg>)"));
    kplIGui3dMessageBoxProController* box = scene->messageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->message(), "Plant stopped");
    ASSERT_NE(box->GetButton(0), nullptr);
    EXPECT_EQ(box->GetButton(0)->label(), "OK");
    // The other three places may be empty, hold an inactive button or hold a disabled one. Each of
    // these leaves "OK" as the one button that can be pressed.
    for (int i = 1; i < 4; ++i)
        if (kplIGui3dButtonProController* other = box->GetButton(i)) {
            EXPECT_TRUE(!other->item()->isActive() || other->disable()) << i;
        }
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // frames are still routed meanwhile
    auto link = Link(3, "l");
    scene->DispatchData(*TextFrame(3, "1"));
    EXPECT_EQ(order.size(), 1u);

    // The handle is taken while the box exists, because the plain pointer must not be used after
    // the press. The scene forgets the box at once; whether its object is gone is checked a frame
    // later.
    engine::Handle<engine::SceneObject> object(box->item()->gameObject());
    box->onButtonCallback()(box);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(scene->messageBox(), nullptr);
    Frames(1);
    EXPECT_FALSE(object);
}

// Each text is wrong in a different way, and the log must name the matching reason. The first has
// a proper level of -3 but is refused all the same, because an XML declaration comes before the
// element. An array is refused as runtime data, while an empty object is accepted silently.
TEST_F(ScenePlantControllerTest, MalformedMessagesAndRuntimeChangesAreLoggedOnly) {
    struct Case {
        std::uint32_t id;
        const char* text;
        const char* logged; // nullptr: nothing logged
    } cases[] = {
        {kMessage, R"(<?xml version="1.0"?><msg level="-3">x</msg>)", "first node is no element"},
        {kMessage, "<msg>no level</msg>", "without a level"},
        {kMessage, R"(<msg level="high">x</msg>)", "is no number"},
        {kMessage, "<msg level=", "server message"},
        {kRuntime, "[1, 2]", "No Data Found."},
        {kRuntime, "not json", "No Data Found."},
        {kRuntime, "{}", nullptr},
    };
    for (const Case& c : cases) {
        // A capture for each case, so that a line logged by an earlier one cannot satisfy the
        // search or spoil the check for silence.
        tavtest::LogCapture log;
        scene->DispatchData(*TextFrame(c.id, c.text));
        EXPECT_EQ(scene->messageBox(), nullptr) << c.text;
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.text;
        } else {
            EXPECT_TRUE(log.Lines().empty()) << c.text;
        }
    }
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(ScenePlantControllerTest, OnlyTheExactModeNamesChangeTheRecordBadge) {
    kplGui3dSystem::BuildSharedResources(); // the shared loader is the badge
    kplIGui3dLoaderProController* loader = kplGui3dSystem::sharedLoaderPro();
    ASSERT_NE(loader, nullptr);
    // One differs from "record" in its capital letter, the other is the text the badge shows. Both
    // are stored as the state, but neither disables the cross button nor shows the badge.
    for (const char* other : {"Record", "REC"}) {
        scene->SetStateMode(other);
        EXPECT_EQ(scene->state(), other);
        EXPECT_FALSE(scene->crossButton()->disable()) << other;
        EXPECT_FALSE(loader->item()->isActive()) << other;
    }
    scene->SetStateMode("record");
    EXPECT_TRUE(scene->crossButton()->disable());
    EXPECT_TRUE(loader->item()->isActive());
    EXPECT_EQ(loader->message(), "REC");
    // the cross button's size and place, just in front of it
    kplIGui3dItem* cross = scene->crossButton()->item();
    const engine::Vector3 size = loader->item()->size(), at = loader->item()->transform()->position();
    const engine::Vector3 crossAt = cross->transform()->position();
    EXPECT_NEAR(size.x, cross->size().x, 1e-5f);
    EXPECT_NEAR(size.y, cross->size().y, 1e-5f);
    EXPECT_NEAR(at.x, crossAt.x, 1e-5f);
    EXPECT_NEAR(at.y, crossAt.y, 1e-5f);
    // A smaller z is nearer to the viewer, so the badge covers the button instead of lying in the
    // same plane with it.
    EXPECT_NEAR(at.z, crossAt.z - 0.05f, 1e-5f);
    scene->SetStateMode("normal");
    EXPECT_FALSE(scene->crossButton()->disable());
    // Showing the badge is checked at once, hiding it after two frames.
    Frames(2);
    EXPECT_FALSE(loader->item()->isActive());
}

// Init makes a controller the current one, and Term clears the pointer only if it still points to
// the controller being ended. Otherwise the late end of an old scene would take the current
// instance away from the new one.
TEST_F(ScenePlantControllerTest, TermOfAnotherControllerLeavesCurrentInstanceAlone) {
    EXPECT_EQ(kplRuvoScenePlantController::currentInstance(), scene.get());
    kplRuvoScenePlantController later;
    later.Init(nullptr);
    EXPECT_EQ(kplRuvoScenePlantController::currentInstance(), &later);
    // TearDown ends this controller once more, so Term has to bear a second call.
    scene->Term();
    EXPECT_EQ(kplRuvoScenePlantController::currentInstance(), &later);
    later.Term();
    EXPECT_EQ(kplRuvoScenePlantController::currentInstance(), nullptr);
}

} // namespace
