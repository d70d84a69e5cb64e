// The factory's list containers and safe button on an app area of 6 x 10 with a row
// height of 1, under a main camera whose view runs from x = -3 to 3: sizes, places,
// names and the set-up each creator gives its widget.
#include "tests/widgets/WidgetsTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "core/kplException.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dScrollBarProController.h"
#include "widgets/containers/kplIGui3dTavListProController.h"
#include "widgets/containers/kplIGui3dTavMainListProController.h"
#include "widgets/containers/kplIGui3dTavRowListProController.h"
#include "widgets/containers/kplIGui3dTavSafeButtonProController.h"
#include "widgets/containers/kplIGui3dTavTabListProController.h"

using namespace widgets_test;
using engine::Vector3;

namespace {

// Checks x, y and z separately within 1e-4; a wrong component does not stop the other two from
// being reported.
void ExpectNear(const Vector3& expected, const Vector3& actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-4);
    EXPECT_NEAR(expected.y, actual.y, 1e-4);
    EXPECT_NEAR(expected.z, actual.z, 1e-4);
}

// Sets up a started GUI system, the factory's slots and fixed metrics, in that order. With a row
// of 1 and an app area of 6 x 10, the expected sizes can be read directly as row counts.
class FactoryContainersTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        engine::Screen::SetSize(1920, 640);
        StartPanels();
        // Installing after the start-up lets the factory's creators replace whatever that start-up
        // put into the same slots.
        vnFactoryCreators::Install();
        // Back to 1 first, so that the height read on the next line is the unscaled one; its
        // reciprocal then makes a row exactly one unit high.
        vnUtility::set_scaleFactor(1);
        vnUtility::set_scaleFactor(1 / vnUtility::CalculateHeightRow(0));
        vnScreen::SetAppWidth(6, false);
        vnScreen::SetAppHeight(10, false);
    }
    void TearDown() override {
        vnFactoryCreators::Uninstall();
        WidgetsTest::TearDown();
    }
};

TEST_F(FactoryContainersTest, TheTabListWaitsAboveTheViewRightOfTheMainListsBar) {
    // The positions below are absolute, so the left edge they are counted from is checked first,
    // and a different view stops the test here.
    ASSERT_NEAR(kpl::Stage::Gui::System::mainCamera()->worldViewMin().x, -3, 1e-4);
    kplIGui3dTavTabListProController* tabs = vnFactory::CreateTabList().get();
    ASSERT_NE(tabs, nullptr);
    kplIGui3dItem& item = *tabs->item();
    ExpectNear({5, 10, 0}, item.size());
    // One row is left free for the main list's bar: x is the left edge -3 plus 1, and the width of
    // 5 is the app area's 6 less that same 1. The y of 11 is well out of sight, as a view 6 wide
    // on a 1920 x 640 screen is only 2 high.
    EXPECT_NEAR(item.transform()->position().x, -2, 1e-4);
    EXPECT_NEAR(item.transform()->position().y, 11, 1e-4);
    EXPECT_EQ(item.name(), "tabList");
    EXPECT_EQ(item.layer(), kpl::Stage::Gui::System::mainLayerID());
    EXPECT_EQ(item.mesh()->texture(), nullptr);
    // The mesh colour is converted to 8-bit channels before comparing. With an alpha of 0 and no
    // texture the container paints nothing itself, and only its rows would show.
    EXPECT_EQ(engine::Color32(item.mesh()->color()), engine::Color32(0, 0, 0, 0));
    kplIGui3dListProController& list = *tabs->list();
    EXPECT_FALSE(list.horizontal());
    EXPECT_FALSE(list.scrollBar()->item()->isActive());
    EXPECT_FALSE(list.outline());
    EXPECT_TRUE(list.centerItems());
    EXPECT_TRUE(tabs->isHide());
}

TEST_F(FactoryContainersTest, TheOtherContainersTakeTheirNamesSizesAndModes) {
    kplIGui3dTavMainListProController* main = vnFactory::CreateMainList().get();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->item()->name(), "mainList");
    EXPECT_EQ(main->item()->layer(), kpl::Stage::Gui::System::mainLayerID());

    kplIGui3dTavRowListProController* rows = vnFactory::CreateRowList().get();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->item()->name(), "TavRowList");
    // The width is 6 less one row. The inner list checked next loses one row in height instead, 10
    // - 1 = 9.
    ExpectNear({5, 10, 0}, rows->item()->size());
    EXPECT_NEAR(rows->list()->item()->size().y, 9, 1e-4); // under the bar

    kplIGui3dTavListProController* panel = vnFactory::CreateTavList().get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->item()->name(), "TavList");
    ExpectNear({6, 10, 0}, panel->item()->size());

    kplIGui3dTavSafeButtonProController* safe = vnFactory::CreateSafeButton("safeButton").get();
    ASSERT_NE(safe, nullptr);
    EXPECT_EQ(safe->item()->name(), "safeButton");
    // Full app width and two rows high; its font stays at 0.3 of a single row.
    ExpectNear({6, 2, 0}, safe->item()->size());
    EXPECT_EQ(safe->mode(), ESafeButtonMode::Reload);
    EXPECT_NEAR(safe->text()->fontSize(), 0.3f, 1e-4);
}

TEST_F(FactoryContainersTest, EmptySlotsThrowTheNullObjectError) {
    // The teardown empties the slots once more after this, which must do no harm.
    vnFactoryCreators::Uninstall();
    EXPECT_THROW(vnFactory::CreateMainList(), kpl::kplException);
    EXPECT_THROW(vnFactory::CreateSafeButton("x"), kpl::kplException);
}

} // namespace
