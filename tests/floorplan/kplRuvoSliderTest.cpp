// The slider widget: what a drag, a tap and a release write (the fraction, once, at the
// release), the display range and labels, the icon by range, a received value outside
// 0..1, and which view modes open the slider where.
#include "tests/floorplan/PopUpWidgetTestSupport.h"

#include "floorplan/widgets/kplRuvoSlider.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"

namespace {

using namespace floorplan_test;

class SliderWidget : public PopUpWidgetTest {
protected:
    kplRuvoSlider& Open(const Placement& p = {}) {
        auto& w = Show<kplRuvoSlider>(p);
        Send(p.uid, kpl::Value(0.0f)); // answered: no waiting look
        Tap(w);
        return w;
    }
    static kplIGui3dSliderController& Slider(kplRuvoSlider& w) { return *w.kplIGui3dSliderController(); }
    static kplIGui3dItem& SliderItem(kplRuvoSlider& w) { return *Slider(w).item(); }
    static bool Opened(kplRuvoSlider& w) { return SliderItem(w).isActiveInHierarchy(); }
    std::vector<float> Floats() const {
        std::vector<float> out;
        for (const auto& s : Sent())
            if (s.operation == "Float") out.push_back(s.floatValue);
        return out;
    }
};

TEST_F(SliderWidget, ADragWritesOnceAtTheReleaseAndATapWritesWhereItLanded) {
    auto& w = Open();
    ASSERT_TRUE(Opened(w));
    const std::string a = Along(SliderItem(w), 0.2f), b = Along(SliderItem(w), 0.8f);
    Play("1 mouse down 0 " + a + "\n2 mouse move " + Along(SliderItem(w), 0.5f) + "\n3 mouse move " + b + "\n", 4);
    EXPECT_TRUE(Floats().empty()) << "a drag writes nothing before the release";
    EXPECT_NEAR(Slider(w).GetNormalizedValue(), 0.8f, 0.011f);
    Play("1 mouse up 0 " + b + "\n", 3);
    ASSERT_EQ(Floats().size(), 1u);
    EXPECT_NEAR(Floats()[0], 0.8f, 0.011f);
    EXPECT_FLOAT_EQ(w.value(), Floats()[0]);
    EXPECT_TRUE(Opened(w)) << "a release does not close the slider";

    Click(SliderItem(w)); // the middle of the track
    ASSERT_EQ(Floats().size(), 2u);
    EXPECT_NEAR(Floats()[1], 0.5f, 0.011f);

    TapRegion();
    EXPECT_FALSE(Opened(w));
    EXPECT_FALSE(Mesh(w).isTrasparent()) << "the icon is drawn again";
    EXPECT_EQ(Floats().size(), 2u) << "closing writes nothing";
}

TEST_F(SliderWidget, AReleaseWhereTheReceivedValueStandsWritesNothingButIsRecorded) {
    NotingRecorder recorder;
    auto& w = Open();
    w.set_kplIRecorder(&recorder);
    Slider(w).set_min(0);
    Slider(w).set_max(100);
    Slider(w).set_step(1);
    Send(100, kpl::Value(0.25f));
    EXPECT_FLOAT_EQ(Slider(w).value(), 25) << "the received fraction, shown on the display range";
    Click(*Slider(w).item()); // lands on 50
    ASSERT_EQ(Floats().size(), 1u);
    EXPECT_FLOAT_EQ(Floats()[0], 0.5f) << "the fraction, not the number shown";
    Send(100, kpl::Value(0.4f));
    EXPECT_FLOAT_EQ(Slider(w).value(), 40);
    Play("1 click " + Along(SliderItem(w), 0.4f) + "\n", 4);
    EXPECT_EQ(Floats().size(), 1u) << "released where the server's value stands";
    EXPECT_EQ(recorder.notes, (std::vector<Note>{{100, "0.5"}, {100, "0.4"}}));
}

TEST_F(SliderWidget, AReceivedValuePastTheEndIsKeptAndTheReleaseThereWritesTheEnd) {
    auto& w = Open();
    Send(100, kpl::Value(1.5f));
    EXPECT_FLOAT_EQ(Slider(w).GetNormalizedValue(), 1.0f);
    EXPECT_FLOAT_EQ(w.value(), 1.5f);
    EXPECT_TRUE(Floats().empty()) << "nothing is written back";
    Play("1 click " + Along(SliderItem(w), 0.998f) + "\n", 4);
    ASSERT_EQ(Floats().size(), 1u);
    EXPECT_FLOAT_EQ(Floats()[0], 1.0f);
}

TEST_F(SliderWidget, TheIconIsTheStateOfTheRangeTheSliderStandsIn) {
    Placement p;
    p.circle = false; // the mesh shows the state's own colour
    p.icons = {Icon{{1, 0, 0, 1}, true}, Icon{{0, 1, 0, 1}, true}, Icon{{0, 0, 1, 1}, true}};
    auto& w = Show<kplRuvoSlider>(p);
    w.set_kplRanges(kplRuvoSlider::RangesUpTo({30, 70, 100}));
    EXPECT_EQ(w.kplRanges(), (std::vector<float>{0, 0.3f, 0.3f, 0.7f, 0.7f, 1}));
    const struct {
        float at;
        engine::Color icon;
    } cases[] = {{0, {1, 0, 0, 1}}, {0.3f, {0, 1, 0, 1}}, {0.99f, {0, 0, 1, 1}}, {1, {0, 0, 1, 1}}};
    for (const auto& c : cases) {
        Send(100, kpl::Value(c.at));
        ExpectColor(Mesh(w).color(), c.icon, "at " + std::to_string(c.at));
    }
}

TEST_F(SliderWidget, LabelsFollowTheDefaultTheDigitsAndTheNoLabelForms) {
    auto& w = Show<kplRuvoSlider>(Placement{});
    kplIGui3dSliderController& s = Slider(w);
    const struct {
        const char* what;
        kplSliderFormatInfoCallback format;
        float min, max, value;
        const char* label;
    } cases[] = {
        {"default", kplRuvoSlider::PercentLabel(), 0, 1, 0.456f, "46 %"},
        {"digits 1", kplRuvoSlider::DigitsLabel(1), 0, 100, 40, "40.0  %"},
        {"digits 2", kplRuvoSlider::DigitsLabel(2), 0, 100, 21.456f, "21.46  %"},
        {"no label", kplRuvoSlider::NoLabel(), 0, 100, 40, " %"},
    };
    for (const auto& c : cases) {
        s.set_step(0);
        s.set_min(c.min);
        s.set_max(c.max);
        s.onFormatInfoCallback() = c.format;
        s.set_value(c.value);
        s.Update();
        EXPECT_EQ(s.text()->text(), c.label) << c.what;
    }
}

TEST_F(SliderWidget, OnlyClassicHiddenAndModalOpenAndHiddenOpensOnTheIcon) {
    const struct {
        ViewMode mode;
        bool readOnly;
        bool opens;
    } cases[] = {
        {ViewMode::Classic, false, true},     {ViewMode::Hidden, false, true},
        {ViewMode::Modal, false, true},       {ViewMode::Classic, true, false},
        {ViewMode::Widget, false, false},     {ViewMode::TextOnly, false, false},
        {ViewMode::KeepOpened, false, false}, {ViewMode::ClassicWithText, false, false},
    };
    int placed = 0;
    for (const auto& c : cases) {
        if (placed++ % 4 == 3) { // the fourth place of a row lies off the screen's right edge
            Show<kplRuvoSlider>(Placement{});
            ++placed;
        }
        Placement p;
        p.viewMode = c.mode;
        p.readOnly = c.readOnly;
        auto& w = Open(p);
        const std::string what = ToString(c.mode) + (c.readOnly ? " read-only" : "");
        EXPECT_EQ(Opened(w), c.opens) << what;
        EXPECT_EQ(RegionShown(), c.opens) << what;
        if (c.mode == ViewMode::Hidden) {
            EXPECT_TRUE(Mesh(w).isTrasparent()) << "nothing of a hidden slider widget is drawn";
            const engine::Bounds icon = Item(w).bounds(), slider = SliderItem(w).bounds();
            EXPECT_NEAR(slider.center().y, icon.center().y, 0.01f) << "on the icon";
            EXPECT_LT(slider.min().x, icon.center().x);
            EXPECT_GT(slider.max().x, icon.center().x);
        }
        if (c.mode == ViewMode::Modal) {
            const auto* camera = kpl::Stage::Gui::System::mainCamera();
            const engine::Vector3 mid = (camera->worldViewMin() + camera->worldViewMax()) * 0.5f;
            EXPECT_NEAR(SliderItem(w).bounds().center().x, mid.x, 0.01f);
            EXPECT_NEAR(SliderItem(w).bounds().center().y, mid.y, 0.01f);
        }
        if (c.opens) TapRegion();
        EXPECT_FALSE(Opened(w)) << what;
    }
    EXPECT_TRUE(Sent().empty());
}

TEST_F(SliderWidget, AComponentWithoutIconsKeepsTheHostsLookAndNoCircle) {
    Placement p;
    p.icons.clear();
    auto& w = Show<kplRuvoSlider>(p);
    const engine::Color before = Mesh(w).color();
    Send(100, kpl::Value(0.6f));
    ExpectColor(Mesh(w).color(), before);
    EXPECT_FALSE(CircleShown(w));
}

} // namespace
