// Headless screens of the login widgets made by the app's widget factory, compared with
// their reviewed references: the login screen with three saved connections (one
// favourite, one with a picture of its own) in the Normal row style upright and on a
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

#include <memory>

using namespace widgets_test;
using namespace login_test;
using E = kplEGui3dSkinPro;

namespace {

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
        office.set_image(PngOf(engine::Color(0.85f, 0.55f, 0.2f, 1), 64, 16));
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
