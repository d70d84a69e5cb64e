// Headless screens of the page extras with the real Tav skin, compared with their reviewed
// references: a map-template canvas with a drawn floor plan and three controls on it,
// upright and in landscape (read-only it draws the same: its overlay is transparent and
// only takes the taps), and labels at three text scales.
#include "tests/widgets/containers/ContainersTestSupport.h"

#include "core/kplJson.h"
#include "engine/render/Texture2D.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "tools/glyphs/FontFace.h"
#include "tools/make-project/ProjectPictures.h"
#include "widgets/containers/kplGui3dTavLabelPro.h"
#include "widgets/containers/kplGui3dTavMapTemplatePro.h"

#include <memory>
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

    // A 1600 x 900 design over most of the view: the ground floor's plan as the template's
    // first widget, inside the canvas's outline, and three controls in its rooms.
    kplGui3dTavMapTemplateProController& Template() {
        auto& map = MakeWidget<kplGui3dTavMapTemplatePro>("mapTemplate");
        const engine::Vector3 view = View();
        Place(*map.item(), -view.x / 2 + 0.05f, view.y / 2 - 0.05f, view.x - 0.1f, view.y - 0.1f);
        map.set_CanvasColor({26, 31, 38, 255}); // the plan's ground round it
        map.set_CanvasSize({1600, 900});
        if (kplIGui3dImageProController* plan = kpl::Stage::Gui::System::CreateImage()) {
            plan->set_image(PlanPicture());
            map.addItemToList(plan, {20, 20, -0.001f}, {1560, 860, 0});
        }
        const char* names[] = {"Hall light", "Oven", "Blinds"};
        const engine::Vector3 at[] = {{80, 320, -0.01f}, {590, 110, -0.015f}, {1110, 320, -0.02f}};
        for (int i = 0; i < 3; ++i) {
            kplIGui3dButtonProController* button = kpl::Stage::Gui::System::CreateButton();
            button->set_label(names[i]);
            map.addItemToList(button, at[i], {400, 170, 0});
        }
        map.Update();
        return map;
    }
    // The ground floor drawn as the sample projects' plans are: four rooms, their doors
    // and windows and their names near their bottom walls.
    static std::shared_ptr<engine::Texture2D> PlanPicture() {
        const kpl::JsonObjectPtr plan = kpl::kplJson::Parse(R"({
            "width": 1560, "height": 860, "background": "1A1F26", "floor": "2C3440", "wall": "C8D0DA",
            "window": "7FB6E0", "text": "A9B8C9", "outerWall": 14, "innerWall": 7, "textSize": 40,
            "rooms": [{"name": "Hall", "x": 20, "y": 20, "w": 480, "h": 820, "label": {"x": 260, "y": 770}},
                      {"name": "Kitchen", "x": 500, "y": 20, "w": 540, "h": 440, "label": {"x": 770, "y": 400}},
                      {"name": "Living room", "x": 500, "y": 460, "w": 540, "h": 380, "label": {"x": 770, "y": 770}},
                      {"name": "Study", "x": 1040, "y": 20, "w": 500, "h": 820, "label": {"x": 1290, "y": 770}}],
            "doors": [{"x": 500, "y": 620, "width": 90, "wall": "v", "opens": "right"},
                      {"x": 500, "y": 330, "width": 90, "wall": "v", "opens": "right"},
                      {"x": 1040, "y": 620, "width": 90, "wall": "v", "opens": "left"},
                      {"x": 120, "y": 840, "width": 110, "wall": "h", "opens": "up"}],
            "windows": [{"x": 770, "y": 20, "width": 260, "wall": "h"},
                        {"x": 1290, "y": 20, "width": 260, "wall": "h"},
                        {"x": 1540, "y": 430, "width": 300, "wall": "v"},
                        {"x": 770, "y": 840, "width": 260, "wall": "h"}]})");
        tav::FontFace font;
        kpl::Bytes png;
        std::string error;
        auto texture = std::make_shared<engine::Texture2D>(1, 1);
        EXPECT_TRUE(plan && font.Open(tav::kTextFontFile, &error) &&
                    tav::ProjectPictures::DrawPlan(*plan, font, png, &error) && texture->LoadImage(png, &error))
            << error;
        return texture;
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
