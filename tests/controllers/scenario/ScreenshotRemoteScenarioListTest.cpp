// Headless screens of a recorded scenario's list as its controller fills it from the
// server's answer, on the factory's own row, list panel and recorded-item rows: a lamp
// step and a fan step with their delays; upright and on a landscape screen.
#include "tests/toolkit/TimeControlsTestSupport.h"
#include "tests/widgets/WidgetsTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "controllers/scenario/remoteScenarioMVController.h"
#include "core/kplJson.h"
#include "engine/Screen.h"
#include "engine/render/Texture2D.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "services/vnUtility.h"
#include "tests/support/RecordingTavClientController.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplGui3dTavRowRemoteScenarioProController.h"

#include <gtest/gtest.h>

#include <memory>

using namespace widgets_test;
using SG = kpl::Ruvo::SceneGraph;

namespace {

// Each test runs once per bool parameter: false gives the upright 1080x1920 screen, true the
// landscape 1280x720 one. A test calls Start first and skips itself when that returns false.
class ScreenshotRemoteScenarioListTest : public WidgetsScreenTest, public ::testing::WithParamInterface<bool> {
protected:
    // The controller goes first, while the row, node and client it was given still exist. It is
    // null when the test was skipped, hence the check. The edit mode is static state, so it is put
    // back for the tests that follow, and the time hooks leave only after the base fixture has
    // been torn down.
    void TearDown() override {
        if (controller) controller->Destroy();
        controller.reset();
        vnUtility::set_editMode(EEditMode::Normal);
        vnFactoryCreators::Uninstall();
        WidgetsScreenTest::TearDown();
        m_hooks.Uninstall();
    }
    // Returns false with the reason in m_skipReason when the device can't start; nothing after the
    // device has been set up at that point.
    bool Start() {
        const bool landscape = GetParam();
        const int width = landscape ? 1280 : 1080, height = landscape ? 720 : 1920;
        std::string error;
        if (!m_device.Start(width, height, &error)) {
            m_skipReason = error;
            return false;
        }
        engine::Screen::SetSize(width, height);
        toolkit_test::SetNow(clock, toolkit_test::Local(2024, 5, 14, 9, 41));
        m_hooks.Install(clock);
        StartPanels(true, 0);
        vnFactoryCreators::Install();
        // The app's size comes from the camera's view and not from the pixel size, so it is read
        // after the screen size has been set.
        const engine::Vector2 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        vnScreen::SetAppWidth(view.x, false);
        vnScreen::SetAppHeight(view.y, false);
        return true;
    }
    // The skin's icon sheet under the key "skin", and icon records of its cells.
    void LoadSheet() {
        // The key used here has to stay equal to the srcId that Cell writes, since that is the
        // name by which the icons refer to the sheet.
        const std::vector<std::uint8_t> png = Skin().icons()->texture()->EncodeToPNG();
        resources.CreateTexture2D("skin", png);
    }
    static SG::Icon Cell(const char* name) {
        // The atlas packs a cell into one vector: x and y are its size, z and w its offset.
        const engine::Vector4 cell = Skin().icons()->Get(name);
        SG::Icon icon;
        icon.srcId = "skin";
        icon.textureTransform.size[0] = cell.x;
        icon.textureTransform.size[1] = cell.y;
        icon.textureTransform.offset[0] = cell.z;
        icon.textureTransform.offset[1] = cell.w;
        return icon;
    }
    // Registers a copy of each object under its UId, which every entry must have because the
    // result of TextForm is dereferenced unchecked. The icon list starts empty; the test sets the
    // switches' icons on the parsed nodes instead.
    void Records(const std::string& json) {
        const auto list = kpl::kplJson::ParseAsArray(json);
        for (const auto& entry : *list) {
            auto record = std::make_shared<kpl::JsonObject>(*entry.asObject());
            record->set("reversed", "false");
            record->set("icons", kpl::JsonValue(std::make_shared<kpl::JsonArray>()));
            graph.AddComponentRecord(*(*record)["UId"].TextForm(), record);
        }
    }

    toolkit_test::TimeControlsHooks m_hooks;
    SG graph;
    kpl::Stage::ResourcesManager resources;
    tavtest::RecordingTavClientController tav;
    // Declared last, so it is destroyed before the members whose addresses it was given.
    std::unique_ptr<remoteScenarioMVController> controller;
};

} // namespace

TEST_P(ScreenshotRemoteScenarioListTest, ListOfTwoRecordedSteps) {
    if (!Start()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    graph.InitWithoutParse();
    Records(R"([{"UId":"210","type":"remoteScenario","name":"Evening recording"},
                {"UId":"211","type":"switch","name":"Hall lamp"},
                {"UId":"212","type":"switch","name":"Fan"}])");
    LoadSheet();
    auto* node = dynamic_cast<SG::RemoteScenario*>(graph.parse_global_component("210"));
    ASSERT_NE(node, nullptr);
    // Index 0 is the off look and index 1 the on look, in line with the values "0" and "1" of the
    // recorded steps.
    if (SG::Base* lamp = graph.parse_global_component("211")) lamp->icons = {Cell("switch_off"), Cell("switch_on")};
    if (SG::Base* fan = graph.parse_global_component("212")) fan->icons = {Cell("switch_off"), Cell("switch_on")};
    tav.sceneRoot = graph.scene();

    // The raw pointer is used after the factory's returned handle is gone, so the test works on
    // the row without owning it.
    auto* row = dynamic_cast<kplGui3dTavRowRemoteScenarioProController*>(
        vnFactory::CreateRemoteScenario("Evening recording").get());
    ASSERT_NE(row, nullptr);
    row->baseItemRow()->set_label("Evening recording");
    controller = std::make_unique<remoteScenarioMVController>(node, &tav, row, &resources, nullptr);
    node->SetValue(nullptr, nullptr, "remotescenario_value_get", 210, 1, "remotescenario_value_get",
                   kpl::kplJson::Parse(R"({"value":"0"})"));
    // The list is opened and its button pressed before the recorded steps arrive, so the answer
    // below fills a list that is already on screen.
    row->OpenTimingScheduler();
    row->onListButtonClickedCallback()(row);
    // Read as milliseconds, 90000 is 1 min 30 s and 4500000 is 1 h 15 min. The third entry carries
    // only the play mode and has no pid, so three entries give two list items.
    node->SetValue(nullptr, nullptr, "remotescenario_get", 210, 1, "remotescenario_get",
                   kpl::kplJson::Parse(R"({"scenario":[{"pid":"211","value":"1","ms_duration":"90000"},
                       {"pid":"212","value":"0","ms_duration":"4500000"},{"playMode":"1"}]})"));
    ASSERT_EQ(controller->items().size(), 2u);
    Frames(12);
    // The size in the name keeps a separate picture for each orientation.
    Check(std::string("remote_scenario_list") + (GetParam() ? "_1280x720" : "_1080x1920") + ".png");
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotRemoteScenarioListTest, ::testing::Values(false, true));
