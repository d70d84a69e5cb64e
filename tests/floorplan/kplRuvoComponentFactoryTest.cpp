// The floor-plan component factory: the type table (widget class, links registered
// with the scene, icon looks saved), the common failure rules and the per-type settings,
// with the factory's mends (a "UId" that is no id links nothing, a logged definition
// hides its "password", "reversed" is optional).
#include "tests/floorplan/WidgetCreator.h"
#include "tests/floorplan/WidgetTestSupport.h"
#include "tests/support/testing/LogCapture.h"

#include "core/kplJson.h"
#include "floorplan/client/kplRuvoComponentFactory.h"
#include "toolkit/classic/kplIGui3dSliderController.h"
#include "toolkit/classic/kplIGui3dTunerController.h"
#include "toolkit/core/kplSelectionCallbacks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace {

using namespace floorplan_test;
namespace factory = kplRuvoComponentFactory;

// Builds single components through the factory and inspects the button that comes back. Make turns
// two JSON texts into a request, notes which ids the dispatcher already holds and calls Create;
// NewIds then gives the difference, so it speaks only of the latest Make. WidgetOf, MeshLooks and
// TextLooks read the result from the button's scene object, mesh and text. The dispatcher,
// resources and component table are shared by all builds of one test, so an id linked by an
// earlier build no longer counts as new.
class ComponentFactoryTest : public WidgetTest {
protected:
    // The definition `def` built at a placement with `icons` (a JSON list text, or none
    // for a placement without the key, or "-" for no placement at all).
    kplIGui3dButtonController* Make(const std::string& def, const std::string& icons = R"([{}, {}])",
                                    const std::string& placementExtra = "") {
        // The request points at the fixture's own resources and components, which outlive the
        // call. Entries a test puts into components beforehand can therefore be found by
        // definitions that refer to them.
        factory::Request r;
        r.resources = &resources;
        r.components = &components;
        r.component = kpl::kplJson::Parse(def);
        // This is an EXPECT because a fatal gtest assertion needs a function returning void. A
        // definition that does not parse is reported, but the build still goes on with a null
        // component.
        EXPECT_NE(r.component, nullptr) << def;
        if (icons != "-") {
            // The extra keys come first and the comma is added only when there are some. With the
            // extra text "uiReadOnly": "maybe" and the icons [{}] the body becomes "uiReadOnly":
            // "maybe", "icons": [{}]; with both empty the placement is {}.
            std::string body = placementExtra;
            if (!icons.empty()) body += (body.empty() ? "\"icons\": " : ", \"icons\": ") + icons;
            r.placement = kpl::kplJson::Parse("{" + body + "}");
        }
        r.name = "Widget";
        // Must be taken before Create, or the ids of this very build would be subtracted as well
        // and NewIds would be empty.
        before = Registered();
        return factory::Create(dispatch, r);
    }
    // As a set it drops order and repeats, so an id registered twice looks the same as one
    // registered once.
    std::set<std::uint32_t> Registered() const { return {dispatch.ruvoSids().begin(), dispatch.ruvoSids().end()}; }
    // The ids registered by the last Make.
    std::set<std::uint32_t> NewIds() const {
        std::set<std::uint32_t> out;
        for (std::uint32_t id : Registered())
            if (!before.count(id)) out.insert(id);
        return out;
    }
    template <class W>
    static W* WidgetOf(kplIGui3dButtonController* b) {
        // Gives null for a null button or one without an item, as well as for a missing widget. A
        // check that expects null therefore does not prove that a button exists; tests that need
        // one assert it separately.
        return b && b->item() ? b->item()->gameObject()->GetComponent<W>() : nullptr;
    }
    // Counts upwards from look 0 and stops at the first one missing, so a look saved after a gap
    // is not counted. Unlike WidgetOf it needs a button that is not null.
    static int MeshLooks(kplIGui3dButtonController* b) {
        int n = 0;
        while (b->item()->mesh()->GetGraphicState(n)) ++n;
        return n;
    }
    static int TextLooks(kplIGui3dButtonController* b) {
        int n = 0;
        while (b->text()->GetGraphicState(n)) ++n;
        return n;
    }

    kplRuvoScenePlantController::Resources resources;
    kplRuvoScenePlantController::Components components;
    std::set<std::uint32_t> before;
};

// One row per type: the widget added, the ids its links registered, the looks saved on
// the mesh and on the text for a placement of two icons.
TEST_F(ComponentFactoryTest, EveryTypeAddsItsWidgetRegistersItsLinksAndSavesItsLooks) {
    // Parameters 9 and 21 are the ones that the "w-thermostat" and "widget" rows refer to. The ids
    // in the rows are all different, because an id linked by an earlier row would be missing from
    // NewIds.
    components["9"] = kpl::kplJson::Parse(R"({"UId": "9", "type": "temperature"})");
    components["21"] = kpl::kplJson::Parse(R"({"UId": "21", "type": "switch", "icons": [{}, {}]})");
    using Has = std::function<bool(kplIGui3dButtonController*)>;
    // The definition doubles as the trace text of its row. An empty id set means the type must
    // link nothing, and the look counts are for the two icons that Make supplies by default.
    struct Row {
        const char* def;
        Has widget;
        std::set<std::uint32_t> ids;
        int meshLooks, textLooks;
    };
    // The argument is a null pointer that is never followed: only its type matters, naming the
    // widget class to the generic lambda. Returning a std::function gives all rows one type,
    // whatever class they test.
    auto is = [](auto* tag) -> Has {
        using W = std::remove_pointer_t<decltype(tag)>;
        // WidgetOf is static, so the inner lambda needs no captured fixture.
        return [](kplIGui3dButtonController* b) { return WidgetOf<W>(b) != nullptr; };
    };
    // Some rows fix a rule by what they leave out. The seeker gets three ids, as text or number,
    // and links only 31 and 32. The seat links "dynamic", "uid" and "name" but not "other", so 38
    // is absent. The dimmer links 40 although the component table has no such entry. The combo has
    // two values but one description, hence one text look. "Switch" with a capital is no known
    // type and becomes a kplRuvoDummy.
    const Row rows[] = {
        {R"({"UId": "1", "type": "switch", "cache": false})", is((kplRuvoSwitch*)nullptr), {1}, 2, 0},
        {R"({"UId": "2", "type": "lock", "cache": false, "password": "2468"})", is((kplRuvoLock*)nullptr), {2}, 2, 0},
        {R"({"UId": "3", "type": "pulse", "cache": false})", is((kplRuvoPulse*)nullptr), {3}, 2, 0},
        {R"({"UId": "4", "type": "shutter", "cache": false})", is((kplRuvoShutter*)nullptr), {4}, 2, 0},
        {R"({"UId": "5", "type": "slider", "cache": false})", is((kplRuvoSlider*)nullptr), {5}, 2, 0},
        {R"({"UId": "6", "type": "combo", "cache": false, "values": [{"description": "Day"}, {}]})",
         is((kplRuvoCombo*)nullptr),
         {6},
         2,
         1},
        {R"({"UId": "7", "type": "info", "cache": false})", is((kplRuvoInfoText*)nullptr), {7}, 2, 0},
        {R"({"UId": "8", "type": "info-color", "cache": false, "color-0": "#000000", "color-1": "FFFFFF"})",
         is((kplRuvoInfoColor*)nullptr),
         {8},
         2,
         0},
        {R"({"UId": "10", "type": "info-text", "cache": false, "text-0": "Off", "text-1": "On",
            "color-0": "#FF0000", "color-1": "#00FF00"})",
         is((kplRuvoInfoTextColor*)nullptr),
         {10},
         2,
         2},
        {R"({"UId": "11", "type": "tuner", "cache": false})", is((kplRuvoTuner*)nullptr), {11}, 2, 0},
        {R"({"UId": "12", "type": "thermostat", "cache": false})", is((kplRuvoThermostat*)nullptr), {12}, 2, 0},
        {R"({"UId": "13", "type": "timed-thermostat", "cache": false})", is((kplRuvoThermoWeek*)nullptr), {13}, 2, 0},
        {R"({"UId": "14", "type": "datepicker", "cache": false})", is((kplRuvoDatePicker*)nullptr), {14}, 2, 0},
        {R"({"UId": "15", "type": "ipcamera", "cache": false})", is((kplRuvoVideoStream*)nullptr), {15}, 2, 0},
        {R"({"UId": "16", "type": "rgb-light", "cache": false})", is((kplRuvoColor*)nullptr), {16}, 2, 0},
        {R"({"UId": "17", "type": "scenario", "cache": false})", is((kplRuvoHDScenario*)nullptr), {17}, 2, 0},
        {R"({"UId": "18", "type": "seeker", "cache": false, "widget/components": ["31", 32, "33"]})",
         is((kplRuvoSeeker*)nullptr),
         {31, 32},
         2,
         0},
        {R"({"UId": "19", "type": "bargraph", "cache": false, "gui/components": [{"value": "34"}]})",
         is((kplRuvoBarGraph*)nullptr),
         {34},
         2,
         2},
        {R"({"UId": "20", "type": "chart", "cache": false})", is((kplRuvoChart*)nullptr), {20}, 2, 0},
        {R"({"UId": "22", "type": "label"})", is((kplRuvoLabel*)nullptr), {}, 0, 2},
        {R"({"UId": "23", "type": "browser", "url/browser-url": ""})", is((kplRuvoOpenBrowser*)nullptr), {}, 2, 0},
        {R"({"UId": "24", "type": "time", "cache": false})", is((kplRuvoTime*)nullptr), {24}, 2, 0},
        {R"({"UId": "25", "type": "weektimer"})", is((kplRuvoDummy*)nullptr), {}, 2, 0},
        {R"({"UId": "26", "type": "weektimercalendar", "cache": false})", is((kplRuvoYearTimer*)nullptr), {26}, 2, 0},
        {R"({"UId": "27", "type": "dynamic", "cache": false})", is((kplRuvoDynamic*)nullptr), {27}, 2, 0},
        {R"({"UId": "28", "type": "w-thermostat", "gui/components": [{"gui/temperature": "9"}], "cache": false})",
         is((kplRuvoWThermostat*)nullptr),
         {9},
         2,
         0},
        {R"({"UId": "29", "type": "seat", "cache": false,
            "gui/components": [{"dynamic": "35"}, {"uid": "36"}, {"name": "37"}, {"other": "38"}]})",
         is((kplRuvoSeat*)nullptr),
         {35, 36, 37},
         2,
         2},
        {R"({"UId": "30", "type": "goto", "gui/tab_item_id": "x"})", is((kplRuvoGoTo*)nullptr), {}, 2, 2},
        {R"({"UId": "39", "type": "widget", "widget/type": "dimmer", "name": "Dimmer", "cache": false,
            "widget/components": [{"switch": "21"}, {"intensity": "40"}]})",
         is((kplRuvoWidgetDimmer*)nullptr),
         {21, 40},
         0,
         0},
        {R"({"UId": "41", "type": "Switch"})", is((kplRuvoDummy*)nullptr), {}, 2, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.def);
        kplIGui3dButtonController* b = Make(row.def);
        // Fatal, since the checks below follow the pointer; a null button ends the whole test and
        // later rows are not tried.
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->item()->gameObject()->name(), "Widget");
        EXPECT_TRUE(row.widget(b));
        // The sets must match exactly, so a link too many fails as surely as one missing.
        EXPECT_EQ(NewIds(), row.ids);
        EXPECT_EQ(MeshLooks(b), row.meshLooks);
        EXPECT_EQ(TextLooks(b), row.textLooks);
    }
}

TEST_F(ComponentFactoryTest, TheCommonStepsFailWhereThePlacementOrTheDefinitionFallsShort) {
    // Capturing starts before the first build, so the log check at the end covers all the failures
    // in this test.
    tavtest::LogCapture log;
    // an empty icon list: a working widget without looks
    kplIGui3dButtonController* b = Make(R"({"UId": "1", "type": "switch", "cache": false})", "[]");
    EXPECT_NE(WidgetOf<kplRuvoSwitch>(b), nullptr);
    EXPECT_EQ(MeshLooks(b), 0);
    // no "icons", and no placement at all: the button without a widget
    for (const char* icons : {"", "-"}) {
        // An empty text leaves "icons" out of the placement, while "-" leaves the placement itself
        // null. Both must still give a button, which is asserted first because WidgetOf would also
        // return null without one.
        b = Make(R"({"UId": "2", "type": "switch", "cache": false})", icons);
        ASSERT_NE(b, nullptr) << icons;
        EXPECT_EQ(WidgetOf<kplRuvoWidgetFrame>(b), nullptr) << icons;
        EXPECT_TRUE(NewIds().empty()) << icons;
    }
    // "icons" that is no list: widget and link, then no looks
    b = Make(R"({"UId": "3", "type": "switch", "cache": false})", R"("lamp")");
    EXPECT_NE(WidgetOf<kplRuvoSwitch>(b), nullptr);
    EXPECT_EQ(NewIds(), std::set<std::uint32_t>{3});
    EXPECT_EQ(MeshLooks(b), 0);
    // a missing "cache" ends the link's set-up: nothing registered, no looks
    b = Make(R"({"UId": "4", "type": "shutter"})");
    EXPECT_NE(WidgetOf<kplRuvoShutter>(b), nullptr);
    EXPECT_TRUE(NewIds().empty());
    EXPECT_EQ(MeshLooks(b), 0);
    // "widget" of another kind: the bare button
    b = Make(R"({"UId": "5", "type": "widget", "widget/type": "gauge", "cache": false})");
    EXPECT_EQ(WidgetOf<kplRuvoWidgetFrame>(b), nullptr);
    EXPECT_EQ(MeshLooks(b), 0);
    // Looks only for the common start of the message, so it shows that some build above reported
    // its failure, not which one.
    EXPECT_TRUE(log.Contains("[floor-plan] component Widget: "));
}

TEST_F(ComponentFactoryTest, AUIdThatIsNoParameterIdLinksNothingAndSaysSo) {
    tavtest::LogCapture log;
    kplIGui3dButtonController* b = Make(R"({"UId": "lamp", "type": "switch", "cache": false})");
    EXPECT_NE(WidgetOf<kplRuvoSwitch>(b), nullptr);
    EXPECT_TRUE(NewIds().empty());
    // An id that cannot be read must not turn into 0. This looks at everything registered, while
    // NewIds would hide a 0 that was there before the build.
    EXPECT_FALSE(Registered().count(0));
    // Compare the missing "cache" of the test above, which also leaves the component unlinked but
    // costs it its looks.
    EXPECT_EQ(MeshLooks(b), 2) << "the widget keeps its looks";
    EXPECT_TRUE(log.Contains("component Widget: its \"UId\" is no parameter id"));
}

// The capital in "Lock" makes the type unknown, yet the definition still holds a password that
// must not reach the log. One password lies at the top and one inside "gui", so hiding only the
// outer one would let 1357 through.
TEST_F(ComponentFactoryTest, AnUnknownTypeLogsItsDefinitionWithoutThePassword) {
    tavtest::LogCapture log;
    kplIGui3dButtonController* b =
        Make(R"({"UId": "1", "type": "Lock", "password": "2468", "gui": {"password": "1357"}})");
    EXPECT_NE(WidgetOf<kplRuvoDummy>(b), nullptr);
    EXPECT_EQ(b->text()->text(), "Widget");
    EXPECT_TRUE(log.Contains("Unknown component type Lock"));
    EXPECT_TRUE(log.Contains(R"("password":"***")"));
    EXPECT_FALSE(log.Contains("2468"));
    EXPECT_FALSE(log.Contains("1357"));
}

TEST_F(ComponentFactoryTest, TheViewTakesThePlacementsFlagsButATimeKeepsItsOwn) {
    // One flag is text with a capital and the other a real boolean, so both spellings have to be
    // read as true.
    const std::string flags = R"("uiReadOnly": "True", "uiDisableCircle": true)";
    kplIGui3dButtonController* b = Make(R"({"UId": "1", "type": "switch", "cache": false})", "[{}]", flags);
    const kplRuvoConponentGui& look = WidgetOf<kplRuvoSwitch>(b)->componentGui();
    EXPECT_TRUE(look.readOnly());
    EXPECT_FALSE(look.enableCircle());
    b = Make(R"({"UId": "2", "type": "time", "cache": false})", "[{}]", flags);
    const kplRuvoConponentGui& time = WidgetOf<kplRuvoTime>(b)->componentGui();
    // The same placement asks for read-only, but a time does not take that flag; it does take the
    // one for the circle.
    EXPECT_FALSE(time.readOnly());
    EXPECT_FALSE(time.enableCircle());
    b = Make(R"({"UId": "3", "type": "switch", "cache": false})", "[{}]", R"("uiReadOnly": "maybe")");
    // Passes with a null button too, since WidgetOf accepts one.
    EXPECT_EQ(WidgetOf<kplRuvoWidgetFrame>(b), nullptr) << "a flag that does not read ends before the button";
}

TEST_F(ComponentFactoryTest, PerTypeSettings) {
    // slider: digits, no label, ranges
    kplIGui3dButtonController* b = Make(R"({"UId": "1", "type": "slider", "cache": false, "digits": 2,
                                            "values": [{"to": 50}]})");
    kplRuvoSlider* slider = WidgetOf<kplRuvoSlider>(b);
    ASSERT_NE(slider, nullptr);
    // 21.456 is rounded to two digits. The space at the end stays although the definition gives no
    // suffix.
    EXPECT_EQ(slider->kplIGui3dSliderController()->onFormatInfoCallback()(21.456f), "21.46 ");
    // The upper limit 50 is stored as 0.5, with 0 put in front as the start of the first range.
    EXPECT_EQ(slider->kplRanges(), (std::vector<float>{0, 0.5f}));
    // "nolabel" is given as text, not as a boolean, and empties the whole label, digits and space
    // included.
    b = Make(R"({"UId": "2", "type": "slider", "cache": false, "digits": 2, "nolabel": "true"})");
    EXPECT_EQ(WidgetOf<kplRuvoSlider>(b)->kplIGui3dSliderController()->onFormatInfoCallback()(21.456f), "");
    // thermostat: always degrees
    b = Make(R"({"UId": "3", "type": "thermostat", "cache": false, "suffix": "%"})");
    EXPECT_EQ(WidgetOf<kplRuvoThermostat>(b)->kplIGui3dTunerController()->suffix(), "°C");
    // scenario: on/off with a ghost list or the ghost gateway in any case, else the pulse
    b = Make(R"({"UId": "4", "type": "scenario", "cache": false, "ghost": [], "gateway": "TAV-GHOST"})");
    EXPECT_NE(WidgetOf<kplRuvoVRScenario>(b), nullptr);
    b = Make(R"({"UId": "5", "type": "scenario", "cache": false, "ghost": ["x"]})");
    EXPECT_NE(WidgetOf<kplRuvoVRScenario>(b), nullptr);
    b = Make(R"({"UId": "6", "type": "scenario", "cache": false, "gateway": "tav"})");
    EXPECT_NE(WidgetOf<kplRuvoHDScenario>(b), nullptr);
    // seeker with one id: no link
    b = Make(R"({"UId": "7", "type": "seeker", "cache": false, "widget/components": ["8"]})");
    EXPECT_TRUE(NewIds().empty());
    EXPECT_EQ(MeshLooks(b), 2);
    // info-text without the colour of its third icon: looks 0 and 1 whole, mesh look 2
    b = Make(R"({"UId": "9", "type": "info-text", "cache": false, "text-0": "a", "text-1": "b", "text-2": "c",
                 "color-0": "000000", "color-1": "FFFFFF"})",
             "[{}, {}, {}]");
    // The third icon keeps its mesh look even though "color-2" is missing; only its text look is
    // lost. The colours here have no leading #, which is accepted.
    EXPECT_EQ(MeshLooks(b), 3);
    EXPECT_EQ(TextLooks(b), 2);
    // w-thermostat with id 0 binds nothing
    b = Make(R"({"UId": "10", "type": "w-thermostat", "cache": false, "gui/components": [{"gui/temperature": "0"}]})");
    EXPECT_TRUE(NewIds().empty());
    // a switch without week timers has no long press; a remote scenario has one and
    // registers no route
    b = Make(R"({"UId": "11", "type": "switch", "cache": false})");
    EXPECT_FALSE(b->item()->selectionCallbacks()->enableLongDown());
    b = Make(R"({"UId": "12", "type": "remoteScenario", "cache": false})");
    // The long press does not depend on a link: the definition has a "UId" and a "cache", and
    // still no id is registered.
    EXPECT_TRUE(b->item()->selectionCallbacks()->enableLongDown());
    EXPECT_TRUE(NewIds().empty());
    // switch and lock without "reversed" get their looks; one that does not read stops
    b = Make(R"({"UId": "13", "type": "lock", "cache": false, "password": "1"})");
    EXPECT_EQ(MeshLooks(b), 2);
    b = Make(R"({"UId": "14", "type": "switch", "cache": false, "reversed": "perhaps"})");
    // A "reversed" that cannot be read is not treated as absent: absent keeps both looks,
    // unreadable leaves none.
    EXPECT_EQ(MeshLooks(b), 0);
}

TEST_F(ComponentFactoryTest, AMissingPictureLeavesTheButtonBareAndNamesTheKey) {
    tavtest::LogCapture log;
    kplIGui3dButtonController* b = Make(R"({"UId": "1", "type": "image", "gui/src": "./nowhere.png"})");
    EXPECT_EQ(WidgetOf<kplRuvoWidgetFrame>(b), nullptr);
    // The picture is needed before the widget is added, so a failed load leaves neither a widget
    // nor a texture, though the button itself is returned.
    EXPECT_EQ(b->item()->mesh()->texture(), nullptr);
    EXPECT_TRUE(log.Contains("Image resource ./nowhere.png Not Found."));
}

TEST(ComponentFactoryValues, ParameterIdsColoursAndTheLoggedDefinition) {
    struct IdCase {
        const char* json;
        std::optional<std::uint32_t> id;
    };
    // 4294967295 is the largest unsigned 32-bit number, and one more is refused, not wrapped round
    // to 0. Text must be digits alone, so "+3", "3.0" and the empty text give no id, and neither
    // do a negative number, a fraction or a boolean.
    for (const IdCase& c :
         {IdCase{"7", 7}, IdCase{"\"42\"", 42}, IdCase{"\"4294967295\"", 4294967295u},
          IdCase{"\"4294967296\"", std::nullopt}, IdCase{"-1", std::nullopt}, IdCase{"\"lamp\"", std::nullopt},
          IdCase{"\"\"", std::nullopt}, IdCase{"\"+3\"", std::nullopt}, IdCase{"\"3.0\"", std::nullopt},
          IdCase{"true", std::nullopt}, IdCase{"1.5", std::nullopt}}) {
        const std::optional<kpl::JsonValue> v = kpl::kplJson::ParseValue(c.json);
        // Fatal, because the next line reads through the optional.
        ASSERT_TRUE(v) << c.json;
        EXPECT_EQ(factory::ParameterId(*v), c.id) << c.json;
    }
    const engine::Color orange = factory::ColorText("#FF8000");
    EXPECT_NEAR(orange.r, 1.0f, 1e-4);
    // 0x80 is 128, and 128 / 255 is about 0.502. Alpha is not part of the text and comes out as 1.
    EXPECT_NEAR(orange.g, 0.502f, 1e-3);
    EXPECT_NEAR(orange.b, 0.0f, 1e-4);
    EXPECT_NEAR(orange.a, 1.0f, 1e-4);
    // More than one leading # is skipped and small letters count as hex digits. What remains must
    // be six hex digits: the cases after this throw for four digits, for a G and for nothing at
    // all.
    EXPECT_NEAR(factory::ColorText("##00ff00").g, 1.0f, 1e-4);
    for (const char* bad : {"#FF80", "GG0000", ""}) EXPECT_ANY_THROW(factory::ColorText(bad)) << bad;
    const kpl::JsonObjectPtr def =
        kpl::kplJson::Parse(R"({"type": "x", "password": "s3cret", "list": [{"password": 1}], "n": 2.5})");
    // The mask replaces a password of any JSON type, here a text and the number 1, and reaches
    // objects inside lists. The other keys keep their order and values.
    EXPECT_EQ(factory::LoggedDefinition(*def), R"({"type":"x","password":"***","list":[{"password":"***"}],"n":2.5})");
}

} // namespace
