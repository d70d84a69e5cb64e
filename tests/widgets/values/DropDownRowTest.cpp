// The drop-down row: the selection (clamped, one event per change, none for the same
// index or after ClearAllItems), read-only and timer mode taking the taps through the over
// button, only-text mode removing the background for good, the icon and summary tiles,
// and the disabled and hidden looks.
#include "tests/widgets/rows/CommandRowTestSupport.h"

#include "toolkit/core/kplIGui3dListProController.h"
#include "widgets/values/kplGui3dTavRowDropDownPro.h"

#include <vector>

using namespace widgets_test;
using EStyle = kplGui3dItemEVisualStyle;

namespace {

// Makes rows of three entries and records what they raise. The records belong to the fixture and
// not to a row, so a test with several rows gathers all their events in the same places and clears
// selections itself where it needs a fresh start.
class DropDownRowTest : public CommandRowFixture<WidgetsTest> {
protected:
    kplGui3dTavRowDropDownProController& NewRow(EStyle style = EStyle::RowStyle, float W = 1.2f, float H = 0.25f) {
        auto& shell = MakeRow<kplGui3dTavRowDropDownPro>("dropDownRow", W, H, style, -0.6f, 0.5f);
        auto& row = shell.controller();
        row.AddItem("Low");
        row.AddItem("Medium", engine::Color(1, 0, 0, 1));
        row.AddItem("High");
        // The callbacks are attached before anything is selected, so selections holds every change
        // from the start. A new row has no selection, which reads as -1.
        row.onSelectionChangedCallback() +=
            [this](kplIGui3dTavRowDropDownProController* r) { selections.push_back(r->selectedItem()); };
        row.onClickComponentCallback() += [this] { ++componentTaps; };
        row.Update();
        return row;
    }
    // The open list is one object held by the GUI system and not a part of the row, so this tells
    // whether any drop-down is open.
    static bool ListOpen() { return F().m_dropdownList.get()->item()->isActive(); }
    static kplIGui3dItem& Field(kplGui3dTavRowDropDownProController& row) { return *row.dropDown()->item(); }
    // The click is aimed at the field in every mode. When the over button lies in front of it, the
    // same click lands on that button, which is how the read-only and timer cases reach it.
    void Tap(kplGui3dTavRowDropDownProController& row) {
        Script(At(1) + " click " + Px(Field(row)) + "\n");
        Frames(3);
    }
    void CloseList() {
        kpl::Stage::Gui::System::HideDropDown();
        Frames(1);
    }

    std::vector<int> selections;
    int componentTaps = 0;
};

} // namespace

TEST_F(DropDownRowTest, TheSelectionIsClampedAndRaisesOneEventPerChange) {
    StartPanels();
    auto& row = NewRow();
    EXPECT_EQ(-1, row.selectedItem());
    EXPECT_EQ(3, row.countItems());

    struct Case {
        int set;
        int selected;
        std::vector<int> events;
    };
    // The cases run in order on one row, each starting from the selection the one before left. The
    // index is clamped before it is compared: 7 becomes 2 and raises an event, and 2 is then no
    // change.
    const std::vector<Case> cases{
        {7, 2, {2}},    // beyond the entries: the last one
        {2, 2, {}},     // the same index again: nothing
        {1, 1, {1}},    // another one: one event
        {-4, -1, {-1}}, // negative: none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        selections.clear();
        row.set_selectedItem(c.set);
        EXPECT_EQ(c.selected, row.selectedItem());
        EXPECT_EQ(c.events, selections);
    }

    row.set_selectedItem(1);
    selections.clear();
    // Clearing drops the selection from 1 to -1 without an event, and adding entries afterwards
    // selects nothing by itself.
    row.ClearAllItems();
    row.AddItem("On");
    row.AddItem("Off");
    EXPECT_EQ(-1, row.selectedItem());
    EXPECT_TRUE(selections.empty());
    EXPECT_EQ("Off", row.GetItem(1)->name);
    // Only two entries are left, so index 2 is one past the end. GetItem answers an index out of
    // range with no value.
    EXPECT_FALSE(row.GetItem(2).has_value());
    EXPECT_FALSE(row.GetItem(-1).has_value());
    row.ClearAllItems();
    row.set_selectedItem(3); // an empty row selects none
    EXPECT_EQ(-1, row.selectedItem());
    EXPECT_TRUE(selections.empty());
}

TEST_F(DropDownRowTest, ATapOpensTheListAndAPickRaisesTheRowsEvent) {
    StartPanels();
    auto& row = NewRow();
    Frames(1);
    Tap(row);
    ASSERT_TRUE(ListOpen());
    // The list's rows are read only once it is open. They follow the order of the entries, so
    // rows[1] is Medium and picking it must report index 1.
    const auto rows = F().m_dropdownList.get()->children();
    ASSERT_EQ(3u, rows.size());
    Script(At(1) + " click " + Px(*rows[1]->item()) + "\n");
    Frames(4);
    EXPECT_EQ(std::vector<int>{1}, selections);
    EXPECT_EQ(1, row.selectedItem());
    EXPECT_FALSE(ListOpen());
    // In the normal mode a tap opens the list and does not count as a click on the component.
    EXPECT_EQ(0, componentTaps);

    // a row destroyed while its list is open closes the list
    Tap(row);
    ASSERT_TRUE(ListOpen());
    row.item()->gameObject()->Destroy();
    Frames(1);
    EXPECT_FALSE(ListOpen());
}

// Read-only works by swapping who takes the tap: the field stops being interactive and the over
// button starts. The button then raises nothing, neither a selection nor a component click.
TEST_F(DropDownRowTest, AReadOnlyRowSwallowsTapsAndHidesItsArrow) {
    StartPanels();
    auto& row = NewRow();
    Frames(1);
    row.set_isReadOnly(true);
    row.Update();
    EXPECT_FALSE(row.dropDown()->Arrow()->item()->isActive());
    EXPECT_FALSE(Field(row).isInteractive());
    EXPECT_TRUE(row.overButton()->item()->isInteractive());
    Tap(row);
    EXPECT_FALSE(ListOpen());
    EXPECT_EQ(0, componentTaps);
    EXPECT_TRUE(selections.empty());
    // DisableAllInteraction is ignored while read-only
    row.DisableAllInteraction(true);
    EXPECT_FALSE(row.disableAllInteraction());
}

// Timer mode also sends the tap to the over button, but here it raises the component click. After
// the mode ends the count must stay at 2 while the list opens, which shows that the button no
// longer takes the tap.
TEST_F(DropDownRowTest, TimerModeTapsRaiseOnlyTheComponentClickAndAfterwardsTheListOpensAgain) {
    StartPanels();
    auto& row = NewRow();
    Frames(1);
    row.set_isTimerMode(true);
    Tap(row);
    EXPECT_EQ(1, componentTaps);
    EXPECT_FALSE(ListOpen());
    row.Update(); // a layout in timer mode keeps the over button in front
    Tap(row);
    EXPECT_EQ(2, componentTaps);
    EXPECT_FALSE(ListOpen());

    row.set_isTimerMode(false);
    Tap(row);
    EXPECT_EQ(2, componentTaps);
    EXPECT_TRUE(ListOpen());
    CloseList();
}

// While the mode is on, the label stands in for the field and follows the selection, from Medium
// to High. Leaving it empties and hides the label and brings the field back.
TEST_F(DropDownRowTest, OnlyTextShowsTheNameAndRemovesTheBackgroundForGood) {
    StartPanels();
    auto& row = NewRow();
    row.set_selectedItem(1);
    row.set_isOnlyText(true);
    EXPECT_EQ("Medium", row.onlyTextLabel()->textValue());
    EXPECT_TRUE(row.onlyTextLabel()->item()->isActive());
    EXPECT_FALSE(Field(row).isActive());
    EXPECT_TRUE(row.baseItemRow()->withoutBackground());
    row.set_selectedItem(2);
    EXPECT_EQ("High", row.onlyTextLabel()->textValue());

    row.set_isOnlyText(false);
    EXPECT_EQ("", row.onlyTextLabel()->textValue());
    EXPECT_FALSE(row.onlyTextLabel()->item()->isActive());
    EXPECT_TRUE(Field(row).isActive());
    EXPECT_TRUE(row.baseItemRow()->withoutBackground()); // the background stays off
}

TEST_F(DropDownRowTest, TheTilesPlaceTheFieldAsASquareOrAsAWideBox) {
    StartPanels();
    const float W = 0.6f, H = 0.3f;
    auto& tile = NewRow(EStyle::IconStyle, W, H);
    kplIGui3dItem& field = Field(tile);
    // The icon tile's field is a square of the tile's height, centred across its width: with 0.6
    // by 0.3 it is 0.3 wide and starts at (0.6 - 0.3) / 2 = 0.15.
    EXPECT_FLOAT_EQ(H, field.size().x);
    EXPECT_FLOAT_EQ(H, field.size().y);
    EXPECT_NEAR((W - H) / 2, field.transform()->localPosition().x, 1e-6);
    EXPECT_FALSE(tile.dropDown()->Arrow()->item()->isActive());
    // The field's own face has zero alpha, so it is not seen although the field is still there.
    EXPECT_FLOAT_EQ(0, field.mesh()->color().a);
    // A smaller z is nearer the viewer, so 0.002 less keeps the over button just in front of the
    // field.
    EXPECT_NEAR(field.transform()->localPosition().z - 0.002f,
                tile.overButton()->item()->transform()->localPosition().z, 1e-6);

    tile.set_useTimerUI(true);
    tile.Update();
    // The timer look makes the field a wide box in the same tile: 0.6 * 5 / 6 = 0.5 wide, 0.3 / 2
    // = 0.15 high, and its top 0.075 below the tile's.
    EXPECT_NEAR(W * 5 / 6, field.size().x, 1e-6);
    EXPECT_NEAR(H / 2, field.size().y, 1e-6);
    EXPECT_NEAR(-H / 4, field.transform()->localPosition().y, 1e-6);

    auto& summary = NewRow(EStyle::SummaryStyle, W, H);
    EXPECT_FLOAT_EQ(H, Field(summary).size().x);
    EXPECT_FALSE(summary.dropDown()->Arrow()->item()->isActive());
}

TEST_F(DropDownRowTest, ADisabledFieldIsDimmedByTheRowsTransparencyAndInert) {
    StartPanels();
    const float f = Skin().disableFactor();
    for (float t : {0.0f, 1.0f, 0.4f}) {
        SCOPED_TRACE(t);
        auto& row = NewRow();
        row.item()->set_transparency(t);
        row.set_IsDisable(true);
        // Disabling scales the opacity that is left, not the transparency. With a factor of 0.5, a
        // row at 0.4 has opacity 0.6, so its field goes to 1 - 0.6 * 0.5 = 0.7; an opaque row goes
        // to 0.5 and a fully transparent one stays at 1.
        EXPECT_NEAR(1 - (1 - t) * f, Field(row).transparency(), 1e-5);
        EXPECT_FALSE(Field(row).isInteractive());
        EXPECT_TRUE(row.baseItemRow()->IsDisable());
        row.set_IsDisable(false);
        // Enabling must bring back the row's own transparency, so the dimming may not be built up
        // on the dimmed value.
        EXPECT_NEAR(t, Field(row).transparency(), 1e-5);
        EXPECT_TRUE(Field(row).isInteractive());
        EXPECT_FALSE(row.baseItemRow()->IsDisable());
    }
    EXPECT_FLOAT_EQ(0.5f, 1 - f); // the opaque row's field at 0.5

    auto& hidden = NewRow();
    // A hidden field keeps its place but has a transparent mesh and takes no input; showing it
    // again restores the mesh.
    hidden.set_IsHide(true);
    EXPECT_TRUE(Field(hidden).mesh()->isTrasparent());
    EXPECT_FALSE(Field(hidden).isInteractive());
    hidden.set_IsHide(false);
    EXPECT_FALSE(Field(hidden).mesh()->isTrasparent());
}

TEST_F(DropDownRowTest, AChosenNameTooWideForTheFieldIsDrawnSmallerRatherThanCut) {
    // A narrow row (an upright screen): the field's room between its icon and its arrow
    // holds a short name at the row's value size, a longer one only smaller.
    StartPanels();
    auto& row = NewRow(EStyle::RowStyle, 0.9f, 0.25f);
    row.AddItem("Comfort");
    kplIGui3dMeshText& text = *row.dropDown()->text();
    row.set_selectedItem(0);
    const float valueSize = text.fontSize();
    EXPECT_EQ(text.text(), "Low");

    // Comfort was added after the three entries of NewRow, so its index is 3. OverflowText must
    // still give the whole name, which shows that the text was fitted by its size and lost no
    // letters.
    row.set_selectedItem(3);
    EXPECT_LT(text.fontSize(), valueSize);
    EXPECT_EQ(text.OverflowText(), "Comfort");
    // back to a short name: the value size again
    row.set_selectedItem(0);
    // The size is worked out from the value size at each selection; starting from the last size
    // instead would leave short names small after a long one.
    EXPECT_FLOAT_EQ(text.fontSize(), valueSize);
}
