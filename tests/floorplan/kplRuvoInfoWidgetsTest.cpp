// The display widgets: the colour widget's rules for coloured and plain states, the
// number formats of the text widget (digit ranges, divisor, decimals, groups, sign,
// cultures), the text-only layout, and the label's two ways of hiding.
#include "tests/floorplan/WidgetTestSupport.h"

#include "floorplan/widgets/kplRuvoInfoColor.h"
#include "floorplan/widgets/kplRuvoInfoText.h"
#include "floorplan/widgets/kplRuvoInfoTextColor.h"
#include "floorplan/widgets/kplRuvoLabel.h"

namespace {

using namespace floorplan_test;
using Format = kplRuvoConponentGuiTextFormat;

// Checks what the display widgets draw for the values sent to them: tint, circle, text, and
// whether the item stays active. The fixture's tests show a widget from a Placement and send
// values to its uid, and for hide rules to the separate id 900. Number formats are tested without
// a widget, straight through kplRuvoInfoText::FormatText; the text widget's test then checks that
// a sent value comes out formatted the same way.
class InfoWidgets : public WidgetTest {};

TEST_F(InfoWidgets, TheColourWidgetTintsPlainStatesAndLeavesColouredOnesToTheCircle) {
    const engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, amber{1, 0.7f, 0, 1};
    Placement plain;
    // The second field of an icon marks a coloured state. States 0 and 1 are plain and take the
    // widget's two colours, state 2 has its amber on the circle.
    plain.icons = {Icon{}, Icon{}, Icon{amber, true}};
    auto& a = Show<kplRuvoInfoColor>(plain);
    a.set_kplColor0(blue);
    a.set_kplColor1(red);
    // The value sent is the index of the state, so 1, 0 and 2 go through all three icons.
    Send(100, kpl::Value(std::uint8_t{1}));
    ExpectColor(Mesh(a).color(), red, "state 1 takes kplColor1");
    Send(100, kpl::Value(std::uint8_t{0}));
    ExpectColor(Mesh(a).color(), blue, "state 0 takes kplColor0");
    Send(100, kpl::Value(std::uint8_t{2}));
    ExpectColor(Mesh(a).color(), {1, 1, 1, 1}, "state 2 is white on its circle");
    ExpectColor(CircleColor(a), {amber.r, amber.g, amber.b, ItemBackground().a});

    Placement colored;
    colored.uid = 101;
    colored.icons = {Icon{}, Icon{amber, true}};
    auto& b = Show<kplRuvoInfoColor>(colored);
    b.set_kplColor1(red);
    Send(101, kpl::Value(std::uint8_t{1}));
    ExpectColor(Mesh(b).color(), {1, 1, 1, 1}, "a coloured state ignores kplColor1");
    EXPECT_TRUE(CircleShown(b));
    EXPECT_FALSE(Item(b).isInteractive());
}

TEST(InfoTextFormats, NumbersTakeTheFormatOfTheirDigitCount) {
    // The fields are the digit count a format starts at, the decimals, the divisor and the unit.
    // 999 has three digits and stays with the first format; 1234.5 reaches the one from 4, is
    // divided by 1000 to 1.2345 and reads "1.23 kW".
    const std::vector<Format> wattsAndKilowatts{{1, 1, 1, "W"}, {4, 2, 1000, "kW"}};
    // Starts at two digits, so "5" finds no format and comes back without decimals or unit.
    const std::vector<Format> fromTwoDigits{{2, 2, 1, "W"}};
    // Text that gives no usable number is returned as it came: "on", the empty string, and
    // "1e400", which is beyond the range of a double. An unknown locale uses the English comma and
    // point.
    struct Case {
        const std::vector<Format>* formats;
        const char* locale;
        const char* in;
        const char* out;
    } cases[] = {
        {&wattsAndKilowatts, "en-US", "999", "999.0 W"},
        {&wattsAndKilowatts, "en-US", "1234.5", "1.23 kW"},
        {&wattsAndKilowatts, "en-US", "0.5", "0.5 W"},
        {&wattsAndKilowatts, "en-US", "-1234.5", "-1.23 kW"},
        {&wattsAndKilowatts, "en-US", " 42 W ", "42.0 W"}, // the first token
        {&fromTwoDigits, "en-US", "5", "5"},
        {&fromTwoDigits, "en-US", "12345", "12,345.00 W"},
        {&fromTwoDigits, "de-DE", "12345", "12.345,00 W"},
        {&fromTwoDigits, "xx-nowhere", "12345", "12,345.00 W"},
        {&wattsAndKilowatts, "en-US", "on", "on"},
        {&wattsAndKilowatts, "en-US", "", ""},
        {&wattsAndKilowatts, "en-US", "1e400", "1e400"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kplRuvoInfoText::FormatText(c.in, *c.formats, c.locale), c.out) << c.in << " in " << c.locale;
    // Without formats even a number is left alone: 1234.5 gets no group separator and no change of
    // decimals.
    for (const char* text : {"999", "1234.5", "-7", "abc"})
        EXPECT_EQ(kplRuvoInfoText::FormatText(text, {}, "en-US"), text) << "no formats";
}

TEST_F(InfoWidgets, TheTextWidgetShowsTheFormattedValueBelowItsIconOrAloneInTextOnly) {
    Placement p;
    p.formats = {{1, 1, 1, "W"}};
    // Stands in until the first value comes. 230 is then shown with one decimal and the divisor 1,
    // as "230.0 W".
    p.text = "n.d.";
    auto& below = Show<kplRuvoInfoText>(p);
    EXPECT_EQ(Text(below).text(), "n.d.");
    Send(100, kpl::Value(std::int32_t{230}));
    EXPECT_EQ(Text(below).text(), "230.0 W");
    EXPECT_EQ(Text(below).anchor(), engine::TextAnchor::LowerCenter);
    EXPECT_LT(Text(below).offset().y, 0.0f);
    EXPECT_FALSE(Mesh(below).isEmpty());
    EXPECT_FALSE(Item(below).isInteractive());

    // The same placement is used again with only the mode and the id changed, so the differences
    // below come from TextOnly. "ready" is not a number and passes the W format unchanged.
    p.viewMode = ViewMode::TextOnly;
    p.uid = 101;
    auto& alone = Show<kplRuvoInfoText>(p);
    Send(101, kpl::Value(std::string("ready")));
    EXPECT_EQ(Text(alone).text(), "ready");
    EXPECT_TRUE(Mesh(alone).isEmpty()) << "no icon";
    EXPECT_TRUE(alone.circle()->item()->mesh()->isTrasparent()) << "no circle";
    EXPECT_EQ(Text(alone).anchor(), engine::TextAnchor::UpperLeft);
    // Red, green and blue are taken from the text itself, so only the alpha is tested: the text
    // must be opaque.
    ExpectColor(Text(alone).color(), {Text(alone).color().r, Text(alone).color().g, Text(alone).color().b, 1});

    Placement t;
    t.viewMode = ViewMode::TextOnly;
    t.uid = 102;
    t.textLooks = true;
    // With neither icon nor circle, the state's colour has to show in the text itself: state 1
    // gives "On" in green.
    t.icons = {Icon{{1, 1, 1, 1}, false, "Off"}, Icon{{0, 1, 0, 1}, true, "On"}};
    auto& state = Show<kplRuvoInfoTextColor>(t);
    Send(102, kpl::Value(std::uint8_t{1}));
    EXPECT_EQ(Text(state).text(), "On");
    ExpectColor(Text(state).color(), {0, 1, 0, 1});
    EXPECT_TRUE(Mesh(state).isEmpty());
    EXPECT_EQ(Text(state).anchor(), engine::TextAnchor::UpperLeft);
}

// Hiding switches the whole item off, unlike the label in the next test, which only makes its text
// transparent. Frames for id 900 must still reach the look while the item is inactive, or it could
// not come back.
TEST_F(InfoWidgets, TheTextWidgetHidesAsAWholeAndShowsADisabledLook) {
    Placement p;
    p.hide = HideMode::Logic;
    p.hideId = 900;
    p.hideValue = kpl::Value(std::string("1"));
    p.interactive = InteractiveMode::Never;
    auto& w = Show<kplRuvoInfoText>(p);
    EXPECT_FALSE(Item(w).isActive());
    Send(900, kpl::Value(std::int32_t{0}));
    Send(100, kpl::Value(std::string("5"))); // answered: the normal look
    EXPECT_TRUE(Item(w).isActive());
    // The disabled colours must hold even though a value has been answered.
    ExpectColor(Mesh(w).color(), Disabled());
    ExpectColor(Text(w).color(), Disabled());
}

TEST_F(InfoWidgets, ALabelHiddenByItsRuleKeepsItsItemWhileHiddenModeRemovesIt) {
    Placement p;
    p.circle = false;
    p.text = "Kitchen";
    p.hide = HideMode::Logic;
    p.hideId = 900;
    p.hideValue = kpl::Value(std::string("1"));
    auto& ruled = Show<kplRuvoLabel>(p);
    EXPECT_TRUE(Item(ruled).isActive());
    EXPECT_FLOAT_EQ(Text(ruled).transparency(), 1.0f);
    Send(900, kpl::Value(std::int32_t{0}));
    EXPECT_FLOAT_EQ(Text(ruled).transparency(), 0.0f);
    // A placement without a circle leaves a null pointer, so code that uses circle() on a label
    // has to check it first.
    EXPECT_EQ(ruled.circle(), nullptr);

    Placement h;
    h.viewMode = ViewMode::Hidden;
    auto& hidden = Show<kplRuvoLabel>(h);
    EXPECT_FALSE(Item(hidden).isActive());
}

} // namespace
