// The factory's icon creators on the icon widget: the record the full creator builds
// (8-bit colours rounded half to even, sizes and offsets with z 0, a shared record for
// the record form), the widget's frame, and the null-object errors without a tile.
#include "tests/widgets/WidgetsTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "core/kplException.h"
#include "engine/Component.h"
#include "engine/render/Texture2D.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "widgets/page/kplIGui3dTavIconProController.h"

#include <memory>
#include <string>

using namespace widgets_test;
using engine::Color32;
using engine::Vector3;

namespace {

// Checks what the three forms of the icon creator hand to the icon widget, on started panels with
// the factory's creators installed. The app width of 6 set here is the width the full form's
// widget is expected to take. The last test swaps the tile for an empty one after SetUp, and
// TearDown uninstalls the creators before the base fixture goes.
class FactoryIconTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        StartPanels();
        vnFactoryCreators::Install();
        vnScreen::SetAppWidth(6, false);
    }
    void TearDown() override {
        vnFactoryCreators::Uninstall();
        WidgetsTest::TearDown();
    }
};

TEST_F(FactoryIconTest, FullCreatorBuildsTheRecordWithByteColoursAndFlatSizes) {
    auto normal = std::make_shared<engine::Texture2D>(2, 2);
    // The arguments run as picture, size, offset and colour for the normal state, the same four
    // for the selected state, then the id.
    kplIGui3dTavIconProController* icon =
        vnFactory::CreateIcon("lamp", normal, {0.25f, 0.5f}, {0.75f, 0.125f}, {1.2f, -0.1f, 0.5f, 1}, nullptr, {1, 2},
                              {3, 4}, {0.5f / 255 * 3, 1, 0, 0.5f}, 42)
            .get();
    ASSERT_NE(nullptr, icon);
    ASSERT_NE(nullptr, icon->icon());
    const IconModel& r = *icon->icon();
    // 1.2 clamps to 255, -0.1 to 0, 127.5 rounds to the even 128; 1.5 rounds to 2
    EXPECT_EQ(Color32(255, 0, 128, 255), r.IconTextureColor());
    // The red part is written as 1.5/255, so scaling by 255 lands on the tie 1.5; the alpha of 0.5
    // gives the tie 127.5 and becomes 128.
    EXPECT_EQ(Color32(2, 255, 0, 128), r.IconSelectedTextureColor());
    EXPECT_EQ(normal, r.Icon());
    // A missing selected picture stays null and does not fall back to the normal one, while its
    // size, offset and colour are still stored.
    EXPECT_EQ(nullptr, r.IconSelected());
    EXPECT_EQ(Vector3(0.25f, 0.5f, 0), r.IconTextureSize());
    EXPECT_EQ(Vector3(0.75f, 0.125f, 0), r.IconTextureOffset());
    EXPECT_EQ(Vector3(1, 2, 0), r.IconSelectedTextureSize());
    EXPECT_EQ(Vector3(3, 4, 0), r.IconSelectedTextureOffset());
    // The full form has no parameters for these fields, so the record must show its defaults.
    EXPECT_EQ("", r.text());
    EXPECT_FALSE(r.isSwitch());
    EXPECT_FALSE(r.switchValue());
    EXPECT_FLOAT_EQ(-1, r.repeattime());
    EXPECT_EQ(EEditMode::Normal, r.editMode());

    // the widget's frame: (W, 1.8 R), font 0.3 R, a clear untextured background
    const float row = RowH();
    EXPECT_EQ(42, icon->iconID());
    EXPECT_EQ("lamp", icon->item()->name());
    EXPECT_NEAR(6, icon->item()->size().x, 1e-5f);
    EXPECT_NEAR(1.8f * row, icon->item()->size().y, 1e-5f);
    EXPECT_NEAR(0.3f * row, icon->text()->fontSize(), 1e-5f);
    EXPECT_EQ(nullptr, icon->item()->mesh()->texture());
    EXPECT_EQ(engine::Color(0, 0, 0, 0), icon->item()->mesh()->color());
    EXPECT_EQ(kpl::Stage::Gui::System::mainLayerID(), icon->item()->layer());
    // laid out once: the icon box is placed and shows the normal picture
    EXPECT_GT(icon->content()->item()->size().x, 0);
    EXPECT_EQ(normal, icon->content()->item()->mesh()->texture());
}

TEST_F(FactoryIconTest, RecordFormSharesTheCallersRecordAndBareFormOnlyCentres) {
    auto record = std::make_shared<IconModel>();
    kplIGui3dTavIconProController* icon = vnFactory::CreateIcon("shared", record, 3).get();
    ASSERT_NE(nullptr, icon);
    // This compares pointers, not contents: the icon holds the caller's own record rather than a
    // copy.
    EXPECT_EQ(record, icon->icon());
    EXPECT_EQ(3, icon->iconID());

    kplIGui3dTavIconProController* bare = vnFactory::CreateIcon("bare").get();
    ASSERT_NE(nullptr, bare);
    // The bare form keeps a 1 by 1 size instead of the app width by 1.8 rows, and it still has a
    // record, though one without a picture.
    EXPECT_EQ(Vector3(1, 1, 0), bare->item()->size());
    EXPECT_EQ(nullptr, bare->icon()->Icon());
    EXPECT_EQ(0, bare->iconID());
    EXPECT_EQ("bare", bare->item()->name());
}

TEST_F(FactoryIconTest, WithoutAnIconTileTheCreatorsThrowTheNullObjectError) {
    // An empty tile replaces the one installed in SetUp, so each creator form has nothing to build
    // from.
    vnFactoryCreators::InstallIconTile({});
    const std::size_t before = world->objects().size();
    for (int form = 0; form < 3; ++form) {
        SCOPED_TRACE(form);
        try {
            // One form runs per pass: 0 is the full one, 1 the record form, 2 the bare one.
            // Reaching the failure line below means that form did not throw.
            if (form == 0) vnFactory::CreateIcon("x", nullptr, {}, {}, {}, nullptr, {}, {}, {}, 0);
            if (form == 1) vnFactory::CreateIcon("x", std::make_shared<IconModel>(), 0);
            if (form == 2) vnFactory::CreateIcon("x");
            ADD_FAILURE() << "no error";
        } catch (const kpl::kplException& e) {
            EXPECT_EQ(kpl::EError::InvalidPointer, e.errorNumber());
        }
    }
    // The count must be unchanged after three failures: a creator that throws may not leave a
    // half-built object in the world.
    EXPECT_EQ(before, world->objects().size());
}

} // namespace
