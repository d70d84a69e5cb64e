// Headless screens of the dashboard compared with their reviewed references: the server
// column with two saved connections beside the office project's map page (its home menu
// over the scene's backdrop, both in the app area), and the refusal of a list-style
// project over an empty app area, upright and on a landscape screen.
#include "tests/app/main/MainTestSupport.h"
#include "tests/toolkit/ScreenshotSupport.h"

#include "app/main/multiTAV.h"
#include "app/scene/vnSceneController.h"
#include "core/storage/kplAccount.h"
#include "core/storage/kplAccounts.h"
#include "engine/physics/BoxCollider.h"
#include "scene/SceneGraphAll.h"
#include "tests/support/SampleProject.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "widgets/login/kplIGui3dTavDashboardLoginProController.h"

#include <string>
#include <utility>

using namespace main_test;
using kpl::Ruvo::SceneGraph;

namespace {

class ScreenshotDashboardPagesTest : public MainTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void TearDown() override {
        MainTest::TearDown();
        m_device.Stop();
    }
    // The dashboard started with two saved connections on a screen of this size, the
    // first one tapped and `project` delivered by the session; false when no headless
    // context can be made.
    bool Begin(int width, int height, const std::string& project, const std::string& user) {
        std::string error;
        if (!m_device.Start(width, height, &error)) {
            m_skipReason = error;
            return false;
        }
        engine::Screen::SetSize(width, height);
        kpl::Storage::Data::Setting::set_pathDb((dir / "setting.ruvo").string());
        kpl::Storage::Data::Setting::Create();
        {
            kpl::kplAccounts accounts;
            int n = 0;
            for (const char* name : {"Office A", "Office B"}) {
                kpl::kplAccount a;
                a.set_name(name);
                a.set_host("127.0.0." + std::to_string(++n));
                a.set_user(user);
                a.set_password("pw");
                EXPECT_TRUE(accounts.AddStorage(a));
            }
        }
        const std::string db = (dir / (project + ".ruvo")).string();
        EXPECT_TRUE(tavtest::WriteProject(tavtest::SampleDescription(project), db, &error)) << error;
        EXPECT_TRUE(graph.ParseFromDb(db, user, "3.2.1"));
        model = app->world().CreateObject("tav")->AddComponent<multiTAV>();
        Frames(1);
        model->OnLoginButtonClicked("127.0.0.1", multiTAV::kDefaultPort, user, "pw", "Office A");
        session->sceneRoot = graph.scene();
        session->user = user;
        model->onSceneReady(*session);
        Frames(30, 50);
        return true;
    }
    std::string Name(const std::string& what) const {
        const auto [w, h] = GetParam();
        return "app_dashboard_" + what + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
    }

    toolkit_test::ScreenDevice m_device;
    std::string m_skipReason;
    SceneGraph graph;
    multiTAV* model = nullptr;
};

TEST_P(ScreenshotDashboardPagesTest, TheServerColumnBesideAMapPage) {
    const auto [w, h] = GetParam();
    if (!Begin(w, h, "map-office.json", "office")) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    ASSERT_NE(model->servers(), nullptr);
    ASSERT_NE(model->sceneController(), nullptr);
    ASSERT_EQ(model->loader(), nullptr);
    // the page fills the app area beside the column: flush with its right edge, not under it
    engine::SceneObject* page = app->world().Find("_mapNavigator");
    ASSERT_NE(page, nullptr);
    const engine::BoxCollider* box = page->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    const float columnRight = model->servers()->item()->bounds().max().x;
    EXPECT_NEAR(box->bounds().min().x, columnRight, 1e-3f);
    EXPECT_NEAR(box->bounds().max().x, kpl::Stage::Gui::System::mainCamera()->worldViewMax().x, 1e-3f);
    // the scene's backdrop lies under the page too, its picture fitted and centred there
    kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
    ASSERT_NE(camera->background(), nullptr);
    const engine::Bounds backdrop = camera->background()->item()->bounds();
    EXPECT_NEAR(backdrop.min().x, columnRight, 1e-3f);
    EXPECT_NEAR(backdrop.max().x, camera->worldViewMax().x, 1e-3f);
    kplIGui3dItem* picture = camera->background()->letterBoxImage();
    ASSERT_NE(picture, nullptr);
    EXPECT_GE(picture->bounds().min().x, columnRight - 1e-3f);
    EXPECT_NEAR(picture->bounds().center().x, box->bounds().center().x, 1e-3f);
    EXPECT_NEAR(picture->bounds().center().y, box->bounds().center().y, 1e-3f);
    toolkit_test::ScreenDevice::Check(Name("map"));
}

TEST_P(ScreenshotDashboardPagesTest, TheRefusalOfAListStyleProject) {
    const auto [w, h] = GetParam();
    if (!Begin(w, h, "list-home.json", "family")) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    ASSERT_NE(vnUtility::oMessageBox(), nullptr);
    ASSERT_EQ(model->sceneController(), nullptr);
    toolkit_test::ScreenDevice::Check(Name("list_refused"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenshotDashboardPagesTest,
                         ::testing::Values(std::pair{1080, 1920}, std::pair{1280, 720}));

} // namespace
