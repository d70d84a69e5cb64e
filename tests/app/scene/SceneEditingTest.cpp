// Interface editing on a real list page of the sample project list-home.json ("family"):
// in the EditUI mode the switch row's tap opens the editor, a rename typed on the
// keyboard reaches the row and survives a new scene load, delete takes the row off the
// rebuilt page until the next load, and a page clean closes the editor. Also the screens
// of the edit panel over that page, with effects off and over the blurred page.
#include "tests/app/scene/SceneTestSupport.h"
#include "tests/support/SampleProject.h"
#include "tests/support/testing/FakeTouchScreenKeyboard.h"
#include "tests/widgets/containers/ContainersTestSupport.h"

#include "app/scene/vnSceneController.h"
#include "controllers/editing/editUIMVController.h"
#include "controllers/editing/vnEditUIOverlays.h"
#include "core/Utility.h"
#include "core/storage/LocalUI.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "scene/SceneGraphAll.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/containers/kplIGui3dTavRowListProController.h"
#include "widgets/editing/kplGui3dTavEditUIPro.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"

#include <filesystem>
#include <random>
#include <string>

using namespace widgets_test;
using kpl::Ruvo::SceneGraph;
using LocalUIDb = kpl::Storage::Data::LocalUI;

namespace {

namespace fs = std::filesystem;

// The sample's kitchen page built by the scene controller, the project's local UI
// database in a folder of its own.
template <class Base>
class EditingPage : public Base {
protected:
    void Install() {
        std::random_device rd;
        folder = fs::temp_directory_path() / ("tav-scene-edit-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(folder);
        LocalUIDb::set_pathDb((folder / "srv_localUI.ruvo").string());
        LocalUIDb::Create();
        vnFactoryCreators::Install();
    }
    void Uninstall() {
        vnUtility::set_editMode(EEditMode::Normal);
        controller.Clean();
        vnFactoryCreators::Uninstall();
        LocalUIDb::set_pathDb("");
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    // A new load of the sample, its stored names applied; the kitchen node.
    SceneGraph::Base* Load() {
        const std::string db = (folder / "list-home.ruvo").string();
        std::string error;
        EXPECT_TRUE(tavtest::WriteProject(tavtest::SampleDescription("list-home.json"), db, &error)) << error;
        graph = std::make_unique<SceneGraph>();
        EXPECT_TRUE(graph->ParseFromDb(db, "family", "3.2.1"));
        SceneGraph::Scene* scene = graph->scene();
        scene->LoadLocalUI();
        for (const auto& [id, image] : scene->images) {
            if (image && image->data) resources.CreateTexture2D(id, *image->data);
            if (image && image->dataSelected) resources.CreateTexture2D(id + "_selected", *image->dataSelected);
        }
        auto* home = static_cast<SceneGraph::Base*>(scene->children()[0]);
        return static_cast<SceneGraph::Base*>(home->children()[0]);
    }
    void Show(SceneGraph::Base* node) {
        controller.PopulateList(node, &resources, false, false, -1, -1);
        this->Frames(8);
    }
    // The page as a user reaches it: the home menu, the main bar's page, then its own,
    // so that its title takes the tab's icon.
    void ShowAsReached(SceneGraph::Base* node) {
        std::vector<SceneGraph::Base*> path;
        for (kpl::Tree* at = node; at; at = at->parent())
            if (auto* base = dynamic_cast<SceneGraph::Base*>(at)) path.insert(path.begin(), base);
        for (SceneGraph::Base* page : path) Show(page);
    }
    std::vector<kplIGui3dBaseController*> Rows() {
        kplIGui3dTavRowListProController* rows = controller.RowList();
        return rows && rows->list() ? rows->list()->children() : std::vector<kplIGui3dBaseController*>{};
    }
    kplIGui3dTavRowSwitchProController* LightRow() {
        for (kplIGui3dBaseController* row : Rows())
            if (auto* light = dynamic_cast<kplIGui3dTavRowSwitchProController*>(row)) return light;
        return nullptr;
    }
    // The editor of the light row, opened by a tap in the EditUI mode.
    kplGui3dTavEditUIProController* OpenEditor() {
        vnUtility::set_editMode(EEditMode::EditUI);
        kplIGui3dTavRowSwitchProController* light = LightRow();
        EXPECT_NE(nullptr, light);
        if (!light) return nullptr;
        // what a tap on the row's switch does in an editing mode
        EXPECT_TRUE(light->isTimerMode());
        light->onClickComponentCallback()();
        this->Frames(2);
        if (vnEditUIOverlays::Count() != 1) return nullptr;
        engine::SceneObject* editor = engine::SceneObject::Find("_editor_Kitchen light");
        auto* shell = editor ? editor->GetComponent<kplGui3dTavEditUIPro>() : nullptr;
        return shell ? dynamic_cast<kplGui3dTavEditUIProController*>(shell->kplController()) : nullptr;
    }

    fs::path folder;
    std::unique_ptr<SceneGraph> graph;
    kpl::Stage::ResourcesManager resources;
    vnSceneController controller;
};

class SceneEditingTest : public EditingPage<WidgetsTest> {
protected:
    void SetUp() override {
        keyboard = tavtest::FakeTouchScreenKeyboard::Install();
        WidgetsTest::SetUp();
        StartPanels(/*desktop*/ false);
        const engine::Vector3 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        vnScreen::SetAppWidth(view.x, false);
        vnScreen::SetAppHeight(view.y, false);
        Install();
    }
    void TearDown() override {
        Uninstall();
        WidgetsTest::TearDown();
    }
    std::shared_ptr<tavtest::FakeTouchScreenKeyboard::Recorder> keyboard;
};

} // namespace

TEST_F(SceneEditingTest, ARenameOnThePageIsStoredAndADeleteLastsUntilTheNextLoad) {
    SceneGraph::Base* kitchen = Load();
    Show(kitchen);
    ASSERT_EQ(3u, Rows().size());
    kplGui3dTavEditUIProController* panel = OpenEditor();
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ("Kitchen light", panel->componentNameText());

    Script(std::to_string(engine::Time::frameCount() + 1) + " tap " + Px(*panel->componentName()->item()) + "\n");
    Frames(3);
    ASSERT_TRUE(keyboard->last());
    keyboard->last()->set_text("Hall");
    Frames(1);
    keyboard->last()->PressDone();
    Frames(1);
    EXPECT_EQ("Hall", LightRow()->baseItemRow()->label());
    const auto saved = LocalUIDb::LoadUI(graph->scene()->name + "_g-100");
    ASSERT_TRUE(saved);
    EXPECT_EQ("{\"name\":\"SGFsbA==\"}", saved->JSON_UI());

    // delete: the node leaves the kitchen in memory and the page is built without it
    panel->onDeleteClicked()(panel);
    Frames(4);
    EXPECT_EQ(0u, vnEditUIOverlays::Count());
    EXPECT_EQ(2u, kitchen->children().size());
    EXPECT_EQ(2u, Rows().size());
    EXPECT_EQ(nullptr, LightRow());

    // the next load has the row again, with its stored name
    vnUtility::set_editMode(EEditMode::Normal);
    controller.Clean();
    kitchen = Load();
    Show(kitchen);
    ASSERT_EQ(3u, Rows().size());
    ASSERT_NE(nullptr, LightRow());
    EXPECT_EQ("Hall", LightRow()->baseItemRow()->label());
}

TEST_F(SceneEditingTest, APageCleanClosesTheEditor) {
    Show(Load());
    ASSERT_NE(nullptr, OpenEditor());
    controller.Clean();
    Frames(2);
    EXPECT_EQ(0u, vnEditUIOverlays::Count());
    EXPECT_EQ(0u, vnISceneController::onReloadScene().Count());
}

namespace {

class ScreenshotSceneEditingTest : public EditingPage<WidgetsScreenTest> {
protected:
    void TearDown() override {
        Uninstall();
        WidgetsScreenTest::TearDown();
    }
    bool Start(int fx) {
        std::string error;
        if (!m_device.Start(1080, 1920, &error)) {
            m_skipReason = error;
            return false;
        }
        engine::Screen::SetSize(1080, 1920);
        StartPanels(true, fx);
        const engine::Vector3 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        vnScreen::SetAppWidth(view.x, false);
        vnScreen::SetAppHeight(view.y, false);
        Install();
        vnUtility::set_useFX(fx != 0);
        return true;
    }
};

} // namespace

TEST_F(ScreenshotSceneEditingTest, EditPanelOverTheListPageWithoutEffects) {
    if (!Start(0)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    ShowAsReached(Load());
    ASSERT_NE(nullptr, OpenEditor());
    Frames(2);
    Check("edit_panel_1080x1920.png");
}

TEST_F(ScreenshotSceneEditingTest, EditPanelOverTheBlurredListPage) {
    if (!Start(1)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    ShowAsReached(Load());
    ASSERT_NE(nullptr, OpenEditor());
    Frames(2);
    Check("edit_panel_blurred_1080x1920.png");
}

namespace {

// The first tab of a generated project (tools/make-project --generate): every tenth row
// is a label, whose text takes the size of a row's text instead of running many rows
// tall over the rows below it.
class ScreenshotGeneratedPageTest : public ScreenshotSceneEditingTest {
protected:
    SceneGraph::Base* LoadGenerated(int rows) {
        const std::string db = (folder / "generated.ruvo").string();
        tav::ProjectBuilder builder;
        const std::string json = tav::ProjectBuilder::MakeLargeProjectJson(rows, rows);
        builder.SetProjectJson(json);
        std::string error;
        EXPECT_TRUE(builder.AddLargeProjectIconSheet(&error)) << error;
        EXPECT_TRUE(builder.Write(db, &error)) << error;
        graph = std::make_unique<SceneGraph>();
        EXPECT_TRUE(graph->ParseFromDb(db, "user", "3.2.1"));
        SceneGraph::Scene* scene = graph->scene();
        for (const auto& [id, image] : scene->images) {
            if (image && image->data) resources.CreateTexture2D(id, *image->data);
            if (image && image->dataSelected) resources.CreateTexture2D(id + "_selected", *image->dataSelected);
        }
        scene_test::AnswerEveryNode(*scene, json); // the rows show their values at rest
        auto* menu = static_cast<SceneGraph::Base*>(scene->children()[0]);
        return static_cast<SceneGraph::Base*>(menu->children()[0]);
    }
};

} // namespace

TEST_F(ScreenshotGeneratedPageTest, LabelRowsAmongTheRowsOfAGeneratedTab) {
    if (!Start(0)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Show(LoadGenerated(20));
    Frames(2);
    Check("scene_generated_rows_1080x1920.png");
}
