// Headless screens of generic form rows on a started GUI system with the real Tav skin,
// compared with their reviewed references: a list of settings rows with an editable
// text field, a masked password, a read-only value, a flag, a drop-down, a row with the
// sub-menu arrow and an empty required field with its marker, upright and on a landscape
// screen.
#include "tests/widgets/WidgetsTestSupport.h"

#include "toolkit/core/kplIGui3dDropDownProController.h"
#include "widgets/rows/kplGui3dTavCustomRowPro.h"

using namespace widgets_test;

namespace {

class ScreenshotFormRowTest : public WidgetsScreenTest {
protected:
    bool Begin(int width, int height) {
        if (!StartScreen(width, height)) return false;
        list = engine::SceneObject::Create("list");
        list->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
        H = RowH();
        W = kpl::Stage::Gui::System::mainCamera()->worldViewDelta().x;
        list->transform().set_position({-W / 2, 0.9f, 0});
        return true;
    }
    kplGui3dTavCustomRowProController& NewRow(int index, const std::string& label) {
        auto& row = Make<kplGui3dTavCustomRowPro>("form");
        row.item()->transform()->SetParent(&list->transform(), false);
        row.item()->transform()->set_localPosition({0, -H * static_cast<float>(index), 0});
        row.item()->set_size({W, H, 0});
        row.text()->set_fontSize(0.3f * H);
        row.text()->set_offset({0.25f * H, 0, 0});
        row.text()->set_text(label);
        row.Update();
        return row;
    }
    void Settings() {
        auto& address = NewRow(0, "Host");
        address.setText("192.168.1.20", "Address", engine::TextAnchor::MiddleCenter);
        address.Update();
        auto& password = NewRow(1, "Password");
        password.set_isPassword(true);
        password.setText("secret", "Password", engine::TextAnchor::MiddleCenter);
        password.Update();
        auto& version = NewRow(2, "App version");
        version.set_isOnlyText(true);
        version.setText("3.2.0", "", engine::TextAnchor::MiddleRight);
        version.Update();
        auto& effects = NewRow(3, "Effects");
        effects.set_flag(true);
        effects.set_withoutIcon(true);
        effects.setFlagValue(true);
        effects.Update();
        auto& language = NewRow(4, "Language");
        language.set_isDropDown(true);
        language.dropDown()->AddItem("English");
        language.dropDown()->AddItem("Italiano");
        language.dropDown()->set_selectedItem(0);
        auto& zones = NewRow(5, "Access zones");
        zones.set_isTextEditable(false);
        zones.set_withoutIcon(true);
        zones.set_isArrowSubMenuVisible(true);
        zones.Update();
        // a new user's name: required and still empty, its field saying so
        auto& name = NewRow(6, "Name");
        name.setText("", "Required", engine::TextAnchor::MiddleCenter);
        name.set_isRequiredField(true);
        name.Update();
    }
    engine::SceneObject* list = nullptr;
    float H = 0, W = 0;
};

} // namespace

TEST_F(ScreenshotFormRowTest, SettingsRowsUpright) {
    if (!Begin(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Settings();
    Check("rows_form_settings.png");
}

TEST_F(ScreenshotFormRowTest, SettingsRowsOnALandscapeScreen) {
    if (!Begin(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Settings();
    Check("rows_form_settings_landscape.png");
}
