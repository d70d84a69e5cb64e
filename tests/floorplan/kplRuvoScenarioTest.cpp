// The two scenario widgets on a classic host. The scenario pulse writes 1 on every
// activation (Classic click or a Modal choice), shows the server's value and dims only
// its icon while it waits; the on/off scenario toggles, pulses while its value is 1 (one
// pulse however often 1 comes) and fades the chosen box button while the box stays open.
#include "tests/floorplan/FloorPlanChoiceSupport.h"

#include "floorplan/widgets/kplRuvoHDScenario.h"
#include "floorplan/widgets/kplRuvoVRScenario.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace floorplan_test;

class ScenarioTest : public ChoiceWidgetTest {
protected:
    template <class W>
    W& Scenario(ViewMode mode, std::vector<Icon> icons = FourIcons(), bool readOnly = false) {
        Placement p;
        p.viewMode = mode;
        p.readOnly = readOnly;
        p.circle = false;
        p.icons = std::move(icons);
        return Show<W>(p);
    }
    // Frames until `button`'s highlight has faded (at most `limit`), counted.
    int FadeFrames(kplIGui3dButtonController& button, int limit = 10) {
        int n = 0;
        while (Highlight(button) > 0 && n < limit) {
            Frames(1);
            ++n;
        }
        return n;
    }
};

// ---- scenario pulse

TEST_F(ScenarioTest, EveryClassicClickWritesOneEvenWhenOneIsShown) {
    auto& w = Scenario<kplRuvoHDScenario>(ViewMode::Classic);
    Send(100, kpl::Value(std::uint8_t{1}));
    Tap(Item(w));
    Send(100, kpl::Value(std::uint8_t{1}));
    Tap(Item(w));
    EXPECT_EQ(Written(), (std::vector<int>{1, 1}));
    auto& hidden = Scenario<kplRuvoHDScenario>(ViewMode::Hidden);
    Tap(Item(hidden));
    EXPECT_EQ(Written(), (std::vector<int>{1, 1, 1}));
}

TEST_F(ScenarioTest, OtherViewModesAndReadOnlyWriteAndShowNothing) {
    struct Case {
        ViewMode mode;
        bool readOnly;
    } cases[] = {{ViewMode::TextOnly, false}, {ViewMode::KeepOpened, false}, {ViewMode::ClassicWithText, false},
                 {ViewMode::Widget, false},   {ViewMode::Classic, true},     {ViewMode::Modal, true}};
    for (const Case& c : cases) {
        auto& w = Scenario<kplRuvoHDScenario>(c.mode, FourIcons(), c.readOnly);
        Item(w).transform()->set_localPosition({-0.15f, 0.5f, 0}); // each case on the same spot
        Tap(Item(w));
        EXPECT_TRUE(Written().empty()) << ToString(c.mode);
        EXPECT_FALSE(Open(*w.choiceBox())) << ToString(c.mode);
        EXPECT_FALSE(RegionShown()) << ToString(c.mode);
        w.sceneObject()->Destroy();
        Frames(1);
    }
}

TEST_F(ScenarioTest, AnAnswerWithoutItsStateUndimsAndKeepsTheIcon) {
    auto& w = Scenario<kplRuvoHDScenario>(ViewMode::Classic, {Icon{{1, 0, 0, 1}, true}});
    Tap(Item(w));
    EXPECT_NEAR(Mesh(w).color().a, kplRuvoWidgetFrame::kWaitingAlpha, 1e-5) << "written: waiting";
    EXPECT_NEAR(Text(w).color().a, 1, 1e-5) << "the text is not dimmed";
    Send(100, kpl::Value(std::uint8_t{1}), Scope::Write); // no answer
    EXPECT_NEAR(Mesh(w).color().a, kplRuvoWidgetFrame::kWaitingAlpha, 1e-5);
    Send(100, kpl::Value(std::uint8_t{1}));
    ExpectColor(Mesh(w).color(), {1, 0, 0, 1}, "the state-0 look, at alpha 1");
}

TEST_F(ScenarioTest, ModalOffersTheIconStatesAndAChoiceWritesOneAndFades) {
    auto& w = Scenario<kplRuvoHDScenario>(ViewMode::Modal);
    auto& box = *w.choiceBox();
    const auto buttons = Buttons(box);
    ASSERT_EQ(buttons.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) ExpectColor(buttons[i]->item()->mesh()->color(), FourIcons()[i].color);
    Tap(Item(w));
    ASSERT_TRUE(Open(box));
    EXPECT_TRUE(Written().empty());
    Click(*buttons[2]->item());
    EXPECT_EQ(Written(), (std::vector<int>{1}));
    // 3 per second: gone within three frames of 1/8 s (the click's own frames count)
    EXPECT_LE(Highlight(*buttons[2]), 0.0f);
    EXPECT_TRUE(Open(box));
    ClickOutside();
    EXPECT_FALSE(Open(box));
    EXPECT_FALSE(RegionShown());
    Tap(Item(w));
    Click(*buttons[0]->item());
    EXPECT_EQ(Written(), (std::vector<int>{1, 1}));
}

TEST_F(ScenarioTest, TheFadeTakesAboutAThirdOfASecond) {
    auto& w = Scenario<kplRuvoVRScenario>(ViewMode::Modal);
    Tap(Item(w));
    auto buttons = Buttons(*w.choiceBox());
    // the choice from code, so the frames after it are counted here
    buttons[1]->onClickedCallback()(buttons[1]);
    EXPECT_GT(Highlight(*buttons[1]), 0.5f);
    // 3 per second in frames of 1/8 s: still there after one frame, gone after three
    const int frames = FadeFrames(*buttons[1]);
    EXPECT_GE(frames, 2);
    EXPECT_LE(frames, 3);
    EXPECT_TRUE(Open(*w.choiceBox())) << "the box stays open";
}

// ---- on/off scenario

TEST_F(ScenarioTest, AValueOfTwoShowsItsStateKeepsThePulseAndATapSendsZero) {
    auto& w = Scenario<kplRuvoVRScenario>(ViewMode::Classic);
    Send(100, kpl::Value(std::uint8_t{1}));
    const engine::RoutineRef pulse = w.pulse();
    ASSERT_TRUE(pulse);
    Send(100, kpl::Value(std::uint8_t{2}));
    Frames(1);
    EXPECT_TRUE(w.pulse() == pulse) << "2 neither starts nor stops the pulse";
    // state 2 (blue) pulsing: the pulse swings the alpha of the colour shown
    const engine::Color c = Mesh(w).color();
    ExpectColor({c.r, c.g, c.b, 1}, {0, 0, 1, 1}, "state 2");
    Tap(Item(w));
    EXPECT_EQ(Written(), (std::vector<int>{0}));
    EXPECT_FALSE(w.pulse()) << "0 stops it";
}

TEST_F(ScenarioTest, ThePulseSwingsOncePerSecondAndRunsOnceForRepeatedOnes) {
    auto& w = Scenario<kplRuvoVRScenario>(ViewMode::Classic);
    Send(100, kpl::Value(std::uint8_t{1}));
    const engine::RoutineRef pulse = w.pulse();
    ASSERT_TRUE(pulse);
    std::vector<float> alpha;
    for (int i = 0; i < 9; ++i) {
        Frames(1);
        alpha.push_back(Mesh(w).color().a);
    }
    // 2 per second in frames of 1/8 s: steps of 1/4, from 1 down to 0 and up again
    for (std::size_t i = 0; i + 1 < alpha.size(); ++i)
        EXPECT_NEAR(std::abs(alpha[i + 1] - alpha[i]), 0.25f, 1e-4) << "frame " << i;
    EXPECT_NEAR(*std::min_element(alpha.begin(), alpha.end()), 0, 1e-4);
    EXPECT_GE(alpha.back(), 0.5f) << "rising again";
    Send(100, kpl::Value(std::uint8_t{1}));
    Frames(1);
    Send(100, kpl::Value(std::uint8_t{1}));
    Frames(1);
    EXPECT_TRUE(w.pulse() == pulse) << "three frames of 1, one pulse";
    Send(100, kpl::Value(std::uint8_t{0}));
    EXPECT_FALSE(w.pulse());
    Frames(2);
    EXPECT_NEAR(Mesh(w).color().a, 1, 1e-5);
}

TEST_F(ScenarioTest, AnIconThatIsNotActiveStartsNoPulseUntilItIsShownAgain) {
    auto& w = Scenario<kplRuvoVRScenario>(ViewMode::Classic);
    w.sceneObject()->set_active(false);
    Send(100, kpl::Value(std::uint8_t{1}));
    EXPECT_FALSE(w.pulse());
    EXPECT_EQ(w.value(), 1);
    w.sceneObject()->set_active(true); // the enable refresh
    EXPECT_TRUE(w.pulse());
}

TEST_F(ScenarioTest, ABoxChoiceTogglesAndFadesWhileTheBoxStaysOpen) {
    auto& w = Scenario<kplRuvoVRScenario>(ViewMode::Modal);
    auto& box = *w.choiceBox();
    const auto buttons = Buttons(box);
    Tap(Item(w));
    ASSERT_TRUE(Open(box));
    Click(*buttons[3]->item());
    EXPECT_EQ(Written(), (std::vector<int>{1}));
    EXPECT_LE(Highlight(*buttons[3]), 0.0f);
    EXPECT_TRUE(Open(box));
    Click(*buttons[0]->item());
    EXPECT_EQ(Written(), (std::vector<int>{1, 0}));
    EXPECT_TRUE(Open(box));
}

} // namespace
