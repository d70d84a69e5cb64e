// Headless screens of the value rows made by the widget factory: the tuner as a list
// row, as a map tile and as its expanded strip, the slider as a list row and with its
// strip open, the shutter as a list row and as a tile, and the numeric pad with effects
// off and over the blurred screen; upright and on a landscape screen.
#include "tests/widgets/WidgetsTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "widgets/entry/kplGui3dTavNumericPadProController.h"
#include "widgets/values/kplGui3dTavRowShutterProController.h"
#include "widgets/values/kplGui3dTavRowSliderProController.h"
#include "widgets/values/kplGui3dTavRowTunerProController.h"

#include <string>

using namespace widgets_test;
using EStyle = kplGui3dItemEVisualStyle;

namespace {

class ScreenshotValueRowsTest : public WidgetsScreenTest {
protected:
    void TearDown() override {
        vnFactoryCreators::Uninstall();
        WidgetsScreenTest::TearDown();
    }
    // `fx` 1: the GUI system with its blur camera.
    bool Start(int width, int height, int fx = 0) {
        std::string error;
        if (!m_device.Start(width, height, &error)) {
            m_skipReason = error;
            return false;
        }
        engine::Screen::SetSize(width, height);
        StartPanels(true, fx);
        vnFactoryCreators::Install();
        const engine::Vector2 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        vnScreen::SetAppWidth(view.x, false);
        vnScreen::SetAppHeight(view.y, false);
        return true;
    }
    static std::string At(int n) { return std::to_string(engine::Time::frameCount() + n); }
    static IconModel SheetIcon(const char* name) {
        const kplIGui3dSkinPro& skin = Skin();
        const engine::Vector4 cell = skin.tavIcons()->Get(name);
        IconModel icon;
        icon.set_Icon(skin.tavIcons()->texture());
        icon.set_IconSelected(skin.tavIcons()->texture());
        icon.set_IconTextureSize({cell.x, cell.y, 0});
        icon.set_IconTextureOffset({cell.z, cell.w, 0});
        icon.set_IconTextureColor(engine::Color32(255, 255, 255, 255));
        icon.set_IconSelectedTextureSize({cell.x, cell.y, 0});
        icon.set_IconSelectedTextureOffset({cell.z, cell.w, 0});
        icon.set_IconSelectedTextureColor(engine::Color32(skin.tavSelectionColor()));
        return icon;
    }
    static void Put(kplIGui3dBaseController& w, EStyle style, float x, float y, float W, float H) {
        kplIGui3dItem* item = w.item();
        item->set_eVisualStyle(style);
        item->set_size({W, H, 0});
        item->transform()->set_position({x, y, 0});
        w.Update();
    }

    // List rows at the top, tiles below, one of each strip open.
    void Lay(float W) {
        const float R = RowH();
        const float left = -W / 2;
        float y = 0.9f;
        auto* tuner = vnFactory::CreateTuner("tuner", 5, 30, 0.5f, 1,
                                             "\xC2\xB0"
                                             "C")
                          .get();
        tuner->baseItemRow()->set_label("Living room");
        Put(*tuner, EStyle::RowStyle, left, y, W, R);
        tuner->SetValue(21.5);
        y -= R;
        auto* slider = vnFactory::CreateSlider("slider").get();
        slider->baseItemRow()->set_label("Dimmer");
        slider->set_max(100);
        Put(*slider, EStyle::RowStyle, left, y, W, R);
        slider->SetValue(40);
        y -= R;
        auto* shutter = vnFactory::CreateShutter("shutter").get();
        shutter->baseItemRow()->set_label("Blind");
        shutter->SetIcons(SheetIcon("arrow"), SheetIcon("hand"), SheetIcon("arrow"), EShutterState::center);
        Put(*shutter, EStyle::RowStyle, left, y, W, R);
        shutter->SetValue(2);

        // tiles: the tuner collapsed, the shutter, and below the tuner's and the slider's strips
        y -= 1.5f * R;
        const float tile = 1.5f * R;
        auto* tunerTile = vnFactory::CreateTuner("tuner tile", 5, 30, 0.5f, 1,
                                                 "\xC2\xB0"
                                                 "C")
                              .get();
        tunerTile->baseItemRow()->set_isMapStyle(true);
        tunerTile->set_keepOpen(true);
        Put(*tunerTile, EStyle::IconStyle, left + tile, y, tile, tile);
        tunerTile->SetValue(21);
        auto* shutterTile = vnFactory::CreateShutter("shutter tile").get();
        shutterTile->SetIcons(SheetIcon("arrow"), SheetIcon("hand"), SheetIcon("arrow"), EShutterState::left);
        Put(*shutterTile, EStyle::IconStyle, left + 3 * tile, y, tile, tile);
        shutterTile->SetValue(1);

        y -= 1.4f * tile;
        auto* strip = vnFactory::CreateTuner("tuner strip", 5, 30, 0.5f, 1,
                                             "\xC2\xB0"
                                             "C")
                          .get();
        strip->baseItemRow()->set_isMapStyle(true);
        Put(*strip, EStyle::IconStyle, -tile / 2, y, tile, tile);
        strip->SetValue(22.5);
        Script(At(1) + " click " +
               Px(*dynamic_cast<kplGui3dTavRowTunerProController*>(strip)->textValueField()->item()) + "\n");
        Frames(3);
        y -= 1.4f * tile;
        auto* sliderStrip = vnFactory::CreateSlider("slider strip").get();
        sliderStrip->baseItemRow()->set_isMapStyle(true);
        sliderStrip->set_max(100);
        Put(*sliderStrip, EStyle::IconStyle, -tile / 2, y, tile, tile);
        sliderStrip->SetValue(70);
        dynamic_cast<kplGui3dTavRowSliderProController*>(sliderStrip)->baseItemRow()->onClickedCallback()(nullptr);
        Frames(2);
    }
};

} // namespace

TEST_F(ScreenshotValueRowsTest, ValueRowsUpright) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Lay(kpl::Stage::Gui::System::mainCamera()->worldViewDelta().x);
    Check("value_rows_1080x1920.png");
}

TEST_F(ScreenshotValueRowsTest, ValueRowsLandscape) {
    if (!Start(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Lay(kpl::Stage::Gui::System::mainCamera()->worldViewDelta().x * 0.8f);
    Check("value_rows_1280x720.png");
}

TEST_F(ScreenshotValueRowsTest, NumericPadWithoutEffects) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    vnUtility::set_useFX(false);
    auto* pad = dynamic_cast<kplGui3dTavNumericPadProController*>(vnFactory::CreateTavNumericPad("_numPad").get());
    pad->Update();
    pad->SetText(21.5);
    Check("numeric_pad_1080x1920.png");
}

TEST_F(ScreenshotValueRowsTest, NumericPadOverTheBlurredScreen) {
    if (!Start(1080, 1920, 1)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    vnUtility::set_useFX(true);
    Lay(kpl::Stage::Gui::System::mainCamera()->worldViewDelta().x);
    Frames(1);
    auto* pad = dynamic_cast<kplGui3dTavNumericPadProController*>(vnFactory::CreateTavNumericPad("_numPad").get());
    pad->Update();
    pad->SetText(70);
    Frames(2);
    Check("numeric_pad_blurred_1080x1920.png");
}
