// The factory's scene chrome on an app area of 6 x 10 with a row height of 1: sizes,
// alignment, names and text set-up of each creator, and the GUI system's shared
// recording bar made through the factory at start-up.
#include "tests/widgets/WidgetsTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "core/kplException.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "widgets/containers/kplGui3dTavLogBarProController.h"
#include "widgets/containers/kplIGui3dTavLoaderProController.h"
#include "widgets/containers/kplIGui3dTavMonitorProController.h"
#include "widgets/containers/kplIGui3dTavTreeNavigatorProController.h"
#include "widgets/containers/kplIGui3dTavWebPageProController.h"

using namespace widgets_test;
using engine::Vector3;

namespace {

// Compares component by component, so a failure names the axis that is off. The tolerance is
// absolute, 1e-4, because sizes pass through the row scale and seldom come out as exact floats. A
// mismatch is recorded and the test goes on.
void ExpectNear(const Vector3& expected, const Vector3& actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-4);
    EXPECT_NEAR(expected.y, actual.y, 1e-4);
    EXPECT_NEAR(expected.z, actual.z, 1e-4);
}

// Runs each test on a GUI system that was started with the factory's creators already in their
// slots, so widgets made during the start-up come from the factory too.
class FactoryChromeTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        engine::Screen::SetSize(1920, 640);
        // the panels' start-up, with the factory's creators (the log bar's among them)
        // installed after the test widgets and before the GUI system starts
        InstallWidgets();
        kplGui3dPanels::InstallCreators();
        vnFactoryCreators::Install();
        Start(0, false);
        // The factor must be 1 while the row height is read, otherwise the reading would already
        // be scaled. The next line then divides the wanted height by it: an unscaled row of 0.8
        // would give a factor of 1.25, and 0.8 x 1.25 = 1.
        vnUtility::set_scaleFactor(1);
        vnUtility::set_scaleFactor(1 / vnUtility::CalculateHeightRow(0));
        vnScreen::SetAppWidth(6, false);
        vnScreen::SetAppHeight(10, false);
    }
    void TearDown() override {
        // The slots outlive the fixture, so they are emptied here for the next test. A test may
        // have emptied them already, so a second call has to be harmless.
        vnFactoryCreators::Uninstall();
        WidgetsTest::TearDown();
    }
};

} // namespace

TEST_F(FactoryChromeTest, TheAppAreaWidgetsTakeTheAppAreaAndTheirSetUp) {
    // Only the raw pointer is kept; the reference returned by the creator is gone at the end of
    // the statement. The widget therefore has to be kept alive by its scene object, not by the
    // caller.
    kplIGui3dTavTreeNavigatorProController* nav = vnFactory::CreateTreeNavigator().get();
    ASSERT_NE(nav, nullptr);
    ExpectNear({6, 10, 0}, nav->item()->size());
    EXPECT_EQ(nav->item()->layer(), kpl::Stage::Gui::System::mainLayerID());
    EXPECT_EQ(nav->currentNode(), nullptr);

    kplIGui3dTavMonitorProController* monitor = vnFactory::CreateMonitor().get();
    ASSERT_NE(monitor, nullptr);
    ExpectNear({6, 10, 0}, monitor->item()->size());

    kplIGui3dTavLoaderProController* loader = vnFactory::CreateLoader().get();
    ASSERT_NE(loader, nullptr);
    ExpectNear({6, 10, 0}, loader->item()->size());
    // Font and offset are fractions of the row height, 0.3 and 0.25 of it, and read as plain
    // numbers here because the row is 1.
    EXPECT_NEAR(loader->text()->fontSize(), 0.3f, 1e-4);
    ExpectNear({0.25f, 0, 0}, loader->text()->offset());

    kplIGui3dTavWebPageProController* page = vnFactory::CreateWebPage("_backWebPage").get();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->item()->name(), "_backWebPage");
    ExpectNear({6, 10, 0}, page->item()->size());
}

TEST_F(FactoryChromeTest, TheRecordingBarIsHalfARowHighAtTheBottomOfTheScreen) {
    kplIGui3dTavLogBarProController* bar = vnFactory::CreateLogBar().get();
    ASSERT_NE(bar, nullptr);
    ExpectNear({6, 0.5f, 0}, bar->item()->size());
    // The edge is read from the camera instead of written as a number, so the check holds for
    // whatever height the view has. The bar's lower bound must meet it, with the half row rising
    // above.
    const float bottom = kpl::Stage::Gui::System::mainCamera()->worldViewMin().y;
    EXPECT_NEAR(bar->item()->bounds().min().y, bottom, 1e-3);
    EXPECT_NEAR(bar->item()->bounds().center().x, 0, 1e-3);
}

TEST_F(FactoryChromeTest, TheGuiSystemsSharedLogBarIsAHiddenRecordingBar) {
    kplIGui3dTavLogBarProController* shared = kpl::Stage::Gui::System::logBar();
    // No creator is called here: the bar was made while SetUp started the GUI system. The cast
    // below looks behind the interface, so a substitute bar of another class would fail.
    ASSERT_NE(shared, nullptr);
    EXPECT_NE(dynamic_cast<kplGui3dTavLogBarProController*>(shared), nullptr);
    EXPECT_EQ(shared->item()->name(), "_logBar");
    EXPECT_FALSE(shared->item()->isActive());
    EXPECT_EQ(shared->text()->text(), "Recording...");
}

TEST_F(FactoryChromeTest, EmptySlotsThrowTheNullObjectError) {
    // Empties the slots while the GUI system is still running, which leaves the missing creator as
    // the reason for each throw below.
    vnFactoryCreators::Uninstall();
    EXPECT_THROW(vnFactory::CreateTreeNavigator(), kpl::kplException);
    EXPECT_THROW(vnFactory::CreateLogBar(), kpl::kplException);
    EXPECT_THROW(vnFactory::CreateLoader(), kpl::kplException);
    EXPECT_THROW(vnFactory::CreateWebPage("x"), kpl::kplException);
    EXPECT_THROW(vnFactory::CreateMonitor(), kpl::kplException);
}
