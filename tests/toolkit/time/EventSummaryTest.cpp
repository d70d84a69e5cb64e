// The event summary line on a started GUI system with the real skin, made by the GUI
// system's creator: the time and days texts (clamping, the rich-text days, masks kept
// whole), the enable state and its callback, and taps on the toggle, the value button
// and the line through the pointer.
#include "tests/toolkit/TimeControlsTestSupport.h"

#include "engine/Color32.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dLineBorderProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/time/kplGui3dEventSummaryProController.h"

#include <string>

using namespace toolkit_test;

namespace {

class EventSummaryTest : public TimeControlsTest {
protected:
    // A line across the view, 0.3 high, laid out.
    kplGui3dEventSummaryProController& NewLine() {
        auto* line = dynamic_cast<kplGui3dEventSummaryProController*>(kpl::Stage::Gui::System::CreateEventSummary());
        EXPECT_NE(nullptr, line);
        Place(*line->item(), -0.5f, 0.15f, 1.0f, 0.3f);
        line->Update();
        return *line;
    }
    static std::string Time(const kplGui3dEventSummaryProController& line) { return line.timeBox()->text()->text(); }
    static std::string Days(const kplGui3dEventSummaryProController& line) { return line.daysText()->text(); }
    static std::string Lit(const std::string& letter) {
        return "<color=#" + kplMathUtility::ColorToHex(engine::Color32(Skin().textColor())) + ">" + letter +
               "</color> ";
    }
};

} // namespace

TEST_F(EventSummaryTest, ShowsTheClampedTimeAndTheDaysOfTheLowSevenBits) {
    auto& line = NewLine();
    EXPECT_EQ("00 : 00", Time(line));
    EXPECT_EQ("MTWTFSS", line.daysNames());
    EXPECT_EQ("M T W T F S S ", Days(line)); // mask 0: seven plain letters, each with a blank

    line.set_hours(30);
    line.set_minutes(75);
    EXPECT_EQ(23, line.hours());
    EXPECT_EQ(59, line.minutes());
    EXPECT_EQ("23 : 59", Time(line));
    line.set_hours(7);
    line.set_minutes(5);
    EXPECT_EQ("07 : 05", Time(line));

    struct Case {
        int mask;
        std::string text;
    } cases[] = {
        {21, Lit("M") + "T " + Lit("W") + "T " + Lit("F") + "S S "},
        {0x95, Lit("M") + "T " + Lit("W") + "T " + Lit("F") + "S S "}, // bit 7 is not a day
        {127, Lit("M") + Lit("T") + Lit("W") + Lit("T") + Lit("F") + Lit("S") + Lit("S")},
        {64, "M T W T F S " + Lit("S")},
    };
    for (const Case& c : cases) {
        line.set_maskDays(c.mask);
        EXPECT_EQ(c.mask, line.maskDays()) << c.mask; // stored as written
        EXPECT_EQ(c.text, Days(line)) << c.mask;
    }
}

TEST_F(EventSummaryTest, WhiteTextGivesTheDocumentedDaysText) {
    ASSERT_EQ(engine::Color32(Skin().textColor()), engine::Color32(255, 255, 255, 255))
        << "the skin's text colour is white";
    auto& line = NewLine();
    line.set_maskDays(21);
    EXPECT_EQ("<color=#FFFFFFFF>M</color> T <color=#FFFFFFFF>W</color> T <color=#FFFFFFFF>F</color> S S ", Days(line));
}

TEST_F(EventSummaryTest, DisableRaisesOnlyOnAChangeAndSetsTheStateLook) {
    auto& line = NewLine();
    int states = 0;
    line.onStateCallback() += [&](kplIGui3dEventSummaryProController* sender) {
        EXPECT_EQ(&line, sender);
        ++states;
    };
    line.set_disable(false); // the stored value
    EXPECT_EQ(0, states);
    line.set_disable(true);
    EXPECT_EQ(1, states);
    EXPECT_EQ(Skin().textDisabledColor(), line.timeBox()->text()->color());
    EXPECT_TRUE(line.valueController()->disable());
    EXPECT_FALSE(line.enableToggle()->selected());
    line.set_disable(true);
    EXPECT_EQ(1, states);
    line.set_disable(false);
    EXPECT_EQ(2, states);
    EXPECT_EQ(Skin().textColor(), line.timeBox()->text()->color());
    EXPECT_FALSE(line.valueController()->disable());
    EXPECT_TRUE(line.enableToggle()->selected());
}

TEST_F(EventSummaryTest, TheEnableToggleShowsInBothStates) {
    auto& line = NewLine();
    const kplIGui3dMesh* mark = line.enableToggle()->item()->mesh();
    // the plain item fill: on in the text colour; off in the disabled text colour, never in
    // the line's background colour (the button's own NotSelected look), which hid it
    EXPECT_EQ(Skin().itemBackgroundTexture(), mark->texture());
    EXPECT_EQ(Skin().textColor(), mark->color());
    Click(*line.enableToggle()->item());
    ASSERT_TRUE(line.disable());
    EXPECT_EQ(Skin().itemBackgroundTexture(), mark->texture());
    EXPECT_EQ(Skin().textDisabledColor(), mark->color());
    EXPECT_NE(Skin().backgroundColor(), mark->color());
    line.set_disable(false);
    EXPECT_EQ(Skin().textColor(), mark->color());
}

TEST_F(EventSummaryTest, TapsOnTheToggleTheValueButtonAndTheLine) {
    auto& line = NewLine();
    int times = 0, values = 0, states = 0;
    bool selectedAtValue = false;
    line.onEditTimeCallback() += [&](kplIGui3dEventSummaryProController*) { ++times; };
    line.onEditValueCallback() += [&](kplIGui3dEventSummaryProController* l) {
        ++values;
        selectedAtValue = l->valueController()->selected();
    };
    line.onStateCallback() += [&](kplIGui3dEventSummaryProController*) { ++states; };

    // the value button of an enabled event: its own callback, the toggle already flipped
    Click(*line.valueController()->item());
    EXPECT_EQ(1, values);
    EXPECT_TRUE(selectedAtValue);
    EXPECT_EQ(0, times);

    // the enable toggle of an enabled event disables it
    Click(*line.enableToggle()->item());
    EXPECT_TRUE(line.disable());
    EXPECT_EQ(1, states);
    EXPECT_EQ(Skin().textDisabledColor(), line.timeBox()->text()->color());
    EXPECT_TRUE(line.valueController()->disable());

    // the value button of a disabled event is inert: the tap reaches the line
    Click(*line.valueController()->item());
    EXPECT_EQ(1, values);
    EXPECT_EQ(1, times);

    // the time box is never interactive
    Click(*line.timeBox()->item());
    EXPECT_EQ(2, times);
}

TEST_F(EventSummaryTest, LaysOutItsPartsAlongTheLine) {
    auto& line = NewLine(); // 1 x 0.3
    const auto at = [](const kplIGui3dItem* item) { return item->transform()->localPosition(); };
    EXPECT_EQ(engine::Vector3(0.2f, 0.3f, 0), line.valueController()->item()->size());
    EXPECT_FLOAT_EQ(0, at(line.valueController()->item()).x);
    EXPECT_NEAR(0.3f, line.timeBox()->item()->size().x, 1e-6);
    EXPECT_NEAR(0.21f, line.timeBox()->item()->size().y, 1e-6);
    EXPECT_NEAR(0.2f, at(line.timeBox()->item()).x, 1e-6);
    EXPECT_NEAR(-0.045f, at(line.timeBox()->item()).y, 1e-6);
    EXPECT_NEAR(0.8f, at(line.enableToggle()->item()).x, 1e-6);
    EXPECT_NEAR(0.525f, line.daysText()->offset().x, 1e-6);
    // the faces are squares of 0.7 and 0.2 of the shorter side (0.2 wide, 0.3 high)
    EXPECT_NEAR(0.7f, line.valueController()->item()->mesh()->scale().x, 1e-6);
    EXPECT_NEAR(0.7f * 2 / 3, line.valueController()->item()->mesh()->scale().y, 1e-6);
    EXPECT_NEAR(0.2f * 2 / 3, line.enableToggle()->item()->mesh()->scale().y, 1e-6);
}
