// The recorded-scenario row, scripted on the fake clock with a stand-in list panel in the
// factory's CreateTimingScheduler slot: the recorder state table of taps, long presses
// and the list's record button, the list panel's set-up and its buttons, the play mode,
// the icon's colours and fade, the panel's depth, timer mode and the row's end.
#include "tests/widgets/WidgetsTestSupport.h"
#include "tests/widgets/rows/FakeTimingScheduler.h"

#include "engine/Color32.h"
#include "engine/Time.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "widgets/rows/kplGui3dTavRowRemoteScenarioPro.h"

#include <string>
#include <vector>

using namespace widgets_test;
using engine::Vector3;
using EStyle = kplGui3dItemEVisualStyle;
using EState = kpl::Ruvo::ESceneRecorderState;
using EPlayMode = kpl::Ruvo::ESceneRecorderPlayMode;
using Strings = std::vector<std::string>;

namespace {

constexpr float kLeft = -0.55f, kTop = 0.5f;

class RemoteScenarioRowTest : public WidgetsTest {
protected:
    // Runs once before each test and again for each case that calls Restart. The fake creator goes
    // into the factory before the panels start and before a row can ask for its list.
    void SetUp() override {
        WidgetsTest::SetUp();
        vnFactory::InstallCreateTimingScheduler(CreateFakeTimingScheduler);
        StartPanels();
        H = RowH();
        // The fixture object survives a Restart, so without this the log of one table case would
        // run on into the next.
        events.clear();
    }
    // The slot belongs to the factory, not to this fixture, so it is emptied here to keep the fake
    // creator from reaching the tests that run afterwards.
    void TearDown() override {
        vnFactory::InstallCreateTimingScheduler({});
        WidgetsTest::TearDown();
    }
    // Gives each case of a table a new world within one test. It leaves `shell` pointing at the
    // row of the world just torn down, so NewRow must come next, before Row(), Button(), Mesh() or
    // Fading() is used.
    void Restart() {
        TearDown();
        SetUp();
    }

    // A row made the factory's way, 6 row heights wide at (kLeft, kTop), in `style`,
    // recording its events as text.
    kplGui3dTavRowRemoteScenarioPro& NewRow(EStyle style = EStyle::RowStyle) {
        auto* obj = engine::SceneObject::Create("scenario");
        obj->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
        obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
        shell = obj->AddComponent<kplGui3dTavRowRemoteScenarioPro>();
        auto& row = shell->controller();
        row.item()->set_layer(kpl::Stage::Gui::System::mainLayerID());
        row.item()->set_eVisualStyle(style);
        row.item()->set_size({6 * H, H, 0});
        row.item()->transform()->set_position({kLeft, kTop, 0});
        row.baseItemRow()->set_label("Evening scene");
        row.Update();
        // The handlers are added after the set-up calls above, so whatever those raise is not
        // logged. This one also checks that the sender is the row itself; all handlers write to
        // the one log, so a comparison with it covers order as well as content.
        row.onValueChangeCallback() += [this, &row](kplIGui3dTavRowRemoteScenarioProController* s, EState state) {
            EXPECT_EQ(&row, s);
            events.push_back("value " + ToString(state));
        };
        row.onListButtonClickedCallback() +=
            [this](kplIGui3dTavRowRemoteScenarioProController*) { events.push_back("list opened"); };
        row.onCloseListCallback() +=
            [this](kplIGui3dTavRowRemoteScenarioProController*) { events.push_back("list closed"); };
        row.onPlayModeCallback() += [this](kplIGui3dTavRowRemoteScenarioProController*, EPlayMode mode) {
            events.push_back("mode " + ToString(mode));
        };
        row.onSnapshotClickedCallback() +=
            [this](kplIGui3dTavRowRemoteScenarioProController*) { events.push_back("snapshot"); };
        row.onClickComponentCallback() += [this] { events.push_back("component"); };
        return *shell;
    }
    kplGui3dTavRowRemoteScenarioProController& Row() { return shell->controller(); }
    // Taps are aimed at the command button inside the row, not at the row's whole area.
    kplIGui3dItem& Button() { return *Row().commandRow().buttonItem(); }
    kplIGui3dMesh& Mesh() { return *Row().remoteScenarioMesh(); }
    // Bytes instead of floats, so that colours compare exactly and the fade's alpha can be read as
    // 0 to 255.
    engine::Color32 Colour() { return engine::Color32(Mesh().color()); }
    // The fade is a named routine of the shell component, not of the controller, so the shell is
    // asked for it.
    bool Fading() { return shell->IsRoutineRunning(kplGui3dTavRowRemoteScenarioProController::kFadeRoutine); }
    // Null while no list is open, as the cast of a null pointer is null; tests check it before
    // use. The result is only borrowed and goes stale once the list has closed and a frame has
    // run.
    FakeTimingSchedulerController* Panel() {
        return dynamic_cast<FakeTimingSchedulerController*>(Row().timingScheduler());
    }

    // Script lines begin with an absolute frame number. At frame 20, At(1) gives "21", the next
    // frame to run.
    std::string At(int n) const { return std::to_string(engine::Time::frameCount() + n); }
    void Tap() {
        // The button's pixel is worked out now, while the click comes a frame later, so the row
        // must already stand in its final place.
        Script(At(1) + " click " + Px(Button()) + "\n");
        Frames(4);
    }
    // Held for a second (the long press comes after half of it), then released.
    void LongPress() {
        // Taken once so that press and release hit the same point, even if the list opens in
        // between.
        const std::string on = Px(Button());
        Script(At(1) + " mouse down 0 " + on + "\n" + At(10) + " mouse up 0 " + on + "\n");
        // Runs past the release at the tenth frame, so no finger is still down when the test goes
        // on.
        Frames(12);
    }

    static constexpr engine::Color32 kWhite{255, 255, 255, 255};
    static constexpr engine::Color32 kRed{255, 0, 0, 255};

    float H = 0;
    // Not owned; it is set by NewRow and dies with its scene object.
    kplGui3dTavRowRemoteScenarioPro* shell = nullptr;
    Strings events;
};

} // namespace

TEST_F(RemoteScenarioRowTest, TapsAndLongPressesFollowTheStateTable) {
    enum class EAction { Tap, LongPress };
    struct Case {
        EState from;
        EAction action;
        Strings events;
        EState to;
        bool listOpen;
        bool fading;
        engine::Color32 colour; // when not fading
    };
    // The first case reads: from Stop, a tap logs "value Play", leaves the row in Play with the
    // list shut and the fade running, and its colour is not compared. A long press opens the list
    // in the other states tried, but in Recording it is spent on saving and the list stays shut.
    const Case cases[] = {
        {EState::Stop, EAction::Tap, {"value Play"}, EState::Play, false, true, {}},
        {EState::StopAndSave, EAction::Tap, {"value Play"}, EState::Play, false, true, {}},
        {EState::Play, EAction::Tap, {"value Stop"}, EState::Stop, false, false, kWhite},
        // a tap stops a recording without saving it
        {EState::Recording, EAction::Tap, {"value Stop"}, EState::Stop, false, false, kWhite},
        {EState::Unknown, EAction::Tap, {}, EState::Unknown, false, false, kWhite},
        // a long press saves a recording; the icon stays red until the owner answers
        {EState::Recording, EAction::LongPress, {"value StopAndSave"}, EState::StopAndSave, false, false, kRed},
        {EState::Play, EAction::LongPress, {"list opened"}, EState::Play, true, true, {}},
        {EState::Stop, EAction::LongPress, {"list opened"}, EState::Stop, true, false, kWhite},
        {EState::Unknown, EAction::LongPress, {"list opened"}, EState::Unknown, true, false, kWhite},
    };
    for (const Case& c : cases) {
        Restart();
        NewRow();
        SCOPED_TRACE(ToString(c.from) + (c.action == EAction::Tap ? " tap" : " long press"));
        Row().SetValue(c.from);
        // a tap in Unknown sets the icon white again
        if (c.from == EState::Unknown && c.action == EAction::Tap) Mesh().set_color(engine::Color::blue());
        EXPECT_TRUE(events.empty()); // SetValue raises nothing
        if (c.action == EAction::Tap)
            Tap();
        else
            LongPress();
        EXPECT_EQ(c.events, events);
        EXPECT_EQ(c.to, Row().GetValue());
        EXPECT_EQ(c.listOpen, Row().isRemoteScenarioListGfxActive());
        EXPECT_EQ(c.fading, Fading());
        // During the fade the alpha depends on how many frames have run, so only a resting icon
        // has a colour to compare.
        if (!c.fading) {
            EXPECT_EQ(c.colour, Colour());
        }
    }
}

TEST_F(RemoteScenarioRowTest, TheRecordButtonMovesTheStateAndClosesTheList) {
    struct Case {
        EState from;
        Strings events;
        EState to;
        engine::Color32 colour;
    };
    // Here saving a recording turns the icon white at once, unlike the long press on the row,
    // which leaves it red. Unknown raises nothing and keeps its state, yet still gets the white
    // icon and a closed list.
    const Case cases[] = {
        {EState::Stop, {"value Recording"}, EState::Recording, kRed},
        {EState::Play, {"value Stop"}, EState::Stop, kWhite},
        {EState::Recording, {"value StopAndSave"}, EState::StopAndSave, kWhite},
        {EState::StopAndSave, {"value Recording"}, EState::Recording, kRed},
        {EState::Unknown, {}, EState::Unknown, kWhite},
    };
    for (const Case& c : cases) {
        Restart();
        NewRow();
        SCOPED_TRACE(ToString(c.from));
        // the list opens outside a recording; the state is set afterwards
        LongPress();
        ASSERT_NE(nullptr, Panel());
        Row().SetValue(c.from);
        // Blue is the result of no case, so white or red afterwards proves that the button press
        // itself set the colour.
        Mesh().set_color(engine::Color::blue());
        // Drops the "list opened" entry of the long press, leaving only what the record button
        // raises.
        events.clear();
        // Kept in a local because the row lets go of the panel when it closes. The panel's counter
        // can still be read until the next frame runs.
        FakeTimingSchedulerController* panel = Panel();
        panel->addItem(&Row());
        panel->PressOptionBar();
        EXPECT_EQ(c.events, events); // never "list closed"
        EXPECT_EQ(c.to, Row().GetValue());
        EXPECT_EQ(c.colour, Colour());
        EXPECT_FALSE(Row().isRemoteScenarioListGfxActive());
        // The record button closes the list without emptying it, whereas the back button calls for
        // the removal once.
        EXPECT_EQ(0, panel->removeItemsCalls);
        Frames(1);
        EXPECT_EQ(0, FakeTimingSchedulerController::Live());
    }
}

TEST_F(RemoteScenarioRowTest, TheListPanelIsSetUpFromTheRowAndClosedByItsBackButton) {
    NewRow();
    // Set before the list opens, because the panel takes over the row's transparency at that
    // moment.
    Row().item()->set_transparency(0.25f);
    LongPress();
    FakeTimingSchedulerController* panel = Panel();
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ("_timingScheduler", panel->item()->name());
    EXPECT_EQ("Evening scene", panel->label());
    EXPECT_EQ(Row().item()->layer(), panel->item()->layer());
    EXPECT_FLOAT_EQ(0.25f, panel->item()->transparency());
    ASSERT_TRUE(panel->optionIcon);
    EXPECT_EQ(IconModel::Rec().Icon(), panel->optionIcon->Icon());
    // The order matters: the index of an icon is the option number that the play mode maps to, 0
    // for Normal and 1 for Cicle.
    ASSERT_EQ(2u, panel->optionsIcons.size());
    EXPECT_EQ(IconModel::SwitchOnIcon().IconTextureOffset(), panel->optionsIcons[0].IconTextureOffset());
    EXPECT_EQ(IconModel::RepeatIcon().IconTextureOffset(), panel->optionsIcons[1].IconTextureOffset());
    ASSERT_TRUE(panel->commandIcon);
    EXPECT_EQ(IconModel::Camera().Icon(), panel->commandIcon->Icon());
    EXPECT_EQ(0, panel->optionsSelected());
    EXPECT_FALSE(panel->enableDays());

    // the list's widgets, through the row
    Row().addItemToList(&Row());
    // A null item is ignored, so the count below stays at 1.
    Row().addItemToList(nullptr);
    ASSERT_TRUE(Row().GetItems());
    EXPECT_EQ(1u, Row().GetItems()->size());
    Row().removeItemToList(&Row());
    // An open list without items still yields a list, only an empty one; with no list open there
    // is none at all, as the last check of this test shows.
    EXPECT_TRUE(Row().GetItems()->empty());
    // Put back so that the back button below has an item to remove.
    Row().addItemToList(&Row());

    // The snapshot button raises its event and leaves the list open, so the same panel can be used
    // for the back button.
    panel->PressCommand();
    EXPECT_EQ((Strings{"list opened", "snapshot"}), events);
    events.clear();
    // the back button: the event while the list still holds its items, then emptied and closed
    Row().onCloseListCallback() +=
        [&](kplIGui3dTavRowRemoteScenarioProController*) { EXPECT_EQ(1u, panel->GetItems().size()); };
    panel->PressBack();
    EXPECT_EQ((Strings{"list closed"}), events);
    EXPECT_EQ(1, panel->removeItemsCalls);
    EXPECT_TRUE(panel->GetItems().empty());
    EXPECT_FALSE(Row().isRemoteScenarioListGfxActive());
    Frames(1);
    EXPECT_EQ(0, FakeTimingSchedulerController::Live());

    // with the list closed the list operations do nothing
    Row().addItemToList(&Row());
    Row().removeItemsToList();
    EXPECT_FALSE(Row().GetItems());
}

TEST_F(RemoteScenarioRowTest, OpeningTheListAgainReplacesThePanel) {
    NewRow();
    LongPress();
    FakeTimingSchedulerController* first = Panel();
    ASSERT_NE(nullptr, first);
    // the open panel covers the row, so only its owner opens it again
    LongPress();
    // The second long press lands on the panel instead of the row's button, so neither the panel
    // nor the log changes.
    EXPECT_EQ(first, Panel());
    Row().OpenTimingScheduler();
    ASSERT_NE(nullptr, Panel());
    // Compared before another frame runs; the count below is taken after one, when the replaced
    // panel must be gone.
    EXPECT_NE(first, Panel());
    Frames(1);
    EXPECT_EQ(1, FakeTimingSchedulerController::Live());
    // The one entry comes from the first long press. Opening the list by a direct call raises no
    // event.
    EXPECT_EQ((Strings{"list opened"}), events);
}

TEST_F(RemoteScenarioRowTest, ThePlayModeIsShownInTheListAndChosenByItsOptionsButton) {
    NewRow();
    Row().SetPlayMode(EPlayMode::Cicle); // stored, shown when the list opens
    LongPress();
    ASSERT_NE(nullptr, Panel());
    EXPECT_EQ(1, Panel()->optionsSelected());
    Row().SetPlayMode(EPlayMode::Normal);
    EXPECT_EQ(0, Panel()->optionsSelected());
    Row().SetPlayMode(EPlayMode::Cicle);
    EXPECT_EQ(1, Panel()->optionsSelected());
    Row().SetPlayMode(EPlayMode::Unknown); // keeps the selection
    EXPECT_EQ(1, Panel()->optionsSelected());
    Row().SetPlayMode(EPlayMode::Cicle);
    events.clear();

    // the panel moves on to option 0 (play once) first; the row's mode waits for the owner
    Panel()->PressOptions();
    // With two options the selection goes round: 1 to 0 on this press, and back to 1 on the next.
    EXPECT_EQ(0, Panel()->optionsSelected());
    EXPECT_EQ((Strings{"mode Normal"}), events);
    // The press only asks for a mode. The stored one changes through SetPlayMode, which the owner
    // calls in its own time.
    EXPECT_EQ(EPlayMode::Cicle, Row().playMode());
    Panel()->PressOptions();
    EXPECT_EQ((Strings{"mode Normal", "mode Cicle"}), events);
}

TEST_F(RemoteScenarioRowTest, TheFadeLowersTheAlphaAsAByteUntilAStateStopsIt) {
    NewRow();
    Frames(1); // the world's first frame
    EXPECT_EQ(kWhite, Colour());
    Row().SetValue(EState::Play);
    ASSERT_TRUE(Fading());
    // The first step is taken inside SetValue, before any frame: 255 - 10 = 245. The entry at
    // index n is then 245 - 10n, which gives 5 at n = 24; the next step gives -5, stored in a byte
    // as 251.
    std::vector<int> alphas{Colour().a};
    for (int i = 1; i < 27; ++i) {
        Frames(1, 0.05); // one step a frame
        alphas.push_back(Colour().a);
    }
    EXPECT_EQ(245, alphas[0]);
    EXPECT_EQ(235, alphas[1]);
    EXPECT_EQ(5, alphas[24]);
    EXPECT_EQ(251, alphas[25]); // the byte wraps; no clamp at 0
    EXPECT_EQ(241, alphas[26]);

    // a state during the fade stops it with the state's opaque colour
    Row().SetValue(EState::Recording);
    EXPECT_FALSE(Fading());
    EXPECT_EQ(kRed, Colour());
    // Further frames show that no leftover step still lowers the alpha of the red icon.
    Frames(3, 0.05);
    EXPECT_EQ(kRed, Colour());

    // the fade starts again when the row's object comes back while playing
    Row().SetValue(EState::Play);
    // Switching the object off ends the routine but not the Play state, from which the fade is
    // started anew on return. In Stop, as below, nothing restarts.
    shell->sceneObject()->set_active(false);
    EXPECT_FALSE(Fading());
    shell->sceneObject()->set_active(true);
    EXPECT_TRUE(Fading());
    Row().SetValue(EState::Stop);
    shell->sceneObject()->set_active(false);
    shell->sceneObject()->set_active(true);
    EXPECT_FALSE(Fading());
    EXPECT_EQ(kWhite, Colour());
}

TEST_F(RemoteScenarioRowTest, SetIconKeepsTheStatesColour) {
    NewRow();
    Row().SetValue(EState::Recording);
    IconModel icon;
    icon.set_Icon(Skin().tavTimerTexture());
    icon.set_IconTextureSize({0.5f, 0.5f, 0});
    icon.set_IconTextureOffset({0.5f, 0, 0});
    // Blue differs from the red of Recording, so the colour check below shows that the icon's own
    // colour is not applied.
    icon.set_IconTextureColor({0, 0, 255, 255});
    Row().SetIcon(icon);
    EXPECT_EQ(icon.Icon(), Mesh().texture());
    EXPECT_EQ(engine::Vector2(0.5f, 0.5f), Mesh().textureSize());
    EXPECT_EQ(engine::Vector2(0.5f, 0), Mesh().textureOffset());
    EXPECT_EQ(kRed, Colour());
    ASSERT_TRUE(Row().GetIcon());
    // Clearing the icon empties what GetIcon returns but leaves the last texture on the mesh.
    Row().SetIcon(std::nullopt);
    EXPECT_EQ(icon.Icon(), Mesh().texture());
    EXPECT_FALSE(Row().GetIcon());
}

TEST_F(RemoteScenarioRowTest, ThePanelCoversTheAppAreaInFrontOfTheRow) {
    struct Case {
        EStyle style;
        bool rowZ; // z of the row minus 1, else -90
    };
    const Case cases[] = {{EStyle::RowStyle, true}, {EStyle::IconStyle, false}, {EStyle::SummaryStyle, false}};
    for (const Case& c : cases) {
        Restart();
        NewRow(c.style);
        SCOPED_TRACE(ToString(c.style));
        // Moved off z 0 so that the two rules can be told apart: the row style gives 0.5 - 1 =
        // -0.5, while the other styles give -90 whatever the row's z is.
        Row().item()->transform()->set_position({kLeft, kTop, 0.5f});
        Row().OpenTimingScheduler();
        ASSERT_NE(nullptr, Panel());
        kplIGui3dItem& panel = *Panel()->item();
        EXPECT_EQ(Vector3(vnScreen::AppWidth(), vnScreen::AppHeight(), 0), panel.size());
        EXPECT_FLOAT_EQ(c.rowZ ? 0.5f - 1 : -90, panel.transform()->position().z);
        // a layer change of the row takes the panel along
        Row().item()->set_layer(7);
        EXPECT_EQ(7, panel.layer());
    }
}

TEST_F(RemoteScenarioRowTest, InTimerModeATapOnlyPicksTheComponent) {
    NewRow();
    Row().set_isTimerMode(true);
    Tap();
    LongPress();
    // Tap and long press together log a single "component": the long press adds no entry, and
    // neither gesture changes the state or opens the list.
    EXPECT_EQ((Strings{"component"}), events);
    EXPECT_EQ(EState::Stop, Row().GetValue());
    EXPECT_FALSE(Row().isRemoteScenarioListGfxActive());
}

TEST_F(RemoteScenarioRowTest, HiddenAndDisabledRowsTakeNoTaps) {
    NewRow();
    Row().set_IsDisable(true);
    EXPECT_FLOAT_EQ(1 - Skin().disableFactor(), Button().transparency());
    Tap();
    // Enabled again before hiding, so that the next gestures are blocked by the hiding alone.
    Row().set_IsDisable(false);
    Row().set_IsHide(true);
    EXPECT_TRUE(Mesh().isTrasparent());
    Tap();
    LongPress();
    EXPECT_TRUE(events.empty());
    Row().set_IsHide(false);
    // The same tap now works, which shows that the silence before came from the row's flags and
    // not from a click that missed. It gives Play because the blocked gestures left the state at
    // Stop.
    Tap();
    EXPECT_EQ((Strings{"value Play"}), events);
}

TEST_F(RemoteScenarioRowTest, DestroyingTheRowClosesItsList) {
    NewRow();
    LongPress();
    ASSERT_NE(nullptr, Panel());
    shell->sceneObject()->Destroy();
    // The list must go with its row although nobody pressed back; the frames give the destruction
    // time to finish before the count.
    Frames(2);
    EXPECT_EQ(0, FakeTimingSchedulerController::Live());
}

TEST_F(RemoteScenarioRowTest, WithoutAListCreatorALongPressOpensNothing) {
    // Undoes the installation made in SetUp for this test only, as the next SetUp fills the slot
    // again.
    vnFactory::InstallCreateTimingScheduler({});
    NewRow();
    LongPress();
    EXPECT_FALSE(Row().isRemoteScenarioListGfxActive());
    // A list that could not be made is not reported as opened either.
    EXPECT_TRUE(events.empty());
}
