// The list engine and the bordered list on a started GUI system with the real skin:
// placing, removal, re-layout and selection with their events, the cursor that survives
// its item, handlers that go with a removed item, the bordered list's layout, axes and
// centring, and the scroll bar's thumb.
#include "tests/toolkit/PanelsTestSupport.h"

#include "engine/Time.h"
#include "toolkit/core/kplIGui3dMeshBorder.h"
#include "toolkit/panels/kplGui3dList.h"
#include "toolkit/panels/kplGui3dScrollBarPro.h"

#include <functional>
#include <vector>

using namespace toolkit_test;
using engine::Vector3;

namespace {

// Compares per component with a strict less-than, so a NaN in either vector makes the check fail
// instead of slipping through.
bool Near(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    return std::abs(a.x - b.x) < eps && std::abs(a.y - b.y) < eps && std::abs(a.z - b.z) < eps;
}

// The helpers create scene objects and hand back plain references or pointers; the fixture keeps
// no list of them. A test that builds several lists in one loop destroys each at the end of its
// pass where an older one could get in the way.
class ListTest : public PanelsTest {
protected:
    // The order matters: the base set-up comes first, then the panels start, and then one frame is
    // spent so that the frames a test runs itself have a usable frame time.
    void SetUp() override {
        PanelsTest::SetUp();
        StartPanels();
        Frames(1); // the world's first frame has no frame time
    }

    // A list made the factory's way, its top-left corner at (x, y).
    kplGui3dList& NewList(float w, float h, float x = -0.5f, float y = 0.5f) {
        auto* obj = engine::SceneObject::Create("list");
        obj->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
        obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
        auto* shell = obj->AddComponent<kplGui3dList>();
        shell->item()->set_layer(kpl::Stage::Gui::System::mainLayerID());
        Place(*shell->item(), x, y, w, h);
        return *shell;
    }
    // A row: a panel button of the given size.
    kplGui3dButtonProController* Row(float w, float h) {
        auto* b = MakeButton("row", kpl::Stage::Gui::System::transform());
        // The size is set before the row joins a list, because the tests pass this same size on to
        // AddGui3dItem and the layouts stack by it.
        b->item()->set_size({w, h, 0});
        return b;
    }
    // Local to the row's parent. Once the row is added that parent is the list's driver, so the
    // value is a place within the content: 0 is the top and lower rows are negative.
    static float Y(kplIGui3dBaseController* row) { return row->item()->transform()->localPosition().y; }
    static Vector3 Driver(kplGui3dList& list) { return list.controller().driver()->transform().localPosition(); }
};

// ---------------------------------------------------------------- placing

TEST_F(ListTest, AnAddedItemGrowsTheContentAndSetsTheRestOffset) {
    struct Case {
        float listHeight;
        float offsetY;
        bool visibility;
    };
    // The rest offset is half the free space: (1.0 - 0.3) / 2 = 0.35 in the tall list. In the 0.2
    // high list the 0.3 high row does not fit, so the offset is 0 rather than negative, and
    // visibilityUpdate turns true.
    for (const Case& c : {Case{1.0f, 0.35f, false}, Case{0.2f, 0.0f, true}}) {
        SCOPED_TRACE(c.listHeight);
        kplGui3dList& list = NewList(1.0f, c.listHeight);
        kplGui3dListController& e = list.controller();
        auto* row = Row(0.6f, 0.3f);
        e.AddGui3dItem(row, {0, 0, 0}, row->item()->size(), false);
        // The content grows downwards, so its height is kept as a negative number; the z is the
        // row's own 0.001 step towards the viewer.
        EXPECT_TRUE(Near({0.6f, -0.3f, -0.001f}, e.driverSize()));
        EXPECT_NEAR(c.offsetY, e.driverOffset().y, 1e-5);
        EXPECT_NEAR(0.2f, e.driverOffset().x, 1e-5); // 0.6 wide in 1.0
        EXPECT_EQ(c.visibility, e.visibilityUpdate());
        // the row hangs on the driver, 0.001 in front of it, on the list's layer
        EXPECT_EQ(e.driver(), row->item()->gameObject()->parent());
        EXPECT_FLOAT_EQ(-0.001f, row->item()->transform()->localPosition().z);
        EXPECT_EQ(list.item()->layer(), row->item()->layer());
        EXPECT_TRUE(row->item()->selectionCallbacks()->lostClickIfDragged());
    }
}

TEST_F(ListTest, ReorderStacksTheItemsByTheirOwnOrTheGivenHeights) {
    kplGui3dList& list = NewList(0.8f, 1.0f);
    kplGui3dListController& e = list.controller();
    auto* a = Row(0.3f, 0.2f);
    auto* b = Row(0.5f, 0.3f);
    e.AddGui3dItem(a, {0.1f, -0.5f, 0}, a->item()->size(), false);
    e.AddGui3dItem(b, {0.2f, -0.9f, 0}, b->item()->size(), false);

    // An empty map means that the items use their own heights. The positions given on adding are
    // discarded: a goes to 0 and b to -0.2, directly below a's 0.2. The widths are stretched to
    // the list's 0.8.
    e.ReorderVertically({});
    EXPECT_FLOAT_EQ(0, Y(a));
    EXPECT_FLOAT_EQ(-0.2f, Y(b));
    EXPECT_TRUE(Near({0.8f, 0.2f, 0}, a->item()->size()));
    EXPECT_TRUE(Near({0.8f, 0.3f, 0}, b->item()->size()));
    EXPECT_TRUE(Near({0.8f, -0.5f, -0.001f}, e.driverSize()));
    // 0.5 of content in a list 1.0 high leaves room, yet the offset is 0 and not the 0.25 that
    // centring would give: a re-layout puts the content at the top.
    EXPECT_TRUE(Near({0, 0, 0}, e.driverOffset()));

    // The map overrides a's height alone. b has no entry and keeps its 0.3, so it starts at -0.5
    // and the content ends at -0.8.
    e.ReorderVertically({{a, 0.5f}});
    EXPECT_FLOAT_EQ(-0.5f, Y(b));
    EXPECT_FLOAT_EQ(0.5f, a->item()->size().y);
    EXPECT_FLOAT_EQ(-0.8f, e.driverSize().y);

    // The roles of the axes swap: the widths are kept and the heights are stretched to the list's
    // 1.0. Both rows are 0.8 wide from the vertical pass, which gives 0.8 + 0.8 = 1.6.
    e.ReorderHorizontally({});
    EXPECT_FLOAT_EQ(0, a->item()->transform()->localPosition().x);
    EXPECT_FLOAT_EQ(0.8f, b->item()->transform()->localPosition().x); // a kept its 0.8
    EXPECT_FLOAT_EQ(1.0f, b->item()->size().y);
    EXPECT_FLOAT_EQ(1.6f, e.driverSize().x);
}

TEST_F(ListTest, RemovingAnItemClosesTheGap) {
    kplGui3dList& list = NewList(1.0f, 1.0f);
    kplGui3dListController& e = list.controller();
    std::vector<kplGui3dButtonProController*> rows;
    for (int i = 0; i < 3; ++i) {
        rows.push_back(Row(1.0f, 0.2f));
        // The rows are placed by hand at 0, -0.2 and -0.4, so they touch without any re-layout and
        // a later shift can come from the removal alone.
        e.AddGui3dItem(rows.back(), {0, -0.2f * static_cast<float>(i), 0}, {1, 0.2f, 0}, false);
    }
    ASSERT_FLOAT_EQ(-0.6f, e.driverSize().y);
    int updates = 0;
    e.onContentUpdateCallback() += [&](kplIGui3dListController*, Vector3) { ++updates; };

    // The rows below move up by the removed 0.2: -0.2 becomes 0 and -0.4 becomes -0.2. The rest
    // offset is worked out anew as (1.0 - 0.4) / 2 = 0.3.
    e.RemoveGui3dItem(rows[0]);
    EXPECT_NEAR(0, Y(rows[1]), 1e-6);
    EXPECT_NEAR(-0.2f, Y(rows[2]), 1e-6);
    EXPECT_NEAR(-0.4f, e.driverSize().y, 1e-6);
    EXPECT_NEAR(0.3f, e.driverOffset().y, 1e-6);
    EXPECT_EQ(nullptr, rows[0]->item()->gameObject()->parent()); // detached, alive
    // The cursor is not counted among the children, although it exists from the start and hangs on
    // the same driver.
    EXPECT_EQ(2u, e.children().size());
    EXPECT_EQ(1, updates);

    // not in the list: nothing changes
    e.RemoveGui3dItem(rows[0]);
    EXPECT_EQ(1, updates);

    // Taken from the bottom up this time. The height must come back to zero, with a tolerance
    // because it is reached through float sums.
    e.RemoveGui3dItem(rows[2]);
    e.RemoveGui3dItem(rows[1]);
    EXPECT_NEAR(0, e.driverSize().y, 1e-6);
}

TEST_F(ListTest, ReorderFromContentSizeMeasuresAndMovesContentToTheOrigin) {
    // away from the world's origin, which must not count as content
    kplGui3dList& list = NewList(1.0f, 1.0f, 0.3f, -0.4f);
    kplGui3dListController& e = list.controller();
    auto* a = Row(0.4f, 0.2f);
    auto* b = Row(0.4f, 0.2f);
    e.AddGui3dItem(a, {-0.2f, 0.3f, 0}, a->item()->size(), false);
    e.AddGui3dItem(b, {0.1f, -0.1f, 0}, b->item()->size(), false);
    // An item's position is its top-left corner, so a covers x -0.2 .. 0.2 and y 0.1 .. 0.3, and b
    // covers x 0.1 .. 0.5 and y -0.3 .. -0.1. The left edge -0.2 and the top edge 0.3 become the
    // origin: both items move by (0.2, -0.3), which keeps their distance and takes b to (0.3,
    // -0.4).
    e.ReorderFromContentSize();
    // the items span x -0.2 .. 0.5 and y -0.3 .. 0.3 of the driver
    EXPECT_NEAR(0.7f, e.driverSize().x, 1e-5);
    EXPECT_NEAR(-0.6f, e.driverSize().y, 1e-5);
    EXPECT_TRUE(Near({0, 0, -0.001f}, a->item()->transform()->localPosition()));
    EXPECT_TRUE(Near({0.3f, -0.4f, -0.001f}, b->item()->transform()->localPosition()));

    e.RemoveAllItems(true);
    // Measuring without items must give a zero width and height, not the leftovers of an empty
    // minimum and maximum. The depth of -0.001 stays.
    e.ReorderFromContentSize();
    EXPECT_TRUE(Near({0, 0, -0.001f}, e.driverSize()));
}

// ---------------------------------------------------------------- selection

TEST_F(ListTest, SelectionClampsAndReportsTheLostItem) {
    kplGui3dList& list = NewList(1.0f, 1.0f);
    kplGui3dListController& e = list.controller();
    std::vector<kplGui3dButtonProController*> rows;
    for (int i = 0; i < 3; ++i) {
        rows.push_back(Row(1.0f, 0.2f));
        e.AddGui3dItem(rows.back(), {0, -0.2f * static_cast<float>(i), 0}, {1, 0.2f, 0}, false);
    }
    struct Event {
        kplIGui3dBaseController* selected;
        kplIGui3dBaseController* lost;
    };
    std::vector<Event> events;
    // The events are raised inside the selecting call itself: no frame runs before they are
    // counted.
    e.onSelectionChangeCallback() +=
        [&](kplIGui3dListController*, kplIGui3dBaseController* s, kplIGui3dBaseController* l) {
            events.push_back({s, l});
        };

    // An index past the end is clamped to the last item, here 7 to 2. A negative one is clamped to
    // -1, which stands for no selection, and lastIndex then still tells which item was left.
    e.SelectItemByIndex(7);
    EXPECT_EQ(2, e.selectedIndex());
    e.SelectItemByIndex(-5);
    EXPECT_EQ(-1, e.selectedIndex());
    EXPECT_EQ(2, e.lastIndex());
    e.SelectItemByIndex(1);
    // Selecting the same item again still raises an event, but with no lost item, so a handler can
    // tell a repeat from a change. The five calls therefore give five events.
    e.SelectItemByIndex(1);
    e.SelectItem(list.item()->gameObject()); // not an item: clears
    ASSERT_EQ(5u, events.size());
    EXPECT_EQ(rows[2], events[0].selected);
    EXPECT_EQ(nullptr, events[0].lost);
    EXPECT_EQ(nullptr, events[1].selected);
    EXPECT_EQ(rows[2], events[1].lost);
    EXPECT_EQ(rows[1], events[2].selected);
    EXPECT_EQ(rows[1], events[3].selected);
    EXPECT_EQ(nullptr, events[3].lost); // the same item again
    EXPECT_EQ(nullptr, events[4].selected);
    EXPECT_EQ(rows[1], events[4].lost);

    // an item put in front keeps the selection on the item it named
    e.SelectItemByIndex(1);
    auto* first = Row(1.0f, 0.2f);
    // The last argument puts the item in front of the others. The selected index has to move from
    // 1 to 2 with it, otherwise it would name rows[0].
    e.AddGui3dItem(first, {0, 0.2f, 0}, {1, 0.2f, 0}, true);
    EXPECT_EQ(first, e.children().front());
    EXPECT_EQ(rows[1], e.selectedItem());
    EXPECT_EQ(2, e.selectedIndex());
    EXPECT_FLOAT_EQ(0.2f, Y(first)); // at its place until the next re-layout
}

TEST_F(ListTest, TheCursorStandsBehindTheSelectedItemWhileItIsEnabled) {
    kplGui3dList& list = NewList(1.0f, 1.0f);
    kplGui3dListController& e = list.controller();
    ASSERT_NE(nullptr, e.cursor());
    EXPECT_EQ("_cursor", e.cursor()->name());
    EXPECT_FALSE(e.cursor()->isInteractive());
    EXPECT_FALSE(e.cursorEnabled()); // the bordered list switches it off
    auto* a = Row(1.0f, 0.2f);
    auto* b = Row(1.0f, 0.3f);
    e.AddGui3dItem(a, {0, 0, 0}, a->item()->size(), false);
    e.AddGui3dItem(b, {0, -0.2f, 0}, b->item()->size(), false);
    e.SelectItemByIndex(1);
    EXPECT_FALSE(e.cursor()->isActive());
    // Enabling applies to the selection already made; no further select call is needed to show the
    // cursor.
    e.set_cursorEnabled(true);
    ASSERT_TRUE(e.cursor()->isActive());
    // The cursor takes its size from the selected item, b's 0.3 and not a's 0.2. Larger z is
    // farther from the viewer, so it lies halfway between the item's face and the driver, which is
    // 0.001 behind that face.
    EXPECT_TRUE(Near({1.0f, 0.3f, 0}, e.cursor()->size()));
    // 0.0005 behind the item's face
    EXPECT_TRUE(
        Near(b->item()->transform()->position() + Vector3{0, 0, 0.0005f}, e.cursor()->transform()->position(), 1e-6f));
    e.set_selectionColor({1, 0, 0, 1});
    EXPECT_EQ(engine::Color(1, 0, 0, 1), e.cursor()->mesh()->color());
}

TEST_F(ListTest, TheCursorSurvivesItsItemAndNoFreedObjectIsTouched) {
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        kplGui3dList& list = NewList(1.0f, 1.0f);
        kplGui3dListController& e = list.controller();
        e.set_cursorEnabled(true);
        auto* a = Row(1.0f, 0.2f);
        auto* b = Row(1.0f, 0.2f);
        e.AddGui3dItem(a, {0, 0, 0}, a->item()->size(), false);
        e.AddGui3dItem(b, {0, -0.2f, 0}, b->item()->size(), false);
        e.SelectItemByIndex(0);
        ASSERT_TRUE(e.cursor()->isActive());
        // Removing everything takes b away too, while the other two ways leave b in the list. In
        // the last way the list is not told at all and has to notice by itself that its selected
        // item is gone.
        if (way == 0) e.RemoveAllItems(true);
        if (way == 1) e.RemoveGui3dItem(a);
        if (way == 2) a->item()->gameObject()->Destroy(); // by its user
        Frames(1);
        ASSERT_NE(nullptr, e.cursor());
        // The cursor must hang on the driver, not on the item that is going away, and be hidden,
        // since nothing is selected any more.
        EXPECT_EQ(e.driver(), e.cursor()->gameObject()->parent());
        EXPECT_FALSE(e.cursor()->isActive());
        EXPECT_EQ(-1, e.selectedIndex());
        // another selection on what is left
        auto* c = Row(1.0f, 0.2f);
        // Selecting a fresh item shows that the list is still usable after the loss and that the
        // cursor comes back without being enabled again.
        e.AddGui3dItem(c, {0, -0.4f, 0}, c->item()->size(), false);
        e.SelectItem(c->item()->gameObject());
        EXPECT_EQ(c, e.selectedItem());
        EXPECT_TRUE(e.cursor()->isActive());
        list.item()->gameObject()->Destroy();
        Frames(1);
    }
}

TEST_F(ListTest, AnItemMovedToAnotherListRaisesOnlyThatListsSelection) {
    // The two lists lie side by side, x -0.55 .. -0.05 and 0.0 .. 0.5, so a click on a row in the
    // second cannot land on the first.
    kplGui3dList& listA = NewList(0.5f, 1.0f, -0.55f, 0.5f);
    kplGui3dList& listB = NewList(0.5f, 1.0f, 0.0f, 0.5f);
    int selectedA = 0, selectedB = 0;
    listA.controller().onSelectionChangeCallback() += [&](auto*, auto*, auto*) { ++selectedA; };
    listB.controller().onSelectionChangeCallback() += [&](auto*, auto*, auto*) { ++selectedB; };
    auto* row = Row(0.5f, 0.2f);
    // Adding ties the row's click to the list's selection, and removing has to undo that tie. A
    // handler left behind would raise the first list's event on the click below.
    listA.kplController()->AddItem(row, {}, false);
    listA.kplController()->RemoveItem(row, false);
    listB.kplController()->AddItem(row, {}, false);
    Frames(1);
    // The script line is stamped with the next frame's number, so the click is still ahead when it
    // is read; the four frames after it let the click run its course.
    Script(std::to_string(engine::Time::frameCount() + 1) + " click " + Px(*row->item()) + "\n");
    Frames(4);
    EXPECT_EQ(0, selectedA);
    EXPECT_EQ(1, selectedB);

    // moved without being removed: the first list lets it go as well
    auto* other = Row(0.5f, 0.2f);
    listA.kplController()->AddItem(other, {}, false);
    listB.kplController()->AddItem(other, {}, false);
    EXPECT_EQ(0, listA.kplController()->count());
    Script(std::to_string(engine::Time::frameCount() + 1) + " click " + Px(*other->item()) + "\n");
    Frames(4);
    EXPECT_EQ(0, selectedA);
    // The counter runs on from the first half: one selection for each row clicked.
    EXPECT_EQ(2, selectedB);
}

// The lists the GUI system makes for other controls (a pop-up's content, the viewer's
// cards, the shared drop-down list) are this list: they carry their rows, and a tap on a
// row reaches the row and selects it.
TEST_F(ListTest, AListTheSystemMakesPassesATapToItsRow) {
    kplControllerRef<kplIGui3dListProController> ref = kpl::Stage::Gui::System::CreateListRef();
    kplIGui3dListProController* list = ref.get();
    ASSERT_NE(nullptr, list);
    list->item()->set_layer(kpl::Stage::Gui::System::mainLayerID());
    Place(*list->item(), -0.5f, 0.5f, 1.0f, 1.0f);
    std::vector<kplGui3dButtonProController*> rows{Row(1.0f, 0.2f), Row(1.0f, 0.2f)};
    std::vector<int> clicks(rows.size(), 0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        list->AddItem(rows[i], {}, false);
        // The index is captured by value and the counters by reference, so the vector must keep
        // its size while the handlers live.
        rows[i]->onClickedCallback() += [&clicks, i](kplIGui3dButtonProController*) { ++clicks[i]; };
    }
    kplIGui3dBaseController* selected = nullptr;
    list->onSelectionChangedCallback() += [&selected](kplIGui3dListProController*, kplIGui3dBaseController* s,
                                                      kplIGui3dBaseController*) { selected = s; };
    Frames(1);
    // Two steps up from the row: its parent is the driver, and the driver's parent is the list.
    EXPECT_EQ(list->item()->transform(), rows[1]->item()->transform()->parent()->parent());
    Script(std::to_string(engine::Time::frameCount() + 1) + " click " + Px(*rows[1]->item()) + "\n");
    Frames(4);
    // The second row is clicked once and the first not at all, so the tap reaches the row under it
    // and is not passed to its neighbour.
    EXPECT_EQ((std::vector<int>{0, 1}), clicks);
    EXPECT_EQ(rows[1], selected);
}

// ---------------------------------------------------------------- bordered list

TEST_F(ListTest, TheBorderedListAppendsItemsAndKeepsTheirData) {
    kplGui3dList& shell = NewList(1.0f, 1.0f);
    kplIGui3dListProController& list = *shell.kplController();
    EXPECT_TRUE(list.outline());
    EXPECT_FALSE(list.horizontal());
    EXPECT_TRUE(shell.controller().scrollVertical());
    EXPECT_FALSE(shell.controller().scrollHorizontal());
    ASSERT_NE(nullptr, list.scrollBar());
    EXPECT_FALSE(list.scrollBar()->item()->isActive());
    EXPECT_EQ("_scrollBar", list.scrollBar()->item()->name());
    EXPECT_EQ(Skin().backgroundColor(), shell.item()->mesh()->color());
    EXPECT_EQ(Skin().tavLineColor(), list.border()->color());

    auto* a = Row(0.9f, 0.2f);
    auto* b = Row(0.9f, 0.3f);
    list.AddItem(a, kpl::Value{std::string("first")}, false);
    list.AddItem(b, {}, false);
    EXPECT_FLOAT_EQ(0, Y(a));
    EXPECT_FLOAT_EQ(-0.2f, Y(b));
    // The content area is given with a positive height, 0.2 + 0.3, unlike the engine's driver
    // size, where the height is negative.
    EXPECT_TRUE(Near({0.9f, 0.5f, -0.001f}, list.contentArea()));
    EXPECT_EQ(2, list.count());
    EXPECT_EQ(kpl::Value{std::string("first")}, list.GetItemUserData(a));
    EXPECT_TRUE(kpl::IsNone(list.GetItemUserData(b)));

    // remembered sizes: a grown item keeps its slot until Reorder(true)
    a->item()->set_size({0.9f, 0.4f, 0});
    // Without remeasuring, the layout uses the height remembered on adding and writes it back to
    // the item: a shrinks from 0.4 to 0.2. That is why the size is set once more before
    // Reorder(true), which would otherwise measure 0.2 again.
    list.Reorder(false);
    EXPECT_FLOAT_EQ(-0.2f, Y(b));
    EXPECT_FLOAT_EQ(0.2f, a->item()->size().y);
    a->item()->set_size({0.9f, 0.4f, 0});
    list.Reorder(true);
    EXPECT_FLOAT_EQ(-0.4f, Y(b));

    // With false the object stays alive, but its user data goes with its place in the list.
    list.RemoveItem(a, false);
    EXPECT_TRUE(a->item()->gameObject() != nullptr);
    EXPECT_TRUE(kpl::IsNone(list.GetItemUserData(a)));
    EXPECT_EQ(1, list.count());
    list.RemoveAllItems(true);
    EXPECT_EQ(0, list.count());
}

TEST_F(ListTest, ShortContentRestsAtTheTopOrInTheMiddle) {
    for (bool center : {false, true}) {
        SCOPED_TRACE(center);
        kplGui3dList& shell = NewList(1.0f, 1.0f);
        kplIGui3dListProController& list = *shell.kplController();
        list.set_centerItems(center);
        list.AddItem(Row(1.0f, 0.5f), {}, false);
        list.Update();
        Frames(30, 1.0 / 60);
        // 0.5 of content in a list 1.0 high leaves 0.5 free; centred, the driver moves down by
        // half of that, to -0.25. The thirty frames before give it half a second to come to rest.
        EXPECT_NEAR(center ? -0.25f : 0.0f, Driver(shell).y, 1e-4);
        shell.item()->gameObject()->Destroy();
    }
}

TEST_F(ListTest, AxesFollowHorizontalAndScrollable) {
    kplGui3dList& shell = NewList(1.0f, 1.0f);
    kplIGui3dListProController& list = *shell.kplController();
    kplGui3dListController& e = shell.controller();
    struct Step {
        const char* what;
        std::function<void()> apply;
        bool x, y;
    };
    // The steps build on each other and must run in this order. Switching scrolling off stops both
    // axes but does not forget the direction: switching it on again brings back the horizontal
    // one.
    for (const Step& s : {Step{"horizontal", [&] { list.set_horizontal(true); }, true, false},
                          Step{"not scrollable", [&] { list.set_scrollable(false); }, false, false},
                          Step{"scrollable", [&] { list.set_scrollable(true); }, true, false},
                          Step{"vertical", [&] { list.set_horizontal(false); }, false, true}}) {
        SCOPED_TRACE(s.what);
        s.apply();
        EXPECT_EQ(s.x, e.scrollHorizontal());
        EXPECT_EQ(s.y, e.scrollVertical());
    }
    list.set_horizontal(true);
    EXPECT_EQ(EScrollBarOrientation::BottomHorizontal, list.scrollBar()->orientation());
    list.set_horizontal(false);
    EXPECT_EQ(EScrollBarOrientation::RightVertical, list.scrollBar()->orientation());
}

// ---------------------------------------------------------------- scroll bar

TEST_F(ListTest, TheThumbFollowsThePositionAndNeverGetsANegativeLength) {
    auto& bar = Make<kplGui3dScrollBarPro>("bar");
    // The bar stands alone here, with the areas a list would supply set by hand: 1.0 visible of
    // 4.0.
    bar.set_visibleArea({0.5f, 1.0f, 1});
    bar.set_contentArea({0.5f, 4.0f, 1});
    bar.set_thickness(0.01f);
    struct Case {
        float position;
        float length;
        float top;
    };
    // The length is 1.0 * 1.0 / 4.0 = 0.25, which leaves 0.75 of travel: position 0.5 gives
    // -0.375. Beyond either end the thumb shrinks by a quarter of the overshoot and stays against
    // that end: 1.2 gives 0.25 - 0.05 = 0.2 with its top at -0.8. At 2.0 and -1.0 nothing is left,
    // and farther out the length must stay 0.
    for (const Case& c :
         {Case{0, 0.25f, 0}, Case{0.5f, 0.25f, -0.375f}, Case{1, 0.25f, -0.75f}, Case{1.2f, 0.2f, -0.8f},
          Case{-0.2f, 0.2f, 0}, Case{2.0f, 0, -1.0f}, Case{2.5f, 0, -1.0f}, Case{-1.0f, 0, 0}, Case{-3.0f, 0, 0}}) {
        SCOPED_TRACE(c.position);
        bar.set_position(c.position);
        bar.Update();
        EXPECT_NEAR(c.length, bar.item()->size().y, 1e-5);
        EXPECT_NEAR(0.01f, bar.item()->size().x, 1e-6);
        EXPECT_NEAR(c.top, bar.item()->transform()->localPosition().y, 1e-5);
        EXPECT_NEAR(0.49f, bar.item()->transform()->localPosition().x, 1e-6); // inside the right edge
    }
    // nothing to scroll: a thumb of size zero
    bar.set_contentArea({0.5f, 0.8f, 1});
    // 0.8 of content fits in the visible 1.0, so both sides become zero, the thickness included.
    bar.Update();
    EXPECT_TRUE(Near({0, 0, 0}, bar.item()->size()));
    // along the bottom
    bar.set_orientation(EScrollBarOrientation::BottomHorizontal);
    // Now the widths count: 0.5 * 0.5 / 2.0 = 0.125 long. At position 1 the thumb ends at the
    // right edge, so it starts at 0.5 - 0.125 = 0.375, and it lies one thickness above the bottom,
    // at -0.99.
    bar.set_contentArea({2.0f, 1, 1});
    bar.set_position(1);
    bar.Update();
    EXPECT_NEAR(0.125f, bar.item()->size().x, 1e-5);
    EXPECT_NEAR(0.375f, bar.item()->transform()->localPosition().x, 1e-5);
    EXPECT_NEAR(-0.99f, bar.item()->transform()->localPosition().y, 1e-5);
}

} // namespace
