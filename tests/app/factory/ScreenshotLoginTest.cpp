// Headless screens of the login widgets made by the app's widget factory, compared with
// their reviewed references: the login screen with three saved connections (one
// favourite, one with a photo of its own) in the Normal row style upright and on a
// landscape screen and in the Small row style, a row showing its edit button, and the
// progress overlay with its text over a bar at 40 %.
#include "tests/widgets/login/LoginTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "engine/Transform.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "widgets/login/kplGui3dTavLoginProController.h"
#include "widgets/login/kplGui3dTavLoginRowProController.h"
#include "widgets/login/kplIGui3dTavLoginLoaderProController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

using namespace widgets_test;
using namespace login_test;
using E = kplEGui3dSkinPro;

namespace {

// A photo of hills at dusk, `w` x `h`: a warm sky over two ranges of hills and a dark
// field; it has no round or square shapes, so a face of any proportions may stretch it.
tavtest::PixelPattern Dusk(int w, int h) {
    return [w, h](int px, int py) -> engine::Color32 {
        const float x = static_cast<float>(px) / static_cast<float>(w),
                    y = static_cast<float>(py) / static_cast<float>(h);
        auto mix = [](engine::Color32 a, engine::Color32 b, float t) {
            t = std::clamp(t, 0.0f, 1.0f);
            auto m = [t](std::uint8_t u, std::uint8_t v) {
                return static_cast<std::uint8_t>(static_cast<float>(u) + (static_cast<float>(v) - u) * t);
            };
            return engine::Color32(m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), 255);
        };
        const float far = 0.52f + 0.06f * std::sin(x * 9.0f) + 0.03f * std::sin(x * 23.0f + 1.0f);
        const float near = 0.70f + 0.05f * std::sin(x * 5.0f + 2.0f) + 0.02f * std::sin(x * 17.0f);
        if (y >= near) return mix({70, 52, 48, 255}, {34, 26, 28, 255}, (y - near) / 0.3f);
        if (y >= far) return mix({128, 84, 78, 255}, {96, 64, 62, 255}, (y - far) / 0.2f);
        return mix({112, 118, 170, 255}, {236, 150, 78, 255}, y / far);
    };
}

class ScreenshotLoginTest : public WidgetsScreenTest {
protected:
    void SetUp() override {
        WidgetsScreenTest::SetUp();
        connections = std::make_unique<SavedConnections>();
    }
    void TearDown() override {
        vnFactoryCreators::Uninstall();
        WidgetsScreenTest::TearDown();
        connections.reset();
    }
    bool Start(int width = 1080, int height = 1920) {
        if (!StartScreen(width, height)) return false;
        UseCameraAppArea();
        vnFactoryCreators::Install();
        return true;
    }
    static void SaveThree() {
        kpl::kplAccount home = SavedConnections::Account("Home");
        home.set_isFavorite(true);
        kpl::kplAccount office = SavedConnections::Account("Office");
        office.set_image(PngOf(tavtest::Smoothed(Dusk(2048, 512), 2), 1024, 256));
        kpl::kplAccount plant = SavedConnections::Account("Plant room");
        plant.set_color("8FB8FFFF");
        for (const auto& a : {home, office, plant}) ASSERT_TRUE(SavedConnections::Save(a));
    }
    kplGui3dTavLoginProController& NewScreen() {
        screen = vnFactory::CreateTavLogin();
        return dynamic_cast<kplGui3dTavLoginProController&>(*screen.get());
    }

    std::unique_ptr<SavedConnections> connections;
    kplControllerRef<kplIGui3dTavLoginProController> screen;
};

} // namespace

TEST_F(ScreenshotLoginTest, TheLoginScreenWithThreeConnectionsInTheNormalStyle) {
    if (!Start()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    SaveThree();
    NewScreen();
    Check("login_screen_normal.png");
}

TEST_F(ScreenshotLoginTest, TheLoginScreenOnALandscapeScreen) {
    if (!Start(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    SaveThree();
    NewScreen();
    Check("login_screen_landscape.png");
}

TEST_F(ScreenshotLoginTest, TheLoginScreenWithThreeConnectionsInTheSmallStyle) {
    if (!Start()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    UseEdition(E::Sorel);
    ASSERT_EQ(ELoginRowStyle::Small, Skin().loginStyle());
    SaveThree();
    NewScreen();
    Check("login_screen_small.png");
}

TEST_F(ScreenshotLoginTest, ARowShowingItsEditButton) {
    if (!Start()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    SaveThree();
    auto& login = NewScreen();
    auto& row = dynamic_cast<kplGui3dTavLoginRowProController&>(*login.rows().at(0));
    row.Show();
    Frames(8, 0.01);
    ASSERT_FALSE(row.isOnAnimation());
    CheckControl(*row.item(), "login_row_edit.png");
}

TEST_F(ScreenshotLoginTest, TheProgressOverlayOverABarAtFortyPercent) {
    if (!Start()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto loader = vnFactory::CreateLoginLoader("_loginLoader");
    ASSERT_TRUE(loader);
    kplIGui3dItem& strip = *loader->item();
    strip.set_size({vnScreen::AppWidth(), 0.6f * RowH(), 0});
    loader->Update();
    kplIGui3dSliderProController& bar = *loader->Slider();
    bar.set_min(0);
    bar.set_max(100);
    bar.set_filledAreaColor(Skin().tavSelectionColor());
    bar.SetValue(40);
    loader->setInfo("Optimizing your experience ...");
    CheckControl(strip, "login_loader.png");
}
