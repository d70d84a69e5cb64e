// Headless screens of the list view and form controllers on the factory's real widgets,
// compared with their reviewed references, upright (1080 x 1920) and landscape
// (1280 x 720): a page with the list view and form launcher rows, the list view's pop-up
// with three switch rows, and the form pop-up with a switch and a scenario row above the
// "Start" and "Cancel" buttons.
#include "tests/controllers/ControllersScreenTestSupport.h"
#include "tests/controllers/containers/ContainerTestSupport.h"

#include "controllers/containers/formMVController.h"
#include "controllers/containers/listViewMVController.h"
#include "services/vnSceneIcons.h"
#include "services/vnScreen.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowFormProController.h"
#include "widgets/rows/kplIGui3dTavRowListViewProController.h"
#include "widgets/rows/kplIGui3dTavRowProController.h"

#include <memory>
#include <string>

using namespace controllers_test;

namespace {

// SetUp builds the whole page once for each screen size, so a test body only opens a pop-up, waits
// and compares. The controllers receive plain pointers to the fixture's nodes, rows and resources,
// which is why TearDown works through a fixed order.
class ScreenshotContainerControllersTest : public ControllersScreenTest {
protected:
    void SetUp() override {
        ControllersScreenTest::SetUp();
        // Without a screen SetUp returns here with both controllers still null and nothing
        // installed. The tests then skip themselves, and TearDown checks each step before undoing
        // it.
        m_started = StartScreen(GetParam().width, GetParam().height);
        if (!m_started) return;
        vnFactoryCreators::Install();
        vnUtility::set_textMeshesLocale("en-US");
        std::string error;
        ASSERT_TRUE(LoadDemoSheet(resources, "img/demo-w110.png", "sheet-w110", &error)) << error;
        ASSERT_TRUE(LoadDemoSheet(resources, "img/demo-devices.png", "sheet-devices", &error)) << error;
        FitAppToCamera();

        scene.isGuiMapStyle = false;
        list.reference = "270";
        list.name = "Bathroom lights";
        list.icons = {SheetCell("sheet-w110", 0, 2, 1)};
        form.reference = "275";
        form.name = "Bath routine";
        form.title = "Bath routine";
        form.button1Title = "Start";
        form.button3Title = "Cancel";
        form.icons = {SheetCell("sheet-w110", 1, 2, 1)};
        const char* lights[] = {"Mirror light", "Shower light", "Night light"};
        // The lights take the references 271, 272 and 273. They must be the first nodes added,
        // because the next loop addresses them as nodes[0] to nodes[2] and casts them to switches.
        for (int i = 0; i < 3; ++i) {
            SG::Switch& light = Lamp(std::to_string(271 + i), lights[i]);
            list.AddComponent(&light);
        }
        // every light has answered (the shower light is on), so no row waits at rest
        for (int i = 0; i < 3; ++i) ServerSwitch(static_cast<SG::Switch&>(*nodes[i]), i == 1 ? 1 : 0);
        SG::Switch& towel = Add<SG::Switch>("276", "Towel heater", 0);
        // Both slots hold the same cell, so the towel heater's picture is the same for off and on.
        towel.icons = {SheetCell("sheet-devices", 9, 8, 4), SheetCell("sheet-devices", 9, 8, 4)};
        ServerSwitch(towel, 0);
        SG::Scenario& bath = Add<SG::Scenario>("277", "Warm bath", 0);
        bath.icons = {SheetCell("sheet-devices", 23, 8, 4)};
        // The answer carries the number of the node's own reference, 277, and the value 0.
        bath.SetValue(scene_test::MakeFrame(277, Scope::Response, std::uint8_t{0}));
        // The form holds plain pointers; the objects stay owned by nodes.
        form.components = {&towel, &bath};

        listRow = vnFactory::CreateRowListView(list.name).get();
        formRow = vnFactory::CreateFormRow(form.name).get();
        ASSERT_NE(nullptr, listRow);
        ASSERT_NE(nullptr, formRow);
        listRow->SetIcon(vnSceneIcons::Doubled(list, 0, &resources));
        formRow->SetIcon(vnSceneIcons::Doubled(form, 0, &resources));
        const float R = RowH();
        // y is the running height of the next row. The first row goes to top - 0.1 and the second
        // to top - 0.12 - R, since each placement moves y down by one row height and a gap of
        // 0.02.
        float y = top - 0.1f;
        // The lambda captures y by reference, so the order of the calls is the order of the rows
        // from top to bottom. The label is set before Update so that the refresh already sees it.
        auto place = [&](kplIGui3dBaseController& r, kplGui3dTavRowProController* base, const std::string& text) {
            Place(*r.item(), left + 0.05f, y, view.x - 0.1f, R);
            base->set_label(text);
            r.Update();
            y -= R + 0.02f;
        };
        place(*listRow, listRow->baseItemRow(), list.name);
        place(*formRow, formRow->baseItemRow(), form.name);
        // The controllers come last: they are given the rows after these have their icon, place
        // and label, and the nodes after these have their values.
        listController = std::make_unique<listViewMVController>(&list, &tav, listRow, &resources,
                                                                SheetCell("sheet-w110", 0, 2, 1), nullptr);
        formController = std::make_unique<formMVController>(&form, &tav, formRow, &resources, nullptr);
        Frames(2);
    }
    void TearDown() override {
        // The order matters: both controllers are destroyed while their rows and nodes still
        // exist, two frames run, and only then are the controllers released and the nodes freed.
        // The null checks cover a SetUp that ended early, also through a failed assertion.
        if (listController) listController->Destroy();
        if (formController) formController->Destroy();
        Frames(2);
        listController.reset();
        formController.reset();
        nodes.clear();
        if (m_started) vnFactoryCreators::Uninstall();
        CommandRowFixture::TearDown();
    }
    // Creates a node in the scene and hands its ownership to nodes. The returned reference stays
    // valid when the vector grows, because only the owning pointers move, not the objects on the
    // heap.
    template <class Kind>
    Kind& Add(const std::string& reference, const std::string& name, int) {
        auto node = std::make_unique<Kind>(&scene);
        node->Init();
        node->reference = reference;
        node->name = name;
        // Taken before the move, which leaves node null.
        Kind& out = *node;
        nodes.push_back(std::move(node));
        return out;
    }
    SG::Switch& Lamp(const std::string& reference, const std::string& name) {
        SG::Switch& lamp = Add<SG::Switch>(reference, name, 0);
        lamp.icons = {SheetCell("sheet-devices", 0, 8, 4), SheetCell("sheet-devices", 1, 8, 4)};
        return lamp;
    }
    // Plays the server's answer to a switch. The frame's number is parsed from the reference,
    // "272" giving 272, so the reference must be numeric; std::stoul throws otherwise.
    static void ServerSwitch(SG::Switch& node, std::uint8_t value) {
        node.SetValue(
            scene_test::MakeFrame(static_cast<std::uint32_t>(std::stoul(node.reference)), Scope::Response, value));
    }

    // Declared before list, form and nodes, which are built with its address; members are
    // destroyed in reverse order, so the scene outlives them.
    SG::Scene scene;
    SG::ListView list{&scene};
    SG::Form form{&scene};
    std::vector<std::unique_ptr<SG::Base>> nodes;
    kpl::Stage::ResourcesManager resources;
    tavtest::RecordingTavClientController tav;
    kplIGui3dTavRowListViewProController* listRow = nullptr;
    kplIGui3dTavRowFormProController* formRow = nullptr;
    std::unique_ptr<listViewMVController> listController;
    std::unique_ptr<formMVController> formController;
};

} // namespace

TEST_P(ScreenshotContainerControllersTest, TheListViewAndFormRows) {
    if (!m_started) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Check(Name("container_rows"));
}

TEST_P(ScreenshotContainerControllersTest, TheListViewPopUpWithThreeLights) {
    if (!m_started) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    listController->Open();
    // The pop-up is not assumed to exist right after Open. The condition tests the pointer before
    // asking for its list, and a timeout prints the looks that were still waiting.
    ASSERT_TRUE(FramesUntilSettled([&] {
        kplIGui3dTavPopUpProController* popUp = listController->popUp();
        return popUp && popUp->list();
    })) << ::testing::PrintToString(toolkit_test::ShownWaitingLooks());
    Check(Name("list_view_pop_up"));
}

TEST_P(ScreenshotContainerControllersTest, TheFormPopUpWithItsButtons) {
    if (!m_started) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    formController->Open();
    ASSERT_TRUE(FramesUntilSettled([&] {
        kplIGui3dTavPopUpProController* popUp = formController->popUp();
        return popUp && popUp->list();
    })) << ::testing::PrintToString(toolkit_test::ShownWaitingLooks());
    Check(Name("form_pop_up"));
}

// Runs every test above once per entry of kSizes, with SizeName giving the suffix of the test's
// name.
INSTANTIATE_TEST_SUITE_P(Screenshot, ScreenshotContainerControllersTest, ::testing::ValuesIn(kSizes), SizeName);
