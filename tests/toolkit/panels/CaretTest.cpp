// The shared text caret on a started GUI system and the fake clock: the on-off blink of
// its three speeds, the fade with its 8-bit wrap, one routine however often it is
// started, Stop and Hide, and a parent's deactivation and reactivation.
#include "tests/toolkit/PanelsTestSupport.h"

#include "engine/Color32.h"
#include "engine/Component.h"
#include "toolkit/panels/kplGui3dTavCursorPro.h"

#include <cmath>
#include <vector>

using namespace toolkit_test;
using kpl::Stage::Gui::System;
using EBlink = kplGui3dTavCursorProControllerEBlinkType;

namespace {

class CaretTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        StartPanels();
        caret = dynamic_cast<kplGui3dTavCursorProController*>(System::sharedCursor());
        ASSERT_NE(nullptr, caret);
        caret->set_colorA({10, 20, 30, 200});
    }
    // The caret's alpha as an 8-bit value.
    int Alpha() const { return engine::Color32(caret->item()->mesh()->color()).a; }
    // Runs the clock to `t` seconds after the last Mark, in frames of 10 ms.
    void RunTo(double t) {
        while (elapsed + 0.005 < t) {
            Frames(1, 0.01);
            elapsed += 0.01;
        }
    }
    void Mark() { elapsed = 0; }

    kplGui3dTavCursorProController* caret = nullptr;
    double elapsed = 0;
};

} // namespace

TEST_F(CaretTest, OnOffBlinkShowsColorAOneStepAndHidesItOneStep) {
    struct Case {
        EBlink mode;
        double step;
    };
    for (const Case& c : {Case{EBlink::Normal, 0.5}, Case{EBlink::NormalRapid, 0.3}, Case{EBlink::NormalSlow, 0.7}}) {
        SCOPED_TRACE(ToString(c.mode));
        caret->set_blinkMode(c.mode);
        caret->Start();
        Mark();
        EXPECT_TRUE(caret->GetValue());
        EXPECT_TRUE(caret->item()->isActive());
        EXPECT_EQ(engine::Color32(10, 20, 30, 200), engine::Color32(caret->item()->mesh()->color()));
        // the middle of each step (a wait ends in the first frame after its time, so the
        // changes drift by up to a frame a step)
        for (int phase = 0; phase < 6; ++phase) {
            RunTo((phase + 0.5) * c.step);
            EXPECT_EQ(phase % 2 == 0 ? 200 : 0, Alpha()) << "step " << phase;
        }
        caret->Hide();
    }
}

TEST_F(CaretTest, FadeStepsTheAlphaDownByTwentyAndWrapsAsAByte) {
    caret->set_colorA({255, 255, 255, 255});
    caret->set_blinkMode(EBlink::Fade);
    caret->Start();
    Mark();
    std::vector<int> seen{Alpha()};
    for (int i = 1; i < 16; ++i) {
        RunTo(i * 0.07 + 0.02);
        seen.push_back(Alpha());
    }
    // the first step at once; 15 - 20 wraps to 251
    const std::vector<int> expected{235, 215, 195, 175, 155, 135, 115, 95, 75, 55, 35, 15, 251, 231, 211, 191};
    EXPECT_EQ(expected, seen);

    // a caret found fully transparent starts again from 235
    caret->item()->mesh()->set_color({1, 1, 1, 0});
    RunTo(16 * 0.07 + 0.02);
    EXPECT_EQ(235, Alpha());
}

TEST_F(CaretTest, StartingTwiceRunsOneBlink) {
    caret->Start();
    caret->Start();
    Mark();
    // two routines would both turn it off at 0.5 s (and the second back on at once)
    RunTo(0.6);
    EXPECT_EQ(0, Alpha());
    RunTo(1.1);
    EXPECT_EQ(200, Alpha());
    auto* shell = dynamic_cast<engine::Component*>(caret->item()->gameObject()->GetComponent<kplGui3dTavCursorPro>());
    ASSERT_NE(nullptr, shell);
    EXPECT_TRUE(shell->IsRoutineRunning("co_BlinkNormal"));
    EXPECT_FALSE(shell->IsRoutineRunning("co_BlinkFade"));
}

TEST_F(CaretTest, StopLeavesItShownAndOpaqueHideHidesItInColorA) {
    caret->Start();
    Mark();
    RunTo(0.6); // invisible phase
    ASSERT_EQ(0, Alpha());
    caret->Stop();
    EXPECT_FALSE(caret->GetValue());
    EXPECT_TRUE(caret->item()->isActive());
    EXPECT_EQ(255, Alpha());
    RunTo(2);
    EXPECT_EQ(255, Alpha()); // no blink left

    caret->Start();
    caret->Hide();
    EXPECT_FALSE(caret->GetValue());
    EXPECT_FALSE(caret->item()->isActive());
    EXPECT_EQ(engine::Color32(10, 20, 30, 200), engine::Color32(caret->item()->mesh()->color()));

    // a new colour waits for the next Start
    caret->set_colorA({1, 2, 3, 100});
    EXPECT_EQ(200, Alpha());
    caret->Start();
    EXPECT_EQ(100, Alpha());
}

TEST_F(CaretTest, AParentsReactivationRestartsABlinkAndLeavesAStoppedCaretStopped) {
    auto* parent = engine::SceneObject::Create("parent");
    parent->transform().SetParent(System::transform(), false);
    caret->item()->transform()->SetParent(&parent->transform(), false);

    caret->set_blinkMode(EBlink::NormalSlow);
    caret->Start();
    Mark();
    RunTo(0.8); // hidden when the parent goes
    ASSERT_EQ(0, Alpha());
    parent->set_active(false);
    RunTo(2);
    parent->set_active(true);
    Mark();
    EXPECT_TRUE(caret->GetValue());
    // restarted shown, in the same mode: 0.7 s on, then off
    EXPECT_EQ(200, Alpha());
    RunTo(0.6);
    EXPECT_EQ(200, Alpha());
    RunTo(0.8);
    EXPECT_EQ(0, Alpha());

    caret->Stop();
    parent->set_active(false);
    parent->set_active(true);
    Mark();
    RunTo(2);
    EXPECT_FALSE(caret->GetValue());
    EXPECT_EQ(255, Alpha());
}
