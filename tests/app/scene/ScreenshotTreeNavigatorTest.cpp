// Headless screen of the tree navigator made by the widget factory over the sample
// project list-home.json for the user "family": its branches with
// their icons and arrows: the level below the scene's one top-level node, reached by
// tapping its row, on a phone screen and on a landscape one.
#include "tests/app/scene/SceneTestSupport.h"

#include "scene/SceneGraph.h"
#include "tests/support/SampleProject.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "widgets/containers/kplGui3dTavTreeNavigatorProController.h"
#include "widgets/rows/kplIGui3dTavRowUserProController.h"

#include <filesystem>
#include <string>

#include <unistd.h>

using namespace widgets_test;
using kpl::Ruvo::SceneGraph;

namespace {

// Each test runs once per bool parameter: false gives the 1080 x 1920 screen, true the 1280 x 720
// one. The graph and the textures are members, so they outlast the test body that hands their
// pointers to the navigator.
class ScreenshotTreeNavigatorTest : public WidgetsScreenTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        WidgetsScreenTest::SetUp();
        const bool landscape = GetParam();
        // A skip returns from here at once and the test body does not run, but TearDown still
        // does, so Uninstall is then reached without Install.
        if (!StartScreen(landscape ? 1280 : 1080, landscape ? 720 : 1920)) GTEST_SKIP() << m_skipReason;
        // The app area takes its size from the camera's view, not from the pixels above, so the
        // screen has to be started first.
        const engine::Vector3 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        vnScreen::SetAppWidth(view.x, false);
        vnScreen::SetAppHeight(view.y, false);
        vnFactoryCreators::Install();
    }
    void TearDown() override {
        vnFactoryCreators::Uninstall();
        WidgetsScreenTest::TearDown();
    }
    SceneGraph::Scene* LoadSample() {
        const auto folder = std::filesystem::temp_directory_path() /
                            ("tav_tree_navigator-" + std::to_string(::getpid())); // tests run side by side
        std::filesystem::create_directories(folder);
        const std::string db = (folder / "list-home.ruvo").string();
        std::string error;
        // EXPECT, because ASSERT needs a function returning void; a missing scene goes back as
        // null and the test's own ASSERT stops there.
        EXPECT_TRUE(tavtest::WriteProject(tavtest::SampleDescription("list-home.json"), db, &error)) << error;
        EXPECT_TRUE(graph.ParseFromDb(db, "family", "3.2.1"));
        SceneGraph::Scene* scene = graph.scene();
        if (!scene) return nullptr;
        // Images without data get no texture. The rest are registered under their scene id before
        // setTree receives the resources.
        for (const auto& [id, image] : scene->images)
            if (image && image->data) resources.CreateTexture2D(id, *image->data);
        return scene;
    }

    SceneGraph graph;
    kpl::Stage::ResourcesManager resources;
};

TEST_P(ScreenshotTreeNavigatorTest, SampleProjectTopLevel) {
    SceneGraph::Scene* scene = LoadSample();
    ASSERT_NE(scene, nullptr);
    auto* nav = dynamic_cast<kplGui3dTavTreeNavigatorProController*>(vnFactory::CreateTreeNavigator().get());
    ASSERT_NE(nav, nullptr);
    nav->setTree(scene, &resources, vnUtility::EInterfaceLayer::None);
    // With no rows, at(0) throws and the test fails here.
    auto* home = dynamic_cast<kplIGui3dTavRowUserProController*>(nav->list()->children().at(0));
    ASSERT_NE(home, nullptr);
    // Calls the row's click handler directly, with no touch input.
    home->onClickedCallback()(home);
    ASSERT_EQ(nav->currentNode(), scene->children()[0]);
    Frames(2, 0.05);
    // Gives tree_navigator.png for false and tree_navigator_landscape.png for true.
    Check(std::string("tree_navigator") + (GetParam() ? "_landscape" : "") + ".png");
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotTreeNavigatorTest, ::testing::Values(false, true));

} // namespace
