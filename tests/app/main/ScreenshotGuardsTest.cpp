// Headless screens of the main controller's guards and information screens over the
// sample project's list page, compared with their reviewed references: the edit-mode
// chooser with five options (upright and on a landscape screen), the information pop-up
// with a fake session and the logic answering (its top and the end of its list), and the
// password prompt.
#include "tests/app/main/MainTestSupport.h"
#include "tests/toolkit/ScreenshotSupport.h"

#include "core/EPriorityLevel.h"
#include "link/LogicDataTunnelProtocol.h"
#include "protocol/Frame.h"
#include "scene/SceneGraphAll.h"
#include "tests/support/SampleProject.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/entry/kplIGui3dTavSystemInfoProController.h"

#include <string>
#include <utility>
#include <vector>

using namespace main_test;
using kpl::Ruvo::ELogicDataTunnelCommandType;
using kpl::Ruvo::ELogicDataTunnelPluginType;
using kpl::Ruvo::LogicDataTunnelProtocol;
using kpl::Ruvo::SceneGraph;

namespace {

class ScreenshotGuardsTest : public MainTest {
protected:
    void TearDown() override {
        MainTest::TearDown();
        m_device.Stop();
    }
    // Logs in to the sample project's list page on a screen of this size; false when no
    // headless context can be made.
    bool Begin(int width, int height) {
        std::string error;
        if (!m_device.Start(width, height, &error)) {
            m_skipReason = error;
            return false;
        }
        engine::Screen::SetSize(width, height);
        const std::string db = (dir / "list-home.ruvo").string();
        EXPECT_TRUE(tavtest::WriteProject(tavtest::SampleDescription("list-home.json"), db, &error)) << error;
        EXPECT_TRUE(graph.ParseFromDb(db, "family", "3.2.1"));
        session->sceneRoot = graph.scene();
        session->user = "family";
        model = Make();
        Frames(1);
        model->onSceneReady(*session);
        Frames(30, 50);
        return true;
    }

    toolkit_test::ScreenDevice m_device;
    std::string m_skipReason;
    SceneGraph graph;
    tav_model* model = nullptr;
};

} // namespace

class ScreenshotChooserTest : public ScreenshotGuardsTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(ScreenshotChooserTest, TheEditModeChooserWithFiveOptions) {
    const auto [w, h] = GetParam();
    if (!Begin(w, h)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    vnUtility::set_isTimed(true);
    model->CreateEditMode();
    ASSERT_NE(model->editModeUI(), nullptr);
    Frames(3);
    toolkit_test::ScreenDevice::Check("app_edit_mode_chooser_" + std::to_string(w) + "x" + std::to_string(h) + ".png");
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenshotChooserTest, ::testing::Values(std::pair{1080, 1920}, std::pair{1280, 720}));

TEST_F(ScreenshotGuardsTest, TheInformationPopUpWithTheLogicAnswering) {
    session->details = {"Home",
                        "192.168.1.10",
                        "192.168.1.20",
                        "203.0.113.7",
                        "LIC-0042",
                        "home server",
                        "5.1.3",
                        "07/05/2023 10:00:00",
                        kpl::EPriorityLevel::Level_1};
    session->address = "192.168.1.10";
    if (!Begin(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    model->Info();
    auto parameters = std::make_shared<LogicDataTunnelProtocol::Parameters>();
    parameters->emplace_back("pluginVersion", "07/05/2023 build");
    const LogicDataTunnelProtocol answer(ELogicDataTunnelPluginType::LogicPing, ELogicDataTunnelCommandType::Response,
                                         LogicDataTunnelProtocol::TAV_LOGIC_ID, model->InstanceID(), "", parameters);
    SceneGraph::LogicDataTunnel* tunnel = graph.scene()->logicDataTunnel;
    kpl::Ruvo::Frame frame;
    frame.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
    frame.SetParameterID(static_cast<std::uint32_t>(std::stoul(tunnel->reference)));
    frame.SetAsString(answer.ToString());
    tunnel->SetValue(frame);
    Frames(20, 50);
    // the server's date and time does not fit beside its label: it shows whole on a line
    // of its own
    bool timeWhole = false;
    for (engine::TextMesh* text : engine::World::current().FindComponents<engine::TextMesh>())
        timeWhole = timeWhole || text->text() == "07/05/2023 10:00:00";
    EXPECT_TRUE(timeWhole);
    toolkit_test::ScreenDevice::Check("app_information_popup_1080x1920.png");
    // The end of the list, with the logic's version and its status in green: the rows
    // above it are taken away so that the last ones move up into the view.
    kplIGui3dTavPopUpProController* popUp = model->infoPopUp();
    ASSERT_NE(popUp, nullptr);
    auto* panel = dynamic_cast<kplIGui3dTavSystemInfoProController*>(popUp->list()->children().front());
    ASSERT_NE(panel, nullptr);
    const std::vector<kplIGui3dBaseController*> rows = panel->list()->children();
    ASSERT_EQ(rows.size(), 15u);
    for (std::size_t i = 0; i < 8; ++i) panel->list()->RemoveItem(rows[i], true);
    panel->list()->Reorder(true);
    Frames(5, 50);
    toolkit_test::ScreenDevice::Check("app_information_popup_end_1080x1920.png");
}

// On a landscape screen, and after a screen change (the pop-up's own handlers, in place of
// the panel's, lay the panel and its rows out again).
TEST_F(ScreenshotGuardsTest, TheInformationPopUpOnALandscapeScreen) {
    session->details = {"Home",
                        "192.168.1.10",
                        "192.168.1.20",
                        "203.0.113.7",
                        "LIC-0042",
                        "home server",
                        "5.1.3",
                        "07/05/2023 10:00:00",
                        kpl::EPriorityLevel::Level_1};
    session->address = "192.168.1.10";
    if (!Begin(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    model->Info();
    Frames(5, 50);
    kplIGui3dTavPopUpProController* popUp = model->infoPopUp();
    ASSERT_NE(popUp, nullptr);
    auto* panel = dynamic_cast<kplIGui3dTavSystemInfoProController*>(popUp->list()->children().front());
    ASSERT_NE(panel, nullptr);
    panel->item()->onScreenChangedCallback()(1280, 720);
    Frames(5, 50);
    toolkit_test::ScreenDevice::Check("app_information_popup_1280x720.png");
}

TEST_F(ScreenshotGuardsTest, ThePasswordPrompt) {
    if (!Begin(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto* main = dynamic_cast<SceneGraph::Base*>(graph.scene()->GetChildByIndex(0));
    ASSERT_NE(main, nullptr);
    auto* tab = dynamic_cast<SceneGraph::Base*>(main->GetChildByIndex(0));
    ASSERT_NE(tab, nullptr);
    tab->accessPassword = "Sesame1";
    model->Build(tab, true, false, true, -1, -1);
    ASSERT_NE(model->passwordMessageBox(), nullptr);
    Frames(20, 50);
    toolkit_test::ScreenDevice::Check("app_password_prompt_1080x1920.png");
}
