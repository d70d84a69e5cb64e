// The plain item through the GUI system's creator: its two buttons placed on the tile
// and moved with it, taps on the tile reaching the main button, and its transparency
// passed to text and buttons.
#include "tests/widgets/rows/CommandRowTestSupport.h"

#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "widgets/page/kplGui3dTavItemPro.h"

using namespace widgets_test;
using engine::Vector3;

namespace {

// Makes a fresh item for each test by its creator name, so SetUp installs the creator before
// NewItem asks for it, and TearDown withdraws it before the base fixture goes down. NewItem
// returns a tile already laid out at 2 x 1; the tests then act on that tile alone and read the
// result from its text and two buttons.
class PlainItemTest : public CommandRowFixture<WidgetsTest> {
protected:
    void SetUp() override {
        CommandRowFixture<WidgetsTest>::SetUp();
        StartPanels();
        kplGui3dTavItemPro::InstallCreator();
    }
    void TearDown() override {
        kplGui3dTavItemPro::InstallCreator(false);
        CommandRowFixture<WidgetsTest>::TearDown();
    }
    kplIGui3dTavItemProController& NewItem() {
        auto* item =
            dynamic_cast<kplIGui3dTavItemProController*>(kplGui3dSystem::Create3d("Create3dTavItemPro").controller);
        EXPECT_NE(nullptr, item);
        item->item()->set_layer(kpl::Stage::Gui::System::mainLayerID());
        Place(*item->item(), -1, 0.5f, 2, 1);
        item->Update();
        return *item;
    }
    static Vector3 Local(kplIGui3dButtonProController* b) { return b->item()->transform()->localPosition(); }
};

} // namespace

TEST_F(PlainItemTest, TheButtonsCoverTheTileAndItsTopRightCornerAndFollowItsSize) {
    kplIGui3dTavItemProController& item = NewItem();
    kplIGui3dButtonProController* main = item.mainButton();
    kplIGui3dButtonProController* corner = item.timerNotificationButton();
    EXPECT_EQ(Vector3(2, 1, 0), main->item()->size());
    // A quarter of the tile each way, 2 / 4 by 1 / 4; its left edge at 2 - 0.5 = 1.5 makes it end
    // flush with the tile's right edge.
    EXPECT_EQ(Vector3(0.5f, 0.25f, 0), corner->item()->size());
    EXPECT_FLOAT_EQ(1.5f, Local(corner).x);
    EXPECT_FLOAT_EQ(0, Local(corner).y);
    EXPECT_LT(Local(corner).z, Local(main).z) << "the corner button is in front";
    EXPECT_EQ(0, main->item()->mesh()->color().a) << "the tile and its text show through the main button";
    EXPECT_FALSE(item.item()->isInteractive());
    EXPECT_FALSE(corner->item()->isInteractive());

    // No Update() follows, so the size change alone must lay out the parts again: the corner
    // becomes 3 / 4 by 2 / 4 and starts at 3 - 0.75 = 2.25.
    item.item()->set_size({3, 2, 0});
    EXPECT_EQ(Vector3(3, 2, 0), main->item()->size());
    EXPECT_EQ(Vector3(0.75f, 0.5f, 0), corner->item()->size());
    EXPECT_FLOAT_EQ(2.25f, Local(corner).x);
    EXPECT_EQ(Vector3(3, 2, 0), item.text()->containerSize());
}

TEST_F(PlainItemTest, TapsReachTheMainButtonAndTransparencyReachesEveryPart) {
    kplIGui3dTavItemProController& item = NewItem();
    int taps = 0;
    item.mainButton()->onClickedCallback() += [&](kplIGui3dButtonProController*) { ++taps; };
    Frames(1);
    // The click aims at the tile, which is not interactive itself, so the count shows that the
    // main button over it took the tap exactly once.
    Script(At(1) + " click " + Px(*item.item()) + "\n");
    Frames(3);
    EXPECT_EQ(1, taps);

    // Transparency runs opposite to alpha: 1 is fully faded out.
    item.item()->set_transparency(1);
    EXPECT_FLOAT_EQ(1, item.text()->transparency());
    EXPECT_FLOAT_EQ(1, item.mainButton()->item()->transparency());
    EXPECT_FLOAT_EQ(1, item.timerNotificationButton()->item()->transparency());
}
