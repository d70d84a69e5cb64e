// Headless screens of the notification viewer, the preset button matrix and the square
// check box on a started GUI system with the real Tav skin at 1080 x 1920, compared with
// their reviewed references: the viewer with three cards (one with the switch icon, two
// with the default icon) over the dimmed screen, a 6 x 2 matrix of coloured swatches
// with their shades, and a ticked check box with its caption.
#include "tests/toolkit/PanelsTestSupport.h"

#include "toolkit/core/HSBColor.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/panels/kplGui3dNotificationViewerPro.h"
#include "toolkit/panels/kplGui3dTavButtonMatrixPro.h"
#include "toolkit/panels/kplGui3dTavCheckBoxSquarePro.h"
#include "toolkit/panels/kplIGui3dTavButtonPresetProController.h"

using namespace toolkit_test;

namespace {

class ScreenshotNotificationTest : public PanelsScreenTest {
protected:
    void SetUp() override {
        PanelsScreenTest::SetUp();
        if (!StartScreen()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    }
};

} // namespace

TEST_F(ScreenshotNotificationTest, ViewerWithThreeCards) {
    auto& viewer = Make<kplGui3dNotificationViewerPro>("viewer");
    const engine::Vector3 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
    Place(*viewer.item(), -view.x / 2, view.y / 2, view.x, view.y);
    viewer.Update();
    const IconModel node = IconModel::SwitchOnIcon(), standard = IconModel::NotificationDefaultIcon();
    viewer.AddNotificationItem("Living room", "The lights were switched on at 18:30", &node);
    viewer.AddNotificationItem("Front door", "The front door has been open for ten minutes", &standard);
    viewer.AddNotificationItem("Heating", "The boiler reports low pressure", &standard);
    Check("panels_notification_viewer.png");
}

TEST_F(ScreenshotNotificationTest, PresetMatrixOfSwatches) {
    auto& matrix = Make<kplGui3dTavButtonMatrixPro>("matrix");
    matrix.CreateMatrix(6, 2);
    for (int i = 0; i < matrix.count(); ++i) {
        kplIGui3dTavButtonPresetProController* b = matrix.GetButton(i);
        b->onGfxStateCallback() += [](kplIGui3dTavButtonPresetProController*, auto) {};
        b->set_label("");
        b->item()->mesh()->set_texture(Skin().tavPresetTexture());
        b->item()->mesh()->set_color(HSBColor(i / 12.0f, 0.8f, 0.9f).ToColor());
    }
    Place(*matrix.item(), -0.5f, 0.2f, 1.0f, 0.34f);
    matrix.Update();
    CheckControl(*matrix.item(), "panels_preset_matrix.png");
}

TEST_F(ScreenshotNotificationTest, TickedCheckBoxWithCaption) {
    auto& box = Make<kplGui3dTavCheckBoxSquarePro>("box");
    Place(*box.item(), -0.3f, 0.3f, 0.6f, 0.6f);
    const IconModel icon = IconModel::NotificationDefaultIcon();
    box.setIcon(&icon);
    box.setText("Notify me on arrival");
    box.set_value(true);
    box.Update();
    CheckControl(*box.item(), "panels_check_box_square.png");
}
