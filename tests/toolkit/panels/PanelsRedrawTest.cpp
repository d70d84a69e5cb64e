// Panel controls on a started GUI system draw on demand: once settled, an unchanged
// screen draws no frame; a press that changes a button's look draws, a turning loader
// draws every frame, and a hidden one nothing; a pressed pad key, a moved slider and a
// new colour of the picker draw; the caret of an edited field draws at its blinks only,
// and nothing once the edit ends.
#include "tests/toolkit/PanelsTestSupport.h"

#include "engine/Redraw.h"
#include "engine/render/RenderPipeline.h"
#include "toolkit/panels/kplGui3dButtonPro.h"
#include "toolkit/panels/kplGui3dColorPro.h"
#include "toolkit/panels/kplGui3dLoaderPro.h"
#include "toolkit/panels/kplGui3dMessageBoxPro.h"
#include "toolkit/panels/kplGui3dNumericPadPro.h"
#include "toolkit/panels/kplGui3dSliderPro.h"
#include "toolkit/panels/kplGui3dTextPro.h"

#include <string>

using namespace toolkit_test;

namespace {

class PanelsRedrawTest : public PanelsScreenTest {
protected:
    void SetUp() override {
        PanelsScreenTest::SetUp();
        if (!StartScreen()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
        engine::RenderPipeline::Install(*world);
    }
    // A script line for the next frame (scripts count the engine's frames).
    void Next(const std::string& action) { Script(std::to_string(world->time().frameCount + 1) + " " + action + "\n"); }
    // Steps `frames` frames of 1/60 s and answers how many of them were drawn.
    int Drawn(int frames) {
        const auto before = engine::Redraw::framesDrawn();
        Frames(frames, 1.0 / 60);
        return static_cast<int>(engine::Redraw::framesDrawn() - before);
    }
};

} // namespace

TEST_F(PanelsRedrawTest, AnIdleButtonDrawsNothingAndAPressDrawsItsNewLook) {
    auto& button = Make<kplGui3dButtonPro>("button");
    Place(*button.item(), -0.3f, 0.2f, 0.6f, 0.3f);
    button.text()->set_text("Lights");
    button.Update();
    Drawn(30); // the start-up settles
    EXPECT_EQ(Drawn(120), 0);

    const engine::Color before = button.item()->mesh()->color();
    Next("mouse down 0 " + Px(*button.item()));
    const int pressed = Drawn(3);
    EXPECT_NE(before, button.item()->mesh()->color());
    EXPECT_GE(pressed, 1);
    EXPECT_LE(pressed, 2);
    EXPECT_EQ(Drawn(60), 0); // held down: nothing changes any more

    Next("mouse up 0 " + Px(*button.item()));
    EXPECT_GE(Drawn(3), 1);
    EXPECT_EQ(before, button.item()->mesh()->color());
    Drawn(30);
    EXPECT_EQ(Drawn(120), 0);
}

TEST_F(PanelsRedrawTest, ATurningLoaderDrawsEveryFrameAndAHiddenOneNothing) {
    auto& loader = Make<kplGui3dLoaderPro>("loader");
    Place(*loader.item(), -0.25f, 0.25f, 0.5f, 0.5f);
    loader.Update();
    Drawn(2);
    EXPECT_EQ(Drawn(20), 20);

    loader.item()->set_isActive(false);
    Drawn(2);
    EXPECT_EQ(Drawn(60), 0);

    loader.item()->set_isActive(true);
    EXPECT_EQ(Drawn(10), 10);
}

TEST_F(PanelsRedrawTest, ValueControlsDrawWhatTheirHandlesAndKeysShow) {
    auto& slider = Make<kplGui3dSliderPro>("slider");
    Place(*slider.item(), -0.45f, 0.9f, 0.9f, 0.1f);
    slider.Update();
    auto& pad = Make<kplGui3dNumericPadPro>("pad");
    Place(*pad.item(), -0.45f, 0.7f, 0.9f, 0.6f);
    pad.Update();
    auto& picker = Make<kplGui3dColorPro>("picker");
    Place(*picker.item(), -0.45f, 0, 0.9f, 0.9f);
    picker.Update();
    Drawn(30);
    EXPECT_EQ(Drawn(120), 0);

    // a key held down shows its background
    Next("mouse down 0 " + Px(*pad.numbers()[5]->item()));
    EXPECT_GE(Drawn(3), 1);
    Next("mouse up 0 " + Px(*pad.numbers()[5]->item()));
    EXPECT_GE(Drawn(3), 1);
    Drawn(30);
    EXPECT_EQ(Drawn(60), 0);

    // the slider moved from code, and the picker's colour set from code
    slider.SetPosition(0.6f);
    EXPECT_GE(Drawn(2), 1);
    picker.SetHSB(0.5f, 1, 0.5f);
    EXPECT_GE(Drawn(2), 1);
    Drawn(30);
    EXPECT_EQ(Drawn(60), 0);
}

TEST_F(PanelsRedrawTest, TheCaretDrawsAtItsBlinksOnlyAndNothingOnceHidden) {
    auto& box = Make<kplGui3dMessageBoxPro>("box");
    box.set_message("Settled");
    box.FitToText();
    box.Update();
    auto& field = Make<kplGui3dTextPro>("field");
    Place(*field.item(), -0.4f, 0.8f, 0.8f, 0.2f);
    field.set_editable(true);
    field.set_textValue("Kitchen");
    field.Update();
    Drawn(30);
    EXPECT_EQ(Drawn(120), 0);

    kpl::Stage::Gui::System::ShowKeyboard(&field, true);
    field.ShowCursor(true);
    // two seconds of the 0.5 s blink: four changes (and the start), not a frame each
    const int blinking = Drawn(120);
    EXPECT_GE(blinking, 4);
    EXPECT_LE(blinking, 6);

    kpl::Stage::Gui::System::HideKeyboard();
    Drawn(2);
    EXPECT_EQ(Drawn(120), 0);
}
