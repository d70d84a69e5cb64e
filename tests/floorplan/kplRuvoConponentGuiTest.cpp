// The component look: its two rules driven by frames of watched parameters (what the
// look decides and what the placeholder then draws), their registration with the scene,
// the text forms they compare in the floor-plan's culture, and the saved looks.
#include "tests/floorplan/ScenePlantTestSupport.h"
#include "tests/floorplan/WidgetTestSupport.h"

#include "floorplan/client/kplRuvoScenePlantBuild.h"
#include "floorplan/widgets/kplRuvoDummy.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/kplGui3dMeshText.h"

namespace {

using namespace floorplan_test;

// Feeds parameter frames to a placeholder widget and checks both what its look decides and what is
// drawn from that decision. The rule table builds a Placement per case, shows a kplRuvoDummy,
// sends the values one by one and compares the look's flags with the mesh and the item after each.
// Other tests use the same route for empty references, for one id shared by both rules and for
// floats under a German locale. The rest works without frames: rule keys read from JSON, a scene
// built from an altered sample project, and looks saved through provider callbacks.
constexpr std::uint32_t kWatched = 500, kOther = 501;

// One frame to send and the state expected right after it. The flags give the whole state, not the
// change, so a frame that must have no effect repeats the flags of the step before.
struct Step {
    std::uint32_t id;
    kpl::Value value;
    bool hidden, interactive;
};
// The start flags are checked before a frame arrives. In these cases a Logic rule starts as if its
// reference had matched: hidden for the hide rule, not interactive for the other.
struct RuleCase {
    const char* name;
    HideMode hide;
    kpl::Value hideRef;
    InteractiveMode interactive;
    kpl::Value interactiveRef;
    bool startHidden, startInteractive;
    std::vector<Step> steps;
};

class ComponentLook : public WidgetTest {};

// References are strings and values are compared by their text form, not by their type. Integer 1
// reads "1" and matches that reference, while a bool reads "True" and so never meets "1".
TEST_F(ComponentLook, FramesOfTheWatchedParameterDriveBothRules) {
    using V = kpl::Value;
    const std::string one = "1", zero = "0", yes = "True";
    // In "both rules on one id" the hide reference is 1 and the interactive reference is 0: value
    // 0 shows the look but disables it, 1 hides and enables it, 2 matches neither and leaves it
    // shown and enabled. In the first case the frame for kOther carries 0, which would show the
    // look again if ids were mixed up.
    const RuleCase cases[] = {
        {"hide on integer 1",
         HideMode::Logic,
         V(one),
         InteractiveMode::Always,
         {},
         true,
         true,
         {{kWatched, V(std::int32_t{0}), false, true},
          {kWatched, V(std::int32_t{1}), true, true},
          {kOther, V(std::int32_t{0}), true, true}}},
        {"a bool never matches 1",
         HideMode::Logic,
         V(one),
         InteractiveMode::Always,
         {},
         true,
         true,
         {{kWatched, V(true), false, true}, {kWatched, V(false), false, true}}},
        {"a bool matches True",
         HideMode::Logic,
         V(yes),
         InteractiveMode::Always,
         {},
         true,
         true,
         {{kWatched, V(false), false, true}, {kWatched, V(true), true, true}}},
        {"disabled while the byte is 0",
         HideMode::Never,
         {},
         InteractiveMode::Logic,
         V(zero),
         false,
         false,
         {{kWatched, V(std::uint8_t{3}), false, true}, {kWatched, V(std::uint8_t{0}), false, false}}},
        {"both rules on one id",
         HideMode::Logic,
         V(one),
         InteractiveMode::Logic,
         V(zero),
         true,
         false,
         {{kWatched, V(std::int32_t{0}), false, false},
          {kWatched, V(std::int32_t{1}), true, true},
          {kWatched, V(std::int32_t{2}), false, true}}},
        {"always hidden, never interactive",
         HideMode::Always,
         {},
         InteractiveMode::Never,
         {},
         true,
         false,
         {{kWatched, V(std::int32_t{1}), true, false}}},
    };
    for (const RuleCase& c : cases) {
        Placement p;
        p.hide = c.hide;
        p.hideId = c.hide == HideMode::Logic ? kWatched : 0;
        p.hideValue = c.hideRef;
        p.interactive = c.interactive;
        p.interactiveId = c.interactive == InteractiveMode::Logic ? kWatched : 0;
        p.interactiveValue = c.interactiveRef;
        // Without a Logic rule both ids would stay 0. The watched id gives the frame of the last
        // case a target, which shows that Always and Never ignore the value.
        if (c.hide != HideMode::Logic && c.interactive != InteractiveMode::Logic) p.hideId = kWatched; // still routed
        auto& w = Show<kplRuvoDummy>(p);
        // Checks both ends of the chain, the look's decision and then the mesh and item that
        // follow it, so a failure tells a wrong rule from a drawing that did not keep up.
        auto expect = [&](bool hidden, bool interactive, const std::string& at) {
            const std::string what = std::string(c.name) + ", " + at;
            EXPECT_EQ(w.componentGui().isHide(), hidden) << what;
            EXPECT_EQ(w.componentGui().isInteractive(), interactive) << what;
            EXPECT_EQ(Mesh(w).isTrasparent(), hidden) << what;
            EXPECT_EQ(Item(w).isInteractive(), interactive) << what;
            // The colour is checked for a hidden look too: "both rules on one id" starts hidden
            // and disabled at the same time.
            if (!interactive) ExpectColor(Mesh(w).color(), Disabled(), what);
        };
        expect(c.startHidden, c.startInteractive, "at the start");
        // One widget takes all the steps of its case, so their order matters: each expectation
        // builds on the frames before it.
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            Send(c.steps[i].id, c.steps[i].value);
            expect(c.steps[i].hidden, c.steps[i].interactive, "after frame " + std::to_string(i + 1));
        }
    }
}

// Two rules times two values give the four log lines. An unset reference matches neither 0 nor 1,
// so the look ends up shown and interactive.
TEST_F(ComponentLook, AnEmptyReferenceNeverMatchesAndLogsEachComparison) {
    Placement p;
    p.hide = HideMode::Logic;
    p.hideId = kWatched;
    p.interactive = InteractiveMode::Logic;
    p.interactiveId = kWatched;
    auto& w = Show<kplRuvoDummy>(p);
    // Capturing starts after Show, so lines logged while the widget is built do not enter the
    // count.
    tavtest::LogCapture log;
    for (std::int32_t v : {0, 1}) Send(kWatched, kpl::Value(v));
    EXPECT_FALSE(w.componentGui().isHide());
    EXPECT_TRUE(w.componentGui().isInteractive());
    EXPECT_FALSE(Mesh(w).isTrasparent());
    EXPECT_EQ(log.Count("Value is missing"), 4u) << "one per rule and value";
}

// With the same id in both rules, a subscription per rule would raise the view callback twice for
// one frame. The value 0 misses the hide reference and meets the interactive one, hence shown but
// disabled.
TEST_F(ComponentLook, ALookWatchedByBothRulesHearsEachValueOnce) {
    Placement p;
    p.hide = HideMode::Logic;
    p.hideId = kWatched;
    p.hideValue = kpl::Value(std::string("1"));
    p.interactive = InteractiveMode::Logic;
    p.interactiveId = kWatched;
    p.interactiveValue = kpl::Value(std::string("0"));
    auto& w = Show<kplRuvoDummy>(p);
    int heard = 0;
    auto counting = w.componentGui().onViewCallback().Connect([&](std::uint32_t, const kpl::Value&) { ++heard; });
    Send(kWatched, kpl::Value(std::int32_t{0}));
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(w.componentGui().isHide());
    EXPECT_FALSE(w.componentGui().isInteractive());
}

// Formatted in de-DE, 21.5 would read "21,5" and miss the reference "21.5". The 20.0 sent first
// clears the hidden start, so the hiding after 21.5 can only come from the match.
TEST_F(ComponentLook, FloatsCompareWithADotInEveryLocale) {
    // The locale is set through a static function and would outlast this test, so it is read first
    // and put back on the last line. The checks in between are EXPECTs, which do not leave the
    // test early.
    const std::string before = kplGui3dMeshText::localeName();
    kplGui3dMeshText::set_locale("de-DE");
    Placement p;
    p.hide = HideMode::Logic;
    p.hideId = kWatched;
    p.hideValue = kpl::Value(std::string("21.5"));
    auto& w = Show<kplRuvoDummy>(p);
    Send(kWatched, kpl::Value(20.0f));
    EXPECT_FALSE(w.componentGui().isHide());
    Send(kWatched, kpl::Value(21.5f));
    EXPECT_TRUE(w.componentGui().isHide());
    Send(kWatched, kpl::Value(0.1f));
    // As a double, 0.1f is about 0.10000000149; printed with a double's digits it would show that
    // tail and never match a reference of "0.1". 21.25 is exact in binary, so its text is short
    // anyway.
    EXPECT_EQ(kplRuvoConponentGui::TextForm(kpl::Value(0.1f)), "0.1") << "seven digits, not the double's";
    EXPECT_EQ(kplRuvoConponentGui::TextForm(kpl::Value(21.25)), "21.25");
    kplGui3dMeshText::set_locale(before);
}

// The placement keys as the scene reads them into the look.
TEST(ComponentLookKeys, UnknownRuleTextsAndAMissingViewModeTakeTheDefaults) {
    kplRuvoScenePlantController::ComponentRequest r;
    // Both rules get a reference value, which alone must not switch a rule to Logic. An unknown
    // text falls back to Never hidden and Always interactive, so the component stays visible and
    // usable.
    kpl::JsonObjectPtr p = kpl::kplJson::Parse(
        R"({"hideIconComponent": "other", "hideIconComponentValue": "1",
            "disableIconComponent": "other", "disableIconComponentValue": "1"})");
    kplRuvoScenePlantBuild::ReadHideRule(*p, r);
    kplRuvoScenePlantBuild::ReadInteractiveRule(*p, r);
    EXPECT_EQ(r.hideMode, HideMode::Never);
    EXPECT_EQ(r.interactiveMode, InteractiveMode::Always);
}

class ComponentLookOnTheSample : public ScenePlantSampleTest {};

// The callback edits every placement of every map in the project: the view mode is dropped, then
// the first placement of each map gets 2, which the scene reads as TextOnly. The ones after it
// have no key at all and must come out as Classic.
TEST_F(ComponentLookOnTheSample, APlacementWithoutAViewModeIsClassic) {
    WriteSample(db, {}, [](kpl::JsonObject& project) {
        for (const kpl::JsonValue& user : *project["Users"].asArray())
            for (const kpl::JsonValue& entry : *(*user.asObject())["UI"].asArray())
                for (const kpl::JsonValue& map : *(*entry.asObject())["maps"].asArray()) {
                    // Declared inside the map loop, so it starts again for each map.
                    bool first = true;
                    for (const kpl::JsonValue& placement : *(*map.asObject())["components"].asArray()) {
                        kpl::JsonObject& o = *placement.asObject();
                        // The members are copied into a new object, leaving out the key, and the
                        // copy replaces the original only after the loop, so the object is not
                        // changed while its members are being walked.
                        kpl::JsonObject without;
                        for (const auto& [key, value] : o.members())
                            if (key != "viewmode") without.set(key, value);
                        if (first) without.set("viewmode", 2);
                        o = without;
                        first = false;
                    }
                }
    });
    scene().StartBuild(&client, db, "anna");
    // The build is spread over frames. At most 40 are run, so a build that never ends cannot hang
    // the test, and the ASSERT below keeps the three indexed reads within the list.
    for (int i = 0; i < 40 && scene().isBuilding(); ++i) Frames(1);
    ASSERT_GE(stub.requests.size(), 3u); // the living room's placements first
    EXPECT_EQ(stub.requests[0].viewMode, ViewMode::TextOnly) << "a view mode given is read";
    EXPECT_EQ(stub.requests[1].viewMode, ViewMode::Classic) << stub.requests[1].name;
    EXPECT_EQ(stub.requests[2].viewMode, ViewMode::Classic) << stub.requests[2].name;
}

// Both providers run in the order they were added and write to the same std::any, so "first" is
// overwritten by id * 10 and id 2 keeps the int 20.
TEST_F(ComponentLook, TheProviderFillsSavedLooksAndTheLastAnswerCounts) {
    kplRuvoConponentGui look;
    look.AddCurrentStateAs(1);
    EXPECT_EQ(look.GetState(1), nullptr) << "no provider, nothing kept";
    std::vector<int> asked;
    look.onSaveCurrentStateCallback() += [&](int id, std::any& s) {
        asked.push_back(id);
        s = std::string("first");
    };
    look.onSaveCurrentStateCallback() += [](int id, std::any& s) { s = id * 10; };
    look.AddCurrentStateAs(2);
    ASSERT_NE(look.GetState(2), nullptr);
    // any_cast throws on a different type, so the cast also checks that the int of the second
    // provider was kept and not the string of the first.
    EXPECT_EQ(std::any_cast<int>(*look.GetState(2)), 20);
    look.AddState(2, std::string("mine")); // stored as given; the provider is asked and ignored
    EXPECT_EQ(std::any_cast<std::string>(*look.GetState(2)), "mine");
    // Id 2 appears twice, once from AddCurrentStateAs and once from AddState. Id 1 is absent
    // because it was tried before a provider was attached.
    EXPECT_EQ(asked, (std::vector<int>{2, 2}));
    {
        auto* obj = engine::SceneObject::Create("part");
        look.AddComponent("part", obj);
        EXPECT_EQ(look.GetComponent("part"), obj);
        EXPECT_EQ(look.GetComponent("none"), nullptr);
    }
}

} // namespace
