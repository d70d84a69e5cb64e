// The week chronothermostat panel made by the widget factory on a started GUI system with
// the real skin, its events heard by a recording owner: the week in and out (short, empty
// and too long arrays, a new panel), the on/off state and its looks, an hour released,
// the multi-day edit under real taps with every day's letter readable on its face, copy and paste across panels, and
// the range given to the sliders.
#include "tests/app/factory/ChronothermostatTestSupport.h"

#include "tests/support/testing/LogCapture.h"

#include "services/vnUtility.h"
#include "toolkit/core/kplContrast.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dSliderProController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace chrono_test;

namespace {

// What the panel raised, in order: "week", "hour d h v", "state s" (s the state read
// during the event).
struct Owner {
    std::vector<std::string> heard;
    void Listen(kplGui3dTavChronothermostatProController& panel) {
        panel.onTemperaturesChangeCallback().Set([this, &panel](kplIGui3dTavChronothermostatProController* s) {
            heard.push_back(s == &panel ? "week" : "week of another");
        });
        panel.onTemperatureChangeCallback().Set(
            [this](kplIGui3dTavChronothermostatProController*, int day, int hour, float value) {
                heard.push_back("hour " + std::to_string(day) + " " + std::to_string(hour) + " " +
                                kplGui3dTavChronothermostatSliderProController::FormatValue(value));
            });
        panel.onStateChangeCallback().Set([this](kplIGui3dTavChronothermostatProController* s) {
            heard.push_back(std::string("state ") + (s->GetStateValue() ? "on" : "off"));
        });
    }
};

std::vector<float> Ramp(std::size_t n, float step = 0.5f) {
    std::vector<float> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<float>(i) * step;
    return v;
}

// The values the 24 sliders show.
std::vector<float> OnSliders(const kplGui3dTavChronothermostatProController& panel) {
    std::vector<float> v;
    for (int h = 0; h < 24; ++h) v.push_back(panel.hourSlider(h)->Slider()->value());
    return v;
}

std::vector<float> DayOf(const std::vector<float>& week, int day) {
    return {week.begin() + day * 24, week.begin() + day * 24 + 24};
}

// Releases the slider of `hour` at `value`, as the handle does after a drag.
void Release(kplGui3dTavChronothermostatProController& panel, int hour, float value) {
    kplIGui3dSliderProController* slider = panel.hourSlider(hour)->Slider();
    slider->SetValue(value);
    slider->handler()->onUpCallback()(slider->handler());
}

} // namespace

TEST_F(ChronothermostatTest, TheWeekComesBackAsGivenAndTheShownDaysSlidersShowItClampedAndSnapped) {
    auto& panel = NewPanel();
    // a new panel already holds a week, of zeros
    EXPECT_EQ(std::vector<float>(168, 0.0f), panel.GetTemperaturesValue());
    Owner owner;
    owner.Listen(panel);

    std::vector<float> week = Ramp(168, 0.5f);
    week[3] = 20.26f; // off the step
    panel.SetValue(week);
    EXPECT_EQ(week, panel.GetTemperaturesValue()) << "below the minimum, above the maximum and off the step";
    EXPECT_EQ(std::vector<std::string>{"week"}, owner.heard);
    const std::vector<float> monday = OnSliders(panel);
    EXPECT_FLOAT_EQ(5, monday[0]) << "0 clamped to the minimum";
    EXPECT_FLOAT_EQ(20.5f, monday[3]);
    EXPECT_FLOAT_EQ(11.5f, monday[23]);
    EXPECT_EQ(24, panel.list()->count());
    EXPECT_EQ("07", panel.hourSlider(7)->text()->text());
    // the caller's array is not kept; every read is a fresh array
    week[0] = 99;
    std::vector<float> read = panel.GetTemperaturesValue();
    read[1] = 99;
    EXPECT_FLOAT_EQ(0, panel.GetTemperaturesValue()[0]);
    EXPECT_FLOAT_EQ(0.5f, panel.GetTemperaturesValue()[1]);
}

TEST_F(ChronothermostatTest, ShortEmptyAndTooLongWeeks) {
    Today(1);
    auto& panel = NewPanel();
    ASSERT_EQ(1, panel.currentDay());
    Owner owner;
    owner.Listen(panel);
    panel.SetValue(std::vector<float>(168, 30));

    // 30 values: Monday and Tuesday 0 to 5; only those sliders of the shown Tuesday move
    panel.SetValue(std::vector<float>(30, 10));
    std::vector<float> expected(168, 0);
    std::fill(expected.begin(), expected.begin() + 30, 10.0f);
    EXPECT_EQ(expected, panel.GetTemperaturesValue());
    std::vector<float> tuesday(24, 30);
    std::fill(tuesday.begin(), tuesday.begin() + 6, 10.0f);
    EXPECT_EQ(tuesday, OnSliders(panel));

    // empty: the whole week 0, no slider moves, the event still comes
    panel.SetValue(std::vector<float>{});
    EXPECT_EQ(std::vector<float>(168, 0), panel.GetTemperaturesValue());
    EXPECT_EQ(tuesday, OnSliders(panel));

    // too long: the first week, one log line
    tavtest::LogCapture log;
    panel.SetValue(Ramp(200, 0.1f));
    EXPECT_EQ(Ramp(168, 0.1f), panel.GetTemperaturesValue());
    EXPECT_EQ(1u, log.Count("only the first 168"));
    EXPECT_EQ(std::vector<std::string>(4, "week"), owner.heard);
}

TEST_F(ChronothermostatTest, TheStateShowsItsLookWithoutAnEventAndATapRaisesOneWithTheNewState) {
    auto& panel = NewPanel();
    Owner owner;
    owner.Listen(panel);
    // before any state the switch shows the record's off look
    EXPECT_EQ(engine::Color32(4, 4, 4, 255), Tint(panel.switchButton()));

    panel.SetValue(true);
    EXPECT_TRUE(panel.GetStateValue());
    EXPECT_EQ(engine::Color32(4, 104, 4, 255), Tint(panel.switchButton())) << "the selected look";
    for (int h = 0; h < 24; ++h)
        EXPECT_EQ(engine::Color32(Skin().tavSelectionColor()),
                  engine::Color32(panel.hourSlider(h)->Slider()->filledAreaColor()))
            << h;
    EXPECT_TRUE(owner.heard.empty());

    Tap(*panel.switchButton()->item());
    EXPECT_EQ(std::vector<std::string>{"state off"}, owner.heard);
    EXPECT_FALSE(panel.GetStateValue());
    EXPECT_EQ(engine::Color32(4, 4, 4, 255), Tint(panel.switchButton()));
    // the fills wait for the state to come back through SetValue
    EXPECT_EQ(engine::Color32(Skin().tavSelectionColor()),
              engine::Color32(panel.hourSlider(0)->Slider()->filledAreaColor()));
    panel.SetValue(false);
    EXPECT_EQ(engine::Color32(engine::Color(0.5f, 0.5f, 0.5f, 1)),
              engine::Color32(panel.hourSlider(0)->Slider()->filledAreaColor()));
    EXPECT_EQ(1u, owner.heard.size());
}

TEST_F(ChronothermostatTest, ReleasingAnHourStoresItForTheShownDayAndRaisesOnlyTheHourEvent) {
    auto& panel = NewPanel();
    panel.SetValue(Ramp(168, 0.1f));
    Owner owner;
    owner.Listen(panel);
    Release(panel, 7, 21.5f);
    EXPECT_EQ(std::vector<std::string>{"hour 0 7 21.5"}, owner.heard);
    std::vector<float> expected = Ramp(168, 0.1f);
    expected[7] = 21.5f;
    EXPECT_EQ(expected, panel.GetTemperaturesValue());

    // a step without a tenth to snap to keeps the slider's value rather than 0
    panel.set_valueStep(0);
    Release(panel, 8, 23.37f);
    EXPECT_NEAR(23.37f, panel.GetTemperaturesValue()[8], 1e-4);
}

TEST_F(ChronothermostatTest, AMultiDayEditCopiesTheShownDayIntoTheChosenDays) {
    auto& panel = NewPanel();
    const std::vector<float> week = Ramp(168, 0.1f);
    panel.SetValue(week);
    Owner owner;
    owner.Listen(panel);
    auto& days = dynamic_cast<kplGui3dTavDaysProController&>(*panel.days());

    Tap(*panel.editButton()->item());
    EXPECT_TRUE(days.editMode());
    EXPECT_EQ(engine::Color32(Skin().tavSelectionColor()), Tint(panel.editButton()));
    // taps on other days choose them and change neither the shown day nor a slider
    const std::vector<float> monday = OnSliders(panel);
    Tap(*days.dayButton(2)->item());
    Tap(*days.dayButton(4)->item());
    EXPECT_EQ(0, panel.currentDay());
    EXPECT_EQ(monday, OnSliders(panel));
    EXPECT_EQ("0 2 4", LitDays(days));
    // every day's letter reads on its face, chosen or not, also as drawn in 8-bit channels
    const auto lettersRead = [&] {
        for (int day = 0; day < 7; ++day) {
            const kplIGui3dButtonProController& b = *days.dayButton(day);
            const engine::Color letter = b.text()->color(), face = b.item()->mesh()->color();
            EXPECT_GE(kplContrast::Ratio(letter, face), kplContrast::kText) << day;
            EXPECT_GE(kplContrast::Ratio(engine::Color32(letter), engine::Color32(face)), kplContrast::kText) << day;
        }
    };
    lettersRead();
    Release(panel, 7, 22);

    Tap(*panel.editButton()->item());
    EXPECT_FALSE(days.editMode());
    EXPECT_EQ(engine::Color32(255, 255, 255, 255), Tint(panel.editButton()));
    EXPECT_EQ(std::vector<std::string>({"hour 0 7 22", "week"}), owner.heard);
    const std::vector<float> after = panel.GetTemperaturesValue();
    const std::vector<float> shown = DayOf(after, 0);
    EXPECT_FLOAT_EQ(22, shown[7]);
    EXPECT_EQ(OnSliders(panel), shown);
    for (int day : {2, 4}) EXPECT_EQ(shown, DayOf(after, day)) << day;
    for (int day : {1, 3, 5, 6}) EXPECT_EQ(DayOf(week, day), DayOf(after, day)) << day;
    EXPECT_EQ("0", LitDays(days));
    lettersRead();
}

TEST_F(ChronothermostatTest, ACopyOutlivesItsPanelAndPastesAsOftenAsAsked) {
    auto& a = NewPanel("A");
    a.SetValue(Ramp(168, 0.1f));
    // an empty buffer pastes nothing
    Owner owner;
    owner.Listen(a);
    Tap(*a.pasteButton()->item());
    EXPECT_TRUE(owner.heard.empty());
    Tap(*a.copyButton()->item());
    a.item()->gameObject()->Destroy();
    Frames(2);

    auto& b = NewPanel("B");
    owner.Listen(b);
    Tap(*b.pasteButton()->item());
    EXPECT_EQ(Ramp(168, 0.1f), b.GetTemperaturesValue());
    Tap(*b.pasteButton()->item());
    EXPECT_EQ(Ramp(168, 0.1f), b.GetTemperaturesValue());
    EXPECT_EQ(std::vector<std::string>(2, "week"), owner.heard);
    EXPECT_EQ(Ramp(168, 0.1f), vnUtility::chronotermostatCopy());
    // the pressed look in the selection colour, the record's own colour after the release
    EXPECT_EQ(engine::Color32(3, 3, 3, 255), Tint(b.pasteButton()));
}

// An owner whose programme has not come yet: the selector and the hours give way to the
// waiting text, and copy, paste and edit are hidden and change nothing (no zeros reach
// the copy buffer).
TEST_F(ChronothermostatTest, WhileWaitingTheHoursHideAndTheBarsButtonsDoNothing) {
    vnUtility::set_chronotermostatCopy(Ramp(168, 0.1f));
    auto& panel = NewPanel();
    EXPECT_FALSE(panel.isWaiting());
    panel.set_isWaiting(true);
    Owner owner;
    owner.Listen(panel);
    Frames(2);
    EXPECT_FALSE(panel.list()->item()->isActive());
    EXPECT_FALSE(panel.days()->item()->isActive());
    EXPECT_EQ("Waiting data...", panel.label());
    for (kplIGui3dButtonProController* b : {panel.copyButton(), panel.pasteButton(), panel.editButton()}) {
        EXPECT_FALSE(b->item()->isActive());
        b->onClickedCallback()(b); // as a tap would, were it shown
    }
    EXPECT_TRUE(owner.heard.empty());
    EXPECT_EQ(Ramp(168, 0.1f), vnUtility::chronotermostatCopy()) << "the zeros held are not copied";
    EXPECT_EQ(std::vector<float>(168, 0.f), panel.GetTemperaturesValue());
    EXPECT_FALSE(dynamic_cast<kplGui3dTavDaysProController&>(*panel.days()).editMode());

    panel.set_isWaiting(false);
    EXPECT_TRUE(panel.list()->item()->isActive());
    EXPECT_TRUE(panel.days()->item()->isActive());
    EXPECT_EQ("", panel.label());
    Tap(*panel.pasteButton()->item());
    EXPECT_EQ(Ramp(168, 0.1f), panel.GetTemperaturesValue());
}

TEST_F(ChronothermostatTest, WritingTheRangeGivesItToEverySliderAndMovesNone) {
    auto& panel = NewPanel();
    panel.SetValue(std::vector<float>(24, 20));
    panel.set_valueStep(0.25f);
    panel.set_valueMax(28);
    for (int h = 0; h < 24; ++h) {
        kplIGui3dSliderProController* slider = panel.hourSlider(h)->Slider();
        EXPECT_FLOAT_EQ(5, slider->min()) << h;
        EXPECT_FLOAT_EQ(28, slider->max()) << h;
        EXPECT_FLOAT_EQ(0.25f, slider->step()) << h;
        EXPECT_FLOAT_EQ(20, slider->value()) << h;
    }
}
