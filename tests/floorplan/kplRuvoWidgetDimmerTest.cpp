// The dimmer widget: the icon's on, off and waiting looks, what the switch and the
// slider write and record, received values written nowhere, which taps open it, and
// the circle by edition.
#include "tests/floorplan/PopUpWidgetTestSupport.h"

#include "floorplan/widgets/kplRuvoWidgetDimmer.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/classic/kplIGui3dSliderController.h"
#include "toolkit/core/kplIGui3dMeshText.h"

namespace {

using namespace floorplan_test;

constexpr std::uint32_t kSwitch = 300, kIntensity = 301;
const engine::Color kOff{0.2f, 0.2f, 0.2f, 1}, kOn{1, 0.8f, 0, 1}, kFirst{0, 0.5f, 1, 1};

class DimmerWidget : public PopUpWidgetTest {
protected:
    // A dimmer filled the factory's way: both links, the switch's two icons on the
    // dimmer's buttons, the component's first icon as saved look 0.
    kplRuvoWidgetDimmer& Dimmer(Placement p = {}) {
        p.icons.clear();
        auto& w = Add<kplRuvoWidgetDimmer>(p);
        w.set_kplIRecorder(&recorder);
        for (auto [link, id] : {std::pair{w.kplIRuvoParameterControllerSwitch(), kSwitch},
                                std::pair{w.kplIRuvoParameterControllerIntensity(), kIntensity}}) {
            link->set_uid(id);
            link->set_ruvoDriver(&client);
            dispatch.scene_add_ruvo_controller_to_map(link);
        }
        kplIGui3dDimmerController& d = *w.kplIGui3dDimmerController();
        d.switchOff()->item()->mesh()->set_color(kOff);
        d.switchOn()->item()->mesh()->set_color(kOn);
        Mesh(w).set_color(kFirst);
        w.componentGui().AddState(0, kplRuvoWidgetDimmer::State{false, nullptr, {0, 0}, {0, 0}, kFirst, kFirst});
        Mesh(w).set_color({1, 1, 1, 1});
        Frames(1);
        return w;
    }
    static kplIGui3dDimmerController& Classic(kplRuvoWidgetDimmer& w) { return *w.kplIGui3dDimmerController(); }
    static bool Opened(kplRuvoWidgetDimmer& w) { return Classic(w).item()->isActiveInHierarchy(); }
    static bool Marked(kplIGui3dButtonController* b) { return b->item()->mesh()->alphaColor().a > 0; }
    NotingRecorder recorder;
};

TEST_F(DimmerWidget, TheIconShowsTheSwitchsLookOnceNoLinkWaits) {
    auto& w = Dimmer();
    Send(kSwitch, kpl::Value(std::uint8_t{1}));
    ExpectColor(Mesh(w).color(), kFirst, "the intensity has not answered yet");
    Send(kIntensity, kpl::Value(0.5f));
    const struct {
        std::uint8_t value;
        engine::Color look;
        bool onMarked, offMarked;
    } cases[] = {
        {1, kOn, true, false}, {0, kOff, false, true}, {2, kOn, false, true}, // the marks stay as they were
    };
    for (const auto& c : cases) {
        Send(kSwitch, kpl::Value(c.value));
        ExpectColor(Mesh(w).color(), c.look, "switch " + std::to_string(c.value));
        EXPECT_EQ(Marked(Classic(w).switchOn()), c.onMarked) << int(c.value);
        EXPECT_EQ(Marked(Classic(w).switchOff()), c.offMarked) << int(c.value);
    }
    EXPECT_TRUE(Sent().empty()) << "received values are written nowhere";
}

TEST_F(DimmerWidget, TheSwitchHeldIsMarkedByTheDimmerAloneAndFollowsATap) {
    auto& w = Dimmer();
    Tap(w);
    ASSERT_TRUE(Opened(w));
    Send(kSwitch, kpl::Value(std::uint8_t{1}));
    EXPECT_TRUE(Marked(Classic(w).switchOn()));
    EXPECT_FALSE(Marked(Classic(w).switchOff()));
    Click(*Classic(w).switchOff()->item());
    EXPECT_TRUE(Marked(Classic(w).switchOff()));
    EXPECT_FALSE(Marked(Classic(w).switchOn()));
    // nothing is laid behind the held switch
    const engine::Transform* panel = w.kplIGui3dDimmerController()->item()->transform();
    for (std::size_t i = 0; i < panel->childCount(); ++i)
        EXPECT_NE(panel->GetChild(i)->sceneObject().name(), "_selectedMark");
}

TEST_F(DimmerWidget, AnIntensityPastTheEndShowsAHundredPerCentAndWritesNothing) {
    auto& w = Dimmer();
    Send(kIntensity, kpl::Value(1.5f));
    EXPECT_FLOAT_EQ(Classic(w).intensity()->value(), 1);
    EXPECT_EQ(Classic(w).intensity()->text()->text(), "100 %");
    EXPECT_TRUE(Sent().empty());
}

TEST_F(DimmerWidget, TheSliderWritesAtTheReleaseAndTheSwitchAtOnceAndBothAreRecorded) {
    auto& w = Dimmer();
    Send(kSwitch, kpl::Value(std::uint8_t{1}));
    Send(kIntensity, kpl::Value(0.0f));
    Tap(w);
    ASSERT_TRUE(Opened(w));
    Play("1 click " + Along(*Classic(w).intensity()->item(), 0.35f) + "\n", 4);
    ASSERT_EQ(Writes(), 1u);
    EXPECT_EQ(Sent()[0].operation, "Float");
    EXPECT_EQ(Sent()[0].uid, kIntensity);
    EXPECT_NEAR(Sent()[0].floatValue, 0.35f, 1e-4);
    EXPECT_EQ(Classic(w).intensity()->text()->text(), "35 %");
    ExpectColor(Mesh(w).color(), kFirst, "a write waits: the first icon");

    Click(*Classic(w).switchOff()->item());
    ASSERT_EQ(Writes(), 2u);
    EXPECT_EQ(Sent()[1].operation, "Byte");
    EXPECT_EQ(Sent()[1].uid, kSwitch);
    EXPECT_EQ(Sent()[1].byteValue, 0);
    EXPECT_EQ(recorder.notes, (std::vector<Note>{{kIntensity, "0.35"}, {kSwitch, "0"}}));

    Send(kIntensity, kpl::Value(0.35f));
    ExpectColor(Mesh(w).color(), kFirst, "the switch still waits");
    Send(kSwitch, kpl::Value(std::uint8_t{0}));
    ExpectColor(Mesh(w).color(), kOff, "both answered");
    TapRegion();
    EXPECT_FALSE(Opened(w));
    EXPECT_EQ(Writes(), 2u) << "closing writes nothing";
}

TEST_F(DimmerWidget, EveryViewModeOpensUnlessReadOnlyAndHiddenDrawsNothing) {
    const struct {
        ViewMode mode;
        bool readOnly;
        bool opens;
    } cases[] = {
        {ViewMode::Hidden, false, true},   {ViewMode::Classic, false, true}, {ViewMode::Widget, false, true},
        {ViewMode::TextOnly, false, true}, {ViewMode::Classic, true, false},
    };
    int placed = 0;
    for (const auto& c : cases) {
        if (placed++ % 4 == 3) { // the fourth place of a row lies off the screen's right edge
            Dimmer();
            ++placed;
        }
        Placement p;
        p.viewMode = c.mode;
        p.readOnly = c.readOnly;
        auto& w = Dimmer(p);
        Send(kSwitch, kpl::Value(std::uint8_t{1}));
        if (c.mode == ViewMode::Hidden) {
            EXPECT_TRUE(Mesh(w).isTrasparent());
            EXPECT_TRUE(w.circle()->item()->mesh()->isTrasparent());
        } else {
            EXPECT_TRUE(CircleShown(w)) << ToString(c.mode);
        }
        Tap(w);
        EXPECT_EQ(Opened(w), c.opens) << ToString(c.mode) << " " << c.readOnly;
        if (c.opens) TapRegion();
        EXPECT_FALSE(Opened(w));
    }
}

class SorelDimmerWidget : public DimmerWidget {
protected:
    SorelDimmerWidget() { skinEdition = kplEGui3dSkinPro::Sorel; }
};

TEST_F(SorelDimmerWidget, NeverShowsTheCircle) {
    auto& w = Dimmer();
    EXPECT_FALSE(CircleShown(w));
    Send(kSwitch, kpl::Value(std::uint8_t{1}));
    Send(kIntensity, kpl::Value(0.5f));
    EXPECT_FALSE(CircleShown(w));
}

} // namespace
