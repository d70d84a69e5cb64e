// Headless screens of the map template controller on the factory's real widgets in a
// list-style page, compared with their reviewed references, upright (1080 x 1920) and
// landscape (1280 x 720): the template's launcher row above its canvas (a label, a switch
// that is on, an info and a scenario at their design places), the same in the Favorites
// mode with the info waiting, and the same template opened centred from the row.
#include "tests/controllers/ControllersScreenTestSupport.h"
#include "tests/controllers/containers/ContainerTestSupport.h"

#include "controllers/containers/mapTemplateMVController.h"
#include "services/vnSceneIcons.h"
#include "services/vnScreen.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "widgets/containers/kplIGui3dTavMapTemplateProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoProController.h"
#include "widgets/rows/kplIGui3dTavRowMapTemplateProController.h"

#include <memory>
#include <string>

using namespace controllers_test;

namespace {

class ScreenshotMapTemplateControllerTest : public ControllersScreenTest {
protected:
    void SetUp() override {
        ControllersScreenTest::SetUp();
        m_started = StartScreen(GetParam().width, GetParam().height);
        if (!m_started) return;
        vnFactoryCreators::Install();
        vnUtility::set_textMeshesLocale("en-US");
        std::string error;
        ASSERT_TRUE(LoadDemoSheet(resources, "img/demo-w111.png", "sheet-w111", &error)) << error;
        FitAppToCamera();

        // the demo's guest room: an 840 x 400 design with a title and three tiles
        scene.isGuiMapStyle = false;
        tmpl.Init();
        tmpl.reference = "290";
        tmpl.name = "Guest room";
        tmpl.icons = {SheetCell("sheet-w111", 0, 5, 1)};
        tmpl.set_ContainerSize(SG::SizePx{840, 400});
        tmpl.set_ContainerPosition(SG::PositionPx{0, 0});
        tmpl.set_BackgroundColor(SG::ColorByte{26, 31, 38, 230});
        tmpl.set_BorderColor(SG::ColorByte{58, 68, 82, 255});
        SG::Label& title = Child<SG::Label>("0", "Guest room", {}, 40, 20, 400, 70);
        title.icons.front().enableColors = true;
        title.icons.front().color.r = 174;
        title.icons.front().color.g = 182;
        title.icons.front().color.b = 194;
        title.icons.front().color.a = 255;
        SG::Switch& light = Child<SG::Switch>("291", "Guest light", {1, 2}, 40, 110, 240, 240);
        // the lit bulb is drawn in its own colour
        light.icons[1].enableColors = true;
        light.icons[1].color = {255, 255, 255, 255};
        light.SetValue(scene_test::MakeFrame(291, Scope::Response, 1));
        SG::Info& info = Child<SG::Info>("292", "Guest room temperature", {4}, 300, 110, 240, 240);
        // as the demo's guest room: one decimal and the unit
        SG::TextFormat celsius;
        celsius.decimals = 1;
        celsius.suffix = "\xC2\xB0"
                         "C";
        info.set_TextFormat({celsius});
        info.SetValue(scene_test::MakeTextFrame(292, Scope::Response, "12.5"));
        SG::Scenario& welcome = Child<SG::Scenario>("293", "Guest welcome", {3}, 560, 110, 240, 240);
        welcome.SetValue(scene_test::MakeFrame(293, Scope::Response, std::uint8_t{0}));

        row = vnFactory::CreateRowMapTemplate(tmpl.name).get();
        canvas = vnFactory::CreateMapTemplate(tmpl.name).get();
        ASSERT_NE(nullptr, row);
        ASSERT_NE(nullptr, canvas);
        row->SetIcon(vnSceneIcons::Single(tmpl, &resources));
        const float R = RowH();
        Place(*row->item(), left + 0.05f, top - 0.1f, view.x - 0.1f, R);
        row->baseItemRow()->set_label(tmpl.name);
        row->Update();
        Place(*canvas->item(), left + 0.05f, top - 0.12f - R, view.x - 0.1f, R);
        rowController = std::make_unique<mapTemplateMVController>(&tmpl, &tav, nullptr, row, &resources, nullptr);
        canvasController = std::make_unique<mapTemplateMVController>(&tmpl, &tav, canvas, nullptr, &resources, nullptr);
        Frames(2);
    }
    void TearDown() override {
        vnUtility::set_editMode(EEditMode::Normal);
        if (rowController) rowController->Destroy();
        if (canvasController) canvasController->Destroy();
        Frames(2);
        rowController.reset();
        canvasController.reset();
        nodes.clear();
        if (m_started) vnFactoryCreators::Uninstall();
        CommandRowFixture::TearDown();
    }
    // A child of the template with icons of the sheet's `cells`, at (x, y) in the design,
    // its first icon w x h design pixels.
    template <class Kind>
    Kind& Child(const std::string& reference, const std::string& name, std::initializer_list<int> cells, int x, int y,
                int w, int h) {
        auto node = std::make_unique<Kind>(&scene);
        node->Init();
        node->reference = reference;
        node->name = name;
        for (int cell : cells) node->icons.push_back(SheetCell("sheet-w111", cell, 5, 1));
        if (node->icons.empty()) node->icons.emplace_back();
        node->icons.front().size.w = w;
        node->icons.front().size.h = h;
        node->position.x = x;
        node->position.y = y;
        Kind& out = *node;
        std::vector<SG::Base*> components = tmpl.Components();
        components.push_back(&out);
        tmpl.set_Components(components);
        nodes.push_back(std::move(node));
        return out;
    }

    SG::Scene scene;
    SG::MapTemplate tmpl{&scene};
    std::vector<std::unique_ptr<SG::Base>> nodes;
    kpl::Stage::ResourcesManager resources;
    tavtest::RecordingTavClientController tav;
    kplIGui3dTavRowMapTemplateProController* row = nullptr;
    kplIGui3dTavMapTemplateProController* canvas = nullptr;
    std::unique_ptr<mapTemplateMVController> rowController;
    std::unique_ptr<mapTemplateMVController> canvasController;
};

} // namespace

TEST_P(ScreenshotMapTemplateControllerTest, TheLauncherRowAboveTheCanvas) {
    if (!m_started) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    ASSERT_TRUE(FramesUntilSettled());
    Check(Name("map_template_canvas"));
}

TEST_P(ScreenshotMapTemplateControllerTest, TheTemplateOpenedCentredFromItsRow) {
    if (!m_started) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    rowController->OpenCenterMode(true);
    ASSERT_TRUE(
        FramesUntilSettled([&] { return rowController->popupCanvas() && rowController->mvcPopupList().size() >= 3; }));
    Check(Name("map_template_centred"));
}

// In the Favorites mode, with the info's value still waiting for the server's answer: its
// feedback ring is drawn over the whole square and the value stays readable in front of
// it, as the switch's and the scenario's pictures do.
TEST_P(ScreenshotMapTemplateControllerTest, AWaitingValueStaysInFrontOfItsRingInTheFavouritesMode) {
    if (!m_started) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    vnUtility::set_editMode(EEditMode::Favorites);
    for (const auto& controller : canvasController->mvcList())
        if (auto* info = dynamic_cast<kplIGui3dTavRowInfoProController*>(controller->baseGfx()))
            info->set_isFeedbackBarVisible(true);
    Frames(4);
    EXPECT_EQ(toolkit_test::ShownWaitingLooks().size(), 1u) << "only the info waits";
    Check(Name("map_template_favourites_waiting"));
}

INSTANTIATE_TEST_SUITE_P(Screenshot, ScreenshotMapTemplateControllerTest, ::testing::ValuesIn(kSizes), SizeName);
