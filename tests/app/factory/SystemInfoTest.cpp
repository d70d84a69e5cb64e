// The system-information panel made by the widget factory: its list follows the panel's
// size just in front of it, rows stack in the order they are added, Update lays out the
// list alone, the label starts empty, and an owner that assigns its own screen, layer and
// transparency handlers replaces the panel's while the size handler stays.
#include "tests/app/factory/EntryTestSupport.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "widgets/entry/kplGui3dTavSystemInfoProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowProController.h"

#include <string>
#include <vector>

using namespace entry_test;
using engine::Vector3;

namespace {

// Tests that build one system-information panel apiece through the factory and read the state of
// its child list and base row. NewPanel keeps the factory's reference in m_panel, so the plain
// reference it returns stays usable for the whole test. Begin follows the base SetUp, and both run
// before a test body asks for a panel. ExpectListCovers is the shared yardstick: tests disturb a
// size or a handler, then use it to see whether the list was laid out again.
class SystemInfoTest : public EntryTest {
protected:
    void SetUp() override {
        EntryTest::SetUp();
        Begin();
    }
    kplGui3dTavSystemInfoProController& NewPanel() {
        m_panel = vnFactory::CreateSystemInfo();
        return *dynamic_cast<kplGui3dTavSystemInfoProController*>(m_panel.get());
    }
    // The list is a child of the panel, yet its local z is derived from the panel's own local z:
    // with the panel at 0 the list sits at -0.001. The expected size has z 0 whatever z the caller
    // passes.
    static void ExpectListCovers(const kplGui3dTavSystemInfoProController& panel, const Vector3& size) {
        const kplIGui3dItem* list = panel.list()->item();
        EXPECT_EQ((Vector3{size.x, size.y, 0}), list->size());
        const float z = panel.item()->transform()->localPosition().z;
        EXPECT_EQ((Vector3{0, 0, z - 0.001f}), list->transform()->localPosition());
    }

    kplControllerRef<kplIGui3dTavSystemInfoProController> m_panel;
};

} // namespace

TEST_F(SystemInfoTest, TheListCoversThePanelJustInFrontAndTheLabelStartsEmpty) {
    auto& panel = NewPanel();
    EXPECT_EQ("systemInfo", panel.item()->name());
    EXPECT_EQ("", panel.text()->text());
    EXPECT_EQ("", panel.baseItemRow()->label());
    ASSERT_NE(nullptr, panel.list());
    EXPECT_EQ("list", panel.list()->item()->name());
    EXPECT_EQ(panel.item()->transform(), panel.list()->item()->transform()->parent());
    EXPECT_FALSE(panel.list()->horizontal());
    EXPECT_FALSE(panel.list()->outline());
    ExpectListCovers(panel, panel.item()->size());

    // No Update call here: the size change alone has to lay the list out again.
    panel.item()->set_size({4, 7, 0});
    ExpectListCovers(panel, {4, 7, 0});
}

TEST_F(SystemInfoTest, RowsStackInTheOrderTheyAreAdded) {
    auto& panel = NewPanel();
    const float W = panel.item()->size().x;
    std::vector<kplIGui3dBaseController*> rows;
    for (const char* name : {"first", "second", "third"}) {
        // Each row gets its size and its own layout before it is added, because the stacking check
        // below reads real row heights.
        kplIGui3dTavRowProController* row = vnFactory::CreateRow(name).get();
        row->item()->set_size({W, RowH(), 0});
        row->Update();
        panel.AddInfoItem(row);
        rows.push_back(row);
    }
    // A null item must be ignored: the list still holds exactly the three rows, in order.
    panel.AddInfoItem(nullptr);
    EXPECT_EQ(rows, panel.list()->children());
    // Starts at 1 so that each row has a predecessor. Y grows upwards, so the lower edge of row 0
    // must meet the upper edge of row 1.
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_NEAR(rows[i - 1]->item()->bounds().min().y, rows[i]->item()->bounds().max().y, 1e-4)
            << rows[i]->item()->name() << " right below the one before";
}

TEST_F(SystemInfoTest, UpdateLaysOutTheListAloneAndTheBaseRowWaitsForASizeChange) {
    auto& panel = NewPanel();
    kplIGui3dMeshText* label = panel.baseItemRow()->text();
    engine::Transform& labelT = label->gameObject()->transform();
    const Vector3 laidOut = labelT.localPosition();
    // Moves the label to a spot no layout would choose, so any later layout of the base row shows
    // up as a changed position.
    labelT.set_localPosition({9, 9, laidOut.z});
    // Spoils the list's size on purpose; otherwise the check after Update would pass even if
    // Update did nothing.
    panel.list()->item()->set_size({1, 1, 0});
    panel.Update();
    ExpectListCovers(panel, panel.item()->size());
    EXPECT_EQ((Vector3{9, 9, laidOut.z}), labelT.localPosition()) << "Update leaves the base row";
    panel.item()->set_size({2, 3, 0});
    EXPECT_NE(9, labelT.localPosition().x) << "a size change lays the base row out again";
}

TEST_F(SystemInfoTest, AnOwnersScreenLayerAndTransparencyHandlersReplaceThePanelsAndTheSizeHandlerStays) {
    auto& panel = NewPanel();
    kplIGui3dItem* item = panel.item();
    kplIGui3dItem* list = panel.list()->item();
    // the panel's own handlers first
    item->set_layer(5);
    EXPECT_EQ(5, list->layer());
    item->set_transparency(0.25f);
    EXPECT_FLOAT_EQ(0.25f, list->transparency());

    std::vector<std::string> calls;
    // Set replaces the handler in place, unlike +=, which adds one. From here on the panel's own
    // three handlers no longer run.
    item->onScreenChangedCallback().Set([&](float, float) { calls.push_back("screen"); });
    item->onLayerChangedCallback().Set([&](engine::SceneObject*, int) { calls.push_back("layer"); });
    item->onTransparencyCallback().Set([&](float) { calls.push_back("transparency"); });
    // Gives the list a size that differs from the panel's, so a surviving screen handler would
    // betray itself by resizing it.
    list->set_size({1, 1, 0});
    item->onScreenChangedCallback()(1, 1);
    EXPECT_EQ((Vector3{1, 1, 0}), list->size()) << "the panel's screen handler is gone";
    item->set_layer(6);
    // The list keeps 5 from the first half of the test, since nothing passes the item's new layer
    // on to it.
    EXPECT_EQ(5, list->layer());
    item->set_transparency(0.5f);
    EXPECT_FLOAT_EQ(0.25f, list->transparency());
    EXPECT_EQ((std::vector<std::string>{"screen", "layer", "transparency"}), calls);

    // The size callback was never replaced, so the list goes from 1 by 1 to the new panel size.
    item->set_size({3, 4, 0});
    ExpectListCovers(panel, {3, 4, 0});
}
