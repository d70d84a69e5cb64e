// The GUI system's start-up with the panels installed: the full-screen click regions
// are panel buttons, the GUI cameras show the skin's scene background over the whole
// view (also after the screen turns), the system's creators make the panel controls and
// the classic shared resources include the shared loader.
#include "tests/toolkit/PanelsTestSupport.h"

#include "tests/support/testing/LogCapture.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplIGui3dBarGraphProController.h"
#include "toolkit/core/kplIGui3dButtonMatrixProController.h"
#include "toolkit/core/kplIGui3dCanvasProController.h"
#include "toolkit/core/kplIGui3dColorProController.h"
#include "toolkit/core/kplIGui3dImage360ProController.h"
#include "toolkit/core/kplIGui3dLineBorderProController.h"
#include "toolkit/core/kplIGui3dLoaderProController.h"
#include "toolkit/core/kplIGui3dNumericPadProController.h"
#include "toolkit/core/kplIGui3dPerspectiveCameraProController.h"
#include "toolkit/core/kplIGui3dResizeProController.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "toolkit/panels/kplGui3dButtonMatrixProController.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dDeviceInputProController.h"
#include "toolkit/panels/kplGui3dImageProController.h"
#include "toolkit/panels/kplGui3dLineBorderProController.h"
#include "toolkit/panels/kplGui3dLoaderProController.h"
#include "toolkit/panels/kplGui3dMenuProController.h"
#include "toolkit/panels/kplGui3dMessageBoxProController.h"
#include "toolkit/panels/kplGui3dNumericPadProController.h"
#include "toolkit/panels/kplGui3dTavCursorProController.h"
#include "toolkit/panels/kplGui3dTextProController.h"
#include "toolkit/panels/kplGui3dTitleBarProController.h"
#include "toolkit/panels/kplGui3dWindowProController.h"

#include <functional>
#include <string>

using namespace toolkit_test;
using kpl::Stage::Gui::System;

namespace {

// Both helpers are static and work from the camera and control passed in, so a test can repeat the
// coverage check after each turn.
class PanelsStartupTest : public PanelsTest {
protected:
    // The screen rectangle (pixels from the bottom-left) the camera shows `bounds` in.
    static engine::Rect OnScreen(const engine::Camera& camera, const engine::Bounds& bounds) {
        // Two opposite corners are enough while the box appears upright on the screen; a box seen
        // tilted would need its other corners projected too.
        const engine::Vector3 a = camera.WorldToScreenPoint(bounds.min()), b = camera.WorldToScreenPoint(bounds.max());
        // The projected corners may come in either order, so the smaller coordinate is the origin
        // and the size is made positive: x values of 1080 and 0 give x 0 and width 1080.
        return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
    }
    // The caller states the expected view size in pixels, so the result does not rest on the size
    // the camera reports.
    static void ExpectCovers(const engine::Camera& camera, const kplIGui3dImageProController& background, int w,
                             int h) {
        // It measures the mesh of the letter-box image, not the control's own item, and treats its
        // bounds as world positions.
        const engine::Rect r = OnScreen(camera, background.letterBoxImage()->mesh()->bounds());
        // Half a pixel is allowed for rounding, and overshoot passes. In a view 1080 wide, edges
        // at -200 and 1280 pass, but a right edge at 1079 fails because it is below 1079.5.
        EXPECT_LE(r.x, 0.5f);
        EXPECT_LE(r.y, 0.5f);
        EXPECT_GE(r.x + r.width, w - 0.5f);
        EXPECT_GE(r.y + r.height, h - 0.5f);
    }
};

} // namespace

TEST_F(PanelsStartupTest, TheClickRegionsArePanelButtonsThatKeepTheirLook) {
    StartPanels();
    for (auto* region : {F().m_selectionEventRegion.get(), F().m_dropdownEventRegion.get()}) {
        auto* button = dynamic_cast<kplGui3dButtonProController*>(region);
        // An assert, not an expect, because the lines below dereference the cast's result; a
        // failure also skips the second region.
        ASSERT_NE(nullptr, button);
        EXPECT_EQ("", button->label());
        EXPECT_FLOAT_EQ(1, button->item()->transparency());
        // Taken by value before the update and the press, so the comparison at the end covers a
        // restyle by either of them.
        const engine::Color look = button->item()->mesh()->color();
        button->Update();
        // The handler is called directly with a null argument, so no scripted pointer or frame is
        // needed. A handler that reads its argument would have to accept null.
        button->item()->selectionCallbacks()->onDownCallback()(nullptr);
        EXPECT_EQ(look, button->item()->mesh()->color()); // the empty look handler
    }
}

TEST_F(PanelsStartupTest, TheMainCamerasBackgroundCoversTheViewAlsoAfterATurn) {
    StartPanels();
    auto* background = dynamic_cast<kplGui3dImageProController*>(System::mainCamera()->background());
    ASSERT_NE(nullptr, background);
    // Without this check the comparison below would also pass if the skin and the control both had
    // no picture.
    ASSERT_NE(nullptr, Skin().backgroundSceneTexture()); // the picture "backgrounds/bg_01" ships
    EXPECT_EQ(Skin().backgroundSceneTexture(), background->image());
    EXPECT_EQ(Skin().backgroundSceneColor(), background->imageColor());
    EXPECT_EQ(Skin().backgroundColor(), background->backgroundColor());
    EXPECT_EQ("", background->text()->text());
    ExpectCovers(MainCamera(), *background, 1080, 1920);
    // The same background pointer is used after each turn, so the control made at start-up has to
    // adapt in place.
    Turn(1920, 1080);
    ExpectCovers(MainCamera(), *background, 1920, 1080);
    // 1280 x 720 has the same 16:9 shape as 1920 x 1080, so this step changes the pixel count
    // alone.
    Turn(1280, 720);
    ExpectCovers(MainCamera(), *background, 1280, 720);

    // the perspective camera has one too
    auto* far = dynamic_cast<kplGui3dImageProController*>(System::perspectiveCamera()->background());
    // Coverage is measured for the main camera; here the picture is compared.
    ASSERT_NE(nullptr, far);
    EXPECT_EQ(Skin().backgroundSceneTexture(), far->image());
}

TEST_F(PanelsStartupTest, TheSharedCaretAndMessageBoxAreThePanelsOwn) {
    // The capture has to exist before StartPanels, or messages logged during start-up would be
    // missed and the two checks below would prove nothing.
    tavtest::LogCapture log;
    StartPanels();
    EXPECT_FALSE(log.Contains("caret creator")) << "the caret went missing";
    EXPECT_FALSE(log.Contains("no message box")) << "the message box went missing";

    auto* caret = dynamic_cast<kplGui3dTavCursorProController*>(System::sharedCursor());
    ASSERT_NE(nullptr, caret);
    const float row = 0.2f; // the row height without an app
    EXPECT_EQ("_sharedCursor", caret->item()->name());
    // With a row of 0.2 the caret is 0.006 wide and 0.2 high.
    EXPECT_EQ(engine::Vector3(0.03f * row, row, 0), caret->item()->size());
    EXPECT_FALSE(caret->item()->isActive());
    EXPECT_FALSE(caret->GetValue());
    EXPECT_FLOAT_EQ(-0.001f, caret->zHeight());

    // The box is fetched before the message is shown, so the checks that follow prove that
    // ShowMessageBox fills this existing box.
    auto* box = dynamic_cast<kplGui3dMessageBoxProController*>(F().m_messageBox.get());
    ASSERT_NE(nullptr, box);
    System::ShowMessageBox("Saved", kpl::EPriorityLevel::Level_Info);
    EXPECT_TRUE(box->item()->isActive());
    EXPECT_EQ("Saved", box->text()->text());
    // A width above zero shows that the text was laid out, not merely stored.
    EXPECT_GT(box->text()->textBounds().size().x, 0);
    // The label is an object of its own, so its layer is checked apart from the box's.
    EXPECT_EQ(27, box->text()->gameObject()->layer());
}

TEST_F(PanelsStartupTest, TheSystemsCreatorsMakeThePanelControls) {
    StartPanels();
    struct Row {
        const char* objectName;
        // The creators return different controller types; the common base pointer lets one loop
        // check them.
        std::function<kplIGui3dBaseController*()> create;
    };
    // The rows compare names and shared defaults, not the concrete class of each control.
    const Row rows[] = {
        {"kpl.Stage.Button", [] { return System::CreateButton(); }},
        {"kpl.Stage.Image", [] { return System::CreateImage(); }},
        {"kpl.Stage.LineBorder", [] { return System::CreateLineBorder(); }},
        {"kpl.Stage.Canvas", [] { return System::CreateCanvas(); }},
        {"kpl.Stage.BarGraph", [] { return System::CreateBarGraph(); }},
        {"kpl.Stage.Loader", [] { return System::CreateLoader(); }},
        {"kpl.Stage.Slider", [] { return System::CreateSlider(); }},
        {"kpl.Stage.ButtonMatrix", [] { return System::CreateButtonMatrix(); }},
        {"kpl.Stage.NumericPad", [] { return System::CreateNumbericPad(); }},
        {"kpl.Stage.Color", [] { return System::CreateColor(); }},
        {"kpl.Stage.Text", [] { return System::CreateText(); }},
        {"kpl.Stage.MessageBox", [] { return System::CreateMessageBox(); }},
        {"kpl.Stage.TitleBar", [] { return System::CreateTitleBar(); }},
        {"kpl.Stage.Window", [] { return System::CreateWindow(); }},
        {"kpl.Stage.Resize", [] { return System::CreateResize(); }},
    };
    for (const Row& r : rows) {
        // The rows share the same check lines, so the trace tells which creator failed.
        SCOPED_TRACE(r.objectName);
        kplIGui3dBaseController* c = r.create();
        ASSERT_NE(nullptr, c);
        ASSERT_NE(nullptr, c->item());
        EXPECT_EQ(r.objectName, c->item()->name());
        EXPECT_EQ(30, c->item()->layer());
        EXPECT_EQ(30, c->text()->gameObject()->layer()); // the label went with it
        EXPECT_EQ(System::transform(), c->item()->transform()->parent());
        EXPECT_EQ(engine::Vector3(1, 1, 0), c->item()->size());
    }
    // Kept out of the table because this control has no item, which the loop requires and
    // dereferences.
    kplIGui3dImage360ProController* sphere = System::CreateImage360();
    ASSERT_NE(nullptr, sphere);
    EXPECT_EQ(nullptr, sphere->item());
}

TEST_F(PanelsStartupTest, ClassicCreatorsAndTheSharedLoader) {
    StartPanels();
    // Runs after StartPanels and before the loader is read, so the lookup happens with the panels
    // installed and the shared resources built.
    kplGui3dSystem::BuildSharedResources();
    auto* loader = dynamic_cast<kplGui3dLoaderProController*>(kplGui3dSystem::sharedLoaderPro());
    ASSERT_NE(nullptr, loader);
    EXPECT_EQ("_sharedLoaderPro", loader->item()->name());
    EXPECT_FALSE(loader->item()->isActive());
    EXPECT_EQ(hostObject, loader->item()->gameObject()->parent());

    struct Row {
        const char* creator;
        const char* objectName;
        // A dynamic_cast needs its type at compile time, so each row brings its own test; a null
        // controller yields false.
        std::function<bool(kplIGui3dBaseController*)> isKind;
    };
    // Object names are written out because they do not follow one pattern: Create3dButtonPro gives
    // "kplGui3dButtonPro", but Create3dNumericPadPro gives "kplGui3dNumericPad", without the
    // ending.
    const Row rows[] = {
        {"Create3dButtonPro", "kplGui3dButtonPro",
         [](kplIGui3dBaseController* c) { return dynamic_cast<kplGui3dButtonProController*>(c) != nullptr; }},
        {"Create3dLineBorderPro", "kplGui3dLineBorderPro",
         [](kplIGui3dBaseController* c) { return dynamic_cast<kplGui3dLineBorderProController*>(c) != nullptr; }},
        {"Create3dLoaderPro", "kplGui3dLoaderPro",
         [](kplIGui3dBaseController* c) { return dynamic_cast<kplGui3dLoaderProController*>(c) != nullptr; }},
        {"Create3dButtonMatrixPro", "kplGui3dButtonMatrixPro",
         [](kplIGui3dBaseController* c) { return dynamic_cast<kplGui3dButtonMatrixProController*>(c) != nullptr; }},
        {"Create3dNumericPadPro", "kplGui3dNumericPad",
         [](kplIGui3dBaseController* c) { return dynamic_cast<kplGui3dNumericPadProController*>(c) != nullptr; }},
        {"Create3dMessageBoxPro", "kplGui3dMessageBoxPro",
         [](kplIGui3dBaseController* c) { return dynamic_cast<kplGui3dMessageBoxProController*>(c) != nullptr; }},
        {"Create3dTitleBarPro", "kplGui3dTitleBarPro",
         [](kplIGui3dBaseController* c) { return dynamic_cast<kplGui3dTitleBarProController*>(c) != nullptr; }},
        {"Create3dWindowPro", "kplGui3dWindowPro",
         [](kplIGui3dBaseController* c) { return dynamic_cast<kplGui3dWindowProController*>(c) != nullptr; }},
        {"Create3dMenuPro", "kplGui3dMenuPro",
         [](kplIGui3dBaseController* c) { return dynamic_cast<kplGui3dMenuProController*>(c) != nullptr; }},
        {"Create3dDeviceInputPro", "kplGui3dDeviceInputPro",
         [](kplIGui3dBaseController* c) { return dynamic_cast<kplGui3dDeviceInputProController*>(c) != nullptr; }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.creator);
        // The creator is chosen by a string, so a misspelt name shows up when the test runs, not
        // when it compiles.
        const kplGui3dSystem::Widget w = kplGui3dSystem::Create3d(r.creator);
        // This also guards the dereferences below, since a null controller fails it.
        ASSERT_TRUE(r.isKind(w.controller));
        EXPECT_EQ(r.objectName, w.controller->item()->name());
        // The expected layer is read from the classic system, whereas the test of the system's
        // creators expects a fixed 30.
        EXPECT_EQ(kplGui3dSystem::layerID(), w.controller->item()->layer());
    }
}
