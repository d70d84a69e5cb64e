// The recording bar on the fake clock: its first look, the blink between its two colours
// over a 3 s cycle, a bar that does not blink, and the restart at each activation. The
// frames here are 0.375 s long, so that a blink step moves the phase by exactly 1/8.
#include "tests/widgets/containers/ChromeTestSupport.h"

#include "widgets/containers/kplGui3dTavRecordingBarPro.h"

using namespace containers_test;
using engine::Color;
using engine::Color32;

namespace {

constexpr double kStep = 0.375;

class RecordingBarTest : public ChromeTest {
protected:
    void SetUp() override {
        ChromeTest::SetUp();
        // the frame time a bar enabled between frames reads for its first step
        Steps(1);
    }
    kplGui3dTavLogBarProController& NewBar() {
        auto& bar = MakeWidget<kplGui3dTavRecordingBarPro>("logBar");
        bar.item()->set_size({6, 0.25f, 0});
        return bar;
    }
    void Steps(int n) { world->StepFrames(n, clock, kStep); }
    static void Reactivate(kplGui3dTavLogBarProController& bar) {
        bar.item()->gameObject()->set_active(false);
        bar.item()->gameObject()->set_active(true);
    }
    static Color32 Painted(const kplGui3dTavLogBarProController& bar) { return MeshColor(bar); }
};

} // namespace

TEST_F(RecordingBarTest, ANewBarShowsRecordingAndBlinksFromWhiteToBlackAndBack) {
    auto& bar = NewBar();
    EXPECT_EQ(bar.item()->gameObject()->name(), "logBar");
    EXPECT_EQ(bar.text()->text(), "Recording...");
    // enabled at once: the creation red is gone, the first step has left white already
    EXPECT_EQ(bar.colorA(), Color::white());
    EXPECT_EQ(bar.colorB(), Color::black());
    EXPECT_TRUE(bar.isAnimated());
    EXPECT_NE(Painted(bar), Color32(255, 0, 0, 255));
    Steps(3); // 1.5 s
    EXPECT_EQ(Painted(bar), Color32(0, 0, 0, 255));
    Steps(4); // 3 s
    EXPECT_EQ(Painted(bar), Color32(255, 255, 255, 255));
    Steps(4); // the next cycle
    EXPECT_EQ(Painted(bar), Color32(0, 0, 0, 255));
}

TEST_F(RecordingBarTest, ATransparentColourBFadesTheBarOutAndBackEveryCycle) {
    auto& bar = NewBar();
    bar.set_colorA(Color(0.2f, 0.4f, 0.6f, 1));
    bar.set_colorB(Color(0, 0, 0, 0));
    Reactivate(bar);
    Steps(3);
    EXPECT_EQ(Painted(bar).a, 0);
    Steps(4);
    EXPECT_EQ(Painted(bar), Color32(Color(0.2f, 0.4f, 0.6f, 1)));
    Steps(4); // the step that wrapped the phase started the next cycle from 0
    EXPECT_EQ(Painted(bar).a, 0);
}

TEST_F(RecordingBarTest, ColourBTakesEffectAtTheNextStepColourAAtTheNextActivation) {
    auto& bar = NewBar();
    Steps(1);
    bar.set_colorA(Color(1, 0, 0, 1));
    bar.set_colorB(Color(0, 0, 1, 1));
    Steps(2); // 1.5 s: still from white, now towards blue
    EXPECT_EQ(Painted(bar), Color32(0, 0, 255, 255));
    Steps(4);
    EXPECT_EQ(Painted(bar), Color32(255, 255, 255, 255));
    Reactivate(bar); // restarts from red
    EXPECT_EQ(Painted(bar), Color32(Color::Lerp(Color(1, 0, 0, 1), Color(0, 0, 1, 1), std::sin(3.14159265f / 8))));
}

TEST_F(RecordingBarTest, ABarThatDoesNotBlinkIsPaintedColourAAndStaysSo) {
    auto& bar = NewBar();
    bar.set_isAnimated(false);
    bar.set_colorA(Color(0, 1, 0, 1));
    Reactivate(bar);
    for (int i = 0; i < 6; ++i) {
        Steps(1);
        EXPECT_EQ(Painted(bar), Color32(0, 255, 0, 255)) << i;
    }
    // deactivated, the bar keeps its colour and no longer steps
    bar.set_isAnimated(true);
    Reactivate(bar);
    Steps(1);
    bar.item()->gameObject()->set_active(false);
    const Color32 last = Painted(bar);
    Steps(3);
    EXPECT_EQ(Painted(bar), last);
}
