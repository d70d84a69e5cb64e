// The chronothermostat hour slider and the week-day selector made by the widget factory
// on a started GUI system with the real skin: the value text and its unit, the numeric
// pad of a long press on the handle (a stand-in whose keys the test presses), the pad
// following the row and going with it; the selector's day of creation, its letters by
// culture and its two modes under real taps.
#include "tests/app/factory/ChronothermostatTestSupport.h"

#include "platform/Culture.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dSliderProController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace chrono_test;

namespace {

std::string Shown(const kplGui3dTavChronothermostatSliderProController& row) { return row.textValue()->text(); }

} // namespace

TEST_F(ChronothermostatTest, ANewSliderShowsItsMiddleWithoutUnitUntilTheValueMoves) {
    auto& row = NewSlider();
    kplIGui3dSliderProController& slider = *row.Slider();
    EXPECT_EQ(-1, row.sliderID());
    EXPECT_FLOAT_EQ(0.5f, slider.value());
    EXPECT_EQ("0.5", Shown(row));
    // the range and step are only stored
    slider.set_min(5);
    slider.set_max(35);
    slider.set_step(0.5f);
    EXPECT_FLOAT_EQ(0.5f, slider.value());
    EXPECT_EQ("0.5", Shown(row));
    // every value the handle moves to is shown with the unit, in the general format
    slider.SetValue(21.5f);
    EXPECT_EQ("21.5\xC2\xB0"
              "C",
              Shown(row));
    slider.SetValue(20);
    EXPECT_EQ("20\xC2\xB0"
              "C",
              Shown(row));
    // the invariant form whatever the thread's culture
    platform::CultureScope italian(platform::Culture::GetOr("it-IT"));
    slider.SetValue(22.5f);
    EXPECT_EQ("22.5\xC2\xB0"
              "C",
              Shown(row));
}

TEST_F(ChronothermostatTest, ThePadOfALongPressSetsTheClampedSnappedEntryAndRaisesOneUpEachTime) {
    auto& row = NewProgrammeSlider();
    kplIGui3dSliderProController& slider = *row.Slider();
    slider.SetValue(21);
    int ups = 0;
    float seen = 0;
    slider.handler()->onUpCallback().Set([&](kplIGui3dButtonProController*) {
        ++ups;
        seen = slider.value();
    });
    const struct {
        std::optional<double> entry;
        float value;
        const char* text;
    } cases[] = {{36, 35,
                  "35\xC2\xB0"
                  "C"},
                 {20.26, 20.5f,
                  "20.5\xC2\xB0"
                  "C"},
                 {std::nullopt, 20.5f,
                  "20.5\xC2\xB0"
                  "C"}};
    int made = 0;
    for (const auto& c : cases) {
        const std::string entry = c.entry ? std::to_string(*c.entry) : "not a number";
        LongPress(*slider.handler()->item());
        ASSERT_NE(nullptr, Pad()) << entry;
        EXPECT_EQ(++made, padsMade);
        EXPECT_EQ("_numPad", Pad()->item()->name());
        EXPECT_DOUBLE_EQ(slider.value(), Pad()->shown.value_or(-1)) << "the pad starts from the value";
        // a second long press while the pad is open makes none
        row.onHandleLongDown();
        EXPECT_EQ(made, padsMade);
        ups = 0;
        SavePad(c.entry);
        EXPECT_EQ(1, ups) << entry;
        EXPECT_FLOAT_EQ(c.value, seen) << entry;
        EXPECT_FLOAT_EQ(c.value, slider.value()) << entry;
        EXPECT_EQ(c.text, Shown(row)) << entry;
        EXPECT_EQ(nullptr, Pad()) << entry << ": the pad closes";
        EXPECT_EQ(nullptr, row.numericPad());
    }
}

TEST_F(ChronothermostatTest, AnOpenPadFollowsTheRowsLayerAndTransparencyAndGoesWithTheRow) {
    auto& row = NewSlider();
    LongPress(*row.Slider()->handler()->item());
    FakePadController* pad = Pad();
    ASSERT_NE(nullptr, pad);
    EXPECT_EQ(row.item()->layer(), pad->item()->layer());
    // the pad covers the app area in front of everything
    EXPECT_FLOAT_EQ(vnScreen::AppWidth(), pad->item()->size().x);
    EXPECT_FLOAT_EQ(vnScreen::AppHeight(), pad->item()->size().y);
    EXPECT_FLOAT_EQ(-2, pad->item()->transform()->localPosition().z);

    const int popUpLayer = kpl::Stage::Gui::System::mainLayerID() + 1;
    row.item()->set_layer(popUpLayer);
    EXPECT_EQ(popUpLayer, pad->item()->layer());
    EXPECT_EQ(popUpLayer, row.Slider()->item()->layer());
    row.item()->set_transparency(0.4f);
    EXPECT_FLOAT_EQ(0.4f, pad->item()->transparency());

    // the close key closes it and the handle's up stays silent
    int ups = 0;
    row.Slider()->handler()->onUpCallback().Set([&](kplIGui3dButtonProController*) { ++ups; });
    pad->onCloseNumericPad()(pad);
    Frames(1);
    EXPECT_EQ(nullptr, Pad());
    EXPECT_EQ(0, ups);

    // a pad still open when the row goes goes with it
    LongPress(*row.Slider()->handler()->item());
    ASSERT_NE(nullptr, Pad());
    row.item()->gameObject()->Destroy();
    Frames(2);
    EXPECT_EQ(nullptr, Pad());
}

TEST_F(ChronothermostatTest, TheSelectorStartsOnTodayWithTodayAloneLit) {
    for (const auto& [weekday, lit] : {std::pair{6, "6"}, std::pair{0, "0"}, std::pair{2, "2"}}) {
        Today(weekday);
        auto* days = dynamic_cast<kplGui3dTavDaysProController*>(vnFactory::CreateDay().get());
        ASSERT_NE(nullptr, days);
        EXPECT_EQ("tavDay", days->item()->name());
        EXPECT_EQ(weekday, days->selectedDay());
        EXPECT_EQ(lit, LitDays(*days)) << weekday;
        days->item()->gameObject()->Destroy();
    }
}

TEST_F(ChronothermostatTest, TheDayLettersComeFromTheTextLocalesCultureMondayFirst) {
    const struct {
        const char* locale;
        const char* letters;
    } cases[] = {{"en-US", "MTWTFSS"}, {"it-IT", "LMMGVSD"}, {"xx-YY", "MTWTFSS"}};
    for (const auto& c : cases) {
        kplGui3dMeshText::set_locale(c.locale);
        // the selector reads the locale's culture without making it the thread's
        platform::CultureScope invariant(platform::Culture::Invariant());
        auto* days = dynamic_cast<kplGui3dTavDaysProController*>(vnFactory::CreateDay().get());
        ASSERT_NE(nullptr, days);
        std::string letters;
        for (int d = 0; d < 7; ++d) letters += days->dayButton(d)->label();
        EXPECT_EQ(c.letters, letters) << c.locale;
        EXPECT_TRUE(platform::Culture::Current().isInvariant()) << c.locale;
        days->item()->gameObject()->Destroy();
    }
}

TEST_F(ChronothermostatTest, TheSelectorsModesUnderTaps) {
    auto* days = dynamic_cast<kplGui3dTavDaysProController*>(vnFactory::CreateDay().get());
    Put(*days, values_test::EStyle::RowStyle, -vnScreen::AppWidth() / 2, 0.5f, vnScreen::AppWidth(), RowH());
    std::string heard;
    days->onDaysChangeCallback().Set([&](kplIGui3dTavDaysProController*) { heard += "days "; });
    days->onDayChangeCallback().Set(
        [&](kplIGui3dTavDaysProController* s) { heard += "day" + std::to_string(s->selectedDay()) + " "; });
    auto tap = [&](int day) { Tap(*days->dayButton(day)->item()); };

    // a day outside the week is stored and lights nothing new
    days->set_selectedDay(7);
    EXPECT_EQ(7, days->selectedDay());
    EXPECT_EQ("0", LitDays(*days));

    // normal mode: only the day event, the tapped day alone lit
    tap(4);
    EXPECT_EQ("day4 ", heard);
    EXPECT_EQ("4", LitDays(*days));

    // edit mode entered on Wednesday: Saturday and Monday in, Wednesday out
    days->set_selectedDay(2);
    days->set_editMode(true);
    const std::vector<int>* list = &days->GetSelectedDayList();
    heard.clear();
    for (int day : {5, 0, 2}) tap(day);
    EXPECT_EQ("days day2 days day2 days day2 ", heard);
    EXPECT_EQ(std::vector<int>({0, 5}), days->GetSelectedDayList());
    EXPECT_EQ(list, &days->GetSelectedDayList()) << "the same list object";
    EXPECT_EQ(2, days->selectedDay());
    EXPECT_EQ("0 5", LitDays(*days));

    // switching edit mode on again resets the set to the selected day, colours stay
    days->set_editMode(true);
    EXPECT_EQ(std::vector<int>({2}), days->GetSelectedDayList());
    days->set_editMode(true);
    EXPECT_EQ(std::vector<int>({2}), days->GetSelectedDayList());
    // leaving edit mode and selecting again lights the day alone; taking out every
    // chosen day then leaves none chosen and none lit
    days->set_editMode(false);
    days->set_selectedDay(2);
    EXPECT_EQ("2", LitDays(*days));
    days->set_editMode(true);
    tap(2);
    EXPECT_TRUE(days->GetSelectedDayList().empty());
    EXPECT_EQ("", LitDays(*days));
}
