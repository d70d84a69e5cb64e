// A list-style page of the sample project list-home.json for the user "family", driven
// by taps without a main controller (the test answers the navigation request as the
// main controller would): the home menu, a main bar's tabs, a tab's rows and the row
// list's back; the builders' placement rules; the safe button; and the screens of the
// home menu, the tab list and the row list.
#include "tests/app/scene/SceneTestSupport.h"
#include "tests/widgets/containers/ContainersTestSupport.h"

#include "app/main/vnMainSceneSteps.h"
#include "app/scene/vnSceneController.h"
#include "controllers/actuators/IBaseMVController.h"
#include "controllers/scenario/scenarioMVController.h"
#include "controllers/setpoints/vnColorPopUp.h"
#include "engine/Color32.h"
#include "engine/Time.h"
#include "engine/render/MeshRenderer.h"
#include "protocol/Frame.h"
#include "scene/SceneGraph.h"
#include "tests/support/RecordingTavClientController.h"
#include "tests/support/SampleProject.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplIGui3dTavButtonPresetProController.h"
#include "tools/make-project/ProjectBuilder.h"
#include "widgets/containers/kplIGui3dTavMainListProController.h"
#include "widgets/containers/kplIGui3dTavRowListProController.h"
#include "widgets/containers/kplIGui3dTavSafeButtonProController.h"
#include "widgets/containers/kplIGui3dTavTabListProController.h"
#include "widgets/entry/kplIGui3dTavRGBProController.h"
#include "widgets/page/kplGui3dTavIconProController.h"
#include "widgets/page/kplIGui3dTavIconProController.h"
#include "widgets/rows/kplIGui3dTavRowScenarioProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"
#include "widgets/values/kplIGui3dTavRowSliderProController.h"
#include "widgets/values/kplIGui3dTavRowWidgetDimmerProController.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

using namespace widgets_test;
using namespace scene_test;
using kpl::Ruvo::SceneGraph;

namespace {

// A one-byte value as the server sends it.
kpl::Ruvo::Frame ServerValue(std::uint8_t value) {
    kpl::Ruvo::Frame frame;
    frame.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
    frame.SetAsUChar(value);
    return frame;
}

// The scene controller, its factory slots and the navigation answered by the test.
template <class Base>
class PageFixture : public Base {
protected:
    void Install() {
        vnFactoryCreators::Install();
        // the later kinds' parts as the app installs them at start-up (a map template's
        // launcher row, among them)
        vnMainSceneSteps::InstallKindParts();
        controller.onClickedCallback() += [this](SceneGraph::Base* node, bool, bool goTo, bool, int x, int y) {
            ++requests;
            controller.PopulateList(node, &resources, false, goTo, x, y);
        };
    }
    void Uninstall() {
        controller.Clean();
        using EType = SceneGraph::EType;
        for (EType kind : {EType::MapTemplate, EType::IPCamera, EType::IPCameraImage, EType::CustomWidget, EType::Image,
                           EType::Chart, EType::Seat})
            vnSceneController::InstallKindParts(kind, {});
        vnFactoryCreators::Uninstall();
    }
    // The JSON of the project loaded last (its plausible values answer the pages).
    std::string projectJson;
    // The sample project parsed for "family", its pictures in the resources manager.
    SceneGraph::Scene* LoadSample() {
        const auto folder = std::filesystem::temp_directory_path() /
                            ("tav_scene_page-" + std::to_string(::getpid())); // tests run side by side
        std::filesystem::create_directories(folder);
        const std::string db = (folder / "list-home.ruvo").string();
        std::string error;
        EXPECT_TRUE(tavtest::WriteProject(tavtest::SampleDescription("list-home.json"), db, &error)) << error;
        EXPECT_TRUE(graph.ParseFromDb(db, "family", "3.2.1"));
        projectJson = tavtest::ReadProjectJson(db).value_or("");
        std::filesystem::remove_all(folder); // the parse read all it needs
        SceneGraph::Scene* scene = graph.scene();
        for (const auto& [id, image] : scene->images) {
            if (image && image->data) resources.CreateTexture2D(id, *image->data);
            if (image && image->dataSelected) resources.CreateTexture2D(id + "_selected", *image->dataSelected);
        }
        return scene;
    }
    // A tap on the middle of `widget` in the next frame.
    void Tap(kplIGui3dBaseController* widget) {
        this->Script(std::to_string(engine::Time::frameCount() + 1) + " click " + this->Px(*widget->item()) + "\n");
    }
    static std::size_t Count(kplIGui3dListProController* list) { return list ? list->children().size() : 0; }

    kpl::Ruvo::SceneGraph graph;
    kpl::Stage::ResourcesManager resources;
    vnSceneController controller;
    int requests = 0;
};

class ScenePageTest : public PageFixture<WidgetsTest> {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        StartPanels();
        Install();
    }
    void TearDown() override {
        Uninstall();
        WidgetsTest::TearDown();
    }
    Project project;
};

TEST_F(ScenePageTest, MainLevelPlacesMainBarsAndScenariosInChildOrder) {
    auto* bar = project.Add<SceneGraph::MainBar>(nullptr, "bar", 0);
    project.Add<SceneGraph::Scenario>(nullptr, "scenario", 0);
    project.Add<SceneGraph::Switch>(nullptr, "switch", 0, 2);
    controller.PopulateList(&project.scene, &resources, false, false, -1, -1);
    ASSERT_NE(nullptr, controller.MainList());
    const auto children = controller.MainList()->list()->children();
    ASSERT_EQ(2u, children.size());
    EXPECT_EQ(bar->name, children[0]->item()->name());
    EXPECT_EQ("scenario", children[1]->item()->name());
}

TEST_F(ScenePageTest, ScenariosAreMainBarIconsTabIconsOrRowsByLevelAndStyle) {
    auto* bar = project.Add<SceneGraph::MainBar>(nullptr, "bar", 0);
    auto* onMain = project.Add<SceneGraph::Scenario>(nullptr, "party", 0);
    onMain->disableCircle = true;
    auto* onTabs = project.Add<SceneGraph::Scenario>(bar, "movie", 1);
    auto* tab = project.Add<SceneGraph::TabBar>(bar, "tab", 1);
    auto* inRows = project.Add<SceneGraph::Scenario>(tab, "evening", 2);
    inRows->eGfxStyle = SceneGraph::EGfxStyle::Row;
    // a row-style scenario shown in a pop-up view mode gets nothing on a row level
    auto* modal = project.Add<SceneGraph::Scenario>(tab, "modal", 2);
    modal->eGfxStyle = SceneGraph::EGfxStyle::Row;
    modal->viewMode = SceneGraph::EComponentGuiViewMode::Modal;
    onMain->SetValue(ServerValue(1));

    controller.PopulateList(&project.scene, &resources, false, false, -1, -1);
    const auto mainItems = controller.MainList()->list()->children();
    ASSERT_EQ(2u, mainItems.size());
    auto* mainIcon = dynamic_cast<kplIGui3dTavIconProController*>(mainItems[1]);
    ASSERT_NE(nullptr, mainIcon);
    EXPECT_TRUE(mainIcon->isScenario());
    EXPECT_TRUE(mainIcon->withoutBackgroud());
    EXPECT_FALSE(mainIcon->isSelectable());
    EXPECT_EQ(1, mainIcon->iconID()) << "numbered after the main bar";
    EXPECT_TRUE(mainIcon->GetValue()) << "value 1 blinks";
    ASSERT_EQ(2u, controller.mvcListMainBar().size()) << "the main bar's and the main-level scenario's";
    auto* mainController = dynamic_cast<scenarioMVController*>(controller.mvcListMainBar().back().get());
    ASSERT_NE(nullptr, mainController);
    EXPECT_TRUE(mainController->isIcon());

    // the main-level icon navigates only to another entry than the last one tapped
    controller.MainList()->set_lastIconClicked(mainIcon->iconID());
    mainIcon->item()->selectionCallbacks()->onClickedCallback()(nullptr);
    EXPECT_EQ(0, requests);
    controller.MainList()->set_lastIconClicked(0);
    mainIcon->item()->selectionCallbacks()->onClickedCallback()(nullptr);
    EXPECT_EQ(1, requests);
    EXPECT_EQ(mainIcon->iconID(), controller.MainList()->lastIconClicked());

    controller.PopulateList(bar, &resources, false, false, -1, -1);
    const auto tabs = controller.TabList()->list()->children();
    ASSERT_EQ(2u, tabs.size());
    auto* tabIcon = dynamic_cast<kplIGui3dTavIconProController*>(tabs[0]);
    ASSERT_NE(nullptr, tabIcon);
    EXPECT_TRUE(tabIcon->isScenario());
    EXPECT_EQ(-1, tabIcon->iconID());
    EXPECT_NEAR(1.9f * RowH(), tabIcon->item()->size().y, 1e-4f);
    auto controllerOf = [&](SceneGraph::Base* node) -> scenarioMVController* {
        for (const auto& c : controller.mvcListRowList())
            if (auto* s = dynamic_cast<scenarioMVController*>(c.get()); s && s->nodeBase() == node) return s;
        return nullptr;
    };
    ASSERT_NE(nullptr, controllerOf(onTabs));
    EXPECT_EQ(tabIcon, controllerOf(onTabs)->ScenarioGfxIcon());

    controller.PopulateList(tab, &resources, false, false, -1, -1);
    const auto rows = controller.RowList()->list()->children();
    ASSERT_EQ(1u, rows.size());
    auto* row = dynamic_cast<kplIGui3dTavRowScenarioProController*>(rows[0]);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ("evening", row->text()->text());
    EXPECT_TRUE(row->GetIcon().has_value());
    ASSERT_NE(nullptr, controllerOf(inRows));
    EXPECT_EQ(row, controllerOf(inRows)->ScenarioGfx());
    EXPECT_EQ(nullptr, controllerOf(modal));
}

TEST_F(ScenePageTest, TabLevelTakesTabsWebAndBrowserAsIcons) {
    auto* bar = project.Add<SceneGraph::MainBar>(nullptr, "bar", 0);
    project.Add<SceneGraph::TabBar>(bar, "tab", 1);
    project.Add<SceneGraph::Web>(bar, "web", 1);
    project.Add<SceneGraph::Browser>(bar, "browser", 1);
    controller.PopulateList(&project.scene, &resources, false, false, -1, -1);
    controller.PopulateList(bar, &resources, false, false, -1, -1);
    ASSERT_NE(nullptr, controller.TabList());
    const auto tabs = controller.TabList()->list()->children();
    ASSERT_EQ(3u, tabs.size());
    EXPECT_EQ(-1, dynamic_cast<kplIGui3dTavIconProController*>(tabs[0])->iconID());
    EXPECT_NEAR(1.9f * RowH(), tabs[0]->item()->size().y, 1e-4f);
    EXPECT_EQ(kplGui3dItemEVisualStyle::IconStyle, tabs[1]->item()->eVisualStyle());
    EXPECT_EQ(kplGui3dItemEVisualStyle::IconStyle, tabs[2]->item()->eVisualStyle());
}

TEST_F(ScenePageTest, RowListMadeForOneNodeBuildsTheRowsOfTheNodePopulatedLast) {
    auto* bar = project.Add<SceneGraph::MainBar>(nullptr, "bar", 0);
    controller.PopulateList(&project.scene, &resources, false, false, -1, -1);
    auto* a = project.Add(bar, "A", 1);
    project.Add(a, "a1", 2);
    auto* b = project.Add(bar, "B", 1);
    project.Add(b, "b1", 2);
    project.Add(b, "b2", 2);
    controller.PopulateList(a, &resources, false, false, -1, -1);
    ASSERT_NE(nullptr, controller.RowList());
    Frames(8);
    controller.PopulateList(b, &resources, false, false, -1, -1);
    Frames(8);
    const auto rows = controller.RowList()->list()->children();
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ("b1", rows[0]->item()->name());
    EXPECT_EQ(b, controller.CurrentNode());
}

TEST_F(ScenePageTest, RowBuildWithoutChildrenIsEmptyBehindANormalSafeButton) {
    auto* group = project.Add(nullptr, "g", 1);
    project.Add(group, "x", 2);
    controller.PopulateList(group, &resources, false, false, -1, -1);
    Frames(8);
    auto* empty = project.Add(nullptr, "empty", 1);
    const std::size_t before = Count(controller.RowList()->list());
    controller.buildRowList(empty, &resources);
    EXPECT_EQ(before, Count(controller.RowList()->list()));
    ASSERT_NE(nullptr, controller.SafeButton());
    EXPECT_EQ(ESafeButtonMode::Normal, controller.SafeButton()->mode());
    // a Reload request while the Normal shield stands leaves it as it is
    controller.ShowConnectingUI();
    EXPECT_EQ(ESafeButtonMode::Normal, controller.SafeButton()->mode());
    controller.HideConnectingUI();
    EXPECT_EQ(nullptr, controller.SafeButton());
}

// The scene's shared colour presets keep the handlers of a colour pop-up that stays open
// while a row list is built (one over a list view, say): the preset a long press stores
// still goes to the server, and the server's preset values still recolour its buttons.
TEST_F(ScenePageTest, BuildingARowListLeavesTheHandlersOfAnOpenColourPopUpOnThePresets) {
    std::vector<SceneGraph::ColorPreset*> presets;
    for (int i = 1; i <= 12; ++i) {
        auto* preset = project.scene.Adopt(std::make_unique<SceneGraph::ColorPreset>(&project.scene));
        preset->Init();
        preset->reference = std::to_string(900000 + i);
        project.scene.colorPresets().push_back(preset);
        presets.push_back(preset);
    }
    auto* light = project.Add<SceneGraph::RGBLight>(nullptr, "sofa", 2, 2);
    auto* tab = project.Add(nullptr, "tab", 1);
    project.Add<SceneGraph::Switch>(tab, "lamp", 2, 2);
    tavtest::RecordingTavClientController tav;
    tav.sceneRoot = &project.scene;
    vnColorPopUp popUp(&tav, {});
    vnColorPopUp::Setup setup;
    setup.title = "sofa";
    ASSERT_TRUE(popUp.Open(setup, light, &project.scene));

    controller.PopulateList(tab, &resources, false, false, -1, -1);
    Frames(8);
    ASSERT_EQ(1u, Count(controller.RowList()->list()));
    ASSERT_TRUE(popUp.isOpen());
    kplIGui3dTavRGBProController* picker = popUp.picker();
    ASSERT_NE(nullptr, picker);

    picker->onColorPresetChangeCallback()(picker, 5, engine::Color(1, 0, 0, 1));
    ASSERT_EQ(1u, tav.nodeValues.size());
    EXPECT_EQ("900006", tav.nodeValues[0].reference);

    kpl::Ruvo::Frame blue;
    blue.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
    blue.SetParameterID(900003);
    blue.SetAsUInt(0xFFFF0000u); // opaque blue: R + 256 G + 65536 B + 16777216 A
    presets[2]->SetValue(blue);
    EXPECT_EQ(engine::Color32(0, 0, 255, 255), engine::Color32(picker->GetPresetButton(2)->item()->mesh()->color()));
    popUp.Close();
    project.scene.colorPresets().clear();
}

TEST_F(ScenePageTest, ReloadSafeButtonLogsOutThroughTheMainControllerOnly) {
    controller.ShowConnectingUI();
    kplIGui3dTavSafeButtonProController* button = controller.SafeButton();
    ASSERT_NE(nullptr, button);
    EXPECT_EQ(ESafeButtonMode::Reload, button->mode());
    EXPECT_FALSE(button->haveBlur());
    // with the dashboard (no single-server hooks) a tap changes nothing
    button->onLogoutCallback()(button);
    EXPECT_EQ(button, controller.SafeButton());
    int logouts = 0;
    controller.set_tav_model(vnSceneController::MainControllerHooks{[&] { ++logouts; }});
    button->onLogoutCallback()(button);
    EXPECT_EQ(1, logouts);
    EXPECT_EQ(nullptr, controller.SafeButton());
    controller.set_tav_model(std::nullopt);
}

TEST_F(ScenePageTest, SafeButtonCoversTheAppAreaAtDepthMinus90AfterAScreenChange) {
    controller.CreateSafeButton(ESafeButtonMode::Normal);
    kplIGui3dTavSafeButtonProController* button = controller.SafeButton();
    ASSERT_NE(nullptr, button);
    vnScreen::SetAppWidth(4, false);
    vnScreen::SetAppHeight(7, false);
    button->item()->onScreenChangedCallback()(4, 7);
    EXPECT_FLOAT_EQ(4, button->item()->size().x);
    EXPECT_FLOAT_EQ(7, button->item()->size().y);
    EXPECT_FLOAT_EQ(-90, button->item()->transform()->localPosition().z);
}

// A long page whose labels' hidden rules change while the list keeps them out of view:
// nothing of them is switched on meanwhile (the frames would walk and draw them), and
// each label that comes into view as its list brings it there (the list's side of that
// order is checked in ListScrollTest) shows exactly what its rule says, a hidden one
// staying off; a switch row hidden by its rule out of view is hidden once it is in view.
TEST_F(ScenePageTest, ALabelOutOfViewTakesItsHiddenRuleWhenItComesIntoView) {
    auto* group = project.Add(nullptr, "g", 1);
    std::vector<SceneGraph::Label*> labels;
    for (int i = 0; i < 59; ++i) {
        if (i % 10 == 7)
            labels.push_back(project.Add<SceneGraph::Label>(group, "label" + std::to_string(i), 2, 0));
        else
            project.Add(group, "row" + std::to_string(i), 2);
    }
    // and a switch at the end, whose rule hides it while it is out of view
    auto* last = project.Add<SceneGraph::Switch>(group, "switch", 2, 2);
    labels[1]->isHide = true;
    labels[4]->isHide = true;
    controller.PopulateList(group, &resources, false, false, -1, -1);
    Frames(8);
    kplIGui3dTavRowListProController* page = controller.RowList();
    ASSERT_NE(nullptr, page);
    std::vector<kplIGui3dItem*> items;
    for (SceneGraph::Label* label : labels)
        for (kplIGui3dBaseController* row : page->list()->children())
            if (row->item() && row->item()->name() == label->name) items.push_back(row->item());
    ASSERT_EQ(labels.size(), items.size());
    ASSERT_FALSE(items[0]->isOutOfView());
    for (std::size_t i = 2; i < items.size(); ++i) ASSERT_TRUE(items[i]->isOutOfView()) << i;
    auto* switchRow = dynamic_cast<kplIGui3dTavRowSwitchProController*>(page->list()->children().back());
    ASSERT_NE(nullptr, switchRow);
    ASSERT_TRUE(switchRow->item()->isOutOfView());
    last->hideIcon = "always";
    last->ComputeGuiBehaviour();
    EXPECT_FALSE(switchRow->IsHide()) << "shown when it comes into view";

    // rules that hide a shown label, show a hidden one, and hide one more, out of view
    const std::size_t shown = engine::MeshRenderer::Shown().size();
    for (std::size_t i : {std::size_t{3}, std::size_t{4}, std::size_t{5}}) {
        labels[i]->isHide = !labels[i]->isHide;
        labels[i]->onGuiBehaviourChangeCallback()(labels[i]);
    }
    for (std::size_t i = 2; i < items.size(); ++i) EXPECT_FALSE(items[i]->isActive()) << i;
    EXPECT_EQ(shown, engine::MeshRenderer::Shown().size());

    // each label's row as its list brings it into view (switched on, then the mark taken
    // off) shows exactly what its rule says, a hidden one staying off; the switch row
    // hidden by its rule out of view is hidden once it is in view
    auto bringIntoView = [](kplIGui3dItem* item) {
        item->set_isActive(true);
        item->set_isOutOfView(false);
    };
    for (std::size_t i = 2; i < items.size(); ++i) {
        bringIntoView(items[i]);
        EXPECT_EQ(!labels[i]->isHide, items[i]->isActive()) << "label " << i;
    }
    bringIntoView(switchRow->item());
    EXPECT_TRUE(switchRow->IsHide());

    // a rule in view takes effect at once
    labels.back()->isHide = !labels.back()->isHide;
    labels.back()->onGuiBehaviourChangeCallback()(labels.back());
    EXPECT_EQ(!labels.back()->isHide, items.back()->isActive());

    // out of view again (marked, then switched off): a rule that shows it switches nothing
    // on, and it comes back shown
    kplIGui3dItem* hidden = items[3];
    ASSERT_TRUE(labels[3]->isHide);
    hidden->set_isOutOfView(true);
    hidden->set_isActive(false);
    labels[3]->isHide = false;
    labels[3]->onGuiBehaviourChangeCallback()(labels[3]);
    EXPECT_FALSE(hidden->isActive());
    bringIntoView(hidden);
    EXPECT_TRUE(hidden->isActive());
}

TEST_F(ScenePageTest, TapsOpenTheTabsThenTheRowsAndBackReturns) {
    SceneGraph::Scene* scene = LoadSample();
    ASSERT_NE(nullptr, scene);
    controller.PopulateList(scene, &resources, false, false, -1, -1);
    Frames(4);
    kplIGui3dTavMainListProController* main = controller.MainList();
    ASSERT_NE(nullptr, main);
    const auto tiles = main->list()->children();
    ASSERT_FALSE(tiles.empty());

    Tap(tiles[0]);
    Frames(8);
    EXPECT_EQ(1, requests);
    EXPECT_EQ(0, main->lastIconClicked());
    ASSERT_NE(nullptr, controller.TabList());
    const auto tabs = controller.TabList()->list()->children();
    ASSERT_FALSE(tabs.empty());
    EXPECT_FALSE(controller.TabList()->isHide());

    Tap(tabs[0]);
    Frames(8);
    EXPECT_EQ(2, requests);
    ASSERT_NE(nullptr, controller.RowList());
    EXPECT_FALSE(controller.RowList()->isHide());
    EXPECT_EQ(3u, Count(controller.RowList()->list()));

    // the row list's back, as the main controller installs it: the parent again
    SceneGraph::Base* tab = controller.CurrentNode();
    controller.PopulateList(static_cast<SceneGraph::Base*>(tab->parent()), &resources, false, false, -1, -1);
    Frames(8);
    EXPECT_TRUE(controller.RowList()->isHide());
    EXPECT_EQ(0u, Count(controller.RowList()->list()));
}

} // namespace

namespace {

// The screens of the sample's pages on a phone screen and on a landscape one.
class ScreenshotScenePageTest : public PageFixture<WidgetsScreenTest>, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        WidgetsScreenTest::SetUp();
        const bool landscape = GetParam();
        if (!StartScreen(landscape ? 1280 : 1080, landscape ? 720 : 1920)) GTEST_SKIP() << m_skipReason;
        vnScreen::SetAppWidth(MainCameraView().x, false);
        vnScreen::SetAppHeight(MainCameraView().y, false);
        Install();
    }
    void TearDown() override {
        Uninstall();
        WidgetsScreenTest::TearDown();
    }
    static engine::Vector3 MainCameraView() { return kpl::Stage::Gui::System::mainCamera()->worldViewDelta(); }
    std::string Name(const std::string& page) const {
        return "scene_" + page + (GetParam() ? "_landscape" : "") + ".png";
    }
};

TEST_P(ScreenshotScenePageTest, HomeMenuTabsAndRows) {
    SceneGraph::Scene* scene = LoadSample();
    ASSERT_NE(nullptr, scene);
    AnswerEveryNode(*scene, projectJson); // the pages show their values at rest
    controller.PopulateList(scene, &resources, false, false, -1, -1);
    Frames(4);
    Check(Name("home"));

    // reached by a tap on the home entry, as a user opens it: the side bar marks it current
    auto* home = static_cast<SceneGraph::Base*>(scene->children()[0]);
    ASSERT_NE(nullptr, controller.MainList());
    const auto entries = controller.MainList()->list()->children();
    ASSERT_FALSE(entries.empty());
    Tap(entries[0]);
    Frames(8);
    ASSERT_EQ(home, controller.CurrentNode());
    Check(Name("tabs"));
    // the folded main bar's captions too
    toolkit_test::ExpectCapitalsAtLeast("mainList", toolkit_test::kLegibleCapitalPixels);

    auto* kitchen = static_cast<SceneGraph::Base*>(home->children()[0]);
    controller.PopulateList(kitchen, &resources, false, false, -1, -1);
    Frames(8);
    Check(Name("rows"));
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotScenePageTest, ::testing::Values(false, true));

// A generated project (tools/make-project --generate) whose first menu's scenario
// ("Component 7", a row of the first tab) is also placed on the main level and among the
// first menu's tabs, running (value 1) on the main level: a blinking main-bar icon, a tab
// icon and a scenario row.
class ScreenshotScenarioPageTest : public ScreenshotScenePageTest {
protected:
    SceneGraph::Scene* LoadGenerated() {
        std::string json = tav::ProjectBuilder::MakeLargeProjectJson(10, 10);
        const std::string ui = R"("UI":[)";
        const std::size_t at = json.find(ui);
        EXPECT_NE(std::string::npos, at);
        if (at == std::string::npos) return nullptr;
        json.insert(at + ui.size(), R"({"UId":"s-main","name":"Party","referenceUId":"1007"},)"
                                    R"({"UId":"s-tab","parentUid":"m0","UILevel":"level-12","name":"Movie night",)"
                                    R"("referenceUId":"1007"},)");
        const auto folder =
            std::filesystem::temp_directory_path() / ("tav_scene_scenario-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        const std::string db = (folder / "generated.ruvo").string();
        tav::ProjectBuilder builder;
        builder.SetProjectJson(json);
        projectJson = json;
        std::string error;
        EXPECT_TRUE(builder.AddLargeProjectIconSheet(&error)) << error;
        EXPECT_TRUE(builder.Write(db, &error)) << error;
        EXPECT_TRUE(graph.ParseFromDb(db, "user", "3.2.1"));
        std::filesystem::remove_all(folder); // the parse read all it needs
        SceneGraph::Scene* scene = graph.scene();
        if (!scene) return nullptr;
        for (const auto& [id, image] : scene->images) {
            if (image && image->data) resources.CreateTexture2D(id, *image->data);
            if (image && image->dataSelected) resources.CreateTexture2D(id + "_selected", *image->dataSelected);
        }
        return scene;
    }
    // Frames until the running scenario's icon on the main bar, which fades out and comes
    // back again and again, stands (almost) opaque: taken halfway through the fade it
    // shows grey, or black on the folded bar, as a disabled one would.
    bool UntilTheRunningIconShows() {
        return FramesUntil([this] {
            kplIGui3dTavMainListProController* main = controller.MainList();
            if (!main || !main->list()) return false;
            const auto tiles = main->list()->children();
            auto* party = tiles.empty() ? nullptr : dynamic_cast<kplGui3dTavIconProController*>(tiles[0]);
            kplIGui3dMesh* mesh = party ? party->iconMesh() : nullptr;
            return mesh && engine::Color32(mesh->color()).a >= 235;
        });
    }
};

TEST_P(ScreenshotScenarioPageTest, ScenarioAsMainBarIconTabIconAndRow) {
    SceneGraph::Scene* scene = LoadGenerated();
    ASSERT_NE(nullptr, scene);
    ASSERT_GE(scene->ChildCount(), 2u);
    AnswerEveryNode(*scene, projectJson); // the pages show their values at rest
    auto* party = dynamic_cast<SceneGraph::Scenario*>(scene->children()[0]);
    ASSERT_NE(nullptr, party);
    party->SetValue(ServerValue(1));
    // the tab's scenario has answered too (idle): no feedback bar over its tile
    auto* menu = static_cast<SceneGraph::Base*>(scene->children()[1]);
    auto* movie = menu->ChildCount() > 0 ? dynamic_cast<SceneGraph::Scenario*>(menu->children()[0]) : nullptr;
    ASSERT_NE(nullptr, movie);
    movie->SetValue(ServerValue(0));
    controller.PopulateList(scene, &resources, false, false, -1, -1);
    Frames(6);
    ASSERT_TRUE(UntilTheRunningIconShows());
    Check("scene_scenario_home" + std::string(GetParam() ? "_landscape" : "") + ".png");
    toolkit_test::ExpectCapitalsAtLeast("mainList", toolkit_test::kLegibleCapitalPixels);

    // the menu opened by a tap on its entry, as a user opens it: the side bar marks it current
    const auto entries = controller.MainList()->list()->children();
    ASSERT_EQ(2u, entries.size());
    Tap(entries[1]);
    Frames(8);
    ASSERT_EQ(menu, controller.CurrentNode());
    ASSERT_TRUE(UntilTheRunningIconShows());
    Check("scene_scenario_tabs" + std::string(GetParam() ? "_landscape" : "") + ".png");
    toolkit_test::ExpectCapitalsAtLeast("mainList", toolkit_test::kLegibleCapitalPixels);

    // the tab list holds the scenario first, then the generated tab
    auto* tab = static_cast<SceneGraph::Base*>(menu->children()[1]);
    controller.PopulateList(tab, &resources, false, false, -1, -1);
    Frames(8);
    ASSERT_TRUE(UntilTheRunningIconShows());
    Check("scene_scenario_rows" + std::string(GetParam() ? "_landscape" : "") + ".png");
    // the lamp level stands at half its range, 50 of 0 to 100 (a knob moved within the
    // row is too few pixels for the picture's comparison to see)
    ASSERT_NE(nullptr, controller.RowList());
    kplIGui3dTavRowSliderProController* level = nullptr;
    int dimmers = 0;
    for (kplIGui3dBaseController* c : controller.RowList()->list()->children()) {
        if (auto* slider = dynamic_cast<kplIGui3dTavRowSliderProController*>(c)) level = slider;
        if (dynamic_cast<kplIGui3dTavRowWidgetDimmerProController*>(c)) ++dimmers;
    }
    // the wall lamp is a dimmer with its switch and its level, not an empty plain row
    EXPECT_EQ(1, dimmers);
    ASSERT_NE(nullptr, level);
    EXPECT_EQ(0.0f, level->min());
    EXPECT_EQ(100.0f, level->max());
    EXPECT_EQ(50.0f, level->value());
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotScenarioPageTest, ::testing::Values(false, true));

} // namespace

// The rows' title bar shows the picture of the entry it belongs to, also for a tab shown
// first (without its menu before it), and nothing where the entry has no picture.
TEST_F(ScenePageTest, TheTitleIconOfATabShownFirstIsItsOwn) {
    SceneGraph::Scene* scene = LoadSample();
    auto* menu = static_cast<SceneGraph::Base*>(scene->children()[0]);
    auto* tab = static_cast<SceneGraph::Base*>(menu->children()[0]);
    ASSERT_FALSE(tab->icons.empty());
    controller.PopulateList(tab, &resources, false, false, -1, -1);
    Frames(4);
    ASSERT_NE(nullptr, controller.RowList());
    kplGui3dMesh* icon = controller.RowList()->icon();
    ASSERT_NE(nullptr, icon);
    ASSERT_NE(nullptr, resources.GetTexture2D(tab->icons[0].srcId));
    EXPECT_EQ(resources.GetTexture2D(tab->icons[0].srcId), icon->texture());
    EXPECT_GT(icon->color().a, 0);
}

TEST_F(ScenePageTest, ATabWithoutAPictureShowsNoTitleIcon) {
    auto* bar = project.Add<SceneGraph::MainBar>(nullptr, "bar", 0);
    auto* plain = project.Add(bar, "no picture", 1, 0);
    project.Add(plain, "row", 2);
    controller.PopulateList(plain, &resources, false, false, -1, -1);
    Frames(4);
    ASSERT_NE(nullptr, controller.RowList());
    ASSERT_NE(nullptr, controller.RowList()->icon());
    EXPECT_EQ(nullptr, controller.RowList()->icon()->texture());
    EXPECT_EQ(0, controller.RowList()->icon()->color().a) << "no plain square where the picture belongs";
}
