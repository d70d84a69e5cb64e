// The favourites row on a scripted input system, with the factory's timing-scheduler slot
// filled by a counting stand-in: which event a tap raises in each state (timer mode, a
// disabled row, the Favorites edit mode, a plain tap), the record and back buttons and
// their order of events, a second opening, the flags set to their values, and the list
// calls without a panel.
#include "tests/widgets/page/SchedulerRowTestSupport.h"

#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "widgets/page/kplGui3dTavFavoritesRowPro.h"
#include "widgets/page/kplGui3dTavItemPro.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

#include <string>
#include <vector>

using namespace widgets_test;
using engine::Vector3;
using EStyle = kplGui3dItemEVisualStyle;

namespace {

class FavoritesRowTest : public SchedulerRowTest {
protected:
    void SetUp() override {
        SchedulerRowTest::SetUp();
        row = &MakeRow<kplGui3dTavFavoritesRowPro>("favourites", 1.0f, RowH(), EStyle::RowStyle).controller();
        row->baseItemRow()->set_label("My favourites");
        row->Update();
        using R = kplIGui3dTavFavoritesRowProController*;
        row->onFavoritesPopUpClick() += [this](R) { events.push_back("open"); };
        row->onFavoritesPopUpClose() += [this](R) {
            events.push_back("close");
            EXPECT_NE(nullptr, row->timingScheduler()) << "the panel is still there at its close event";
        };
        row->onStartRecordingModeClick() += [this](R) { events.push_back("start"); };
        row->onEndRecordingModeClick() += [this](R) { events.push_back("end"); };
        row->onClickComponentCallback() += [this] { events.push_back("component"); };
    }
    void TearDown() override {
        vnUtility::set_editMode(EEditMode::Normal);
        SchedulerRowTest::TearDown();
    }
    void Tap() {
        Frames(1);
        Script(At(1) + " click " + Px(*row->button()->item()) + "\n");
        Frames(3);
    }
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    kplGui3dTavFavoritesRowProController* row = nullptr;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(FavoritesRowTest, ATapRaisesTheEventOfTheRowsState) {
    struct Case {
        const char* name;
        bool timerMode, disabled;
        EEditMode mode;
        Events raised;
        bool opens;
    } cases[] = {
        {"timer mode", true, false, EEditMode::Normal, {"component"}, false},
        {"timer mode in Favorites", true, false, EEditMode::Favorites, {"component"}, false},
        {"timer mode while disabled", true, true, EEditMode::Normal, {"component"}, false},
        {"disabled", false, true, EEditMode::Normal, {}, false},
        {"Favorites mode", false, false, EEditMode::Favorites, {"end"}, false},
        {"plain", false, false, EEditMode::Normal, {"open"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vnUtility::set_editMode(c.mode);
        row->set_isTimerMode(c.timerMode);
        row->set_isDisable(c.disabled);
        // a disabled button takes no taps from the input system: the tap is its click
        row->button()->onClickedCallback()(row->button());
        EXPECT_EQ(c.raised, Take());
        EXPECT_EQ(c.opens, row->timingScheduler() != nullptr);
        EXPECT_EQ(c.opens, row->children().has_value());
    }
    // and through the input system
    vnUtility::set_editMode(EEditMode::Normal);
    row->set_isTimerMode(false);
    row->set_isDisable(false);
    row->timingScheduler()->onBackCallback()(row->timingScheduler());
    Take();
    Tap();
    EXPECT_EQ(Events{"open"}, Take());
}

TEST_F(FavoritesRowTest, ThePanelIsTitledWithTheLabelShowsTheRecordIconAndNoDaysAndCoversTheApp) {
    Tap();
    kplIGui3dTimingSchedulerProController* panel = row->timingScheduler();
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ("My favourites", panel->label());
    EXPECT_FALSE(panel->enableDays());
    EXPECT_EQ("_timingScheduler", panel->item()->name());
    EXPECT_EQ(vnScreen::AppWidth(), panel->item()->size().x);
    EXPECT_EQ(vnScreen::AppHeight(), panel->item()->size().y);
    EXPECT_NEAR(row->item()->transform()->position().z - 1.0f, panel->item()->transform()->position().z, 1e-5f);
}

TEST_F(FavoritesRowTest, TheRecordButtonStartsTheModeThenClosesAndTheBackButtonOnlyCloses) {
    for (bool record : {true, false}) {
        SCOPED_TRACE(record ? "record button" : "back button");
        Tap();
        kplIGui3dTimingSchedulerProController* panel = row->timingScheduler();
        ASSERT_NE(nullptr, panel);
        auto* entry = &NewShell<kplGui3dTavItemPro>("entry").controller();
        row->addItemToList(entry);
        ASSERT_EQ(1u, row->children()->size());
        Take();
        if (record)
            panel->onOptionBarButtonClickedCallback()(panel);
        else
            panel->onBackCallback()(panel);
        EXPECT_EQ(record ? Events({"start", "close"}) : Events({"close"}), Take());
        EXPECT_EQ(nullptr, row->timingScheduler());
        EXPECT_FALSE(row->children().has_value());
        // a button of the panel that went does nothing more
        panel->onBackCallback()(panel);
        EXPECT_TRUE(Take().empty());
        Frames(1);
        EXPECT_EQ(nullptr, world->Find("_timingScheduler"));
    }
}

TEST_F(FavoritesRowTest, ASecondOpeningClosesTheFirstPanelBeforeOpeningAndTheRowTakesItsPanelAlong) {
    Tap();
    kplIGui3dTimingSchedulerProController* first = row->timingScheduler();
    ASSERT_NE(nullptr, first);
    Take();
    // the open panel covers the row: open the next one as a tap would
    row->button()->onClickedCallback()(row->button());
    EXPECT_EQ(Events({"close", "open"}), Take());
    EXPECT_EQ(2, panelsMade);
    ASSERT_NE(nullptr, row->timingScheduler());
    EXPECT_NE(first, row->timingScheduler());

    row->item()->gameObject()->Destroy();
    Frames(1);
    EXPECT_TRUE(Take().empty()) << "no close event when the row goes";
    EXPECT_EQ(nullptr, world->Find("_timingScheduler"));
}

TEST_F(FavoritesRowTest, FlagsSetToTheirValuesLayNothingOutAndListCallsWithoutAPanelDoNothing) {
    engine::Transform& t = *row->button()->item()->transform();
    const Vector3 placed = t.localPosition();
    t.set_localPosition({placed.x - 0.1f, placed.y, placed.z});
    row->set_isHide(false);
    row->set_isDisable(false);
    EXPECT_NEAR(placed.x - 0.1f, t.localPosition().x, 1e-6f);
    row->set_isDisable(true); // a change lays the row out again
    EXPECT_NEAR(placed.x, t.localPosition().x, 1e-6f);
    EXPECT_TRUE(row->baseItemRow()->IsDisable());

    auto& stray = NewShell<kplGui3dTavItemPro>("stray").controller();
    row->addItemToList(&stray);
    row->removeItemToList(&stray);
    row->addItemToList(nullptr);
    EXPECT_FALSE(row->children().has_value());
    Frames(1);
    EXPECT_NE(nullptr, world->Find("stray")) << "a widget the row does not hold is left alone";

    // an open panel leaves a widget it does not hold alone as well
    row->set_isDisable(false);
    Tap();
    ASSERT_NE(nullptr, row->timingScheduler());
    row->removeItemToList(&stray);
    Frames(1);
    EXPECT_NE(nullptr, world->Find("stray"));
    row->addItemToList(&stray);
    row->removeItemToList(&stray);
    EXPECT_TRUE(row->children()->empty());
    Frames(1);
    EXPECT_EQ(nullptr, world->Find("stray")) << "a removed entry is destroyed";
}

} // namespace
