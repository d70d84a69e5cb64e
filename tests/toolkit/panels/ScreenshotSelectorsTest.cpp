// Headless screens of the pop-up panel, the drop-down and the tab carousel on a started
// GUI system with the real Tav skin, whose shared drop-down list is the panels' own list
// with the real rows, compared with their reviewed references: a pop-up with its back
// arrow, title, icon, option button and a stack of rows; an open drop-down list with
// icons below its field; a carousel dragged half way between two pages.
#include "tests/toolkit/PanelsTestSupport.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/panels/kplGui3dDropDownPro.h"
#include "toolkit/panels/kplGui3dTabPro.h"
#include "toolkit/panels/kplGui3dTavPopUpPro.h"

#include <string>

using namespace toolkit_test;
using kpl::Stage::Gui::System;

namespace {

class ScreenshotSelectorsTest : public PanelsScreenTest {
protected:
    bool Begin(int width = 1080, int height = 1920) {
        std::string error;
        if (!m_device.Start(width, height, &error)) {
            m_skipReason = error;
            return false;
        }
        engine::Screen::SetSize(width, height);
        kplGui3dPanels::InstallCreators();
        Start(0, false, true);
        return true;
    }
    static std::string At(int offset, const std::string& what) {
        return std::to_string(engine::Time::frameCount() + offset) + " " + what + "\n";
    }
    static engine::Vector4 Cell(const char* name) { return Skin().icons()->Get(name); }
    // A pop-up over the app area with a title, an icon, an option button and four rows.
    static kplGui3dPopUpProController& NewPopUp() {
        auto& p = Make<kplGui3dTavPopUpPro>("popUp");
        p.set_title("Lighting");
        p.set_iconTexture(Skin().icons()->texture());
        const engine::Vector4 bulb = Cell("setting");
        p.set_iconTextureSize({bulb.x, bulb.y});
        p.set_iconTextureOffset({bulb.z, bulb.w});
        p.set_iconColor(engine::Color32(Skin().textColor()));
        IconModel option;
        const engine::Vector4 plus = Cell("add");
        option.set_Icon(Skin().icons()->texture());
        option.set_IconTextureSize({plus.x, plus.y, 0});
        option.set_IconTextureOffset({plus.z, plus.w, 0});
        option.set_IconTextureColor(engine::Color32(Skin().textColor()));
        p.setOptionIcon(option);
        p.set_showOptionButton(true);
        p.set_oneItem(false);
        for (const char* name : {"Kitchen", "Living room", "Hall", "Garden"}) {
            auto* row = MakeButton(name, System::transform());
            row->item()->set_size({1, 0.2f, 0});
            row->set_label(name);
            row->Update();
            p.list()->AddItem(row, {}, false);
        }
        p.Update();
        return p;
    }
};

} // namespace

TEST_F(ScreenshotSelectorsTest, APopUpWithItsBarAndAStackOfRows) {
    if (!Begin()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    NewPopUp();
    Check("panels_popup_rows.png");
}

TEST_F(ScreenshotSelectorsTest, APopUpFillsALandscapeAppArea) {
    if (!Begin(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    NewPopUp();
    Check("panels_popup_rows_landscape.png");
}

TEST_F(ScreenshotSelectorsTest, AnOpenDropDownListWithIconsBelowItsField) {
    if (!Begin()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& d = Make<kplGui3dDropDownPro>("field");
    Place(*d.item(), -0.45f, 0.6f, 0.9f, 0.14f);
    const auto atlas = Skin().icons();
    d.AddItem("Comfort", atlas->texture(), Cell("sunrise"));
    d.AddItem("Economy", atlas->texture(), Cell("sunset"));
    d.AddItem("Off", atlas->texture(), Cell("switch_off"));
    d.set_selectedItem(0);
    d.Update();
    Script(At(1, "click " + Px(*d.item())));
    Frames(3);
    ASSERT_TRUE(F().m_dropdownList->item()->isActive());
    Check("panels_dropdown_open.png");
}

TEST_F(ScreenshotSelectorsTest, ATabCarouselBetweenTwoPages) {
    if (!Begin()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& t = Make<kplGui3dTabPro>("tabs");
    Place(*t.item(), -0.45f, 0.5f, 0.9f, 0.5f);
    for (int i = 0; i < 4; ++i) t.AddTab("Timer " + std::to_string(i + 1));
    // two label pages moved from the carousel's record, as an owner does
    kplIGui3dButtonProController* pages[2] = {MakeButton("page0", System::transform()),
                                              MakeButton("page1", System::transform())};
    for (int slot = 0; slot < 2; ++slot) {
        kplIGui3dItem* page = pages[slot]->item();
        page->set_size(t.visibleSize());
        page->set_layer(System::mainLayerID());
        page->mesh()->set_texture(Skin().itemBackgroundTexture());
        page->mesh()->set_color(slot == 0 ? Skin().tavBackgroundColorA() : Skin().tavBackgroundColorB());
        pages[slot]->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
    }
    t.onInteractCallback() +=
        [&](kplIGui3dTabProController* s, const std::array<int, 2>& indices, const std::array<float, 2>&,
            const std::array<float, 2>& positions, const std::array<engine::Quaternion, 2>&) {
            for (int slot = 0; slot < 2; ++slot) {
                kplIGui3dButtonProController* page = pages[slot];
                page->item()->set_isActive(indices[slot] != -1);
                page->set_label(s->GetTabName(indices[slot]));
                page->Update();
                // in front of the carousel's body, behind its arrows
                page->item()->transform()->set_position({positions[slot], 0.5f, -0.0005f});
            }
        };
    t.set_currentID(1);
    t.Update();
    // a finger holds the carousel dragged 40 % of its width (346 pixels) to the left
    const engine::Vector3 c = MainCamera().WorldToScreenPoint(t.item()->bounds().center());
    const int x = static_cast<int>(c.x), y = static_cast<int>(c.y);
    auto at = [y](int px) { return std::to_string(px) + " " + std::to_string(y); };
    Script(At(1, "mouse down 0 " + at(x)) + At(2, "mouse move " + at(x - 40)) +
           At(3, "mouse move " + at(x - 40 - 346)));
    Frames(4);
    Check("panels_tab_between_pages.png");
}
