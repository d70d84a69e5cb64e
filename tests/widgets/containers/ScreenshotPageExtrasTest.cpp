// Headless screens of the page extras with the real Tav skin, compared with their reviewed
// references: a map-template canvas with three widgets, upright and in landscape (read-only
// it draws the same: its overlay is transparent and only takes the taps), and labels at
// three text scales.
#include "tests/widgets/containers/ContainersTestSupport.h"

#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "widgets/containers/kplGui3dTavLabelPro.h"
#include "widgets/containers/kplGui3dTavMapTemplatePro.h"

#include <string>

using namespace containers_test;

namespace {

class ScreenshotPageExtrasTest : public widgets_test::WidgetsScreenTest {
protected:
    bool Start(int w, int h) {
        if (!StartScreen(w, h)) return false;
        const engine::Vector3 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        vnScreen::SetAppWidth(view.x, false);
        vnScreen::SetAppHeight(view.y, false);
        Frames(2, 0.05);
        return true;
    }
    static engine::Vector3 View() { return kpl::Stage::Gui::System::mainCamera()->worldViewDelta(); }

    // A 1600 x 900 design on a dark blue canvas over most of the view, three buttons on it.
    kplGui3dTavMapTemplateProController& Template() {
        auto& map = MakeWidget<kplGui3dTavMapTemplatePro>("mapTemplate");
        const engine::Vector3 view = View();
        Place(*map.item(), -view.x / 2 + 0.05f, view.y / 2 - 0.05f, view.x - 0.1f, view.y - 0.1f);
        map.set_CanvasColor({30, 45, 70, 255});
        map.set_CanvasSize({1600, 900});
        const char* names[] = {"Hall", "Kitchen", "Garden"};
        const engine::Vector3 at[] = {{100, 100, -0.005f}, {700, 300, -0.01f}, {1100, 600, -0.015f}};
        for (int i = 0; i < 3; ++i) {
            kplIGui3dButtonProController* button = kpl::Stage::Gui::System::CreateButton();
            button->set_label(names[i]);
            map.addItemToList(button, at[i], {400, 200, 0});
        }
        map.Update();
        return map;
    }
};

TEST_F(ScreenshotPageExtrasTest, MapTemplateOpenAndReadOnly) {
    struct Case {
        int w, h;
        const char* screen;
    } cases[] = {{1080, 1920, "extras_map_template_1080x1920.png"}, {1280, 720, "extras_map_template_1280x720.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        if (!Start(c.w, c.h)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
        auto& map = Template();
        Frames(2, 0.05);
        Check(c.screen);
        map.set_isReadOnly(true);
        ASSERT_TRUE(FramesUntil([&] { return map.overlay()->item()->isActive(); }, 10, 0.05));
        Check(c.screen);
        TearDown();
        SetUp();
    }
}

TEST_F(ScreenshotPageExtrasTest, LabelsAtThreeScales) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    const engine::Vector3 view = View();
    const float scales[] = {1, 2, 4};
    const char* texts[] = {"Scale 1", "Scale 2", "Scale 4"};
    for (int i = 0; i < 3; ++i) {
        auto& label = MakeWidget<kplGui3dTavLabelPro>(texts[i]);
        Place(*label.item(), -view.x / 2 + 0.1f, 0.6f - 0.4f * i, view.x - 0.2f, 0.3f);
        label.set_label(texts[i]);
        label.set_textScaleFactor(scales[i]);
        label.Update();
    }
    Frames(2, 0.05);
    Check("extras_labels_1080x1920.png");
}

} // namespace
