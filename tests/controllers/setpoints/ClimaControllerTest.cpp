// The climate controller on the factory's climate row, with the stand-in and with the
// real climate and week panels: which controls a unit's parts fill, what opening, server
// values and the user's changes send (the choices' server values held off), the
// measured temperature, the layer each close leaves, the week pop-up over the climate
// pop-up, the edit modes, reload and Destroy, and a missing panel creator.
#include "tests/controllers/setpoints/ClimateTestSupport.h"

#include "controllers/editing/vnEditUI.h"
#include "controllers/setpoints/climaMVController.h"
#include "services/vnISceneController.h"
#include "tests/support/testing/LogCapture.h"
#include "widgets/rows/kplIGui3dTavRowClimaProController.h"

#include <gtest/gtest.h>

using namespace controllers_test;

namespace {

// The literal is split in two because a hex escape takes every hex digit that follows: written in
// one piece, \xB0C would read the letter C as part of the escape. Joined, the pieces are the UTF-8
// degree sign and a C.
constexpr const char* kCelsius = "\xC2\xB0"
                                 "C";

// SetUp builds the unit's node and its row but no controller. A test first gives the unit the
// parts it needs and the values they hold, then calls Make, then Open or Tap, so the parts are in
// place before the controller sees the unit.
class ClimaControllerTest : public ClimateTest {
protected:
    void SetUp() override {
        ClimateTest::SetUp();
        clima = Add<SG::Clima>("1700", "Living room air");
        GiveIcons(*clima, 1);
        row = vnFactory::CreateRowClima("Living room air").get();
        // The opener is global and this one captures the fixture, so TearDown has to put an empty
        // one back before the fixture goes away.
        vnEditUI::InstallOpener([this](SG::Base* n, kplIGui3dBaseController* w, bool remove, vnISceneController* s) {
            edits.push_back({n, w, remove, s});
        });
        Frames(1);
    }
    // The controller goes first because it was given pointers to the node, the row, the recording
    // client and the resources, and the base class's TearDown must not run while it still uses
    // them.
    void TearDown() override {
        controller.reset();
        vnEditUI::InstallOpener({});
        ClimateTest::TearDown();
    }
    // The group owns the node through the unique_ptr, and the returned pointer is borrowed. The
    // reference must be a decimal number, since the server helpers turn it into the frame's
    // parameter ID with stoul.
    template <class T>
    T* Add(const std::string& reference, const std::string& name) {
        auto* n = static_cast<T*>(group.AddChild(std::make_unique<T>(&scene)));
        n->reference = reference;
        n->name = name;
        n->usertitle = name;
        return n;
    }
    // A choice with `entries` descriptions and as many icons.
    SG::Combo* Choice(const std::string& reference, const std::string& title, int entries) {
        auto* c = Add<SG::Combo>(reference, title);
        for (int i = 0; i < entries; ++i) c->descriptions.push_back("entry " + std::to_string(i));
        GiveIcons(*c, entries);
        return c;
    }
    // Gives the unit every part the tests use, each with its own reference. The fan speed's title
    // is empty on purpose, to show what the panel gets for a part without one. The two ranges
    // differ (5 to 30 for the programme, 16 to 30 for the set-point), so they cannot be mistaken
    // for each other.
    void AllParts() {
        clima->powerOnScenario = Add<SG::Scenario>("1701", "On");
        clima->powerOffScenario = Add<SG::Scenario>("1702", "Off");
        clima->onOffSwitch = Add<SG::Switch>("1703", "Power");
        clima->timedThermostat = Add<SG::TimedThermostat>("1704", "Air programme");
        clima->setPoint = Add<SG::Thermostat>("1705", "Set-point");
        clima->mode = Choice("1706", "Mode of air", 4);
        clima->fanSpeed = Choice("1707", "", 3);
        clima->verticalVanePosition = Choice("1708", "Up and down", 2);
        clima->horizontalVanePosition = Choice("1709", "Left and right", 2);
        clima->season = Choice("1710", "Season", 2);
        clima->temperature = Add<SG::Info>("1711", "Room");
        GiveIcons(*clima->powerOnScenario, 1);
        GiveIcons(*clima->powerOffScenario, 1);
        GiveIcons(*clima->onOffSwitch, 2);
        GiveIcons(*clima->timedThermostat, 5);
        clima->timedThermostat->min = 5;
        clima->timedThermostat->max = 30;
        clima->timedThermostat->step = 0.5f;
        clima->setPoint->min = 16;
        clima->setPoint->max = 30;
        clima->setPoint->step = 0.5f;
    }
    // Parts a test has not set come back as null pointers, so callers check each entry.
    std::vector<SG::Base*> Parts() const {
        return {clima->powerOnScenario,
                clima->powerOffScenario,
                clima->onOffSwitch,
                clima->timedThermostat,
                clima->setPoint,
                clima->mode,
                clima->fanSpeed,
                clima->verticalVanePosition,
                clima->horizontalVanePosition,
                clima->season,
                clima->temperature};
    }
    // The sum is meant to be compared with one taken earlier in the same test: equal sums before
    // opening and after closing show that what the controller connected to the parts has been
    // disconnected.
    std::size_t PartHandlers() const {
        std::size_t n = 0;
        for (SG::Base* p : Parts())
            if (p) n += p->onValueChangeCallback().Count();
        return n;
    }
    // The new controller is built before the assignment deletes the old one, so both exist for a
    // moment. A test that must not have two live controllers on the same row calls Destroy or
    // resets the pointer first. A null sc stands for the fixture's recording scene controller.
    climaMVController& Make(bool closeLayerOnBack = true, vnISceneController* sc = nullptr) {
        controller = std::make_unique<climaMVController>(clima, &tav, row, &resources, IconAt(0), closeLayerOnBack,
                                                         sc ? sc : &sceneController);
        return *controller;
    }
    // A tap on the row as the row routes it.
    void Tap() {
        // In timer mode the tap goes to the row's general click callback and not to the pop-up
        // one. Going through this branch lets the edit mode decide what a tap does, whereas Open
        // raises the pop-up click directly.
        if (row->isTimerMode())
            row->onClickComponentCallback()();
        else
            row->onClimaPopUpClick()(row);
        Frames(1);
    }
    // The frame lets the new panel's objects run before the test reads them. The result is null
    // when no pop-up was opened, so tests assert on it before using it.
    kplIGui3dTavClimaProController* Open() {
        row->onClimaPopUpClick()(row);
        Frames(1);
        return controller->climaPanel();
    }
    // Needs the climate pop-up to be open already, because the click is raised on the
    // chronothermostat row inside that panel.
    kplIGui3dTavChronothermostatProController* OpenWeek() {
        kplIGui3dTavRowChronothermostatProController* chrono = controller->climaPanel()->Chronothermostat();
        chrono->onChronothermostatPopUpClick()(chrono);
        Frames(1);
        return controller->weekPanel();
    }
    // Setting the selection stands for the user's choice. The tests rely on a changed index being
    // written to the node and on the index already selected writing nothing.
    static void Pick(kplIGui3dDropDownProController& d, int index) { d.set_selectedItem(index); }
    // Matches by node address and keeps the order of sending, so a test can check one part's
    // writes while other parts are bound too. Comparing with a one-element vector also proves that
    // the value was not sent twice.
    std::vector<std::string> WritesOf(const SG::Base* node) const {
        std::vector<std::string> out;
        for (const auto& v : tav.nodeValues)
            if (v.node == node) out.push_back(v.text);
        return out;
    }

    // One call of the edit opener with its four arguments as they arrived.
    struct Edit {
        SG::Base* node;
        kplIGui3dBaseController* widget;
        bool remove;
        vnISceneController* sceneController;
    };
    std::vector<Edit> edits;
    // Owns the nodes that Add creates. It is declared before the controller, so it is destroyed
    // after it.
    SG::Group group{&scene};
    SG::Clima* clima = nullptr;
    kplIGui3dTavRowClimaProController* row = nullptr;
    std::unique_ptr<climaMVController> controller;
};

// Runs each test twice, once per panel kind, and ends the test's name with Fake or Real so that a
// failure shows which kind it came from.
INSTANTIATE_TEST_SUITE_P(Panels, ClimaControllerTest, ::testing::Values(EPanels::Fake, EPanels::Real),
                         [](const auto& p) { return p.param == EPanels::Fake ? "Fake" : "Real"; });

} // namespace

TEST_P(ClimaControllerTest, ASetPointAndAModeFillOnlyTheirControlsAndOpeningSendsNothing) {
    clima->setPoint = Add<SG::Thermostat>("1705", "Set-point");
    clima->setPoint->min = 16;
    clima->setPoint->max = 30;
    clima->setPoint->step = 0.5f;
    // This format has a unit of its own, so the check for degrees Celsius further down proves that
    // the tuner's unit does not come from it.
    clima->setPoint->set_TextFormat({SG::TextFormat{2, 1, 1.0, " deg"}});
    // The value arrives before the controller exists, so the tuner can show 21.5 on opening only
    // by reading what the node already holds.
    ServerFloat(*clima->setPoint, 21.5f);
    clima->mode = Choice("1706", "Mode of air", 4);
    ServerByte(*clima->mode, 2);
    Make();
    kplIGui3dTavClimaProController* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(controller->popUp()->title(), "Living room air");
    EXPECT_FLOAT_EQ(Depth(*controller->popUp()), -0.05f);
    EXPECT_TRUE(PopUpLayerShown());

    kplIGui3dTavRowTunerProController* tuner = panel->Tuner();
    EXPECT_FLOAT_EQ(tuner->minValue(), 16);
    EXPECT_FLOAT_EQ(tuner->maxValue(), 30);
    EXPECT_FLOAT_EQ(tuner->increment(), 0.5f);
    EXPECT_EQ(tuner->measurementUnit(), kCelsius) << "whatever the set-point's text formats";
    EXPECT_DOUBLE_EQ(tuner->GetValue(), 21.5);
    EXPECT_EQ(panel->ModeDropDown()->countItems(), 4);
    EXPECT_EQ(panel->ModeDropDown()->selectedItem(), 2);
    // The unit has no node for these four choices, so their drop-downs must stay without entries
    // while the mode has its four.
    for (kplIGui3dDropDownProController* d : {panel->FanSpeedDropDown(), panel->VerticalVanePositionDropDown(),
                                              panel->HorizontalVanePositionDropDown(), panel->SeasonDropDown()})
        EXPECT_EQ(d->countItems(), 0) << "an empty drop-down is hidden with its caption";
    EXPECT_FALSE(panel->isTemperatureEnabled());
    if (Panels() == EPanels::Fake) {
        auto* fake = static_cast<FakeClimaPanelController*>(panel);
        ASSERT_EQ(fake->icons.size(), 7u);
        for (int i : {0, 1, 2, 6}) EXPECT_FALSE(fake->icons[i].has_value()) << "tile " << i << " stays hidden";
        EXPECT_EQ(fake->dropDownTexts, (std::vector<std::string>{"Mode of air", "", "", "", ""}));
    }
    EXPECT_TRUE(tav.nodeValues.empty()) << "opening sends nothing";

    // the user's set-point reaches the node once; an unchanged one nothing
    tuner->SetValue(22);
    // The change is raised twice with the same 22. The first differs from the node's 21.5 and is
    // sent, the second has nothing new, so one write is expected.
    tuner->onValueChangeCallback()(tuner);
    tuner->onValueChangeCallback()(tuner);
    EXPECT_EQ(WritesOf(clima->setPoint).size(), 1u);
    // The bar stays until the server answers. The answer below is 23 and not the 22 that was sent,
    // which shows that the tuner takes the server's value over the user's.
    EXPECT_TRUE(tuner->isFeedbackBarVisible());
    ServerFloat(*clima->setPoint, 23);
    EXPECT_FALSE(tuner->isFeedbackBarVisible());
    EXPECT_DOUBLE_EQ(tuner->GetValue(), 23);
}

TEST_P(ClimaControllerTest, ServerValuesShowWithoutSendingAndOnlyTheUsersPicksWrite) {
    AllParts();
    ServerByte(*clima->onOffSwitch, 1);
    // Mode 2 is used because the two places treat it differently: the climate panel's tile does
    // not start on for it, while the week panel's switch shows it as on.
    ServerByte(*clima->timedThermostat, 2);
    ServerText(*clima->temperature, "21.4");
    Make();
    kplIGui3dTavClimaProController* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->SwitchOnOff()->GetValue()) << "the switch starts on for value 1 only";
    EXPECT_EQ(panel->TextTemperatureValue()->textValue(), "21.4");
    EXPECT_EQ(panel->temperatureLabel(), "Room");
    if (Panels() == EPanels::Fake) {
        auto* fake = static_cast<FakeClimaPanelController*>(panel);
        EXPECT_EQ(fake->states, (std::vector<bool>{false, true})) << "chronothermostat mode 2 starts off";
        // Index 1 is the power-on tile, since the panel takes the power-off icon first.
        EXPECT_EQ(fake->icons[1]->text(), "On");
        EXPECT_EQ(fake->dropDownTexts[1], "") << "an empty title keeps the panel's caption";
    }
    EXPECT_TRUE(tav.nodeValues.empty());

    // a server value 2 on the switch changes only its bar
    clima->onOffSwitch->SetValue(0);
    EXPECT_TRUE(panel->SwitchOnOff()->isFeedbackBarVisible());
    // The switch was on from opening, so the value 2 has to end the waiting bar and still leave
    // the switch on.
    ServerByte(*clima->onOffSwitch, 2);
    EXPECT_FALSE(panel->SwitchOnOff()->isFeedbackBarVisible());
    EXPECT_TRUE(panel->SwitchOnOff()->GetValue());

    // a mode past its four entries selects nothing and sends nothing
    kplIGui3dDropDownProController& mode = *panel->ModeDropDown();
    // Drops what the earlier steps recorded, so the check below covers the mode's server values
    // and the repeated pick alone.
    tav.nodeValues.clear();
    // A valid entry is selected first, so the -1 after value 7 is a real change and not the state
    // the drop-down started in. With four entries the valid indices are 0 to 3.
    ServerByte(*clima->mode, 1);
    ServerByte(*clima->mode, 7);
    EXPECT_EQ(mode.selectedItem(), -1);
    ServerByte(*clima->mode, 3);
    EXPECT_EQ(mode.selectedItem(), 3);
    Pick(mode, 3);
    EXPECT_TRUE(tav.nodeValues.empty()) << "server values and the selected entry send nothing";
    Pick(mode, 1);
    EXPECT_EQ(WritesOf(clima->mode), std::vector<std::string>{"1"});

    // the temperature follows its node and is never sent
    ServerText(*clima->temperature, "22.0");
    EXPECT_EQ(panel->TextTemperatureValue()->textValue(), "22.0");
    EXPECT_TRUE(WritesOf(clima->temperature).empty());

    // the scenario tiles follow their node from the next server value on, and write taps
    kplIGui3dTavRowScenarioProController* on = panel->SwitchOnScenario();
    ServerByte(*clima->powerOnScenario, 1);
    EXPECT_TRUE(on->GetValue());
    // The row holds true from the server's 1. Setting it to false and raising the event imitates a
    // tap, and the written text is the row's new value, 0.
    on->SetValue(false);
    on->onValueChangeCallback()(on);
    EXPECT_EQ(WritesOf(clima->powerOnScenario), std::vector<std::string>{"0"});
}

TEST_P(ClimaControllerTest, WithoutASetPointTheTunerIsZeroAndReachesNoNode) {
    clima->mode = Choice("1706", "Mode of air", 2);
    Make();
    kplIGui3dTavClimaProController* panel = Open();
    ASSERT_NE(panel, nullptr);
    kplIGui3dTavRowTunerProController* tuner = panel->Tuner();
    EXPECT_FLOAT_EQ(tuner->minValue(), 0);
    EXPECT_FLOAT_EQ(tuner->maxValue(), 0);
    EXPECT_FLOAT_EQ(tuner->increment(), 0);
    EXPECT_EQ(tuner->measurementUnit(), "");
    // Raising the event by hand imitates a user's change on a tuner with no node behind it, which
    // must neither send nor fail.
    tuner->onValueChangeCallback()(tuner);
    EXPECT_TRUE(tav.nodeValues.empty());
}

TEST_P(ClimaControllerTest, ClosingUnbindsAndHidesTheLayerOnlyFromThePage) {
    AllParts();
    // Counted before Make, so the number holds nothing the controller connects.
    const std::size_t bare = PartHandlers();
    Make();
    Open();
    EXPECT_GT(PartHandlers(), bare);
    controller->popUp()->ClosePopUp(true);
    // The pop-up's removal needs frames to run, so the checks wait for them.
    Frames(2);
    EXPECT_EQ(controller->popUp(), nullptr);
    EXPECT_FALSE(PopUpLayerShown());
    EXPECT_EQ(PartHandlers(), bare) << "no server value reaches this controller after closing";

    // reopened: one handler each; a fan speed picked is sent once
    kplIGui3dTavClimaProController* panel = Open();
    ASSERT_NE(panel, nullptr);
    // A handler left over from the first opening would send this pick a second time, and the
    // comparison with a single "2" would fail.
    Pick(*panel->FanSpeedDropDown(), 2);
    EXPECT_EQ(WritesOf(clima->fanSpeed), std::vector<std::string>{"2"});

    // from a remote-control panel the layer stays
    controller.reset();
    Frames(1);
    // The first argument turns off hiding the layer on close, and the null falls back to the
    // recording scene controller. The expected difference from the first half therefore comes from
    // that flag alone.
    Make(false, nullptr);
    Open();
    controller->popUp()->ClosePopUp(true);
    Frames(2);
    EXPECT_TRUE(PopUpLayerShown());
}

TEST_P(ClimaControllerTest, TheWeekPopUpSendsEveryChangeAtOnceAndReturnsToTheClimatePopUp) {
    AllParts();
    SG::TimedThermostat& timed = *clima->timedThermostat;
    // The programme has to be on the node before the week opens. Without it the panel waits and
    // changes are held back, as the next test shows.
    ServerWeek(timed, 0, Week(18));
    Make();
    ASSERT_NE(Open(), nullptr);
    kplIGui3dTavChronothermostatProController* week = OpenWeek();
    ASSERT_NE(week, nullptr);
    EXPECT_FLOAT_EQ(Depth(*controller->weekPopUp()), -1);
    EXPECT_EQ(controller->weekPopUp()->title(), "Air programme");
    EXPECT_EQ(week->GetTemperaturesValue(), Week(18));
    EXPECT_FALSE(week->GetStateValue());
    EXPECT_TRUE(binaries.empty()) << "opening sends nothing";
    if (Panels() == EPanels::Fake) {
        auto* fake = static_cast<FakeWeekPanelController*>(week);
        ASSERT_EQ(fake->icons.size(), 4u);
        // Icon cells are a quarter of the sheet wide, so icon 3 starts at 3 * 0.25 = 0.75.
        EXPECT_FLOAT_EQ(fake->icons[2]->IconTextureOffset().x, 0.75f) << "paste is icon 3";
    }

    // an hour released: at once, as two identical frames
    week->onTemperatureChangeCallback()(week, 1, 6, 23.5f);
    // Asserted, not just expected, because the next lines index into the vector.
    ASSERT_EQ(binaries.size(), 2u);
    EXPECT_EQ(binaries[0], binaries[1]);
    // Day 1, hour 6 is set-point 1 * 24 + 6 = 30. The programme held 18 + 0.5 * (30 % 4) = 19
    // there, so 23.5 can only be the user's change.
    EXPECT_FLOAT_EQ(SetPointOf(binaries[0], 30), 23.5f);

    // the switch: the mode at once; the climate panel's row waits for the server
    binaries.clear();
    kplIGui3dTavRowChronothermostatProController* tile = controller->climaPanel()->Chronothermostat();
    week->SetValue(true);
    week->onStateChangeCallback()(week);
    ASSERT_FALSE(binaries.empty());
    EXPECT_EQ(ModeOf(binaries[0]), 1);
    // The tile still shows off although mode 1 was just sent: it follows the server's value and
    // not the request.
    EXPECT_FALSE(tile->GetValue());

    // a server value replaces every set-point and the switch; mode 2 shows on
    ServerWeek(timed, 2, Week(24));
    EXPECT_EQ(week->GetTemperaturesValue(), Week(24));
    EXPECT_TRUE(week->GetStateValue());
    EXPECT_FALSE(tile->GetValue()) << "mode 2 leaves the tile as it was";
    // A single byte brings the mode without set-points. Mode 1 turns the tile on, which mode 2 did
    // not do.
    ServerByte(timed, 1);
    EXPECT_TRUE(tile->GetValue());

    // closing returns to the climate pop-up, still bound, layer shown
    binaries.clear();
    controller->weekPopUp()->ClosePopUp(true);
    Frames(2);
    EXPECT_EQ(controller->weekPopUp(), nullptr);
    ASSERT_NE(controller->climaPanel(), nullptr);
    EXPECT_TRUE(PopUpLayerShown());
    // The tile was on, so its turning off proves that the climate pop-up's handler outlived the
    // closing of the week pop-up.
    ServerByte(timed, 0);
    EXPECT_FALSE(controller->climaPanel()->Chronothermostat()->GetValue());
    EXPECT_TRUE(binaries.empty());
    EXPECT_EQ(timed.onValueChangeCallback().Count(), 1u) << "only the climate pop-up's handler";
}

// The unit's programme has not come (its mode alone has): the week panel waits, and
// neither the tile, the panel's switch nor an hour sends the zeros the node holds; the
// programme's arrival ends the wait and the next hour is sent with it.
TEST_P(ClimaControllerTest, BeforeTheProgrammeArrivesTheWeekWaitsAndNothingIsSent) {
    AllParts();
    SG::TimedThermostat& timed = *clima->timedThermostat;
    // One byte sets the mode alone, and the node's 168 set-points are still zeros. Sending a whole
    // week now would overwrite the unit's programme with them.
    ServerByte(timed, 1);
    Make();
    ASSERT_NE(Open(), nullptr);
    kplIGui3dTavRowChronothermostatProController* tile = controller->climaPanel()->Chronothermostat();
    // The tile shows on for mode 1. The user's off is refused and the tile is put back, so what it
    // shows keeps agreeing with the node.
    tile->SetValue(false);
    tile->onValueChangeCallback()(tile);
    EXPECT_TRUE(tile->GetValue()) << "the tile goes back to the mode";
    kplIGui3dTavChronothermostatProController* week = OpenWeek();
    ASSERT_NE(week, nullptr);
    EXPECT_TRUE(week->isWaiting());
    // The same refusal on the week panel's switch: it returns to on, the state that mode 1 stands
    // for.
    week->SetValue(false);
    week->onStateChangeCallback()(week);
    EXPECT_TRUE(week->GetStateValue());
    week->onTemperatureChangeCallback()(week, 1, 6, 23.5f);
    EXPECT_TRUE(binaries.empty());

    ServerWeek(timed, 1, Week(18));
    EXPECT_FALSE(week->isWaiting());
    EXPECT_EQ(week->GetTemperaturesValue(), Week(18));
    week->onTemperatureChangeCallback()(week, 1, 6, 23.5f);
    ASSERT_FALSE(binaries.empty());
    EXPECT_FLOAT_EQ(SetPointOf(binaries[0], 30), 23.5f);
    // The neighbouring hour must carry the server's value, 18 + 0.5 * (31 % 4) = 19.5. A zero here
    // would mean that the change was sent with a week that was never filled.
    EXPECT_FLOAT_EQ(SetPointOf(binaries[0], 31), Week(18)[31]);
}

TEST_P(ClimaControllerTest, EditModesRouteTheTapAndTheUnitsOwnValueChangesNothing) {
    Make();
    // The edit mode to set, then whether a tap is expected to open the pop-up and whether it is
    // expected to reach the edit opener. In the timer and favourites modes it does neither.
    struct Case {
        EEditMode mode;
        bool opens, edits;
    };
    const Case cases[] = {{EEditMode::Normal, true, false},         {EEditMode::Info, true, false},
                          {EEditMode::Recording, true, false},      {EEditMode::Timer, false, false},
                          {EEditMode::ForceTimer, false, false},    {EEditMode::Favorites, false, false},
                          {EEditMode::TimerCalendar, false, false}, {EEditMode::EditUI, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.mode));
        edits.clear();
        // Set before the tap, because the row picks its route from the mode in force at that
        // moment.
        vnUtility::set_editMode(c.mode);
        Tap();
        EXPECT_EQ(controller->popUp() != nullptr, c.opens);
        ASSERT_EQ(edits.size(), c.edits ? 1u : 0u);
        if (c.edits) {
            EXPECT_EQ(edits[0].node, clima);
            EXPECT_TRUE(edits[0].remove);
        }
        // Closed before the next case, otherwise an open pop-up would be taken for one opened by
        // that case's tap.
        if (controller->popUp()) {
            controller->popUp()->ClosePopUp(true);
            Frames(2);
        }
    }
    vnUtility::set_editMode(EEditMode::Timer);
    vnUtility::set_editMode(EEditMode::Zwave);
    EXPECT_TRUE(row->isTimerMode()) << "Zwave leaves the row's timer mode";
    EXPECT_TRUE(sceneController.added.empty()) << "no favourite from the climate row";

    // The value goes to the unit's own node, not to one of its parts, and must neither send nor
    // open anything.
    ServerByte(*clima, 1);
    EXPECT_TRUE(tav.nodeValues.empty());
    EXPECT_EQ(controller->popUp(), nullptr);
}

TEST_P(ClimaControllerTest, ReloadAndDestroyRemoveThePopUpsAndLeaveNoHandler) {
    AllParts();
    // These counts are taken before any controller exists. The reload and edit-mode events are
    // static and shared with other listeners, so the checks compare with these numbers and not
    // with zero.
    const std::size_t reloads = vnISceneController::onReloadScene().Count();
    const std::size_t editModes = vnUtility::onChangeEditMode().Count();
    const std::size_t parts = PartHandlers();
    const std::size_t own = clima->onGuiBehaviourChangeCallback().Count() + clima->onValueChangeCallback().Count();
    const int popUps = LivePopUps();
    // Repeating a hundred times makes a handler left behind by each round add up, so the count
    // afterwards cannot match by chance.
    for (int i = 0; i < 100; ++i) {
        Make();
        controller->Destroy();
    }
    EXPECT_EQ(vnISceneController::onReloadScene().Count(), reloads);

    // a reload with both pop-ups open removes both
    Make();
    Open();
    OpenWeek();
    // Both pop-ups are counted, the climate one and the week one over it, so the next checks show
    // that the reload removes the pair.
    EXPECT_EQ(LivePopUps(), popUps + 2);
    vnISceneController::onReloadScene()();
    Frames(2);
    EXPECT_EQ(LivePopUps(), popUps);
    EXPECT_EQ(controller->popUp(), nullptr);
    EXPECT_EQ(controller->weekPopUp(), nullptr);
    EXPECT_EQ(PartHandlers(), parts);
    EXPECT_FALSE(PopUpLayerShown());

    // Destroy with both open: nothing of the controller stays, and a reload touches nothing
    Open();
    OpenWeek();
    // The controller object still exists after Destroy, so these counts show what Destroy itself
    // releases and not what the destructor would.
    controller->Destroy();
    Frames(2);
    EXPECT_EQ(LivePopUps(), popUps);
    EXPECT_EQ(PartHandlers(), parts);
    EXPECT_EQ(clima->onGuiBehaviourChangeCallback().Count() + clima->onValueChangeCallback().Count(), own);
    EXPECT_EQ(vnISceneController::onReloadScene().Count(), reloads);
    EXPECT_EQ(vnUtility::onChangeEditMode().Count(), editModes);
    controller.reset();
    // With the controller deleted, a reload handler still connected would run on freed memory.
    vnISceneController::onReloadScene()();
    Frames(1);
}

TEST_P(ClimaControllerTest, WithoutAPanelCreatorATapLogsOnceAndLeavesNothingBehind) {
    AllParts();
    vnFactory::InstallCreateClima({});
    Make();
    // Taken just before the tap, so a pop-up shell left over from the failed opening would show as
    // one more.
    const int popUps = LivePopUps();
    tavtest::LogCapture log;
    Tap();
    Frames(1);
    EXPECT_EQ(log.Count("climate pop-up could not be opened"), 1u);
    EXPECT_EQ(LivePopUps(), popUps);
    EXPECT_EQ(controller->popUp(), nullptr);
    EXPECT_FALSE(row->isTimerMode());

    // too few icons: empty records, one line naming the unit, the pop-up opens
    if (Panels() == EPanels::Real)
        vnFactoryCreators::Install();
    else
        vnFactory::InstallCreateClima(
            [] { return CreateFake<FakeClimaPanel, kplIGui3dTavClimaProController>("_clima"); });
    // One icon short of the two AllParts gives the switch, and two short of the mode's four
    // entries. The controller was made before this change, so the icons must be read on opening.
    GiveIcons(*clima->onOffSwitch, 1);
    GiveIcons(*clima->mode, 2);
    // A second capture counts this opening's lines apart from the failed tap's. Two parts lack
    // icons, yet one line is expected for the whole unit.
    tavtest::LogCapture few;
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(few.Count("Living room air"), 1u);
    kplIGui3dDropDownProController* mode = controller->climaPanel()->ModeDropDown();
    ASSERT_EQ(mode->countItems(), 4);
    // the entries past the icons show their texts instead of standing empty
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Entries 0 and 1 have icons and carry no text. Entries 2 and 3 have none and fall back to
        // their descriptions, "entry 2" and "entry 3".
        EXPECT_EQ(mode->GetItem(i).name, i < 2 ? std::string() : clima->mode->descriptions[i]);
    }
}

TEST_P(ClimaControllerTest, AfterDestroyWithThePopUpOpenTheNextPageStillTakesTaps) {
    AllParts();
    Make();
    ASSERT_NE(Open(), nullptr);
    controller->Destroy();
    Frames(2);
    // Closing hides the layer, but Destroy does not, so the layer is still shown when the next
    // page's row is tapped.
    EXPECT_TRUE(PopUpLayerShown()) << "Destroy leaves the pop-up layer as it was";
    kplIGui3dTavRowSwitchProController* next = NewSwitchRow();
    int taps = 0;
    // The connection is declared after the counter it captures, so it is cut before the counter
    // goes out of scope.
    kpl::ScopedConnection tapped =
        next->onValueChangeCallback().Connect([&](kplIGui3dTavRowSwitchProController*) { ++taps; });
    // The qualified name is needed because this fixture's own Tap, which takes no argument, hides
    // the inherited one that takes a row.
    ActuatorTest::Tap(*next);
    EXPECT_EQ(taps, 1) << "no pop-up camera left on takes the page's taps";
}
