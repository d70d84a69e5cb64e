// Headless screens of the classic dimmer, colour picker and climate panel with the real
// Tav skin, compared with their reviewed references: the dimmer at 46 % with "On"
// selected, the colour picker after a tap on its map (the panel tinted with the picked
// colour, the title above the map and the white and black buttons captioned), and the
// climate panel with its title, label and a room's reading. They are laid out in world units,
// not by the screen, so one orientation shows them.
#include "tests/toolkit/ClassicTestSupport.h"

#include "engine/Transform.h"

#include "toolkit/classic/kplGui3dClimaController.h"
#include "toolkit/classic/kplGui3dColorController.h"
#include "toolkit/classic/kplGui3dDimmerController.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/classic/kplIGui3dSliderController.h"
#include "toolkit/core/kplGui3dMeshText.h"

#include <string>

using namespace toolkit_test;

namespace {

class ScreenshotClassicDimmerColorClimaTest : public ClassicScreenTest {
protected:
    // A click at `pixel` in the next frame, and the frames to deliver it.
    void ClickAt(const std::string& pixel) {
        Script(std::to_string(world->time().frameCount + 1) + " click " + pixel + "\n");
        Frames(4);
    }
};

} // namespace

TEST_F(ScreenshotClassicDimmerColorClimaTest, DimmerAt46Percent) {
    if (!StartScreen()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& d = ControllerOf<kplGui3dDimmerController>(kplGui3dSystem::Create3dDimmer());
    Place(*d.item(), -0.45f, 0.5f, 0.9f, 1);
    d.switchOff()->text()->set_text("Off");
    d.switchOn()->text()->set_text("On");
    d.Update();
    d.set_selectedSwitch(1);
    d.intensity()->set_value(0.46f);
    CheckControl(*d.item(), "classic_dimmer.png");
}

TEST_F(ScreenshotClassicDimmerColorClimaTest, ColorPickerWithAPickedColour) {
    if (!StartScreen()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& c = ControllerOf<kplGui3dColorController>(kplGui3dSystem::Create3dColor());
    Place(*c.item(), -0.45f, 0.5f, 0.9f, 1);
    c.text()->set_text("Colour");
    c.Update();
    const engine::Bounds map = c.colorMap()->item()->bounds();
    ClickAt(Px(engine::Vector3{map.min().x + 0.62f * map.size().x, map.max().y - 0.3f * map.size().y, 0}));
    CheckControl(*c.item(), "classic_color_picker.png");
}

TEST_F(ScreenshotClassicDimmerColorClimaTest, ClimatePanel) {
    if (!StartScreen()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& k = ControllerOf<kplGui3dClimaController>(kplGui3dSystem::Create3dClima());
    Place(*k.item(), -0.5f, 0.5f, 1, 1);
    k.Update();
    // the reading a thermostat gives it, as its owner writes it in
    k.temperature()->text()->set_text("21.5 °C");
    k.temperature()->text()->Update();
    CheckControl(*k.item(), "classic_clima.png");
}
