// The dynamic list row made by the widget factory: one selection event per change of the
// selection (its own event, with the row as sender), clearing without an event, timer
// mode taking the tap instead of opening the list, an unchanged hidden flag laying
// nothing out, and the disabled look.
#include "tests/app/factory/WeekTimerTestSupport.h"

#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "widgets/page/kplGui3dTavDynamicProController.h"

#include <gtest/gtest.h>

#include <vector>

using namespace weektimer_test;
using engine::Vector3;
using Dynamic = kplGui3dTavDynamicProController;

namespace {

class DynamicRowTest : public WeekTimerTest {
protected:
    // The three entries have the indices 0 to 2. The selection handler is attached after they are
    // added, so an event raised by AddItem would not be recorded.
    Dynamic& NewRow() {
        auto* row = dynamic_cast<Dynamic*>(vnFactory::CreateDynamic("dynamic").get());
        row->item()->transform()->set_position({-vnScreen::AppWidth() / 2, 0.8f, 0});
        for (const char* name : {"first", "second", "third"}) row->AddItem(name);
        row->onSelectionChangedCallback() += [this, row](kplIGui3dTavDynamicProController* sender) {
            EXPECT_EQ(sender, row);
            selections.push_back(sender->selectedItem());
        };
        row->onClickComponentCallback() += [this] { ++componentTaps; };
        Put(*row, EStyle::RowStyle, row->item()->size().x, vnUtility::CalculateHeightRow(0));
        return *row;
    }
    static kplIGui3dItem& Field(const Dynamic& row) { return *row.dropDown()->item(); }
    // The open list is not part of the row: it is one list held by F(), and its active state tells
    // whether it is showing.
    static bool ListOpen() { return F().m_dropdownList.get()->item()->isActive(); }

    std::vector<int> selections;
    int componentTaps = 0;
};

} // namespace

// Index 1 set twice is recorded once, and 7 is clamped to 2, so the record reads {1, 2}. Clearing
// moves the selection to -1 without telling the handler, so an owner that mirrors the selection
// has to update itself.
TEST_F(DynamicRowTest, EachChangeOfTheSelectionRaisesOneEventAndClearingNone) {
    Dynamic& row = NewRow();
    EXPECT_EQ("_dropDown", Field(row).name());
    EXPECT_EQ(kplGui3dDropDownProControllerEVisualItemsStyle::Normal, row.dropDown()->eVisualItemsStyle());
    row.set_selectedItem(1);
    row.set_selectedItem(1);
    EXPECT_EQ(selections, std::vector<int>{1});
    row.set_selectedItem(7); // clamped to the last entry
    EXPECT_EQ(selections, (std::vector<int>{1, 2}));
    row.ClearAllItems();
    EXPECT_EQ(-1, row.selectedItem());
    EXPECT_EQ(0, row.countItems());
    EXPECT_EQ(selections, (std::vector<int>{1, 2}));
    // With no entries even index 0 is out of range, which gives an empty optional and no failure.
    EXPECT_FALSE(row.GetItem(0).has_value());
}

TEST_F(DynamicRowTest, APickFromTheOpenListIsReportedAndTimerModeTakesTheTapInstead) {
    Dynamic& row = NewRow();
    Tap(Field(row));
    ASSERT_TRUE(ListOpen());
    const auto rows = F().m_dropdownList.get()->children();
    ASSERT_EQ(rows.size(), 3u);
    // The list's children follow the order of the entries, so child 1 is "second" and index 1 is
    // reported.
    Tap(*rows[1]->item());
    EXPECT_EQ(selections, std::vector<int>{1});
    EXPECT_FALSE(ListOpen());

    // From here the tap goes to the component callback. The list stays closed and the selection
    // record keeps its single entry.
    row.set_isTimerMode(true);
    Tap(Field(row));
    EXPECT_EQ(componentTaps, 1);
    EXPECT_FALSE(ListOpen());
    EXPECT_EQ(selections, std::vector<int>{1});
}

TEST_F(DynamicRowTest, AnUnchangedFlagLaysNothingOutAndADisabledFieldIsDimmed) {
    Dynamic& row = NewRow();
    kplIGui3dItem& field = Field(row);
    const Vector3 laidOut = field.size();
    // A deliberately wrong size serves as a marker. A layout would overwrite it, so it survives
    // the two unchanged flags and gives way to the laid-out width when IsDisable really changes.
    field.set_size({0.1f, 0.1f, 0});
    row.set_IsHide(false);
    row.set_IsDisable(false);
    EXPECT_NEAR(0.1f, field.size().x, 1e-6) << "no layout for an unchanged flag";
    row.set_IsDisable(true);
    EXPECT_NEAR(laidOut.x, field.size().x, 1e-5);
    EXPECT_NEAR(1 - kpl::Stage::Gui::System::skin()->disableFactor(), field.transparency(), 1e-5);
    EXPECT_FALSE(field.isInteractive());
    Tap(field);
    EXPECT_FALSE(ListOpen());
}
