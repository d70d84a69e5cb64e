// The climate panel made by the widget factory on a started GUI system with the real skin
// and the real tiles, tuner row and drop-downs: the layout for each set of tile records,
// the temperature zone, the drop-down block and the set-point column with its touch areas
// kept apart; the hold-to-repeat of the big plus and minus buttons on the fake clock; the
// icon records, captions and temperature texts; layer and transparency reaching every
// part.
#include "tests/widgets/WidgetsTestSupport.h"

#include "tests/support/testing/LogCapture.h"

#include "app/factory/vnFactoryCreators.h"
#include "engine/Bounds.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "services/vnFactory.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dDropDownProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "widgets/climate/kplGui3dTavClimaPro.h"
#include "widgets/climate/kplGui3dTavClimaProController.h"
#include "widgets/rows/kplGui3dTavCommandRow.h"
#include "widgets/rows/kplGui3dTavRowScenarioProController.h"
#include "widgets/rows/kplIGui3dTavRowScenarioProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"
#include "widgets/values/kplGui3dTavRowChronothermostatProController.h"
#include "widgets/values/kplIGui3dTavRowChronothermostatProController.h"
#include "widgets/values/kplIGui3dTavRowTunerProController.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using EStyle = kplGui3dItemEVisualStyle;
using engine::Vector3;
using kpl::Stage::Gui::System;

namespace {

constexpr float kEps = 1e-4f;

class ClimatePanelTest : public widgets_test::WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        vnFactoryCreators::Install();
        StartPanels(Desktop());
        // the app area is the view of the 1080 x 1920 screen
        vnScreen::SetAppWidth(2.f * 1080 / 1920, false);
        vnScreen::SetAppHeight(2, false);
    }
    void TearDown() override {
        vnFactoryCreators::Uninstall();
        WidgetsTest::TearDown();
    }
    // False: the touch-screen road (several fingers).
    virtual bool Desktop() const { return true; }
    // A panel of W x H (the pop-up's content area in the app) with its top-left corner at
    // the top-left of the view.
    kplGui3dTavClimaProController& NewPanel(float W = 1.1f, float H = 1.8f) {
        auto ref = vnFactory::CreateClima();
        auto* panel = dynamic_cast<kplGui3dTavClimaProController*>(ref.get());
        EXPECT_NE(panel, nullptr);
        panel->item()->set_size({W, H, 0});
        panel->item()->transform()->set_position({-0.55f, 0.9f, 0});
        panel->Update();
        return *panel;
    }
    // A record with its text; the normal look on the skin's icons, the selected look on the
    // selected icons, so the two looks show different textures.
    static IconModel Record(const std::string& text) {
        const kplIGui3dSkinPro& skin = Skin();
        IconModel icon;
        icon.Init(skin.icons()->texture(), {0.1f, 0.1f, 0}, {0.2f, 0.3f, 0}, {255, 255, 255, 255},
                  skin.iconsSelected()->texture(), {0.1f, 0.1f, 0}, {0.4f, 0.5f, 0}, {78, 201, 255, 255}, text, false,
                  false, -1, EEditMode::Normal);
        return icon;
    }
    static Vector3 Pos(const kplIGui3dBaseController* w) { return w->item()->transform()->localPosition(); }
    static Vector3 Size(const kplIGui3dBaseController* w) { return w->item()->size(); }
    static bool Shown(const kplIGui3dBaseController* w) { return w->item()->isActive(); }
    static float Px1() { return System::mainCamera()->pixelSize().y; }
    // Two entries as the climate controller fills them: a picture each, without text.
    static void Fill(kplIGui3dDropDownProController* d) {
        const kplGui3dAtlas& sheet = *Skin().icons();
        for (const char* cell : {"arrow_up", "arrow_down"})
            d->AddItem("", engine::Color::white(), sheet.texture(), sheet.Get(cell));
    }
    static void FillAll(kplGui3dTavClimaProController& panel) {
        for (auto* d : {panel.ModeDropDown(), panel.FanSpeedDropDown(), panel.VerticalVanePositionDropDown(),
                        panel.HorizontalVanePositionDropDown(), panel.SeasonDropDown()})
            Fill(d);
    }
    static void Tuner(kplGui3dTavClimaProController& panel, float min, float max, float step, double value) {
        kplIGui3dTavRowTunerProController* t = panel.Tuner();
        t->set_minValue(min);
        t->set_maxValue(max);
        t->set_increment(step);
        t->SetValue(value);
    }
    // The world point in the middle of a part (its top-left corner plus half its size).
    static Vector3 Middle(const kplIGui3dBaseController* w) {
        const Vector3 p = w->item()->transform()->position();
        return {p.x + w->item()->size().x * 0.5f, p.y - w->item()->size().y * 0.5f, 0};
    }
    // The world point `dy` above the vertical centre of the set-point row, in the middle of
    // the touch areas' width.
    static Vector3 AroundTunerCentre(const kplGui3dTavClimaProController& panel, float dy) {
        const kplIGui3dItem* plus = panel.plusButton()->item();
        const kplIGui3dItem* tuner = panel.Tuner()->item();
        const Vector3 p = plus->transform()->position();
        const Vector3 t = tuner->transform()->position();
        return {p.x + plus->size().x * 0.5f, t.y - tuner->size().y * 0.5f + dy, 0};
    }
    std::string Frame(int ahead = 1) const {
        return std::to_string(static_cast<long>(world->time().frameCount) + ahead);
    }
    void Down(const Vector3& p) {
        Script(Frame() + " mouse down 0 " + Px(p) + "\n");
        Frames(1, kFrame);
    }
    void Up(const Vector3& p) {
        Script(Frame() + " mouse up 0 " + Px(p) + "\n");
        Frames(1, kFrame);
    }
    static constexpr double kFrame = 1.0 / 60;
};

} // namespace

// ---- layout

TEST_F(ClimatePanelTest, TheTopRowShowsTheTilesOfTheRecordsGivenInTheirOrderAndWidth) {
    auto& panel = NewPanel();
    const float W = 1.1f, H = 1.8f, r = RowH(), t = 1.2f * r;
    EXPECT_EQ(panel.item()->name(), "kpl.Stage.Object");
    kplIGui3dBaseController* sw = panel.SwitchOnOff();
    kplIGui3dBaseController* chrono = panel.Chronothermostat();
    kplIGui3dBaseController* on = panel.SwitchOnScenario();
    kplIGui3dBaseController* off = panel.SwitchOffScenario();
    struct Case {
        const char* what;
        bool S, C, N, F;
        std::vector<kplIGui3dBaseController*> row; // left to right
    };
    const Case cases[] = {
        {"none", false, false, false, false, {}},
        {"power-on and power-off", false, false, true, true, {on, off}},
        {"power-off alone", false, false, false, true, {off}},
        {"switch with both scenarios", true, false, true, true, {sw}},
        {"switch, chrono, one scenario", true, true, true, false, {sw, chrono}},
        {"all four", true, true, true, true, {sw, chrono, on, off}},
        {"chrono and both scenarios", false, true, true, true, {on, off, chrono}},
        {"chrono and power-off", false, true, false, true, {off, chrono}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto rec = [](bool given, const char* text) {
            return given ? std::optional<IconModel>(Record(text)) : std::nullopt;
        };
        panel.SetIcon(rec(c.F, "Off"), rec(c.N, "On"), rec(c.C, "Chrono"), std::nullopt, std::nullopt, std::nullopt,
                      rec(c.S, "Power"), false, false);
        panel.Update();
        const float n = static_cast<float>(c.row.size());
        for (kplIGui3dBaseController* tile : {sw, chrono, on, off}) {
            const auto at = std::find(c.row.begin(), c.row.end(), tile);
            ASSERT_EQ(Shown(tile), at != c.row.end()) << tile->item()->name();
            if (at == c.row.end()) continue;
            const float i = static_cast<float>(at - c.row.begin());
            EXPECT_NEAR(Pos(tile).x, i * W / n, kEps) << tile->item()->name();
            EXPECT_NEAR(Pos(tile).y, 0, kEps) << "at the panel's top";
            EXPECT_NEAR(Pos(tile).z, -0.001f, kEps);
            EXPECT_NEAR(Size(tile).x, W / n, kEps);
            EXPECT_NEAR(Size(tile).y, t, kEps);
            EXPECT_EQ(tile->item()->eVisualStyle(), EStyle::IconStyle);
        }
        // the plate right under the row (at the top without tiles), R the height under it
        const float plateY = c.row.empty() ? 0 : -t;
        EXPECT_NEAR(Pos(panel.TextTemperatureValue()).y, plateY, kEps);
        EXPECT_NEAR(Size(panel.TextTemperatureValue()).y, H * 0.5f - r, kEps);
        const float R = H - (H * 0.5f - r) + plateY;
        const float tunerCentre = Pos(panel.Tuner()).y - Size(panel.Tuner()).y * 0.5f;
        EXPECT_NEAR(tunerCentre, -(H - R) - R * 0.5f, kEps);
        EXPECT_NEAR(Size(panel.roundBackground()).y, 0.9f * R, kEps);
    }
}

// A tile's picture button covers the tile (the chronothermostat's switch a square of the
// tile's height in its middle), and its caption stands inside the tile, at least at the
// readable size; the rows laying themselves out again keep it so.
TEST_F(ClimatePanelTest, EachTilesPictureCoversTheTileWithItsCaptionInside) {
    auto& panel = NewPanel();
    const float W = 1.1f, t = 1.2f * RowH();
    const float readable = vnUtility::ReadableFontSize();
    ASSERT_GT(readable, 0);
    panel.SetIcon(Record("Off"), Record("On"), Record("Programme"), std::nullopt, std::nullopt, std::nullopt,
                  Record("Power"), false, false);
    panel.Update();
    // each tile's picture button and caption
    auto* chrono = dynamic_cast<kplGui3dTavRowChronothermostatProController*>(panel.Chronothermostat());
    auto* on = dynamic_cast<kplGui3dTavRowScenarioProController*>(panel.SwitchOnScenario());
    auto* off = dynamic_cast<kplGui3dTavRowScenarioProController*>(panel.SwitchOffScenario());
    ASSERT_TRUE(chrono && on && off);
    const float cell = W / 4;
    struct Tile {
        kplIGui3dBaseController* tile;
        kplIGui3dBaseController* picture;
        kplIGui3dMeshText* caption;
        Vector3 pictureSize, picturePos;
    };
    const Tile tiles[] = {
        {panel.SwitchOnOff(), panel.SwitchOnOff()->component(), panel.SwitchOnOff()->switchText(), {cell, t, 0}, {}},
        {chrono, chrono->switchButton(), chrono->switchLabel(), {t, t, 0}, {(cell - t) * 0.5f, 0, 0}},
        {on, on->commandRow().button(), on->scenarioText(), {cell, t, 0}, {}},
        {off, off->commandRow().button(), off->scenarioText(), {cell, t, 0}, {}},
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& [tile, picture, caption, pictureSize, picturePos] : tiles) {
            SCOPED_TRACE(caption->text());
            ASSERT_NE(picture, nullptr);
            EXPECT_NEAR(Size(picture).x, pictureSize.x, kEps);
            EXPECT_NEAR(Size(picture).y, pictureSize.y, kEps) << "over the tile's whole height";
            EXPECT_NEAR(Pos(picture).x, picturePos.x, kEps);
            EXPECT_NEAR(Pos(picture).y, 0, kEps);
            const float designed = 0.15f * std::min(cell, t);
            EXPECT_GE(caption->fontSize(), std::min(designed, readable) * 0.999f) << "the readable size at least";
            const Vector3 tp = tile->item()->transform()->position();
            const engine::Bounds ink = caption->textBounds();
            EXPECT_GE(ink.min().x, tp.x - kEps) << "inside the tile";
            EXPECT_LE(ink.max().x, tp.x + Size(tile).x + kEps);
            EXPECT_LE(ink.max().y, tp.y + kEps);
            EXPECT_GE(ink.min().y, tp.y - Size(tile).y - kEps);
        }
        // the rows lay themselves out again (as on a change of their own): the looks stay
        for (kplIGui3dBaseController* tile : std::initializer_list<kplIGui3dBaseController*>{
                 panel.SwitchOnOff(), panel.Chronothermostat(), panel.SwitchOnScenario(), panel.SwitchOffScenario()})
            tile->Update();
    }
}

TEST_F(ClimatePanelTest, TheTemperatureCaptionStaysInsideItsDiscAndAShortOneKeepsItsSize) {
    struct Case {
        float W, H;
    };
    // upright (the disc is as wide as the panel) and wide (the disc is the plate's height)
    for (const Case c : {Case{1.1f, 1.8f}, Case{1.8f, 1.1f}}) {
        SCOPED_TRACE(c.W);
        auto& panel = NewPanel(c.W, c.H);
        kplIGui3dMeshText* caption = panel.textTemperature()->text();
        const engine::Bounds plate = panel.TextTemperatureValue()->item()->bounds();
        const float disc = std::min(plate.size().x, plate.size().y);
        panel.set_temperatureLabel("Inside");
        const float designed = caption->fontSize();
        for (const char* text : {"Room temperature", "Living room temperature", "Inside"}) {
            SCOPED_TRACE(text);
            panel.set_temperatureLabel(text);
            const engine::Bounds ink = caption->textBounds();
            EXPECT_GE(ink.min().x, plate.center().x - 0.41f * disc) << "clear of the rim";
            EXPECT_LE(ink.max().x, plate.center().x + 0.41f * disc) << "clear of the rim";
            EXPECT_LE(caption->fontSize(), designed + kEps);
            panel.Update();
            EXPECT_GE(caption->textBounds().min().x, plate.center().x - 0.41f * disc) << "and after a layout";
        }
        EXPECT_NEAR(caption->fontSize(), designed, kEps) << "a caption with room keeps its size";
    }
}

TEST_F(ClimatePanelTest, TheDropDownBlockStartsFourPixelsUnderItsReferenceAndKeepsTheRowOfAnEmptyOne) {
    auto& panel = NewPanel();
    const float H = 1.8f, r = RowH(), p = Px1();
    FillAll(panel);
    struct Case {
        const char* what;
        bool tiles, temperature;
    };
    const float plateH = H * 0.5f - r;
    const Case cases[] = {
        {"temperature under the top row", true, true},
        {"temperature without tiles", false, true},
        {"no temperature, top row", true, false},
        {"no temperature, no tiles", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto rec = c.tiles ? std::optional<IconModel>(Record("Power")) : std::nullopt;
        panel.SetIcon(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, rec, false,
                      false);
        panel.set_isTemperatureEnabled(c.temperature);
        EXPECT_EQ(Shown(panel.TextTemperatureValue()), c.temperature);
        EXPECT_EQ(Shown(panel.textTemperature()), c.temperature);
        panel.Update();
        // the top row is the tile; the block starts under the plate or, without it, under
        // the tile
        const float topRow = c.tiles ? 1.2f * r : 0;
        const float D = 4 * p + (c.temperature ? plateH + topRow : topRow);
        const float L = (H - D) / 5;
        const std::pair<kplIGui3dTextProController*, kplIGui3dDropDownProController*> rows[] = {
            {panel.textMode(), panel.ModeDropDown()},
            {panel.textFanSpeed(), panel.FanSpeedDropDown()},
            {panel.textVerticalVanePos(), panel.VerticalVanePositionDropDown()},
            {panel.textHorizontalVanePos(), panel.HorizontalVanePositionDropDown()},
            {panel.textSeason(), panel.SeasonDropDown()},
        };
        for (int k = 0; k < 5; ++k) {
            const auto [caption, dropDown] = rows[k];
            EXPECT_NEAR(Pos(caption).y, -(D + static_cast<float>(k) * L), kEps) << k;
            EXPECT_NEAR(Size(caption).y, L, kEps);
            EXPECT_NEAR(Size(dropDown).x, 0.75f * L, kEps);
            // centred on the panel's centre line and on the caption's row
            EXPECT_NEAR(Pos(dropDown).x + Size(dropDown).x * 0.5f, 1.1f * 0.5f, kEps);
            EXPECT_NEAR(Pos(dropDown).y - Size(dropDown).y * 0.5f, Pos(caption).y - L * 0.5f, kEps);
            EXPECT_TRUE(Shown(caption) && Shown(dropDown));
        }
        // the column stays in the height under the plate's place, shown or not
        const float R = H - plateH - topRow;
        EXPECT_NEAR(Size(panel.roundBackground()).y, 0.9f * R, kEps);
    }

    // an empty fan-speed drop-down hides with its caption; the rows under it stay
    panel.FanSpeedDropDown()->ClearAllItems();
    panel.Update();
    EXPECT_FALSE(Shown(panel.FanSpeedDropDown()));
    EXPECT_FALSE(Shown(panel.textFanSpeed()));
    const float D = 4 * p, L = (H - D) / 5;
    EXPECT_NEAR(Pos(panel.textVerticalVanePos()).y, -(D + 2 * L), kEps);
    EXPECT_TRUE(Shown(panel.VerticalVanePositionDropDown()));
}

// A choice whose entries have no pictures shows their texts (the controller's fallback for
// a unit with too few icons): a square field with a picture's place before the text left it
// no room at all. The field keeps its left edge and grows to the right for its longest
// entry, never onto the set-point plate; the chosen text is drawn inside it, whole and at
// the readable size at least (a name too long for the room is cut, not shrunk).
TEST_F(ClimatePanelTest, AChoiceOfTextsShowsTheChosenTextWholeInAFieldThatGrowsToTheRight) {
    struct Case {
        const char* what;
        float W, H;
        std::vector<std::string> names;
        bool whole;
    };
    const Case cases[] = {
        {"short names, portrait", 1.1f, 1.8f, {"Low", "High"}, true},
        {"short names, landscape", 1.8f, 1.1f, {"Low", "High"}, true},
        {"a name longer than the room", 1.1f, 1.8f, {"Low", "Automatic by the room temperature"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& panel = NewPanel(c.W, c.H);
        FillAll(panel);
        kplIGui3dDropDownProController* fan = panel.FanSpeedDropDown();
        fan->ClearAllItems();
        for (const std::string& name : c.names) fan->AddItem(name, engine::Color::white());
        panel.Update();
        const float L = Size(panel.textMode()).y, side = 0.75f * L;
        // the picture fields stay squares on the centre line
        EXPECT_NEAR(Size(panel.ModeDropDown()).x, side, kEps);
        EXPECT_NEAR(Pos(panel.ModeDropDown()).x, (c.W - side) * 0.5f, kEps);
        EXPECT_NEAR(Pos(fan).x, (c.W - side) * 0.5f, kEps);
        EXPECT_NEAR(Size(fan).y, side, kEps);
        EXPECT_GT(Size(fan).x, side);
        EXPECT_LT(Pos(fan).x + Size(fan).x, Pos(panel.roundBackground()).x);
        for (int chosen = 0; chosen < static_cast<int>(c.names.size()); ++chosen) {
            fan->set_selectedItem(chosen);
            fan->Update();
            panel.Update();
            kplIGui3dMeshText* text = fan->text();
            ASSERT_EQ(text->text(), c.names[static_cast<std::size_t>(chosen)]);
            const engine::Bounds drawn = text->textBounds(), field = fan->item()->bounds();
            EXPECT_GT(drawn.size().x, 0) << chosen;
            EXPECT_GE(drawn.min().x, field.min().x) << chosen;
            EXPECT_LE(drawn.max().x, field.max().x) << chosen;
            EXPECT_GE(text->fontSize(), vnUtility::ReadableFontSize() * 0.999f) << chosen;
            // whole: as wide as the text measured
            if (c.whole || chosen == 0) {
                EXPECT_NEAR(drawn.size().x, text->MeasureText(text->text()).x, 0.1f * drawn.size().x) << chosen;
            }
        }
        panel.item()->gameObject()->Destroy();
        Frames(1);
    }
}

TEST_F(ClimatePanelTest, TheSetPointRowIsABlackSquareAQuarterOfTheShorterSideAndItsValueStaysInsideItsPlate) {
    struct Case {
        const char* what;
        float W, H;
    };
    for (const Case& c : {Case{"portrait", 1.1f, 1.8f}, Case{"landscape", 1.8f, 1.1f}, Case{"small", 0.3f, 1.8f}}) {
        SCOPED_TRACE(c.what);
        auto& panel = NewPanel(c.W, c.H);
        const float s = c.W > c.H ? c.H / 4 : c.W / 4;
        EXPECT_NEAR(Size(panel.Tuner()).x, s, kEps);
        EXPECT_NEAR(Size(panel.Tuner()).y, s, kEps);
        EXPECT_NEAR(Pos(panel.Tuner()).x, 0.75f * c.W - 0.25f * s, kEps);
        EXPECT_NEAR(Pos(panel.Tuner()).z, -0.005f, kEps);
        // the row draws its own opaque black square behind the plate
        const kplIGui3dMesh* square = panel.Tuner()->baseItemRow()->item()->mesh();
        ASSERT_NE(square, nullptr);
        EXPECT_FALSE(square->isEmpty());
        const engine::Color black = square->color();
        EXPECT_NEAR(black.r + black.g + black.b, 0, 1e-3f);
        EXPECT_NEAR(black.a, 1, 1e-3f);
        // a short value: three tenths of the row, at most of a row height
        kplIGui3dMeshText* value = panel.Tuner()->textValue();
        const float font = std::min(0.3f * s, 0.3f * RowH());
        EXPECT_NEAR(value->fontSize(), font, kEps);
        // the plate on the row's centre line
        EXPECT_NEAR(Size(panel.roundBackground()).x, 0.75f * s, kEps);
        EXPECT_NEAR(Pos(panel.roundBackground()).x, 0.75f * c.W - 0.125f * s, kEps);

        // a value with its unit never runs past the plate's sides, nor is its font larger
        panel.Tuner()->set_measurementUnit("\xC2\xB0"
                                           "C");
        Tuner(panel, 16, 30, 0.5f, 21.5);
        panel.Update();
        ASSERT_FALSE(value->text().empty());
        const engine::Bounds ink = value->textBounds();
        const float left = panel.roundBackground()->item()->transform()->position().x;
        const float plate = Size(panel.roundBackground()).x;
        EXPECT_GE(ink.min().x, left - kEps) << value->text();
        EXPECT_LE(ink.max().x, left + plate + kEps) << value->text();
        EXPECT_LE(value->fontSize(), font + kEps);
        // a value drawn smaller is as large as the plate allows: its ink nearly fills the
        // plate across
        if (value->fontSize() < font - kEps) {
            EXPECT_GT(ink.size().x, 0.95f * plate) << value->text();
        }
        panel.item()->gameObject()->Destroy();
        Frames(1);
    }
}

TEST_F(ClimatePanelTest, ThePlusAreaLiesAboveAndTheMinusAreaBelowTheRowsCentre) {
    auto& panel = NewPanel();
    panel.SetIcon(Record("Off"), Record("On"), Record("Chrono"), std::nullopt, std::nullopt, std::nullopt,
                  Record("Power"), false, false);
    panel.Update();
    const float centre = Pos(panel.Tuner()).y - Size(panel.Tuner()).y * 0.5f;
    const kplIGui3dBaseController* plate = panel.roundBackground();
    const kplIGui3dBaseController* plus = panel.plusButton();
    const kplIGui3dBaseController* minus = panel.minusButton();
    EXPECT_NEAR(Pos(plus).y, Pos(plate).y, kEps);
    EXPECT_NEAR(Pos(plus).y - Size(plus).y, centre, kEps);
    EXPECT_NEAR(Pos(minus).y, centre, kEps);
    EXPECT_NEAR(Pos(minus).y - Size(minus).y, Pos(plate).y - Size(plate).y, kEps);
    for (const kplIGui3dBaseController* area : {plus, minus}) {
        EXPECT_NEAR(Size(area).x, 0.75f * Size(panel.Tuner()).x, kEps);
        EXPECT_NEAR(Pos(area).z, -0.005f, kEps);
    }
    // the arrows in the strips of the plate above and below the row
    const float strip = (Size(plate).y - Size(panel.Tuner()).y) * 0.5f;
    EXPECT_NEAR(Size(panel.plusButtonGfx()).y, strip, kEps);
    EXPECT_NEAR(Pos(panel.plusButtonGfx()).z, -0.007f, kEps);
    EXPECT_NEAR(Pos(panel.minusButtonGfx()).y - strip, Pos(plate).y - Size(plate).y, kEps);
}

TEST_F(ClimatePanelTest, OnANarrowPanelAPressJustBelowTheRowStepsDown) {
    // a narrow panel's set-point row is smaller than the band where a quarter of the panel
    // from each end of the plate would overlap: just above and below the row each press
    // must step its own way
    const float W = 0.4f, H = 1.8f, r = RowH();
    auto& panel = NewPanel(W, H);
    panel.SetIcon(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, Record("Power"),
                  false, false);
    panel.Update();
    const float half = Size(panel.Tuner()).y * 0.5f;
    const float band = H * 0.25f - 0.45f * (H * 0.5f - 0.2f * r); // half the overlap the design leaves
    ASSERT_GT(band, half + 2 * Px1());
    Tuner(panel, 16, 30, 0.5f, 21);
    const float dy = 0.5f * (half + band);
    for (const auto& [offset, expected] : {std::pair{dy, 21.5}, std::pair{-dy, 21.0}}) {
        const Vector3 at = AroundTunerCentre(panel, offset);
        Frames(1, kFrame);
        Down(at);
        Up(at);
        Frames(2, kFrame);
        EXPECT_DOUBLE_EQ(panel.Tuner()->GetValue(), expected) << offset;
    }
}

TEST_F(ClimatePanelTest, ALayoutRunTwiceLeavesEveryPartWhereTheFirstPutIt) {
    auto& panel = NewPanel();
    FillAll(panel);
    panel.SetIcon(Record("Off"), Record("On"), Record("Chrono"), std::nullopt, std::nullopt, std::nullopt,
                  Record("Power"), true, true);
    panel.Update();
    std::vector<std::pair<Vector3, Vector3>> first;
    for (kplIGui3dBaseController* part : panel.parts()) first.emplace_back(Pos(part), Size(part));
    panel.Update();
    const auto parts = panel.parts();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(Pos(parts[i]), first[i].first) << parts[i]->item()->name();
        EXPECT_EQ(Size(parts[i]), first[i].second) << parts[i]->item()->name();
    }
}

// ---- hold-to-repeat

TEST_F(ClimatePanelTest, APressStepsOnceAndAHoldRepeatsOnTheClockWithOneReportAtTheRelease) {
    auto& panel = NewPanel();
    Tuner(panel, 16, 30, 0.5f, 21);
    kplIGui3dTavRowTunerProController* tuner = panel.Tuner();
    std::vector<double> reports;
    tuner->onValueChangeCallback() +=
        [&](kplIGui3dTavRowTunerProController* sender) { reports.push_back(sender->GetValue()); };
    const Vector3 plus = Middle(panel.plusButtonGfx());
    Frames(1, kFrame);

    // 0.5 s
    Down(plus);
    EXPECT_DOUBLE_EQ(tuner->GetValue(), 21.5);
    Frames(29, kFrame);
    EXPECT_TRUE(reports.empty());
    Up(plus);
    EXPECT_EQ(reports, (std::vector<double>{21.5}));

    // 1.35 s at 60 frames a second: steps at the press, at 1.0 s and every 0.1 s after
    tuner->SetValue(21);
    reports.clear();
    Down(plus);
    std::vector<int> steps{0};
    double last = tuner->GetValue();
    for (int f = 1; f <= 80; ++f) {
        Frames(1, kFrame);
        if (tuner->GetValue() != last) steps.push_back(f);
        last = tuner->GetValue();
    }
    Up(plus); // frame 81: 1.35 s
    EXPECT_EQ(steps, (std::vector<int>{0, 60, 66, 72, 78}));
    EXPECT_DOUBLE_EQ(tuner->GetValue(), 23.5);
    EXPECT_EQ(reports, (std::vector<double>{23.5}));
    Frames(60, kFrame);
    EXPECT_DOUBLE_EQ(tuner->GetValue(), 23.5) << "the release stops the repeat";

    // at the maximum the steps stay there and the release still reports
    tuner->SetValue(29.5);
    reports.clear();
    Down(plus);
    Frames(80, kFrame);
    Up(plus);
    EXPECT_EQ(reports, (std::vector<double>{30}));

    // increment 0 (a unit without set-point): the value stays 0, the release reports it
    Tuner(panel, 0, 0, 0, 0);
    reports.clear();
    Down(plus);
    Frames(80, kFrame);
    Up(plus);
    EXPECT_EQ(reports, (std::vector<double>{0}));
}

class ClimatePanelTouchTest : public ClimatePanelTest {
protected:
    bool Desktop() const override { return false; }
};

TEST_F(ClimatePanelTouchTest, MinusPressedWhilePlusIsHeldRunsBothAndEachReleaseReports) {
    auto& panel = NewPanel();
    Tuner(panel, 16, 30, 0.5f, 21);
    int reports = 0;
    panel.Tuner()->onValueChangeCallback() += [&](kplIGui3dTavRowTunerProController*) { ++reports; };
    auto* shell = panel.item()->gameObject()->GetComponent<kplGui3dTavClimaPro>();
    ASSERT_NE(shell, nullptr);
    const std::string plus = Px(Middle(panel.plusButtonGfx()));
    const std::string minus = Px(Middle(panel.minusButtonGfx()));
    Frames(1, kFrame);
    // finger 3 on plus, finger 5 on minus 0.2 s later; 3 lifted at 1.3 s, 5 at 1.6 s
    Script(Frame(1) + " touch began 3 " + plus + "\n" + Frame(13) + " touch began 5 " + minus + "\n" + Frame(79) +
           " touch ended 3 " + plus + "\n" + Frame(97) + " touch ended 5 " + minus + "\n");
    Frames(12, kFrame);
    EXPECT_DOUBLE_EQ(panel.Tuner()->GetValue(), 21.5);
    Frames(1, kFrame);
    EXPECT_DOUBLE_EQ(panel.Tuner()->GetValue(), 21) << "the minus press steps at once";
    Frames(60, kFrame); // 1.2 s: each routine has stepped on its own schedule
    EXPECT_TRUE(shell->IsRoutineRunning("co_Increment"));
    EXPECT_TRUE(shell->IsRoutineRunning("co_Decrement"));
    EXPECT_EQ(reports, 0);
    Frames(7, kFrame); // finger 3 gone
    EXPECT_FALSE(shell->IsRoutineRunning("co_Increment"));
    EXPECT_FALSE(shell->IsRoutineRunning("co_Decrement"));
    EXPECT_EQ(reports, 1);
    const double afterFirst = panel.Tuner()->GetValue();
    Frames(20, kFrame); // finger 5 gone
    EXPECT_EQ(reports, 2);
    EXPECT_DOUBLE_EQ(panel.Tuner()->GetValue(), afterFirst) << "nothing repeats after the first release";
}

TEST_F(ClimatePanelTest, DestroyingThePanelMidHoldEndsTheRepeatAndALaterReleaseDoesNothing) {
    auto& panel = NewPanel();
    Tuner(panel, 16, 30, 0.5f, 21);
    int reports = 0;
    panel.Tuner()->onValueChangeCallback() += [&](kplIGui3dTavRowTunerProController*) { ++reports; };
    const Vector3 plus = Middle(panel.plusButtonGfx());
    Frames(1, kFrame);
    Down(plus);
    Frames(70, kFrame);
    engine::SceneObject* obj = panel.item()->gameObject();
    engine::Handle<engine::SceneObject> tuner(panel.Tuner()->item()->gameObject());
    tavtest::LogCapture log;
    obj->Destroy();
    Frames(30, kFrame);
    EXPECT_FALSE(tuner);
    Up(plus);
    Frames(30, kFrame);
    EXPECT_EQ(reports, 0);
    EXPECT_FALSE(log.Contains("exception"));
}

// ---- records, captions and texts

TEST_F(ClimatePanelTest, SetIconWithOnlyTheSwitchShowsItsPictureByStateAndLeavesTheOtherTiles) {
    for (bool state : {false, true}) {
        SCOPED_TRACE(state);
        auto& panel = NewPanel();
        panel.SetIcon(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                      Record("Power"), true, state);
        panel.Update();
        kplIGui3dTavRowSwitchProController* sw = panel.SwitchOnOff();
        EXPECT_EQ(sw->GetValue(), state);
        EXPECT_EQ(sw->switchText()->text(), "Power");
        const auto icons = sw->GetIcons();
        ASSERT_TRUE(icons[0] && icons[1]);
        EXPECT_EQ(icons[0]->Icon(), Skin().icons()->texture()) << "off: the record's normal look";
        EXPECT_EQ(icons[1]->Icon(), Skin().iconsSelected()->texture()) << "on: its selected look";
        EXPECT_EQ(icons[1]->IconTextureOffset(), Vector3(0.4f, 0.5f, 0));
        EXPECT_EQ(icons[1]->IconSelected(), nullptr);
        EXPECT_EQ(sw->component()->item()->mesh()->texture(),
                  state ? Skin().iconsSelected()->texture() : Skin().icons()->texture());
        EXPECT_EQ(panel.SwitchOnScenario()->scenarioText()->text(), "");
        EXPECT_EQ(panel.SwitchOffScenario()->scenarioText()->text(), "");
        EXPECT_FALSE(panel.Chronothermostat()->GetValue()) << "its state argument is ignored";
        EXPECT_TRUE(Shown(sw));
        EXPECT_FALSE(Shown(panel.Chronothermostat()));
        panel.item()->gameObject()->Destroy();
        Frames(1);
    }
}

TEST_F(ClimatePanelTest, CaptionsStayAsWrittenUntilReplacedAndTheTemperatureTextsReadBack) {
    auto& panel = NewPanel();
    const auto captions = [&] {
        std::vector<std::string> out;
        for (auto* c : {panel.textMode(), panel.textFanSpeed(), panel.textVerticalVanePos(),
                        panel.textHorizontalVanePos(), panel.textSeason()})
            out.push_back(c->text()->text());
        return out;
    };
    EXPECT_EQ(captions(), (std::vector<std::string>{"Mode", "Fan speed", "Vertical vane position",
                                                    "Horizontal vane position", "Season"}));
    panel.SetDropDownText("", "Speed", "", "", "");
    EXPECT_EQ(captions(), (std::vector<std::string>{"Mode", "Speed", "Vertical vane position",
                                                    "Horizontal vane position", "Season"}));

    EXPECT_TRUE(panel.isTemperatureEnabled());
    panel.set_temperatureLabel("Living room \xC2\xB0"
                               "C");
    EXPECT_EQ(panel.temperatureLabel(), "Living room \xC2\xB0"
                                        "C");
    panel.set_isTemperatureEnabled(false);
    EXPECT_FALSE(panel.isTemperatureEnabled());
    panel.set_isTemperatureEnabled(true);
    EXPECT_TRUE(Shown(panel.textTemperature()) && Shown(panel.TextTemperatureValue()));
}

TEST_F(ClimatePanelTest, ALayerOrTransparencyChangeOfThePanelReachesAllItsParts) {
    auto& panel = NewPanel();
    const auto parts = panel.parts();
    for (kplIGui3dBaseController* part : parts) ASSERT_NE(part, nullptr);
    const int popUpLayer = System::fields().m_popupLayerID;
    panel.item()->set_layer(popUpLayer);
    panel.item()->set_transparency(0.4f);
    for (kplIGui3dBaseController* part : parts) {
        EXPECT_EQ(part->item()->layer(), popUpLayer) << part->item()->name();
        EXPECT_FLOAT_EQ(part->item()->transparency(), 0.4f) << part->item()->name();
        EXPECT_EQ(part->item()->transform()->parent(), panel.item()->transform()) << part->item()->name();
    }
    EXPECT_FALSE(Shown(panel.textPower()));
    EXPECT_EQ(panel.textPower()->text()->text(), "");
    EXPECT_EQ(panel.textPower()->item()->name(), "_textPower");
}
