// Headless screens of the window and the menus on a started GUI system with the real
// Tav skin at 1080 x 1920, compared with their reviewed references: a window with its
// title bar and two children, a menu of six entries of which its viewport shows three
// (the others clipped below it), and the floating menu with one sector lit.
#include "tests/toolkit/PanelsTestSupport.h"

#include "engine/Color32.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dButtonMatrixProController.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dFloatMenuPro.h"
#include "toolkit/panels/kplGui3dMenuProController.h"
#include "toolkit/panels/kplGui3dWindowPro.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace toolkit_test;
using kpl::Stage::Gui::System;

namespace {

class ScreenshotWindowMenuTest : public PanelsScreenTest {
protected:
    void SetUp() override {
        PanelsScreenTest::SetUp();
        if (!StartScreen()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    }
    static kplIGui3dButtonProController* Button(const std::string& label, float w, float h) {
        kplIGui3dButtonProController* b = System::CreateButton();
        b->item()->set_size({w, h, 0});
        b->set_label(label);
        b->Update();
        return b;
    }
};

} // namespace

TEST_F(ScreenshotWindowMenuTest, WindowWithItsTitleBarAndTwoChildren) {
    auto& window = Make<kplGui3dWindowPro>("window");
    Place(*window.item(), -0.45f, 0.6f, 0.9f, 1.2f);
    window.titleBar()->set_label("Living room");
    window.onResizeCallback() += [](kplIGui3dWindowProController*, std::vector<kplIGui3dItem*>& children) {
        // the owner stacks the children under the title bar
        float y = -0.2f;
        for (kplIGui3dItem* child : children) {
            const engine::Vector3 p = child->transform()->localPosition();
            child->transform()->set_localPosition({0.05f, y, p.z});
            y -= child->size().y + 0.05f;
        }
    };
    window.AddChild(Button("Lights", 0.8f, 0.2f)->item());
    window.AddChild(Button("Blinds", 0.8f, 0.2f)->item());
    window.Update();
    CheckControl(*window.item(), "panels_window.png");
}

TEST_F(ScreenshotWindowMenuTest, MenuOfSixEntriesClippedByItsViewport) {
    auto* menu = dynamic_cast<kplGui3dMenuProController*>(kpl::Stage::Factory::CreateMenu(System::transform(), true));
    ASSERT_NE(nullptr, menu);
    menu->set_label("Scenes");
    Place(*menu->item(), -0.45f, 0.6f, 0.9f, 1);
    // striped entries, the owner's current scene ("Evening") in the selection colour
    const char* scenes[] = {"Morning", "Evening", "Away", "Night", "Holiday", "Party"};
    for (int i = 0; i < 6; ++i) {
        kplIGui3dButtonProController* entry = Button(scenes[i], 0.9f, 0.25f);
        RowFace(*entry, i, i == 1);
        menu->AddItem(entry);
    }
    menu->BestFitFromCount(3);
    menu->CreateViewPort();
    menu->Update();
    Check("panels_menu_viewport.png");
}

TEST_F(ScreenshotWindowMenuTest, FloatingMenuWithOneSectorLit) {
    auto& floating = Make<kplGui3dFloatMenuPro>("floating");
    Place(*floating.item(), -0.45f, 0.45f, 0.9f, 0.9f);
    // the owner's captions: none on the background and the pad, one word per sector
    floating.text()->set_text("");
    floating.pad()->set_label("");
    const char* sectors[] = {"Lights", "Blinds", "Scenes", "Climate"};
    const auto cells = floating.matrix()->buttons();
    floating.Update();
    for (std::size_t i = 0; i < cells.size() && i < 4; ++i) cells[i]->set_label(sectors[i]);
    const engine::Vector3 c = MainCamera().WorldToScreenPoint(floating.pad()->item()->bounds().center());
    const int x = static_cast<int>(std::lround(c.x)), y = static_cast<int>(std::lround(c.y));
    const long f = static_cast<long>(world->time().frameCount) + 1;
    // pressed on the pad, the pointer moves up and to the left: the top-right sector
    Script(std::to_string(f) + " mouse down 0 " + std::to_string(x) + " " + std::to_string(y) + "\n" +
           std::to_string(f + 1) + " mouse move " + std::to_string(x - 10) + " " + std::to_string(y + 20) + "\n" +
           std::to_string(f + 2) + " mouse up 0 " + std::to_string(x - 10) + " " + std::to_string(y + 20) + "\n");
    Frames(4);
    floating.Update(); // the pad back in the centre, each caption inside its sector
    // Every caption lies whole in its own quarter of the disc, clear of the pad: the
    // lit one is dark on the white and none runs onto the dark background around it.
    const engine::Vector3 centre = floating.pad()->item()->bounds().center();
    const float r = floating.pad()->item()->size().x;
    const float towards[][2] = {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
    for (std::size_t i = 0; i < cells.size() && i < 4; ++i) {
        SCOPED_TRACE(sectors[i]);
        const engine::Bounds text = cells[i]->text()->textBounds();
        ASSERT_GT(text.size().x, 0);
        for (float cornerX : {text.min().x, text.max().x})
            for (float cornerY : {text.min().y, text.max().y}) {
                const float px = cornerX - centre.x, py = cornerY - centre.y;
                EXPECT_LE(std::hypot(px, py), r * 1.001f) << "inside the disc";
                EXPECT_GE(py * towards[i][1], 0) << "in its own half";
                EXPECT_GE(px * towards[i][0], -1e-4f) << "in its own quarter";
            }
        // the caption's point nearest the centre lies outside the pad's disc
        const float nx = std::clamp(0.0f, text.min().x - centre.x, text.max().x - centre.x);
        const float ny = std::clamp(0.0f, text.min().y - centre.y, text.max().y - centre.y);
        EXPECT_GE(std::hypot(nx, ny), r / 2) << "clear of the pad";
    }
    const kplIGui3dSkinPro& skin = *kpl::Stage::Gui::System::skin();
    EXPECT_EQ(engine::Color32(cells[1]->text()->color()), engine::Color32(skin.textSelectedColor()));
    EXPECT_EQ(engine::Color32(cells[0]->text()->color()), engine::Color32(skin.textColor()));
    CheckControl(*floating.item(), "panels_float_menu.png");
}
