// The info-text, info-colour, bar-graph and widget-dimmer controllers on the factory's
// rows (the bar graph on a recording row) over the recording server client: what the
// server's states and values show, the state colours (also of a node with fewer icons
// than states), the favourite tap by row style, the map-template settings, the bar
// graph's look, direction and colour defaults, and the dimmer's range conversions,
// switch modes, empty range and missing parts.
#include "tests/controllers/actuators/ActuatorTestSupport.h"

#include "controllers/features/barGraphMVController.h"
#include "controllers/features/infoColorMVController.h"
#include "controllers/features/infoMVController.h"
#include "controllers/features/infoTextMVController.h"
#include "controllers/features/widgetDimmerMVController.h"
#include "services/vnUtility.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowBarGraphProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorTextProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoProController.h"
#include "widgets/values/kplIGui3dTavRowWidgetDimmerProController.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace controllers_test;
using engine::Color32;

namespace {

// A bar-graph row that records what it was given.
class RecordingBarGraphRow final : public kplIGui3dTavRowBarGraphProController {
public:
    // No widget stands behind this row: item(), text() and baseItemRow() give null, so it only
    // suits code that does not follow those pointers.
    kplIGui3dItem* item() const override { return nullptr; }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    void Update() override {}
    kplGui3dTavRowProController* baseItemRow() override { return nullptr; }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override { return m_click; }
    // The handler is dropped, so the getter above keeps returning the empty event the row was
    // created with.
    void set_onClickComponentCallback(const kplGui3dTavRowChildComponentProEvent&) override {}
    bool isArrowSubMenuVisible() const override { return false; }
    void set_isArrowSubMenuVisible(bool) override {}
    bool isTimerMode() const override { return timerMode; }
    void set_isTimerMode(bool v) override { timerMode = v; }
    bool isDisable() const override { return disable; }
    void set_isDisable(bool v) override { disable = v; }
    bool isHide() const override { return hide; }
    void set_isHide(bool v) override { hide = v; }
    bool hideText() const override { return m_hideText; }
    void set_hideText(bool v) override { m_hideText = v; }
    float min() const override { return m_min; }
    void set_min(float v) override { m_min = v; }
    float max() const override { return m_max; }
    void set_max(float v) override { m_max = v; }
    float value() const override { return m_value; }
    void set_value(float v) override { m_value = v; }
    // Keeps the arguments of the last call and counts the calls. The count lets a test tell a mesh
    // that was left alone from one rebuilt with equal arguments.
    void SetMeshBarGraph(EBarGraphVisual visual, EBarGraphOrientation direction, int n, Color32 a, Color32 b, Color32 c,
                         Color32 d) override {
        ++meshes;
        look = visual;
        orientation = direction;
        bars = n;
        colours = {a, b, c, d};
    }
    void SetTextValue(const std::string& v) override { textValue = v; }

    // The plain names are read directly by the tests; the m_ prefix is used where an accessor
    // already has the name, as with hideText() and min().
    bool timerMode = false, disable = false, hide = false, m_hideText = false;
    float m_min = 0, m_max = 0, m_value = 0;
    int meshes = 0, bars = 0;
    EBarGraphVisual look{};
    EBarGraphOrientation orientation{};
    std::vector<Color32> colours;
    std::string textValue;

private:
    kplGui3dTavRowChildComponentProEvent m_click;
};

// Makes set_isWaitingResponse public, so that a test can put the node into the waiting state
// without sending anything. The constructors are inherited unchanged.
struct WaitingInfoText final : SG::InfoText {
    using SG::Base::set_isWaitingResponse;
    using SG::InfoText::InfoText;
};

// An icon with just the two fields the state colour depends on: whether its colour counts, and the
// colour itself.
SG::Icon ColourIcon(bool enable, SG::ColorByte c) {
    SG::Icon icon;
    icon.enableColors = enable;
    icon.color = c;
    return icon;
}

class ValueDisplayControllersTest : public ActuatorTest {
protected:
    // The edit mode is static and outlives a test. Resetting it here also covers a test that a
    // failed assert ended while Favorites or EditUI was set.
    void TearDown() override {
        vnUtility::set_editMode(EEditMode::Normal);
        ActuatorTest::TearDown();
    }
};

} // namespace

TEST_F(ValueDisplayControllersTest, InfoTextShowsTheStatesTextInItsColour) {
    WaitingInfoText node(&scene);
    node.reference = "21";
    node.text0 = "Closed";
    node.text1 = "Open";
    node.color0 = {10, 20, 30, 255};
    node.color1 = {200, 0, 0, 255};
    // icon 0 enables its colours, icon 1 does not: state 1 takes color1
    node.icons = {ColourIcon(true, {0, 0, 255, 255}), ColourIcon(false, {0, 255, 0, 255})};
    // The value is there before the controller is built, so the first expectation below checks
    // what the constructor shows, not a change callback.
    node.SetValue(scene_test::MakeFrame(21, Scope::Response, 1));
    kplIGui3dTavRowInfoColorTextProController* row = vnFactory::CreateInfoColorText("infoText").get();
    ASSERT_NE(nullptr, row);
    auto controller = std::make_unique<infoTextMVController>(&node, &tav, row, &sceneController, false);
    // Reads text and colour together from the row, so that one comparison catches a text updated
    // without its colour or the other way round.
    auto shown = [&] { return std::make_pair(row->infoText()->textValue(), Color32(row->infoText()->textColor())); };
    EXPECT_EQ(std::make_pair(std::string("Open"), Color32(200, 0, 0, 255)), shown());

    struct Case {
        std::uint8_t value;
        bool waiting;
        const char* text;
        Color32 colour;
    } cases[] = {
        {0, false, "Closed", {0, 0, 255, 255}}, // icon 0 enables colours
        {2, true, "Closed", {0, 0, 255, 255}},  // no state: text and colour stay
        {1, false, "Open", {200, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.value));
        // another client's write leaves this client's wait as it was; a response ends it
        node.set_isWaitingResponse(c.waiting);
        node.SetValue(scene_test::MakeFrame(21, c.waiting ? Scope::Write : Scope::Response, c.value));
        EXPECT_EQ(std::make_pair(std::string(c.text), c.colour), shown());
        EXPECT_EQ(c.waiting, row->isFeedbackBarVisible()) << "the feedback bar follows the waiting flag";
    }
    // Showing values only reads them: none of the frames above may make the controller send
    // something back.
    EXPECT_TRUE(tav.nodeValues.empty());

    // the state colour rule, also for a node with fewer icons than states
    SG::InfoColor bare(&scene);
    bare.color0 = {1, 2, 3, 255};
    bare.color1 = {4, 5, 6, 255};
    bare.icons = {ColourIcon(true, {9, 9, 9, 255})};
    // Icon 0 enables its colour and wins over color0. State 1 has no icon to ask, so it falls back
    // to color1, and with the list emptied state 0 falls back to color0 in the same way.
    EXPECT_EQ(Color32(9, 9, 9, 255), Color32(infoTextMVController::StateColor(bare, bare.color0, bare.color1, 0)));
    EXPECT_EQ(Color32(4, 5, 6, 255), Color32(infoTextMVController::StateColor(bare, bare.color0, bare.color1, 1)));
    bare.icons.clear();
    EXPECT_EQ(Color32(1, 2, 3, 255), Color32(infoTextMVController::StateColor(bare, bare.color0, bare.color1, 0)));
}

TEST_F(ValueDisplayControllersTest, InfoColorWithOneIconTakesColor1ForState1) {
    SG::InfoColor node(&scene);
    node.reference = "20";
    node.color0 = {0, 255, 0, 255};
    node.color1 = {255, 0, 0, 255};
    node.icons = {ColourIcon(true, {0, 0, 255, 255})};
    // Expected to reach the row as withoutBackground, checked below.
    node.disableCircle = true;
    kplIGui3dTavRowInfoColorProController* row = vnFactory::CreateInfoColor("infoColor").get();
    ASSERT_NE(nullptr, row);
    IconModel record;
    // The row has its icon before the controller is built, and the square whose colour is checked
    // is fetched after that.
    row->SetIcon(&record, 0.75f);
    auto controller = std::make_unique<infoColorMVController>(&node, &tav, row, &sceneController, false);
    kplIGui3dMesh* square = row->component()->item()->mesh();
    EXPECT_EQ(Color32(0, 0, 255, 255), Color32(square->color())) << "state 0 from icon 0";
    EXPECT_TRUE(row->baseItemRow()->withoutBackground());
    node.SetValue(scene_test::MakeFrame(20, Scope::Response, 1));
    EXPECT_EQ(Color32(255, 0, 0, 255), Color32(square->color())) << "no icon 1: color1";
    // 7 is neither state 0 nor state 1; the square is expected to stay in the red that state 1
    // gave it.
    node.SetValue(scene_test::MakeFrame(20, Scope::Response, 7));
    EXPECT_EQ(Color32(255, 0, 0, 255), Color32(square->color()));
}

TEST_F(ValueDisplayControllersTest, FavouriteTapsByRowStyleAndMapTemplateSettings) {
    SG::InfoText text(&scene);
    SG::InfoColor colour(&scene);
    SG::Info info(&scene);
    // 480 and 2.5 serve as markers: finding them on a row shows that the controller copied the
    // scene's height and the node's scale, and their absence that it did not.
    scene.canvas.h = 480;
    for (SG::Base* n : std::initializer_list<SG::Base*>{&text, &colour, &info}) n->scaleFactor = 2.5f;
    // Set before the controllers are built, so they start out in favourites mode.
    vnUtility::set_editMode(EEditMode::Favorites);

    // an icon tile: the info-text row adds without the bar, the info-colour row with it
    kplIGui3dTavRowInfoColorTextProController* textRow = vnFactory::CreateInfoColorText("t").get();
    kplIGui3dTavRowInfoColorProController* colourRow = vnFactory::CreateInfoColor("c").get();
    textRow->item()->set_eVisualStyle(kplGui3dItemEVisualStyle::IconStyle);
    colourRow->item()->set_eVisualStyle(kplGui3dItemEVisualStyle::IconStyle);
    kplIGui3dTavRowInfoProController* infoRow = vnFactory::CreateInfo("i").get();
    infoRow->item()->set_eVisualStyle(kplGui3dItemEVisualStyle::IconStyle);
    // The last argument marks a map template: true for the info-text and info rows, false for the
    // info-colour row. That difference is what the height and scale checks at the end compare.
    infoTextMVController a(&text, &tav, textRow, &sceneController, true);
    infoColorMVController b(&colour, &tav, colourRow, &sceneController, false);
    infoMVController c(&info, &tav, infoRow, &sceneController, true);
    textRow->onClickComponentCallback()();
    colourRow->onClickComponentCallback()();
    infoRow->onClickComponentCallback()();
    // The nodes must arrive once each and in the order of the taps. The extra parentheses keep the
    // commas of the braces from splitting the macro's arguments.
    EXPECT_EQ((std::vector<SG::Base*>{&text, &colour, &info}), sceneController.added);
    EXPECT_FALSE(textRow->baseItemRow()->isConfirmActionBarVisible());
    EXPECT_TRUE(colourRow->baseItemRow()->isConfirmActionBarVisible());
    EXPECT_FALSE(infoRow->baseItemRow()->isConfirmActionBarVisible());

    // on a map template the row's map height and text scale stay the row's own
    EXPECT_NE(480, textRow->mapHSize());
    EXPECT_NE(2.5f, textRow->textScaleFactor());
    EXPECT_EQ(480, colourRow->mapHSize());
    EXPECT_EQ(2.5f, colourRow->textScaleFactor());
}

// The floor plan draws its tiles at the plan's scale: a value the user reads there (an
// info or info-text tile's) draws at least at the readable size on the screen, however far
// the plan shrinks it; one the project's size already makes larger keeps that size.
TEST_F(ValueDisplayControllersTest, PlanTileValuesReadAtTheReadableSizeAtAnyPlanScale) {
    const float readable = vnUtility::ReadableFontSize();
    // With a readable size of 0 the comparison below would hold for any font that is not negative,
    // so the test stops here instead of passing without proof.
    ASSERT_GT(readable, 0);
    kplIGui3dTavRowInfoProController* info = vnFactory::CreateInfo("i").get();
    kplIGui3dTavRowInfoColorTextProController* text = vnFactory::CreateInfoColorText("t").get();
    const float R = vnUtility::CalculateHeightRow(0);
    // One scale that shrinks the tiles, one that leaves them alone and one that enlarges them. The
    // same two rows are used throughout, so they must also adapt when the scale changes.
    for (const float scale : {0.3f, 1.0f, 4.0f}) {
        for (kplIGui3dBaseController* row : std::initializer_list<kplIGui3dBaseController*>{info, text}) {
            row->item()->set_eVisualStyle(kplGui3dItemEVisualStyle::IconStyle);
            row->item()->transform()->set_localScale({scale, scale, 1});
            row->item()->set_size({R, R, 0});
        }
        // Height and text scale are given again in each round, after the tile's new scale and
        // size.
        info->set_mapHSize(768);
        info->set_textScaleFactor(0.5f);
        text->set_mapHSize(768);
        text->set_textScaleFactor(0.5f);
        // The info row's value is its component, the info-text row's its infoText(). The cast
        // gives both entries one type, without which the braced list could not be looped over.
        for (kplIGui3dBaseController* value :
             {info->component(), static_cast<kplIGui3dBaseController*>(text->infoText())}) {
            // Font size is in the tile's own units, so the tile's scale turns it into the size on
            // the screen. At scale 0.3 the font has to be at least about 3.33 times the readable
            // size. The factor 0.999 leaves room for float rounding.
            const float drawn = value->text()->fontSize() * scale;
            EXPECT_GE(drawn, readable * 0.999f) << scale;
        }
    }
}

TEST_F(ValueDisplayControllersTest, InfoValuesThroughTheirFormatsInEnUS) {
    // The locale decides the decimal separator, so it is fixed before "850.0" is compared as text.
    vnUtility::set_textMeshesLocale("en-US");
    SG::TextFormat watts;
    watts.digits = 0;
    watts.decimals = 1;
    watts.suffix = "W";
    struct Case {
        bool formats;
        const char* sent;
        const char* shown;
    } cases[] = {{true, "850", "850.0 W"}, {true, "abc", "abc"}, {false, "850", "850"}};
    for (const Case& c : cases) {
        SG::Info info(&scene);
        if (c.formats) info.set_TextFormat({watts});
        info.SetValue(std::string(c.sent));
        // ShownText is static and needs only the node, so neither row nor controller is built
        // here.
        EXPECT_EQ(c.shown, infoMVController::ShownText(info)) << c.sent;
    }
}

TEST_F(ValueDisplayControllersTest, BarGraphLookDirectionColoursAndValues) {
    // Modes 2, 3 and 4 have looks of their own; the others tried, 0, 1, 5 and -1, give Square. The
    // bars stand upright only when the direction is 1 and the scene has the map style: {0, 1,
    // false} stays horizontal, {5, 1, true} is vertical.
    struct Case {
        int mode, direction;
        bool map;
        EBarGraphVisual look;
        EBarGraphOrientation orientation;
    } cases[] = {
        {0, 1, false, EBarGraphVisual::Square, EBarGraphOrientation::Horizontal},
        {1, 0, true, EBarGraphVisual::Square, EBarGraphOrientation::Horizontal},
        {5, 1, true, EBarGraphVisual::Square, EBarGraphOrientation::Vertical},
        {-1, 2, true, EBarGraphVisual::Square, EBarGraphOrientation::Horizontal},
        {2, 1, false, EBarGraphVisual::SquareIncrease, EBarGraphOrientation::Horizontal},
        {3, 0, false, EBarGraphVisual::SquareDecrease, EBarGraphOrientation::Horizontal},
        {4, 1, true, EBarGraphVisual::Circle, EBarGraphOrientation::Vertical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Set before the controller is built, because the look and orientation checked below come
        // from its construction alone.
        scene.isGuiMapStyle = c.map;
        SG::BarGraph node(&scene);
        node.mode = c.mode;
        node.direction = c.direction;
        RecordingBarGraphRow row;
        barGraphMVController controller(&node, &tav, &row, &sceneController);
        EXPECT_EQ(c.look, row.look);
        EXPECT_EQ(c.orientation, row.orientation);
    }
    // The scene is shared with the rest of this test, which expects to run without the map style.
    scene.isGuiMapStyle = false;

    SG::BarGraph node(&scene);
    // Only the second colour is set. The expected list shows what the other three default to:
    // blue, yellow and red.
    node.color2 = {10, 20, 30, 255};
    node.min = 0;
    node.max = 100;
    node.bars = 12;
    node.hide_text = true;
    RecordingBarGraphRow row;
    barGraphMVController controller(&node, &tav, &row, &sceneController);
    EXPECT_EQ((std::vector<Color32>{{0, 0, 255, 255}, {10, 20, 30, 255}, {255, 235, 4, 255}, {255, 0, 0, 255}}),
              row.colours);
    EXPECT_TRUE(row.hideText()) << "hidden, the text is still given";
    EXPECT_EQ("0", row.textValue);

    // a server value lights the bars and writes the text; range, bars and colours stay
    node.max = 50;
    node.bars = 3;
    node.color1 = {1, 1, 1, 255};
    // 42.125 has an exact float value, so the number and its text can be compared without a
    // tolerance.
    node.SetValue(42.125f, SG::EChanger::Tav);
    EXPECT_EQ(42.125f, row.value());
    EXPECT_EQ("42.125", row.textValue);
    EXPECT_EQ(100, row.max());
    EXPECT_EQ(1, row.meshes);
    EXPECT_EQ(12, row.bars);
    node.SetValue(1.0f / 3.0f, SG::EChanger::Tav);
    EXPECT_EQ("0.3333333", row.textValue) << "seven significant digits";

    // the data node's formats write the text
    SG::TextFormat percent;
    percent.decimals = 1;
    percent.suffix = "%";
    // The format is added while the controller is already running and applies from the next value
    // on: 55 becomes "55.0 %".
    node.data()->set_TextFormat({percent});
    node.SetValue(55.0f, SG::EChanger::Tav);
    EXPECT_EQ("55.0 %", row.textValue);
    // Values marked as coming from the server must not be sent back to it.
    EXPECT_TRUE(tav.nodeValues.empty());
}

TEST_F(ValueDisplayControllersTest, TheDimmerConvertsBetweenTheSliderAndTheNodesShare) {
    SG::Switch power(&scene);
    power.reference = "31";
    SG::Slider intensity(&scene);
    intensity.reference = "32";
    intensity.min = 0;
    intensity.max = 100;
    SG::Dimmer dimmer(&scene);
    dimmer.power = &power;
    dimmer.intensity = &intensity;
    // The frame carries 32, the intensity's reference, and a share instead of a slider position:
    // 0.5 of the range 0 to 100 puts the slider at 50.
    dimmer.SetValue([] {
        kpl::Ruvo::Frame f;
        f.SetFrameScope(Scope::Response);
        f.SetParameterID(32);
        f.SetAsFloat(0.5f);
        return f;
    }());
    kplIGui3dTavRowWidgetDimmerProController* row = vnFactory::CreateRowWidgetDimmer("dimmer").get();
    ASSERT_NE(nullptr, row);
    auto controller = std::make_unique<widgetDimmerMVController>(&dimmer, &tav, row, &sceneController);
    EXPECT_FLOAT_EQ(50, row->GetSliderValue());

    // Stands for the user's drag: the row's slider is moved first, because the callback is given
    // only the row and has to read the position from it.
    auto move = [&](float v) {
        row->SetSliderValue(v);
        row->onSliderValueChangeCallback()(row);
    };
    // 25 on a range of 0 to 100 is the share 0.25, and exactly one value goes out.
    move(25);
    EXPECT_FLOAT_EQ(0.25f, dimmer.GetIntensityValue());
    ASSERT_EQ(1u, tav.nodeValues.size());
    EXPECT_TRUE(row->isFeedbackBarVisible());

    // min 10, max 100: 55 is half; the server's half puts the slider back at 55
    row->set_min(10);
    move(55);
    EXPECT_FLOAT_EQ(0.5f, dimmer.GetIntensityValue());
    // The slider is moved away first, so the 55 expected below can only come from the callback.
    row->SetSliderValue(90);
    dimmer.onValueChangeCallback()(&dimmer, SG::EChanger::Tav);
    EXPECT_FLOAT_EQ(55, row->GetSliderValue());

    // an empty range sends 0, never a non-number
    const std::size_t values = tav.nodeValues.size();
    // Minimum and maximum are now both 100, so a plain share would be 0 / 0. The change from 0.5
    // to 0 still has to go out, as one more value.
    row->set_min(100);
    move(100);
    EXPECT_EQ(0.0f, dimmer.GetIntensityValue());
    ASSERT_EQ(values + 1, tav.nodeValues.size());
    EXPECT_FALSE(std::isnan(widgetDimmerMVController::Intensity(5, 7, 7)));

    // switch taps: the row's new state becomes the power; an unchanged power sends nothing
    struct Case {
        SG::ESwitchMode mode;
        bool rowState;
        // Each expected power differs from that of the case before, 1, then 0, then 1, so each tap
        // is a real change.
        std::uint8_t power;
    } cases[] = {{SG::ESwitchMode::SendOnlyOn, true, 1},
                 {SG::ESwitchMode::SendOnlyOff, false, 0},
                 {SG::ESwitchMode::Normal, true, 1}};
    for (const Case& c : cases) {
        power.switchMode = c.mode;
        // Built after the mode is set on the power node, because the controller passes the mode on
        // to the row during construction.
        widgetDimmerMVController tapped(&dimmer, &tav, row, &sceneController);
        EXPECT_EQ(static_cast<int>(c.mode), static_cast<int>(row->switchMode()));
        row->SetSwitchValue(c.rowState);
        row->onSwitchValueChangeCallback()(row);
        EXPECT_EQ(c.power, dimmer.GetPowerValue());
    }
    const std::size_t afterTaps = tav.nodeValues.size();
    row->onSwitchValueChangeCallback()(row);
    EXPECT_EQ(afterTaps, tav.nodeValues.size()) << "an unchanged power";

    // after Destroy an edit-mode change reaches neither controller nor row
    controller->Destroy();
    // A live controller turns the row's timer mode on for EditUI, as the next test shows, so a
    // false here means that Destroy ended the link.
    vnUtility::set_editMode(EEditMode::EditUI);
    EXPECT_FALSE(row->isTimerMode());
}

TEST_F(ValueDisplayControllersTest, ADimmerWithoutItsPartsNeverSends) {
    SG::Switch power(&scene);
    // One dimmer has a power but no intensity, the other has neither. Even the first, whose switch
    // part is there, must send nothing when it is tapped.
    SG::Dimmer onlyPower(&scene);
    onlyPower.power = &power;
    SG::Dimmer none(&scene);
    for (SG::Dimmer* d : {&onlyPower, &none}) {
        kplIGui3dTavRowWidgetDimmerProController* row = vnFactory::CreateRowWidgetDimmer("dimmer").get();
        widgetDimmerMVController controller(d, &tav, row, &sceneController);
        row->SetSwitchValue(true);
        row->onSwitchValueChangeCallback()(row);
        row->onSliderValueChangeCallback()(row);
        // Model as the changer stands for a change made on this side and not by the server; with a
        // part missing, this too must send nothing.
        d->onValueChangeCallback()(d, SG::EChanger::Model);
        EXPECT_TRUE(tav.nodeValues.empty());
        vnUtility::set_editMode(EEditMode::EditUI);
        EXPECT_TRUE(row->isTimerMode()) << "it still follows the edit mode";
        // Back to Normal, so that the second dimmer also starts there and its own switch to EditUI
        // is a real change.
        vnUtility::set_editMode(EEditMode::Normal);
    }
}
