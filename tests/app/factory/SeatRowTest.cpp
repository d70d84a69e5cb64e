// The seat row made by the widget factory: the field's place in row style and on a tile,
// the clamped selection with one event per change, the open list clear of the row's
// caption, timer mode taking the taps, the disabled and hidden looks, the icon shown
// while nothing is selected, and the edit overlay's rename reaching the row's label.
#include "tests/app/factory/WeekTimerTestSupport.h"

#include "engine/Bounds.h"
#include "engine/render/Texture2D.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "widgets/entry/kplGui3dTavSeatProController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

using namespace weektimer_test;
using engine::Vector3;
using Seat = kplGui3dTavSeatProController;

namespace {

class SeatRowTest : public WeekTimerTest {
protected:
    Seat& NewSeat(EStyle style = EStyle::RowStyle, float W = 0, float H = 0) {
        auto* seat = dynamic_cast<Seat*>(vnFactory::CreateSeat("seat").get());
        seat->item()->transform()->set_position({-vnScreen::AppWidth() / 2, 0.8f, 0});
        seat->AddItem("Front");
        seat->AddItem("Middle", engine::Color(1, 0, 0, 1));
        seat->AddItem("Back");
        seat->onSelectionChangedCallback() +=
            [this](kplIGui3dTavSeatProController* s) { selections.push_back(s->selectedItem()); };
        seat->onClickComponentCallback() += [this] { ++componentTaps; };
        // the factory's size unless told otherwise
        Put(*seat, style, W > 0 ? W : seat->item()->size().x, H > 0 ? H : R());
        return *seat;
    }
    static float R() { return vnUtility::CalculateHeightRow(0); }
    static kplIGui3dItem& Field(const Seat& seat) { return *seat.dropDown()->item(); }
    static Vector3 Local(const kplIGui3dItem& item) { return item.transform()->localPosition(); }
    static bool ListOpen() { return F().m_dropdownList.get()->item()->isActive(); }
    void CloseList() {
        kpl::Stage::Gui::System::HideDropDown();
        Frames(1);
    }

    std::vector<int> selections;
    int componentTaps = 0;
};

} // namespace

TEST_F(SeatRowTest, TheFieldTakesTheRightHalfOfARowAndASquareAtTheTopOfATile) {
    Seat& seat = NewSeat(EStyle::RowStyle, 10 * R(), R());
    // the label offset the factory gives, kept by the base row
    seat.baseItemRow()->set_ignoreTextOffset(true);
    seat.text()->set_offset({0.25f * R(), 0, 0});
    seat.Update();
    const kplIGui3dItem& field = Field(seat);
    EXPECT_NEAR(field.size().x, 4.75f * R(), 1e-4f);
    EXPECT_NEAR(field.size().y, 0.5f * R(), 1e-4f);
    EXPECT_NEAR(Local(field).x + field.size().x, 10 * R() - 0.25f * R(), 1e-4f) << "0.25 R from the right edge";
    EXPECT_NEAR(Local(field).y, -0.25f * R(), 1e-4f) << "vertically centred";
    const Vector3 overflow = seat.baseItemRow()->overflowScale();
    // the label ends before the field, a quarter row in from the end
    const float O = seat.baseItemRow()->text()->offset().x;
    EXPECT_NEAR(overflow.x, 1 - (O + 4.75f * R() + 0.25f * R()) / (10 * R()), 1e-4f);
    EXPECT_EQ(overflow.y, 1);
    EXPECT_EQ(overflow.z, 0);
    EXPECT_TRUE(seat.dropDown()->Arrow()->item()->isActive());
    // the over button covers the field exactly, just in front of it
    const kplIGui3dItem& over = *seat.overButton()->item();
    EXPECT_EQ(over.size(), field.size());
    EXPECT_NEAR(Local(over).x, Local(field).x, 1e-6f);
    EXPECT_NEAR(Local(over).y, Local(field).y, 1e-6f);
    EXPECT_NEAR(Local(over).z, Local(field).z - 0.002f, 1e-6f);

    // a tile three rows wide and two high: a square of its height, centred at the top,
    // transparent and without arrow
    Put(seat, EStyle::IconStyle, 3 * R(), 2 * R());
    EXPECT_NEAR(field.size().x, 2 * R(), 1e-4f);
    EXPECT_NEAR(field.size().y, 2 * R(), 1e-4f);
    EXPECT_NEAR(Local(field).x, 0.5f * R(), 1e-4f);
    EXPECT_NEAR(Local(field).y, 0, 1e-6f);
    EXPECT_FALSE(seat.dropDown()->Arrow()->item()->isActive());
    EXPECT_EQ(field.mesh()->color().a, 0);

    // the timer screens' variant: five sixths wide, half high, centred
    seat.set_useTimerUI(true);
    seat.Update();
    EXPECT_NEAR(field.size().x, 2.5f * R(), 1e-4f);
    EXPECT_NEAR(field.size().y, R(), 1e-4f);
    EXPECT_NEAR(Local(field).x, 0.25f * R(), 1e-4f);
    EXPECT_NEAR(Local(field).y, -0.5f * R(), 1e-4f);
}

TEST_F(SeatRowTest, TheSelectionIsClampedAndRaisesOnePerChange) {
    Seat& seat = NewSeat(EStyle::RowStyle, 10 * R(), R());
    EXPECT_EQ(seat.selectedItem(), -1);
    struct Case {
        int set, selected;
        std::vector<int> events;
    };
    const std::vector<Case> cases{
        {7, 2, {2}},    // past the end: the last entry
        {2, 2, {}},     // the same index: nothing
        {-5, -1, {-1}}, // below 0: none, and that is a change
        {-1, -1, {}},   {1, 1, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        selections.clear();
        seat.set_selectedItem(c.set);
        EXPECT_EQ(seat.selectedItem(), c.selected);
        EXPECT_EQ(selections, c.events);
    }
    selections.clear();
    seat.ClearAllItems();
    EXPECT_EQ(seat.selectedItem(), -1);
    EXPECT_EQ(seat.countItems(), 0);
    EXPECT_TRUE(selections.empty()) << "clearing raises nothing";
    EXPECT_FALSE(seat.GetItem(0).has_value());
    seat.AddItem("Only");
    EXPECT_EQ(seat.GetItem(0)->name, "Only");
    EXPECT_FALSE(seat.GetItem(1).has_value());
}

TEST_F(SeatRowTest, APickRaisesTheEventAndTimerModeTakesTheTapInstead) {
    Seat& seat = NewSeat();
    Tap(Field(seat));
    ASSERT_TRUE(ListOpen());
    const auto rows = F().m_dropdownList.get()->children();
    ASSERT_EQ(rows.size(), 3u);
    Tap(*rows[2]->item());
    EXPECT_EQ(selections, std::vector<int>{2});
    EXPECT_FALSE(ListOpen());

    seat.set_isTimerMode(true);
    seat.Update(); // a layout in timer mode keeps the over button in front
    Tap(Field(seat));
    EXPECT_EQ(componentTaps, 1);
    EXPECT_FALSE(ListOpen());

    seat.set_isTimerMode(false);
    EXPECT_TRUE(Field(seat).isInteractive());
    EXPECT_FALSE(seat.overButton()->item()->isInteractive());
    Tap(Field(seat));
    EXPECT_TRUE(ListOpen()) << "out of timer mode the list opens again";
    EXPECT_EQ(componentTaps, 1);
    CloseList();
}

// A row near the screen's right edge with names wider than its field: the open list
// starts at the field's left edge, widened for its names at the field's size, and is then
// moved inside the screen.
TEST_F(SeatRowTest, AListWiderThanItsFieldIsMovedInsideTheScreenAtTheFieldsSize) {
    Seat& seat = NewSeat(EStyle::RowStyle, vnScreen::AppWidth(), R());
    seat.baseItemRow()->set_label("Greeting presets of the hall");
    seat.AddItem("Welcome home, dear guests");
    seat.Update();
    Frames(1);
    const engine::Bounds field = Field(seat).bounds();

    Tap(Field(seat));
    ASSERT_TRUE(ListOpen());
    kplIGui3dListProController& list = *F().m_dropdownList.get();
    const engine::Bounds open = list.item()->bounds();
    EXPECT_GT(open.size().x, field.size().x) << "widened for its names";
    ASSERT_GT(field.min().x + open.size().x, vnScreen::AppWidth() / 2) << "at the field's x it would pass the edge";
    EXPECT_LT(open.min().x, field.min().x) << "moved in";
    EXPECT_LE(open.max().x, vnScreen::AppWidth() / 2 + 1e-4f) << "on the screen";
    const auto rows = list.children();
    ASSERT_EQ(rows.size(), 4u);
    const kplIGui3dMeshText& name = *rows[3]->text();
    const float drawn = name.fontSize() * std::fabs(name.transform()->lossyScale().y);
    const float fieldSize =
        seat.dropDown()->textSize() * std::fabs(seat.dropDown()->text()->transform()->lossyScale().y);
    EXPECT_NEAR(std::max(fieldSize, seat.dropDown()->smallestTextSize()), drawn, 1e-5f) << "the field's size";
    CloseList();
}

TEST_F(SeatRowTest, DisabledAndHiddenRowsDimOrHideTheFieldAndTakeNoTaps) {
    Seat& seat = NewSeat();
    seat.item()->set_transparency(0.2f);
    seat.set_IsDisable(true);
    EXPECT_NEAR(Field(seat).transparency(), 1 - 0.8f * 0.5f, 1e-5f) << "a faded row stays faded";
    EXPECT_FALSE(Field(seat).isInteractive());
    seat.set_IsDisable(false);
    EXPECT_NEAR(Field(seat).transparency(), 0.2f, 1e-5f);
    EXPECT_TRUE(Field(seat).isInteractive());
    seat.item()->set_transparency(0);

    seat.set_IsHide(true);
    EXPECT_TRUE(Field(seat).mesh()->isTrasparent());
    EXPECT_TRUE(seat.dropDown()->icon()->item()->mesh()->isTrasparent());
    Tap(Field(seat));
    EXPECT_FALSE(ListOpen());
    seat.set_isTimerMode(true);
    Tap(Field(seat));
    EXPECT_EQ(componentTaps, 0) << "a hidden row takes no taps in timer mode either";
    seat.set_isTimerMode(false);
    seat.set_IsHide(false);
    Tap(Field(seat));
    EXPECT_TRUE(ListOpen());
    CloseList();

    // read-only until the next layout
    seat.set_isReadOnly(true);
    EXPECT_TRUE(seat.isReadOnly());
    EXPECT_FALSE(seat.dropDown()->Arrow()->item()->isActive());
    seat.Update();
    EXPECT_FALSE(seat.isReadOnly());
    EXPECT_TRUE(seat.dropDown()->Arrow()->item()->isActive());
}

TEST_F(SeatRowTest, SetIconGivesTheFieldsIconButtonThePictureAndNoneChangesNothing) {
    Seat& seat = NewSeat(EStyle::RowStyle, 10 * R(), R());
    kplIGui3dMesh& mesh = *seat.dropDown()->icon()->item()->mesh();
    IconModel icon;
    auto picture = std::make_shared<engine::Texture2D>(4, 4);
    icon.set_Icon(picture);
    icon.set_IconTextureSize({0.25f, 0.5f, 0});
    icon.set_IconTextureOffset({0.75f, 0.5f, 0});
    icon.set_IconTextureColor({10, 200, 30, 255});
    seat.SetIcon(icon);
    EXPECT_EQ(mesh.texture(), picture);
    EXPECT_EQ(mesh.textureSize(), engine::Vector2(0.25f, 0.5f));
    EXPECT_EQ(mesh.textureOffset(), engine::Vector2(0.75f, 0.5f));
    EXPECT_EQ(engine::Color32(mesh.color()), engine::Color32(10, 200, 30, 255));
    seat.SetIcon(std::nullopt);
    EXPECT_EQ(mesh.texture(), picture);
}
