// The tuner and thermostat controllers on the factory's tuner row: the server's values
// rounded to the step, what a user change sends, the feedback bar, the unit and text
// formats, the view mode, the favourites mark, and Destroy.
#include "tests/controllers/setpoints/SetPointTestSupport.h"

#include "controllers/setpoints/thermostatMVController.h"
#include "controllers/setpoints/tunerMVController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

#include <gtest/gtest.h>

using namespace controllers_test;

namespace {

// Fixture without a ready controller: each test first sets up the node and then calls Make,
// because unit, view mode and formats are to be in place when the controller is built.
class TunerControllerTest : public SetPointTest {
protected:
    void SetUp() override {
        SetPointTest::SetUp();
        tuner.reference = "31";
        // The range reaches below zero so that the negative rounding cases are not cut off at the
        // minimum.
        tuner.min = -50;
        tuner.max = 50;
        tuner.step = 0.5f;
        tuner.digits = 1;
        tuner.suffix = "kW";
        row = NewTunerRow("Heating");
    }
    void TearDown() override {
        controller.reset();
        SetPointTest::TearDown();
    }
    // Builds the controller on the shared row. The new one exists before an old one is deleted, so
    // the tests reset the old one first to avoid two on the same row.
    tunerMVController& Make(vnISceneController* sc = nullptr) {
        controller = std::make_unique<tunerMVController>(&tuner, &tav, row, sc);
        return *controller;
    }
    // The frame's number has to match the node's reference "31". The default scope is the one that
    // counts as an answer and clears the feedback bar.
    void Server(float v, Scope scope = Scope::Response) { tuner.SetValue(FloatFrame(31, scope, v)); }

    SG::Tuner tuner{&scene};
    kplIGui3dTavRowTunerProController* row = nullptr;
    std::unique_ptr<tunerMVController> controller;
};

} // namespace

TEST_F(TunerControllerTest, ServerValuesReachTheRowAtTheNearestStep) {
    struct Case {
        float step;
        int digits;
        float server;
        double shown;
    };
    // With a step, the value is divided by it, rounded and multiplied back: 21.24 / 0.5 = 42.48
    // gives 42 and so 21.0, 21.26 gives 42.52, then 43 and 21.5. The exact half 21.25 gives 42.5
    // and goes up to 43, and its negative goes to -43.
    const Case cases[] = {
        {0.5f, 1, 21.24f, 21.0}, {0.5f, 1, 21.26f, 21.5},   {0.5f, 1, -1.3f, -1.5},
        {0.5f, 2, 21.25f, 21.5}, {0.5f, 2, -21.25f, -21.5}, // half a step goes away from zero
        {0.0f, 1, 21.26f, 21.3}, {0.0f, 0, -3.7f, -4.0},    // no step: the digits only
    };
    for (const Case& c : cases) {
        tuner.step = c.step;
        tuner.digits = c.digits;
        Make();
        // Sent after Make, so the value has to arrive through the change handler and not through
        // the first read.
        Server(c.server);
        // The tolerance demands rounding in double: the nearest float to 21.3 is about 7.6e-7 away
        // and would fail.
        EXPECT_NEAR(row->GetValue(), c.shown, 1e-9) << c.server << " step " << c.step << " digits " << c.digits;
        controller.reset();
    }
}

TEST_F(TunerControllerTest, AUserChangeSendsOneWriteAndTheFeedbackBarFollowsTheAnswersScope) {
    Server(21.0f);
    Make();
    // Taking over the node's value at construction must not look like a user's change and be sent
    // back.
    ASSERT_TRUE(tav.nodeValues.empty());

    // the value the node holds: nothing goes out and the bar stays hidden
    row->SetValue(21.0);
    // SetValue followed by DispatchEvents plays the user's change.
    row->DispatchEvents();
    EXPECT_TRUE(tav.nodeValues.empty());
    EXPECT_FALSE(row->isFeedbackBarVisible());

    row->SetValue(22.5);
    row->DispatchEvents();
    ASSERT_EQ(tav.nodeValues.size(), 1u);
    EXPECT_EQ(tav.nodeValues[0].reference, "31");
    // Parsed back to a number, so the test does not fix how many decimals the text carries.
    EXPECT_FLOAT_EQ(std::stof(tav.nodeValues[0].text), 22.5f);
    EXPECT_TRUE(row->isFeedbackBarVisible());

    // a float of another scope moves the row and keeps the bar; the answer clears it
    Server(23.0f, Scope::Write);
    EXPECT_DOUBLE_EQ(row->GetValue(), 23.0);
    EXPECT_TRUE(row->isFeedbackBarVisible());
    Server(22.5f, Scope::Response);
    EXPECT_FALSE(row->isFeedbackBarVisible());
    EXPECT_EQ(tav.nodeValues.size(), 1u) << "server values send nothing";
}

TEST_F(TunerControllerTest, ViewModeAndTextFormatsShapeTheRow) {
    tuner.viewMode = SG::EComponentGuiViewMode::KeepOpened;
    Server(21.5f);
    Make();
    EXPECT_TRUE(row->keepOpen());
    EXPECT_EQ(row->measurementUnit(), "kW");
    EXPECT_NE(Shown(*row).find("kW"), std::string::npos) << Shown(*row);
    controller.reset();

    // A second row, so that nothing the first controller set on its row can carry over into these
    // checks.
    kplIGui3dTavRowTunerProController* other = NewTunerRow("Other");
    SG::TextFormat format;
    format.digits = 3;
    format.decimals = 1;
    format.divisor = 1;
    format.suffix = " bar";
    tuner.set_TextFormat({format});
    tuner.viewMode = SG::EComponentGuiViewMode::Classic;
    controller = std::make_unique<tunerMVController>(&tuner, &tav, other, nullptr);
    EXPECT_FALSE(other->keepOpen());
    // The node's suffix is still "kW", but once it has text formats the unit is left to them.
    // Otherwise two units would be shown.
    EXPECT_EQ(other->measurementUnit(), "");
    EXPECT_EQ(other->TextFormat().size(), 1u);
    EXPECT_EQ(Shown(*other).find("kW"), std::string::npos) << Shown(*other);
}

TEST_F(TunerControllerTest, FavoritesShowTheConfirmBarOnlyForAListedNodeAndNormalHidesIt) {
    SG::Favorites favorites{&scene};
    SG::Tuner listed{&scene};
    // A different object from the fixture's tuner with the same reference, so the match has to be
    // made by reference and not by pointer.
    listed.reference = "31";
    favorites.favoriteList.push_back(&listed);
    sceneController.favorites = &favorites;
    kplGui3dTavRowProController* base = row->baseItemRow();

    Make(&sceneController);
    // Changed after Make, so the controller has to react to the edit-mode event.
    vnUtility::set_editMode(EEditMode::Favorites);
    EXPECT_TRUE(base->isConfirmActionBarVisible());
    EXPECT_TRUE(row->isTimerMode());
    vnUtility::set_editMode(EEditMode::Normal);
    EXPECT_FALSE(base->isConfirmActionBarVisible());
    EXPECT_FALSE(row->isTimerMode());

    controller.reset();
    Make(nullptr);
    vnUtility::set_editMode(EEditMode::Favorites);
    EXPECT_FALSE(base->isConfirmActionBarVisible()) << "no scene controller, no favourites";
}

TEST_F(TunerControllerTest, DestroyLeavesNoHandlerOnTheNodeTheRowOrTheEditMode) {
    // The edit mode and the row can have listeners of their own, so their counts are compared with
    // a baseline, while the node's are expected to be 0.
    const std::size_t editMode = vnUtility::onChangeEditMode().Count();
    const std::size_t rowValue = row->onValueChangeCallback().Count();
    const std::size_t rowClick = row->onClickComponentCallback().Count();
    Make(&sceneController);
    // Shows that the controller did subscribe. Without this the equal counts below would prove
    // nothing.
    EXPECT_GT(row->onValueChangeCallback().Count(), rowValue);
    controller->Destroy();
    // Destroy has to tolerate a second call.
    controller->Destroy();
    EXPECT_EQ(vnUtility::onChangeEditMode().Count(), editMode);
    EXPECT_EQ(row->onValueChangeCallback().Count(), rowValue);
    EXPECT_EQ(row->onClickComponentCallback().Count(), rowClick);
    EXPECT_EQ(tuner.onValueChangeCallback().Count(), 0u);
    EXPECT_EQ(tuner.onGuiBehaviourChangeCallback().Count(), 0u);
    EXPECT_EQ(tuner.onTimerChangeCallback().Count(), 0u);
    row->SetValue(40);
    row->DispatchEvents();
    EXPECT_TRUE(tav.nodeValues.empty()) << "the row outlives the controller and reaches nothing";
}

// ---- thermostat

namespace {

// Digits and unit are left unset on the node on purpose of the test below, which expects the
// controller to supply them.
class ThermostatControllerTest : public SetPointTest {
protected:
    void SetUp() override {
        SetPointTest::SetUp();
        thermostat.reference = "32";
        thermostat.min = 5;
        thermostat.max = 30;
        thermostat.step = 0.5f;
        row = NewTunerRow("Living room");
    }
    void TearDown() override {
        controller.reset();
        SetPointTest::TearDown();
    }
    void Server(float v) { thermostat.SetValue(FloatFrame(32, Scope::Response, v)); }

    SG::Thermostat thermostat{&scene};
    kplIGui3dTavRowTunerProController* row = nullptr;
    std::unique_ptr<thermostatMVController> controller;
};

} // namespace

TEST_F(ThermostatControllerTest, ShowsOneDigitAndCelsiusUnlessTheNodeHasTextFormats) {
    Server(21.26f);
    controller = std::make_unique<thermostatMVController>(&thermostat, &tav, row, nullptr);
    row->Update();
    EXPECT_EQ(row->numberOfDigit(), 1);
    // 21.26 goes to the nearest half, 21.5. The later 21.24 goes to 21.0 and is shown as "21",
    // without the zero decimal.
    EXPECT_EQ(Shown(*row), "21.5 \xC2\xB0"
                           "C");
    Server(21.24f);
    EXPECT_EQ(Shown(*row), "21 \xC2\xB0"
                           "C");
    EXPECT_EQ(controller->ThermostatNode(), &thermostat);
    // The controller answers only for its own kind of node and gives null for the other.
    EXPECT_EQ(controller->TunerNode(), nullptr);
    controller.reset();

    kplIGui3dTavRowTunerProController* other = NewTunerRow("Office");
    SG::TextFormat format;
    format.digits = 3;
    format.decimals = 1;
    format.divisor = 1;
    format.suffix = "";
    thermostat.set_TextFormat({format});
    controller = std::make_unique<thermostatMVController>(&thermostat, &tav, other, nullptr);
    other->Update();
    // With text formats on the node, the controller's own Celsius unit must not appear as well.
    EXPECT_EQ(Shown(*other).find("\xC2\xB0"), std::string::npos) << Shown(*other);
}
