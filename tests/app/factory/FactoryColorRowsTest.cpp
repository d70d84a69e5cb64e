// The factory's creators of the value rows of this folder: each row is made in its size
// class (a row, or a double row for the colour lights), centred, on the main layer, with
// the row font and its feedback bar hidden, named; once uninstalled the slots throw.
#include "tests/widgets/WidgetsTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "core/kplException.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "widgets/values/kplIGui3dTavRowDropDownProController.h"
#include "widgets/values/kplIGui3dTavRowHUEProController.h"
#include "widgets/values/kplIGui3dTavRowRGBProController.h"
#include "widgets/values/kplIGui3dTavRowSeekerProController.h"

#include <functional>
#include <string>
#include <vector>

using namespace widgets_test;
using engine::Vector3;

namespace {

class FactoryColorRowsTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        vnFactoryCreators::Install();
    }
    void TearDown() override {
        vnFactoryCreators::Uninstall();
        WidgetsTest::TearDown();
    }
    // An app area 6 wide and a row height of 0.7.
    static void Metrics() {
        vnUtility::set_scaleFactor(1);
        vnUtility::set_scaleFactor(0.7f / vnUtility::CalculateHeightRow(0));
        vnScreen::SetAppWidth(6, false);
        vnScreen::SetAppHeight(8, false);
    }
};

struct Made {
    kplIGui3dBaseController* widget;
    bool feedbackBarVisible;
};

} // namespace

TEST_F(FactoryColorRowsTest, ValueRowsAreMadeInTheirSizeClassWithTheRowTextAndNoFeedbackBar) {
    StartPanels();
    Metrics();
    struct Case {
        const char* name;
        std::function<Made()> create;
        float rows;
    };
    const std::vector<Case> cases = {
        {"rgb",
         [] {
             auto* r = vnFactory::CreateRGBRow("rgb").get();
             return Made{r, r->isFeedbackBarVisible()};
         },
         2},
        {"hue",
         [] {
             auto* r = vnFactory::CreateHUERow("hue").get();
             return Made{r, r->isFeedbackBarVisible()};
         },
         2},
        {"seeker",
         [] {
             auto* r = vnFactory::CreateSeeker("seeker").get();
             return Made{r, r->isFeedbackBarVisible()};
         },
         1},
        {"dropdown",
         [] {
             auto* r = vnFactory::CreateDropDown("dropdown").get();
             return Made{r, r->isFeedbackBarVisible()};
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Made made = c.create();
        kplIGui3dBaseController* w = made.widget;
        ASSERT_NE(nullptr, w);
        kplIGui3dItem* item = w->item();
        EXPECT_NEAR(6 - 0.7f + 0.175f, item->size().x, 1e-4);
        EXPECT_NEAR(c.rows * 0.7f, item->size().y, 1e-4);
        EXPECT_EQ(kpl::Stage::Gui::System::mainLayerID(), item->layer());
        EXPECT_EQ(c.name, item->name());
        EXPECT_FALSE(made.feedbackBarVisible);
        EXPECT_NEAR(0.3f * 0.7f, w->text()->fontSize(), 1e-4);
        // centred on the screen
        EXPECT_NEAR(0, item->bounds().center().x, 1e-3);
        item->gameObject()->Destroy();
    }
    Frames(1);

    vnFactoryCreators::Uninstall();
    EXPECT_THROW(vnFactory::CreateRGBRow("rgb"), kpl::kplException);
    EXPECT_THROW(vnFactory::CreateHUERow("hue"), kpl::kplException);
    EXPECT_THROW(vnFactory::CreateSeeker("seeker"), kpl::kplException);
    EXPECT_THROW(vnFactory::CreateDropDown("dropdown"), kpl::kplException);
}
