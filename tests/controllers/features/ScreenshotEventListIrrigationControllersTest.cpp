// Headless screens of the event-list and irrigation controllers on the factory's real
// widgets, compared with their reviewed references, upright (1080 x 1920) and landscape
// (1280 x 720): a page with the event-list view row and the irrigation row, the event
// pop-up filled from a document of five events (the second one's icon blinking), and the
// irrigation panel with two programs.
#include "tests/controllers/ControllersScreenTestSupport.h"
#include "tests/controllers/actuators/ActuatorTestSupport.h"
#include "tests/toolkit/TimeControlsTestSupport.h"

#include "controllers/features/eventListViewMVController.h"
#include "controllers/features/irrigationMVController.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "platform/Crypto.h"
#include "services/vnScreen.h"
#include "tests/support/GlyphPicture.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "widgets/page/kplGui3dTavEventListViewProController.h"
#include "widgets/page/kplGui3dTavIrrigationRowProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowProController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace controllers_test;

namespace {

// The Base64 PNG of a skin picture.
std::string PngText(const std::shared_ptr<engine::Texture2D>& texture) {
    if (!texture) return "";
    std::vector<std::uint8_t> pixels;
    // The pixels are flattened to four bytes each, red, green, blue, alpha, in the order
    // GetPixels32 gives them, so a 2 x 2 texture makes 16 bytes. The 4 passed to the encoder below
    // is this channel count and has to change together with this loop.
    for (const engine::Color32& c : texture->GetPixels32()) pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
    const std::vector<std::uint8_t> png =
        engine::ImageCodec::EncodePng(pixels.data(), texture->width(), texture->height(), 4, true);
    return platform::Base64Encode(png.data(), png.size());
}

// The white picture of one glyph `glyph` (hex) of the icon font, cached in `resources`
// under `id`, as a project's icon sheet draws it; none when the font cannot draw it.
std::optional<IconModel> GlyphIcon(kpl::Stage::ResourcesManager& resources, const std::string& id,
                                   const std::string& glyph) {
    std::string error;
    const kpl::Bytes png = tavtest::GlyphPicture(glyph, &error);
    if (png.empty()) {
        // An undrawable glyph is recorded as a non-fatal failure: the caller gets no icon, SetUp
        // goes on, and the test ends as failed with the font's own message.
        ADD_FAILURE() << error;
        return std::nullopt;
    }
    IconModel icon;
    icon.set_Icon(resources.CreateTexture2D(id, png));
    icon.set_IconTextureColor({255, 255, 255, 255});
    return icon;
}

// SetUp builds the whole page and draws it, so the tests only feed server values, open a pop-up or
// panel and compare the picture. The controllers work on raw pointers to the nodes and rows, which
// therefore have to stay valid until TearDown has destroyed the controllers.
class ScreenshotEventListIrrigationTest : public ControllersScreenTest {
protected:
    void SetUp() override {
        ControllersScreenTest::SetUp();
        // The clock is fixed before the hooks receive it and before any widget exists, so nothing
        // on the page reads the real time. The event stamps below run from 9:12:44 to 9:40:00 on
        // this same day, all earlier than 9:41.
        toolkit_test::SetNow(clock, toolkit_test::Local(2025, 3, 3, 9, 41));
        m_hooks.Install(clock);
        m_started = StartScreen(GetParam().width, GetParam().height);
        // Without a screen the row and controller pointers stay null. Each test therefore begins
        // by checking m_started, and TearDown has to cope with a half-built fixture.
        if (!m_started) return;
        vnFactoryCreators::Install();
        kplGui3dMeshText::set_locale(toolkit_test::kScreensLocale);
        vnUtility::set_textMeshesLocale(toolkit_test::kScreensLocale);
        FitAppToCamera();

        // The number in a node's reference is the one its frames are made with: "230" here goes
        // with MakeTextFrame(230, ...). Change both together.
        events.reference = "230";
        events.name = "Alarm log";
        garden.reference = "231";
        garden.name = "Garden watering";
        lawn.reference = "232";
        lawn.name = "Lawn";
        beds.reference = "233";
        beds.name = "Flower beds";
        // The list takes the addresses of the fixture's own switches, so a test can set a zone's
        // state through `lawn` or `beds` directly.
        garden.zonesList = {&lawn, &beds};
        eventRow =
            dynamic_cast<kplGui3dTavEventListViewProController*>(vnFactory::CreateEventListViewRow("Alarm log").get());
        gardenRow =
            dynamic_cast<kplGui3dTavIrrigationRowProController*>(vnFactory::CreateIrrigationRow("Garden").get());
        // A fatal failure in SetUp makes GoogleTest skip the test body but still run TearDown,
        // with both controllers null.
        ASSERT_NE(eventRow, nullptr);
        ASSERT_NE(gardenRow, nullptr);
        eventRow->SetIcon(IconModel::NotificationDefaultIcon());
        // a drop of water for the watering (the skin's zone picture is a map pin)
        gardenRow->SetIcon(GlyphIcon(pictures, "water-drop", "f043"));
        // a page: a plain row, the two rows, a plain row
        const float R = RowH();
        float y = top - 0.1f;
        // Places one row at the current y and moves y down for the next, so the order of the calls
        // is the order on the page. With R = 0.12 the step is 0.14 and the fourth row starts 0.42
        // below the first. A null `base` means the caller has already set the row's text.
        auto place = [&](kplIGui3dBaseController& r, kplGui3dTavRowProController* base, const char* text) {
            Place(*r.item(), left + 0.05f, y, view.x - 0.1f, R);
            if (base) base->set_label(text);
            r.Update();
            y -= R + 0.02f;
        };
        kplIGui3dTavRowProController* hall = vnFactory::CreateRow("hall").get();
        hall->text()->set_text("Hall");
        place(*hall, nullptr, "");
        place(*eventRow, eventRow->baseItemRow(), "Alarm log");
        place(*gardenRow, gardenRow->baseItemRow(), "Garden watering");
        kplIGui3dTavRowProController* porch = vnFactory::CreateRow("porch").get();
        porch->text()->set_text("Porch");
        place(*porch, nullptr, "");
        // the server's first values: the rows at rest, not waiting
        garden.SetValue(scene_test::MakeTextFrame(231, Scope::Response, ""));
        events.SetValue(scene_test::MakeTextFrame(230, Scope::Response, ""));
        // The controllers are made last, when the rows have their icons, labels and places and the
        // nodes their first values; the two frames below then draw the finished page.
        eventController = std::make_unique<eventListViewMVController>(&events, &tav, eventRow, nullptr, nullptr);
        gardenController = std::make_unique<irrigationMVController>(&garden, &tav, gardenRow, nullptr);
        Frames(2);
    }
    void TearDown() override {
        // Destroy comes before the reset and before the factory and screen go away, while the rows
        // and nodes the controllers point to still exist.
        if (eventController) eventController->Destroy();
        if (gardenController) gardenController->Destroy();
        eventController.reset();
        gardenController.reset();
        if (m_started) vnFactoryCreators::Uninstall();
        CommandRowFixture::TearDown();
        // Not tied to m_started, because the hooks were installed before the screen was tried.
        m_hooks.Uninstall();
    }

    toolkit_test::TimeControlsHooks m_hooks;
    kpl::Stage::ResourcesManager pictures;
    // Declared before the nodes, which are constructed with its address; members are destroyed in
    // reverse order, so the scene outlives them.
    SG::Scene scene;
    SG::EventList events{&scene};
    SG::Irrigation garden{&scene};
    SG::Switch lawn{&scene}, beds{&scene};
    tavtest::RecordingTavClientController tav;
    kplGui3dTavEventListViewProController* eventRow = nullptr;
    kplGui3dTavIrrigationRowProController* gardenRow = nullptr;
    std::unique_ptr<eventListViewMVController> eventController;
    std::unique_ptr<irrigationMVController> gardenController;
};

} // namespace

TEST_P(ScreenshotEventListIrrigationTest, TheEventListAndIrrigationRows) {
    if (!m_started) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Check(Name("event_list_irrigation_rows"));
}

TEST_P(ScreenshotEventListIrrigationTest, TheEventPopUpWithFiveEvents) {
    if (!m_started) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    const kplIGui3dSkinPro& skin = Skin();
    // Base64 has no quotes or backslashes, so the pictures can be pasted into the JSON unescaped.
    // The rows' iconID values 0, 1 and 2 follow this order: info, error, camera. The last event's
    // "x" is deliberately no position in the list.
    const std::string icons = "[\"" + PngText(skin.tavInfoTexture()) + "\",\"" + PngText(skin.tavErrorTexture()) +
                              "\",\"" + PngText(skin.tavCameraTexture()) + "\"]";
    // the server writes its time stamps in the screen's culture, as the screen's own dates read
    const auto stamp = [](int hour, int minute, int second) {
        // Returns only the start of a row object, up to the comma after the time stamp; the text
        // appended to it must continue with the next key and close the brace.
        return R"({"timestamp":")" +
               toolkit_test::InTextLocale(toolkit_test::Local(2025, 3, 3, hour, minute, second), "G") + R"(",)";
    };
    // Runs the row's click callback directly, without a pointer event, and before the document is
    // set, so the events arrive while the pop-up is open.
    eventRow->onListViewPopUpClick()(eventRow);
    events.SetValue(scene_test::MakeTextFrame(
        230, Scope::Response,
        R"({"icons":)" + icons + R"(,"rows":[)" + stamp(9, 12, 44) +
            R"("user":"admin","description":"Front door opened","iconID":0},)" + stamp(9, 30, 2) +
            R"("user":"system","description":"Smoke alarm in the kitchen","iconID":1,"blink":true},)" +
            stamp(9, 31, 40) +
            R"("user":"system","description":"Smoke alarm cleared after the kitchen window was opened and the sensor was checked","iconID":1},)" +
            stamp(9, 35, 10) + R"("user":"maria","description":"Entrance camera recording","iconID":2},)" +
            stamp(9, 40, 0) + R"("user":"admin","description":"Alarm armed","iconID":"x"}]})"));
    Frames(6);
    Check(Name("event_list_pop_up"));
}

TEST_P(ScreenshotEventListIrrigationTest, TheIrrigationPanelWithTwoPrograms) {
    if (!m_started) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    // The two programs differ in every argument: the first mask sets bits 0, 2 and 4, while 127
    // sets all seven. TimeSpan counts ticks, hence the products for 20 and 5 minutes.
    garden.SetValue(scene_test::MakeTextFrame(
        231, Scope::Response,
        GardenModel::ToJSON(
            {GardenModel(0, 0b0010101, true, platform::TimeSpan(20 * platform::TimeSpan::TicksPerMinute)),
             GardenModel(1, 127, false, platform::TimeSpan(5 * platform::TimeSpan::TicksPerMinute))})));
    // Only the lawn gets a value; the flower beds get none, so the two zones are in different
    // states when the panel opens.
    lawn.SetValue(scene_test::MakeFrame(232, Scope::Response, 1));
    gardenRow->button()->onClickedCallback()(gardenRow->button());
    Frames(6);
    Check(Name("irrigation_panel"));
}

// Every test runs once per entry of kSizes, with a fresh fixture each time.
INSTANTIATE_TEST_SUITE_P(Screenshot, ScreenshotEventListIrrigationTest, ::testing::ValuesIn(kSizes), SizeName);
