// Headless screens of the classic widgets on a started GUI system with the real Tav skin
// and the classic widgets installed, compared with their reviewed references: buttons
// with a caption and with their normal and selected pictures, the title bar with its
// three icons, a buttons box with one button selected, the shared message box with two
// buttons over its modal region, the bar graph at half its range in the square and
// circle looks, a slider with its text, a text field with the cursor and a password
// field. Where a widget draws no surface of its own it stands on the panel its owner
// would give it. The title bar and the message box lay out with the screen: upright and
// landscape.
#include "tests/toolkit/ClassicTestSupport.h"

#include "platform/NumberFormat.h"
#include "toolkit/charts/kplGui3dMeshBarGraph.h"
#include "toolkit/classic/kplGui3dBackgroundController.h"
#include "toolkit/classic/kplGui3dBarController.h"
#include "toolkit/classic/kplGui3dBarGraphController.h"
#include "toolkit/classic/kplGui3dButtonController.h"
#include "toolkit/classic/kplGui3dButtonsBoxController.h"
#include "toolkit/classic/kplGui3dSliderController.h"
#include "toolkit/classic/kplGui3dTabListController.h"
#include "toolkit/classic/kplGui3dText.h"
#include "toolkit/classic/kplGui3dTunerController.h"
#include "toolkit/classic/kplGui3dTunerWeekController.h"
#include "toolkit/classic/kplIGui3dBackgroundController.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dListController.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"

#include <string>
#include <vector>

using namespace toolkit_test;
using engine::Color;
using engine::Vector3;

namespace {

class ScreenshotClassicTest : public ClassicScreenTest {
protected:
    // A panel behind a group of widgets (so one control's rectangle holds them all), in
    // the colour of the surface their owner puts them on.
    kplIGui3dItem& Panel(float x, float y, float w, float h, const Color& color) {
        auto& bg = ControllerOf<kplGui3dBackgroundController>(kplGui3dSystem::Create3dBackground());
        bg.item()->mesh()->set_color(color);
        Place(*bg.item(), x, y, w, h);
        bg.item()->transform()->set_position({x, y, 0.05f});
        return *bg.item();
    }
    // A button drawing the icon `cell` of the skin's icon sheets: normal and selected.
    static void Icon(kplIGui3dButtonController& b, const std::string& cell) {
        const kplIGui3dSkinPro& skin = Skin();
        const engine::Vector4 c = skin.icons()->Get(cell);
        kplIGui3dMesh& mesh = *b.item()->mesh();
        mesh.set_color(Color::white());
        mesh.set_textureSize({c.x, c.y});
        mesh.set_textureOffset({c.z, c.w});
        b.set_texture(skin.icons()->texture());
        b.set_textureSelected(skin.iconsSelected()->texture());
        b.Update();
    }
    static void TitleBar(float height) {
        auto& bar = ControllerOf<kplGui3dBarController>(kplGui3dSystem::Create3dBar());
        const auto* main = kpl::Stage::Gui::System::mainCamera();
        const Vector3 min = main->worldViewMin(), max = main->worldViewMax();
        Place(*bar.item(), min.x, max.y, max.x - min.x, height);
        Icon(*bar.left(), "arrow_left");
        Icon(*bar.center(), "logo");
        Icon(*bar.right(), "add");
        bar.Update();
    }
    static void MessageBox() {
        kplGui3dSystem::BuildSharedResources();
        kplGui3dSystem::ShowMessageBox("Copy Monday to every day?", true, 5, "Yes", "", "No", {});
    }
};

} // namespace

TEST_F(ScreenshotClassicTest, ButtonsWithACaptionAndTheirTwoPictures) {
    if (!StartScreen()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    // a mid grey, on which both the white normal and the black selected pictures read
    kplIGui3dItem& panel = Panel(-0.55f, 0.4f, 1.1f, 0.45f, {0.45f, 0.47f, 0.52f, 1});
    auto& caption = ControllerOf<kplGui3dButtonController>(kplGui3dSystem::Create3dButton());
    Place(*caption.item(), -0.5f, 0.3f, 0.4f, 0.25f);
    caption.text()->set_text("Scenes");
    caption.Update();
    const char* states[] = {"normal", "selected"};
    for (int i = 0; i < 2; ++i) {
        auto& b = ControllerOf<kplGui3dButtonController>(kplGui3dSystem::Create3dButton());
        Place(*b.item(), 0.0f + 0.28f * static_cast<float>(i), 0.3f, 0.25f, 0.25f);
        b.item()->set_name(states[i]);
        Icon(b, "setting");
        b.set_selected(i == 1);
        b.Update();
    }
    CheckControl(panel, "classic_buttons.png");
}

TEST_F(ScreenshotClassicTest, TitleBarUpright) {
    if (!StartScreen()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    TitleBar(0.2f);
    Check("classic_title_bar_1080x1920.png");
}

TEST_F(ScreenshotClassicTest, TitleBarLandscape) {
    if (!StartScreen(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    TitleBar(0.2f);
    Check("classic_title_bar_1280x720.png");
}

TEST_F(ScreenshotClassicTest, ButtonsBoxWithOneButtonSelected) {
    if (!StartScreen()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& box = ControllerOf<kplGui3dButtonsBoxController>(kplGui3dSystem::Create3dButtonsBox());
    box.text()->set_text("Mode");
    box.Update();
    box.set_buttonSize(0.25f);
    for (const char* caption : {"Off", "On", "Auto"}) box.CreateButton()->text()->set_text(caption);
    box.item()->transform()->set_position({-0.4f, 0.4f, 0});
    box.item()->set_size(box.bestFitSize());
    box.SelectButton(1);
    CheckControl(*box.item(), "classic_buttons_box.png");
}

TEST_F(ScreenshotClassicTest, MessageBoxUpright) {
    if (!StartScreen()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    MessageBox();
    Check("classic_message_box_1080x1920.png");
}

TEST_F(ScreenshotClassicTest, MessageBoxLandscape) {
    if (!StartScreen(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    MessageBox();
    Check("classic_message_box_1280x720.png");
}

TEST_F(ScreenshotClassicTest, BarGraphAtHalfInTheSquareAndCircleLooks) {
    if (!StartScreen()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& square = ControllerOf<kplGui3dBarGraphController>(kplGui3dSystem::Create3dBarGraph());
    Place(*square.item(), -0.4f, 0.6f, 0.8f, 0.15f);
    square.set_value(0.5f);
    CheckControl(*square.item(), "classic_bar_graph_square.png");

    // on a light classic panel, where its label in the classic font colour reads
    kplIGui3dItem& panel = Panel(-0.25f, 0.25f, 0.5f, 0.5f, kplGui3dSystem::backgroundColorWidget());
    auto& circle = ControllerOf<kplGui3dBarGraphController>(kplGui3dSystem::Create3dBarGraph());
    Place(*circle.item(), -0.2f, 0.2f, 0.4f, 0.4f);
    circle.text()->set_text("50 %");
    circle.meshBarGraph()->Rebuild(20, EBarGraphVisual::Circle, EBarGraphOrientation::Horizontal);
    circle.Update();
    circle.set_value(0.5f);
    CheckControl(panel, "classic_bar_graph_circle.png");
}

TEST_F(ScreenshotClassicTest, SliderWithItsText) {
    if (!StartScreen()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& slider = ControllerOf<kplGui3dSliderController>(kplGui3dSystem::Create3dSlider());
    Place(*slider.item(), -0.45f, 0.3f, 0.9f, 0.12f);
    slider.set_step(0.01f);
    slider.set_suffix(" %");
    slider.onFormatInfoCallback() = [](float v) { return std::to_string(static_cast<int>(std::lround(v * 100))); };
    slider.set_value(0.6f);
    CheckControl(*slider.item(), "classic_slider.png");
}

TEST_F(ScreenshotClassicTest, TextFieldWithTheCursor) {
    if (!StartScreen()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    const kplGui3dSystem::Widget w = kplGui3dSystem::Create3dText();
    auto& field = ControllerOf<kplGui3dTextController>(w);
    Place(*field.item(), -0.45f, 0.5f, 0.9f, 0.12f);
    field.text()->set_offset({0.02f, 0, 0}); // the owner's margin
    field.text()->set_editable(true);
    field.text()->set_text("192.168.1.20");
    field.Update();
    field.item()->selectionCallbacks()->onClickedCallback()(nullptr); // the click that begins the edit
    // the cursor at the top of its blink
    w.component->StopRoutine(kplGui3dText::kBlinkRoutine);
    kplIGui3dMesh& cursor = *kplGui3dSystem::textCursor()->item()->mesh();
    cursor.set_color({cursor.color().r, cursor.color().g, cursor.color().b, 1});
    CheckControl(*field.item(), "classic_text_field_cursor.png");
}

TEST_F(ScreenshotClassicTest, APasswordField) {
    if (!StartScreen()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& password = ControllerOf<kplGui3dTextController>(kplGui3dSystem::Create3dText());
    Place(*password.item(), -0.45f, 0.2f, 0.9f, 0.12f);
    password.text()->set_offset({0.02f, 0, 0});
    password.set_keyboadSecure(true);
    password.text()->set_text("secret");
    password.Update();
    CheckControl(*password.item(), "classic_text_field_password.png");
}

// ---------------------------------------------------------------- tuners and tab list

namespace {

class ScreenshotClassicTunersTest : public ScreenshotClassicTest {
protected:
    // A weekly tuner across the view (less 0.2) showing Wednesday in edit mode, with
    // Friday picked too.
    static void WeekInEditMode() {
        kplGui3dSystem::BuildSharedResources();
        auto& week = ControllerOf<kplGui3dTunerWeekController>(kplGui3dSystem::Create3dTunerWeek());
        const auto* main = kpl::Stage::Gui::System::mainCamera();
        const float width = main->worldViewMax().x - main->worldViewMin().x - 0.2f;
        Place(*week.item(), -width / 2, 0.75f, width, 1.5f);
        week.text()->set_text("Living room");
        week.SetParameters(5, 40, 0.5f, "", [](float v) { return platform::FormatNumber(v, "F1"); });
        std::vector<float> data(168);
        for (int i = 0; i < 168; ++i) {
            const int h = i % 24;
            data[i] = h < 6 || h >= 22 ? 17.0f : (h < 8 || h >= 18 ? 21.5f : 19.0f);
        }
        week.SetData(data);
        week.set_manual(false);
        week.SelectDay(2);
        week.set_edit(true);
        week.SelectDay(4);
        week.SelectDay(2);
        week.SelectDay(2);
        week.Update();
    }
    // Three tabs above the content of the second one.
    static void TabList() {
        auto& tabs = ControllerOf<kplGui3dTabListController>(kplGui3dSystem::Create3dTabList(false));
        const auto* main = kpl::Stage::Gui::System::mainCamera();
        const float width = main->worldViewMax().x - main->worldViewMin().x - 0.2f;
        Place(*tabs.item(), -width / 2, 0.6f, width, 1.0f);
        tabs.tabsList()->item()->mesh()->set_color({0.55f, 0.6f, 0.68f, 1}); // seen between the tabs
        tabs.set_tabsSize({1, 0.15f, 0});
        tabs.ForceUpdate();
        tabs.set_driverLocalPosition({0, -0.15f, 0});
        const char* names[] = {"Ground floor", "First floor", "Garden"};
        std::vector<kplIGui3dBaseController*> made;
        for (const char* name : names) {
            auto& tab = ControllerOf<kplGui3dButtonController>(kplGui3dSystem::Create3dButton());
            // each tab a little narrower than its cell: the strip shows between them
            tab.item()->set_size({(width / 3 - 0.03f) / 0.15f, 1, 0});
            tab.text()->set_text(name);
            tabs.AddGui3dItem(&tab, {width / 3, 0, 0}, 1);
            tab.text()->set_fontSize(0.85f * kplGui3dSystem::fontSize()); // a margin inside each tab
            tab.Update();
            auto& content = ControllerOf<kplGui3dBackgroundController>(kplGui3dSystem::Create3dBackground());
            content.item()->mesh()->set_color({0.35f, 0.45f, 0.6f, 1});
            content.text()->set_text(std::string("Map of the ") + name);
            tabs.AddGui3dItemToTab(&content, &tab);
            made.push_back(&tab);
        }
        tabs.tabsList()->SelectItemByIndex(1);
        for (auto* c : {tabs.Get3dItemTab(made[1])})
            if (c && c->text()) {
                c->text()->set_containerSize(c->item()->size());
                c->text()->set_offset({0.05f, 0, 0});
                c->text()->Update();
            }
    }
};

} // namespace

TEST_F(ScreenshotClassicTunersTest, TunerAtTwentyOneAndAHalfDegrees) {
    if (!StartScreen()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    kplIGui3dItem& panel = Panel(-0.5f, 0.15f, 1.0f, 0.3f, kplGui3dSystem::backgroundColorWidget());
    auto& tuner = ControllerOf<kplGui3dTunerController>(kplGui3dSystem::Create3dTuner());
    Place(*tuner.item(), -0.45f, 0.1f, 0.9f, 0.2f);
    tuner.set_min(5);
    tuner.set_max(40);
    tuner.set_step(0.5f);
    tuner.set_suffix("°C");
    tuner.set_value(21.5f);
    tuner.Update();
    CheckControl(panel, "classic_tuner.png");
}

TEST_F(ScreenshotClassicTunersTest, WeeklyTunerInEditModeUpright) {
    if (!StartScreen()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    WeekInEditMode();
    Check("classic_tuner_week_1080x1920.png");
}

TEST_F(ScreenshotClassicTunersTest, WeeklyTunerInEditModeLandscape) {
    if (!StartScreen(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    WeekInEditMode();
    Check("classic_tuner_week_1280x720.png");
}

TEST_F(ScreenshotClassicTunersTest, TabListWithThreeTabsUpright) {
    if (!StartScreen()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    TabList();
    Check("classic_tab_list_1080x1920.png");
}

TEST_F(ScreenshotClassicTunersTest, TabListWithThreeTabsLandscape) {
    if (!StartScreen(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    TabList();
    Check("classic_tab_list_1280x720.png");
}
