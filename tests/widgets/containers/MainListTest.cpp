// The main list on an app area of 6 x 2 with a row height of 0.5: its expanded layout,
// the collapse into the bar and the expansion back on the engine's clock, the overlaps of
// the two, the add tile of the editing flow, the highlight and the captions (with icon
// widgets: raised to the readable size and wrapped in the bar, clear of the next tile).
#include "tests/widgets/containers/ContainersTestSupport.h"

#include "services/vnUtility.h"
#include "toolkit/charts/kplGui3dMeshChart.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/containers/kplGui3dTavMainListPro.h"
#include "widgets/page/kplGui3dTavIconPro.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace containers_test;
using engine::Vector3;

namespace {

constexpr float kR = 0.5f;

class MainListTest : public ContainersTest {
protected:
    void SetUp() override {
        ContainersTest::SetUp();
        main = &MakeWidget<kplGui3dTavMainListPro>("mainList");
        main->onStartAnimation() += log.Recorder("start");
        main->onEndAnimation() += log.Recorder("end");
    }
    void AddTiles(int n) {
        for (int i = 0; i < n; ++i) main->AddItem(MakeTile("tile" + std::to_string(i), i + 1).get());
        main->Update();
    }
    // The real icon widgets as rows of the list, one per caption, pictures 1, 2, ...
    std::vector<kplGui3dTavIconProController*> AddIcons(const std::vector<std::string>& captions,
                                                        const std::string& prefix = "") {
        std::vector<kplGui3dTavIconProController*> icons;
        for (std::size_t i = 0; i < captions.size(); ++i) {
            auto& icon =
                MakeWidget<kplGui3dTavIconPro>((prefix.empty() ? captions[i] : prefix + std::to_string(i)).c_str());
            icon.item()->set_eVisualStyle(kplGui3dItemEVisualStyle::RowStyle);
            icon.set_iconID(static_cast<int>(i) + 1);
            icon.text()->set_text(captions[i]);
            icon.text()->set_fontSize(0.15f);
            main->AddItem(&icon);
            icons.push_back(&icon);
        }
        return icons;
    }
    std::vector<kplIGui3dBaseController*> Items() const { return main->list()->children(); }
    // Lays the bar out, folds it and waits until its slide has ended.
    void FoldAndSettle() {
        main->Update();
        main->Hide();
        Run(kSlide);
        ASSERT_TRUE(main->isHide());
    }
    kplIGui3dItem& Body() const { return *main->item(); }
    // The body's width and height as drawn (its size times its scale).
    Vector3 OnScreen() const {
        const Vector3 s = Body().size();
        const Vector3 k = Body().transform()->lossyScale();
        return {s.x * k.x, s.y * k.y, 0};
    }
    bool SeparatorShown() const { return main->lines()->gameObject()->activeInHierarchy(); }

    kplGui3dTavMainListProController* main = nullptr;
    EventLog log;
};

TEST_F(MainListTest, ANewListIsExpandedAndEmptyAndShowDoesNothing) {
    EXPECT_FALSE(main->isHide());
    EXPECT_EQ(main->lastIconClicked(), -1);
    EXPECT_EQ(main->ChildCount(), 0);
    main->Show();
    Run(0.5);
    EXPECT_TRUE(log.events.empty());
    EXPECT_FALSE(main->isOnAnimation());
}

TEST_F(MainListTest, UpdateLaysTheTilesOutOverTheAppArea) {
    AddTiles(3);
    ASSERT_EQ(Items().size(), 3u);
    for (kplIGui3dBaseController* tile : Items()) {
        EXPECT_NEAR(tile->item()->size().x, 6, 1e-4);
        EXPECT_NEAR(tile->item()->size().y, 2 * kR, 1e-4);
    }
    EXPECT_NEAR(Body().size().x, 6, 1e-4);
    EXPECT_NEAR(Body().size().y, 2, 1e-4);
    EXPECT_NEAR(Body().transform()->position().y, ViewMax().y, 1e-4);
    EXPECT_NEAR(Body().transform()->position().x, ViewMin().x, 1e-4);
    EXPECT_TRUE(SeparatorShown());
}

TEST_F(MainListTest, HideCollapsesIntoABarOneRowWideAlongTheLeftEdge) {
    AddTiles(3);
    main->Hide();
    EXPECT_EQ(log.events, (std::vector<std::string>{"start"}));
    EXPECT_FALSE(main->isHide());
    EXPECT_TRUE(main->isOnAnimation());
    Run(0.15);
    EXPECT_EQ(log.Count("end"), 0);
    Run(0.15);
    EXPECT_EQ(log.events, (std::vector<std::string>{"start", "end"}));
    EXPECT_TRUE(main->isHide());
    EXPECT_FALSE(main->isOnAnimation());
    EXPECT_NEAR(OnScreen().x, kR, 1e-4);
    EXPECT_NEAR(OnScreen().y, 2 - kR, 1e-4);
    EXPECT_NEAR(Body().transform()->position().y, 1 - kR, 1e-4);
    EXPECT_NEAR(Body().transform()->position().x, ViewMin().x, 1e-4);
    EXPECT_TRUE(SeparatorShown());
    // the separator runs down the right edge of the list, top to bottom
    const Vector3 size = Body().size();
    EXPECT_EQ(main->linesPoints()[0], Vector3(size.x, 0, 0));
    EXPECT_EQ(main->linesPoints()[1], Vector3(size.x, -size.y, 0));
    Run(0.5);
    EXPECT_EQ(log.events.size(), 2u); // nothing more
}

TEST_F(MainListTest, ShowExpandsAgainAndClearsTheHighlight) {
    AddTiles(3);
    main->set_lastIconClicked(2);
    main->Hide();
    Run(kSlide);
    ASSERT_TRUE(main->isHide());
    log.events.clear();

    main->Show();
    EXPECT_EQ(log.events, (std::vector<std::string>{"start"}));
    EXPECT_FALSE(main->isHide());
    EXPECT_FALSE(SeparatorShown());
    EXPECT_EQ(main->lastIconClicked(), -1);
    for (kplIGui3dBaseController* tile : Items()) EXPECT_FALSE(Tile(tile).on);
    Run(kSlide);
    EXPECT_EQ(log.events, (std::vector<std::string>{"start", "end"}));
    EXPECT_NEAR(OnScreen().x, 6, 1e-4);
    EXPECT_NEAR(OnScreen().y, 2, 1e-4);
    EXPECT_NEAR(Body().transform()->position().y, 1, 1e-4);
}

TEST_F(MainListTest, AShowDuringACollapseIsIgnoredAndAHideDuringAnExpansionEndsCollapsed) {
    AddTiles(3);
    main->Hide();
    Run(0.1);
    main->Show();
    Run(0.5);
    EXPECT_TRUE(main->isHide());
    EXPECT_EQ(log.events, (std::vector<std::string>{"start", "end"}));

    log.events.clear();
    main->Show();
    Run(0.1);
    main->Hide();
    Run(0.5);
    // the expansion still ends; the collapse started during it ends last
    EXPECT_EQ(log.events, (std::vector<std::string>{"start", "start", "end", "end"}));
    EXPECT_TRUE(main->isHide());
    EXPECT_FALSE(main->isOnAnimation());
    EXPECT_NEAR(OnScreen().x, kR, 1e-3);
    EXPECT_NEAR(OnScreen().y, 2 - kR, 1e-3);
}

TEST_F(MainListTest, HideOnAnEmptyListChangesNothingAndTheLayoutGoesOn) {
    main->Hide();
    Run(0.5);
    EXPECT_FALSE(main->isOnAnimation());
    EXPECT_FALSE(main->isHide());
    EXPECT_TRUE(log.events.empty());
    // later layouts still place the list
    AddTiles(2);
    EXPECT_NEAR(Items().front()->item()->size().x, 6, 1e-4);
    main->Hide();
    Run(kSlide);
    EXPECT_TRUE(main->isHide());
}

TEST_F(MainListTest, TheAddTileIsLastWhileEditingAndGoesWithTheCollapse) {
    AddTiles(3);
    std::vector<kplIGui3dTavMainListProController*> senders;
    main->onOptionClickedCallback() += [&](kplIGui3dTavMainListProController* s) {
        senders.push_back(dynamic_cast<kplGui3dTavMainListProController*>(s));
    };
    main->set_isEditable(true);
    ASSERT_EQ(main->ChildCount(), 4);
    kplIGui3dBaseController* add = Items().back();
    EXPECT_EQ(add, main->addButton());
    EXPECT_TRUE(Tile(add).isAddButton);
    EXPECT_EQ(Tile(add).iconID(), -1);
    EXPECT_EQ(add->text()->text(), "Add");

    // a tap on it raises the option event with the list as sender
    add->item()->selectionCallbacks()->onClickedCallback()(nullptr);
    EXPECT_EQ(senders, (std::vector<kplIGui3dTavMainListProController*>{main}));

    // Layout passes keep the same tile (marked by a name of the test's), and a tile added
    // after it puts it last again.
    const auto kept = [&] {
        kplIGui3dTavIconProController* tile = main->addButton();
        return tile && tile->item()->gameObject()->name() == "kept";
    };
    add->item()->gameObject()->set_name("kept");
    main->Update();
    main->Update();
    ASSERT_EQ(main->ChildCount(), 4);
    EXPECT_TRUE(kept());
    main->AddItem(MakeTile("late", 4).get());
    main->Update();
    ASSERT_EQ(main->ChildCount(), 5);
    EXPECT_EQ(Items().back(), main->addButton());
    EXPECT_TRUE(kept());

    // Every frame of the collapse runs a layout pass: the tile stays the one built until
    // the collapse ends and takes it away.
    main->Hide();
    for (int frame = 0; frame < 4; ++frame) {
        Run(0.05);
        EXPECT_TRUE(kept()) << frame;
    }
    Run(kSlide);
    EXPECT_EQ(main->ChildCount(), 4);
    EXPECT_EQ(main->addButton(), nullptr);
    for (kplIGui3dBaseController* tile : Items()) EXPECT_FALSE(Tile(tile).isAddButton);

    // The expansion builds one at its start and keeps it to its end.
    main->Show();
    ASSERT_NE(main->addButton(), nullptr);
    main->addButton()->item()->gameObject()->set_name("kept");
    Run(kSlide);
    EXPECT_EQ(main->ChildCount(), 5);
    EXPECT_TRUE(kept());
    EXPECT_EQ(Items().back(), main->addButton());
    main->set_isEditable(false);
    EXPECT_EQ(main->ChildCount(), 4);
}

TEST_F(MainListTest, AnAddTileTakenOutOfTheListIsBuiltAgainWithItsCaption) {
    AddTiles(1);
    main->set_isEditable(true);
    main->addButton()->text()->gameObject()->set_active(false);
    main->Update();
    EXPECT_FALSE(main->addButton()->text()->gameObject()->active()); // kept hidden
    main->RemoveAllItems(true);
    Run(0.05);
    main->Update();
    ASSERT_EQ(main->ChildCount(), 1);
    EXPECT_TRUE(main->addButton()->text()->gameObject()->active());
}

TEST_F(MainListTest, TheHighlightFollowsTheIconId) {
    AddTiles(3);
    const auto states = [&] {
        std::vector<bool> on;
        for (kplIGui3dBaseController* tile : Items()) on.push_back(Tile(tile).on);
        return on;
    };
    main->set_lastIconClicked(2);
    EXPECT_EQ(states(), (std::vector<bool>{false, true, false}));
    main->set_lastIconClicked(3);
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true}));
    main->set_lastIconClicked(42);
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(main->lastIconClicked(), 42);
}

TEST_F(MainListTest, CaptionsFollowTheHideTextFlags) {
    AddTiles(2);
    main->set_hideTextOnHide(true);
    main->Hide();
    for (kplIGui3dBaseController* tile : Items()) EXPECT_FALSE(tile->text()->gameObject()->active());
    Run(kSlide);
    for (kplIGui3dBaseController* tile : Items()) {
        EXPECT_TRUE(Tile(tile).withoutText);
        EXPECT_EQ(tile->text()->eOverflow(), kplGui3dMeshTextEOverFlow::AddNewLine);
    }
    main->Show();
    Run(kSlide);
    for (kplIGui3dBaseController* tile : Items()) {
        EXPECT_FALSE(Tile(tile).withoutText);
        EXPECT_EQ(tile->text()->eOverflow(), kplGui3dMeshTextEOverFlow::Continue);
    }
}

// Folded, the bar is one row wide: the icon widgets' captions rise to the readable size
// (a word wider than the bar less a margin a little less, and then every caption with it:
// one size for the column), wrap between words, and each tile is as
// high as its caption needs, so that no caption reaches the next tile; expanded again
// they draw at their own size.
TEST_F(MainListTest, FoldedCaptionsAreReadableWholeWordsAndClearOfTheNextTile) {
    const float floor = vnUtility::ReadableFontSize();
    ASSERT_GT(floor, 0);
    const std::vector<std::string> names = {"Ground floor", "First floor", "Garden"};
    AddIcons(names);
    ASSERT_NO_FATAL_FAILURE(FoldAndSettle());
    const std::vector<kplIGui3dBaseController*> tiles = Items();
    ASSERT_EQ(tiles.size(), names.size());
    bool anyShrunk = false;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        SCOPED_TRACE(names[i]);
        kplIGui3dMeshText& label = *tiles[i]->text();
        ASSERT_TRUE(label.gameObject()->activeInHierarchy());
        const float sx = std::fabs(label.transform()->lossyScale().x);
        const float sy = std::fabs(label.transform()->lossyScale().y);
        const float room = tiles[i]->item()->size().x * sx;
        float widest = 0;
        for (const std::string word : {"Ground", "floor", "First", "Garden"})
            if (names[i].find(word) != std::string::npos) widest = std::max(widest, label.MeasureText(word).x);
        EXPECT_LE(widest, room * 0.91f); // clear of the bar's edges
        if (widest >= room * 0.9f) anyShrunk = true;
        EXPECT_GE(label.fontSize() * sy, floor * 0.8f);
        // one size for the column's captions: the one the widest word needs
        EXPECT_FLOAT_EQ(label.fontSize(), tiles[0]->text()->fontSize());
        std::string joined = label.OverflowText();
        std::replace(joined.begin(), joined.end(), '\n', ' ');
        EXPECT_EQ(joined, names[i]);
        if (i + 1 < tiles.size()) {
            const float nextTop = tiles[i + 1]->item()->transform()->position().y;
            EXPECT_GT(label.textBounds().min().y, nextTop);
        }
    }
    EXPECT_NE(tiles[0]->text()->OverflowText().find('\n'), std::string::npos) << "two words on two lines";
    if (!anyShrunk) {
        EXPECT_GE(tiles[0]->text()->fontSize() * std::fabs(tiles[0]->text()->transform()->lossyScale().y),
                  floor * 0.99f);
    }

    main->Show();
    Run(kSlide);
    for (kplIGui3dBaseController* tile : Items()) {
        EXPECT_NEAR(tile->text()->fontSize(), 0.15f, 1e-5f);
        EXPECT_NEAR(tile->item()->size().y, 2 * kR, 1e-4f);
    }
}

// Folded, a word too wide for the bar at the readable size shrinks its caption, and every
// caption of the column takes that size with it: captions in two sizes read as a fault.
TEST_F(MainListTest, FoldedCaptionsShareTheSizeTheLongestWordNeeds) {
    std::string word = "Wintergardenconservatory";
    for (int i = 0; i < 4; ++i) word += word; // wider than the bar at the legible size
    const std::vector<std::string> names = {"Hall", word, "First floor"};
    // captions of their own far below the readable size: folded, each rises to it
    for (kplGui3dTavIconProController* icon : AddIcons(names)) icon->set_fontSize(0.001f);
    ASSERT_NO_FATAL_FAILURE(FoldAndSettle());
    const std::vector<kplIGui3dBaseController*> tiles = Items();
    ASSERT_EQ(tiles.size(), names.size());
    kplIGui3dMeshText& longest = *tiles[1]->text();
    const float sy = std::fabs(longest.transform()->lossyScale().y);
    ASSERT_LT(longest.fontSize() * sy, vnUtility::ReadableFontSize() * 0.99f) << "the long word shrank its caption";
    EXPECT_EQ(longest.OverflowText(), word) << "whole";
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_FLOAT_EQ(tiles[i]->text()->fontSize(), longest.fontSize());
    }
}

// Folded, the column of pictures (and captions, where shown) sits in the middle of the
// bar: the gap that keeps each caption off the next tile is not left under the last one.
TEST_F(MainListTest, TheFoldedColumnIsCentredInTheBar) {
    for (const bool hideText : {true, false}) {
        SCOPED_TRACE(hideText ? "pictures only" : "with captions");
        main->RemoveAllItems(true);
        main->Show();
        Run(kSlide);
        // two tiles: three of this fixture's would not fit in its bar
        AddIcons({"Room", "Room"}, "icon");
        main->set_hideTextOnHide(hideText);
        ASSERT_NO_FATAL_FAILURE(FoldAndSettle());
        const std::vector<kplIGui3dBaseController*> tiles = Items();
        ASSERT_EQ(tiles.size(), 2u);
        const float barMiddle = Body().transform()->position().y - OnScreen().y / 2;
        auto& last = dynamic_cast<kplIGui3dTavIconProController&>(*tiles.back());
        // the list pulls its column to the place it centres it at over some frames
        const auto columnMiddle = [&] {
            const float sy = std::fabs(last.item()->transform()->lossyScale().y);
            const float top = tiles.front()->item()->transform()->position().y;
            const float bottom = last.item()->transform()->position().y - last.contentHeight() * sy;
            return (top + bottom) / 2;
        };
        EXPECT_TRUE(FramesUntil([&] { return std::fabs(columnMiddle() - barMiddle) < 1e-3f; }))
            << "column's middle " << columnMiddle() << ", bar's " << barMiddle;
    }
}

} // namespace
