// The app's widget factory on a started GUI system with the real skin: the size classes
// with their row text on an app area of 6 and a row height of 1 (and 0.7 of it), the
// pop-up slightly in front and aligned by the app alignment of the moment, the resize
// handle, the null-object errors of an unstarted GUI system and of an empty slot, and
// the toolkit hooks the factory fills.
#include "tests/widgets/WidgetsTestSupport.h"

#include "app/factory/vnFactoryComponent.h"
#include "app/factory/vnFactoryCreators.h"
#include "app/factory/vnFactoryFrame.h"
#include "core/kplException.h"
#include "core/storage/Setting.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/video/DeviceCamera.h"
#include "platform/Paths.h"
#include "services/kplIGui3dTavIPCameraProController.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/kplGui3dMeshOctahedron.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dFloatMenuProController.h"
#include "toolkit/core/kplIGui3dImage360ProController.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dNumericPadProController.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dPerspectiveCameraProController.h"
#include "toolkit/core/kplIGui3dResizeProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTabProController.h"
#include "toolkit/panels/kplGui3dAppCreators.h"
#include "toolkit/panels/kplGui3dButtonPro.h"
#include "toolkit/panels/kplGui3dFloatMenuPro.h"
#include "toolkit/panels/kplIGui3dNotificationItemProController.h"
#include "toolkit/panels/kplIGui3dPasswordMessageBoxProController.h"
#include "toolkit/panels/kplIGui3dTavButtonMatrixProController.h"
#include "toolkit/panels/kplIGui3dTavButtonPresetProController.h"
#include "toolkit/panels/kplIGui3dTavCheckBoxSquareProController.h"
#include "toolkit/panels/kplIGui3dTavCustomButtonProController.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "toolkit/time/kplIGui3dTimePickerProController.h"
#include "toolkit/video/kplIGui3dCameraSnapshotProController.h"
#include "widgets/media/kplIGui3dTavSlideshowProController.h"
#include "widgets/rows/kplIGui3dTavCustomRowProController.h"
#include "widgets/rows/kplIGui3dTavRowBarGraphProController.h"
#include "widgets/rows/kplIGui3dTavRowBrowserProController.h"
#include "widgets/rows/kplIGui3dTavRowChartProController.h"
#include "widgets/rows/kplIGui3dTavRowCheckInProController.h"
#include "widgets/rows/kplIGui3dTavRowClimaProController.h"
#include "widgets/rows/kplIGui3dTavRowFormProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorTextProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoProController.h"
#include "widgets/rows/kplIGui3dTavRowListViewProController.h"
#include "widgets/rows/kplIGui3dTavRowLockProController.h"
#include "widgets/rows/kplIGui3dTavRowMapTemplateProController.h"
#include "widgets/rows/kplIGui3dTavRowPinPadProController.h"
#include "widgets/rows/kplIGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowPulseProController.h"
#include "widgets/rows/kplIGui3dTavRowRadiusButtonProController.h"
#include "widgets/rows/kplIGui3dTavRowRemoteControlProController.h"
#include "widgets/rows/kplIGui3dTavRowRemoteScenarioProController.h"
#include "widgets/rows/kplIGui3dTavRowScenarioProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"
#include "widgets/rows/kplIGui3dTavRowTimerEditorProController.h"
#include "widgets/rows/kplIGui3dTavRowUserProController.h"
#include "widgets/rows/kplIGui3dTavRowWeekTimerCalendarProController.h"
#include "widgets/values/kplIGui3dTavRowSliderProController.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace widgets_test;
using engine::Vector3;

namespace {

// Checks the three components one by one. The tolerance can be tightened by the caller: the pop-up
// test passes 1e-6 to show that a widget has not moved at all.
void ExpectNear(const Vector3& expected, const Vector3& actual, float tolerance = 1e-4f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

// Only fills the factory's slots. Starting the GUI system and choosing metrics is left to each
// test, because some of them need the state before the start or a start-up of their own.
class FactoryCreatorsTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        vnFactoryCreators::Install();
    }
    void TearDown() override {
        // The slots are shared by the whole process, so they are emptied even when the test has
        // done so itself.
        vnFactoryCreators::Uninstall();
        WidgetsTest::TearDown();
    }
    // An app area of `width` and a row height of `row` (through the row scale).
    static void Metrics(float width, float row) {
        // Resets the factor so that the next line reads the unscaled row height. With an unscaled
        // height of 0.8 and a wanted row of 0.7 the factor becomes 0.875. Without the reset, a
        // second call would build on the factor of the first.
        vnUtility::set_scaleFactor(1);
        const float unscaled = vnUtility::CalculateHeightRow(0);
        vnUtility::set_scaleFactor(row / unscaled);
        vnScreen::SetAppWidth(width, false);
        // The height is fixed at 8 on every call, so a test that wants another one has to set it
        // after calling this.
        vnScreen::SetAppHeight(8, false);
    }
    // Counts scene objects by exact name across the whole world. Objects already marked for
    // destruction are still in the list until a frame runs, so they are left out.
    static int ObjectsNamed(engine::World& w, const std::string& name) {
        int n = 0;
        for (engine::SceneObject* o : w.objects())
            if (o->name() == name && !o->isDestroyRequested()) ++n;
        return n;
    }
};

struct Made {
    kplIGui3dBaseController* widget;
    std::string expectedName;
};

// Makes one widget of each size class at two row heights and checks that row-based sizes follow
// the row while those taken from the app area stay put.
TEST_F(FactoryCreatorsTest, SizeClassesFollowTheRowHeightAndTheAppArea) {
    StartPanels();
    // One table row per creator. The sizes are written for a row of 1, and the loop below converts
    // them for the row height in force.
    struct Case {
        const char* name;
        std::function<kplIGui3dBaseController*()> create;
        // size and row text for R = 1 and W = 6, H = 8; font 0: no text set-up checked
        Vector3 size;
        float font;
        const char* objectName;
        // text offset in row heights after the refresh: the factory's 0.25 R stays on a
        // widget that leaves its label's offset alone; a row built on the base row
        // (switch, bar graph) places its label 0.4 R in when it is refreshed, the room
        // its arrow and timer icon take
        float offset = 0.25f;
    };
    // The creators are wrapped in lambdas so that nothing is made until the loop has set the
    // metrics; a widget takes its size from the metrics at the moment of its creation.
    const std::vector<Case> cases = {
        {"row", [] { return vnFactory::CreateSwitch("switch").get(); }, {5.25f, 1, 0}, 0.3f, "switch", 0.4f},

        {"double row", [] { return vnFactory::CreateBarGraphRow("bars").get(); }, {5.25f, 2, 0}, 0.3f, "bars", 0.4f},
        {"full-width row with row text",
         [] { return vnFactory::CreateCustomRow("form").get(); },
         {6, 1, 0},
         0.3f,
         "form"},
        {"full-width row, not aligned",
         [] { return vnFactory::CreateButtonMatrix().get(); },
         {6, 1, 0},
         0,
         "kpl.Stage.Object"},
        {"app area", [] { return vnFactory::CreatePasswordMessageBox("password").get(); }, {6, 8, 0}, 0, "password"},
        {"app area (check box)", [] { return vnFactory::CreateCheckBoxSquare("check").get(); }, {6, 8, 0}, 0, "check"},
        {"app area (time picker)",
         [] { return vnFactory::CreateTimePicker("_timePicker"); },
         {6, 8, 0},
         0,
         "_timePicker"},
        {"row square", [] { return vnFactory::CreateButtonPreset().get(); }, {1, 1, 0}, 0, "TavPresetButton"},
        {"camera tile", [] { return vnFactory::CreateIPCamera("gate").get(); }, {5, 5, 0}, 0, "gate"},
        {"half the app area", [] { return vnFactory::CreateNotificationItem("card").get(); }, {3, 4, 0}, 0.3f, "card"},
    };
    // The second height tells a size that follows the row from one that is constant, which a row
    // of 1 alone could not do.
    for (const float row : {1.0f, 0.7f}) {
        Metrics(6, row);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at row height " + std::to_string(row));
            kplIGui3dBaseController* w = c.create();
            ASSERT_NE(nullptr, w);
            ASSERT_NE(nullptr, w->item());
            Vector3 expected = c.size;
            // the row dimensions follow R: heights of row classes, a row's width W - 0.75 R
            if (c.size.y == 1 || c.size.y == 2) expected.y = c.size.y * row;
            // The table's numbers double as class marks here: a width of 5.25 means a row, a width
            // of 1 a square. They are exact in binary, so == is reliable. At a row of 0.7 a row
            // becomes 6 - 0.525 = 5.475 wide and a camera tile (5.3, 3.5). A new case that happens
            // to use one of these numbers is converted as well.
            if (c.size.x == 5.25f) expected.x = 6 - 0.75f * row;
            if (c.size.x == 1) expected.x = row;
            // a camera tile: (W - R, 5 R)
            if (c.size == Vector3(5, 5, 0)) expected = {6 - row, 5 * row, 0};
            ExpectNear(expected, w->item()->size());
            EXPECT_EQ(kpl::Stage::Gui::System::mainLayerID(), w->item()->layer());
            EXPECT_EQ(c.objectName, w->item()->name());
            // A font of 0 in the table means that neither font nor offset is looked at, and the
            // label is not touched for those widgets.
            if (c.font > 0) {
                EXPECT_NEAR(c.font * row, w->text()->fontSize(), 1e-5f);
                ExpectNear({c.offset * row, 0, 0}, w->text()->offset());
            }
            // Destruction is only requested here and takes effect in a later frame. The names are
            // reused at the second row height, so the old widgets must not linger; the frame after
            // the inner loop clears them.
            w->item()->gameObject()->Destroy();
        }
        Frames(1);
    }
}

// Covers the row creators that differ only in class, size class and name, so one table and one
// loop can check them together.
TEST_F(FactoryCreatorsTest, SceneRowCreatorsMakeTheirWidgetNamedInItsSizeClass) {
    StartPanels();
    // W = 6 and R = 0.7: a row is (6 - 0.7 + 0.175, 0.7), a full-width row (6, 0.7), a
    // row square (0.7, 0.7)
    Metrics(6, 0.7f);
    // A row keeps a margin beside it, a full-width row takes the app width, and a square is one
    // row high in both directions.
    enum class Class { Row, Full, Square };
    struct Case {
        const char* name;
        std::function<kplIGui3dBaseController*()> create;
        Class sizeClass;
        bool inFront;
    };
    const std::vector<Case> cases = {
        {"Pulse", [] { return vnFactory::CreatePulse("pulse").get(); }, Class::Row, false},
        {"Lock", [] { return vnFactory::CreateLock("lock").get(); }, Class::Row, false},
        {"InfoColor", [] { return vnFactory::CreateInfoColor("infocolor").get(); }, Class::Row, false},
        {"InfoColorText", [] { return vnFactory::CreateInfoColorText("infocolortext").get(); }, Class::Row, false},
        {"Browser", [] { return vnFactory::CreateBrowser("browser").get(); }, Class::Row, false},
        {"Scenario", [] { return vnFactory::CreateScenario("scenario").get(); }, Class::Row, false},
        {"RemoteScenario", [] { return vnFactory::CreateRemoteScenario("remotescenario").get(); }, Class::Row, false},
        {"RowUser", [] { return vnFactory::CreateRowUser("rowuser").get(); }, Class::Row, false},
        {"RowClima", [] { return vnFactory::CreateRowClima("rowclima").get(); }, Class::Row, false},
        {"RowCheckIn", [] { return vnFactory::CreateRowCheckIn("rowcheckin").get(); }, Class::Row, false},
        {"RowListView", [] { return vnFactory::CreateRowListView("rowlistview").get(); }, Class::Row, false},
        {"RadiusButton", [] { return vnFactory::CreateRadiusButton("radiusbutton").get(); }, Class::Row, false},
        {"RemoteControlRow", [] { return vnFactory::CreateRemoteControlRow("remotecontrolrow").get(); }, Class::Row,
         false},
        {"WeekTimerCalendarRow", [] { return vnFactory::CreateWeekTimerCalendarRow("weektimercalendarrow").get(); },
         Class::Row, false},
        {"ChartRow", [] { return vnFactory::CreateChartRow("chartrow").get(); }, Class::Row, true},
        {"FormRow", [] { return vnFactory::CreateFormRow("formrow").get(); }, Class::Row, true},
        {"TimerEditorRow", [] { return vnFactory::CreateTimerEditorRow("timereditorrow").get(); }, Class::Row, true},
        {"Info", [] { return vnFactory::CreateInfo("info").get(); }, Class::Full, false},
        {"Row", [] { return vnFactory::CreateRow("row").get(); }, Class::Full, false},
        {"RowMapTemplate", [] { return vnFactory::CreateRowMapTemplate("rowmaptemplate").get(); }, Class::Square,
         false},
        {"PinPadRow", [] { return vnFactory::CreatePinPadRow("pinpadrow").get(); }, Class::Square, false},
    };
    // A failing ASSERT ends the whole test, not just this case; the trace then says which creator
    // was at work.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kplIGui3dBaseController* w = c.create();
        ASSERT_NE(nullptr, w);
        ASSERT_NE(nullptr, w->item());
        // The row width is 6 - 0.75 x 0.7 = 5.475, the same as 6 - 0.7 + 0.175.
        const Vector3 size = c.sizeClass == Class::Row    ? Vector3{5.475f, 0.7f, 0}
                             : c.sizeClass == Class::Full ? Vector3{6, 0.7f, 0}
                                                          : Vector3{0.7f, 0.7f, 0};
        ExpectNear(size, w->item()->size());
        EXPECT_EQ(kpl::Stage::Gui::System::mainLayerID(), w->item()->layer());
        // The expected name is the case label in lower case, so "RemoteControlRow" has to be
        // created as "remotecontrolrow". A new case must keep the label and the name passed to the
        // creator in step. The cast to unsigned char is needed because tolower is undefined for
        // negative values.
        std::string expectedName = c.name;
        for (char& ch : expectedName) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_EQ(expectedName, w->item()->name());
        // Only the rows marked as standing in front have their depth checked; for the others
        // nothing is said about z.
        if (c.inFront) {
            EXPECT_NEAR(-0.001f, w->item()->transform()->localPosition().z, 1e-6f);
        }
        w->item()->gameObject()->Destroy();
    }
    Frames(1);
}

TEST_F(FactoryCreatorsTest, TheSlideshowCoversTheAppAreaOnTheMainLayerWithoutArrowsOrStrip) {
    StartPanels();
    Metrics(6, 0.7f);
    kplIGui3dTavSlideshowProController* show = vnFactory::CreateSlideshow("_songsSlideshow").get();
    ASSERT_NE(nullptr, show);
    EXPECT_EQ("_songsSlideshow", show->item()->name());
    EXPECT_EQ(kpl::Stage::Gui::System::mainLayerID(), show->item()->layer());
    // The size is compared with the current app area itself, 6 x 8 after the metrics above.
    ExpectNear(Vector3{vnScreen::AppWidth(), vnScreen::AppHeight(), 0}, show->item()->size());
    EXPECT_FALSE(show->isArrowEnabled());
    EXPECT_FALSE(show->isTabsEnabled());
    // An id of -1 is what the slideshow reports while no slide has been chosen.
    EXPECT_EQ(-1, show->currentID());
    show->item()->gameObject()->Destroy();
    Frames(1);
}

// Makes two pop-ups under different alignment modes and checks that each follows the mode in force
// at its creation, and that changing the mode later does not move the first.
TEST_F(FactoryCreatorsTest, PopUpKeepsTheAlignmentOfItsMomentAndStandsSlightlyInFront) {
    StartPanels();
    // an app area smaller than the view, so that the two alignments differ
    Metrics(1, 1);
    // Must come after the metrics, which set the height to 8. At 1 x 1 the area leaves room in the
    // view, without which centre and top would coincide.
    vnScreen::SetAppHeight(1, false);
    vnScreen::set_AlignmentMode(kplAlignUtility::EMode::Center);
    kplIGui3dTavPopUpProController* centred = vnFactory::CreatePopUp().get();
    ASSERT_NE(nullptr, centred);
    // Copied now, because the widget is realigned further down and this is the place it has to
    // return to.
    const Vector3 centredAt = centred->item()->transform()->localPosition();
    EXPECT_NEAR(-0.001f, centredAt.z, 1e-6f);
    ExpectNear({1, 1, 0}, centred->item()->size());

    // The same alignment without the step in front gives the same x and y.
    centred->item()->AlignToScreen(kplAlignUtility::EMode::Center);
    const Vector3 aligned = centred->item()->transform()->localPosition();
    EXPECT_NEAR(aligned.x, centredAt.x, 1e-5f);
    EXPECT_NEAR(aligned.y, centredAt.y, 1e-5f);
    // Realigning was only a probe. Its position is put back, since the last comparison with this
    // value allows a deviation of just 1e-6.
    centred->item()->transform()->set_localPosition(centredAt);

    vnScreen::set_AlignmentMode(kplAlignUtility::EMode::TopCenter);
    kplIGui3dTavPopUpProController* top = vnFactory::CreatePopUp().get();
    ASSERT_NE(nullptr, top);
    const float viewTop = kpl::Stage::Gui::System::mainCamera()->worldViewMax().y;
    // The item's position is its upper edge, so under the top alignment its y equals the top of
    // the view.
    EXPECT_NEAR(viewTop, top->item()->transform()->position().y, 1e-4f);
    // Both modes centre horizontally, so x must agree between the two pop-ups.
    EXPECT_NEAR(centredAt.x, top->item()->transform()->localPosition().x, 1e-5f);
    // In a view of height h, a centred area one unit high starts (h - 1) / 2 below the top. The
    // margin of 0.2 makes sure the modes really gave different places.
    EXPECT_GT(top->item()->transform()->position().y, centred->item()->transform()->position().y + 0.2f);
    // the pop-up made before keeps its place
    ExpectNear(centredAt, centred->item()->transform()->localPosition(), 1e-6f);
    // the check box is app-aligned as well, and keeps the text metrics it made itself
    vnScreen::SetAppHeight(0.5f, false);
    kplIGui3dTavCheckBoxSquareProController* check = vnFactory::CreateCheckBoxSquare("check").get();
    ASSERT_NE(nullptr, check);
    const kplIGui3dItem& checkItem = *check->item();
    // The top alignment set for the second pop-up is still in force, so the check box has to touch
    // the same edge.
    EXPECT_NEAR(viewTop, checkItem.transform()->position().y, 1e-4f);
    ExpectNear({1, 0.5f, 0}, checkItem.size());
    // The label may be absent. If there is one, its x offset must differ from 0.25, the value the
    // factory's row text set-up would give at a row of 1.
    if (const kplIGui3dMeshText* text = check->text()) {
        EXPECT_NE(0.25f, text->offset().x);
    }
}

// Attaches a handle to a widget of known place and size, then moves the handle and runs its drag
// callback by hand, with no pointer input involved.
TEST_F(FactoryCreatorsTest, ResizeHandleSitsOnTheBottomRightCornerAndResizesByDrag) {
    StartPanels();
    Metrics(6, 1);
    kplIGui3dBaseController* widget = vnFactory::CreateCustomRow("resized").get();
    ASSERT_NE(nullptr, widget);
    // Size and place are set before the handle is attached, because the handle takes its own place
    // from them.
    widget->item()->set_size({3, 1, 0});
    widget->item()->transform()->set_position({1, 2, 0});
    kplIGui3dResizeProController* handle = vnFactory::attactToResize(widget);
    ASSERT_NE(nullptr, handle);
    ExpectNear({0.1f, 0.1f, 0}, handle->item()->size());
    const Vector3 at = handle->item()->transform()->position();
    // Items are placed by their top left corner: from (1, 2) with a size of 3 x 1, the right edge
    // is at 1 + 3 = 4 and the bottom edge at 2 - 1 = 1.
    EXPECT_NEAR(4, at.x, 1e-5f);
    EXPECT_NEAR(1, at.y, 1e-5f);

    handle->item()->set_isDraggable(false);
    // The handle is moved directly to the corner that a drag would have reached. The callback gets
    // null as its argument, so the new size has to come from where the handle stands.
    handle->item()->transform()->set_position({5, 0, 0});
    handle->item()->selectionCallbacks()->onDragCallback()(nullptr);
    // From the widget's corner (1, 2) to the handle at (5, 0) the width is 5 - 1 = 4 and the
    // height 2 - 0 = 2.
    ExpectNear({4, 2, 0}, widget->item()->size());

    EXPECT_THROW(vnFactory::attactToResize(nullptr), kpl::kplException);
}

TEST_F(FactoryCreatorsTest, SampleMatrixIsASixByTwoGridTopLeftWithAResizeHandle) {
    StartPanels();
    Metrics(6, 1);
    kplIGui3dTavButtonMatrixProController* matrix = vnFactoryCreators::CreateButtonMatrixTest().get();
    ASSERT_NE(nullptr, matrix);
    engine::SceneObject* obj = matrix->item()->gameObject();
    EXPECT_EQ("kpl.Stage.ButtonMatrix", obj->name());
    // Without a parent the matrix's own position is a world position, which the comparison with
    // the view's corner below relies on.
    EXPECT_EQ(nullptr, obj->transform().parent());
    EXPECT_EQ(kpl::Stage::Gui::System::mainLayerID(), matrix->item()->layer());
    // Six columns by two rows make twelve cells.
    EXPECT_EQ(12, matrix->count());
    const kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
    const Vector3 at = matrix->item()->transform()->position();
    EXPECT_NEAR(camera->worldViewMin().x, at.x, 1e-4f);
    EXPECT_NEAR(camera->worldViewMax().y, at.y, 1e-4f);
    // The routine returns only the matrix, so the handle it also makes is found by its name in the
    // world. Exactly one is expected.
    EXPECT_EQ(1, ObjectsNamed(*world, "kpl.Stage.Resize"));
}

TEST_F(FactoryCreatorsTest, The360ImageSurroundsThePerspectiveCameraOnItsLayer) {
    StartPanels();
    Metrics(6, 1);
    // The returned view is reached through its mesh, an octahedron that is subdivided towards a
    // sphere; layer and place are read from the object carrying that mesh.
    kplIGui3dImage360ProController* view = vnFactoryCreators::Create360Image().get();
    ASSERT_NE(nullptr, view);
    kplGui3dMeshOctahedron* sphere = view->mesh();
    ASSERT_NE(nullptr, sphere);
    EXPECT_FLOAT_EQ(-20, sphere->radius());
    EXPECT_EQ(6, sphere->subdivisions());
    engine::SceneObject* obj = sphere->gameObject();
    EXPECT_EQ(kpl::Stage::Gui::System::perspectiveLayerID(), obj->layer());
    kplIGui3dPerspectiveCameraProController* perspective = kpl::Stage::Gui::System::perspectiveCamera();
    ASSERT_NE(nullptr, perspective);
    ASSERT_NE(nullptr, perspective->camera());
    // Sharing the camera's position puts the camera in the middle of the sphere, so the image is
    // equally far away in each direction.
    ExpectNear(perspective->camera()->sceneObject()->transform().position(), obj->transform().position());
}

// Runs the tab, numeric pad and image routines one after another in the same world and calls their
// callbacks directly, as input or a screen change would.
TEST_F(FactoryCreatorsTest, TheDeveloperRoutinesMakeTheirWidgets) {
    StartPanels();
    Metrics(6, 1);
    // Has to exist before the first routine runs, since the message about the current tab is
    // logged during its creation.
    tavtest::LogCapture log;
    // The midpoint of two opposite corners of the view, worked out once and used for the numeric
    // pad below.
    const Vector3 centre = [] {
        const kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
        return (camera->worldViewMin() + camera->worldViewMax()) * 0.5f;
    }();

    // The tab carousel: three tabs, the 3 asked for clamped to the last (and logged), and
    // two page buttons that take the carousel's slot record.
    kplIGui3dTabProController* tab = vnFactoryCreators::create_tab().get();
    ASSERT_NE(nullptr, tab);
    EXPECT_EQ(kplGui3dTabProControllerEMode::Rotate, tab->mode());
    EXPECT_EQ(3, tab->tabsCount());
    // Ids count from 0, so the last of three tabs is 2, which is where the requested 3 ends up.
    EXPECT_EQ(2, tab->currentID());
    EXPECT_EQ(1u, log.Count("Current Tab: 2"));
    ExpectNear({6, 0.5f, 0}, tab->item()->size());
    // The page buttons are not returned by the routine, so they are looked for among the
    // carousel's children. A child without a button component or without a controller is passed
    // over, and only buttons of exactly the visible size count as pages. They are kept in child
    // order, which the slot checks below depend on.
    std::vector<kplIGui3dButtonProController*> pages;
    engine::Transform* carousel = tab->item()->transform();
    for (std::size_t i = 0; i < carousel->childCount(); ++i)
        if (auto* shell = carousel->GetChild(i)->sceneObject().GetComponent<kplGui3dButtonPro>())
            if (kplIGui3dButtonProController* page = shell->kplController();
                page && page->item()->size() == tab->visibleSize())
                pages.push_back(page);
    ASSERT_EQ(2u, pages.size());
    // The four arrays run in parallel: entry i of each describes the slot of page i. Page 0 gets
    // index 1, delta 0.25 and position 0.5; page 1 gets index -1, delta 1 and position 2.
    const std::array<int, 2> indices{1, -1};
    const std::array<float, 2> deltas{0.25f, 1};
    const std::array<float, 2> positions{0.5f, 2};
    const std::array<engine::Quaternion, 2> rotations{engine::Quaternion::Euler(0, 30, 0),
                                                      engine::Quaternion::identity()};
    tab->onInteractCallback()(tab, indices, deltas, positions, rotations);
    // Label and object name are both built from the index, so index 1 gives "C 1". The delta
    // arrives as the transparency and the position as the world x.
    EXPECT_EQ("C 1", pages[0]->label());
    EXPECT_EQ("C 1", pages[0]->item()->name());
    EXPECT_TRUE(pages[0]->item()->isActive());
    EXPECT_FLOAT_EQ(0.25f, pages[0]->item()->transparency());
    EXPECT_NEAR(0.5f, pages[0]->item()->transform()->position().x, 1e-4f);
    EXPECT_EQ("C -1", pages[1]->label());
    // An index of -1 stands for no tab, so the page is hidden although its delta is 1; its label
    // is still updated.
    EXPECT_FALSE(pages[1]->item()->isActive());

    // The numeric pad: 1 x 1 at the centre, each key logged.
    kplIGui3dNumericPadProController* pad = vnFactoryCreators::create_numeric_pad().get();
    ASSERT_NE(nullptr, pad);
    ExpectNear({1, 1, 0}, pad->item()->size());
    EXPECT_NEAR(centre.x, pad->item()->bounds().center().x, 1e-4f);
    EXPECT_NEAR(centre.y, pad->item()->bounds().center().y, 1e-4f);
    // Earlier steps have already written to the log, so the test compares the count before and
    // after instead of expecting a fixed number. The callback logs the pad's last number, which a
    // direct call leaves as it is.
    const std::size_t before = log.Count(std::to_string(pad->lastNumber()));
    pad->onNumberCallback()(pad);
    EXPECT_EQ(before + 1, log.Count(std::to_string(pad->lastNumber())));

    // The streamed-image stand-in: letter-boxed over the app area, and so again after a
    // screen change.
    kplIGui3dImageProController* image = vnFactoryCreators::TestStreamingRTSP().get();
    ASSERT_NE(nullptr, image);
    EXPECT_TRUE(image->letterBox());
    ExpectNear({6, 8, 0}, image->item()->size());
    // Changing the metrics alone is not enough: the image takes its new size when the screen
    // callback runs, which the next line does by hand.
    Metrics(5, 1);
    image->item()->onScreenChangedCallback()(5, 8);
    ExpectNear({5, 8, 0}, image->item()->size());
}

// Checks the whole life of the component: adding it starts the GUI system and fills the slots, and
// destroying its object ends the system again. The settings go to a temporary folder.
TEST_F(FactoryCreatorsTest, FactoryComponentBootsTheGuiSystemAndEndsItWithItsObject) {
    // A random number in the name keeps runs that happen at the same time out of each other's
    // folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tav-factory-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    // Must be set before the component is added, because the settings file checked at the end is
    // written under this folder.
    platform::SetUserDataDir(dir);
    // Empties the slots that the fixture filled; otherwise the custom row created below would
    // prove nothing about the component's own start-up.
    vnFactoryCreators::Uninstall();
    engine::SceneObject* obj = world->CreateObject("vnFactory");
    // The boot happens inside AddComponent, so its results can be read straight away without
    // running a frame. The pointer is valid only as long as the object is.
    const auto* factory = obj->AddComponent<vnFactoryComponent>();
    EXPECT_TRUE(factory->booted());
    ASSERT_NE(nullptr, kpl::Stage::Gui::System::transform());
    EXPECT_EQ(vnFactoryComponent::kEffects, kpl::Stage::Gui::System::fields().m_fxMask);
    EXPECT_FLOAT_EQ(0.7f, vnUtility::scaleFactor());
    // the boot filled the factory's slots
    EXPECT_NE(nullptr, vnFactory::CreateCustomRow("booted").get());
    // The component goes with its object, but only when the next frame carries out the request.
    // Not until then is the GUI system's transform null.
    obj->Destroy();
    Frames(1);
    EXPECT_EQ(nullptr, kpl::Stage::Gui::System::transform());
    EXPECT_TRUE(std::filesystem::exists(dir / "setting.ruvo"));
    // Both paths are cleared before the folder is deleted, so that later tests in the same process
    // do not go on using a place that no longer exists.
    kpl::Storage::Data::Setting::set_pathDb({});
    platform::SetUserDataDir({});
    std::filesystem::remove_all(dir);
}

// Covers two separate causes of the same error: no running GUI system with filled slots, and then
// a running system with empty slots.
TEST_F(FactoryCreatorsTest, CreatorsBeforeTheGuiSystemStartsThrowAndLeaveNoObject) {
    // The fixture has filled the slots but not started the system, so these calls reach real
    // creators and fail inside them. The lambdas drop the results, which lets creators of
    // different return types share one list.
    const std::vector<std::pair<const char*, std::function<void()>>> creators = {
        {"CreateCustomRow", [] { vnFactory::CreateCustomRow("early"); }},
        {"CreatePopUp", [] { vnFactory::CreatePopUp(); }},
        {"CreateButtonPreset", [] { vnFactory::CreateButtonPreset(); }},
        {"CreateNotificationViewer", [] { vnFactory::CreateNotificationViewer("early"); }},
        {"CreateCursor", [] { vnFactoryCreators::CreateCursor(nullptr); }},
        {"CreateButtonMatrixTest", [] { vnFactoryCreators::CreateButtonMatrixTest(); }},
        {"Create360Image", [] { vnFactoryCreators::Create360Image(); }},
        {"create_tab", [] { vnFactoryCreators::create_tab(); }},
        {"create_numeric_pad", [] { vnFactoryCreators::create_numeric_pad(); }},
        {"create_days", [] { vnFactoryCreators::create_days(); }},
        {"TestStreamingRTSP", [] { vnFactoryCreators::TestStreamingRTSP(); }},
    };
    // Taken before the first attempt, as the world may hold objects that the fixture made.
    const std::size_t before = world->objects().size();
    for (const auto& [name, create] : creators) {
        SCOPED_TRACE(name);
        // Written as try and catch because the error number has to be checked as well as the type.
        // A creator that returns normally is reported by the failure line, and the loop goes on to
        // the next one.
        try {
            create();
            ADD_FAILURE() << "no error";
        } catch (const kpl::kplException& e) {
            EXPECT_EQ(kpl::EError::InvalidPointer, e.errorNumber());
        }
    }
    // No frame has run since the attempts, and the plain list also holds objects that are merely
    // marked for destruction. An equal count therefore means that a failed creator left nothing
    // behind, not even an object waiting to go.
    EXPECT_EQ(before, world->objects().size());
    EXPECT_EQ(0, ObjectsNamed(*world, "kpl.Stage.Object"));

    // An empty slot throws the same error, also once the GUI system runs.
    StartPanels();
    // The start-up may have filled slots again, so they are emptied after it and not before.
    vnFactoryCreators::Uninstall();
    try {
        vnFactory::CreateCustomRow("none");
        ADD_FAILURE() << "no error";
    } catch (const kpl::kplException& e) {
        EXPECT_EQ(kpl::EError::InvalidPointer, e.errorNumber());
    }
}

// Asks for widgets through the toolkit's own hooks instead of the factory, and recognises the
// factory's widgets by their sizes and names.
TEST_F(FactoryCreatorsTest, ToolkitHooksMakeTheFactorysWidgets) {
    StartPanels();
    // the widget tests' start-up put the toolkit tests' stand-ins in; the app's
    // start-up installs the factory's creators
    vnFactoryCreators::Install();
    Metrics(6, 1);
    // the panels' preset buttons and notification cards come from the factory
    kplIGui3dTavButtonPresetProController* preset = kplGui3dAppCreators::CreateButtonPreset().get();
    ASSERT_NE(nullptr, preset);
    // One row square at a row of 1. The card below is half of the 6 x 8 app area, 3 x 4.
    ExpectNear({1, 1, 0}, preset->item()->size());
    EXPECT_EQ("TavPresetButton", preset->item()->name());
    kplIGui3dNotificationItemProController* card = kplGui3dAppCreators::CreateNotificationItem("card").get();
    ASSERT_NE(nullptr, card);
    ExpectNear({3, 4, 0}, card->item()->size());

    // the shared caret as the GUI system's start-up asks for it
    const kpl::Stage::Factory::Widget caret = vnFactoryCreators::CreateCursor(kpl::Stage::Gui::System::transform());
    ASSERT_NE(nullptr, caret.controller);
    // The caret is as high as a row and 0.03 wide.
    ExpectNear({0.03f, 1, 0}, caret.controller->item()->size());
    EXPECT_EQ("_cursor", caret.controller->item()->name());

    // the camera snapshot view's buttons are the factory's custom buttons, the view
    // itself 1 x 1, centred and playing (on the test camera)
    kplIGui3dTavCustomButtonProController* button = kplGui3dAppCreators::CreateCustomButton("_button").get();
    ASSERT_NE(nullptr, button);
    ExpectNear({6, 1, 0}, button->item()->size());
    // The view starts playing while it is being created, so the test camera has to be on
    // beforehand. The switch is shared by the process and is turned off again right after, before
    // a failed check could leave the test early.
    engine::DeviceCamera::set_useFakeCamera(true);
    kplIGui3dCameraSnapshotProController* view = vnFactory::CreateCamerasnapshot().get();
    engine::DeviceCamera::set_useFakeCamera(false);
    ASSERT_NE(nullptr, view);
    ExpectNear({1, 1, 0}, view->item()->size());
    EXPECT_TRUE(view->isInPlay());
    EXPECT_EQ("kpl.Stage.CameraSnapshot", view->item()->gameObject()->name());
}

} // namespace

TEST_F(FactoryCreatorsTest, RadialMenuCoversTheAppAreaWithTheRowFontAndItsOwnTextOffset) {
    StartPanels();
    // the text offset a floating menu makes for itself
    kplControllerRef<kplIGui3dFloatMenuProController> plain = vnFactoryFrame::New<kplGui3dFloatMenuPro>("plain");
    // Copied before the menu is destroyed on the next line, as the label it is read from goes with
    // the menu.
    const Vector3 ownOffset = plain.get()->text()->offset();
    plain.get()->item()->gameObject()->Destroy();
    // Two row heights show that the font follows the row, 0.3 and then 0.21, while the text offset
    // stays what the menu chose for itself.
    for (const float row : {1.0f, 0.7f}) {
        SCOPED_TRACE("row height " + std::to_string(row));
        Metrics(6, row);
        // Menus are aligned by the mode in force when they are made, so it is set before the
        // creator is called.
        vnScreen::set_AlignmentMode(kplAlignUtility::EMode::TopCenter);
        kplIGui3dFloatMenuProController* menu = vnFactory::CreateRadialMenu("radial").get();
        ASSERT_NE(nullptr, menu);
        EXPECT_EQ("radial", menu->item()->name());
        ExpectNear({6, 8, 0}, menu->item()->size());
        EXPECT_EQ(kpl::Stage::Gui::System::mainLayerID(), menu->item()->layer());
        EXPECT_NEAR(kpl::Stage::Gui::System::mainCamera()->worldViewMax().y, menu->item()->transform()->position().y,
                    1e-4f);
        EXPECT_NEAR(0.3f * row, menu->text()->fontSize(), 1e-5f);
        ExpectNear(ownOffset, menu->text()->offset());
        // Each round makes a menu with the same name, so the old one is removed, frame included,
        // before the next.
        menu->item()->gameObject()->Destroy();
        Frames(1);
    }
    vnFactoryCreators::Uninstall();
    EXPECT_THROW(vnFactory::CreateRadialMenu("radial"), kpl::kplException);
}

// Goes through the finished list once and checks class, name, size, look and place of each row
// against its index.
TEST_F(FactoryCreatorsTest, ClassicPopUpListHoldsTenPulseTenLockAndTenSliderRowsInOrder) {
    StartPanels();
    Metrics(6, 0.7f);
    kplIGui3dTavPopUpProController* popUp = vnFactoryCreators::createPopUpListClassic().get();
    ASSERT_NE(nullptr, popUp);
    EXPECT_FALSE(popUp->oneItem());
    kplIGui3dListProController* list = popUp->list();
    ASSERT_NE(nullptr, list);
    EXPECT_TRUE(list->scrollable());
    EXPECT_FALSE(list->horizontal());
    const std::vector<kplIGui3dBaseController*> rows = list->children();
    ASSERT_EQ(30u, rows.size());
    const kplIGui3dSkinPro& skin = *kpl::Stage::Gui::System::skin();
    const float width = popUp->item()->size().x;
    // Starts at infinity so that the first row passes the "lower than the one before" check
    // without a special case.
    float lastTop = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        kplIGui3dBaseController* row = rows[i];
        // Integer division gives the block of ten: row 17 is in block 1, a lock row, and is named
        // "7", as the names start again at "0" in each block.
        const std::size_t group = i / 10;
        // Comparing the two truth values checks both directions: a row must have the class of its
        // block and must not have either of the other two.
        EXPECT_EQ(group == 0, dynamic_cast<kplIGui3dTavRowPulseProController*>(row) != nullptr);
        EXPECT_EQ(group == 1, dynamic_cast<kplIGui3dTavRowLockProController*>(row) != nullptr);
        EXPECT_EQ(group == 2, dynamic_cast<kplIGui3dTavRowSliderProController*>(row) != nullptr);
        EXPECT_EQ(std::to_string(i % 10), row->item()->name());
        // Rows in the list take the pop-up's full width, unlike a free-standing row, which would
        // be 5.475 wide here.
        ExpectNear({width, 0.7f, 0}, row->item()->size());
        // Colour and texture are compared exactly because both are taken over from the skin
        // without any calculation.
        EXPECT_EQ(skin.tavBackgroundColorB(), row->item()->mesh()->color());
        EXPECT_EQ(skin.tavBackgroundTexture(), row->item()->mesh()->texture());
        // stacked downwards in the order they were added
        const float top = row->item()->transform()->position().y;
        // y grows upwards, so each row must lie strictly below the one before; two rows at the
        // same height would fail as well.
        EXPECT_LT(top, lastTop);
        lastTop = top;
    }
}
