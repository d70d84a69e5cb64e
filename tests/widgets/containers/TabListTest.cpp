// The tab list's slides on the engine's clock (down into view, up out of it, out and
// straight back in, and a Hide on the way up of that), its events and flags, and its
// layout of tiles and other widgets.
#include "tests/widgets/containers/ContainersTestSupport.h"

#include "toolkit/core/kplIGui3dListProController.h"
#include "widgets/containers/kplGui3dTavTabListPro.h"

#include <vector>

using namespace containers_test;
using engine::Vector3;

namespace {

// The list is parked with its top at y 5, and the tests read its slides through Top() while log
// keeps the events in the order they were raised. In the tests that clear the log, only what
// follows the opening slide is compared.
class TabListTest : public ContainersTest {
protected:
    void SetUp() override {
        ContainersTest::SetUp();
        tabs = &MakeWidget<kplGui3dTavTabListPro>("tabList");
        tabs->item()->set_size({5.5f, 2, 0});
        tabs->item()->transform()->set_position({0, 5, 0});
        tabs->onStartAnimation() += log.Recorder("start");
        tabs->onEndAnimation() += log.Recorder("end");
    }
    float Top() const { return tabs->item()->transform()->position().y; }

    kplGui3dTavTabListProController* tabs = nullptr;
    EventLog log;
};

// Hide and Animate(false) have nothing to do on a hidden list, so neither may raise an event or
// move it. The half second run is longer than the 0.3 s in which the next test sees a whole slide
// end.
TEST_F(TabListTest, ANewListIsHiddenAndOnlyShowingMovesIt) {
    EXPECT_TRUE(tabs->isHide());
    EXPECT_FALSE(tabs->isOnAnimation());
    EXPECT_EQ(tabs->ChildCount(), 0);
    tabs->Hide();
    tabs->Animate(false);
    Run(0.5);
    EXPECT_TRUE(log.events.empty());
    EXPECT_NEAR(Top(), 5, 1e-5);
}

TEST_F(TabListTest, ShowingRaisesTheStartAtOnceAndEndsAtTheViewsTop) {
    tabs->Animate(true);
    // No frame has run yet: the start event and both flags must change inside the Animate call
    // itself.
    EXPECT_EQ(log.events, (std::vector<std::string>{"start"}));
    EXPECT_FALSE(tabs->isHide());
    EXPECT_TRUE(tabs->isOnAnimation());
    // Two steps of 0.15 s bracket the end: it must not have come after the first, and must have
    // come by 0.3 s in total.
    Run(0.15);
    EXPECT_EQ(log.Count("end"), 0);
    Run(0.15);
    EXPECT_EQ(log.events, (std::vector<std::string>{"start", "end"}));
    EXPECT_FALSE(tabs->isOnAnimation());
    EXPECT_NEAR(Top(), ViewMax().y, 1e-5);
    tabs->Show(); // shown already
    Run(0.3);
    EXPECT_EQ(log.events.size(), 2u);
}

TEST_F(TabListTest, OutAndInIsSilentOnTheWayUpThenShowsAgain) {
    tabs->Animate(true);
    Run(kSlide);
    log.events.clear();

    // Animate(false) on a shown list does not hide it: the list rises out of view and comes
    // straight back. The rise is silent, and start is raised only for the way down.
    tabs->Animate(false);
    EXPECT_TRUE(tabs->isOnAnimation());
    Run(0.15);
    EXPECT_TRUE(log.events.empty());
    EXPECT_GT(Top(), ViewMax().y); // on its way up
    // At 0.3 s the list has turned round, so start is logged and it counts as shown while still
    // moving; end waits for the second slide.
    Run(0.15);
    EXPECT_EQ(log.events, (std::vector<std::string>{"start"}));
    EXPECT_FALSE(tabs->isHide());
    EXPECT_TRUE(tabs->isOnAnimation());
    Run(kSlide);
    EXPECT_EQ(log.events, (std::vector<std::string>{"start", "end"}));
    EXPECT_FALSE(tabs->isOnAnimation());
    EXPECT_NEAR(Top(), ViewMax().y, 1e-5);
}

TEST_F(TabListTest, AHideOnTheWayUpOfAnOutAndInKeepsItHiddenAndAShowBringsItBack) {
    tabs->Animate(true);
    Run(kSlide);
    log.events.clear();

    tabs->Animate(false);
    Run(0.1);
    // The hide lands 0.1 s into the silent rise, before the list turns. It has to cancel the
    // return, so the list rests at y 5 instead of coming back down.
    tabs->Hide();
    EXPECT_TRUE(tabs->isHide());
    Run(0.5);
    EXPECT_TRUE(tabs->isHide());
    EXPECT_FALSE(tabs->isOnAnimation());
    EXPECT_NEAR(Top(), 5, 1e-5);
    // The interrupted out and in adds no events of its own, so exactly one pair is expected for
    // the whole sequence.
    EXPECT_EQ(log.events, (std::vector<std::string>{"start", "end"}));

    tabs->Show();
    Run(kSlide);
    EXPECT_FALSE(tabs->isHide());
    EXPECT_NEAR(Top(), ViewMax().y, 1e-5);
}

TEST_F(TabListTest, HideSlidesUpOutOfView) {
    tabs->Animate(true);
    Run(kSlide);
    log.events.clear();
    tabs->Hide();
    EXPECT_TRUE(tabs->isHide());
    // A plain hide raises start at once, unlike the rise of an out and in.
    EXPECT_EQ(log.events, (std::vector<std::string>{"start"}));
    Run(kSlide);
    EXPECT_EQ(log.events, (std::vector<std::string>{"start", "end"}));
    EXPECT_NEAR(Top(), 5, 1e-5);
}

TEST_F(TabListTest, LayoutSizesItemsToTheWidthAndAppliesTheTextFlagOnUpdate) {
    kplIGui3dBaseController* tile = MakeTile("tab", 1).get();
    // Both widths start at 1 so that the layout has to change them to the list's 5.5, while the
    // different heights, 0.7 and 0.4, must come through untouched.
    tile->item()->set_size({1, 0.7f, 0});
    kplIGui3dBaseController* other = &MakeWidget<kplGui3dTavTabListPro>("other");
    other->item()->set_size({1, 0.4f, 0});
    tabs->AddItem(tile);
    tabs->AddItem(other);
    tabs->set_hideText(true);
    EXPECT_FALSE(Tile(tile).withoutText); // not before the next layout
    tabs->Update();
    EXPECT_TRUE(Tile(tile).withoutText);
    EXPECT_NEAR(tile->item()->size().x, 5.5f, 1e-5);
    EXPECT_NEAR(tile->item()->size().y, 0.7f, 1e-5);
    EXPECT_NEAR(other->item()->size().x, 5.5f, 1e-5);
    EXPECT_NEAR(other->item()->size().y, 0.4f, 1e-5);
    // the column is the body, at its origin
    EXPECT_EQ(tabs->list()->item()->size(), tabs->item()->size());
    EXPECT_EQ(tabs->list()->item()->transform()->localPosition(), (engine::Vector3{0, 0, 0}));
}

TEST_F(TabListTest, TheAddTileStaysWhileHiddenUntilEditingEnds) {
    tabs->AddItem(MakeTile("tab", 1).get());
    // Turning editing on appends the add tile at once, without an Update: one tab and the add tile
    // make 2.
    tabs->set_isEditable(true);
    ASSERT_EQ(tabs->ChildCount(), 2);
    EXPECT_EQ(tabs->list()->children().back(), tabs->addButton());
    // A further layout must neither append a second add tile nor move the first from the end.
    tabs->Update();
    EXPECT_EQ(tabs->ChildCount(), 2);
    EXPECT_EQ(tabs->list()->children().back(), tabs->addButton());
    tabs->set_isEditable(false);
    EXPECT_EQ(tabs->ChildCount(), 1);
    EXPECT_EQ(tabs->addButton(), nullptr);
}

} // namespace
