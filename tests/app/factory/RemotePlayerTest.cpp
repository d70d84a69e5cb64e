// The media player panel made by the widget factory, driven by a recording host: its
// first look, the players overlay and browse rows, the volume (a report outside 0..100
// changes nothing, one event per SetVolume), times, modes, the refresh routine on the
// fake clock, the player view's controls and the layout's numbers.
#include "tests/app/factory/RemotePlayerTestSupport.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "toolkit/charts/kplGui3dMeshChart.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dLineBorderProController.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/media/kplGui3dTavSlideshowProController.h"
#include "widgets/rows/kplGui3dTavCustomRowProController.h"
#include "widgets/rows/kplIGui3dTavCustomRowProController.h"

#include <gtest/gtest.h>

using namespace remoteplayer_test;
using engine::Vector3;
using Panel = kplGui3dTavRemotePlayerProController;
using Events = std::vector<std::string>;
using platform::TimeSpan;

namespace {

// A missing field reads as "(none)", so a comparison fails with a readable text instead of reading
// through a null pointer.
std::string Text(const kplIGui3dTextProController* field) { return field ? field->textValue() : "(none)"; }

// Rounds to the nearest tick instead of cutting off. A product such as 75.1234567 times the ticks
// per second can land just under the whole number in a double, and truncation would then lose the
// last digit the time test looks for.
TimeSpan Seconds(double s) { return TimeSpan(static_cast<std::int64_t>(std::llround(s * TimeSpan::TicksPerSecond))); }

// The atlas cell a button shows (its texture offset), to tell icons apart.
engine::Vector2 OffsetOf(const kplIGui3dButtonProController* b) { return b->item()->mesh()->textureOffset(); }
// The atlas entry holds four numbers; the last two, z and w, are the cell's offset, which is what
// OffsetOf reads from a button's mesh. The flag picks the atlas of the selected icons instead of
// the normal one.
engine::Vector2 Cell(const std::string& name, bool selectedAtlas = false) {
    const kplIGui3dSkinPro& skin = *kpl::Stage::Gui::System::skin();
    const engine::Vector4 c = (selectedAtlas ? skin.iconsSelected() : skin.icons())->Get(name);
    return {c.z, c.w};
}

// An index outside the list throws from at(), also a negative one, which turns into a huge size. A
// child that is not a custom row gives null.
kplIGui3dTavCustomRowProController* RowOf(kplIGui3dListProController* list, int i) {
    return dynamic_cast<kplIGui3dTavCustomRowProController*>(list->children().at(static_cast<std::size_t>(i)));
}

// A part that was never made and a part that is there but inactive both count as not shown. Tests
// that need to tell the two apart compare the pointer itself.
bool Shown(const kplIGui3dBaseController* part) { return part && part->item()->isActive(); }

} // namespace

TEST_F(RemotePlayerTest, ANewPanelShowsNothingPlayingWithTheVolumeHiddenAndBothLinesInTheLineColour) {
    Panel& p = NewPanel();
    EXPECT_EQ(p.item()->size().x, vnScreen::AppWidth());
    EXPECT_EQ(Text(p.downBarTiming()), "00:00:00");
    EXPECT_EQ(Text(p.downBarInfoFile()), "Unknown");
    EXPECT_FALSE(Shown(p.downBarVolumeSlider()));
    EXPECT_FALSE(Shown(p.downBarVolumeSliderBorder()));
    EXPECT_FALSE(Shown(p.downBarVolumeSliderEventRegion()));
    const engine::Color line = Skin().tavLineColor();
    // Both bars keep an array of line colours, and each entry is checked, so a line that starts in
    // one colour and ends in another would fail.
    for (const auto* colors : {&p.upBarLineColors(), &p.downBarLineColors()})
        for (const engine::Color& c : *colors) EXPECT_EQ(c, line);
    EXPECT_EQ(p.playerState(), ERemotePlayerCurrentState::Unknown);
    EXPECT_EQ(p.playerMode(), ERemotePlayerCurrentMode::Unknown);
    // -1 stands for no entry selected, and in the next line for no volume known yet. It lies
    // outside the range of 0 to 100, so it cannot be mistaken for a silent player.
    EXPECT_EQ(p.itemSelected(), -1);
    EXPECT_EQ(p.volumeSlider(), -1);

    // the volume button opens the slider, a tap elsewhere on the panel closes it
    Tap(p.downBarVolumeButton());
    // Some frames are stepped before the slider is looked at, here and after the tap that closes
    // it.
    Frames(8);
    EXPECT_TRUE(Shown(p.downBarVolumeSlider()));
    EXPECT_TRUE(Shown(p.downBarVolumeSliderEventRegion()));
    EXPECT_EQ(p.downBarVolumeButton()->item()->mesh()->color(), Skin().tavSelectionColor());
    TapAt(p.item()->bounds().center());
    Frames(8);
    EXPECT_FALSE(Shown(p.downBarVolumeSlider()));
    EXPECT_EQ(p.downBarVolumeButton()->item()->mesh()->color(), Skin().tavDefaultIconColor());
    // Opening and closing the slider is the panel's own business: neither tap may reach the host
    // as an event.
    EXPECT_TRUE(host.Take().empty());
}

TEST_F(RemotePlayerTest, ThePlayersOverlayListsTickedPlayersRaisesTicksAndClosesWithoutAnEvent) {
    Panel& p = NewPanel();
    // the host's handler finds an empty list
    std::size_t rowsWhenRaised = 99;
    p.onPlayerButtonClicked() += [&] { rowsWhenRaised = p.playerList()->children().size(); };
    Tap(p.playersButton());
    ASSERT_NE(p.playerList(), nullptr);
    EXPECT_EQ(rowsWhenRaised, 0u);
    EXPECT_EQ(p.playersButtonConfirm()->label(), "SET");
    EXPECT_EQ(host.Take(), (Events{"player"}));

    // The name "A" is added twice on purpose. Names need not be unique: both rows are kept, and
    // the first one answers to the name.
    p.AddItemInPlayerList("A", true);
    p.AddItemInPlayerList("B", false);
    p.AddItemInPlayerList("A", false);
    ASSERT_EQ(p.playerList()->children().size(), 3u);
    EXPECT_TRUE(RowOf(p.playerList(), 0)->flagValue());
    EXPECT_FALSE(RowOf(p.playerList(), 1)->flagValue());
    // the rows are striped A, B, A
    EXPECT_EQ(RowOf(p.playerList(), 0)->item()->mesh()->color(), Skin().tavBackgroundColorA());
    EXPECT_EQ(RowOf(p.playerList(), 1)->item()->mesh()->color(), Skin().tavBackgroundColorB());
    EXPECT_EQ(RowOf(p.playerList(), 2)->item()->mesh()->color(), Skin().tavBackgroundColorA());
    // only the first row of a name follows SelectedItemInPlayerList, without an event
    p.SelectedItemInPlayerList("A", false);
    EXPECT_FALSE(RowOf(p.playerList(), 0)->flagValue());
    p.SelectedItemInPlayerList("A", true);
    EXPECT_TRUE(RowOf(p.playerList(), 0)->flagValue());
    EXPECT_FALSE(RowOf(p.playerList(), 2)->flagValue());
    EXPECT_TRUE(host.Take().empty());

    // The tap flips row 1 from false to true, and the event gives the row's index with the new
    // value. Ticks set by code, as above, raise nothing.
    Tap(dynamic_cast<kplGui3dTavCustomRowProController*>(RowOf(p.playerList(), 1))->flagButton());
    EXPECT_EQ(host.Take(), (Events{"selected 1 true"}));

    // with effects off the backdrop is black at 0.2
    EXPECT_EQ(p.playerListBase()->item()->mesh()->color(), engine::Color::black());
    EXPECT_FLOAT_EQ(p.playerListBase()->item()->transparency(), 0.2f);

    // Confirming takes down the list and its backdrop together. An item added afterwards finds no
    // list and is dropped, and the empty record below covers the confirm tap as well as that late
    // item.
    Tap(p.playersButtonConfirm());
    Frames(2);
    EXPECT_EQ(p.playerList(), nullptr);
    EXPECT_EQ(p.playerListBase(), nullptr);
    p.AddItemInPlayerList("C", true);
    EXPECT_TRUE(host.Take().empty());
}

TEST_F(RemotePlayerTest, BrowseRowsShowTheirKindAndATapRaisesTheRowsIndex) {
    Panel& p = NewPanel();
    // Rows can be added only after the browse button has made the list; this one must not turn up
    // in it later, as the empty check below shows.
    p.AddItemInBrowseList("dropped", ERemotePlayerItemType::Folder, true); // no list yet
    Tap(p.browserButton());
    EXPECT_EQ(host.Take(), (Events{"browse"}));
    ASSERT_NE(p.browsersList(), nullptr);
    EXPECT_TRUE(p.browsersList()->children().empty());
    p.AddItemInBrowseList("Music", ERemotePlayerItemType::Folder, true);
    p.AddItemInBrowseList("song.mp3", ERemotePlayerItemType::File, false);
    auto* file = RowOf(p.browsersList(), 1);
    // The item's type decides about the icon: a file row goes without one, a folder row has one.
    // The tick comes separately, from the last argument.
    EXPECT_TRUE(file->withoutIcon());
    EXPECT_FALSE(RowOf(p.browsersList(), 0)->withoutIcon());
    EXPECT_FALSE(file->flag());
    Tap(file);
    EXPECT_EQ(host.Take(), (Events{"row 1"}));
    // Clearing removes the rows and keeps the list. A frame is stepped before the children are
    // counted.
    p.ClearItemsInBrowseList();
    Frames(1);
    EXPECT_TRUE(p.browsersList()->children().empty());

    // the back arrow keeps the list; with the players overlay open no list is made
    Tap(p.browserBackButton());
    EXPECT_EQ(host.Take(), (Events{"browseBack"}));
}

TEST_F(RemotePlayerTest, SetVolumeIgnoresValuesOutsideTheRangeAndRaisesOncePerCall) {
    Panel& p = NewPanel();
    // One value above the range, one below it and one that is no number. NaN fails every ordered
    // comparison, so a check of the form "below 0 or above 100" alone would let it through.
    for (float bad : {150.f, -1.f, std::nanf("")}) p.SetVolume(bad);
    // Neither the panel's value nor the slider has moved, and the host has heard nothing: a bad
    // report is dropped as a whole, not clamped to 0 or 100.
    EXPECT_EQ(p.volumeSlider(), -1);
    EXPECT_EQ(p.downBarVolumeSlider()->value(), 0);
    EXPECT_TRUE(host.Take().empty());

    p.SetVolume(40);
    EXPECT_EQ(p.downBarVolumeSlider()->value(), 40);
    EXPECT_EQ(p.volumeSlider(), 40);
    EXPECT_EQ(host.Take(), (Events{"volume 40"}));
    // The same value a second time changes nothing, so it raises nothing. A host that echoes a
    // volume event back into SetVolume does not start a loop.
    p.SetVolume(40);
    EXPECT_TRUE(host.Take().empty());

    // with the player view open both sliders move, and still one volume event
    p.CreatePlayerController(false);
    // Throws away what opening the view raised, so the next check sees the events of SetVolume(70)
    // alone.
    host.Take();
    p.SetVolume(70);
    EXPECT_EQ(p.playerControllerVolumeSlider()->value(), 70);
    EXPECT_EQ(p.downBarVolumeSlider()->value(), 70);
    // Two sliders move, but the volume is reported once. The mute event comes with it because the
    // view is open; with the view closed, SetVolume(40) gave the volume event alone.
    EXPECT_EQ(host.Take(), (Events{"volume 70", "mute false"}));
    p.SetMute(true);
    EXPECT_FALSE(p.muteValue());
    EXPECT_TRUE(host.Take().empty());
}

TEST_F(RemotePlayerTest, TimesReadInTheConstantFormAndTheTimeBarInMilliseconds) {
    Panel& p = NewPanel();
    // With the view closed only the bar's text can show the position. The same call is repeated
    // once the view is open to fill its texts and its time bar.
    p.SetPositionAndDuration(Seconds(75), Seconds(200));
    EXPECT_EQ(Text(p.downBarTiming()), "00:01:15");
    p.OpenPlayer();
    p.SetPositionAndDuration(Seconds(75), Seconds(200));
    EXPECT_EQ(Text(p.playerControllerTotalDurationText()), "00:03:20");
    EXPECT_EQ(Text(p.playerControllerCurrentDurationText()), "00:01:15");
    kplIGui3dSliderProController* bar = p.playerControllerTimingSlider();
    // The slider works in whole milliseconds: 200 s gives a maximum of 200000, and 75 s a value of
    // 75000. These two numbers must then survive each case in the table below.
    EXPECT_EQ(bar->max(), 200000);
    EXPECT_EQ(bar->value(), 75000);
    // a position of 0 or beyond the duration writes the texts and leaves the bar
    const struct {
        TimeSpan position, duration;
        const char* elapsed;
    } keep[] = {{Seconds(0), Seconds(200), "00:00:00"},
                {Seconds(300), Seconds(200), "00:05:00"},
                {Seconds(75.1234567), Seconds(0), "00:01:15.1234567"},
                {TimeSpan(TimeSpan::TicksPerDay + 2 * TimeSpan::TicksPerHour + 3 * TimeSpan::TicksPerMinute +
                          4 * TimeSpan::TicksPerSecond),
                 Seconds(0), "1.02:03:04"}};
    for (const auto& c : keep) {
        SCOPED_TRACE(c.elapsed);
        p.SetPositionAndDuration(c.position, c.duration);
        EXPECT_EQ(Text(p.playerControllerCurrentDurationText()), c.elapsed);
        EXPECT_EQ(Text(p.downBarTiming()), c.elapsed);
        EXPECT_EQ(bar->max(), 200000);
        EXPECT_EQ(bar->value(), 75000);
    }
}

TEST_F(RemotePlayerTest, PlayerModesAndStatesSetTheButtonsWithoutEvents) {
    Panel& p = NewPanel();
    p.OpenPlayer();
    host.Take();
    using M = ERemotePlayerCurrentMode;
    // The repeat number is 0 for none, 1 for all and 2 for one. Shuffle and ShuffleNoRepeat look
    // the same on the buttons. Unknown and a number outside the enum set them as Normal does, yet
    // playerMode() returns the value as it was given.
    const struct {
        M mode;
        int repeat;
        bool shuffle;
    } cases[] = {{M::Normal, 0, false},         {M::RepeatAll, 1, false}, {M::RepeatOne, 2, false},
                 {M::ShuffleNoRepeat, 0, true}, {M::Shuffle, 0, true},    {M::ShuffleRepeatOne, 2, true},
                 {M::ShuffleRepeat, 1, true},   {M::Unknown, 0, false},   {static_cast<M>(42), 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.mode));
        p.SetPlayerMode(c.mode);
        EXPECT_EQ(p.playerMode(), c.mode);
        EXPECT_EQ(p.repeatState(), c.repeat);
        EXPECT_EQ(p.playerControllerShuffleButton()->selected(), c.shuffle);
        // Only repeating one track has a picture of its own; none and all share the "repeat" cell,
        // so the picture alone does not tell 0 from 1.
        EXPECT_EQ(OffsetOf(p.playerControllerRepeatButton()), Cell(c.repeat == 2 ? "repeat_one" : "repeat"));
    }
    p.SetPlayerState(ERemotePlayerCurrentState::Play);
    // The state reaches both play buttons, the one in the bar and the one in the open view, and
    // the picture names what a tap would do next: "pause" while playing.
    EXPECT_TRUE(p.downBarPlayPauseButton()->selected());
    EXPECT_TRUE(p.playerControllerPlayPauseButton()->selected());
    EXPECT_EQ(OffsetOf(p.downBarPlayPauseButton()), Cell("pause"));
    p.SetPlayerState(ERemotePlayerCurrentState::Stop);
    EXPECT_EQ(p.playerState(), ERemotePlayerCurrentState::Stop);
    // Stop is stored as the state, but the button stays as Play left it. Pause, further down, is
    // what clears it.
    EXPECT_TRUE(p.downBarPlayPauseButton()->selected());
    // Nothing since the opening has reached the host: modes and states set by code are silent, and
    // only taps on the buttons raise events.
    EXPECT_TRUE(host.Take().empty());

    // the bar's play/pause (the view closed): Play is written before the event
    p.playerControllerPopUp()->ClosePopUp(true);
    Frames(2);
    p.SetPlayerState(ERemotePlayerCurrentState::Pause);
    EXPECT_FALSE(p.downBarPlayPauseButton()->selected());
    Tap(p.downBarPlayPauseButton());
    EXPECT_EQ(host.Take(), (Events{"state Play"}));
    EXPECT_EQ(OffsetOf(p.downBarPlayPauseButton()), Cell("pause"));
}

TEST_F(RemotePlayerTest, TheRefreshRoutineRunsOnTheEngineClockAndRestartsWhenEnabled) {
    Panel& p = NewPanel();
    std::vector<double> at;
    p.onRefreshPlayerInfo() += [&] { at.push_back(engine::Time::timeAsDouble()); };
    // The clock is read before the frames are stepped, so the first wait can be measured from the
    // moment the panel was made.
    const double t0 = engine::Time::timeAsDouble();
    Frames(20, 0.125); // 2.5 s into the first 5 s wait
    EXPECT_TRUE(at.empty());
    // The new interval arrives in the middle of a wait. The running wait still ends at 5 s, and
    // only the waits after it take 2 s.
    p.set_refreshPlayerInfoTime(2);
    // 60 frames of 0.125 s are 7.5 s, which brings the clock to 10 s after t0. Refreshes fall at
    // about 5, 7 and 9 s, hence at least three.
    Frames(60, 0.125);
    ASSERT_GE(at.size(), 3u);
    // Time moves in steps of 0.125 s, so a refresh can come up to a frame late; a tolerance of 0.2
    // allows for that and is far too small to confuse 2 s with 5 s.
    EXPECT_NEAR(at[0] - t0, 5, 0.2);
    EXPECT_NEAR(at[1] - at[0], 2, 0.2);
    EXPECT_NEAR(at[2] - at[1], 2, 0.2);

    at.clear();
    p.behaviour()->set_enabled(false);
    // 5 s with the behaviour disabled, more than two intervals, must pass without a refresh.
    Frames(40, 0.125);
    EXPECT_TRUE(at.empty());
    p.behaviour()->set_enabled(true);
    EXPECT_EQ(at.size(), 1u); // at once
    // 17 frames are 2.125 s, just over one interval, so exactly one more refresh follows the one
    // raised on enabling. The routine has started afresh instead of catching up on the missed
    // ones.
    Frames(17, 0.125);
    EXPECT_EQ(at.size(), 2u);
    // the panel never raises these two
    EXPECT_EQ(std::count(host.events.begin(), host.events.end(), "refreshSelected"), 0);
    EXPECT_EQ(std::count(host.events.begin(), host.events.end(), "services"), 0);
}

TEST_F(RemotePlayerTest, OpeningThePlayerViewSelectsByItsFlag) {
    Panel& p = NewPanel();
    p.OpenPlayer();
    // Opening this way selects entry 0 and tells the host so. The bar's button at the end of the
    // test opens the same view without touching the selection.
    EXPECT_EQ(p.itemSelected(), 0);
    EXPECT_EQ(host.Take(), (Events{"item 0"}));
    kplIGui3dButtonProController* view = p.playerControllerBase();
    ASSERT_NE(view, nullptr);
    // opening while open changes nothing
    p.OpenPlayer();
    p.CreatePlayerController(false);
    // The pointer is the same as before, so neither call has built a second view over the open
    // one.
    EXPECT_EQ(p.playerControllerBase(), view);
    EXPECT_TRUE(host.Take().empty());
    // first opening: the volume stands at 0, the mute button shows the low volume unselected
    EXPECT_EQ(p.playerControllerVolumeSlider()->value(), 0);
    EXPECT_FALSE(p.playerControllerMuteButton()->selected());
    EXPECT_EQ(OffsetOf(p.playerControllerMuteButton()), Cell("min_volume"));

    // closed and opened from the now-playing bar with an entry 3 selected: page 0, 3 kept
    p.playerControllerPopUp()->ClosePopUp(true);
    Frames(2);
    EXPECT_EQ(p.playerControllerBase(), nullptr);
    // Set while no view exists: the value lives in the panel, and the views opened later must pick
    // it up from there.
    p.SetVolume(55); // only the bar's slider
    host.Take();
    p.OpenPlayer();
    // Four titles with entry 3 selected and no picture addresses. The selection sits in the panel
    // and outlasts the closing of the view.
    p.AddItemsInMediaControlList({"a", "b", "c", "d"}, 3, {});
    EXPECT_EQ(p.itemSelected(), 3);
    p.playerControllerPopUp()->ClosePopUp(true);
    Frames(2);
    host.Take();
    Tap(p.downBarPlayerButton());
    // Just the bar's own event, with no "item 0" as after OpenPlayer. The slideshow starts again
    // on page 0 while the selection still says 3, so the two numbers must not be taken for one
    // another.
    EXPECT_EQ(host.Take(), (Events{"mediaControl"}));
    EXPECT_EQ(p.songsSlideshow()->currentID(), 0);
    EXPECT_EQ(p.itemSelected(), 3);
    // a rebuilt view starts its volume at the panel's value
    EXPECT_EQ(p.playerControllerVolumeSlider()->value(), 55);
}

TEST_F(RemotePlayerTest, TheViewsVolumeIconsMuteAndRepeatCycle) {
    Panel& p = NewPanel();
    p.OpenPlayer();
    host.Take();
    // The values stand on either side of the two borders: up to 30 the low picture, 31 to 60 the
    // medium one, from 61 the high one.
    const struct {
        float volume;
        const char* icon;
    } icons[] = {{30, "min_volume"}, {31, "medium_volume"}, {60, "medium_volume"}, {61, "max_volume"}};
    for (const auto& c : icons) {
        SCOPED_TRACE(c.volume);
        p.SetVolume(c.volume);
        EXPECT_EQ(OffsetOf(p.playerControllerMuteButton()), Cell(c.icon));
    }
    host.Take();
    // the slider at 0 mutes, back at 10 it does not
    p.playerControllerVolumeSlider()->SetValue(0);
    EXPECT_TRUE(p.muteValue());
    EXPECT_TRUE(p.playerControllerMuteButton()->selected());
    EXPECT_EQ(OffsetOf(p.playerControllerMuteButton()), Cell("mute"));
    EXPECT_EQ(host.Take(), (Events{"volume 0", "mute true"}));
    p.playerControllerVolumeSlider()->SetValue(10);
    EXPECT_FALSE(p.muteValue());
    EXPECT_EQ(OffsetOf(p.playerControllerMuteButton()), Cell("min_volume"));
    EXPECT_EQ(host.Take(), (Events{"volume 10", "mute false"}));

    // tapping mute changes the flag and the icon only
    Tap(p.playerControllerMuteButton());
    EXPECT_TRUE(p.muteValue());
    // Muting by the button leaves the volume where it was, so the level is not lost while the
    // sound is off.
    EXPECT_EQ(p.playerControllerVolumeSlider()->value(), 10);
    EXPECT_EQ(host.Take(), (Events{"mute true"}));

    for (bool shuffle : {false, true}) {
        SCOPED_TRACE(shuffle);
        p.SetPlayerMode(shuffle ? ERemotePlayerCurrentMode::ShuffleNoRepeat : ERemotePlayerCurrentMode::Normal);
        // Three taps go once round: none, all, one and back to none. The shuffle part of the mode
        // stays as it was, so each run ends on the mode it began with, and each tap raises one
        // event with the full mode.
        for (int i = 0; i < 3; ++i) Tap(p.playerControllerRepeatButton());
        EXPECT_EQ(host.Take(), shuffle ? (Events{"mode ShuffleRepeat", "mode ShuffleRepeatOne", "mode ShuffleNoRepeat"})
                                       : (Events{"mode RepeatAll", "mode RepeatOne", "mode Normal"}));
    }
    // play/pause: Play is written before the event
    Tap(p.playerControllerPlayPauseButton());
    EXPECT_EQ(host.Take(), (Events{"state Play"}));
    EXPECT_EQ(OffsetOf(p.playerControllerPlayPauseButton()), Cell("pause"));
    Tap(p.playerControllerNextButton());
    Tap(p.playerControllerPreviousButton());
    EXPECT_EQ(host.Take(), (Events{"next", "previous"}));
}

TEST_F(RemotePlayerTest, APositionUpdateDuringADragLeavesTheAlbumArtWhereTheDragPutIt) {
    Panel& p = NewPanel();
    p.OpenPlayer();
    p.AddItemsInMediaControlList({"a", "b", "c"}, 1, {});
    Frames(2);
    kplIGui3dItem* show = p.songsSlideshow()->item();
    // The drag is scripted in screen pixels, so the slideshow's centre is projected through the
    // camera first. Both moves keep the same y and go left only.
    const Vector3 c = MainCamera().WorldToScreenPoint(show->bounds().center());
    const int x = static_cast<int>(c.x), y = static_cast<int>(c.y);
    auto at = [y](int px) { return std::to_string(px) + " " + std::to_string(y); };
    // Press at 1, a pull of 40 pixels at 2, 200 pixels at 3, and the release only at 8. The gap
    // leaves room to look at the panel while the button is still down.
    Script(At(1) + " mouse down 0 " + at(x) + "\n" + At(2) + " mouse move " + at(x - 40) + "\n" + At(3) +
           " mouse move " + at(x - 200) + "\n" + At(8) + " mouse up 0 " + at(x - 200) + "\n");
    // Four frames end between the last move and the release.
    Frames(4);
    // Without a drag in progress the comparisons below would hold trivially, so the test stops
    // here if none is running.
    ASSERT_TRUE(dynamic_cast<kplGui3dTavSlideshowProController*>(p.songsSlideshow())->dragging());
    const float x1 = p.oItem1()->item()->transform()->position().x;
    const float x2 = p.oItem2()->item()->transform()->position().x;
    // A position update arrives at any time from the player. It must not put the two album
    // pictures back to their resting places under the user's finger.
    p.SetPositionAndDuration(Seconds(10), Seconds(100));
    EXPECT_FLOAT_EQ(p.oItem1()->item()->transform()->position().x, x1);
    EXPECT_FLOAT_EQ(p.oItem2()->item()->transform()->position().x, x2);
    // These frames run past the release at 8 and leave some for the slideshow to come to rest.
    Frames(12);
    // after the drag the layout republishes the resting state again
    p.SetPositionAndDuration(Seconds(11), Seconds(100));
    auto* pages = dynamic_cast<kplGui3dTavSlideshowProController*>(p.songsSlideshow());
    // Two buttons take turns as the album picture; resourceID says which of them the current page
    // uses, 0 for the first. That one has to stand at the slideshow's own x.
    const kplIGui3dItem* resting = pages->resourceID() == 0 ? p.oItem1()->item() : p.oItem2()->item();
    EXPECT_NEAR(resting->transform()->position().x, show->transform()->position().x, 1e-4);
    // Equality would mean that the resting x is the midpoint of the two positions seen during the
    // drag, since x = x1 + x2 - x only holds for x = (x1 + x2) / 2.
    EXPECT_NE(resting->transform()->position().x, x1 + x2 - resting->transform()->position().x);
}

// The same panel with effects on. The fixture's other tests run with effects off and expect the
// black backdrop instead.
class BlurredRemotePlayerTest : public RemotePlayerTest {
protected:
    int Fx() const override { return 1; }
};

TEST_F(BlurredRemotePlayerTest, WithEffectsThePlayersBackdropIsTheBlurredScreenInWhite) {
    Panel& p = NewPanel();
    Tap(p.playersButton());
    p.AddItemInPlayerList("A", true);
    kplIGui3dItem* backdrop = p.playerListBase()->item();
    EXPECT_EQ(backdrop->mesh()->color(), engine::Color::white());
    EXPECT_NE(backdrop->mesh()->textureRender(), nullptr);
    const int layer = kpl::Stage::Gui::System::mainGuiNoBlurLayerID();
    // Backdrop, list, button and rows must all be on this one layer. The row counts most here: it
    // was added after the overlay was made, so it has to be given the layer when it is added.
    EXPECT_EQ(backdrop->layer(), layer);
    EXPECT_EQ(p.playerList()->item()->layer(), layer);
    EXPECT_EQ(p.playersButtonConfirm()->item()->layer(), layer);
    EXPECT_EQ(RowOf(p.playerList(), 0)->item()->layer(), layer);
    // Fully opaque, against 0.2 with effects off.
    EXPECT_FLOAT_EQ(backdrop->transparency(), 0);
}

class RemotePlayerLayoutTest : public RemotePlayerTest {
protected:
    void SetUp() override {
        RemotePlayerTest::SetUp();
        // The order matters. The row height is measured at scale 1 and the scale then set to its
        // inverse: a height of 0.5 would give a scale of 2 and so a row of 1. Measured at a
        // leftover scale, the result would depend on what was set before.
        vnUtility::set_scaleFactor(1);
        vnUtility::set_scaleFactor(1 / vnUtility::CalculateHeightRow(0));
    }
    // Takes the left and right edge instead of a width, so neighbours can be read off the calls:
    // where one span ends the next begins. The part's name is added to a failure, as many calls
    // follow one another.
    static void ExpectSpan(const kplIGui3dBaseController* part, float x0, float x1) {
        ASSERT_NE(part, nullptr);
        EXPECT_NEAR(part->item()->transform()->localPosition().x, x0, 1e-3) << part->item()->name();
        EXPECT_NEAR(part->item()->size().x, x1 - x0, 1e-3) << part->item()->name();
    }
};

TEST_F(RemotePlayerLayoutTest, ATenBySixteenPanelWithRowHeightOne) {
    // The numbers below are worked out for a row of exactly 1; if the scaling has not achieved
    // that, they mean nothing and the test stops.
    ASSERT_NEAR(vnUtility::CalculateHeightRow(0), 1, 1e-5);
    Panel& p = NewPanel();
    p.item()->set_size({10, 16, 0});
    // Setting the size does not stand alone: Update is called before the parts are measured, here
    // and after the second size.
    p.Update();
    EXPECT_NEAR(p.upBar()->item()->size().x, 10, 1e-4);
    // The title bar is the row height divided by 1.3: 1 / 1.3 = 0.769231.
    EXPECT_NEAR(p.upBar()->item()->size().y, 0.769231, 1e-5);
    EXPECT_NEAR(p.downBar()->item()->transform()->localPosition().y, -15, 1e-4);
    ExpectSpan(p.downBarPlayerButton(), 0, 1);
    // The five buttons take 1 each and leave 5 of the 10 for the texts. The file's name gets two
    // thirds of that, 3.3333, and the time one third, 1.6667.
    ExpectSpan(p.downBarInfoFile(), 1, 4.3333f);
    ExpectSpan(p.downBarTiming(), 4.3333f, 6);
    ExpectSpan(p.downBarPreviousButton(), 6, 7);
    ExpectSpan(p.downBarPlayPauseButton(), 7, 8);
    ExpectSpan(p.downBarNextButton(), 8, 9);
    ExpectSpan(p.downBarVolumeButton(), 9, 10);
    const kplIGui3dItem* slider = p.downBarVolumeSlider()->item();
    EXPECT_NEAR(slider->size().x, 9.6667, 1e-3);
    EXPECT_NEAR(slider->size().y, 0.769231, 1e-5);
    // This centres the slider's thickness on the volume button, which begins at 9: 9 + (1 -
    // 0.769231) / 2 = 9.1154.
    EXPECT_NEAR(slider->transform()->localPosition().x, 9.1154, 1e-3);
    EXPECT_GT(slider->transform()->localPosition().y, 0);
    // the lines: the title bar's bottom edge, the now-playing bar's top edge
    EXPECT_NEAR(p.upBarLinePoints()[1].x, 10, 1e-4);
    EXPECT_NEAR(p.upBarLinePoints()[1].y, -0.769231, 1e-5);
    EXPECT_EQ(p.downBarLinePoints()[1], (Vector3{10, 0, 0}));
    ExpectSpan(p.browserBackButton(), 0, 1);
    ExpectSpan(p.browserButton(), 1, 2);
    ExpectSpan(p.playersButton(), 2, 3);

    // a title bar 3 wide: buttons a quarter of it
    p.item()->set_size({3, 16, 0});
    p.Update();
    // A button is as wide as a row is high as long as that is no more than a quarter of the bar.
    // With 10 the quarter is 2.5 and the width stays 1; with 3 the quarter is 0.75 and wins.
    ExpectSpan(p.browserBackButton(), 0, 0.75f);
    ExpectSpan(p.browserButton(), 0.75f, 1.5f);
    ExpectSpan(p.playersButton(), 1.5f, 2.25f);
}

// The players overlay keeps its list and button off the screen's four edges alike: the
// margin at the sides is left at the top and the bottom too.
TEST_F(RemotePlayerLayoutTest, ThePlayersListIsFullHeightWithItsButtonAlongTheBottomEdge) {
    Panel& p = NewPanel();
    // Makes the overlay directly, without tapping the players button.
    p.CreatePlayerList();
    p.AddItemInPlayerList("A", true);
    p.Update();
    const float Aw = vnScreen::AppWidth(), Ah = vnScreen::AppHeight();
    const kplIGui3dItem* confirm = p.playersButtonConfirm()->item();
    const kplIGui3dItem* list = p.playerList()->item();
    // the button centred along the bottom edge, over the list's last row height
    EXPECT_NEAR(confirm->size().x, Aw / 1.1f, 1e-4);
    EXPECT_NEAR(confirm->transform()->localPosition().x, (Aw - confirm->size().x) / 2, 1e-4);
    // The position is the button's top edge and y runs down, so top minus height is its bottom
    // edge, which must meet the screen's at -Ah.
    EXPECT_NEAR(confirm->transform()->localPosition().y - confirm->size().y, -Ah, 1e-4);
    // the list centred and full height, from the top
    EXPECT_NEAR(list->transform()->localPosition().x, (Aw - list->size().x) / 2, 1e-4);
    EXPECT_NEAR(list->transform()->localPosition().y, 0, 1e-4);
    EXPECT_NEAR(list->size().y, Ah, 1e-4);
}

TEST_F(RemotePlayerLayoutTest, ThePlayerViewStacksItsRowsFromTheBottom) {
    // The layout is computed from width and height alone, so it can be checked for any shape
    // without a panel.
    const Panel::ViewLayout portrait = Panel::PlayerViewLayout(6, 10);
    EXPECT_NEAR(portrait.S.x, 1.2, 1e-5);
    EXPECT_NEAR(portrait.S.y, 1.2, 1e-5);
    // Counted up from the bottom at -10 in steps of S.y = 1.2: volume at -8.8, transport at -7.6,
    // time at -6.4. The artist and title lines are 0.8 high, two thirds of a step, giving -5.6 and
    // -4.8. The slideshow takes the 4.8 left above the title.
    EXPECT_NEAR(portrait.volumeY, -8.8, 1e-5);
    EXPECT_NEAR(portrait.transportY, -7.6, 1e-5);
    EXPECT_NEAR(portrait.transportX, 0, 1e-5);
    EXPECT_NEAR(portrait.timeY, -6.4, 1e-5);
    EXPECT_NEAR(portrait.artistY, -5.6, 1e-5);
    EXPECT_NEAR(portrait.titleY, -4.8, 1e-5);
    EXPECT_NEAR(portrait.lineSize.x, 6, 1e-5);
    EXPECT_NEAR(portrait.lineSize.y, 0.8, 1e-5);
    EXPECT_NEAR(portrait.slideshowSize.x, 6, 1e-5);
    EXPECT_NEAR(portrait.slideshowSize.y, 4.8, 1e-5);
    const Panel::ViewLayout landscape = Panel::PlayerViewLayout(16, 9);
    EXPECT_NEAR(landscape.S.x, 1.8, 1e-5);
    EXPECT_NEAR(landscape.S.y, 1.125, 1e-5);
    // Five buttons of 1.8 make 9 of the 16, and half of the remaining 7 is the left margin. In the
    // portrait case 5 times 1.2 fills the whole 6, so the margin there is 0.
    EXPECT_NEAR(landscape.transportX, 3.5, 1e-5);

    // the open view places its parts by these numbers in its real background
    Panel& p = NewPanel();
    p.OpenPlayer();
    const kplIGui3dItem* bg = p.playerControllerBase()->item();
    // The background's real size goes into the same function, so this part checks that the view
    // uses the numbers, whatever the screen's shape.
    const Panel::ViewLayout v = Panel::PlayerViewLayout(bg->size().x, bg->size().y);
    EXPECT_NEAR(p.playerControllerMuteButton()->item()->transform()->localPosition().y, v.volumeY, 1e-4);
    EXPECT_NEAR(p.playerControllerShuffleButton()->item()->transform()->localPosition().x, v.transportX, 1e-4);
    // Shuffle is the first of the five transport buttons and repeat the fifth, four button widths
    // further on.
    EXPECT_NEAR(p.playerControllerRepeatButton()->item()->transform()->localPosition().x, v.transportX + 4 * v.S.x,
                1e-4);
    EXPECT_NEAR(p.songsSlideshow()->item()->size().y, v.slideshowSize.y, 1e-4);
    // The time bar is two button widths shorter than the background.
    EXPECT_NEAR(p.playerControllerTimingSlider()->item()->size().x, bg->size().x - 2 * v.S.x, 1e-4);
}
