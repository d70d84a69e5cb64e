// The build of the floor-plan sample with the stub component factory: the steps per
// frame, the navigator text, the look settings, the rules of placements, the texture
// cache, the failures and the logout item; then the dock, the tab lists and the maps
// the build made.
#include "tests/floorplan/ScenePlantTestSupport.h"

#include "core/storage/Ruvo.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Texture2D.h"
#include "floorplan/client/kplRuvoScenePlant.h"
#include "floorplan/client/kplRuvoScenePlantBuild.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/classic/kplIGui3dTabListController.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListController.h"
#include "toolkit/core/kplIGui3dMesh.h"

#include <gtest/gtest.h>

namespace {

using namespace floorplan_test;
using Build = kplRuvoScenePlantController::BuildRoutine;
using engine::Vector3;

using ScenePlantBuildTest = ScenePlantSampleTest;

// The trace is switched on before the build starts, so that the first frame's step is recorded
// too.
TEST_F(ScenePlantBuildTest, EachFrameRunsTheStepsOfTheStateTable) {
    Build::set_traceEnabled(true);
    BuildSample("anna");
    // One string stands for one frame. Each pair 6, 7 is one map, so three pairs, then "8 5", then
    // two pairs are the entry with three maps followed by the entry with two. A string with two
    // numbers is a frame that runs two steps: "8 5" goes on to the next entry without losing a
    // frame, and "8 9" finishes the build.
    EXPECT_EQ(Build::Trace(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "6", "7", "6", "7", "8 5",
                                                        "6", "7", "6", "7", "8 9"}));
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(ends, 1);
    // The ranges are kept as an unfinished JSON object that ends in a comma, because
    // navigator_text completes it: it appends y and x and closes the brace. The position 0, 0 goes
    // out counted from 1, as "y":"1","x":"1".
    EXPECT_EQ(scene().navigatorRanges(), R"({"1":"3","2":"2",)");
    EXPECT_EQ(scene().navigator_text(0, 0), R"({"1":"3","2":"2","y":"1","x":"1"})");
    // the week timer and the links: each id once, in the order of registration
    EXPECT_EQ(scene().timers().GetDefaultTimerID(), 2000u);
    EXPECT_EQ(scene().ruvoSids(), (std::vector<std::uint32_t>{1000, 1001, 1002}));
    // a placement whose reference is no component places nothing
    EXPECT_EQ(stub.requests.size(), 5u);
}

// The dock holds two children here, the two entries; with a logout item it would hold three, as
// anna's does. An entry without maps still gets its key, with the value 0, so the numbers in the
// range text stay in step with the entries of the dock.
TEST_F(ScenePlantBuildTest, AnEntryWithoutMapsGetsTheRangeZeroAndAUserWithoutLogoutNoLogoutItem) {
    BuildSample("carl");
    EXPECT_EQ(scene().navigatorRanges(), R"({"1":"2","2":"0",)");
    EXPECT_EQ(scene().logoutItem(), nullptr);
    ASSERT_NE(scene().mainDock(), nullptr);
    EXPECT_EQ(scene().mainDock()->children().size(), 2u);
    EXPECT_EQ(ends, 1);
}

// One capital letter is enough to miss the user. The failure text quotes the name as it was given,
// the end callback stays silent and no dock is made.
TEST_F(ScenePlantBuildTest, TheUserNameIsComparedExactly) {
    BuildSample("Anna");
    EXPECT_EQ(failures, std::vector<std::string>{"User Anna Not Found."});
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(scene().mainDock(), nullptr);
}

TEST_F(ScenePlantBuildTest, BarSettingsHideAndColourTheBars) {
    // The callback edits the project before it is built. The two settings come in different JSON
    // types on purpose, leftBar as a number and barAlpha as text.
    BuildSample("anna", [](kpl::JsonObject& fp) {
        kpl::JsonObject& anna = SampleUser(fp, "anna");
        anna.set("leftBar", 0);
        anna.set("barAlpha", "50");
    });
    EXPECT_FALSE(scene().mainDockVisible());
    EXPECT_TRUE(scene().tabVisible());
    // Hiding the dock does not set its width to zero: the layout still needs that width for the
    // cross button's corner cell.
    EXPECT_FLOAT_EQ(scene().mainDockSize().x, 230.0f / 1920.0f);
    // 50 percent of 255 is 127.5, and the fraction is dropped: 127, or 7F in hex.
    EXPECT_NEAR(scene().mainDockColor().a, 127.0f / 255.0f, 1e-6f);
    EXPECT_NEAR(scene().mainDockColor().r, 0x1E / 255.0f, 1e-6f);
}

// A percentage becomes a two-digit hex alpha. Whole numbers are taken as a number or as text; a
// missing value, a word or a fraction such as 12.5 falls back to the opaque FF.
TEST_F(ScenePlantBuildTest, BarAlphaTexts) {
    using kplRuvoScenePlantBuild::BarAlphaText;
    struct Case {
        kpl::JsonValue value;
        const char* text;
    } cases[] = {{50, "7F"}, {100, "FF"}, {"0", "00"}, {"", "FF"}, {"half", "FF"}, {12.5, "FF"}};
    EXPECT_EQ(BarAlphaText(nullptr), "FF");
    for (const Case& c : cases) EXPECT_EQ(BarAlphaText(&c.value), c.text) << c.value.TextForm().value_or("?");
}

TEST_F(ScenePlantBuildTest, PlacementRules) {
    using kplRuvoScenePlantBuild::ReadHideRule;
    using kplRuvoScenePlantBuild::ReadInteractiveRule;
    using Hide = kplERuvoComponentGuiHideMode;
    using Interactive = kplERuvoComponentGuiInteractiveMode;
    // The id is read from text alone: "1234" makes a Logic rule, while the bare number 1234 leaves
    // the default. "4294967296" is one more than 32 bits can hold and "-5" is negative, so both
    // are ignored as well. The two rules have opposite senses: "always" for hiding gives
    // Hide::Always, but "always" for disabling gives Interactive::Never.
    struct Case {
        const char* json;
        Hide hide;
        std::uint32_t hideID;
        Interactive interactive;
        std::uint32_t interactiveID;
    } cases[] = {
        {R"({})", Hide::Never, 0, Interactive::Always, 0},
        {R"({"hideIconComponent":"1234","hideIconComponentValue":"0"})", Hide::Logic, 1234, Interactive::Always, 0},
        {R"({"hideIconComponent":1234})", Hide::Never, 0, Interactive::Always, 0},
        {R"({"hideIconComponent":"always","disableIconComponent":"always"})", Hide::Always, 0, Interactive::Never, 0},
        {R"({"hideIconComponent":"never","disableIconComponent":"never"})", Hide::Never, 0, Interactive::Always, 0},
        {R"({"hideIconComponent":"4294967296","disableIconComponent":"-5"})", Hide::Never, 0, Interactive::Always, 0},
        {R"({"disableIconComponent":"77","disableIconComponentValue":"1"})", Hide::Never, 0, Interactive::Logic, 77},
    };
    // Each case starts with a fresh request, so an id or mode set by an earlier case cannot pass
    // for a default.
    for (const Case& c : cases) {
        kplRuvoScenePlantController::ComponentRequest r;
        kpl::JsonObjectPtr p = kpl::kplJson::Parse(c.json);
        ReadHideRule(*p, r);
        ReadInteractiveRule(*p, r);
        EXPECT_EQ(r.hideMode, c.hide) << c.json;
        EXPECT_EQ(r.hideID, c.hideID) << c.json;
        EXPECT_EQ(r.interactiveMode, c.interactive) << c.json;
        EXPECT_EQ(r.interactiveID, c.interactiveID) << c.json;
    }
    kplRuvoScenePlantController::ComponentRequest r;
    ReadHideRule(*kpl::kplJson::Parse(R"({"hideIconComponent":"1234","hideIconComponentValue":"0"})"), r);
    // The value to compare with stays the text "0"; it is not turned into a number.
    EXPECT_EQ(r.hideValue, kpl::Value(std::string("0")));
}

// The pointers are compared, not the contents, so a second load of the same sheet would fail here
// even if its pixels were equal.
TEST_F(ScenePlantBuildTest, OneSheetIsLoadedOnceForEveryItemThatUsesIt) {
    BuildSample("anna");
    const auto& textures = scene().mapTextures();
    ASSERT_TRUE(textures.count("img/fp-icons.png"));
    const auto sheet = textures.at("img/fp-icons.png");
    const auto tabs = scene().tabLists();
    ASSERT_EQ(tabs.size(), 2u);
    int users = 0;
    for (kplIGui3dTabListController* t : tabs)
        for (kplIGui3dBaseController* tab : t->tabsList()->children()) {
            auto* button = dynamic_cast<kplIGui3dButtonController*>(tab);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->texture(), sheet) << tab->item()->name();
            ++users;
        }
    // Three tabs of the first entry and two of the second. The count keeps the loop from passing
    // on empty lists.
    EXPECT_EQ(users, 5);
    ASSERT_TRUE(textures.count("img/selected_fp-icons.png"));
    // A key alone proves no picture, since the cache may hold a name without a texture.
    EXPECT_NE(textures.at("img/selected_fp-icons.png"), nullptr);
}

TEST_F(ScenePlantBuildTest, AnUnknownSheetOfAMapLogsTheResourcesAndFailsTheBuild) {
    tavtest::LogCapture log;
    WriteSample(db, {}, [](kpl::JsonObject& project) {
        // First user, first entry, second map: the map before it is built normally, so the failure
        // comes in the middle of an entry.
        kpl::JsonObject& anna = *(*project["Users"].asArray())[0].asObject();
        kpl::JsonObject& entry = *(*anna["UI"].asArray())[0].asObject();
        kpl::JsonObject& map = *(*entry["maps"].asArray())[1].asObject();
        map["icon"].asObject()->set("srcId", "gone");
    });
    Build::set_traceEnabled(true);
    scene().StartBuild(&client, db, "anna");
    // The limit ends the loop if the build hangs. A full build of this user takes 17 traced
    // frames, so 40 leaves ample room.
    for (int i = 0; i < 40 && scene().isBuilding(); ++i) Frames(1);
    EXPECT_EQ(failures, std::vector<std::string>{"Can not found resource gone"});
    EXPECT_TRUE(log.Contains("Can not found resource gone in this list:"));
    EXPECT_TRUE(log.Contains("fp -> img/fp-icons.png"));
    // The failed step closes the trace; no later map or entry is tried, and the end callback is
    // not called.
    EXPECT_EQ(Build::Trace().back(), "6 failed");
    EXPECT_EQ(ends, 0);
    // what was built stays until the scene goes: the first map's tab
    ASSERT_EQ(scene().tabLists().size(), 1u);
    EXPECT_EQ(scene().tabLists()[0]->tabsList()->children().size(), 1u);
}

TEST_F(ScenePlantBuildTest, StopBuildLeavesNoFurtherStepAndStartBuildBuildsFromTheStart) {
    WriteSample(db);
    Build::set_traceEnabled(true);
    scene().StartBuild(&client, db, "anna");
    Frames(3);
    scene().StopBuild();
    EXPECT_FALSE(scene().isBuilding());
    // A copy of the trace, so that any step run in the following three frames would show as a
    // difference.
    const auto before = Build::Trace();
    Frames(3);
    EXPECT_EQ(Build::Trace(), before);
    Build::set_traceEnabled(true);
    scene().StartBuild(&client, db, "anna");
    for (int i = 0; i < 40 && scene().isBuilding(); ++i) Frames(1);
    ASSERT_FALSE(Build::Trace().empty());
    EXPECT_EQ(Build::Trace().front(), "1");
    EXPECT_EQ(Build::Trace().back(), "8 9");
    // One end for two starts: the build that was stopped reports none.
    EXPECT_EQ(ends, 1);
}

// The client has to be ready before the build, because the report goes out while the scene is
// being built and the test sends nothing itself.
TEST_F(ScenePlantBuildTest, TheFirstNavigatorReportGoesToTheShellComponent) {
    client.SetReady(true);
    BuildSample("anna");
    bool found = false;
    // Other commands may have been sent as well, so the loop looks for the first text that holds
    // the report. Its args are the same object that navigator_text gives for the position 0, 0.
    for (const auto& s : client.session->commands.sent)
        if (s.operation == "String" && s.text.find("navigator_change") != std::string::npos) {
            found = true;
            EXPECT_NE(s.text.find(R"("cmd":"navigator_change","args":{"1":"3","2":"2","y":"1","x":"1"})"),
                      std::string::npos)
                << s.text;
            EXPECT_EQ(s.uid, 3000u);
            break;
        }
    EXPECT_TRUE(found);
}

} // namespace

namespace {

using namespace floorplan_test;

TEST_F(ScenePlantSampleTest, TheScenesPicturesGoWithItOnceNothingElseHoldsThem) {
    BuildSample("anna");
    // Weak pointers, because a shared one held here would itself keep the pictures alive and the
    // last check could never succeed.
    std::vector<std::weak_ptr<engine::Texture2D>> pictures;
    for (const auto& [name, texture] : scene().mapTextures())
        if (texture) pictures.push_back(texture);
    ASSERT_GE(pictures.size(), 4u); // the sheet, its selected variant, the plans
    scene().StopBuild();
    // Stopping the build empties the cache even when the build had already ended. From here on the
    // scene's objects are what may still hold the pictures.
    EXPECT_TRUE(scene().mapTextures().empty());
    object->Destroy(); // the dock, tabs and maps that still show them
    plant = nullptr;
    Frames(2);
    for (const auto& p : pictures) EXPECT_TRUE(p.expired());
}

} // namespace
