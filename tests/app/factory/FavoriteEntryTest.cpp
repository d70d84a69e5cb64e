// The favourite entry row made by the widget factory holding a live switch row: the held
// row's size, depth, layer and transparency following the entry, setOptionIcon only
// laying out, a second held row, the id, and a hidden entry's row neither shown nor tapped.
#include "tests/app/factory/WeekTimerTestSupport.h"

#include "toolkit/core/kplIGui3dMesh.h"
#include "widgets/events/kplGui3dFavoriteEventSummaryProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplGui3dTavRowSwitchProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"

#include <gtest/gtest.h>

using namespace weektimer_test;
using engine::Vector3;
using Entry = kplGui3dFavoriteEventSummaryProController;

namespace {

class FavoriteEntryTest : public WeekTimerTest {
protected:
    // Puts the entry at the left of the app area: items are placed by their top-left corner, so an
    // x of minus half the app width is the left edge. The empty string is the id the first test
    // reads back.
    Entry& NewEntry() {
        auto* entry = dynamic_cast<Entry*>(vnFactory::CreateFavoriteEventSummary("").get());
        entry->item()->transform()->set_position({-vnScreen::AppWidth() / 2, 0.8f, 0});
        return *entry;
    }
    // The label is given twice: the factory call makes the row with it, and set_label writes it on
    // the base row. The interface is enough for AddComponent; the tap test casts down to reach the
    // inner switch.
    static kplIGui3dTavRowSwitchProController* NewSwitch(const char* label) {
        auto* row = vnFactory::CreateSwitch(label).get();
        row->baseItemRow()->set_label(label);
        row->item()->set_eVisualStyle(EStyle::RowStyle);
        return row;
    }
    static float R() { return vnUtility::CalculateHeightRow(0); }
};

} // namespace

TEST_F(FavoriteEntryTest, AnEntryWithoutARowShowsOnlyItsBaseRowAndKeepsItsId) {
    Entry& entry = NewEntry();
    EXPECT_EQ(entry.id(), "");
    entry.set_id("node-17");
    EXPECT_EQ(entry.id(), "node-17");
    EXPECT_EQ(entry.heldWidget(), nullptr);
    // Counted before the calls below, so a child added by the size, transparency, icon or update
    // path while no row is held would show as a difference.
    const std::size_t children = entry.item()->transform()->childCount();
    entry.item()->set_size({vnScreen::AppWidth(), 2 * R(), 0});
    entry.item()->set_transparency(0.3f);
    entry.setOptionIcon(IconModel::DeleteIcon());
    entry.Update();
    EXPECT_EQ(entry.item()->transform()->childCount(), children) << "nothing added";
    EXPECT_EQ(entry.text()->text(), "") << "the label stays empty";
}

TEST_F(FavoriteEntryTest, TheHeldRowFollowsTheEntrysSizeLayerAndTransparency) {
    Entry& entry = NewEntry();
    kplIGui3dTavRowSwitchProController* light = NewSwitch("Hall light");
    entry.AddComponent(light);
    kplIGui3dItem& held = *light->item();
    EXPECT_EQ(held.transform()->parent(), entry.item()->transform());
    EXPECT_EQ(held.size(), entry.item()->size());
    // A small negative z keeps the row just in front of the entry, and the size change below must
    // not lose it.
    EXPECT_NEAR(held.transform()->localPosition().z, -0.001f, 1e-7f);
    EXPECT_TRUE(held.mesh()->isEmpty()) << "the entry's background shows behind it";
    EXPECT_TRUE(held.isInteractive()) << "the row stays live";

    // No Update follows: the held row has to take the new size within the setter itself, as it
    // does the transparency and the layer below.
    entry.item()->set_size({vnScreen::AppWidth(), 2 * R(), 0});
    EXPECT_NEAR(held.size().y, 2 * R(), 1e-5f);
    EXPECT_NEAR(held.transform()->localPosition().z, -0.001f, 1e-7f);
    EXPECT_EQ(held.transform()->localPosition().x, 0);

    entry.item()->set_transparency(0.25f);
    EXPECT_EQ(held.transparency(), 0.25f);
    const int layer = kpl::Stage::Gui::System::mainLayerID() + 1;
    entry.item()->set_layer(layer);
    EXPECT_EQ(held.layer(), layer);

    // setOptionIcon: none changes nothing, an icon only lays out again
    held.set_size({0.3f, 0.3f, 0});
    // The held row was shrunk to 0.3 by 0.3 by hand to make a layout visible: no icon leaves that
    // size, an icon brings back the entry's app width by two rows.
    entry.setOptionIcon(std::nullopt);
    EXPECT_EQ(held.size(), Vector3(0.3f, 0.3f, 0));
    entry.setOptionIcon(IconModel::DeleteIcon());
    EXPECT_EQ(held.size(), entry.item()->size());

    // a second row becomes the held one; the first stays a child and is no longer sized
    kplIGui3dTavRowSwitchProController* fan = NewSwitch("Fan");
    entry.AddComponent(fan);
    EXPECT_EQ(entry.heldWidget(), fan);
    // The entry shrinks to one row: the fan follows it, while the first row keeps the two-row
    // height of the earlier layout.
    entry.item()->set_size({vnScreen::AppWidth(), R(), 0});
    EXPECT_EQ(fan->item()->size(), entry.item()->size());
    EXPECT_NEAR(held.size().y, 2 * R(), 1e-5f);
    EXPECT_EQ(held.transform()->parent(), entry.item()->transform());
}

TEST_F(FavoriteEntryTest, ATapReachesTheHeldRowUnlessTheEntryIsHidden) {
    Entry& entry = NewEntry();
    kplIGui3dTavRowSwitchProController* light = NewSwitch("Hall light");
    entry.AddComponent(light);
    entry.Update();
    auto* row = dynamic_cast<kplGui3dTavRowSwitchProController*>(light);
    ASSERT_NE(row, nullptr);
    int clicks = 0;
    light->onValueChangeCallback() += [&](kplIGui3dTavRowSwitchProController*) { ++clicks; };
    Tap(*row->component()->item());
    EXPECT_EQ(clicks, 1) << "the held row is live";
    // The flag is set on the entry's own base row, and its effect on the held row is read after an
    // Update.
    entry.baseItemRow()->set_IsHide(true);
    entry.Update();
    EXPECT_FALSE(light->item()->isActive());
    // The same spot as the first tap, so a count still at 1 means the hidden row took no input.
    Tap(*row->component()->item());
    EXPECT_EQ(clicks, 1);
    entry.baseItemRow()->set_IsHide(false);
    entry.Update();
    EXPECT_TRUE(light->item()->isActive());
    Tap(*row->component()->item());
    EXPECT_EQ(clicks, 2);
}
