// Headless screens of the text controls on a started GUI system with the real Tav skin,
// compared with their reviewed references: an empty text field with its placeholder, a
// field being edited with its caret after the text, a message box with two buttons over
// its dimming area, and the password box on its dimmed backdrop (upright and, laid out
// for the wider area, on a landscape screen with a typed password).
#include "tests/toolkit/PanelsTestSupport.h"

#include "engine/Transform.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/panels/kplGui3dMessageBoxPro.h"
#include "toolkit/panels/kplGui3dPasswordMessageBoxPro.h"
#include "toolkit/panels/kplGui3dTextPro.h"

using namespace toolkit_test;
using kpl::Stage::Gui::System;

namespace {

class ScreenshotTextPanelsTest : public PanelsScreenTest {
protected:
    bool Begin(int width = 1080, int height = 1920) {
        if (StartScreen(width, height)) return true;
        return false;
    }
    kplGui3dTextProController& NewField(float y, const std::string& text, const std::string& placeholder) {
        auto& f = Make<kplGui3dTextPro>("field");
        Place(*f.item(), -0.45f, y, 0.9f, 0.16f);
        f.set_editable(true);
        f.set_textValue(text);
        f.set_placeholderValue(placeholder);
        f.Update();
        return f;
    }
    // A password box over the whole view, centred.
    kplGui3dPasswordMessageBoxProController& NewPasswordBox() {
        auto& box = Make<kplGui3dPasswordMessageBoxPro>("password");
        const engine::Vector3 view = System::mainCamera()->worldViewDelta();
        box.item()->set_size({view.x, view.y, 0});
        box.item()->AlignToScreen(kplAlignUtility::EMode::Center);
        box.Update();
        return box;
    }
};

} // namespace

TEST_F(ScreenshotTextPanelsTest, AnEmptyFieldShowsItsPlaceholder) {
    if (!Begin()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& f = NewField(0.1f, "", "User name");
    CheckControl(*f.item(), "panels_text_placeholder.png");
}

TEST_F(ScreenshotTextPanelsTest, AnEditedFieldShowsTheCaretAfterItsText) {
    if (!Begin()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& f = NewField(0.1f, "Living room", "Name");
    System::ShowKeyboard(&f, true);
    f.ShowCursor(true);
    ASSERT_TRUE(System::sharedCursor()->item()->isActive());
    CheckControl(*f.item(), "panels_text_caret.png");
}

TEST_F(ScreenshotTextPanelsTest, AMessageBoxWithTwoButtons) {
    if (!Begin()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& box = Make<kplGui3dMessageBoxPro>("box");
    box.set_message("Delete the scene \"Evening\"?");
    box.SetButtons(true, "Ok", false, "", false, "", true, "Cancel");
    box.FitToText();
    box.ExpandFromText();
    // the area dims the screen, as the app's notices do: a plain, half-clear black
    box.selectionAreaMesh()->set_texture(nullptr);
    box.set_selectionAreaColor({0, 0, 0, 0.6f});
    box.item()->AlignToScreen(kplAlignUtility::EMode::Center);
    box.Update();
    Check("panels_message_box.png");
}

TEST_F(ScreenshotTextPanelsTest, ThePasswordBoxOnItsDimmedBackdrop) {
    if (!Begin()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    NewPasswordBox();
    Check("panels_password_box.png");
}

TEST_F(ScreenshotTextPanelsTest, ThePasswordBoxOnALandscapeScreenWithATypedPassword) {
    if (!Begin(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& box = NewPasswordBox();
    box.input()->set_textValue("secret");
    box.input()->Update();
    Check("panels_password_box_landscape.png");
}
