// Headless screens of the chronothermostat and climate controllers on the factory's real
// rows, pop-ups and panels, with the demo project's climate icon sheet drawn as the
// project generator draws it, compared with their reviewed references upright
// (1080 x 1920) and landscape (1280 x 720): a chronothermostat row and a climate row in
// a list page in Normal and in Timer mode, the week pop-up of the chronothermostat, and
// the climate pop-up of a unit with every part.
#include "tests/controllers/ControllersScreenTestSupport.h"
#include "tests/controllers/actuators/ActuatorTestSupport.h"

#include "controllers/setpoints/chronothermostatMVController.h"
#include "controllers/setpoints/climaMVController.h"
#include "controllers/setpoints/vnClimatePopUpParts.h"
#include "services/vnScreen.h"
#include "tests/support/DemoClimateSheet.h"
#include "tests/toolkit/TimeControlsTestSupport.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/System.h"
#include "widgets/rows/kplIGui3dTavRowClimaProController.h"
#include "widgets/values/kplIGui3dTavRowChronothermostatProController.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace controllers_test;

namespace {

SG::Icon Cell(int cell) { return tavtest::DemoClimateCell(cell); }

// Fixture that runs once per screen size. ChronoRow and ClimaRow each fill a node with server
// values, take a row from the factory, place it and put a controller on it, which is kept in
// `controllers`. Tests then raise a row's click event or change the edit mode, let frames run and
// compare the picture. When no GL context can be had, `m_started` stays false and each test skips
// itself.
class ScreenshotClimateControllersTest : public ControllersScreenTest {
protected:
    void SetUp() override {
        ControllersScreenTest::SetUp();
        m_started = StartScreen(GetParam().width, GetParam().height);
        // Returning here ends only SetUp, not the test, so every test body checks `m_started`
        // again. TearDown uses the same flag to undo only what was set up.
        if (!m_started) return;
        // A fixed Wednesday: the week panel's day selector starts on today.
        toolkit_test::SetNow(weekClock, toolkit_test::Local(2024, 5, 15, 10, 0));
        // The default clock now points at a fixture member, so TearDown has to clear it before the
        // fixture goes.
        platform::SetDefaultClock(&weekClock);
        // The rows come from vnFactory, so its creators must be in place before the first
        // ChronoRow or ClimaRow.
        vnFactoryCreators::Install();
        FitAppToCamera();
        vnUtility::set_editMode(EEditMode::Normal);
        tav.sceneRoot = &scene;
        LoadSheet();
    }
    void TearDown() override {
        // The controllers end first, while their nodes, rows and the factory are all still there.
        // The mode change that follows then finds none of them listening.
        for (auto& c : controllers) c->Destroy();
        controllers.clear();
        // The edit mode is static and outlives the fixture; a test that ends in Timer mode would
        // otherwise pass it on to the next one.
        vnUtility::set_editMode(EEditMode::Normal);
        if (m_started) {
            kpl::Stage::Gui::System::HideLayerPopUp();
            vnFactoryCreators::Uninstall();
        }
        platform::SetDefaultClock(nullptr);
        CommandRowFixture::TearDown();
    }
    // The assertion returns from this function only, but a fatal failure during SetUp makes
    // GoogleTest skip the test body, so no picture is taken without icons.
    void LoadSheet() {
        std::string error;
        ASSERT_TRUE(tavtest::LoadDemoClimateSheet(resources, &error)) << error;
    }
    // Hands the node a response frame directly, without a tunnel. The parameter number is parsed
    // from the node's reference, so the reference must be set first; std::stoul throws on an empty
    // or non-numeric one.
    static void Server(SG::Base& node, std::uint8_t value) {
        kpl::Ruvo::Frame f;
        f.SetFrameScope(Scope::Response);
        f.SetParameterID(static_cast<std::uint32_t>(std::stoul(node.reference)));
        f.SetAsUChar(value);
        node.SetValue(f);
    }
    static void ServerFloat(SG::Base& node, float value) {
        kpl::Ruvo::Frame f;
        f.SetFrameScope(Scope::Response);
        f.SetParameterID(static_cast<std::uint32_t>(std::stoul(node.reference)));
        f.SetAsFloat(value);
        node.SetValue(f);
    }
    // Fills a whole week: the mode in byte 0, then 168 hourly floats (7 * 24), the last one ending
    // at byte 672. Hours 6 to 21 step through 20.5 to 22 and the night is 17, so the drawn profile
    // has visible steps. For example i = 31 is hour 7 of the second day: 20.5 + 0.5 * 3 = 22,
    // stored at offset 125.
    static void ServerWeek(SG::TimedThermostat& node, std::uint8_t mode) {
        kpl::Bytes bytes(SG::TimedThermostat::kPayloadSize, 0);
        bytes[0] = mode;
        for (int i = 0; i < 168; ++i) {
            const int hour = i % 24;
            const float v = hour >= 6 && hour < 22 ? 20.5f + 0.5f * static_cast<float>(hour % 4) : 17;
            // The mode byte puts every float at an odd offset, so the bytes are copied instead of
            // being written through a float pointer.
            std::memcpy(&bytes[1 + 4 * static_cast<std::size_t>(i)], &v, 4);
        }
        kpl::Ruvo::Frame f;
        f.SetFrameScope(Scope::Response);
        f.SetParameterID(static_cast<std::uint32_t>(std::stoul(node.reference)));
        f.SetAsData(bytes);
        node.SetValue(f);
    }
    // Appends and never replaces, so a node that is filled twice would carry its icons twice.
    static void Icons(SG::Base& node, std::initializer_list<int> cells) {
        for (const int c : cells) node.icons.push_back(Cell(c));
    }
    // Makes a node that `parts` owns and returns a reference to it. The reference stays valid as
    // the vector grows, because only the owning pointers move. The climate unit keeps plain
    // pointers to these nodes, so `parts` must outlast its controller.
    template <class T>
    T& Part(const std::string& reference, const std::string& name, std::initializer_list<int> cells) {
        auto node = std::make_unique<T>(&scene);
        node->reference = reference;
        node->name = name;
        node->usertitle = name;
        Icons(*node, cells);
        T& ref = *node;
        parts.push_back(std::move(node));
        return ref;
    }
    // The week is read before the controller is built, so the row starts out with a complete
    // programme. The returned controller belongs to `controllers` and is valid until that vector
    // is cleared.
    chronothermostatMVController& ChronoRow(float y) {
        programme.reference = "220";
        programme.name = "Living room programme";
        programme.min = 5;
        programme.max = 30;
        programme.step = 0.5f;
        if (programme.icons.empty()) Icons(programme, {0, 1, 2, 3, 4});
        ServerWeek(programme, 1);
        kplIGui3dTavRowChronothermostatProController* row = vnFactory::CreateChronotermostatRow(programme.name).get();
        Place(*row->item(), left, y, view.x, RowH());
        bool missing = false;
        // The same pair of cells goes to the row and to the controller, so both work from one icon
        // record.
        const IconModel pair = vnClimatePopUpParts::PairRecord(programme, 0, 1, &resources, "", missing);
        row->SetIcon(pair);
        auto c = std::make_unique<chronothermostatMVController>(&programme, &tav, row, &resources, Cell(1), pair, false,
                                                                nullptr);
        chronothermostatMVController& ref = *c;
        controllers.push_back(std::move(c));
        row->Update();
        return ref;
    }
    // Gives the unit all six parts before its controller is built. Each call makes new parts and
    // points `air` at them.
    climaMVController& ClimaRow(float y) {
        air.reference = "221";
        air.name = "Living room air";
        if (air.icons.empty()) Icons(air, {5});
        air.setPoint = &Part<SG::Thermostat>("222", "Air set-point", {6});
        air.setPoint->min = 16;
        air.setPoint->max = 30;
        air.setPoint->step = 0.5f;
        // 22.5 lies on the set-point's grid, 13 steps of 0.5 above the minimum of 16.
        ServerFloat(*air.setPoint, 22.5f);
        air.mode = &Part<SG::Combo>("223", "Air mode", {6, 7, 8});
        air.mode->descriptions = {"Heat", "Cool", "Fan"};
        Server(*air.mode, 1);
        // the fan speeds without pictures (the demo's sheet has no fan): the choice shows its texts
        air.fanSpeed = &Part<SG::Combo>("224", "Fan speed", {});
        air.fanSpeed->descriptions = {"Low", "High"};
        air.timedThermostat = &Part<SG::TimedThermostat>("225", "Air programme", {0, 1, 2, 3, 4});
        air.timedThermostat->min = 16;
        air.timedThermostat->max = 30;
        air.timedThermostat->step = 0.5f;
        ServerWeek(*air.timedThermostat, 1);
        air.onOffSwitch = &Part<SG::Switch>("226", "Air power", {11, 11});
        Server(*air.onOffSwitch, 1);
        air.temperature = &Part<SG::Info>("227", "Room temperature", {0});
        // The text is split before the C because C is a hex digit: written together, "\xB0C" would
        // be read as one escape. C2 B0 is the degree sign in UTF-8.
        air.temperature->SetValue(scene_test::MakeTextFrame(227, Scope::Response,
                                                            "21.4 \xC2\xB0"
                                                            "C"));
        kplIGui3dTavRowClimaProController* row = vnFactory::CreateRowClima(air.name).get();
        Place(*row->item(), left, y, view.x, RowH());
        bool missing = false;
        // The unit has a single icon, so index 0 serves for both looks.
        row->SetIcon(vnClimatePopUpParts::PairRecord(air, 0, 0, &resources, "", missing));
        if (kplIGui3dMeshText* text = row->text()) text->set_text(air.name);
        auto c = std::make_unique<climaMVController>(&air, &tav, row, &resources, Cell(5), true, nullptr);
        climaMVController& ref = *c;
        controllers.push_back(std::move(c));
        row->Update();
        return ref;
    }

    platform::FakeClock weekClock;
    SG::Scene scene;
    SG::TimedThermostat programme{&scene};
    SG::Clima air{&scene};
    // The order of these members matters: they are destroyed from the last to the first, so the
    // controllers go before the client, the resources and the parts, and the scene goes after all
    // the nodes made on it.
    std::vector<std::unique_ptr<SG::Base>> parts;
    kpl::Stage::ResourcesManager resources;
    tavtest::RecordingTavClientController tav;
    std::vector<std::unique_ptr<IBaseMVController>> controllers;
};

} // namespace

// Timer mode changes where a tap goes (to the edit-mode options), not how the rows look:
// both rows reach it and still draw the normal screen.
TEST_P(ScreenshotClimateControllersTest, TheRowsInNormalAndInTimerMode) {
    if (!m_started) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    chronothermostatMVController& chrono = ChronoRow(top);
    ClimaRow(top - RowH());
    // ClimaRow has just appended its controller, so the last entry is the climate row's.
    auto* clima = dynamic_cast<kplIGui3dTavRowClimaProController*>(controllers.back()->baseGfx());
    ASSERT_NE(nullptr, clima);
    ASSERT_TRUE(FramesUntilSettled());
    const std::string normal = std::string("controllers_climate_rows_normal_") + GetParam().suffix + ".png";
    Check(normal);
    EXPECT_FALSE(chrono.ChronoThermostatGfx()->isTimerMode());
    EXPECT_FALSE(clima->isTimerMode());
    vnUtility::set_editMode(EEditMode::Timer);
    for (auto& c : controllers) c->baseGfx()->Update();
    // The condition is needed because an unchanged picture counts as settled at once; without it
    // the second comparison could pass before the rows had reached Timer mode.
    ASSERT_TRUE(
        FramesUntilSettled([&] { return chrono.ChronoThermostatGfx()->isTimerMode() && clima->isTimerMode(); }));
    // Compared with the same reference as before, which is how the test shows that the mode leaves
    // the look alone.
    Check(normal);
}

TEST_P(ScreenshotClimateControllersTest, TheWeekPopUpOfAChronothermostat) {
    if (!m_started) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    chronothermostatMVController& c = ChronoRow(top);
    ClimaRow(top - RowH());
    Frames(2);
    kplIGui3dTavRowChronothermostatProController* row = c.ChronoThermostatGfx();
    // The click event is raised directly on the row, so no pointer position depends on the screen
    // size. The frames after it give the pop-up time to open before the picture is taken.
    row->onChronothermostatPopUpClick()(row);
    Frames(6);
    Check(std::string("controllers_week_popup_") + GetParam().suffix + ".png");
}

TEST_P(ScreenshotClimateControllersTest, TheClimatePopUpOfAUnitWithEveryPart) {
    if (!m_started) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    ChronoRow(top);
    climaMVController& c = ClimaRow(top - RowH());
    Frames(2);
    kplIGui3dTavRowClimaProController* row = c.ClimaRow();
    row->onClimaPopUpClick()(row);
    Frames(6);
    Check(std::string("controllers_climate_popup_") + GetParam().suffix + ".png");
    for (auto& ctl : controllers) ctl->Destroy(); // before the parts go
    // TearDown walks the same vector, so it is emptied here to keep Destroy from being called on
    // these controllers again.
    controllers.clear();
}

// Each test runs once for every entry of kSizes, and the entry's suffix picks the reference
// picture.
INSTANTIATE_TEST_SUITE_P(Screenshot, ScreenshotClimateControllersTest, ::testing::ValuesIn(kSizes), SizeName);
